/*
 * Declares the parameter objects of a heat generator, one class per kind of generation, on a
 * common base that applies standard values and takes part in kernel transfer and link resolution.
 * Derived classes declare their data as properties and adapt the base through pInit, OnLanguageSet
 * and standardPairs(). The base calls standardPairs() when standard values arrive and writes
 * straight into the members the pairs point to. The solar and heat pump classes also refer to
 * other units by GUID, keeping the text next to a guarded pointer so that a link can be stated
 * before its unit exists.
 */
#pragma once

#include "KXProperty.h"
#include "OwnedEnumerations.h"
#include "TKXCurrency.h"
#include "TQDBuildingPart.h"
#include "enums/KXEnumClassesGeneration.h"
#include "enums/KXEnums.h"

#include <QPointer>
#include <QStringList>

// Only a pointer to this class is named here, so a forward declaration is enough. The source file
// needs the full type for the cast in oGetGenerator().
class TQDGeneratorHeat;

// The parameters of a heat generator that depend on its generation type, one child object per generator.
// Many values come as a pair of a "use the standard value" flag and the value: after a calculation the
// generator's kernel transfer hands the kernel's standard values over (pSetStandardValues), and each value
// whose flag is set takes its standard value.
class TQDGeneratorTypeBasic : public TQDBuildingPart
{
    Q_OBJECT
public:
    // Q_INVOKABLE enters the constructor in the meta-object, which lets QMetaObject::newInstance()
    // create an object from its class information. Constructors are not inherited in that respect,
    // so each derived class declares its own in the same way.
    Q_INVOKABLE explicit TQDGeneratorTypeBasic(QObject *owner = nullptr) : TQDBuildingPart(owner) {}

    // The generator the object belongs to (nearest heat generator above); nil outside one.
    TQDGeneratorHeat *oGetGenerator() const;
    // The kernel's standard values in the order of the class's pairs; each is stored (without a change
    // report) only where its flag is set.
    void pSetStandardValues(const QList<TKXCurrency> &values);
    // The generator's kernel transfer carries the parameters along.
    void pTransferToKernel(int flag) override;
    // Triggers the data transfer of the kernel object if there is one. An override that looks up
    // links should do so before calling this version, as the solar parameters do, so that the
    // transfer starts with the links in place.
    void pResolveLinks() override;

protected:
    // Points at a flag and a value inside the parameter object itself, so writing through it
    // changes the object's member without going through a setter. The pointers are valid only as
    // long as that object lives; the list is built anew on each call and should not be kept.
    struct StandardPair
    {
        bool *flag;
        TKXCurrency *value;
    };
    // The empty default makes pSetStandardValues() do nothing for classes without standard values.
    // The method is not const because the pairs hold writable pointers to the members. An override
    // must list its pairs in the order in which the values arrive, since nothing else identifies
    // them.
    virtual QList<StandardPair> standardPairs() { return {}; }
    // Releases the enumerations before the base class finishes the object. An override in a
    // derived class has to call this version, or they are not released here.
    void pDone() override;

    // Shared by all derived classes: an OnLanguageSet override creates the enumerations its class
    // needs, and lookups by type then find them here. A getter for an enumeration therefore
    // depends on that type being listed in the pCreate call of its class.
    OwnedEnumerations m_enumerations;
};

// Parameters of a district heating connection. Only nQdotN has a standard value; the two
// temperatures have no flag, so their start values of 70.0 and 55.0 from pInit stand until they
// are set.
class TQDGeneratorTypeDistrictHeating : public TQDGeneratorTypeBasic
{
    Q_OBJECT
    KX_PROPERTY_DEFAULT(bool, bQdotN, true)
    KX_PROPERTY(TKXCurrency, nQdotN)
    KX_PROPERTY(KXEnums::QDMultiProcessPrinciple, eMultiProcessPrinciple)
    KX_PROPERTY(KXEnums::QDStationType, eStationType)
    KX_PROPERTY(KXEnums::QDGeneratorInsulationLevel, eInsulationLevel)
    KX_PROPERTY(bool, bControllInsideStation)
    KX_PROPERTY(TKXCurrency, nTheta_VA)
    KX_PROPERTY(TKXCurrency, nTheta_RA)
public:
    Q_INVOKABLE explicit TQDGeneratorTypeDistrictHeating(QObject *owner = nullptr) : TQDGeneratorTypeBasic(owner) {}
    // Gives nQdotN in kW with a trailing space, whether the number was entered or came in as the
    // standard value.
    QString strGetSummary() const override;

protected:
    void pInit() override;
    void OnLanguageSet() override;
    // A single pair means that only the first incoming value counts: from {30, 5} nQdotN takes 30
    // if bQdotN is set, and the 5 is dropped.
    QList<StandardPair> standardPairs() override { return {{&m_bQdotN, &m_nQdotN}}; }
};

