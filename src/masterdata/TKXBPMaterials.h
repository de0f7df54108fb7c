#pragma once

#include "CatalogueListFilter.h"
#include "KXProperty.h"
#include "TKXBPBasicObject.h"
#include "TKXCurrency.h"

class TKXBPMaterial;

// Base of the catalogue's result lists (materials, windows, sun protections, transparent constructions,
// renewals). A user's removal of a writable entry deletes it from the database; refilling the list frees
// the entries without that step, so a refresh never deletes what it showed.
class TKXBPBasicObjectList : public TKXBPBasicObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKXBPBasicObjectList(QObject *owner = nullptr);
    // Frees every entry; nothing is deleted from the database and nothing is saved.
    virtual void pClearList();

protected:
    void OnBeforeRemoveChild(TKXDBObject *child) override;
};

// The root of a filtered catalogue list (materials, renewals, windows, sun protections): the search text,
// which counts for the next read only; the result list, which every read empties and fills with its own
// rows; and the entry its list window chose.
class CatalogueListRoot : public TKXBPBasicObject, public CatalogueListFilter
{
    Q_OBJECT
public:
    explicit CatalogueListRoot(QObject *owner = nullptr) : TKXBPBasicObject(owner) {}

    void SetaSearchText(const QString &text) { m_searchText = text; }
    QString GetaSearchText() const { return m_searchText; }
    QString strFilterText() const override { return m_searchText; }

    void pLoadFromStrings(const NameValueList &lines) override;
    // Empties the result list and reads it again with the filters and the search text.
    void pReload();
    // The list window tells which entry it chose.
    void SetoChosenEntry(TKXDBObject *entry) { m_chosen = entry; }

protected:
    // A list of this root made by the factory and bound to its database interface, read at once when asked;
    // nil without a factory.
    template <class T> T *oMakeList(bool load) { return qobject_cast<T *>(oMakeList(&T::staticMetaObject, load)); }
    TKXBPBasicObject *oMakeList(const QMetaObject *listClass, bool load);
    // The list window, modal: the entry it chose on acceptance, else nil (also without adapter). A window
    // that already shows this root is not handed it again when keepShown is set, so its filters stay.
    TKXDBObject *oSelectEntry(bool keepShown = false);
    TKXDBObject *oChosenEntry() const { return m_chosen.data(); }
    // The list every read refills; nil before the factory is set.
    virtual TKXBPBasicObjectList *oResultList() const = 0;
    void pAfterRead() override;

private:
    QString m_searchText;
    QPointer<TKXDBObject> m_chosen;
};

// The current result list of the material window: one material per row.
class TKXBPMaterialList : public TKXBPBasicObjectList
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKXBPMaterialList(QObject *owner = nullptr);
    void pLoadFromStrings(const NameValueList &lines) override;
};

// One node of the material type tree; its children are its sub-types.
class TKXBPMaterialsType : public TKXBPBasicObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKXBPMaterialsType(QObject *owner = nullptr);
    void pLoadFromStrings(const NameValueList &lines) override;
};

// The type tree: "Alle" (number 0), then the top-level types with their sub-types.
class TKXBPMaterialsTypes : public TKXBPBasicObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKXBPMaterialsTypes(QObject *owner = nullptr);
    void pLoadFromStrings(const NameValueList &lines) override;
};

// One material catalogue; a read-only one takes no new or deleted materials.
class TKXBPCatalog : public TKXBPBasicObject
{
    Q_OBJECT
    KX_PROPERTY(bool, bReadOnly)
public:
    Q_INVOKABLE explicit TKXBPCatalog(QObject *owner = nullptr);
};

// The catalogue list: "Alle" (number 0), then one entry per catalogue.
class TKXBPCatalogs : public TKXBPBasicObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKXBPCatalogs(QObject *owner = nullptr);
    void pLoadFromStrings(const NameValueList &lines) override;
};

// Root of the material catalogue: the filter of the material window, the type tree, the catalogue list
// and the result list (made when the factory is set).
class TKXBPMaterials : public CatalogueListRoot
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKXBPMaterials(QObject *owner = nullptr);

    // Stores both filters (-1: none, 0: "Alle"), empties the result list and reloads it.
    void pSetFilter(qint64 catalogueID, qint64 typeID);
    TKXBPMaterialsType *oSelectedType() const { return m_selectedType; }
    void SetoSelectedType(TKXBPMaterialsType *type) { m_selectedType = type; }

    TKXBPMaterialsTypes *oTypes() const { return m_types; }
    TKXBPCatalogs *oCatalogs() const { return m_catalogs; }
    TKXBPMaterialList *oResults() const { return m_results; }

    // The material window, modal: the chosen material on acceptance, else nil.
    TKXBPMaterial *oSelectItem();
    // The window tells which entry is chosen.
    void SetoChosenItem(TKXBPMaterial *material);

    qint64 iFilterType() const override { return m_typeFilter; }
    qint64 iFilterCatalogue() const override { return m_catalogueFilter; }

protected:
    void OnFactorySet() override;
    TKXBPBasicObjectList *oResultList() const override;

private:
    qint64 m_typeFilter = -1;
    qint64 m_catalogueFilter = -1;
    QPointer<TKXBPMaterialsType> m_selectedType;
    QPointer<TKXBPMaterialsTypes> m_types;
    QPointer<TKXBPCatalogs> m_catalogs;
    QPointer<TKXBPMaterialList> m_results;
};

// One entry of the simple material list.
class TKXBPListMaterial : public TKXBPBasicObject
{
    Q_OBJECT
    KX_PROPERTY(QString, aLabel)
    KX_PROPERTY(qint32, iSourceID)
    KX_PROPERTY(TKXCurrency, nLambda)
    KX_PROPERTY(qint32, iMaterialType)
    KX_PROPERTY(qint32, iTreeNode)
    KX_PROPERTY(qint32, iTreeChild)
public:
    Q_INVOKABLE explicit TKXBPListMaterial(QObject *owner = nullptr);
};

// A simpler material list: every row becomes a TKXBPListMaterial.
class TKXBPMaterialsBasic : public TKXBPBasicObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKXBPMaterialsBasic(QObject *owner = nullptr);
    void pAddChildFromList(const NameValueList &lines) override;

protected:
    void pBeforeShow() override;
};
