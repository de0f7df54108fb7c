#pragma once

#include "KXProperty.h"
#include "TQDBuildingPart.h"
#include "enums/KXEnumClassesBuilding.h"
#include "enums/KXEnums.h"

class TQDKernelProfile;
class TQDMonthlyValues;
class TQDZone;

// The ventilation of one zone: air tightness and wind exposure for infiltration, window ventilation, air
// exchange with an adjacent zone and the mechanical system (kind, coverage, supply-air temperatures, heat
// recovery, humidification, fans, pressure drops, design volume flows). Several values read their standard
// figures until the user chooses to state them; the ventilation's kernel transfer and page read them.
class TQDVentilation : public TQDZonePart
{
    Q_OBJECT
    // The outside-air volume flow the kernel worked out at the last calculation; 0 without one.
    KX_PROPERTY_READONLY(TKXCurrency, nVDot_a)
    KX_PROPERTY_READONLY(TKXCurrency, nN_Nutz)
    KX_PROPERTY_READONLY(bool, bIsAirTransportCalculated)
    KX_PROPERTY_READONLY(bool, bIsZulAvailable)
    KX_PROPERTY_READONLY(bool, bIsAblAvailable)
    KX_PROPERTY_READONLY(bool, bIsAirTransportExistingTechnic)
    KX_PROPERTY_READONLY(bool, bIsMonthSetThetaZulActive)
    KX_PROPERTY_READONLY(bool, bIsVdot_ac_ABL_Design)
    KX_PROPERTY_READONLY(bool, bIsVdot_ac_ZUL_Design)
    KX_PROPERTY_READONLY(TQDMonthlyValues *, oTheta_Zul)
    KX_PROPERTY_READONLY(QString, aTheta_Zul_mtl)
    // Read and written through oTheta_Zul, so the file keeps one text; writing reports no change.
    Q_PROPERTY(QString aThetaZul_MonthlyValues READ GetaThetaZul_MonthlyValues WRITE SetaThetaZul_MonthlyValues)
    KX_PROPERTY_READONLY(TQDBuildingPart *, oOtherAdjacentZoneWithAirExchange)
    KX_PROPERTY(TKXCurrency, nVdot_ac_ABL_Design)
    KX_PROPERTY(TKXCurrency, nVdot_ac_ZUL_Design)
    KX_PROPERTY(TKXCurrency, nVdot_mech_min_design)
    KX_PROPERTY_DEFAULT(TKXCurrency, nN_mech_ZUL_design, TKXCurrency(0.4))
    KX_PROPERTY_DEFAULT(quint16, eMech_Zul_Unit, 2)
    KX_PROPERTY(TKXCurrency, nVDot_Abl)
    KX_PROPERTY_DEFAULT(quint16, eVDot_Abl_Unit, 1)
    KX_PROPERTY(TKXCurrency, nP_sfp_ABL_ExistingBuilding)
    KX_PROPERTY(TKXCurrency, nP_sfp_ZUL_ExistingBuilding)
    KX_PROPERTY(bool, bVdot_ac_Design)
    KX_PROPERTY(bool, bVdot_mech_min_design)
    KX_PROPERTY(bool, bVdot_Abl)
    KX_PROPERTY_DEFAULT(bool, bN_mech_ZUL_design, true)
    KX_PROPERTY_READONLY(TQDCoverageVolumeFlow *, oCoverageVolumeFlow)
    KX_PROPERTY_READONLY(TQDAirTransportMode *, oAirTransportMode)
    KX_PROPERTY_READONLY(TQDLocatedInBuilding *, oLocatedInBuilding)
    KX_PROPERTY_READONLY(TQDWindShieldClass *, oWindShieldClass)
    KX_PROPERTY_READONLY(TQDAirTightness *, oAirTightness)
    KX_PROPERTY_READONLY(TQDVentilationType *, oVentilationType)
    KX_PROPERTY_READONLY(TQDGUIVentilationType *, oGuiVentilationType)
    KX_PROPERTY_READONLY(TQDVolumeFlow *, oVolumeFlow)
    KX_PROPERTY_READONLY(TQDTypeHeatRecovery *, oTypeHeatRecovery)
    KX_PROPERTY_READONLY(TQDHumidificationRequirement *, oHumidificationRequirement)
    KX_PROPERTY_READONLY(TQDTypeHumidification *, oTypeHumidification)
    KX_PROPERTY_READONLY(TQDYearMonth *, oYearMonthSet_theta_Zul)
    KX_PROPERTY_READONLY(TQDVolumeFlowUnit *, oV_Dot_Abl_Unit)
    KX_PROPERTY_READONLY(TQDVolumeFlowUnit *, oMech_Zul_Unit)
    KX_PROPERTY_DEFAULT(TKXCurrency, nE_Wind, TKXCurrency(0.02))
    KX_PROPERTY_DEFAULT(TKXCurrency, nF_Wind, TKXCurrency(20.0))
    KX_PROPERTY(KXEnums::QDCoverageVolumeFlow, eCoverageVolumeFlow)
    KX_PROPERTY(KXEnums::QDAirTransportMode, eAirTransportMode)
    KX_PROPERTY(KXEnums::QDLocatedInBuilding, eLocatedInBuilding)
    // Both recompute the wind values.
    KX_PROPERTY_SETTER(bool, bMoreWind)
    KX_PROPERTY_SETTER_DEFAULT(KXEnums::QDWindShieldClass, eWindShieldClass, KXEnums::QDWindShieldClass::Moderate)
    // Reads the category's figure unless measured; the stored value is the measured one.
    Q_PROPERTY(TKXCurrency nN_50 READ GetnN_50 WRITE SetnN_50)
    KX_PROPERTY(bool, bAirTightnessMeasured)
    KX_PROPERTY_DEFAULT(KXEnums::QDAirTightness, eAirTightness, KXEnums::QDAirTightness::Category3)
    KX_PROPERTY(bool, bAirExchange)
    // Remembers the zone named before, so the kernel transfer can end that air exchange.
    KX_PROPERTY_SETTER(QString, aAdjacentZoneWithAirExchange)
    KX_PROPERTY(QString, aOtherAdjacentZoneWithAirExchange)
    KX_PROPERTY(quint16, eYearMonthSet_theta_Zul)
    // Reads the kernel's type for the kind of system and coverage; writing stores the ordinal.
    Q_PROPERTY(KXEnums::QDVentilationType eVentilationType READ GeteVentilationType WRITE SeteVentilationType)
    KX_PROPERTY(quint16, eGuiVentilationType)
    KX_PROPERTY(KXEnums::QDVolumeFlow, eVolumeFlow)
    KX_PROPERTY_DEFAULT(TKXCurrency, ntheta_ZUL_setpoint, TKXCurrency(14.0))
    KX_PROPERTY(bool, bMechanicalVentilationSwitchedOffWhileNonOperatingTimes)
    KX_PROPERTY(KXEnums::QDTypeHeatRecovery, eTypeHeatRecovery)
    // The stored rate stays while there is no heat recovery, which reads 0.
    Q_PROPERTY(TKXCurrency nHeatRecoveryRate READ GetnHeatRecoveryRate WRITE SetnHeatRecoveryRate)
    // Reads the requirement of the zone's usage profile when there is one.
    Q_PROPERTY(KXEnums::QDHumidificationRequirement eHumidificationRequirement READ GeteHumidificationRequirement
                   WRITE SeteHumidificationRequirement)
    KX_PROPERTY(KXEnums::QDTypeHumidification, eTypeHumidification)
    // Fan efficiencies and pressure drops read their standard figures while eAirTransportMode is 0; the
    // stored values return with another mode.
    Q_PROPERTY(TKXCurrency nEta_ZUL READ GetnEta_ZUL WRITE SetnEta_ZUL)
    Q_PROPERTY(TKXCurrency nEta_ABL READ GetnEta_ABL WRITE SetnEta_ABL)
    Q_PROPERTY(TKXCurrency nDelta_p_ac_ZUL READ GetnDelta_p_ac_ZUL WRITE SetnDelta_p_ac_ZUL)
    Q_PROPERTY(TKXCurrency nDelta_p_ac_ABL READ GetnDelta_p_ac_ABL WRITE SetnDelta_p_ac_ABL)
    Q_PROPERTY(TKXCurrency nDelta_p_const_ZUL READ GetnDelta_p_const_ZUL WRITE SetnDelta_p_const_ZUL)
    Q_PROPERTY(TKXCurrency nDelta_p_const_ABL READ GetnDelta_p_const_ABL WRITE SetnDelta_p_const_ABL)
    KX_PROPERTY_DEFAULT(TKXCurrency, nTheta_ZUL_So_Design, TKXCurrency(24.0))
    KX_PROPERTY_DEFAULT(TKXCurrency, nTheta_ZUL_Wi_Design, TKXCurrency(20.0))
    KX_PROPERTY(TKXCurrency, nVDot_z_Zul)
    KX_PROPERTY(TKXCurrency, nVDOT_z_Abl)
public:
    Q_INVOKABLE explicit TQDVentilation(QObject *owner = nullptr);

