#pragma once

#include "KXProperty.h"
#include "OwnedEnumerations.h"
#include "TKXCurrency.h"
#include "TKXEnergySources.h"
#include "TQDBuildingPart.h"
#include "enums/KXEnums.h"

class TQDBuilding;
class TQDGenerators;

// The generation units of a building's technics: one list per unit kind (heating, domestic hot water,
// cooling, air handling).
class TQDGenerationUnits : public TQDBuildingPart
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDGenerationUnits(QObject *owner = nullptr) : TQDBuildingPart(owner) {}

    void pFillPopupMenu(KXPopupMenu &menu) override;
    // The container's list of exactly the list class (made under its node when missing) gets a new unit of
    // the unit class; nil when a class is unknown or the list cannot be made.
    TKXBusinessObject *oAddUnit(const char *listClass, const char *unitClass);
    // The entry of the container's menu that makes a unit of the class ("Neue Erzeugereinheit Heizung");
    // empty for a class the menu does not make.
    static QString strAddUnitCaption(const char *unitClass);

protected:
    void pInit() override;
};

// A list of generation units of one kind, named with its class caption.
class TQDBasicGUs : public TQDBuildingPart
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDBasicGUs(QObject *owner = nullptr) : TQDBuildingPart(owner) {}

    // The class of the units this list makes; nil for the base.
    virtual const char *unitClass() const { return nullptr; }
    void pFillPopupMenu(KXPopupMenu &menu) override;
    void OnAddChild(QObject *sender) override;
    void pSetDefaultName() override;
    void pCheckInput(bool &ok) override;

protected:
    void pInit() override;
    // The simplified procedure's rule for the list: the number of units from which it posts, its header and
    // its message; no rule when the count is 0.
    struct SimplifiedRule
    {
        int fromUnits = 0;
        const char *header = "";
        const char *message = "";
    };
    virtual SimplifiedRule simplifiedRule() const { return {}; }
};

#define KX_GU_LIST(Name, Unit)                                                                             \
    class Name : public TQDBasicGUs                                                                        \
    {                                                                                                      \
        Q_OBJECT                                                                                           \
    public:                                                                                                \
        Q_INVOKABLE explicit Name(QObject *owner = nullptr) : TQDBasicGUs(owner) {}                        \
        const char *unitClass() const override { return Unit; }                                            \
                                                                                                           \
    protected:                                                                                             \
        SimplifiedRule simplifiedRule() const override;                                                    \
    };

KX_GU_LIST(TQDGUsHeating, "TQDGUHeating")
KX_GU_LIST(TQDGUsDHW, "TQDGUDHW")
KX_GU_LIST(TQDGUsCooling, "TQDGUCooling")
KX_GU_LIST(TQDGUsACS, "TQDGUACS")

// A generation unit: its generators, storages, distributions and circuit links, the geometry for its pipes
// (taken from the building while bAdoptBuildingGeometry is set) and how several generators work together.
class TQDBasicGU : public TQDBuildingPart
{
    Q_OBJECT
    KX_PROPERTY_DEFAULT(bool, bAdoptBuildingGeometry, true)
    // Written by hand: the reads adopt the building's values first; the writes compare with what the read
    // shows.
    Q_PROPERTY(TKXCurrency nL READ GetnL WRITE SetnL)
    Q_PROPERTY(TKXCurrency nB READ GetnB WRITE SetnB)
    Q_PROPERTY(TKXCurrency nh_G READ Getnh_G WRITE Setnh_G)
    Q_PROPERTY(qint16 in_G READ Getin_G WRITE Setin_G)
    KX_PROPERTY_READONLY(qint32, iLinkedCircuit)
    // A new principle reaches the kernel through every generator of the unit.
    KX_PROPERTY_SETTER(KXEnums::QDMultiGeneratorPrinciple, eMultiGeneratorPrinciple)
public:
    Q_INVOKABLE explicit TQDBasicGU(QObject *owner = nullptr) : TQDBuildingPart(owner) {}

    TKXCurrency GetnL() const;
    TKXCurrency GetnB() const;
    TKXCurrency Getnh_G() const;
    qint16 Getin_G() const;
    void SetnL(TKXCurrency value);
    void SetnB(TKXCurrency value);
    void Setnh_G(TKXCurrency value);
    void Setin_G(qint16 value);

