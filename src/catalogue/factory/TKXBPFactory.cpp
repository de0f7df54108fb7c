/*
 * Makes the catalogue lists on demand, shows them, and returns the entry picked or opens an editor
 * on one. Most entry points reach oCreateList, which makes the adapters, then returns the list
 * already there or creates it by class name; the constructions list is put together separately,
 * with its sources. CatalogueFactoryHandle passes calls on to one TKXBPFactory, lends that factory
 * to an object during an edit, and frees it on destruction. New factories come from g_hook, so a
 * hook with a master database must be set first; until then makeCatalogueFactoryHandle returns
 * null.
 */
#include "TKXBPFactory.h"

#include "ClassRegistry.h"
#include "MessageDialogs.h"
#include "TKXBAFormObject.h"
#include "TKXBPConstruction.h"
#include "TKXBPConstructionSources.h"
#include "TKXBPConstructions.h"
#include "TKXBPDBInterface.h"
#include "TKXBPRenewals.h"
#include "TKXBPWindow.h"
#include "TKXBPWindows.h"
#include "TKXLanguageObject.h"
#include "TQDBuildingContainer.h"
#include "TQDContact.h"
#include "TQDContacts.h"
#include "TQDEERenewal.h"

namespace {

// The catalogues: list class, list adapter, item adapter.
constexpr const char *kMaterials[] = {"TKXBPMaterials", "TKXBPBAMaterials", "TKXBPBAMaterial"};
constexpr const char *kConstructions[] = {"TKXBPConstructions", "TKXBPBAConstructions", "TKXBPBAConstruction"};
constexpr const char *kWindows[] = {"TKXBPWindows", "TKXBPBAWindows", "TKXBPBAWindow"};
constexpr const char *kSunProtections[] = {"TKXBPSunProtections", "TKXBPBASunProtections", "TKXBPBASunProtection"};
constexpr const char *kTransparent[] = {"TKXBPTransparentConstructions", "TKXBPBATransparentConstructions",
                                        "TKXBPBATransparentConstruction"};
constexpr const char *kRenewals[] = {"TKXBPRenewals", "TKXBPBARenewals", "TKXBPBARenewal"};
constexpr const char *kContacts[] = {"TQDContacts", "TBAContacts", "TBAContact"};

// The sources of the constructions catalogue, in their order; the project source reads nothing itself.
constexpr const char *kConstructionSources[] = {"TKXBPConstructionOwn", "TKXBPConstructionTypologie",
                                                "TKXBPConstructionProject", "TKXBPConstructionNeubau"};

// Compares the exact, case-sensitive class name with the classes linked in here, then asks the
// registry. A new catalogue or construction source has to be added here or registered, otherwise
// no object of it can be made by name.
const QMetaObject *classNamed(const QString &name)
{
    // The catalogue roots of this library are known without registration.
    if (name == QLatin1String("TKXBPWindows"))
        return &TKXBPWindows::staticMetaObject;
    if (name == QLatin1String("TKXBPSunProtections"))
        return &TKXBPSunProtections::staticMetaObject;
    if (name == QLatin1String("TKXBPMaterials"))
        return &TKXBPMaterials::staticMetaObject;
    if (name == QLatin1String("TKXBPRenewals"))
        return &TKXBPRenewals::staticMetaObject;
    if (name == QLatin1String("TQDContacts"))
        return &TQDContacts::staticMetaObject;
    if (name == QLatin1String("TKXBPConstructions"))
        return &TKXBPConstructions::staticMetaObject;
    if (name == QLatin1String("TKXBPTransparentConstructions"))
        return &TKXBPTransparentConstructions::staticMetaObject;
    if (name == QLatin1String("TKXBPConstructionNeubau"))
        return &TKXBPConstructionNeubau::staticMetaObject;
    if (name == QLatin1String("TKXBPConstructionTypologie"))
        return &TKXBPConstructionTypologie::staticMetaObject;
    if (name == QLatin1String("TKXBPConstructionOwn"))
        return &TKXBPConstructionOwn::staticMetaObject;
    if (name == QLatin1String("TKXBPConstructionProject"))
        return &TKXBPConstructionProject::staticMetaObject;
    // TQDProjects, for example, matches none of the names above and is looked up here. Callers
    // test the result for null before they create anything.
    return ClassRegistry::instance().find(name);
}

} // namespace

