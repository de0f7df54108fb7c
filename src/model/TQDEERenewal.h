#pragma once

#include "KXProperty.h"
#include "TKXCurrency.h"
#include "TQDObject.h"
#include "enums/KXEnumClassesLighting.h"

#include <QPointer>

class TQDVariant;

// What a renewal asks of an upgrading offer: which renewals it has chosen and the variant it belongs to.
class RenewalChoice
{
public:
    virtual ~RenewalChoice() = default;
    virtual bool bHasChosen(const QString &guid) const = 0;
    // The variant the offer belongs to; nil when it names none that exists.
    virtual TQDVariant *oGetVariant() const = 0;
};

// A priced renewal measure, or a package (bGroup) whose members are further renewals. The same class serves
// the renewal catalogue of the master database (made by the catalogue factory, shown by its entry adapter)
// and, later, the economic evaluation of a project. A member of a package answers its package's upgrading
// area and catalogue, whatever its own row says.
class TQDEERenewal : public TQDObject
{
    Q_OBJECT
    // Quantity times unit price; for a package the members' sums times the package's quantity.
    KX_PROPERTY_READONLY(TKXCurrency, nSum)
    // The area's enumeration set to the ordinal this entry answers; nil before a language is set.
    KX_PROPERTY_READONLY(TQDEEUpgradingArea *, oEEUpgradingArea)
    KX_PROPERTY(bool, bGroup)
    // Reads the parent renewal's iID (0 at top level); writing is ignored, the tree decides.
    Q_PROPERTY(qint32 iParentID READ GetiParentID WRITE SetiParentID)
    KX_PROPERTY(TKXCurrency, nQuantity)
    KX_PROPERTY(TKXCurrency, nPrice)
    KX_PROPERTY(TKXCurrency, nPricePureEnergy)
    KX_PROPERTY(bool, bCalcServiceLife)
    KX_PROPERTY(qint32, iCalcServiceLife)
    KX_PROPERTY(TKXCurrency, nEffortOnOperation)
    KX_PROPERTY(TKXCurrency, nEffortOnRepairs)
    KX_PROPERTY(TKXCurrency, nEffortOnServicing)
    // Members answer their package's value; the own one is kept for the row.
    Q_PROPERTY(qint32 eEEUpgradingArea READ GeteEEUpgradingArea WRITE SeteEEUpgradingArea)
    Q_PROPERTY(QString aEEUpgradingArea READ GetaEEUpgradingArea WRITE SetaEEUpgradingArea)
    Q_PROPERTY(qint32 iCatalogID READ GetiCatalogID WRITE SetiCatalogID)
    KX_PROPERTY(QString, aDescription)
    KX_PROPERTY(TKXCurrency, nPriceUnitThickness)
    // A new thickness moves both unit prices by the change times the price per cm.
    KX_PROPERTY_SETTER(TKXCurrency, nCoverThickness)
public:
    // The ordinal of the user-defined area: only then does aEEUpgradingArea count.
    static constexpr qint32 kUserDefinedArea = 63;

    Q_INVOKABLE explicit TQDEERenewal(QObject *owner = nullptr);

    qint32 GetiParentID() const;
    void SetiParentID(qint32) {}
    qint32 GeteEEUpgradingArea() const;
    void SeteEEUpgradingArea(qint32 value) { pSetValue(m_eEEUpgradingArea, value); }
    QString GetaEEUpgradingArea() const;
    void SetaEEUpgradingArea(const QString &value) { pSetValue(m_aEEUpgradingArea, value); }
    qint32 GetiCatalogID() const;
    void SetiCatalogID(qint32 value) { pSetValue(m_iCatalogID, value); }

    // The same as nSum with the pure-energy unit price.
    TKXCurrency GetnSumPureEnergy() const;
    // The quantity times the effective quantity of the package above, so a measure counts as often as all
    // packages above it.
    TKXCurrency GetnEffectiveQuantity() const;

    // The package this entry is a member of; nil at top level.
    TQDEERenewal *oParentRenewal() const;
    QList<TQDEERenewal *> members() const;

    // The packages above the entry, nearest first.
    void pCollectAncestors(QList<TQDEERenewal *> &list) const;
    // Every member below the entry, depth-first, each before its own members.
    void pCollectDescendants(QList<TQDEERenewal *> &list) const;
    // The entries without members below the entry, depth-first; an entry without members is its own leaf.
    void pCollectMeasures(QList<TQDEERenewal *> &list);
    // True when a package above the entry has the GUID.
    bool bIsBelow(const QString &guid) const;
    // The entry itself when it has the GUID, else the first match among its members, depth-first.
    TQDEERenewal *oFindByGUID(const QString &guid);
    // 1: the offer has chosen the entry or a package above it; else 0 for an entry without members, and for
    // a package the state its members agree on, 2 when they differ (partly chosen).
    int iGetOfferState(const RenewalChoice *offer) const;
    // For an area that is a construction type: the net area of all elements of that type in the offer's
    // variant's building, child elements included; otherwise 0.
    TKXCurrency nGetAreaFromVariant(const RenewalChoice *offer) const;
    // The highest ordinal that stands for a construction type.
    static constexpr qint32 kLastConstructionTypeArea = 50;

protected:
    void pInit() override;
    void pDone() override;
    void OnLanguageSet() override;
    void OnFactorySet() override;
    // Each embedded row is a member: made through this entry's own factory below it, loaded from the row,
    // then loaded through its interface, which delivers its own members in turn.
    void pLoadChildList(const QString &name, const NameValueList &list) override;

private:
    qint32 m_eEEUpgradingArea = 0;
    QString m_aEEUpgradingArea;
    qint32 m_iCatalogID = 1;
    QPointer<TQDEEUpgradingArea> m_upgradingArea;
};