    // The unit's child list of exactly the class; nil when it has none.
    TKXDBObject *oGetChildList(const char *className) const;
    TQDGenerators *oGetGenerators() const;
    // The multi-generator principle is 1 (sequenced boilers).
    bool bHasPrincipleOne() const { return int(m_eMultiGeneratorPrinciple) == 1; }
    QString strGetMultiGeneratorPrincipleText() const;

    void pFillPopupMenu(KXPopupMenu &menu) override;
    bool bConfirmDelete(bool &confirmed) override;
    void pDeleteConfirmed(QObject *sender, bool &deleted) override;
    // Takes the last circuit link to the circuit out of the unit's link list.
    void pRemoveCircuitLink(TKXBusinessObject *circuit);
    // A unit the user adds takes what its building already says (not run for units read from a project).
    virtual void pStartAsNew() {}
    void pResolveLinks() override;
    QString strGetSummary() const override;

protected:
    void pInit() override;
    void pDone() override;
    void OnLanguageSet() override;
    void OnFactorySet() override;
    // A child list made by class name (lists of classes not registered yet are skipped).
    TKXBusinessObject *oCreateChildNamed(const char *className);
    // The building the project shows now; nil outside a project.
    TQDBuilding *oCurrentBuilding() const;

    OwnedEnumerations m_enumerations;

private:
    mutable TKXCurrency m_nL;
    mutable TKXCurrency m_nB;
    mutable TKXCurrency m_nh_G;
    mutable qint16 m_in_G = 0;
    void pAdoptGeometry() const;
};

// A unit of heat generators (heating or domestic hot water).
class TQDGUHeat : public TQDBasicGU
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDGUHeat(QObject *owner = nullptr) : TQDBasicGU(owner) {}

    // More than one generator of the generation types 0 or 12 (boilers).
    bool bIsMultiBoilerPlant() const;
    // More than one generator of generation type 12 (combined boilers).
    bool bHasSeveralCombinedBoilers() const;
    void pCheckInput(bool &ok) override;

private:
    int iCountGenerators(std::initializer_list<int> types) const;
};

class TQDGUHeating : public TQDGUHeat
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDGUHeating(QObject *owner = nullptr) : TQDGUHeat(owner) {}

protected:
    void pInit() override;
};

class TQDGUDHW : public TQDGUHeat
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDGUDHW(QObject *owner = nullptr) : TQDGUHeat(owner) {}

    // The registered combined generators of heating units (free to be taken by a DHW generator).
    void pListHeatingUnits(QList<TKXBusinessObject *> &list) const;
    // Takes the generator off the building's list of free combined generators; -1 when it was not there.
    int iUnregisterCombinedGenerator(TKXBusinessObject *generator) const;

protected:
    void pInit() override;
};

// A cooling unit: chillers, its primary (cold-water) and re-cooling circuits with their pumps.
class TQDGUCooling : public TQDBasicGU
{
    Q_OBJECT
    KX_PROPERTY(KXEnums::QDCoolingSystem, eCoolingSystem)
    KX_PROPERTY_DEFAULT(KXEnums::QDCompressionChiller, eCompressionChiller, KXEnums::QDCompressionChiller(2))
    // The chiller's outlet is this supply: its own stored value follows (see the definition).
    KX_PROPERTY_SETTER_DEFAULT(TKXCurrency, nTheta_VA, TKXCurrency(6.0))
    KX_PROPERTY_DEFAULT(TKXCurrency, nTheta_RA, TKXCurrency(12.0))
    KX_PROPERTY_DEFAULT(TKXCurrency, nTheta_VA_ReCooling, TKXCurrency(27.0))
    KX_PROPERTY_DEFAULT(TKXCurrency, nTheta_RA_ReCooling, TKXCurrency(33.0))
public:
    Q_INVOKABLE explicit TQDGUCooling(QObject *owner = nullptr) : TQDBasicGU(owner) {}