// Parameters of a manually loaded biomass boiler, mostly flag and value pairs. The flags are
// declared without a default and switched on in pInit, so a new pair needs three entries: its
// properties, its flag in the pInit list and its place in standardPairs(). If the second is
// forgotten, the standard value is not taken over until someone sets the flag.
class TQDGeneratorTypeBiomassManuallyLoaded : public TQDGeneratorTypeBasic
{
    Q_OBJECT
    KX_PROPERTY(TKXCurrency, nTheta_VA)
    KX_PROPERTY(TKXCurrency, nTheta_RA)
    KX_PROPERTY(bool, bConstantTemperatureBoilerWithBlender)
    KX_PROPERTY(bool, b_Q_N_GZ)
    KX_PROPERTY(TKXCurrency, n_Q_N_GZ)
    KX_PROPERTY(bool, bQdot_N_min)
    KX_PROPERTY(TKXCurrency, nQdot_N_min)
    KX_PROPERTY(bool, bQdot_N_max)
    KX_PROPERTY(TKXCurrency, nQdot_N_max)
    KX_PROPERTY(bool, bV_HK)
    KX_PROPERTY(TKXCurrency, nV_HK)
    KX_PROPERTY(bool, bQ_aux_GZ)
    KX_PROPERTY(TKXCurrency, nQ_aux_GZ)
    KX_PROPERTY(bool, bf_el_Betrieb)
    KX_PROPERTY(TKXCurrency, nf_el_Betrieb)
    KX_PROPERTY(bool, bGeometry)
    KX_PROPERTY(TKXCurrency, nA_Auf)
    KX_PROPERTY(bool, bEta_Betrieb)
    KX_PROPERTY(TKXCurrency, nEta_Betrieb)
    KX_PROPERTY(bool, bEta_GZ)
    KX_PROPERTY(TKXCurrency, nEta_GZ)
    KX_PROPERTY(bool, bz_HK_m)
    KX_PROPERTY(TKXCurrency, nz_HK_m)
    KX_PROPERTY(bool, bTheta_h_s_max)
    KX_PROPERTY(TKXCurrency, nTheta_h_s_max)
    KX_PROPERTY(KXEnums::QDBiomassControl, eBiomassControl)
public:
    Q_INVOKABLE explicit TQDGeneratorTypeBiomassManuallyLoaded(QObject *owner = nullptr) : TQDGeneratorTypeBasic(owner) {}

protected:
    void pInit() override;
    void OnLanguageSet() override;
    // Lists eleven pairs. The two temperatures, the control kind and the blender option are left
    // out, so incoming standard values do not touch them.
    QList<StandardPair> standardPairs() override;
};

// Holds nothing but the choice of the decentral fuel system. Without pairs of its own, it ignores
// any standard values handed to it.
class TQDGeneratorTypeDecentralFuelSystem : public TQDGeneratorTypeBasic
{
    Q_OBJECT
    KX_PROPERTY(KXEnums::QDFuelDecentralType, eFuelDecentralType)
public:
    Q_INVOKABLE explicit TQDGeneratorTypeDecentralFuelSystem(QObject *owner = nullptr) : TQDGeneratorTypeBasic(owner) {}

protected:
    void pInit() override;
    // Creates the enumeration that belongs to eFuelDecentralType, in the language set at that
    // time.
    void OnLanguageSet() override;
};

// Holds only the kind of electric heating. Like the decentral fuel system it offers no pairs, so
// the choice changes only when it is set.
class TQDGeneratorTypeElectricHeating : public TQDGeneratorTypeBasic
{
    Q_OBJECT
    KX_PROPERTY(KXEnums::QDElectricHeatingType, eElectricHeatingType)
public:
    Q_INVOKABLE explicit TQDGeneratorTypeElectricHeating(QObject *owner = nullptr) : TQDGeneratorTypeBasic(owner) {}

protected:
    void pInit() override;
    void OnLanguageSet() override;
};

