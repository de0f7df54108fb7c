#pragma once

#include "TQDObjectResults.h"

// The year results of the energy balance: net, final and primary energy split by use and by energy
// carrier, the energy fractions of each use, the partial net-energy results of a zone with their heat
// sinks and sources. Each is made with TQDYearResult::Create and builds its fixed children in pInit; the
// published child accessors answer the last child of exactly their class.

// A year result class without children or behaviour of its own: the class alone tells the charts, the
// readers and the child accessors what the result is.
#define KX_PLAIN_YEAR_RESULT(Name, Base)                                                                   \
    class Name : public Base                                                                                \
    {                                                                                                       \
        Q_OBJECT                                                                                            \
    public:                                                                                                 \
        Q_INVOKABLE explicit Name(QObject *owner = nullptr) : Base(owner) {}                                \
    };

KX_PLAIN_YEAR_RESULT(TQDEnergyFraction, TQDYearResult)

// The fractions of one use; the reader clears them and adds a TQDEnergyFraction per fraction.
class TQDEnergyFractions : public TQDYearResult
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDEnergyFractions(QObject *owner = nullptr);
    // Removes and frees every child.
    void pClear();
};

// One use with its "Energieanteile".
class TQDFractionedEnergy : public TQDYearResult
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDFractionedEnergy(QObject *owner = nullptr);
    // True when the year's value is 0: the charts leave such uses out.
    bool bIsEmpty() const { return GetnYearSum() == TKXCurrency(); }

protected:
    void pInit() override;
};

KX_PLAIN_YEAR_RESULT(TQDHeatingEnergy, TQDFractionedEnergy)
KX_PLAIN_YEAR_RESULT(TQDLightingEnergy, TQDFractionedEnergy)
KX_PLAIN_YEAR_RESULT(TQDVentilationEnergy, TQDFractionedEnergy)
KX_PLAIN_YEAR_RESULT(TQDDHWEnergy, TQDFractionedEnergy)
KX_PLAIN_YEAR_RESULT(TQDCoolingEnergy, TQDFractionedEnergy)

// An energy figure with its five uses.
class TQDEnergySummary : public TQDYearResult
{
    Q_OBJECT
    KX_PROPERTY_READONLY(TQDHeatingEnergy *, oHeating)
    KX_PROPERTY_READONLY(TQDLightingEnergy *, oLighting)
    KX_PROPERTY_READONLY(TQDVentilationEnergy *, oVentilation)
    KX_PROPERTY_READONLY(TQDDHWEnergy *, oDHW)
    KX_PROPERTY_READONLY(TQDCoolingEnergy *, oCooling)
public:
    Q_INVOKABLE explicit TQDEnergySummary(QObject *owner = nullptr);

protected:
    void pInit() override;
};

KX_PLAIN_YEAR_RESULT(TQDNetEnergy, TQDEnergySummary)
KX_PLAIN_YEAR_RESULT(TQDFinalEnergy, TQDEnergySummary)
KX_PLAIN_YEAR_RESULT(TQDPrimaryEnergy, TQDEnergySummary)
KX_PLAIN_YEAR_RESULT(TQDEnergySourceResult, TQDEnergySummary)

// The results per energy carrier. After a calculation its children are exactly the carriers'
// TQDEnergySourceResult objects: the reader clears it first, which also removes the five uses of pInit.
class TQDEnergySourcesResult : public TQDEnergySummary
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDEnergySourcesResult(QObject *owner = nullptr);
    // Removes and frees every child.
    void pClear();
};

