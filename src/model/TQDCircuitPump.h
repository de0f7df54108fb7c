#pragma once

#include "KXProperty.h"
#include "OwnedEnumerations.h"
#include "TKXCurrency.h"
#include "TQDBuildingPart.h"
#include "enums/KXEnumClassesCircuit.h"

// A pump list: the one of a distribution (at most one pump, see the check) or, as a subclass, one of the two
// lists of a cooling generation unit.
class TQDCircuitPumps : public TQDBuildingPart
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDCircuitPumps(QObject *owner = nullptr);

    void pCheckInput(bool &ok) override;
    // Menu handler: a new pump of the kind the list or its distribution decides; nothing in air distributions.
    void OnAddChild(QObject *sender) override;

protected:
    void pInit() override;
};

// The pump lists of a chiller's primary circuit and of its re-cooling circuit.
class TQDCircuitPumpsPrimaryCircuit : public TQDCircuitPumps
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDCircuitPumpsPrimaryCircuit(QObject *owner = nullptr) : TQDCircuitPumps(owner) {}
};

class TQDCircuitPumpsReCooling : public TQDCircuitPumps
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDCircuitPumpsReCooling(QObject *owner = nullptr) : TQDCircuitPumps(owner) {}
};

// A pump node without data of its own.
class TQDCircuitPump : public TQDBuildingPart
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDCircuitPump(QObject *owner = nullptr);

protected:
    void pInit() override;
};

// Base of the pumps: electric power and the inputs of the pump-energy calculation. A b-flag beside an
// n-value means the kernel's standard figure is used and written back after a calculation.
class TQDCircuitPumpBasic : public TQDBuildingPart
{
    Q_OBJECT
    KX_PROPERTY_DEFAULT(bool, bP_Pump, true)
    KX_PROPERTY(TKXCurrency, nP_Pump)
    KX_PROPERTY(bool, bOverflowValue)
    KX_PROPERTY_DEFAULT(bool, bHydraulicBalance, true)
    KX_PROPERTY(TKXCurrency, nRatioVdot_Z)
    KX_PROPERTY_DEFAULT(bool, bL_Max, true)
    KX_PROPERTY(TKXCurrency, nL_Max)
    KX_PROPERTY_DEFAULT(bool, bAdoptGeometry, true)
    // Written by hand: the reads copy the owning circuit's values first while bAdoptGeometry is set.
    Q_PROPERTY(TKXCurrency nL READ GetnL WRITE SetnL)
    Q_PROPERTY(TKXCurrency nB READ GetnB WRITE SetnB)
    Q_PROPERTY(TKXCurrency nh_G READ Getnh_G WRITE Setnh_G)
    Q_PROPERTY(qint16 in_G READ Getin_G WRITE Setin_G)
public:
    Q_INVOKABLE explicit TQDCircuitPumpBasic(QObject *owner = nullptr);

    TKXCurrency GetnL() const;
    TKXCurrency GetnB() const;
    TKXCurrency Getnh_G() const;
    qint16 Getin_G() const;
    void SetnL(const TKXCurrency &value) { pSetValue(m_nL, value); }
    void SetnB(const TKXCurrency &value) { pSetValue(m_nB, value); }
    void Setnh_G(const TKXCurrency &value) { pSetValue(m_nh_G, value); }
    void Setin_G(qint16 value) { pSetValue(m_in_G, value); }

    // After a calculation: the kernel's pump power where the standard is used, without a change report.
    void pSetStandardPower(TKXCurrency power);

protected:
    void OnLanguageSet() override;
    // The kernel's maximum length where the standard is used, without a change report.
    void pStoreStandardMaximumLength(TKXCurrency length)
    {
        if (m_bL_Max)
            m_nL_Max = length;
    }

private:
    void pAdoptGeometry() const;

    mutable TKXCurrency m_nL;
    mutable TKXCurrency m_nB;
    mutable TKXCurrency m_nh_G;
    mutable qint16 m_in_G = 0;
    bool m_languageDefaultsSet = false;
};

// The pump of a heating or hot-water distribution.
class TQDCircuitPumpHeatDHW : public TQDCircuitPumpBasic
{
    Q_OBJECT
    KX_PROPERTY_READONLY(TQDDimensioningPump *, oDimensioningPump)
    KX_PROPERTY_READONLY(TQDPumpControl *, oPumpControl)
    KX_PROPERTY_READONLY(TQDPumpControlDHW *, oPumpControlDHW)
    KX_PROPERTY_DEFAULT(bool, bDelta_p_WE, true)
    KX_PROPERTY(TKXCurrency, nDelta_p_WE)
    KX_PROPERTY_DEFAULT(bool, bDeltaTheta_z, true)
    KX_PROPERTY(TKXCurrency, nDeltaTheta_z)
    KX_PROPERTY_DEFAULT(bool, bDelta_p_App, true)
    KX_PROPERTY(TKXCurrency, nDelta_p_App)
    KX_PROPERTY(qint16, eDimensioningPump)
    KX_PROPERTY(qint16, ePumpControl)
    KX_PROPERTY(qint16, ePumpControlDHW)
    KX_PROPERTY(TKXCurrency, nMassFlowRateRatio)
    KX_PROPERTY(bool, bWaterContentLess150mL)
    KX_PROPERTY(bool, bIntermittendOperation)
    KX_PROPERTY_DEFAULT(bool, bf_P_A, true)
    KX_PROPERTY(TKXCurrency, nf_P_A)
public:
    Q_INVOKABLE explicit TQDCircuitPumpHeatDHW(QObject *owner = nullptr);