// Parameters of a decentral hall heating: a power shown in kW and the kind of heater. The power
// has no standard flag next to it, unlike nQdotN of district heating, so an incoming standard
// value cannot replace it.
class TQDGeneratorTypeHallHeatingDecentral : public TQDGeneratorTypeBasic
{
    Q_OBJECT
    KX_PROPERTY(TKXCurrency, nqDotN)
    KX_PROPERTY(KXEnums::QDHallDecentralType, eHallDecentralType)
public:
    Q_INVOKABLE explicit TQDGeneratorTypeHallHeatingDecentral(QObject *owner = nullptr) : TQDGeneratorTypeBasic(owner) {}
    QString strGetSummary() const override;

protected:
    void pInit() override;
    void OnLanguageSet() override;
};

// Parameters of a combined heat and power unit. Of the flags declared true, only bBeta and bC
// guard a value that the standard values may replace; the others are plain options. nEta_CHP and
// nQ_h_f_CHP_a have no pair and keep what was entered.
class TQDCombinedHeatPowerGeneration : public TQDGeneratorTypeBasic
{
    Q_OBJECT
    KX_PROPERTY_DEFAULT(bool, bAccountElectricalEnergyCHPInP1, true)
    KX_PROPERTY_DEFAULT(bool, bBeta, true)
    KX_PROPERTY(TKXCurrency, nBeta)
    KX_PROPERTY_DEFAULT(bool, bC, true)
    KX_PROPERTY(TKXCurrency, nC)
    KX_PROPERTY(bool, bCalculateLoadingLevelCHP)
    KX_PROPERTY(bool, bCapacityInsteadOfUtilisationLevel)
    KX_PROPERTY(TKXCurrency, nEta_CHP)
    KX_PROPERTY(TKXCurrency, nQ_h_f_CHP_a)
    KX_PROPERTY_DEFAULT(bool, bConsiderNetworkToTransferStation, true)
public:
    Q_INVOKABLE explicit TQDCombinedHeatPowerGeneration(QObject *owner = nullptr) : TQDGeneratorTypeBasic(owner) {}
    // Joins three captioned figures into one line. nC is the only one that gives way to a word
    // while its standard value is in use.
    QString strGetSummary() const override;

protected:
    void pInit() override;
    // nBeta takes the first incoming value and nC the second. Both flags are declared true, so a
    // new object accepts both until a flag is cleared.
    QList<StandardPair> standardPairs() override { return {{&m_bBeta, &m_nBeta}, {&m_bC, &m_nC}}; }
};