    bool bAllowsChillerKind1() const;
    // The cold water of the primary circuit, which the unit's chiller makes: the supply temperature, the return
    // keeping its spread above it (6 K where it has none).
    void pSetPrimarySupply(TKXCurrency supply);
    // The primary circuit makes the water of the coldest cold-water circuit the unit serves (its supply and
    // return); nothing changes while no such circuit names a temperature.
    void pFollowCircuits();
    bool bHasPrimaryCircuit() const { return int(m_eCoolingSystem) == 0; }
    bool bHasReCoolingCircuit() const { return int(m_eCompressionChiller) == 0; }
    TKXEnumObject *oGetCompressionChiller() const;
    void pCheckInput(bool &ok) override;
    QString strGetSummary() const override;

protected:
    void pInit() override;
    void OnLanguageSet() override;
    void OnFactorySet() override;
    void pAfterRead() override;
};

// An air-handling unit ("RLT"): heat recovery, humidifiers and the heating water it takes.
class TQDGUACS : public TQDBasicGU
{
    Q_OBJECT
    KX_PROPERTY(bool, bIntegratedFluidCirculationSystem)
    KX_PROPERTY(bool, bHeatRecoveryDetailed)
    KX_PROPERTY_DEFAULT(TKXCurrency, ntheta_VA, TKXCurrency(70.0))
    KX_PROPERTY_DEFAULT(TKXCurrency, ntheta_RA, TKXCurrency(55.0))
    KX_PROPERTY(bool, bWaterMoistenerDetailed)
    KX_PROPERTY(KXEnums::QDTypeWaterMoistener, eTypeWaterMoistener)
    KX_PROPERTY(KXEnums::QDWaterMoistenerControlType, eTypeControl)
    KX_PROPERTY(TKXCurrency, ntheta_VA_Moistener)
    KX_PROPERTY(TKXCurrency, ntheta_RA_Moistener)
    KX_PROPERTY(KXEnums::QDSteamGeneration, eSteamGeneration)
    KX_PROPERTY_DEFAULT(KXEnums::QDEnergySource, eEnergySource_SteamMoistener, KXEnums::QDEnergySource(8))
    // A carrier of the master data is replaced by the project's copy, as every carrier a unit refers to.
    KX_PROPERTY_SETTER(QString, aEnergySource_SteamMoistener)
    KX_PROPERTY(quint16, iGUAge)
    KX_PROPERTY_DEFAULT(bool, btheta_h_ac, true)
    KX_PROPERTY(KXEnums::QDHeatRecovery, eHeatRecovery)
public:
    Q_INVOKABLE explicit TQDGUACS(QObject *owner = nullptr) : TQDBasicGU(owner) {}

    // The first zone supplied by a circuit that links the unit; nil when none.
    TQDObject *oGetFirstSuppliedZone() const;
    bool bHasDemandZone() const { return oGetFirstSuppliedZone() != nullptr; }
    bool bFirstZoneNeedsHumidification() const;
    bool bFirstZoneHasHeatRecovery() const;
    bool bNeedsSteamHumidifier() const { return bNeedsHumidifier(true); }
    bool bNeedsWaterHumidifier() const;
    TKXEnergySource *oGetSteamMoistenerEnergySource() const;
    // The admissible carriers of the steam generation: master data into the first list, the project's
    // own carriers into the second.
    void pFillSteamEnergySourceLists(TKXEnergySources::EntryList *master, TKXEnergySources::EntryList *project) const;
    void pCheckSteamEnergySource();
    void pSetDefaultSteamEnergySource();
    // The kernel's standard temperatures of the heating water, while btheta_h_ac is set.
    void pSetStandardValues(TKXCurrency back, TKXCurrency supply);
    void pCheckInput(bool &ok) override;
    // As old as the building it serves: the current year made a plant of 1995 look new.
    void pStartAsNew() override;

protected:
    void pInit() override;
    void OnLanguageSet() override;

private:
    bool bNeedsHumidifier(bool steam) const;
    void pStoreSteamSource(const QString &guid);
};

// The generators of a unit. Boilers of a multi-boiler plant are numbered 0, 1, 2, ... in their order.
class TQDGenerators : public TQDBuildingPart
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDGenerators(QObject *owner = nullptr) : TQDBuildingPart(owner) {}

    void OnAddChild(QObject *sender) override;
    void pRemoveChild(TKXDBObject *child) override;
    void pRenumberBoilers();
    // After the page gave the generator a new number: the first other generator with that number takes the
    // old one.
    void pSwapSequence(TKXDBObject *generator, int oldNumber);
    bool bHasMultiBoilerMember() const;

protected:
    void pInit() override;
};
