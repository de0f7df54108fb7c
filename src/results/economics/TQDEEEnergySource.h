#pragma once

#include "KXProperty.h"
#include "TKXCurrency.h"
#include "TQDObject.h"
#include "TQDObjectResults.h"

#include <QPointer>

class TKXEnergySource;

// One energy carrier of an upgrading offer: the variant's yearly final energy of the carrier turned into
// quantities and money through the carrier's prices. Made by the offer, never stored. Every computed value
// is 0 without energy source, and those divided by the calorific value also when that is 0.
class TQDEEEnergySource : public TQDObjectResult
{
    Q_OBJECT
    // Heating, hot water and auxiliary energy of the year together, kWh.
    KX_PROPERTY(TKXCurrency, nSum_kWh)
    KX_PROPERTY_READONLY(TKXCurrency, nUnitPrice)
    KX_PROPERTY_READONLY(TKXCurrency, nPricekWh)
    KX_PROPERTY_READONLY(TKXCurrency, nSum_Unit)
    // The yearly energy cost: the quantity at the unit price plus the basic price.
    KX_PROPERTY_READONLY(TKXCurrency, nSum_Money)
    KX_PROPERTY_READONLY(TKXCurrency, nCostDevelopmentPercent)
public:
    Q_INVOKABLE explicit TQDEEEnergySource(QObject *owner = nullptr);

    // Not owned.
    void pSetEnergySource(TKXEnergySource *source);
    TKXEnergySource *oGetEnergySource() const;

private:
    QPointer<TQDObject> m_source;
};