// A collector field; it may serve a DHW unit as well (aLinkedDHWUnit), and its pipes take the unit's
// geometry while bAdoptGeometry is set.
class TQDGeneratorTypeSolar : public TQDGeneratorTypeBasic
{
    Q_OBJECT
    KX_PROPERTY_READONLY(TQDSolarSize *, oSolarSize)
    KX_PROPERTY_READONLY(TQDSolarStorageType *, oSolarStorageType)
    KX_PROPERTY_READONLY(TQDCollectorType *, oCollectorType)
    // Written by hand: the link reads the GUID of the unit found, empty while none is found.
    Q_PROPERTY(QString aLinkedDHWUnit READ GetaLinkedDHWUnit WRITE SetaLinkedDHWUnit)
    // Kept for stored projects: they read empty and take nothing.
    Q_PROPERTY(QString aLinkedStorageHeating READ GetaLinkedStorageHeating WRITE SetaLinkedStorageHeating)
    Q_PROPERTY(QString aLinkedStorageDHW READ GetaLinkedStorageDHW WRITE SetaLinkedStorageDHW)
    KX_PROPERTY(KXEnums::QDSolarSize, eSolarSize)
    KX_PROPERTY(KXEnums::QDSolarStorageType, eStorageType)
    KX_PROPERTY_DEFAULT(bool, bOrientation, true)
    KX_PROPERTY(TKXCurrency, nOrientation)
    KX_PROPERTY_DEFAULT(bool, bSlope, true)
    KX_PROPERTY(TKXCurrency, nSlope)
    KX_PROPERTY_DEFAULT(bool, bA_c, true)
    KX_PROPERTY(TKXCurrency, nA_c)
    KX_PROPERTY_DEFAULT(bool, bAdoptGeometry, true)
    // Written by hand: the reads adopt the unit's values first while bAdoptGeometry is set.
    Q_PROPERTY(TKXCurrency nL READ GetnL WRITE SetnL)
    Q_PROPERTY(TKXCurrency nB READ GetnB WRITE SetnB)
    Q_PROPERTY(TKXCurrency nh_G READ Getnh_G WRITE Setnh_G)
    Q_PROPERTY(qint32 in_G READ Getin_G WRITE Setin_G)
    KX_PROPERTY_DEFAULT(KXEnums::QDCollectorType, eCollectorType, KXEnums::QDCollectorType(1))
    KX_PROPERTY_DEFAULT(bool, bEta_0, true)
    KX_PROPERTY(TKXCurrency, nEta_0)
    KX_PROPERTY_DEFAULT(bool, bk_1, true)
    KX_PROPERTY(TKXCurrency, nk_1)
    KX_PROPERTY_DEFAULT(bool, bk_2, true)
    KX_PROPERTY(TKXCurrency, nk_2)
    KX_PROPERTY_DEFAULT(bool, bIAM_50, true)
    KX_PROPERTY(TKXCurrency, nIAM_50)
    KX_PROPERTY_DEFAULT(bool, bc, true)
    KX_PROPERTY(TKXCurrency, nc)
    KX_PROPERTY_DEFAULT(bool, bQ_w_g_aux, true)
    KX_PROPERTY(TKXCurrency, nP_P_sol)
    KX_PROPERTY(TKXCurrency, nt_P_sol)
public:
    Q_INVOKABLE explicit TQDGeneratorTypeSolar(QObject *owner = nullptr) : TQDGeneratorTypeBasic(owner) {}

    // Reads through the guarded pointer and not from the stored text, so the result turns empty
    // again when the linked unit is deleted.
    QString GetaLinkedDHWUnit() const;
    // An empty text removes the link. A GUID that matches no unit yet is kept as text, and the
    // object is registered with the project context, if there is one, for a later attempt.
    void SetaLinkedDHWUnit(const QString &value);
    QString GetaLinkedStorageHeating() const { return QString(); }
    // The empty body lets a stored value be assigned without effect, and no change is reported.
    void SetaLinkedStorageHeating(const QString &) {}
    QString GetaLinkedStorageDHW() const { return QString(); }
    void SetaLinkedStorageDHW(const QString &) {}
    // These four reads are const but may change the stored values, because they adopt the unit's
    // geometry first.
    TKXCurrency GetnL() const;
    TKXCurrency GetnB() const;
    TKXCurrency Getnh_G() const;
    qint32 Getin_G() const;
    // While bAdoptGeometry is set and a unit lies above, a value set here lasts only until the
    // next read of any of the four. After SetnL(12) with a unit whose length is 9, GetnL() returns
    // 9. Clear the flag first to make an entry last.
    void SetnL(const TKXCurrency &value) { pSetValue(m_nL, value); }
    void SetnB(const TKXCurrency &value) { pSetValue(m_nB, value); }
    void Setnh_G(const TKXCurrency &value) { pSetValue(m_nh_G, value); }
    void Setin_G(qint32 value) { pSetValue(m_in_G, value); }

    void pResolveLinks() override;
    QString strGetSummary() const override;

protected:
    void pInit() override;
    void OnLanguageSet() override;
    // Lists eight pairs whose flags are all declared true, so a new collector field takes every
    // standard value it is given.
    QList<StandardPair> standardPairs() override;

private:
    // Const because the getters call it; the members it fills are mutable for that reason.
    void pAdoptGeometry() const;

    // The GUID as it was last set. It is kept even when no unit is found, as pResolveLinks() needs
    // it to search again.
    QString m_aLinkedDHWUnit;
    // Does not own the unit. QPointer becomes null when the unit is destroyed, so no dangling
    // pointer is left behind.
    QPointer<TQDObject> m_linkedDHWUnit;
    mutable TKXCurrency m_nL;
    mutable TKXCurrency m_nB;
    mutable TKXCurrency m_nh_G;
    // A plain integer has no initial value of its own as a member, so it is set to 0 for reads
    // that find no unit to adopt from.
    mutable qint32 m_in_G = 0;
};