TKXBPFactory::TKXBPFactory(TKXDatabase *database, QObject *ownerControl, TKXLanguageObject *language, QObject *owner)
    : TKXObjectFactory(database, ownerControl, language, owner)
{
}

void TKXBPFactory::pInit()
{
    TKXObjectFactory::pInit();
    // The check keeps a repeated pInit from making a second interface while lists still hold the
    // first.
    if (!m_catalogue) {
        // Owned through the QObject tree: it goes after the objects that use it.
        m_catalogue = kxCreate<TKXBPDBInterface>(oGetDatabase(), this);
        SetoDBInterface(m_catalogue);
    }
}

// Adopts the object first, then gives it the language if the factory has one, and the factory
// itself if it is a business object. Other data objects are adopted without a factory link. Null
// is ignored.
void TKXBPFactory::pAddObject(TKXDataObject *object)
{
    if (!object)
        return;
    pObjectAdopted(object);
    if (oGetLanguage())
        object->pSetLanguage(oGetLanguage());
    if (auto *business = qobject_cast<TKXBusinessObject *>(object))
        business->pSetFactory(this);
}

// Goes through the factory's objects and returns the first whose own class name matches exactly;
// an object of a derived class does not count. This search is what keeps oCreateList and
// pCreateConstructions to one list of a class.
TKXBusinessObject *TKXBPFactory::oFindList(const QString &className) const
{
    for (TKXDataObject *object : objects())
        if (auto *business = qobject_cast<TKXBusinessObject *>(object);
            business && QLatin1String(business->metaObject()->className()) == className)
            return business;
    return nullptr;
}

// The list adapter stands for the pair: once it exists, nothing more is made and the item adapter
// is not looked at. Both names must therefore be set up in the same call.
void TKXBPFactory::pCreateAdapters(const Catalogue &catalogue)
{
    if (oGetAdapter(QString::fromLatin1(catalogue.listAdapter)))
        return;
    pCreateAdapter(QString::fromLatin1(catalogue.listAdapter));
    // A catalogue may leave the item adapter null when its entries have no editor of their own.
    if (catalogue.itemAdapter)
        pCreateAdapter(QString::fromLatin1(catalogue.itemAdapter));
    // Reached only when adapters have just been made, so that the read-only state is applied with
    // them present.
    pApplyReadOnly();
}

// The adapters are made even when the list already exists, because pEditEntry looks up the item
// adapter after this has run. Returns null when the class is unknown or the object made is not a
// business object.
TKXBusinessObject *TKXBPFactory::oCreateList(const Catalogue &catalogue)
{
    pCreateAdapters(catalogue);
    const QString className = QString::fromLatin1(catalogue.list);
    if (TKXBusinessObject *existing = oFindList(className))
        return existing;
    const QMetaObject *meta = classNamed(className);
    if (!meta)
        return nullptr;
    auto *list = qobject_cast<TKXBusinessObject *>(oCreateObject(meta, QString(), nullptr));
    if (list)
        list->pSetAdapter(oGetAdapter(QString::fromLatin1(catalogue.listAdapter)));
    return list;
}

// Creates an object straight from its class and does the set-up here step by step, so that the
// caller can choose the database interface, or pass null for an object that reads nothing. Returns
// null if the class is unknown or not a business object.
TKXBusinessObject *TKXBPFactory::oCreateBare(const QString &className, TKXDBInterface *dbInterface)
{
    const QMetaObject *meta = classNamed(className);
    auto *object = meta ? qobject_cast<TKXBusinessObject *>(ClassRegistry::create(meta, this)) : nullptr;
    if (!object)
        return nullptr;
    // The interface goes in before pAddObject sets the factory, so that it is already there for
    // code that reacts to a new factory, the way TKXBPRenewals::OnFactorySet reads it.
    object->SetoDBInterface(dbInterface);
    pAddObject(object);
    // Cleared last, once interface, language and factory are in place.
    object->SetbCreating(false);
    return object;
}

