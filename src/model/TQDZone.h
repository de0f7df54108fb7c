#pragma once

#include "KXProperty.h"
#include "TQDBuildingPart.h"
#include "enums/KXEnumClassesBuilding.h"
#include "enums/KXEnumClassesEnvelope.h"
#include "enums/KXEnums.h"

#include <QPointer>
#include <QStringList>

class ResultGroups;
class TKXWBKernelProfile;
class TQDObjectResults;
class TQDKernelProfile;
class TQDMonthlyValues;
class TQDHTResultList;
class TQDResultObject;
class TQDZoneResult;
class TQD4108ZoneResults;
class TQDZones;

// A thermal zone of a building: its conditioning and operation, its usage profile and partial uses, its
// geometry, ground contact, thermal bridges and effective heat capacity, and its residential flag. It answers
// the conditioning questions of the other parts and checks its profile assignment in certificate mode.
class TQDZone : public TQDBuildingPart
{
    Q_OBJECT
    KX_PROPERTY_READONLY(TQDCalculateCWirk *, oCalculateCWirk)
    KX_PROPERTY_READONLY(TQDThermalBridge *, oThermalBridge)
    KX_PROPERTY_READONLY(TQDConditioning *, oConditioningByStaticSystems)
    KX_PROPERTY_READONLY(TQDUnconditionedZoneType *, oUnconditionedZoneType)
    KX_PROPERTY_READONLY(bool, IsUnconditionedZone)
    KX_PROPERTY_READONLY(TQDOperationMode *, oOperationMode)
    KX_PROPERTY_READONLY(TQDOperationModeNonOperatingTimes *, oOperationModeNonOperatingTimes)
    KX_PROPERTY_READONLY(TQDGroundEdgeInsulationOrientation *, oGroundEdgeInsulationOrientation)
    KX_PROPERTY_READONLY(TQDZoneResult *, oZoneResults)
    KX_PROPERTY_READONLY(TQD4108ZoneResults *, oDIN4108Results)
    // The zone's "Primärenergie" chart as PNG bytes, drawn anew by the program's result charts on every
    // read; empty while the program has none.
    KX_PROPERTY_READONLY(QByteArray, oResultChart)
    KX_PROPERTY(bool, bIndividualHolidays)
    KX_PROPERTY_READONLY(TQDMonthlyValues *, oIndividualHolidays)
    // Read and written through the monthly-values object, so the file keeps one text.
    Q_PROPERTY(QString aIndividualHolidays_MonthlyValues READ GetaIndividualHolidays_MonthlyValues
                   WRITE SetaIndividualHolidays_MonthlyValues)
    KX_PROPERTY(qint32, iNumAppartments)
    KX_PROPERTY(bool, IsDetachedHouse)
    // A free text that always counts as a change, even when written unchanged.
    KX_PROPERTY_SETTER(QString, aTempAnlage)
    KX_PROPERTY_READONLY(TQDOccupancyDensity *, oOccupancyDensity)
    KX_PROPERTY_READONLY(TQDMinExternalAirFlow *, oMinExternalAirFlow)
    KX_PROPERTY_READONLY(TQDAirConditioning *, oAirConditioning)
    KX_PROPERTY_DEFAULT(float, nCWirk, 50.0f)
    // Sets nCWirk to the class's capacity.
    KX_PROPERTY_SETTER_DEFAULT(KXEnums::QDCalculateCWirk, eCalculateCWirk, KXEnums::QDCalculateCWirk::Light)
    // Sets nThermalBridge to the mode's surcharge.
    KX_PROPERTY_SETTER_DEFAULT(KXEnums::QDThermalBridge, eModeThermalBridge, KXEnums::QDThermalBridge::Standard010)
    KX_PROPERTY_DEFAULT(float, nThermalBridge, 0.10f)
    // Kept so old files read; the value comes from aProfileID, writing does nothing.
    Q_PROPERTY(KXEnums::QDUserProfile eUserProfile READ GeteUserProfile WRITE SeteUserProfile)
    // Type 2 takes the lighting domains out of the unconditioned-zone lighting calculation.
    KX_PROPERTY_SETTER(KXEnums::QDUnconditionedZoneType, eUnconditionedZoneType)
    // Both operation modes read 1 in certificate mode, whatever is stored.
    Q_PROPERTY(KXEnums::QDOperationMode eOperationMode READ GeteOperationMode WRITE SeteOperationMode)
    Q_PROPERTY(KXEnums::QDOperationModeNonOperatingTimes eOperationModeNonOperatingTimes
                   READ GeteOperationModeNonOperatingTimes WRITE SeteOperationModeNonOperatingTimes)
    KX_PROPERTY(KXEnums::QDConditioning, eConditioningByStaticSystems)
    // The ventilation is transferred to the kernel after a change.
    KX_PROPERTY_SETTER(KXEnums::QDAirConditioning, eAirConditioning)
    KX_PROPERTY(KXEnums::QDTypeZone, eTypeZone)
    KX_PROPERTY(KXEnums::QDModeCalculateOperationDays, eModeCalculateOperationDays)
    // A new floor area is distributed over the lighting domains.
    KX_PROPERTY_SETTER(TKXCurrency, nA_NGF)
    KX_PROPERTY_READONLY(TKXCurrency, nDomainAreaSum)
    KX_PROPERTY_READONLY(QString, a_A_NGF_Formula)
    // A residential zone reads the area of its residential envelope results; the kernel writes the rest.
    Q_PROPERTY(TKXCurrency nA READ GetnA WRITE SetnA)
    KX_PROPERTY(TKXCurrency, nAWF)
    KX_PROPERTY(TKXCurrency, nV_e)
    KX_PROPERTY(TKXCurrency, nV)
    KX_PROPERTY_SETTER_DEFAULT(quint16, in_G, 1)   // 0 storeys make no zone: 0 stores 1
    // The lighting parts are reported as modified after a change.
    KX_PROPERTY_SETTER_DEFAULT(TKXCurrency, nH_G, TKXCurrency(3.0))
    KX_PROPERTY(TKXCurrency, nL)
    KX_PROPERTY(TKXCurrency, nB)
    KX_PROPERTY(bool, bExactNettoVolume)
    KX_PROPERTY(bool, bAnotherPartialUse)
    KX_PROPERTY_DEFAULT(bool, bSimplifiedCaracteristicLengthWidth, true)
    KX_PROPERTY_DEFAULT(bool, bZoneConditioned, true)
    KX_PROPERTY(bool, bEnableFxCalculation)
    // Clears the cached profile and runs the profile-change step.
    KX_PROPERTY_SETTER_DEFAULT(QString, aProfileID, QStringLiteral("u01_Single_Office"))
    // Written without a change report.
    Q_PROPERTY(quint16 eProfilsSource READ GeteProfilsSource WRITE SeteProfilsSource)
    // Both read 1 in certificate mode.
    Q_PROPERTY(quint16 eMinExternalAirFlow READ GeteMinExternalAirFlow WRITE SeteMinExternalAirFlow)
    Q_PROPERTY(quint16 eOccupancyDensity READ GeteOccupancyDensity WRITE SeteOccupancyDensity)
    KX_PROPERTY(TKXCurrency, nSizeBasePlate)
    KX_PROPERTY(TKXCurrency, nA_BasePlate)
    KX_PROPERTY(bool, bGrundwasser)
    KX_PROPERTY(bool, bRanddaemmung)
    KX_PROPERTY(TKXCurrency, nRanddaemmungEinbautiefe)
    KX_PROPERTY(TKXCurrency, nRanddaemmungUwert)
    // Clearing a kind of ground contact clears its values too.
    KX_PROPERTY_SETTER(bool, bFloorToGround)
    KX_PROPERTY_SETTER(bool, bElevatedFloor)
    KX_PROPERTY_SETTER(bool, bBasement)
    KX_PROPERTY(TKXCurrency, nP_FloorToGround)
    KX_PROPERTY(TKXCurrency, nw_FloorToGround)
    KX_PROPERTY(bool, bAdditionalEdgeInsulation)
    KX_PROPERTY(KXEnums::QDGroundEdgeInsulationOrientation, eGroundEdgeInsulationOrientation)
    KX_PROPERTY(TKXCurrency, ndn_horizontal)
    KX_PROPERTY(TKXCurrency, nDn2_horizontal)
    KX_PROPERTY(TKXCurrency, nRn_horizontal)
    KX_PROPERTY(TKXCurrency, ndn_vertical)
    KX_PROPERTY(TKXCurrency, nDn2_vertical)
    KX_PROPERTY(TKXCurrency, nRn_vertical)
    KX_PROPERTY(TKXCurrency, nP_Elevated_Floor)
    KX_PROPERTY(TKXCurrency, nw_Elevated_Floor)
    KX_PROPERTY(TKXCurrency, nH)
    KX_PROPERTY(TKXCurrency, nEpsilon)
    KX_PROPERTY(TKXCurrency, nUw)
    KX_PROPERTY(TKXCurrency, nRg)
    KX_PROPERTY(TKXCurrency, nP_Basement)
    KX_PROPERTY(TKXCurrency, nw_Basement)
    KX_PROPERTY(bool, bFloorToGround_HasNoPerimeter)
    KX_PROPERTY(bool, bElevatedFloor_HasNoPerimeter)
    KX_PROPERTY(bool, bBasement_HasNoPerimeter)
    KX_PROPERTY_DEFAULT(bool, bSummerlyHeatProtectionAccordingDIN4108_2Fullfilled, true)
    // The three cooling flags are plain fields: written without a change report.
    Q_PROPERTY(bool bCoolingSwitchedOffWhileNonOperatingTimes READ GetbCoolingSwitchedOffWhileNonOperatingTimes
                   WRITE SetbCoolingSwitchedOffWhileNonOperatingTimes)
    Q_PROPERTY(bool bCoolingSystemIsDemandDependent READ GetbCoolingSystemIsDemandDependent
                   WRITE SetbCoolingSystemIsDemandDependent)
    Q_PROPERTY(bool bCoolingAlsoOutsideOperatingTimes READ GetbCoolingAlsoOutsideOperatingTimes
                   WRITE SetbCoolingAlsoOutsideOperatingTimes)
    KX_PROPERTY(bool, bIsStandardProfileUsedForLowHeatedZone)
    KX_PROPERTY_READONLY(TKXCurrency, nPartialUseAreaSum)
    // Becoming residential switches the fx calculation on and takes the residential profile.
    KX_PROPERTY_SETTER(bool, bIsResidental)
public:
    Q_INVOKABLE explicit TQDZone(QObject *owner = nullptr);

