/*
 * Holds the shared machinery of the filtered catalogue lists and, built on it, the material
 * catalogue. A root makes its lists through the factory, reloads when a filter changes and passes
 * the rows it reads to its result list. For a selection it shows its window modally, and the
 * window reports the chosen entry back before it closes. A separate simple list reads itself anew
 * each time it is shown.
 */
#include "TKXBPMaterials.h"

#include "CatalogueEntries.h"
#include "MessageDialogs.h"
#include "TKXBAObject.h"
#include "TKXBPMaterial.h"
#include "TKXDBInterface.h"
#include "TKXObjectFactory.h"

using namespace CatalogueEntries;

// --- result lists --------------------------------------------------------------------------------------

TKXBPBasicObjectList::TKXBPBasicObjectList(QObject *owner) : TKXBPBasicObject(owner) {}

void TKXBPBasicObjectList::pClearList()
{
    // A refresh must come through here and not remove the rows one by one, as a removal also
    // deletes writable entries from the database.
    pFreeChildren(this);
}

void TKXBPBasicObjectList::OnBeforeRemoveChild(TKXDBObject *child)
{
    TKXBPBasicObject::OnBeforeRemoveChild(child);
    // Only writable TKXBPBasicObjectInstance entries are deleted from the database here; other
    // rows, such as a TKXBPMaterial, just leave the list.
    auto *entry = qobject_cast<TKXBPBasicObjectInstance *>(child);
    if (entry && !entry->GetbReadOnly() && oDBInterface())
        oDBInterface()->pDeleteObject(entry);
}

// --- the root of a filtered list ------------------------------------------------------------------------

void CatalogueListRoot::pLoadFromStrings(const NameValueList &lines)
{
    TKXBPBasicObject::pLoadFromStrings(lines);
    TKXBPBasicObjectList *list = oResultList();
    if (!list)
        return;
    // Every read shows its own rows only.
    list->pClearList();
    list->pLoadFromStrings(lines);
}

void CatalogueListRoot::pReload()
{
    // Clearing before the read makes sure the old rows are gone even if the read delivers nothing
    // and pLoadFromStrings is never reached.
    if (TKXBPBasicObjectList *list = oResultList())
        list->pClearList();
    pLoad();
}

TKXBPBasicObject *CatalogueListRoot::oMakeList(const QMetaObject *listClass, bool load)
{
    TKXObjectFactory *factory = oGetFactory();
    auto *list = factory ? qobject_cast<TKXBPBasicObject *>(factory->oCreateObject(listClass, QString(), this)) : nullptr;
    if (!list)
        return nullptr;
    // The list needs the database interface before pLoad can read through it. Without a factory,
    // or if the class doesn't fit, the caller gets null.
    list->SetoDBInterface(oDBInterface());
    if (load)
        list->pLoad();
    return list;
}

void CatalogueListRoot::pAfterRead()
{
    TKXBPBasicObject::pAfterRead();
    // The search text holds for one read only; a later filter change reads without it unless it is
    // set again.
    m_searchText.clear();
}

TKXDBObject *CatalogueListRoot::oSelectEntry(bool keepShown)
{
    TKXBAObject *adapter = oGetAdapter();
    if (!adapter)
        return nullptr;
    // Forgets the last choice, so that accepting the window without choosing anything can't return
    // an old entry.
    m_chosen = nullptr;
    pBeforeShow();
    // The root is handed to the window again unless the caller wants to keep what is shown and the
    // adapter already has an object.
    if (!keepShown || !adapter->oGetObject())
        adapter->pEditItem(this);
    const int answer = adapter->iShowGUI();
    pAfterShow();
    return answer == KXModalResult::Ok ? m_chosen.data() : nullptr;
}

TKXBPMaterialList::TKXBPMaterialList(QObject *owner) : TKXBPBasicObjectList(owner) {}

