#include "TQDEnergyResults.h"

namespace {

const YearChildRow kUses[] = {
    {&TQDHeatingEnergy::staticMetaObject, "Heizung"},
    {&TQDLightingEnergy::staticMetaObject, "Beleuchtung"},
    {&TQDVentilationEnergy::staticMetaObject, "Lüftung"},
    {&TQDDHWEnergy::staticMetaObject, "Warmwasser"},
    {&TQDCoolingEnergy::staticMetaObject, "Kühlung"},
};

const YearChildRow kFractions[] = {
    {&TQDEnergyFractions::staticMetaObject, "Energieanteile"},
};

const YearChildRow kTransmission[] = {
    {&TQDTransMissionOtherZone::staticMetaObject, "kondit. Zonen"},
    {&TQDTransmissionOutside::staticMetaObject, "außen"},
    {&TQDTransmissionUnheatedSpace::staticMetaObject, "unkondit. Zonen"},
    {&TQDTransmissionGround::staticMetaObject, "Erdreich"},
};

const YearChildRow kVentilation[] = {
    {&TQDP2Q_VInfiltration::staticMetaObject, "Infiltration"},
    {&TQDP2Q_VWindow::staticMetaObject, "Fenster"},
    {&TQDP2Q_VMechanical::staticMetaObject, "mech. Lüftung"},
    {&TQDP2Q_VZones::staticMetaObject, "zwi. Zonen"},
};

const YearChildRow kSinksAndSources[] = {
    {&TQDP2Result_Q_V::staticMetaObject, "Lüftung", kxChartColor(9, 138, 155)},
    {&TQDTransmissionResult::staticMetaObject, "Transmission", kxChartColor(188, 44, 67)},
    {&TQDP2Result_Q_I::staticMetaObject, "Intern", kxChartColor(111, 239, 81)},
    {&TQDP2Result_Q_S::staticMetaObject, "Strahlung", kxChartColor(239, 219, 81)},
    {&TQDP2deltaQ_C::staticMetaObject, "delta_Q_Cb", kxChartColor(239, 239, 239)},
};

const YearChildRow kNetEnergyBalance[] = {
    {&TQDP2SinkResult::staticMetaObject, "Senken", kxChartColor(10, 8, 191)},
    {&TQDP2SourceResult::staticMetaObject, "Quellen", kxChartColor(239, 38, 42)},
};

} // namespace

TQDEnergyFractions::TQDEnergyFractions(QObject *owner) : TQDYearResult(owner) {}

void TQDEnergyFractions::pClear()
{
    pFreeChildren();
}

TQDFractionedEnergy::TQDFractionedEnergy(QObject *owner) : TQDYearResult(owner) {}

void TQDFractionedEnergy::pInit()
{
    TQDYearResult::pInit();
    pAddYearChildren(kFractions);
}

TQDEnergySummary::TQDEnergySummary(QObject *owner) : TQDYearResult(owner) {}

void TQDEnergySummary::pInit()
{
    TQDYearResult::pInit();
    pAddYearChildren(kUses);
}

KX_CHILD_ACCESSOR(TQDEnergySummary, TQDHeatingEnergy, oHeating)
KX_CHILD_ACCESSOR(TQDEnergySummary, TQDLightingEnergy, oLighting)
KX_CHILD_ACCESSOR(TQDEnergySummary, TQDVentilationEnergy, oVentilation)
KX_CHILD_ACCESSOR(TQDEnergySummary, TQDDHWEnergy, oDHW)
KX_CHILD_ACCESSOR(TQDEnergySummary, TQDCoolingEnergy, oCooling)

TQDEnergySourcesResult::TQDEnergySourcesResult(QObject *owner) : TQDEnergySummary(owner) {}

void TQDEnergySourcesResult::pClear()
{
    pFreeChildren();
}

TQDTransmissionResult::TQDTransmissionResult(QObject *owner) : TQDYearResult(owner) {}

void TQDTransmissionResult::pInit()
{
    TQDYearResult::pInit();
    SetaName(QStringLiteral("Transmission"));
    pAddYearChildren(kTransmission);
}

KX_CHILD_ACCESSOR(TQDTransmissionResult, TQDTransmissionOutside, oTransmissionOutside)
KX_CHILD_ACCESSOR(TQDTransmissionResult, TQDTransmissionUnheatedSpace, oTransmissionUnheatedSpace)
KX_CHILD_ACCESSOR(TQDTransmissionResult, TQDTransmissionGround, oTransmissionGround)
KX_CHILD_ACCESSOR(TQDTransmissionResult, TQDTransMissionOtherZone, oTransMissionOtherZone)

TQDP2Result_Q_V::TQDP2Result_Q_V(QObject *owner) : TQDYearResult(owner) {}

void TQDP2Result_Q_V::pInit()
{
    TQDYearResult::pInit();
    SetaName(QStringLiteral("Lüftung"));
    pAddYearChildren(kVentilation);
}

KX_CHILD_ACCESSOR(TQDP2Result_Q_V, TQDP2Q_VInfiltration, oInfiltration)
KX_CHILD_ACCESSOR(TQDP2Result_Q_V, TQDP2Q_VWindow, oWindow)
KX_CHILD_ACCESSOR(TQDP2Result_Q_V, TQDP2Q_VMechanical, oMechanical)
KX_CHILD_ACCESSOR(TQDP2Result_Q_V, TQDP2Q_VZones, oZones)

TQDP2Sink_SourceResult::TQDP2Sink_SourceResult(QObject *owner) : TQDYearResult(owner) {}

void TQDP2Sink_SourceResult::pInit()
{
    TQDYearResult::pInit();
    pAddYearChildren(kSinksAndSources);
}

KX_CHILD_ACCESSOR(TQDP2Sink_SourceResult, TQDP2Result_Q_V, oP2Q_V)
KX_CHILD_ACCESSOR(TQDP2Sink_SourceResult, TQDTransmissionResult, oP2Q_T)
KX_CHILD_ACCESSOR(TQDP2Sink_SourceResult, TQDP2Result_Q_I, oP2Q_I)
KX_CHILD_ACCESSOR(TQDP2Sink_SourceResult, TQDP2Result_Q_S, oP2Q_S)
KX_CHILD_ACCESSOR(TQDP2Sink_SourceResult, TQDP2deltaQ_C, oP2deltaQ_C)

TQDP2NetEnergyResult::TQDP2NetEnergyResult(QObject *owner) : TQDYearResult(owner) {}

void TQDP2NetEnergyResult::pInit()
{
    TQDYearResult::pInit();
    SetiBarFlags(2);
    pAddYearChildren(kNetEnergyBalance);
}

KX_CHILD_ACCESSOR(TQDP2NetEnergyResult, TQDP2SinkResult, oSinks)
KX_CHILD_ACCESSOR(TQDP2NetEnergyResult, TQDP2SourceResult, oSources)

#include "moc_TQDEnergyResults.cpp"