// An electric DHW heater has no parameters of its own.
class TQDGeneratorTypeDHWElectric : public TQDGeneratorTypeBasic
{
    Q_OBJECT
public:
    // With no overrides, the class keeps the base initialisation and the empty pair list, so
    // standard values have no effect on it.
    Q_INVOKABLE explicit TQDGeneratorTypeDHWElectric(QObject *owner = nullptr) : TQDGeneratorTypeBasic(owner) {}
};

// Parameters of a directly heated DHW storage. aLinkedStorage is an ordinary text property here,
// without the guarded pointer and the search that the solar and heat pump links have.
class TQDGeneratorTypeDHWHeatedStorage : public TQDGeneratorTypeBasic
{
    Q_OBJECT
    KX_PROPERTY(bool, bBeta_k_100)
    KX_PROPERTY(TKXCurrency, nFeta_k_100)
    KX_PROPERTY(QString, aLinkedStorage)
public:
    Q_INVOKABLE explicit TQDGeneratorTypeDHWHeatedStorage(QObject *owner = nullptr) : TQDGeneratorTypeBasic(owner) {}

protected:
    void pInit() override;
    // The two names differ in their first letters, yet they form one pair: bBeta_k_100 decides
    // whether nFeta_k_100 takes the first incoming value.
    QList<StandardPair> standardPairs() override { return {{&m_bBeta_k_100, &m_nFeta_k_100}}; }
};

