#include "TQDCircuitPump.h"

#include "TKXLanguageObject.h"
#include "TQDCircuit.h"
#include "TQDCircuitDistribution.h"

namespace {

// The standard figure replaces the entered one only where its b-flag says the standard is used.
void storeStandard(bool standard, TKXCurrency &field, TKXCurrency value)
{
    if (standard)
        field = value;
}

} // namespace

// --- lists -----------------------------------------------------------------------------------------------

TQDCircuitPumps::TQDCircuitPumps(QObject *owner) : TQDBuildingPart(owner) {}

void TQDCircuitPumps::pInit()
{
    TQDBuildingPart::pInit();
    SetiImageIndex(0);
}

void TQDCircuitPumps::OnAddChild(QObject *sender)
{
    TQDBuildingPart::OnAddChild(sender);
    const QMetaObject *pump = nullptr;
    if (oGetOwnerOfExactly<TQDCircuitDistributionHeatDHW>() || oGetOwnerOfExactly<TQDCircuitDistributionHeatWaterAC>()
        || oGetOwnerOfExactly<TQDCircuitDistributionHeatWaterChiller>())
        pump = &TQDCircuitPumpHeatDHW::staticMetaObject;
    else if (oGetOwnerOfExactly<TQDCircuitDistributionCooling>() || oGetOwnerOfExactly<TQDCircuitDistributionColdWaterAC>())
        pump = &TQDCircuitPumpColdWater::staticMetaObject;
    else if (metaObject() == &TQDCircuitPumpsPrimaryCircuit::staticMetaObject)
        pump = &TQDCircuitPumpPrimaryCircuit::staticMetaObject;
    else if (metaObject() == &TQDCircuitPumpsReCooling::staticMetaObject)
        pump = &TQDCircuitPumpReCooling::staticMetaObject;
    if (pump)
        oCreateChild(pump);
}

void TQDCircuitPumps::pCheckInput(bool &ok)
{
    TQDBuildingPart::pCheckInput(ok);
    const int pumps = iChildCount();
    if (pumps <= 1)
        return;
    auto *distribution = qobject_cast<TKXBusinessObject *>(
        oGetParentOfType(&TQDCircuitDistributionBasic::staticMetaObject));
    if (!distribution)
        return;
    ok = false;
    pAddEvent(2, QStringLiteral("Mehr als eine Pumpe in der Verteilung!"),
              QStringLiteral("Pro Verteilung darf es nur eine Pumpe geben! In der Verteilung %1 gibt es %2 Pumpen! "
                             "Löschen Sie alle Pumpen bis auf eine und weisen Sie dieser die Summe aus den "
                             "Nennleistungen der Pumpen zu.")
                  .arg(distribution->GetaName())
                  .arg(pumps),
              QString(), this);
}

TQDCircuitPump::TQDCircuitPump(QObject *owner) : TQDBuildingPart(owner) {}

void TQDCircuitPump::pInit()
{
    TQDBuildingPart::pInit();
    SetiImageIndex(1);
}

// --- pumps -----------------------------------------------------------------------------------------------

TQDCircuitPumpBasic::TQDCircuitPumpBasic(QObject *owner) : TQDBuildingPart(owner) {}

void TQDCircuitPumpBasic::OnLanguageSet()
{
    TQDBuildingPart::OnLanguageSet();
    // The defaults belong to the first binding only: another language later keeps what was entered.
    if (!oGetLanguage() || m_languageDefaultsSet)
        return;
    m_languageDefaultsSet = true;
    m_bP_Pump = true;
    m_bL_Max = true;
    m_bAdoptGeometry = true;
    m_bHydraulicBalance = true;
    m_bOverflowValue = false;
}

void TQDCircuitPumpBasic::pAdoptGeometry() const
{
    if (m_bAdoptGeometry)
        TQDBasicCircuit::pCopyGeometry(this, m_nL, m_nB, m_nh_G, m_in_G);
}