KX_PLAIN_YEAR_RESULT(TQDTransmissionOutside, TQDYearResult)
KX_PLAIN_YEAR_RESULT(TQDTransmissionUnheatedSpace, TQDYearResult)
KX_PLAIN_YEAR_RESULT(TQDTransmissionGround, TQDYearResult)
KX_PLAIN_YEAR_RESULT(TQDTransMissionOtherZone, TQDYearResult)
KX_PLAIN_YEAR_RESULT(TQDP2Q_VInfiltration, TQDYearResult)
KX_PLAIN_YEAR_RESULT(TQDP2Q_VWindow, TQDYearResult)
KX_PLAIN_YEAR_RESULT(TQDP2Q_VMechanical, TQDYearResult)
KX_PLAIN_YEAR_RESULT(TQDP2Q_VZones, TQDYearResult)
KX_PLAIN_YEAR_RESULT(TQDP2Result_Q_I, TQDYearResult)
KX_PLAIN_YEAR_RESULT(TQDP2Result_Q_S, TQDYearResult)
KX_PLAIN_YEAR_RESULT(TQDP2deltaQ_C, TQDYearResult)

// The transmission heat flows by neighbour; always named "Transmission".
class TQDTransmissionResult : public TQDYearResult
{
    Q_OBJECT
    KX_PROPERTY_READONLY(TQDTransmissionOutside *, oTransmissionOutside)
    KX_PROPERTY_READONLY(TQDTransmissionUnheatedSpace *, oTransmissionUnheatedSpace)
    KX_PROPERTY_READONLY(TQDTransmissionGround *, oTransmissionGround)
    KX_PROPERTY_READONLY(TQDTransMissionOtherZone *, oTransMissionOtherZone)
public:
    Q_INVOKABLE explicit TQDTransmissionResult(QObject *owner = nullptr);

protected:
    void pInit() override;
};

// The ventilation heat flows by kind; always named "Lüftung".
class TQDP2Result_Q_V : public TQDYearResult
{
    Q_OBJECT
    KX_PROPERTY_READONLY(TQDP2Q_VInfiltration *, oInfiltration)
    KX_PROPERTY_READONLY(TQDP2Q_VWindow *, oWindow)
    KX_PROPERTY_READONLY(TQDP2Q_VMechanical *, oMechanical)
    KX_PROPERTY_READONLY(TQDP2Q_VZones *, oZones)
public:
    Q_INVOKABLE explicit TQDP2Result_Q_V(QObject *owner = nullptr);

protected:
    void pInit() override;
};

// The heat sinks or sources of a zone's net energy balance.
class TQDP2Sink_SourceResult : public TQDYearResult
{
    Q_OBJECT
    KX_PROPERTY_READONLY(TQDP2Result_Q_V *, oP2Q_V)
    KX_PROPERTY_READONLY(TQDTransmissionResult *, oP2Q_T)
    KX_PROPERTY_READONLY(TQDP2Result_Q_I *, oP2Q_I)
    KX_PROPERTY_READONLY(TQDP2Result_Q_S *, oP2Q_S)
    KX_PROPERTY_READONLY(TQDP2deltaQ_C *, oP2deltaQ_C)
public:
    Q_INVOKABLE explicit TQDP2Sink_SourceResult(QObject *owner = nullptr);

protected:
    void pInit() override;
};

KX_PLAIN_YEAR_RESULT(TQDP2SinkResult, TQDP2Sink_SourceResult)
KX_PLAIN_YEAR_RESULT(TQDP2SourceResult, TQDP2Sink_SourceResult)

// A net energy balance of a zone: sinks and sources side by side (no stacked bars).
class TQDP2NetEnergyResult : public TQDYearResult
{
    Q_OBJECT
    KX_PROPERTY_READONLY(TQDP2SinkResult *, oSinks)
    KX_PROPERTY_READONLY(TQDP2SourceResult *, oSources)
public:
    Q_INVOKABLE explicit TQDP2NetEnergyResult(QObject *owner = nullptr);

protected:
    void pInit() override;
};

KX_PLAIN_YEAR_RESULT(TQDP2NetEnergyResultHeating_nutz, TQDP2NetEnergyResult)
KX_PLAIN_YEAR_RESULT(TQDP2NetEnergyResultCooling_nutz, TQDP2NetEnergyResult)
KX_PLAIN_YEAR_RESULT(TQDP2NetEnergyResultHeating_we, TQDP2NetEnergyResult)
KX_PLAIN_YEAR_RESULT(TQDP2NetEnergyResultCooling_we, TQDP2NetEnergyResult)