// Opens the editor on one entry by lending it the item adapter for the length of pShow. The caller
// has to create the list first, as all the pEdit methods do in their arguments, because that is
// also what makes the adapter looked up here.
void TKXBPFactory::pEditEntry(TKXBusinessObject *entry, TKXBusinessObject *list, const char *itemAdapter)
{
    if (!entry)
        return;
    // A project entry keeps its factory (the project context) and is never listed here.
    if (!entry->oGetFactory()) {
        // Reached when an entry has no factory at all. Through CatalogueFactoryHandle it is
        // skipped, since editWith has already set the factory, so an object edited that way is not
        // added to the list.
        entry->pSetFactory(this);
        if (list && !list->children().contains(entry))
            list->pAddChild(entry);
    }
    TKXBAObject *adapter = oGetAdapter(QString::fromLatin1(itemAdapter));
    entry->pSetAdapter(adapter);
    entry->pShow();
    // One item adapter serves one entry after another. Entry and adapter are therefore separated
    // in both directions after pShow: the adapter stops observing the entry and drops it, and the
    // entry loses its adapter below.
    if (adapter) {
        entry->pRemoveObserver(adapter);
        adapter->pSetObject(nullptr);
    }
    entry->pSetAdapter(nullptr);
}

// --- materials ---------------------------------------------------------------------------------------------

TKXBusinessObject *TKXBPFactory::pCreateMaterials() { return oCreateList({kMaterials[0], kMaterials[1], kMaterials[2]}); }

void TKXBPFactory::pShowMaterials()
{
    if (TKXBusinessObject *list = pCreateMaterials())
        list->pShow();
}

TKXBusinessObject *TKXBPFactory::oSelectMaterial()
{
    auto *materials = qobject_cast<TKXBPMaterials *>(pCreateMaterials());
    return materials ? materials->oSelectItem() : nullptr;
}

// --- constructions -----------------------------------------------------------------------------------------

TKXBusinessObject *TKXBPFactory::pCreateConstructions(TQDBuildingContainer *building)
{
    // Differs from pCreateAdapters in that the item adapter may already exist without the list
    // adapter, and in that a newly made item adapter is hung below the list adapter.
    if (!oGetAdapter(QString::fromLatin1(kConstructions[1]))) {
        TKXBAObject *listAdapter = pCreateAdapter(QString::fromLatin1(kConstructions[1]));
        TKXBAObject *itemAdapter = oGetAdapter(QString::fromLatin1(kConstructions[2]));
        if (!itemAdapter) {
            itemAdapter = pCreateAdapter(QString::fromLatin1(kConstructions[2]));
            if (listAdapter && itemAdapter)
                listAdapter->pAddChildAdapter(itemAdapter);
        }
        pApplyReadOnly();
    }
    const QString className = QString::fromLatin1(kConstructions[0]);
    // The building counts only on the call that makes the list. Later calls return the existing
    // list as it is, whatever building they pass.
    if (TKXBusinessObject *existing = oFindList(className))
        return existing;
    TKXBusinessObject *list = oCreateBare(className, m_catalogue);
    if (!list)
        return nullptr;
    list->pSetAdapter(oGetAdapter(QString::fromLatin1(kConstructions[1])));
    for (const char *sourceName : kConstructionSources) {
        const QString name = QString::fromLatin1(sourceName);
        const bool project = name == QLatin1String("TKXBPConstructionProject");
        // The project source gets no interface because its entries come from the building, while
        // the other three read from the master catalogue.
        TKXBusinessObject *source = oCreateBare(name, project ? nullptr : m_catalogue);
        // A source that cannot be made is left out and the remaining ones are still set up.
        if (!source)
            continue;
        // The building's own constructions, the same objects: listed, never owned.
        if (project && building)
            if (TKXDBObject *projectConstructions = building->oGetConstructionsDB())
                for (TKXDBObject *construction : projectConstructions->children())
                    source->pAddChild(construction);
        // No adapters of the sources are made, so showing them shows nothing.
        source->pSetAdapter(oGetAdapter(QStringLiteral("TKXBPBA") + name.mid(4)));
        source->pShow();
    }
    return list;
}

void TKXBPFactory::pShowConstructions(TQDBuildingContainer *building)
{
    if (TKXBusinessObject *list = pCreateConstructions(building))
        list->pShow();
}

