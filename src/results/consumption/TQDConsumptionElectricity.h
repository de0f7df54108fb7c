#pragma once

#include "KXProperty.h"
#include "TKXCurrency.h"
#include "TQDObject.h"

#include <QDate>

// One electricity bill: the meter reading of a period, scaled to a year on demand, per m² of reference
// area. The electricity list derives from it and holds the average in nCharacteristic.
class TQDConsumptionElectricity : public TQDObject
{
    Q_OBJECT
    KX_PROPERTY(QDate, dFrom)
    KX_PROPERTY(QDate, dTo)
    KX_PROPERTY(TKXCurrency, eEnergySource)
    KX_PROPERTY(qint32, eDHWConsider)
    // Computed on bills, stored on the list.
    Q_PROPERTY(TKXCurrency nCharacteristic READ GetnCharacteristic WRITE SetnCharacteristic)
    KX_PROPERTY(TKXCurrency, nCharacteristicDHW)
    KX_PROPERTY(TKXCurrency, nCharacteristicElectricity)
    KX_PROPERTY(qint32, nClimateFactor)
    KX_PROPERTY(TKXCurrency, nQuantityDHW)
    // Reads the time-adjusted meter reading; a written value is kept and read by nothing.
    Q_PROPERTY(TKXCurrency nQuantityEnergy READ GetnQuantityEnergy WRITE SetnQuantityEnergy)
    KX_PROPERTY(TKXCurrency, nQuantityFuel)
    KX_PROPERTY(TKXCurrency, nJune)
    KX_PROPERTY(TKXCurrency, nJuly)
    KX_PROPERTY(TKXCurrency, nAugust)
    KX_PROPERTY(bool, bTemporalPurge)
public:
    Q_INVOKABLE explicit TQDConsumptionElectricity(QObject *owner = nullptr);

    TKXCurrency GetnCharacteristic() const;
    void SetnCharacteristic(const TKXCurrency &value) { pSetValue(m_nCharacteristic, value); }
    TKXCurrency GetnQuantityEnergy() const;
    void SetnQuantityEnergy(const TKXCurrency &value) { pSetValue(m_nQuantityEnergy, value); }

    // The list: the average of its bills' characteristic values.
    Q_INVOKABLE void pAverage();
    void pChanged() override;

protected:
    virtual bool bComputed() const { return true; }
    void OnChildRemoved(TKXDBObject *child) override;

    TKXCurrency m_nCharacteristic;
    TKXCurrency m_nQuantityEnergy;
};

class TQDConsumptionsElectricity : public TQDConsumptionElectricity
{
    Q_OBJECT
    KX_PROPERTY(bool, bHeating)
    KX_PROPERTY(bool, bDHW)
    KX_PROPERTY(bool, bLightning)
    KX_PROPERTY(bool, bVentilation)
    KX_PROPERTY(bool, bOther)
    KX_PROPERTY(bool, bCooling)
    KX_PROPERTY(QString, aOther)
public:
    Q_INVOKABLE explicit TQDConsumptionsElectricity(QObject *owner = nullptr);
    // A new bill for the calendar year 2001 + the number of bills.
    void OnAddChild(QObject *sender) override;

protected:
    bool bComputed() const override { return false; }
};