    // After a calculation: each figure where its b-flag is set, without a change report.
    void pSetStandardValues(TKXCurrency pPump, TKXCurrency deltaPWE, TKXCurrency deltaThetaZ, TKXCurrency deltaPApp,
                            TKXCurrency lMax, TKXCurrency fPA);

protected:
    void pDone() override;
    void OnLanguageSet() override;

private:
    OwnedEnumerations m_enumerations;
};

// The pump of a cold-water distribution, and the base of a chiller's primary and re-cooling pumps.
class TQDCircuitPumpColdWater : public TQDCircuitPumpBasic
{
    Q_OBJECT
    KX_PROPERTY_READONLY(TQDPumpOperationMode *, oOperationModePumps)
    KX_PROPERTY_DEFAULT(bool, bHydraulicDecoupling, true)
    KX_PROPERTY(bool, bPumpControled)
    KX_PROPERTY(bool, bElectronicAdaption)
    KX_PROPERTY_DEFAULT(TKXCurrency, nDistance, TKXCurrency(1.0))
    KX_PROPERTY_DEFAULT(TKXCurrency, nc_cl, TKXCurrency(4.18))
    KX_PROPERTY_DEFAULT(TKXCurrency, nrho_cl, TKXCurrency(1000.0))
    KX_PROPERTY_DEFAULT(TKXCurrency, nny_cl, TKXCurrency(1.0))
    KX_PROPERTY_DEFAULT(bool, bR, true)
    KX_PROPERTY(TKXCurrency, nR)
    KX_PROPERTY_DEFAULT(bool, bZ, true)
    KX_PROPERTY(TKXCurrency, nZ)
    KX_PROPERTY_DEFAULT(bool, bdeltap_WUeE, true)
    KX_PROPERTY(TKXCurrency, ndeltap_WUeE)
    KX_PROPERTY_DEFAULT(bool, bWUeV, true)
    KX_PROPERTY(TKXCurrency, nWUeV)
    KX_PROPERTY_DEFAULT(bool, bdeltap_RV, true)
    KX_PROPERTY(TKXCurrency, ndeltap_RV)
    KX_PROPERTY_DEFAULT(bool, bdeltap_KT, true)
    KX_PROPERTY(TKXCurrency, ndeltap_KT)
    KX_PROPERTY_DEFAULT(bool, bdeltap_UeG, true)
    KX_PROPERTY(TKXCurrency, ndeltap_UeG)
    KX_PROPERTY_DEFAULT(bool, bdeltap_RSV, true)
    KX_PROPERTY(TKXCurrency, ndeltap_RSV)
    KX_PROPERTY_DEFAULT(bool, bdeltap_WUe, true)
    KX_PROPERTY(TKXCurrency, ndeltap_WUe)
    KX_PROPERTY(qint16, ePumpHeatTransferGenerator)
    KX_PROPERTY(qint16, ePumpTransfer)
    KX_PROPERTY(qint16, ePumpNonReturnValue)
    KX_PROPERTY(qint16, ePumpCoolingTower)
    KX_PROPERTY(qint16, ePumpControlValues)
    KX_PROPERTY(qint16, ePumpHeatTransferConsumer)
    KX_PROPERTY(qint16, ePumpTransferWater)
    KX_PROPERTY(qint16, eOperationModePumps)
    KX_PROPERTY(bool, bExistingBuilding)
public:
    Q_INVOKABLE explicit TQDCircuitPumpColdWater(QObject *owner = nullptr);

    // After a calculation: each figure where its b-flag is set, without a change report.
    void pSetStandardValues(TKXCurrency pPump, TKXCurrency r, TKXCurrency z, TKXCurrency deltapWUeE, TKXCurrency wUeV,
                            TKXCurrency deltapRV, TKXCurrency deltapKT, TKXCurrency deltapUeG, TKXCurrency deltapRSV,
                            TKXCurrency deltapWUe);
    // The maximum length is asked for unless the pump sits in a cold-water circuit.
    bool bShowL_Max() const;

protected:
    void pDone() override;
    void OnLanguageSet() override;

private:
    OwnedEnumerations m_enumerations;
};

// The pump of a chiller's primary circuit.
class TQDCircuitPumpPrimaryCircuit : public TQDCircuitPumpColdWater
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDCircuitPumpPrimaryCircuit(QObject *owner = nullptr) : TQDCircuitPumpColdWater(owner) {}
};

// The pump of a chiller's re-cooling circuit.
class TQDCircuitPumpReCooling : public TQDCircuitPumpColdWater
{
    Q_OBJECT
    // A changed choice is reported like every other input, so the edit is saved and reaches the kernel;
    // a value read from the file reports nothing.
    KX_PROPERTY_SETTER(qint16, eReCooling)
    KX_PROPERTY_SETTER(qint16, eReCoolingCircuit)
    KX_PROPERTY_SETTER_DEFAULT(qint16, eAdditionalSilencer, 1)
public:
    Q_INVOKABLE explicit TQDCircuitPumpReCooling(QObject *owner = nullptr) : TQDCircuitPumpColdWater(owner) {}

    // The silencer and the re-cooling circuit are asked for with the first kind of re-cooling only.
    bool bShowAdditionalSilencer() const { return m_eReCooling == 0; }
    bool bShowReCoolingCircuit() const { return m_eReCooling == 0; }

protected:
    void pDone() override;
    void OnLanguageSet() override;

private:
    void pStoreChoice(qint16 &field, qint16 value);

    OwnedEnumerations m_reCoolingEnumerations;
};
