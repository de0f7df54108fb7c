/*
 * Holds the renewal catalogue: the catalogues to filter by, the renewals themselves, and the root
 * that joins them. When the root gets its factory it makes both lists, passes its database
 * interface on to them and loads the catalogues, so the interface must be set before the factory.
 * The filters kept in the root also supply the first values of a renewal made by oCreateRenewal.
 */
#include "TKXBPRenewals.h"

#include "MessageDialogs.h"
#include "TKXBAObject.h"
#include "TKXLanguageObject.h"
#include "TKXObjectFactory.h"
#include "TQDEERenewal.h"
#include "enums/KXEnumClassesLighting.h"

namespace {

// Freed, not removed: a read is no removal by the user.
void pFreeWithMembers(TKXDBObject *entry);

// Works on a copy of the child list, since freeing a child can change the parent's list during the
// loop. Together with pFreeWithMembers it goes down to the deepest level before anything is freed.
void pFreeChildren(TKXDBObject *parent)
{
    const QList<TKXDBObject *> old = parent->children();
    for (TKXDBObject *child : old)
        pFreeWithMembers(child);
}

// Members first: an entry frees no objects of its own, the factory owns them all.
void pFreeWithMembers(TKXDBObject *entry)
{
    pFreeChildren(entry);
    kxFree(entry);
}

// Made without a parent; the caller adds it through pAddCatalogueChild. Null if the parent has no
// factory yet.
TKXBPRenewalsCatalog *oMakeCatalog(TKXBPBasicObject *parent)
{
    TKXObjectFactory *factory = parent->oGetFactory();
    auto *catalog = factory ? factory->oCreate<TKXBPRenewalsCatalog>(QString(), nullptr) : nullptr;
    if (catalog)
        catalog->SetoDBInterface(parent->oDBInterface());
    return catalog;
}

} // namespace

TKXBPRenewalsCatalog::TKXBPRenewalsCatalog(QObject *owner) : TKXBPBasicObject(owner) {}

TKXBPRenewalsCatalogs::TKXBPRenewalsCatalogs(QObject *owner) : TKXBPBasicObject(owner) {}

void TKXBPRenewalsCatalogs::pLoadFromStrings(const NameValueList &lines)
{
    TKXBPBasicObject::pLoadFromStrings(lines);
    // The old entries go before the new ones are made, so loading again does not double them.
    pFreeChildren(this);
    if (TKXBPRenewalsCatalog *all = oMakeCatalog(this)) {
        all->SetaName(QStringLiteral("Alle"));
        pAddCatalogueChild(all);
        // Adding numbers the child; "Alle" is number 0.
        all->SetiID(0);
    }
    for (const NameValueList::Line &line : lines.lines()) {
        // Only lines that carry a nested list describe a catalogue; plain name and value lines are
        // skipped.
        if (!line.list)
            continue;
        if (TKXBPRenewalsCatalog *catalog = oMakeCatalog(this)) {
            catalog->pLoadFromStrings(*line.list);
            pAddCatalogueChild(catalog);
        }
    }
}

TKXBPRenewalList::TKXBPRenewalList(QObject *owner) : TKXBPBasicObjectList(owner) {}

void TKXBPRenewalList::pLoadFromStrings(const NameValueList &lines)
{
    TKXBPBasicObjectList::pLoadFromStrings(lines);
    TKXObjectFactory *factory = oGetFactory();
    if (!factory)
        return;
    for (const NameValueList::Line &line : lines.lines()) {
        if (!line.list)
            continue;
        auto *renewal = factory->oCreate<TQDEERenewal>(QString(), this);
        if (!renewal)
            continue;
        renewal->pLoadFromStrings(*line.list);
        renewal->pLoad();
    }
}

void TKXBPRenewalList::pClearList()
{
    pFreeChildren(this);
}

QList<TQDEERenewal *> TKXBPRenewalList::renewals() const
{
    QList<TQDEERenewal *> result;
    for (TKXDBObject *child : children())
        if (auto *renewal = qobject_cast<TQDEERenewal *>(child))
            result.append(renewal);
    return result;
}

TKXBPRenewals::TKXBPRenewals(QObject *owner) : CatalogueListRoot(owner) {}

