#pragma once

#include "KXProperty.h"
#include "TKXCurrency.h"
#include "EconomicsNode.h"

class TQDEERenewals;
class TQDEEResults;
class TQDEEUpgradingOffers;

// The project-wide settings of the economic evaluation and the parent of its three lists (renewal
// measures, upgrading offers, results), each made on first request. Percentages are per year.
class TQDEconomicEfficiency : public EconomicsNode
{
    Q_OBJECT
    KX_PROPERTY_DEFAULT(TKXCurrency, nCapitalInterest, TKXCurrency(4.0))
    KX_PROPERTY_DEFAULT(TKXCurrency, nCostDevelopment, TKXCurrency(5.5))
    // Shown and stored only; no figure depends on it.
    KX_PROPERTY_DEFAULT(TKXCurrency, nGrossWagesDevelopment, TKXCurrency(5.86))
    KX_PROPERTY(bool, bPureEnergy)
public:
    Q_INVOKABLE explicit TQDEconomicEfficiency(QObject *owner = nullptr);

    TQDEERenewals *oGetRenewals();
    TQDEEUpgradingOffers *oGetUpgradingOffers();
    TQDEEResults *oGetResults();
    // The offers list when there is one; nothing is made.
    TQDEEUpgradingOffers *oFindUpgradingOffers() const;

    // The evaluation the object belongs to: the object itself or the nearest one above it.
    static TQDEconomicEfficiency *oOf(const TKXDBObject *object);

private:
    TKXBusinessObject *oFindChild(const QMetaObject *meta) const;
    TKXBusinessObject *oChild(const QMetaObject *meta);
};
