#include "TKXBPMaterials.h"

#include "CatalogueEntries.h"
#include "MessageDialogs.h"
#include "TKXBAObject.h"
#include "TKXBPMaterial.h"
#include "TKXDBInterface.h"
#include "TKXObjectFactory.h"

using CatalogueEntries::oMakeEntry;
using CatalogueEntries::pFreeChildren;

namespace {

template <class T> void pAddAll(TKXBPBasicObject *parent) { CatalogueEntries::oAddAll<T>(parent); }

}

// --- result lists --------------------------------------------------------------------------------------

TKXBPBasicObjectList::TKXBPBasicObjectList(QObject *owner) : TKXBPBasicObject(owner) {}

void TKXBPBasicObjectList::pClearList()
{
    pFreeChildren(this);
}

void TKXBPBasicObjectList::OnBeforeRemoveChild(TKXDBObject *child)
{
    TKXBPBasicObject::OnBeforeRemoveChild(child);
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

void CatalogueListRoot::pAfterRead()
{
    TKXBPBasicObject::pAfterRead();
    m_searchText.clear();
}

TKXDBObject *CatalogueListRoot::oSelectEntry(bool keepShown)
{
    TKXBAObject *adapter = oGetAdapter();
    if (!adapter)
        return nullptr;
    m_chosen = nullptr;
    pBeforeShow();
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
    for (const NameValueList::Line &line : lines.lines()) {
        if (!line.list)
            continue;
        auto *material = oMakeEntry<TKXBPMaterial>(this);
        if (!material)
            continue;
        material->pLoadFromStrings(*line.list);
        pAddCatalogueChild(material);
    }
}

// --- types and catalogues ------------------------------------------------------------------------------

TKXBPMaterialsType::TKXBPMaterialsType(QObject *owner) : TKXBPBasicObject(owner) {}

void TKXBPMaterialsType::pLoadFromStrings(const NameValueList &lines)
{
    TKXBPBasicObject::pLoadFromStrings(lines);
    for (const NameValueList::Line &line : lines.lines()) {
        if (!line.list)
            continue;
        if (auto *subType = oMakeEntry<TKXBPMaterialsType>(this)) {
            subType->pLoadFromStrings(*line.list);
            pAddCatalogueChild(subType);
        }
    }
}

TKXBPMaterialsTypes::TKXBPMaterialsTypes(QObject *owner) : TKXBPBasicObject(owner) {}

void TKXBPMaterialsTypes::pLoadFromStrings(const NameValueList &lines)
{
    TKXBPBasicObject::pLoadFromStrings(lines);
    pFreeChildren(this);
    pAddAll<TKXBPMaterialsType>(this);
    for (const NameValueList::Line &line : lines.lines()) {
        if (!line.list)
            continue;
        if (auto *type = oMakeEntry<TKXBPMaterialsType>(this)) {
            type->pLoadFromStrings(*line.list);
            pAddCatalogueChild(type);
            type->pLoad();
        }
    }
}

TKXBPCatalog::TKXBPCatalog(QObject *owner) : TKXBPBasicObject(owner) {}

TKXBPCatalogs::TKXBPCatalogs(QObject *owner) : TKXBPBasicObject(owner) {}

void TKXBPCatalogs::pLoadFromStrings(const NameValueList &lines)
{
    TKXBPBasicObject::pLoadFromStrings(lines);
    pFreeChildren(this);
    pAddAll<TKXBPCatalog>(this);
    for (const NameValueList::Line &line : lines.lines()) {
        if (!line.list)
            continue;
        if (auto *catalog = oMakeEntry<TKXBPCatalog>(this)) {
            catalog->pLoadFromStrings(*line.list);
            pAddCatalogueChild(catalog);
        }
    }
}

// --- the root ------------------------------------------------------------------------------------------

TKXBPMaterials::TKXBPMaterials(QObject *owner) : CatalogueListRoot(owner) {}

void TKXBPMaterials::OnFactorySet()
{
    CatalogueListRoot::OnFactorySet();
    TKXObjectFactory *factory = oGetFactory();
    if (!factory || m_results)
        return;
    m_types = factory->oCreate<TKXBPMaterialsTypes>(QString(), this);
    if (m_types) {
        m_types->SetoDBInterface(oDBInterface());
        m_types->pLoad();
    }
    m_catalogs = factory->oCreate<TKXBPCatalogs>(QString(), this);
    if (m_catalogs) {
        m_catalogs->SetoDBInterface(oDBInterface());
        m_catalogs->pLoad();
    }
    m_results = factory->oCreate<TKXBPMaterialList>(QString(), this);
    if (m_results)
        m_results->SetoDBInterface(oDBInterface());
}

void TKXBPMaterials::pSetFilter(qint64 catalogueID, qint64 typeID)
{
    m_catalogueFilter = catalogueID;
    m_typeFilter = typeID;
    if (m_results)
        m_results->pClearList();
    pLoad();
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