void TKXBPMaterialList::pLoadFromStrings(const NameValueList &lines)
{
    TKXBPBasicObjectList::pLoadFromStrings(lines);
    pAddRows<TKXBPMaterial>(this, lines);
}

// --- types and catalogues ------------------------------------------------------------------------------

TKXBPMaterialsType::TKXBPMaterialsType(QObject *owner) : TKXBPBasicObject(owner) {}

void TKXBPMaterialsType::pLoadFromStrings(const NameValueList &lines)
{
    TKXBPBasicObject::pLoadFromStrings(lines);
    pAddRows<TKXBPMaterialsType>(this, lines);
}

TKXBPMaterialsTypes::TKXBPMaterialsTypes(QObject *owner) : TKXBPBasicObject(owner) {}

void TKXBPMaterialsTypes::pLoadFromStrings(const NameValueList &lines)
{
    TKXBPBasicObject::pLoadFromStrings(lines);
    // Without this, a second read would add "Alle" and the types to those already there.
    pFreeChildren(this);
    oAddAll<TKXBPMaterialsType>(this);
    // Each type reads its sub-types.
    pAddRows<TKXBPMaterialsType>(this, lines, true);
}

TKXBPCatalog::TKXBPCatalog(QObject *owner) : TKXBPBasicObject(owner) {}

TKXBPCatalogs::TKXBPCatalogs(QObject *owner) : TKXBPBasicObject(owner) {}

void TKXBPCatalogs::pLoadFromStrings(const NameValueList &lines)
{
    TKXBPBasicObject::pLoadFromStrings(lines);
    pFreeChildren(this);
    oAddAll<TKXBPCatalog>(this);
    pAddRows<TKXBPCatalog>(this, lines);
}

// --- the root ------------------------------------------------------------------------------------------

TKXBPMaterials::TKXBPMaterials(QObject *owner) : CatalogueListRoot(owner) {}

void TKXBPMaterials::OnFactorySet()
{
    CatalogueListRoot::OnFactorySet();
    // The result list is made last, so once it exists a repeated call makes no second set.
    if (m_results)
        return;
    m_types = oMakeList<TKXBPMaterialsTypes>(true);
    m_catalogs = oMakeList<TKXBPCatalogs>(true);
    m_results = oMakeList<TKXBPMaterialList>(false);
}

void TKXBPMaterials::pSetFilter(qint64 catalogueID, qint64 typeID)
{
    // Both numbers are stored before the single reload, so changing catalogue and type together
    // costs one read and never shows a mix of old and new filter.
    m_catalogueFilter = catalogueID;
    m_typeFilter = typeID;
    pReload();
}

TKXBPBasicObjectList *TKXBPMaterials::oResultList() const { return m_results; }

void TKXBPMaterials::SetoChosenItem(TKXBPMaterial *material) { SetoChosenEntry(material); }

TKXBPMaterial *TKXBPMaterials::oSelectItem() { return qobject_cast<TKXBPMaterial *>(oSelectEntry(true)); }

// --- the simple list -----------------------------------------------------------------------------------

TKXBPListMaterial::TKXBPListMaterial(QObject *owner) : TKXBPBasicObject(owner) {}

TKXBPMaterialsBasic::TKXBPMaterialsBasic(QObject *owner) : TKXBPBasicObject(owner) {}

void TKXBPMaterialsBasic::pAddChildFromList(const NameValueList &lines)
{
    auto *entry = kxCreate<TKXBPListMaterial>(parent());
    // Language and database interface are in place before the row is loaded. The entry comes from
    // a stored row, so its creating flag is dropped before it joins the list.
    entry->pSetLanguage(oGetLanguage());
    entry->SetoDBInterface(oDBInterface());
    entry->pLoadFromStrings(lines);
    entry->SetbCreating(false);
    pAddCatalogueChild(entry);
}

void TKXBPMaterialsBasic::pBeforeShow()
{
    TKXBPBasicObject::pBeforeShow();
    pLoad();
}

#include "moc_TKXBPMaterials.cpp"
