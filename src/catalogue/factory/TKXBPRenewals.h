#pragma once

#include "CatalogueListFilter.h"
#include "KXProperty.h"
#include "TKXBPMaterial.h"
#include "TKXBPMaterials.h"

#include <QPointer>

class TQDEERenewal;
class TQDEEUpgradingArea;

// One renewal catalogue; the measures of a read-only one are neither deleted nor offered for deletion.
class TKXBPRenewalsCatalog : public TKXBPBasicObject
{
    Q_OBJECT
    KX_PROPERTY(bool, bReadOnly)
public:
    Q_INVOKABLE explicit TKXBPRenewalsCatalog(QObject *owner = nullptr);
};

// The catalogue list: "Alle" (number 0), then one entry per renewal catalogue.
class TKXBPRenewalsCatalogs : public TKXBPBasicObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKXBPRenewalsCatalogs(QObject *owner = nullptr);
    void pLoadFromStrings(const NameValueList &lines) override;
};

// The top-level measures and packages of the current filter. Each row becomes a renewal made through the
// catalogue factory, which then reads its members (and theirs) through the catalogue interface.
class TKXBPRenewalList : public TKXBPBasicObjectList
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKXBPRenewalList(QObject *owner = nullptr);
    void pLoadFromStrings(const NameValueList &lines) override;
    QList<TQDEERenewal *> renewals() const;
    // Frees every entry with its members, to any depth; nothing is deleted from the database.
    void pClearList() override;
    void pClearRenewals() { pClearList(); }
};

// Root of the renewal catalogue: the filters of the catalogue window (upgrading area, catalogue, search
// text), the catalogue list and the renewal list (both made when the factory is set), and the entry the
// window chose. Every read replaces the whole tree.
class TKXBPRenewals : public CatalogueListRoot
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKXBPRenewals(QObject *owner = nullptr);

    TQDEEUpgradingArea *oUpgradingArea() const { return m_upgradingArea; }
    TKXBPRenewalsCatalogs *oCatalogs() const { return m_catalogs; }
    TKXBPRenewalList *oList() const { return m_list; }

    // -1 (no filter) or an area ordinal.
    qint32 iAreaFilter() const { return m_areaFilter; }
    void SetAreaFilter(qint32 ordinal);
    // A catalogue's iID; 0 or less: every catalogue.
    qint32 iCatalogueFilter() const { return m_catalogueFilter; }
    void SetCatalogueFilter(qint32 catalogueID) { m_catalogueFilter = catalogueID; }

    qint64 iFilterCatalogue() const override { return m_catalogueFilter; }
    qint32 iFilterUpgradingArea() const override;

    // A new measure or package below the package, else at top level; unsaved (loading) and not numbered yet
    // (-1) until its editor is accepted. It takes the area and catalogue of the filters that are set.
    TQDEERenewal *oCreateRenewal(TQDEERenewal *package, bool group);
    // True when the entry lies in a catalogue marked read-only.
    bool bInReadOnlyCatalogue(const TQDEERenewal *entry) const;

    // The catalogue window, modal: the chosen entry on acceptance, else nil (also without adapter).
    TQDEERenewal *oSelectItem();
    TQDEERenewal *oChosenItem() const;
    void SetoChosenItem(TQDEERenewal *entry);

protected:
    void pDone() override;
    void OnLanguageSet() override;
    void OnFactorySet() override;
    TKXBPBasicObjectList *oResultList() const override;

private:
    qint32 m_areaFilter = -1;
    qint32 m_catalogueFilter = 0;
    QPointer<TQDEEUpgradingArea> m_upgradingArea;
    QPointer<TKXBPRenewalsCatalogs> m_catalogs;
    QPointer<TKXBPRenewalList> m_list;
};