// The area object is cleared to null after it is freed, so iFilterUpgradingArea falls back to the
// plain ordinal.
void TKXBPRenewals::pDone()
{
    if (m_upgradingArea) {
        m_upgradingArea->Free();
        m_upgradingArea = nullptr;
    }
    CatalogueListRoot::pDone();
}

void TKXBPRenewals::OnLanguageSet()
{
    CatalogueListRoot::OnLanguageSet();
    // The area object is made once, as soon as there is a language for it.
    if (!oGetLanguage() || m_upgradingArea)
        return;
    m_upgradingArea = kxCreate<TQDEEUpgradingArea>(this);
    m_upgradingArea->pSetLanguage(oGetLanguage());
}

void TKXBPRenewals::OnFactorySet()
{
    CatalogueListRoot::OnFactorySet();
    TKXObjectFactory *factory = oGetFactory();
    // An existing list means the set-up is done; setting a factory again must not add a second
    // pair of lists.
    if (!factory || m_list)
        return;
    m_catalogs = factory->oCreate<TKXBPRenewalsCatalogs>(QString(), this);
    if (m_catalogs) {
        m_catalogs->SetoDBInterface(oDBInterface());
        m_catalogs->pLoad();
    }
    m_list = factory->oCreate<TKXBPRenewalList>(QString(), this);
    if (m_list)
        m_list->SetoDBInterface(oDBInterface());
}

void TKXBPRenewals::SetAreaFilter(qint32 ordinal)
{
    if (ordinal == m_areaFilter)
        return;
    m_areaFilter = ordinal;
    // A negative ordinal switches the filter off. The area object then keeps its last value, which
    // does no harm because iFilterUpgradingArea tests m_areaFilter first and returns -1.
    if (ordinal >= 0 && m_upgradingArea)
        m_upgradingArea->SeteValue(ordinal);
    pChanged();
}

qint32 TKXBPRenewals::iFilterUpgradingArea() const
{
    if (m_areaFilter < 0)
        return -1;
    return m_upgradingArea ? m_upgradingArea->GeteValue() : m_areaFilter;
}

TKXBPBasicObjectList *TKXBPRenewals::oResultList() const { return m_list; }

TQDEERenewal *TKXBPRenewals::oChosenItem() const { return qobject_cast<TQDEERenewal *>(oChosenEntry()); }

void TKXBPRenewals::SetoChosenItem(TQDEERenewal *entry) { SetoChosenEntry(entry); }

// The new renewal goes into the given package, or straight into the list when there is none.
// Returns null while factory or list is missing.
TQDEERenewal *TKXBPRenewals::oCreateRenewal(TQDEERenewal *package, bool group)
{
    TKXObjectFactory *factory = oGetFactory();
    TKXDBObject *parent = package ? static_cast<TKXDBObject *>(package) : m_list.data();
    if (!factory || !parent)
        return nullptr;
    auto *renewal = factory->oCreate<TQDEERenewal>(QString(), parent);
    if (!renewal)
        return nullptr;
    // Nothing is saved before the editor is accepted.
    renewal->SetbLoading(true);
    renewal->SetiID(-1);
    renewal->SetbGroup(group);
    if (m_areaFilter != -1)
        renewal->SeteEEUpgradingArea(iFilterUpgradingArea());
    // Catalogue 0 is "Alle" and no real catalogue, so with that filter the new entry gets no
    // catalogue number here; with filter 3 it gets 3.
    if (m_catalogueFilter > 0)
        renewal->SetiCatalogID(m_catalogueFilter);
    return renewal;
}

bool TKXBPRenewals::bInReadOnlyCatalogue(const TQDEERenewal *entry) const
{
    if (!entry || !m_catalogs)
        return false;
    const qint32 catalogue = entry->GetiCatalogID();
    for (TKXDBObject *child : m_catalogs->children())
        if (auto *catalog = qobject_cast<TKXBPRenewalsCatalog *>(child); catalog && catalog->GetiID() == catalogue)
            return catalog->GetbReadOnly();
    // An entry whose catalogue number matches none of the loaded ones counts as editable.
    return false;
}

TQDEERenewal *TKXBPRenewals::oSelectItem() { return qobject_cast<TQDEERenewal *>(oSelectEntry()); }

#include "moc_TKXBPRenewals.cpp"
