#pragma once

#include "KXProperty.h"
#include "TKXBPMaterials.h"

#include <QPointer>

class TKXBPConstruction;

// One construction type; its children are its sub-types. A new construction of the type gets its surface
// resistances.
class TKXBPConstructionType : public TKXBPBasicObject
{
    Q_OBJECT
    KX_PROPERTY(TKXCurrency, nRsi)
    KX_PROPERTY(TKXCurrency, nRse)
public:
    Q_INVOKABLE explicit TKXBPConstructionType(QObject *owner = nullptr);
    void pLoadFromStrings(const NameValueList &lines) override;
};

// The type tree: "Alle" (number 0), then the top-level types, each with its sub-types.
class TKXBPConstructionTypes : public TKXBPBasicObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKXBPConstructionTypes(QObject *owner = nullptr);
    void pLoadFromStrings(const NameValueList &lines) override;
};

// One construction catalogue; a read-only one takes no new or deleted constructions.
class TKXBPConstructionCatalog : public TKXBPBasicObject
{
    Q_OBJECT
    KX_PROPERTY(bool, bReadOnly)
public:
    Q_INVOKABLE explicit TKXBPConstructionCatalog(QObject *owner = nullptr);
};

// The catalogue list: "Alle" (number 0, read-only), then one entry per catalogue.
class TKXBPConstructionCatalogs : public TKXBPBasicObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKXBPConstructionCatalogs(QObject *owner = nullptr);
    void pLoadFromStrings(const NameValueList &lines) override;
};

// The current result list of the construction window: one construction per row. A user's removal of a
// writable construction deletes it from the database; a refresh frees the rows and deletes nothing.
class TKXBPConstructionListNew : public TKXBPBasicObjectList
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKXBPConstructionListNew(QObject *owner = nullptr);
    void pLoadFromStrings(const NameValueList &lines) override;

protected:
    void OnBeforeRemoveChild(TKXDBObject *child) override;
};

// Root of the construction catalogue: the chosen type and catalogue, the search text, the type tree, the
// catalogue list and the result list (made when the factory is set).
class TKXBPConstructions : public CatalogueListRoot
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKXBPConstructions(QObject *owner = nullptr);

    // Each stores the chosen object (nil: none), empties the result list and reads it again.
    void pSetTypeFilter(TKXBPConstructionType *type);
    void pSetCatalogFilter(TKXBPConstructionCatalog *catalog);
    // The list window keeps the clicked filters here and reads once the clicks are over.
    void SetoTypeFilter(TKXBPConstructionType *type) { m_typeFilter = type; }
    void SetoCatalogFilter(TKXBPConstructionCatalog *catalog) { m_catalogFilter = catalog; }
    TKXBPConstructionType *oTypeFilter() const { return m_typeFilter; }
    TKXBPConstructionCatalog *oCatalogFilter() const { return m_catalogFilter; }

    TKXBPConstructionTypes *oTypes() const { return m_types; }
    TKXBPConstructionCatalogs *oCatalogs() const { return m_catalogs; }
    TKXBPConstructionListNew *oResults() const { return m_results; }

    // The construction window, modal: the construction accepted there, else nil.
    TKXBPConstruction *oSelectItem();
    // The window tells which construction is accepted.
    void SetoChosenItem(TKXBPConstruction *construction);

    qint64 iFilterType() const override;
    qint64 iFilterCatalogue() const override;

protected:
    void OnFactorySet() override;
    TKXBPBasicObjectList *oResultList() const override;

private:
    QPointer<TKXBPConstructionType> m_typeFilter;
    QPointer<TKXBPConstructionCatalog> m_catalogFilter;
    QPointer<TKXBPConstructionTypes> m_types;
    QPointer<TKXBPConstructionCatalogs> m_catalogs;
    QPointer<TKXBPConstructionListNew> m_results;
};

// The catalogue's transparent constructions: one per row. The master database keeps none, so it stays empty.
class TKXBPTransparentConstructionList : public TKXBPBasicObjectList
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKXBPTransparentConstructionList(QObject *owner = nullptr);
    void pLoadFromStrings(const NameValueList &lines) override;
};

// Root of the transparent constructions: its one child is the list.
class TKXBPTransparentConstructions : public TKXBPBasicObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKXBPTransparentConstructions(QObject *owner = nullptr);
    void pLoadFromStrings(const NameValueList &lines) override;
    TKXBPTransparentConstructionList *oList() const { return m_list; }

protected:
    void OnFactorySet() override;

private:
    QPointer<TKXBPTransparentConstructionList> m_list;
};