    QString GetaIndividualHolidays_MonthlyValues() const;
    void SetaIndividualHolidays_MonthlyValues(const QString &value);
    KXEnums::QDUserProfile GeteUserProfile() const { return KXEnums::QDUserProfile::Without; }
    void SeteUserProfile(KXEnums::QDUserProfile) {}
    // In certificate mode both read the EnEV's heating interruption, which the calculation counts with:
    // shut-down in rooms higher than 4 m (nV / nA_NGF), set-back otherwise.
    KXEnums::QDOperationMode GeteOperationMode() const;
    void SeteOperationMode(KXEnums::QDOperationMode value);
    KXEnums::QDOperationModeNonOperatingTimes GeteOperationModeNonOperatingTimes() const;
    void SeteOperationModeNonOperatingTimes(KXEnums::QDOperationModeNonOperatingTimes value);
    TKXCurrency GetnA() const;
    void SetnA(const TKXCurrency &value) { pSetValue(m_nA, value); }
    quint16 GeteProfilsSource() const { return m_eProfilsSource; }
    void SeteProfilsSource(quint16 value) { m_eProfilsSource = value; }
    quint16 GeteMinExternalAirFlow() const;
    void SeteMinExternalAirFlow(quint16 value) { pSetValue(m_eMinExternalAirFlow, value); }
    quint16 GeteOccupancyDensity() const;
    void SeteOccupancyDensity(quint16 value) { pSetValue(m_eOccupancyDensity, value); }
    bool GetbCoolingSwitchedOffWhileNonOperatingTimes() const { return m_bCoolingSwitchedOff; }
    void SetbCoolingSwitchedOffWhileNonOperatingTimes(bool value) { m_bCoolingSwitchedOff = value; }
    bool GetbCoolingSystemIsDemandDependent() const { return m_bCoolingDemandDependent; }
    void SetbCoolingSystemIsDemandDependent(bool value) { m_bCoolingDemandDependent = value; }
    bool GetbCoolingAlsoOutsideOperatingTimes() const { return m_bCoolingOutsideOperatingTimes; }
    void SetbCoolingAlsoOutsideOperatingTimes(bool value) { m_bCoolingOutsideOperatingTimes = value; }

