/*
 * Keeps the construction catalogue in memory: a type tree, a catalogue list and a result list
 * under one root, with a smaller root for transparent constructions. When the factory is set, the
 * main root makes its three lists and loads the types and catalogues at once, while the results
 * stay empty until the root itself is read. A filter change reloads the root, and the rows that
 * come back pass through its inherited pLoadFromStrings into the result list.
 */
#include "TKXBPConstructions.h"

#include "CatalogueEntries.h"
#include "TKXBPConstruction.h"
#include "TKXBPWindow.h"

using namespace CatalogueEntries;

// --- types and catalogues ------------------------------------------------------------------------------

TKXBPConstructionType::TKXBPConstructionType(QObject *owner) : TKXBPBasicObject(owner) {}

void TKXBPConstructionType::pLoadFromStrings(const NameValueList &lines)
{
    TKXBPBasicObject::pLoadFromStrings(lines);
    pAddRows<TKXBPConstructionType>(this, lines);
}

TKXBPConstructionTypes::TKXBPConstructionTypes(QObject *owner) : TKXBPBasicObject(owner) {}

void TKXBPConstructionTypes::pLoadFromStrings(const NameValueList &lines)
{
    TKXBPBasicObject::pLoadFromStrings(lines);
    // The tree can be read again, so the old entries go first; otherwise "Alle" and the types
    // would stand in it twice.
    pFreeChildren(this);
    oAddAll<TKXBPConstructionType>(this);
    // Each type reads its sub-types.
    pAddRows<TKXBPConstructionType>(this, lines, true);
}

TKXBPConstructionCatalog::TKXBPConstructionCatalog(QObject *owner) : TKXBPBasicObject(owner) {}

TKXBPConstructionCatalogs::TKXBPConstructionCatalogs(QObject *owner) : TKXBPBasicObject(owner) {}

void TKXBPConstructionCatalogs::pLoadFromStrings(const NameValueList &lines)
{
    TKXBPBasicObject::pLoadFromStrings(lines);
    pFreeChildren(this);
    // "Alle" mixes every catalogue: nothing is created in it or deleted from it.
    if (auto *all = oAddAll<TKXBPConstructionCatalog>(this))
        all->SetbReadOnly(true);
    pAddRows<TKXBPConstructionCatalog>(this, lines);
}

// --- the result list -----------------------------------------------------------------------------------

TKXBPConstructionListNew::TKXBPConstructionListNew(QObject *owner) : TKXBPBasicObjectList(owner) {}

void TKXBPConstructionListNew::pLoadFromStrings(const NameValueList &lines)
{
    TKXBPBasicObjectList::pLoadFromStrings(lines);
    pAddRows<TKXBPConstruction>(this, lines);
}

void TKXBPConstructionListNew::OnBeforeRemoveChild(TKXDBObject *child)
{
    TKXBPBasicObjectList::OnBeforeRemoveChild(child);
    // The inherited step deletes only TKXBPBasicObjectInstance entries, so constructions get their
    // own test here. Without a database interface the row just leaves the list.
    auto *construction = qobject_cast<TKXBPConstruction *>(child);
    if (construction && !construction->GetbReadOnly() && oDBInterface())
        oDBInterface()->pDeleteObject(construction);
}

// --- the root ------------------------------------------------------------------------------------------

TKXBPConstructions::TKXBPConstructions(QObject *owner) : CatalogueListRoot(owner) {}

void TKXBPConstructions::OnFactorySet()
{
    CatalogueListRoot::OnFactorySet();
    // The result list is made last, so its presence shows that an earlier call has finished; a
    // second pass would hang another set of lists under the root.
    if (m_results)
        return;
    m_types = oMakeList<TKXBPConstructionTypes>(true);
    m_catalogs = oMakeList<TKXBPConstructionCatalogs>(true);
    m_results = oMakeList<TKXBPConstructionListNew>(false);
}

void TKXBPConstructions::pSetTypeFilter(TKXBPConstructionType *type)
{
    m_typeFilter = type;
    pReload();
}

void TKXBPConstructions::pSetCatalogFilter(TKXBPConstructionCatalog *catalog)
{
    m_catalogFilter = catalog;
    pReload();
}

// The QPointer turns null when the chosen type is destroyed, so a vanished filter gives 0, just
// like no choice. A chosen type numbered 7 gives 7.
qint64 TKXBPConstructions::iFilterType() const { return m_typeFilter ? m_typeFilter->GetiID() : 0; }

qint64 TKXBPConstructions::iFilterCatalogue() const { return m_catalogFilter ? m_catalogFilter->GetiID() : 0; }

TKXBPBasicObjectList *TKXBPConstructions::oResultList() const { return m_results; }

void TKXBPConstructions::SetoChosenItem(TKXBPConstruction *construction) { SetoChosenEntry(construction); }

// With true, an object the window already shows stays in it. A cancelled window gives null, which
// the cast passes on.
TKXBPConstruction *TKXBPConstructions::oSelectItem() { return qobject_cast<TKXBPConstruction *>(oSelectEntry(true)); }

// --- transparent constructions -------------------------------------------------------------------------

TKXBPTransparentConstructionList::TKXBPTransparentConstructionList(QObject *owner) : TKXBPBasicObjectList(owner) {}

void TKXBPTransparentConstructionList::pLoadFromStrings(const NameValueList &lines)
{
    TKXBPBasicObjectList::pLoadFromStrings(lines);
    pAddRows<TKXBPTransparentConstruction>(this, lines);
}

TKXBPTransparentConstructions::TKXBPTransparentConstructions(QObject *owner) : TKXBPBasicObject(owner) {}

void TKXBPTransparentConstructions::OnFactorySet()
{
    TKXBPBasicObject::OnFactorySet();
    TKXObjectFactory *factory = oGetFactory();
    // Without a factory nothing is made, and a later call can still make the list; once it exists,
    // further calls leave it alone.
    if (!factory || m_list)
        return;
    m_list = factory->oCreate<TKXBPTransparentConstructionList>(QString(), this);
    if (m_list)
        m_list->SetoDBInterface(oDBInterface());
}

void TKXBPTransparentConstructions::pLoadFromStrings(const NameValueList &lines)
{
    TKXBPBasicObject::pLoadFromStrings(lines);
    // Rows that arrive before the list is made have nowhere to go and are dropped.
    if (!m_list)
        return;
    m_list->pClearList();
    m_list->pLoadFromStrings(lines);
}

#include "moc_TKXBPConstructions.cpp"