// Gives null when the list cannot be made or is not of the expected class; otherwise the result is
// whatever oSelectItem returns. The other oSelect methods follow the same pattern.
TKXBPConstruction *TKXBPFactory::oSelectConstruction(TQDBuildingContainer *building)
{
    auto *list = qobject_cast<TKXBPConstructions *>(pCreateConstructions(building));
    return list ? list->oSelectItem() : nullptr;
}

void TKXBPFactory::pEditConstruction(TKXBusinessObject *construction)
{
    // Editing needs the list and its adapters but no project constructions, hence the null
    // building.
    pEditEntry(construction, pCreateConstructions(nullptr), kConstructions[2]);
}

// --- windows and sun protections ---------------------------------------------------------------------------

TKXBPWindows *TKXBPFactory::pCreateWindows()
{
    return qobject_cast<TKXBPWindows *>(oCreateList({kWindows[0], kWindows[1], kWindows[2]}));
}

void TKXBPFactory::pShowWindows()
{
    if (TKXBPWindows *list = pCreateWindows())
        list->pShow();
}

TKXBPWindow *TKXBPFactory::oSelectWindow()
{
    TKXBPWindows *list = pCreateWindows();
    return list ? list->oSelectItem() : nullptr;
}

void TKXBPFactory::pEditWindow(TKXBusinessObject *window) { pEditEntry(window, pCreateWindows(), kWindows[2]); }

TKXBPSunProtections *TKXBPFactory::pCreateSunProtections()
{
    return qobject_cast<TKXBPSunProtections *>(oCreateList({kSunProtections[0], kSunProtections[1], kSunProtections[2]}));
}

void TKXBPFactory::pShowSunProtections()
{
    if (TKXBPSunProtections *list = pCreateSunProtections())
        list->pShow();
}

TKXBPSunProtection *TKXBPFactory::oSelectSunProtection()
{
    TKXBPSunProtections *list = pCreateSunProtections();
    return list ? list->oSelectItem() : nullptr;
}

void TKXBPFactory::pEditSunProtection(TKXBusinessObject *sunProtection)
{
    pEditEntry(sunProtection, pCreateSunProtections(), kSunProtections[2]);
}

// --- transparent constructions, renewals, contacts, projects ------------------------------------------------

TKXBusinessObject *TKXBPFactory::pCreateTransparentConstructions()
{
    return oCreateList({kTransparent[0], kTransparent[1], kTransparent[2]});
}

void TKXBPFactory::pEditTransparentConstruction(TKXBusinessObject *construction)
{
    pEditEntry(construction, pCreateTransparentConstructions(), kTransparent[2]);
}

TKXBPRenewals *TKXBPFactory::pCreateRenewals()
{
    return qobject_cast<TKXBPRenewals *>(oCreateList({kRenewals[0], kRenewals[1], kRenewals[2]}));
}

TQDEERenewal *TKXBPFactory::oSelectRenewal()
{
    TKXBPRenewals *renewals = pCreateRenewals();
    return renewals ? renewals->oSelectItem() : nullptr;
}

void TKXBPFactory::pShowContacts(TKXDBObject *target)
{
    auto *contacts = qobject_cast<TQDContacts *>(oCreateList({kContacts[0], kContacts[1], kContacts[2]}));
    // Without an adapter there is no window to choose in, so nothing is shown or copied.
    if (!contacts || !contacts->oGetAdapter())
        return;
    // Showing runs the window modally; its answer is the adapter's modal result.
    TKXBAObject *adapter = contacts->oGetAdapter();
    adapter->pShow(contacts);
    auto *window = qobject_cast<TKXBAFormObject *>(adapter);
    // An adapter that is not a form has no modal result; it counts as None, and the target stays
    // untouched.
    const int answer = window ? window->iModalResult() : KXModalResult::None;
    // With a null target the address book is merely shown, and the answer makes no difference.
    if (!target || answer != KXModalResult::Ok)
        return;
    // The contact's own assignment: the project's owner, architect and processor are contacts of derived
    // classes, which the plain copy between objects of one class would pass over.
    if (TQDContact *chosen = contacts->oChosenContact())
        chosen->AssignTo(target);
}