    // Conditioning.
    bool bIsHeatedByStaticSystems() const;
    bool bIsCooledByStaticSystems() const;
    bool bIsHeatedByAir() const;
    bool bIsCooledByAir() const;
    bool bIsHeated() const { return bIsHeatedByStaticSystems() || bIsHeatedByAir(); }
    bool bIsCooled() const { return bIsCooledByStaticSystems() || bIsCooledByAir(); }
    bool bIsHeatedTo19();
    bool bFxCalculationOff() const { return bIsCooled() || !m_bEnableFxCalculation; }
    bool bHasDHWDemand() const;

    // The zone's list and its part lists (nil when missing).
    TQDZones *oGetZones() const;
    TKXDBObject *oGetPartialUses() const;
    TKXDBObject *oGetDHWDemands() const;
    TKXDBObject *oGetLightening() const;
    TKXDBObject *oGetConstructionElements() const;
    TKXDBObject *oGetVentilation() const;

    // Usage profile: the cached one, looked up through the project's profile administration when none is
    // cached; nil when the key is empty or nothing answers it.
    TQDKernelProfile *oGetProfile();
    void pLookUpProfile();
    // The profile chosen in the administration's dialog, as the building's project copy; its GUID becomes
    // the key (none chosen: the zone keeps its key and has no profile).
    void pSelectProfile();
    // The calculators: the area list (its total is nA_NGF) and the gross- and net-volume lists (nV_e and nV),
    // each made when first asked for; showing one runs it modally, and accepting it writes the total.
    TKXBusinessObject *oGetAreaCalculator();
    TKXBusinessObject *oGetGrossVolumeCalculator();
    TKXBusinessObject *oGetNetVolumeCalculator();
    bool bIsGrossVolumeCalculator(const TKXBusinessObject *list) const;
    bool bIsNetVolumeCalculator(const TKXBusinessObject *list) const;
    void pShowAreaCalculator();
    void pShowVolumeCalculator(TKXBusinessObject *list);
    // An entry (name, profile) for the zone's profile and for each partial use's profile.
    void pListProfiles(QList<QPair<QString, TQDKernelProfile *>> &list);
    // The zone's profile or a partial use's profile has this GUID.
    bool bUsesProfile(const QString &guid);

