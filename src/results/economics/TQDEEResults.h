#pragma once

#include "KXProperty.h"
#include "TKXCurrency.h"
#include "EconomicsNode.h"
#include "TQDObjectResults.h"

#include <QPointer>

class TQDEEResultAmortization;
class TQDEEUpgradingOffer;
class TQDEEUpgradingOffers;

// The navigation node of the economic results. Nothing of it or below it is stored.
class TQDEEResults : public EconomicsNode
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDEEResults(QObject *owner = nullptr);

    // Made on first request.
    TQDEEResultAmortization *oGetAmortization();
    void pSave() override {}
};

// One year of the amortisation: the extra investment and the energy-cost savings up to that year, both
// with interest.
class TQDEEAmortizationRow : public TQDObjectResult
{
    Q_OBJECT
    KX_PROPERTY(qint32, iYear)
    KX_PROPERTY(TKXCurrency, nInvestCost)
    KX_PROPERTY(TKXCurrency, nEnergyCostNew)
    KX_PROPERTY(TKXCurrency, nEnergyCostOld)
    KX_PROPERTY(TKXCurrency, nSavingEnergyCost)
    // Investment minus saving: below 0 the measures have paid back.
    KX_PROPERTY_READONLY(TKXCurrency, nAmortization)
public:
    Q_INVOKABLE explicit TQDEEAmortizationRow(QObject *owner = nullptr);
};

// The amortisation of the selected offer against the offer of the main variant, year by year.
class TQDEEResultAmortization : public EconomicsNode
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDEEResultAmortization(QObject *owner = nullptr);

    // The rows stop at 50 years, or earlier: from year 8 on, at the fourth row that has paid back.
    static constexpr int kMaxYears = 50;

    TQDEEUpgradingOffers *oGetUpgradingOffers() const;
    // The first offer of the main variant; an offer met on the way whose variant is gone is bound to the
    // main variant and answered.
    TQDEEUpgradingOffer *oGetMainVariantOffer() const;
    TQDEEUpgradingOffer *oGetSelectedOffer() const;

    const QString &strSelectedOfferGUID() const { return m_selectedOffer; }
    void SetSelectedOfferGUID(const QString &guid) { m_selectedOffer = guid; }
    const QString &strMainOfferGUID() const { return m_mainOffer; }
    void SetMainOfferGUID(const QString &guid) { m_mainOffer = guid; }

    void pCalculateAmortisationRows();
    // The offer bound to the variant becomes the selected offer; the carriers of it and of the main
    // variant's offer are rebuilt and the rows recalculated. False (nothing changed) without such an offer.
    bool bCalculateForVariant(const QString &variantGUID);
    // Rebuilds the carriers of the selected and the main variant's offer, then the rows.
    void pRefreshRows();
    QList<TQDEEAmortizationRow *> rows() const;
    TQDObjectResult *oGetRows() const { return m_rows; }
    void pSave() override {}

protected:
    void pInit() override;
    void pDone() override;

private:
    void pFreeRows();

    TQDObjectResult *m_rows = nullptr;
    QString m_mainOffer;
    QString m_selectedOffer;
};