// The parameters of a heat pump (generation types 5 and 15).
class TQDGeneratorTypeHeatPump : public TQDGeneratorTypeBasic
{
    Q_OBJECT
    KX_PROPERTY_READONLY(TQDHeatPumpType *, oHeatPumpType)
    KX_PROPERTY_READONLY(TQDAbsorptionHeatPumpType *, oAbsorptionHeatPumpType)
    KX_PROPERTY_READONLY(TQDHeatPumpDrive *, oHeatPumpDrive)
    KX_PROPERTY_READONLY(TQDBackupHeatingMode *, oBackupHeatingMode)
    KX_PROPERTY_READONLY(TQDTypeHeatDistribution *, oTypeHeatDistribution)
    KX_PROPERTY_READONLY(TQDFloorHeatingCharacteristic *, oFloorHeatingCharacteristic)
    KX_PROPERTY_READONLY(TQDCombinedOperation *, oCombinedOperation)
    KX_PROPERTY_READONLY(TQDCollectorType *, oCollectorType)
    KX_PROPERTY_READONLY(bool, IsOnlyDHWGU)
    KX_PROPERTY_READONLY(bool, IsDHWGU)
    KX_PROPERTY_READONLY(TQDAmbientType *, oAmbientType)
    KX_PROPERTY_DEFAULT(bool, bDataPerBin, true)
    KX_PROPERTY_DEFAULT(bool, bOutputCapacityIsRelative, true)
    KX_PROPERTY_DEFAULT(bool, bPhi_prim_aux, true)
    KX_PROPERTY(TKXCurrency, nPhi_prim_aux)
    KX_PROPERTY(TKXCurrency, nDeltap_prim)
    KX_PROPERTY(TKXCurrency, nVdot_prim)
    KX_PROPERTY_DEFAULT(bool, bPhi_sek_aux, true)
    KX_PROPERTY(TKXCurrency, nPhi_sek_aux)
    KX_PROPERTY(TKXCurrency, nDeltap_sek)
    KX_PROPERTY(TKXCurrency, nVdot_sek)
    KX_PROPERTY_DEFAULT(bool, bP_rd_mot, true)
    KX_PROPERTY(TKXCurrency, nP_rd_mot)
    KX_PROPERTY_DEFAULT(bool, bDeltaTheta_M, true)
    KX_PROPERTY(TKXCurrency, nDeltaTheta_M)
    KX_PROPERTY_DEFAULT(TKXCurrency, nTheta_upper_hp, TKXCurrency(10.0))
    // Written by hand: the links read the GUID of the unit found, empty while none is found.
    Q_PROPERTY(QString aLinkedDHWUnit READ GetaLinkedDHWUnit WRITE SetaLinkedDHWUnit)
    Q_PROPERTY(QString aLinkedStorageHeating READ GetaLinkedStorageHeating WRITE SetaLinkedStorageHeating)
    Q_PROPERTY(QString aLinkedStorageDHW READ GetaLinkedStorageDHW WRITE SetaLinkedStorageDHW)
    KX_PROPERTY(bool, bBivalentOperationHeating)
    KX_PROPERTY_DEFAULT(bool, bBivalentOperationDHW, true)
    KX_PROPERTY(bool, bIntegratedStorageHeating)
    KX_PROPERTY(bool, bIntegratedStorageDHW)
    KX_PROPERTY(bool, bIntegratedBackupSystemHeating)
    KX_PROPERTY_DEFAULT(bool, bIntegratedBackupSystemDHW, true)
    KX_PROPERTY_DEFAULT(TKXCurrency, nWaterContent, TKXCurrency(10.0))
    KX_PROPERTY_DEFAULT(TKXCurrency, nDistancePipes, TKXCurrency(20.0))
    KX_PROPERTY_DEFAULT(bool, bAirSourceIsOutsideTemperature, true)
    KX_PROPERTY(bool, bHeatExchangerBeforeHeatPump)
    KX_PROPERTY_DEFAULT(bool, bEta_WUET, true)
    KX_PROPERTY(TKXCurrency, nEta_WUET)
    KX_PROPERTY(bool, bGroundAirHeatExchange)
    KX_PROPERTY_DEFAULT(TKXCurrency, nTheta_t, TKXCurrency(15.0))
    KX_PROPERTY(TKXCurrency, nTheta_ltc)
    KX_PROPERTY(TKXCurrency, nTheta_bp)
    KX_PROPERTY(TKXCurrency, nTheta_si_in)
    KX_PROPERTY(TKXCurrency, nTheta_si_out)
    KX_PROPERTY(bool, bQ_h_s_ExternalData)
    KX_PROPERTY(bool, bQ_h_s)
    KX_PROPERTY(TKXCurrency, nQ_h_s)
    KX_PROPERTY(bool, bQ_w_s_ExternalData)
    KX_PROPERTY(bool, bQ_w_s)
    KX_PROPERTY(TKXCurrency, nQ_w_s)
    KX_PROPERTY(bool, bQ_h_g_WP_ExternalData)
    KX_PROPERTY(bool, bQ_w_g_WP_ExternalData)
    KX_PROPERTY(TKXCurrency, nQ_h_g_WP)
    KX_PROPERTY(TKXCurrency, nQ_w_g_WP)
    KX_PROPERTY(bool, bEta_0)
    KX_PROPERTY(TKXCurrency, nEta_0)
    KX_PROPERTY(bool, bK_1)
    KX_PROPERTY(TKXCurrency, nK_1)
    KX_PROPERTY(bool, bK_2)
    KX_PROPERTY(TKXCurrency, nK_2)
    KX_PROPERTY(bool, bIAM_50)
    KX_PROPERTY(TKXCurrency, nIAM_50)
    KX_PROPERTY(bool, bC)
    KX_PROPERTY(TKXCurrency, nC)
    KX_PROPERTY(bool, bQ_w_g_aux)
    KX_PROPERTY_DEFAULT(TKXCurrency, nTheta_VA, TKXCurrency(35.0))
    KX_PROPERTY_DEFAULT(TKXCurrency, nTheta_RA, TKXCurrency(28.0))
    KX_PROPERTY(TKXCurrency, nTheta_source_i)
    KX_PROPERTY(TKXCurrency, nTheta_sink_i)
    KX_PROPERTY(TKXCurrency, nCOP_i)
    KX_PROPERTY(TKXCurrency, nPhi_g_rel_i)
    KX_PROPERTY(TKXCurrency, nCOP_w_t_i)
    KX_PROPERTY(TKXCurrency, nP_es_i)
    KX_PROPERTY(KXEnums::QDHeatPumpType, eHeatPumpType)
    KX_PROPERTY(KXEnums::QDAbsorptionHeatPumpType, eAbsorptionHeatPumpType)
    // Written by hand: the read follows the generator's energy source (see GeteHeatPumpDrive).
    Q_PROPERTY(KXEnums::QDHeatPumpDrive eHeatPumpDrive READ GeteHeatPumpDrive WRITE SeteHeatPumpDrive)
    KX_PROPERTY(KXEnums::QDBackupHeatingMode, eBackupHeatingMode)
    KX_PROPERTY(KXEnums::QDTypeHeatDistribution, eTypeHeatDistribution)
    KX_PROPERTY(KXEnums::QDFloorHeatingCharacteristic, eFloorHeatingCharacteristic)
    KX_PROPERTY(KXEnums::QDCombinedOperation, eCombinedOperation)
    KX_PROPERTY_DEFAULT(KXEnums::QDCollectorType, eCollectorType, KXEnums::QDCollectorType(1))
    KX_PROPERTY(QString, aAirSourceZoneGUID)
    KX_PROPERTY(qint32, nTheta_i_Annual)
    KX_PROPERTY_DEFAULT(KXEnums::QDAmbientType, eAmbientType, KXEnums::QDAmbientType(1))
    // A changed zone list is reported like every other value.
    KX_PROPERTY_SETTER(QString, aAmbientZones)
public:
    // The start values come from the property declarations. Heating and DHW differ there:
    // bBivalentOperationDHW and bIntegratedBackupSystemDHW are declared true, while their heating
    // counterparts have no such default.
    Q_INVOKABLE explicit TQDGeneratorTypeHeatPump(QObject *owner = nullptr) : TQDGeneratorTypeBasic(owner) {}