    QString GetaThetaZul_MonthlyValues() const;
    void SetaThetaZul_MonthlyValues(const QString &value);
    TKXCurrency GetnN_50() const;
    void SetnN_50(const TKXCurrency &value) { pSetValue(m_nN_50, value); }
    KXEnums::QDVentilationType GeteVentilationType() const;
    // The kind as older documents stored it, before it was split into the kind shown and the coverage.
    int iStoredVentilationType() const { return int(m_eVentilationType); }
    void SeteVentilationType(const KXEnums::QDVentilationType &value) { pSetValue(m_eVentilationType, value); }
    TKXCurrency GetnHeatRecoveryRate() const;
    void SetnHeatRecoveryRate(const TKXCurrency &value) { pSetValue(m_nHeatRecoveryRate, value); }
    KXEnums::QDHumidificationRequirement GeteHumidificationRequirement() const;
    void SeteHumidificationRequirement(const KXEnums::QDHumidificationRequirement &value);
    TKXCurrency GetnEta_ZUL() const;
    void SetnEta_ZUL(const TKXCurrency &value) { pSetValue(m_nEta_ZUL, value); }
    TKXCurrency GetnEta_ABL() const;
    void SetnEta_ABL(const TKXCurrency &value) { pSetValue(m_nEta_ABL, value); }
    TKXCurrency GetnDelta_p_ac_ZUL() const;
    void SetnDelta_p_ac_ZUL(const TKXCurrency &value) { pSetValue(m_nDelta_p_ac_ZUL, value); }
    TKXCurrency GetnDelta_p_ac_ABL() const;
    void SetnDelta_p_ac_ABL(const TKXCurrency &value) { pSetValue(m_nDelta_p_ac_ABL, value); }
    TKXCurrency GetnDelta_p_const_ZUL() const;
    void SetnDelta_p_const_ZUL(const TKXCurrency &value) { pSetValue(m_nDelta_p_const_ZUL, value); }
    TKXCurrency GetnDelta_p_const_ABL() const;
    void SetnDelta_p_const_ABL(const TKXCurrency &value) { pSetValue(m_nDelta_p_const_ABL, value); }