TKXCurrency TQDCircuitPumpBasic::GetnL() const { pAdoptGeometry(); return m_nL; }
TKXCurrency TQDCircuitPumpBasic::GetnB() const { pAdoptGeometry(); return m_nB; }
TKXCurrency TQDCircuitPumpBasic::Getnh_G() const { pAdoptGeometry(); return m_nh_G; }
qint16 TQDCircuitPumpBasic::Getin_G() const { pAdoptGeometry(); return m_in_G; }

void TQDCircuitPumpBasic::pSetStandardPower(TKXCurrency power)
{
    storeStandard(m_bP_Pump, m_nP_Pump, power);
}

TQDCircuitPumpHeatDHW::TQDCircuitPumpHeatDHW(QObject *owner) : TQDCircuitPumpBasic(owner) {}

void TQDCircuitPumpHeatDHW::OnLanguageSet()
{
    TQDCircuitPumpBasic::OnLanguageSet();
    TKXLanguageObject *language = oGetLanguage();
    if (!language || !m_enumerations.isEmpty())
        return;
    m_enumerations.add<TQDDimensioningPump>(this, language);
    m_enumerations.add<TQDPumpControl>(this, language);
    m_enumerations.add<TQDPumpControlDHW>(this, language);
    m_bDelta_p_WE = true;
    m_bDeltaTheta_z = true;
    m_bDelta_p_App = true;
    SeteDimensioningPump(0);
    SetePumpControl(0);
    m_bf_P_A = true;
}

void TQDCircuitPumpHeatDHW::pDone()
{
    m_enumerations.free();
    TQDCircuitPumpBasic::pDone();
}

TQDDimensioningPump *TQDCircuitPumpHeatDHW::GetoDimensioningPump() const
{
    return m_enumerations.show<TQDDimensioningPump>(m_eDimensioningPump);
}

TQDPumpControl *TQDCircuitPumpHeatDHW::GetoPumpControl() const
{
    return m_enumerations.show<TQDPumpControl>(m_ePumpControl);
}

TQDPumpControlDHW *TQDCircuitPumpHeatDHW::GetoPumpControlDHW() const
{
    return m_enumerations.show<TQDPumpControlDHW>(m_ePumpControlDHW);
}

void TQDCircuitPumpHeatDHW::pSetStandardValues(TKXCurrency pPump, TKXCurrency deltaPWE, TKXCurrency deltaThetaZ,
                                               TKXCurrency deltaPApp, TKXCurrency lMax, TKXCurrency fPA)
{
    pSetStandardPower(pPump);
    storeStandard(m_bDelta_p_WE, m_nDelta_p_WE, deltaPWE);
    storeStandard(m_bDeltaTheta_z, m_nDeltaTheta_z, deltaThetaZ);
    storeStandard(m_bDelta_p_App, m_nDelta_p_App, deltaPApp);
    pStoreStandardMaximumLength(lMax);
    storeStandard(m_bf_P_A, m_nf_P_A, fPA);
}

TQDCircuitPumpColdWater::TQDCircuitPumpColdWater(QObject *owner) : TQDCircuitPumpBasic(owner) {}

void TQDCircuitPumpColdWater::OnLanguageSet()
{
    TQDCircuitPumpBasic::OnLanguageSet();
    TKXLanguageObject *language = oGetLanguage();
    if (!language || !m_enumerations.isEmpty())
        return;
    m_enumerations.add<TQDPumpCoolingTower>(this, language);
    m_enumerations.add<TQDPumpTransfer>(this, language);
    m_enumerations.add<TQDPumpControlValues>(this, language);
    m_enumerations.add<TQDPumpHeatTransferConsumer>(this, language);
    m_enumerations.add<TQDPumpHeatTransferGenerator>(this, language);
    m_enumerations.add<TQDPumpNonReturnValue>(this, language);
    m_enumerations.add<TQDPumpOperationMode>(this, language);
    m_enumerations.add<TQDPumpTransferWater>(this, language);
    // Where the pump sits decides its control, operation mode and volume-flow ratio; the operation mode is
    // set up without a change report.
    if (oGetOwnerOfExactly<TQDCircuitCold>()) {
        m_bPumpControled = true;
        m_eOperationModePumps = 1;
        SetnRatioVdot_Z(TKXCurrency(0.1));
    } else {
        m_bPumpControled = false;
    }
    if (oGetOwnerOfExactly<TQDCircuitColdWaterAC>()) {
        m_eOperationModePumps = 1;
        SetnRatioVdot_Z(TKXCurrency(0.3));
    }
    if (metaObject() == &TQDCircuitPumpPrimaryCircuit::staticMetaObject) {
        m_eOperationModePumps = 1;
        SetnRatioVdot_Z(TKXCurrency(0.3));
    }
    if (metaObject() == &TQDCircuitPumpReCooling::staticMetaObject) {
        m_eOperationModePumps = 0;
        SetnRatioVdot_Z(TKXCurrency(0.5));
    }
}