TKXBusinessObject *TKXBPFactory::oCreateProjectList()
{
    if (!oGetAdapter(QStringLiteral("TBAProjects")))
        pCreateAdapter(QStringLiteral("TBAProjects"));
    // Unlike oCreateList, which hands back the existing list, this returns null, so a result that
    // is not null is always a list made by this call.
    if (oFindList(QStringLiteral("TQDProjects")))
        return nullptr;
    const QMetaObject *meta = classNamed(QStringLiteral("TQDProjects"));
    auto *list = meta ? qobject_cast<TKXBusinessObject *>(oCreateObject(meta, QString(), nullptr)) : nullptr;
    if (list)
        list->pSetAdapter(oGetAdapter(QStringLiteral("TBAProjects")));
    return list;
}

// --- the building's handle and the program's hook ----------------------------------------------------------

CatalogueFactoryHandle::~CatalogueFactoryHandle() { kxFree(m_factory); }

TKXBPConstruction *CatalogueFactoryHandle::oChooseConstruction(TQDBuildingContainer *building)
{
    return m_factory ? m_factory->oSelectConstruction(building) : nullptr;
}

// The building is ignored here and for sun protections, because those lists take no entries from
// the project.
TKXBPWindow *CatalogueFactoryHandle::oChooseWindow(TQDBuildingContainer *)
{
    return m_factory ? m_factory->oSelectWindow() : nullptr;
}

TKXBPSunProtection *CatalogueFactoryHandle::oChooseSunProtection(TQDBuildingContainer *)
{
    return m_factory ? m_factory->oSelectSunProtection() : nullptr;
}

namespace {

// The editor works with the catalogue factory's adapters: the object has it as its factory while the editor
// is open and its own one (the project context, or none) back afterwards, also when the editor raises.
template <class Edit> void editWith(TKXBPFactory *factory, TKXBusinessObject *object, Edit edit)
{
    if (!factory || !object)
        return;
    TKXObjectFactory *own = object->oGetFactory();
    // Setting the factory first also steers pEditEntry: it finds a factory on the object, so it
    // neither sets one nor lists the object.
    object->pSetFactory(factory);
    try {
        edit();
    } catch (...) {
        object->pSetFactory(own);
        throw;
    }
    object->pSetFactory(own);
}

} // namespace

namespace {

// The catalogue's user entries go into its own catalogue.
constexpr qint32 kOwnCatalogue = 1;

// A construction of the master database, kept by the factory.
TKXBPConstruction *newCatalogueConstruction(TKXBPFactory *factory)
{
    auto *construction = factory ? factory->oCreate<TKXBPConstruction>(QString(), nullptr) : nullptr;
    if (construction)
        construction->SetoDBInterface(factory->oCatalogueInterface());
    return construction;
}

} // namespace

// Returns the catalogue entry with this GUID, or null. An empty GUID is turned away before an
// entry is created, so it leaves nothing behind in the factory.
TKXBPConstruction *CatalogueFactoryHandle::oLoadConstruction(const QString &guid)
{
    TKXBPConstruction *entry = guid.isEmpty() ? nullptr : newCatalogueConstruction(m_factory);
    if (!entry)
        return nullptr;
    // A GUID the catalogue does not know leaves the new entry its own.
    entry->pLoadByGUID(guid);
    return entry->GetaGUID() == guid ? entry : nullptr;
}

// Saves a copy of a project construction as a new user entry and returns that entry, or null if
// there is nothing to copy, no factory, or the save reports an error. The project's construction
// is const and stays as it is.
TKXBPConstruction *CatalogueFactoryHandle::oStoreConstruction(const TKXBPConstruction *projectConstruction)
{
    TKXBPConstruction *entry = projectConstruction ? newCatalogueConstruction(m_factory) : nullptr;
    if (!entry)
        return nullptr;
    // The new entry's own GUID is kept across Assign and put back, so that copy and original do
    // not share one identity.
    const QString guid = entry->GetaGUID();
    entry->Assign(projectConstruction);
    entry->SetaGUID(guid);
    entry->SetaGUID_DB(QString());
    // Whatever number came with the copy is dropped before the catalogue assigns a new one.
    entry->SetiID(-1);
    if (TKXBPDBInterface *catalogue = m_factory->oCatalogueInterface())
        catalogue->pAssignNewID(entry);
    // Catalogue and read-only flag are set after Assign, which could otherwise replace them with
    // the values of the source, and before pSave, so that they are part of what is saved.
    entry->SetiCatalog_ID(kOwnCatalogue);
    entry->SetbReadOnly(false);
    entry->pSave();
    // pSave returns nothing that is checked here; a failure shows in the entry's write error. Null
    // then keeps the caller from referring to an entry that was not stored.
    if (!entry->strWriteError().isEmpty()) {
        pShowErrorDialog(QStringLiteral("Halvek18599"), QStringLiteral("Der Aufbau konnte nicht gespeichert werden."),
                         entry->strWriteError());
        return nullptr;
    }
    return entry;
}