    // The covered DHW demands of other zones: GUID of the demand -> demand.
    const QStringList &coveredDemands() const { return m_coveredDemands; }
    void pAddCoveredDemand(const QString &demandGUID);
    void pRemoveCoveredDemand(const QString &demandGUID);

    // The two summary results of the zone (nil before set-up).
    TQDResultObject *oGetSummary18599() const { return m_summary18599; }
    TQDResultObject *oGetSummary4108() const { return m_summary4108; }
    // The zone's two transmission lists by construction type (nil before set-up): the one the kernel's
    // elements fill, and the residential one, whose area total is the envelope area of the residential
    // route. Each is named after the zone + " HTResults".
    TQDHTResultList *oGetHTResultList() const { return m_htResults; }
    TQDHTResultList *oGetWBHTResultList() const { return m_wbHTResults; }
    // Resets the zone's result holder, both summary results, both transmission lists, its zone results and
    // its residential results.
    void pResetResults();

    // The display groups of the zone's EnEV results, in order: groups and single results (empty before
    // the language is set). The groups list the results without owning them.
    QList<TKXBusinessObject *> resultGroups() const { return m_resultGroups; }

    // Draws a chart of the zone ("Primärenergie") as PNG bytes; the program's result charts install one.
    using ChartPainter = QByteArray (*)(const TQDZone *zone, const QString &chart);
    static void SetChartPainter(ChartPainter painter);

    // Lighting domains (TQDZoneDomains.cpp). With nil the first domain is asked (made when there is none).
    bool bDomainContainsElement(const TQDObject *element, TQDObject *domain = nullptr);
    void pDistributeFloorArea(const TKXCurrency &previousArea);
    void pReleaseDomainElements();