void TQDCircuitPumpColdWater::pDone()
{
    m_enumerations.free();
    TQDCircuitPumpBasic::pDone();
}

TQDPumpOperationMode *TQDCircuitPumpColdWater::GetoOperationModePumps() const
{
    return m_enumerations.show<TQDPumpOperationMode>(m_eOperationModePumps);
}

void TQDCircuitPumpColdWater::pSetStandardValues(TKXCurrency pPump, TKXCurrency r, TKXCurrency z, TKXCurrency deltapWUeE,
                                                 TKXCurrency wUeV, TKXCurrency deltapRV, TKXCurrency deltapKT,
                                                 TKXCurrency deltapUeG, TKXCurrency deltapRSV, TKXCurrency deltapWUe)
{
    pSetStandardPower(pPump);
    storeStandard(m_bR, m_nR, r);
    storeStandard(m_bZ, m_nZ, z);
    storeStandard(m_bdeltap_WUeE, m_ndeltap_WUeE, deltapWUeE);
    storeStandard(m_bWUeV, m_nWUeV, wUeV);
    storeStandard(m_bdeltap_RV, m_ndeltap_RV, deltapRV);
    storeStandard(m_bdeltap_KT, m_ndeltap_KT, deltapKT);
    storeStandard(m_bdeltap_UeG, m_ndeltap_UeG, deltapUeG);
    storeStandard(m_bdeltap_RSV, m_ndeltap_RSV, deltapRSV);
    storeStandard(m_bdeltap_WUe, m_ndeltap_WUe, deltapWUe);
}

bool TQDCircuitPumpColdWater::bShowL_Max() const
{
    return GetbL_Max() && !oGetOwnerOfExactly<TQDCircuitCold>();
}

void TQDCircuitPumpReCooling::OnLanguageSet()
{
    TQDCircuitPumpColdWater::OnLanguageSet();
    TKXLanguageObject *language = oGetLanguage();
    if (!language || !m_reCoolingEnumerations.isEmpty())
        return;
    m_reCoolingEnumerations.add<TQDAdditionalSilencer>(this, language);
    m_reCoolingEnumerations.add<TQDReCooling>(this, language);
    m_reCoolingEnumerations.add<TQDReCoolingCircuit>(this, language);
    // Set-up values, not inputs: stored without a change report.
    m_eReCooling = 0;
    m_eReCoolingCircuit = 0;
    m_eAdditionalSilencer = 1;
}

void TQDCircuitPumpReCooling::pDone()
{
    m_reCoolingEnumerations.free();
    TQDCircuitPumpColdWater::pDone();
}

void TQDCircuitPumpReCooling::pStoreChoice(qint16 &field, qint16 value)
{
    if (bLoading() || bReading()) {
        field = value;
        return;
    }
    pSetValue(field, value);
}

void TQDCircuitPumpReCooling::SeteReCooling(const qint16 &value) { pStoreChoice(m_eReCooling, value); }
void TQDCircuitPumpReCooling::SeteReCoolingCircuit(const qint16 &value) { pStoreChoice(m_eReCoolingCircuit, value); }
void TQDCircuitPumpReCooling::SeteAdditionalSilencer(const qint16 &value) { pStoreChoice(m_eAdditionalSilencer, value); }

#include "moc_TQDCircuitPump.cpp"