    // The three links share one mechanism and differ only by index: 0 is the DHW unit, 1 the
    // heating storage and 2 the DHW storage. The getter and setter of a property must use the same
    // index, or one link would read back as another.
    QString GetaLinkedDHWUnit() const { return guidOf(m_linkedUnits[0]); }
    void SetaLinkedDHWUnit(const QString &value) { pSetLink(0, value); }
    QString GetaLinkedStorageHeating() const { return guidOf(m_linkedUnits[1]); }
    void SetaLinkedStorageHeating(const QString &value) { pSetLink(1, value); }
    QString GetaLinkedStorageDHW() const { return guidOf(m_linkedUnits[2]); }
    void SetaLinkedStorageDHW(const QString &value) { pSetLink(2, value); }
    // A generator burning a category-6 carrier never reads drive 0, one on a category-3 carrier never 1.
    KXEnums::QDHeatPumpDrive GeteHeatPumpDrive() const;
    void SeteHeatPumpDrive(const KXEnums::QDHeatPumpDrive &value);

    void pCheckInput(bool &ok) override;
    void pResolveLinks() override;
    QString strGetSummary() const override;

protected:
    void pInit() override;
    void OnLanguageSet() override;
    // The kernel hands the secondary value first, then the primary one.
    QList<StandardPair> standardPairs() override
    {
        // From the values {40, 25}, nPhi_sek_aux takes 40 and nPhi_prim_aux takes 25 while both
        // flags are set. Other flags of the class, such as bP_rd_mot, bDeltaTheta_M and bEta_WUET,
        // are not listed, so pSetStandardValues() leaves their values alone.
        return {{&m_bPhi_sek_aux, &m_nPhi_sek_aux}, {&m_bPhi_prim_aux, &m_nPhi_prim_aux}};
    }

private:
    // The test covers both a link that was never found and a unit deleted since, because QPointer
    // is null in either case.
    static QString guidOf(const QPointer<TQDObject> &unit) { return unit ? unit->GetaGUID() : QString(); }
    void pSetLink(int index, const QString &value);
    bool bInDHWUnit() const;

    // Uses the same indices as m_linkedUnits, so a change to the number of links must be made in
    // both arrays.
    QString m_linkTexts[3];
    // Refers to the linked units without owning them; an entry becomes null by itself when its
    // unit is destroyed.
    QPointer<TQDObject> m_linkedUnits[3];
    // Mutable, so that the const getter may adjust the stored drive to the energy source. The
    // braces start it at 0, a value the getter does not return for a category-6 carrier.
    mutable KXEnums::QDHeatPumpDrive m_eHeatPumpDrive{};
};

