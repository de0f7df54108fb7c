#include "TKXBPWindows.h"

#include "ClassRegistry.h"
#include "MessageDialogs.h"
#include "TKXBAObject.h"
#include "TKXBPMaterial.h"
#include "TKXBPWindow.h"
#include "TKXDBInterface.h"
#include "TKXObjectFactory.h"

namespace {

// Made through the parent's factory where it has one, else owned by the parent's owner; bound like the
// parent either way, and below it.
TKXBPBasicObjectInstance *oMakeEntry(TKXBPBasicObject *parent, const QMetaObject *meta)
{
    TKXBPBasicObjectInstance *entry = nullptr;
    if (TKXObjectFactory *factory = parent->oGetFactory()) {
        entry = qobject_cast<TKXBPBasicObjectInstance *>(factory->oCreateObject(meta, QString(), nullptr));
    } else {
        entry = qobject_cast<TKXBPBasicObjectInstance *>(ClassRegistry::create(meta, parent->parent()));
        if (entry) {
            entry->pSetLanguage(parent->oGetLanguage());
            entry->SetbCreating(false);
        }
    }
    if (entry)
        entry->SetoDBInterface(parent->oDBInterface());
    return entry;
}

} // namespace

void CatalogueEntryList::pLoadFromStrings(const NameValueList &lines)
{
    TKXBPBasicObjectList::pLoadFromStrings(lines);
    for (const NameValueList::Line &line : lines.lines()) {
        if (!line.list)
            continue;
        if (TKXBPBasicObjectInstance *entry = oMakeEntry(this, entryClass())) {
            entry->pLoadFromStrings(*line.list);
            pAddCatalogueChild(entry);
        }
    }
}

const QMetaObject *TKXBPWindowList::entryClass() const { return &TKXBPWindow::staticMetaObject; }
const QMetaObject *TKXBPSunProtectionList::entryClass() const { return &TKXBPSunProtection::staticMetaObject; }

void CatalogueEntryRoot::OnFactorySet()
{
    CatalogueListRoot::OnFactorySet();
    if (!m_list)
        m_list = qobject_cast<CatalogueEntryList *>(oMakeList(listClass(), false));
}

TKXBPBasicObjectList *CatalogueEntryRoot::oResultList() const { return m_list; }

void CatalogueEntryRoot::pRefresh() { pReload(); }

TKXBPBasicObjectInstance *CatalogueEntryRoot::oNewEntry()
{
    TKXObjectFactory *factory = oGetFactory();
    if (!factory)
        return nullptr;
    auto *entry = qobject_cast<TKXBPBasicObjectInstance *>(factory->oCreateObject(entryClass(), QString(), this));
    if (entry && !entry->oDBInterface())
        entry->SetoDBInterface(oDBInterface());
    return entry;
}

void CatalogueEntryRoot::SetoChosenItem(TKXBPBasicObjectInstance *entry) { SetoChosenEntry(entry); }

TKXBPBasicObjectInstance *CatalogueEntryRoot::oSelectEntry()
{
    return qobject_cast<TKXBPBasicObjectInstance *>(CatalogueListRoot::oSelectEntry());
}

TKXBPWindows::TKXBPWindows(QObject *owner) : CatalogueEntryRoot(owner) {}

const QMetaObject *TKXBPWindows::entryClass() const { return &TKXBPWindow::staticMetaObject; }

TKXBPWindow *TKXBPWindows::oSelectItem() { return qobject_cast<TKXBPWindow *>(oSelectEntry()); }

TKXBPSunProtections::TKXBPSunProtections(QObject *owner) : CatalogueEntryRoot(owner) {}

const QMetaObject *TKXBPSunProtections::entryClass() const { return &TKXBPSunProtection::staticMetaObject; }

TKXBPSunProtection *TKXBPSunProtections::oSelectItem() { return qobject_cast<TKXBPSunProtection *>(oSelectEntry()); }

#include "moc_TKXBPWindows.cpp"