    // A new zone after this one, with this zone's values, partial uses and DHW demands.
    void pCopyZone(QObject *sender = nullptr);

    // Menu, undo, outside air and the kernel's read-outs (TQDZoneActions.cpp).
    // The zone list's entries, "Zone löschen" while other zones remain, and "Zone kopieren".
    void pFillPopupMenu(KXPopupMenu &menu) override;
    // Only records about this zone: an added zone leaves its list again, a deleted one comes back.
    bool bApplyUndo(TKXUndoRecord *record) override;
    // The zone's profile and every partial use's profile state an outside-air rate for the zone's rule
    // (0 per person, 1 per area); false for another rule, without zone profile or with a use lacking one.
    bool bHasOutsideAirRate();
    // Year values of the zone's kernel counterpart: final, net and primary energy; 0 without one.
    TKXCurrency nGetKernelValue1() const;
    TKXCurrency nGetKernelValue2() const;
    TKXCurrency nGetKernelValue3() const;
    // The counterpart's values for the pair (other object, this zone); untouched without a counterpart.
    void pGetKernelValues(const TQDObject *other, TKXCurrency &supplyFlow, TKXCurrency &exhaustFlow,
                          qint32 &sharedElements, qint32 &coveredDhw) const;
    // One "identifier=value" line per element the counterpart relates to this zone (other zones, shared
    // elements, covered hot-water demands); the list is left as it is without a counterpart.
    void pGetRelatedZones(QStringList &lines) const;

    // The residential profile (made once the zone has its factory; nil before).
    TKXWBKernelProfile *oGetResidentialProfile() const { return m_residentialProfile; }

    void SetaName(const QString &value) override;
    // The values that read 1 in certificate mode are stored as the user set them, so the project keeps them
    // for consulting mode.
    void pSaveToStrings(NameValueList &lines) const override;
    QString strGetSummary() const override;
    // The circuits whose emissions serve the zone.
    QStringList strUsedBy() const override;
    void pCheckInput(bool &ok) override;
    void pDelete() override;

protected:
    void pInit() override;
    void pDone() override;
    void OnLanguageSet() override;
    // The residential profile is owned, not a child: it is read and written with the zone, under the
    // zone's path, and its interface and path follow the zone's.
    void pAfterRead() override;
    void pAfterWrite(bool rewrite) override;
    void OnDBInterfaceChanged() override;
    void OnDBPathChanged() override;
    void OnFactorySet() override;

    // Unless loading: every lighting domain and light of the zone transfers itself, then pChanged.
    void pProfileChanged();
    void pCheckPartialUseProfiles(bool &ok);

private:
    template <class T> T *enumeration() const;
    void pBuildResultGroups();

    TKXCurrency m_nA;
    KXEnums::QDOperationMode m_eOperationMode{};
    KXEnums::QDOperationModeNonOperatingTimes m_eOperationModeNonOperatingTimes{};
    quint16 m_eProfilsSource = 0;
    quint16 m_eMinExternalAirFlow = 0;
    quint16 m_eOccupancyDensity = 0;
    bool m_bCoolingSwitchedOff = true;
    bool m_bCoolingDemandDependent = true;
    bool m_bCoolingOutsideOperatingTimes = false;

    TQDKernelProfile *m_profile = nullptr;   // not owned; cleared with every change of aProfileID
    QStringList m_coveredDemands;
    TQDMonthlyValues *m_individualHolidays = nullptr;
    TQDZoneResult *m_zoneResults = nullptr;
    TQDResultObject *m_summary18599 = nullptr;
    TQDResultObject *m_summary4108 = nullptr;
    TQD4108ZoneResults *m_din4108Results = nullptr;   // made when the language is set
    TQDHTResultList *m_htResults = nullptr;
    TQDHTResultList *m_wbHTResults = nullptr;
    QList<TKXEnumObject *> m_enumerations;
    TKXWBKernelProfile *m_residentialProfile = nullptr;
    ResultGroups *m_groups = nullptr;   // made with the language, freed before the zone results
    QList<TKXBusinessObject *> m_resultGroups;
    mutable QByteArray m_resultChart;
};