// The parameters of a boiler (generation types 0 and 12): kind and sub-kind, offered by the category of the
// generator's energy source, efficiencies, losses and power inputs.
class TQDGeneratorTypeBoiler : public TQDGeneratorTypeBasic
{
    Q_OBJECT
    KX_PROPERTY_READONLY(TQDBoilerType *, oBoilerType)
    KX_PROPERTY_READONLY(TQDMultiProcessPrinciple *, oMultiProcessPrinciple)
    KX_PROPERTY_DEFAULT(bool, bQdotN, true)
    KX_PROPERTY(TKXCurrency, nQdotN)
    KX_PROPERTY_READONLY(qint32, eMultiProcessPrinciple)
    KX_PROPERTY_DEFAULT(bool, bQ_B70, true)
    KX_PROPERTY(TKXCurrency, nQ_B70)
    KX_PROPERTY_DEFAULT(bool, bEta_k_100, true)
    KX_PROPERTY(TKXCurrency, nEta_k_100)
    KX_PROPERTY_DEFAULT(bool, bTheta_g_test_100, true)
    KX_PROPERTY(TKXCurrency, nTheta_g_test_100)
    KX_PROPERTY_DEFAULT(bool, bEta_k_pl, true)
    KX_PROPERTY(TKXCurrency, nEta_k_pl)
    KX_PROPERTY_DEFAULT(bool, bTheta_g_test_pl, true)
    KX_PROPERTY(TKXCurrency, nTheta_g_test_pl)
    KX_PROPERTY_DEFAULT(bool, bBeta_k_pl, true)
    KX_PROPERTY(TKXCurrency, nBeta_k_pl)
    KX_PROPERTY_DEFAULT(bool, bP_Aux_100, true)
    KX_PROPERTY(TKXCurrency, nP_Aux_100)
    KX_PROPERTY_DEFAULT(bool, bP_Aux_pl, true)
    KX_PROPERTY(TKXCurrency, nP_Aux_pl)
    KX_PROPERTY_DEFAULT(bool, bP_Aux_SB, true)
    KX_PROPERTY(TKXCurrency, nP_Aux_SB)
    KX_PROPERTY_DEFAULT(bool, bConstrantTemperatureBoilerWithBlender_Boiler, true)
    KX_PROPERTY_DEFAULT(TKXCurrency, nTheta_VA, TKXCurrency(70.0))
    KX_PROPERTY_DEFAULT(TKXCurrency, nTheta_RA, TKXCurrency(55.0))
    // Kind 5 (biomass) drops the standard part-load ratio for 0.5.
    KX_PROPERTY_SETTER_DEFAULT(KXEnums::QDBoilerType, eBoilerType, KXEnums::QDBoilerType(3))
    KX_PROPERTY(KXEnums::QDCondensingBurnerType, eCondensingBurnerType)
    KX_PROPERTY(KXEnums::QDBiomassBurnerType, eBiomassBurnerType)
    KX_PROPERTY_DEFAULT(bool, bElectricBoilerControl, true)
    KX_PROPERTY(bool, bq_A_alternative)
    KX_PROPERTY(TKXCurrency, nq_A)
    KX_PROPERTY(KXEnums::QDStandardLowTemperatureBoiler, eStandardLowTemperatureBoiler)
    KX_PROPERTY(KXEnums::QDCirculatoryWaterHeater, eCirculatoryWaterHeater)
    KX_PROPERTY(KXEnums::QDBiomassBoiler, eBiomassBoiler)
    KX_PROPERTY(KXEnums::QDConsideringBoiler, eConsideringBoiler)
    KX_PROPERTY(KXEnums::QDPumpManagement, ePumpManagement)
public:
    // A new boiler starts as kind 3 with the temperatures 70.0 and 55.0, all from the property
    // declarations. The flags in front of its efficiencies, losses and power inputs are declared
    // true as well, whereas bq_A_alternative is not.
    Q_INVOKABLE explicit TQDGeneratorTypeBoiler(QObject *owner = nullptr) : TQDGeneratorTypeBasic(owner) {}

    // The boiler kinds the generator's energy source admits, in list order.
    QList<int> boilerTypes() const;
    // The enumeration class and ordinals of the sub-kinds of the current kind; no class when none apply.
    QList<int> boilerSubTypes(const char **enumerationClass = nullptr) const;
    void pGetBoilerTypeTexts(QStringList *list) const;
    void pGetBoilerSubTypeTexts(QStringList *list) const;
    bool bIsDHWOnlyGenerator() const;
    bool bStandardAuxiliaryPowerAfter1993() const;
    QString strGetSummary() const override;

protected:
    void pInit() override;
    void OnLanguageSet() override;
    // The order has to match the incoming values here too, as pSetStandardValues() checks neither
    // names nor the number of entries.
    QList<StandardPair> standardPairs() override;

private:
    // The category of the generator's energy source; -1 without generator or source.
    int iEnergySourceCategory() const;
};