void CatalogueFactoryHandle::pEditConstruction(TKXBusinessObject *construction)
{
    editWith(m_factory, construction, [&] { m_factory->pEditConstruction(construction); });
}

void CatalogueFactoryHandle::pEditTransparentConstruction(TKXBusinessObject *construction)
{
    // The style has to be read before editWith runs, because from then on oGetFactory gives the
    // catalogue factory and no longer the project's. An object without a factory leaves the style
    // unchanged.
    if (m_factory && construction)
        if (TKXObjectFactory *own = construction->oGetFactory())
            m_factory->SetiStyle(own->iGetStyle());
    editWith(m_factory, construction, [&] { m_factory->pEditTransparentConstruction(construction); });
}

void CatalogueFactoryHandle::pEditWindow(TKXBusinessObject *window)
{
    editWith(m_factory, window, [&] { m_factory->pEditWindow(window); });
}

void CatalogueFactoryHandle::pEditSunProtection(TKXBusinessObject *sunProtection)
{
    editWith(m_factory, sunProtection, [&] { m_factory->pEditSunProtection(sunProtection); });
}

void CatalogueFactoryHandle::pSetStyle(int style)
{
    // Values outside 0 to 6 are ignored and the current style stays: -1 or 7 changes nothing. The
    // check also makes the narrowing to quint8 lossless.
    if (m_factory && style >= 0 && style <= 6)
        m_factory->SetiStyle(quint8(style));
}

void CatalogueFactoryHandle::pShowMaterials()
{
    if (m_factory)
        m_factory->pShowMaterials();
}

void CatalogueFactoryHandle::pShowConstructions(TQDBuildingContainer *building)
{
    if (m_factory)
        m_factory->pShowConstructions(building);
}

void CatalogueFactoryHandle::pShowWindows()
{
    if (m_factory)
        m_factory->pShowWindows();
}

void CatalogueFactoryHandle::pShowSunProtections()
{
    if (m_factory)
        m_factory->pShowSunProtections();
}

TKXBusinessObject *CatalogueFactoryHandle::oSelectRenewal()
{
    return m_factory ? m_factory->oSelectRenewal() : nullptr;
}

void CatalogueFactoryHandle::pShowContacts(TKXDBObject *target)
{
    if (m_factory)
        m_factory->pShowContacts(target);
}

namespace {
// Starts with a null master database, so no factory can be made until setCatalogueFactoryHook has
// run.
CatalogueFactoryHook g_hook;
}

// Replaces the whole hook; passing a default one stops further factories from being made.
// Factories that exist already were given their values on creation and do not follow the change.
void setCatalogueFactoryHook(const CatalogueFactoryHook &hook) { g_hook = hook; }

const CatalogueFactoryHook &catalogueFactoryHook() { return g_hook; }

TKXBPFactory *oMakeCatalogueFactory()
{
    if (!g_hook.masterDatabase)
        return nullptr;
    auto *factory = kxCreate<TKXBPFactory>(g_hook.masterDatabase, g_hook.ownerControl, g_hook.language);
    // Set before the factory is handed out, and so before a caller can have lists and adapters
    // made.
    factory->SetbReadOnly(g_hook.readOnly);
    return factory;
}

std::unique_ptr<CatalogueFactory> makeCatalogueFactoryHandle()
{
    TKXBPFactory *factory = oMakeCatalogueFactory();
    if (!factory)
        return nullptr;
    // From here the handle owns the factory and frees it in its destructor; callers must not free
    // it themselves.
    return std::make_unique<CatalogueFactoryHandle>(factory);
}

#include "moc_TKXBPFactory.cpp"