    // Published methods.
    Q_INVOKABLE bool bIsCovarageVolumeFlowOnlyPartially() const;
    Q_INVOKABLE bool bIsExtractionAvailable() const;
    Q_INVOKABLE bool bIsVVS() const;

    // The zone the ventilation belongs to; nil outside a zone.
    TQDZone *oGetOwnZone() const;
    bool bZoneHasAirConditioning() const;
    bool bHasHeatRecovery() const;
    bool bHasHumidificationRequirement() const;
    bool bIsFullAirConditioning() const;
    // The page's rules by the kind of system: coverage is a choice for supply-and-exhaust and supply-only
    // systems; kind 3 is the time- and use-controlled ventilation.
    bool bIsCoverageSelectable() const;
    bool bIsTimeAndUseControlled() const;
    // The control of the supply-air volume flow is a choice only with full air conditioning.
    bool bIsVolumeFlowSelectable() const { return bIsFullAirConditioning(); }
    // The zone named as the neighbour the air is exchanged with; nil when none or not a zone.
    TQDZone *oGetAdjacentZone() const;
    // The zone's profile and every partial use's profile state an outside-air rate for the zone's rule.
    bool bZoneHasOutsideAirRate() const;
    // Exhaust flow per m² of the zone's net floor area; 0 without area or for an unknown unit.
    TKXCurrency nGetVDotAblPerArea() const;
    // The kernel's standard exhaust flow; kept only while the user states none (bVdot_Abl false).
    void pSetStandardVDotAbl(const TKXCurrency &value);
    // The adjacent zone named before the current one; the kernel transfer clears it.
    QString strGetPreviousAdjacentZone() const { return m_previousAdjacentZone; }
    void pSetPreviousAdjacentZone(const QString &guid) { m_previousAdjacentZone = guid; }

    // The values of the ventilation of the zone copied from: the copy exchanges no air with a neighbour
    // until the user says so, as the copy's neighbours are not the original's.
    void pCopyForZoneCopy(const TQDVentilation *source);

    // A change of the zone's residential usage values: the zone and its ventilation are queued for the next
    // kernel transfer. The residential profile's reporting setters call it with their zone.
    static void pQueueZoneAndVentilation(TQDZone *zone);

    void pCheckInput(bool &ok) override;
    void pSetDefaultName() override;

protected:
    void pInit() override;
    void pDone() override;
    void OnLanguageSet() override;

private:
    template <class T> T *enumeration() const;
    void pRecomputeWind();
    TQDKernelProfile *oZoneProfile() const;
    // The outside air the zone's use asks, m³/h (0 without zone or profile).
    double nUseOutsideAirFlow() const;

    TKXCurrency m_nN_50;
    KXEnums::QDVentilationType m_eVentilationType{};
    TKXCurrency m_nHeatRecoveryRate = TKXCurrency(45.0);
    mutable KXEnums::QDHumidificationRequirement m_eHumidificationRequirement{};
    TKXCurrency m_nEta_ZUL = TKXCurrency(60.0);
    TKXCurrency m_nEta_ABL = TKXCurrency(60.0);
    TKXCurrency m_nDelta_p_ac_ZUL = TKXCurrency(960.0);
    TKXCurrency m_nDelta_p_ac_ABL = TKXCurrency(750.0);
    TKXCurrency m_nDelta_p_const_ZUL;
    TKXCurrency m_nDelta_p_const_ABL;
    QString m_previousAdjacentZone;
    TQDMonthlyValues *m_thetaZul = nullptr;
    QList<TKXEnumObject *> m_enumerations;
};
