// Every enumeration class against the catalogue of classes: default, lookup rule, what aValue shows, whether
// the texts follow a change of language, and the width of the ordinal.
#include "FakeEnumTexts.h"

#include "ClassRegistry.h"
#include "NameValueCodec.h"
#include "enums/KXEnums.h"
#include "enums/TKXEnumObject.h"

#include <gtest/gtest.h>

#include <QMetaEnum>
#include <QSet>

namespace {

// Names the entry that supplies the text when several carry the same ordinal. First and Last take
// the first or the last match in list order. Base first tries the entry whose index equals the
// ordinal, provided it carries that ordinal, and otherwise takes the first match.
enum class Lookup { Base, First, Last };
// Says whether the aValue property yields a text. Nothing means it reads as empty even though the
// list has a matching entry. Own and Republished lead to the same expectation in these tests: the
// text that the lookup rule picks.
enum class Shown { Nothing, Own, Republished };

// One row of expectations for one class. The rows are filled by position, so a field added or
// moved here has to be added or moved in every row of the table as well.
struct ClassCase
{
    // Serves as the key in the class registry, as the key of the text list in the fake source and
    // as the last part of the database path, so it must match the class name exactly, including
    // case.
    const char *name;
    // The ordinal a fresh object reports before anything is set. It need not be zero, as
    // TQDInclines with 4 shows, but it must be a value of the Qt enumeration behind the class.
    int defaultOrdinal;
    // Affects the expected text only where shown is not Nothing; with Nothing the expectation is
    // empty whatever stands here.
    Lookup lookup;
    Shown shown;
    // True for classes that hold on to the list they loaded first when the source changes its
    // language; false for those that fetch the list again.
    bool keepsTexts;
};

// The tests below walk this table from top to bottom. Each name may stand here once, and every
// registered class derived from TKXEnumObject needs a row; the last test in this file checks both.
// A new enumeration class therefore comes with a new row.
const ClassCase kClasses[] = {
    {"TQDConstructionType", 0, Lookup::Last, Shown::Own, false},
    {"TQDSurfaceAlpha", 1, Lookup::Last, Shown::Nothing, false},
    {"TQDOrientations", 1, Lookup::Last, Shown::Own, false},
    {"TQDInclines", 4, Lookup::Last, Shown::Nothing, false},
    {"TQDThermalBridge", 0, Lookup::Last, Shown::Own, false},
    {"TQDAdjacentTo", 1, Lookup::Base, Shown::Nothing, false},
    {"TQDConstructionConsiderAs", 1, Lookup::Last, Shown::Nothing, false},
    {"TQDConstructionWallCeiling", 0, Lookup::Last, Shown::Nothing, false},
    {"TQDPerimeterInsulation", 0, Lookup::Base, Shown::Nothing, true},
    {"TQDGroundEdgeInsulationOrientation", 0, Lookup::Last, Shown::Own, false},
    {"TQDGlazing", 4, Lookup::Last, Shown::Nothing, false},
    {"TQDSunProtection", 0, Lookup::Base, Shown::Nothing, false},
    {"TQDGlazingGlazedBuffer", 0, Lookup::Base, Shown::Nothing, false},
    {"TQDTypeSolarProtection", 0, Lookup::Base, Shown::Nothing, false},
    {"TQDControlShadingDevice", 0, Lookup::Base, Shown::Nothing, false},
    {"TQDShadingType", 3, Lookup::Base, Shown::Nothing, false},
    {"TQDRoofLightDomeRefValue", 0, Lookup::Last, Shown::Own, false},
    {"TQDGroundType", 0, Lookup::Last, Shown::Own, false},
    {"TQDLocation", 0, Lookup::Last, Shown::Own, false},
    {"TKXShapeType", 0, Lookup::Base, Shown::Nothing, false},
    {"TKXVolumeType", 0, Lookup::Base, Shown::Nothing, false},
    {"TQDGroundPlanType", 0, Lookup::Base, Shown::Nothing, false},
    {"TQDRoofType", 0, Lookup::Base, Shown::Nothing, false},
    {"TQDBCOrientations", 1, Lookup::Base, Shown::Nothing, false},
    {"TQDConstructionGroupType", 0, Lookup::Last, Shown::Own, false},
    {"TQDConstructionTypeSimple", 0, Lookup::Last, Shown::Own, false},
    {"TKXBPEnumConstructionSource", 0, Lookup::Base, Shown::Nothing, false},
    {"TQDBuildingType", 0, Lookup::Last, Shown::Own, false},
    {"TQDBuildingTypesForSimplifiedCalculation", 0, Lookup::Last, Shown::Own, false},
    {"TQDTypeOfPrimaryEnergyFactor", 0, Lookup::Last, Shown::Own, false},
    {"TQDTypeZone", 0, Lookup::Base, Shown::Nothing, false},
    {"TQDUnconditionedZoneType", 0, Lookup::Last, Shown::Republished, false},
    {"TQDConditioning", 1, Lookup::Last, Shown::Republished, false},
    {"TQDAirConditioning", 0, Lookup::Last, Shown::Own, false},
    {"TQDCalculateCWirk", 0, Lookup::Last, Shown::Own, false},
    {"TQDOperationMode", 1, Lookup::Last, Shown::Own, false},
    {"TQDOperationModeNonOperatingTimes", 1, Lookup::Last, Shown::Own, false},
    {"TQDModeCalculateOperationDays", 1, Lookup::Last, Shown::Nothing, false},
    {"TQDUserProfile", 1, Lookup::Base, Shown::Nothing, false},
    {"TQDProfileSource", 0, Lookup::Base, Shown::Nothing, false},
    {"TQDMinExternalAirFlow", 1, Lookup::Last, Shown::Own, false},
    {"TQDOccupancyDensity", 1, Lookup::Last, Shown::Own, false},
    {"TQDApproxDHWDemand", 1, Lookup::Last, Shown::Nothing, false},
    {"TQDDHWDemandBasedOn", 1, Lookup::Last, Shown::Nothing, false},
    {"TQDItermittendHeating", 0, Lookup::Last, Shown::Own, false},
    {"TQDBoostHeating", 0, Lookup::Last, Shown::Own, false},
    {"TQDVentilationType4108", 0, Lookup::Last, Shown::Own, true},
    {"TQDHumidificationRequirement", 1, Lookup::Last, Shown::Own, true},
    {"TQDTypeHumidification", 0, Lookup::Last, Shown::Own, true},
    {"TQDTypeHeatRecovery", 1, Lookup::Last, Shown::Own, true},
    {"TQDVolumeFlow", 0, Lookup::Last, Shown::Own, true},
    {"TQDVolumeFlowUnit", 0, Lookup::Last, Shown::Own, false},
    {"TQDVentilationType", 2, Lookup::Last, Shown::Own, true},
    {"TQDAirTightness", 0, Lookup::Last, Shown::Own, true},
    {"TQDWindShieldClass", 0, Lookup::Last, Shown::Own, true},
    {"TQDLocatedInBuilding", 0, Lookup::Last, Shown::Own, true},
    {"TQDAirTransportMode", 0, Lookup::Last, Shown::Own, false},
    {"TQDCoverageVolumeFlow", 0, Lookup::Last, Shown::Own, false},
    {"TQDGUIVentilationType", 0, Lookup::Last, Shown::Own, false},
    {"TQDYearMonth", 0, Lookup::Last, Shown::Own, false},
    {"TQDMonths", 0, Lookup::Base, Shown::Nothing, false},
    {"TQDRoomIndex", 0, Lookup::Last, Shown::Own, false},
    {"TQDEmLevel", 1, Lookup::Last, Shown::Own, false},
    {"TQDDaylightDependingControl", 0, Lookup::Last, Shown::Own, false},
    {"TQDPresenceControlType", 0, Lookup::Last, Shown::Own, false},
    {"TQDOperationModeDomain", 1, Lookup::Last, Shown::Own, false},
    {"TQDLightingType", 1, Lookup::Last, Shown::Own, false},
    {"TQDLamp", 3, Lookup::Last, Shown::Own, false},
    {"TQDArtificialLightingMode", 1, Lookup::Last, Shown::Own, false},
    {"TQDArtificialCalculationMode", 0, Lookup::Last, Shown::Own, false},
    {"TQDLampReadingBallastType", 2, Lookup::Last, Shown::Nothing, false},
    {"TQDEnergySource", 0, Lookup::Last, Shown::Nothing, false},
    {"TKXEnergySourceCategory", 0, Lookup::Base, Shown::Nothing, false},
    {"TKXEnergySourceCalculation", 2, Lookup::Base, Shown::Nothing, false},
    {"TQDEEUpgradingArea", 0, Lookup::Last, Shown::Own, false},
    {"TQDExhibitorQualification", 0, Lookup::Last, Shown::Nothing, false},
    {"TKXEnumAreaTypeClass", 0, Lookup::Base, Shown::Nothing, false},
    {"TKXResultUnits", 0, Lookup::Last, Shown::Own, false},
    {"TQDGenerationType", 0, Lookup::Last, Shown::Own, false},
    {"TQDMultiGeneratorPrinciple", 0, Lookup::Last, Shown::Nothing, false},
    {"TQDMultiProcessPrinciple", 0, Lookup::Last, Shown::Own, false},
    {"TQDBoilerType", 3, Lookup::Last, Shown::Own, false},
    {"TQDConsideringBoiler", 0, Lookup::Last, Shown::Nothing, false},
    {"TQDCondensingBurnerType", 0, Lookup::Last, Shown::Nothing, false},
    {"TQDBiomassBurnerType", 0, Lookup::Last, Shown::Nothing, false},
    {"TQDBiomassBoiler", 0, Lookup::Last, Shown::Nothing, false},
    {"TQDBiomassControl", 0, Lookup::Base, Shown::Nothing, false},
    {"TQDCirculatoryWaterHeater", 0, Lookup::Last, Shown::Nothing, false},
    {"TQDStandardLowTemperatureBoiler", 0, Lookup::Last, Shown::Nothing, false},
    {"TQDPumpManagement", 0, Lookup::Base, Shown::Nothing, false},
    {"TQDStationType", 0, Lookup::Base, Shown::Nothing, false},
    {"TQDGeneratorInsulationLevel", 0, Lookup::Base, Shown::Nothing, false},
    {"TQDAmbientType", 1, Lookup::Last, Shown::Nothing, false},
    {"TQDHeatPumpType", 0, Lookup::Last, Shown::Own, false},
    {"TQDAbsorptionHeatPumpType", 0, Lookup::Last, Shown::Own, false},
    {"TQDHeatPumpDrive", 0, Lookup::Last, Shown::Own, false},
    {"TQDTypeHeatDistribution", 0, Lookup::Last, Shown::Own, false},
    {"TQDFloorHeatingCharacteristic", 0, Lookup::Last, Shown::Nothing, false},
    {"TQDCombinedOperation", 0, Lookup::Last, Shown::Nothing, false},
    {"TQDBackupHeatingMode", 0, Lookup::Last, Shown::Nothing, false},
    {"TQDSolarSize", 0, Lookup::Last, Shown::Own, false},
    {"TQDSolarStorageType", 0, Lookup::Last, Shown::Own, false},
    {"TQDCollectorType", 1, Lookup::Last, Shown::Own, false},
    {"TQDFuelDecentralType", 0, Lookup::Base, Shown::Nothing, false},
    {"TQDElectricHeatingType", 0, Lookup::Base, Shown::Nothing, false},
    {"TQDHallDecentralType", 0, Lookup::Base, Shown::Nothing, false},
    {"TQDStoragePositioningType", 0, Lookup::Last, Shown::Nothing, false},
    {"TQDDHWStorageType", 0, Lookup::Last, Shown::Own, false},
    {"TQDDHWElectricStorageType", 0, Lookup::Last, Shown::Nothing, false},
    {"TQDCoolingSystem", 1, Lookup::Last, Shown::Nothing, false},
    {"TQDCompressionChiller", 2, Lookup::Last, Shown::Nothing, false},
    {"TQDChiller", 0, Lookup::Last, Shown::Own, false},
    {"TQDChillerACSystem", 0, Lookup::Last, Shown::Nothing, false},
    {"TQDChillerCompressorControlAirCooled", 0, Lookup::Last, Shown::Nothing, false},
    {"TQDChillerCompressorControlRoomACSystem", 0, Lookup::Last, Shown::Own, false},
    {"TQDChillerCompressorControlWaterCooled", 0, Lookup::Last, Shown::Nothing, false},
    {"TQDChillerRefrigerantMedium", 0, Lookup::Last, Shown::Nothing, false},
    {"TQDChillerWaterInlet", 0, Lookup::Last, Shown::Nothing, false},
    {"TQDCompressor", 0, Lookup::Last, Shown::Nothing, false},
    {"TQDACSteamGeneration", 0, Lookup::Last, Shown::Own, false},
    {"TQDDirektIndirect", 0, Lookup::Last, Shown::Own, false},
    {"TQDEmissionType", 0, Lookup::Last, Shown::Own, false},
    {"TQDControlTypeRadiator", 0, Lookup::Last, Shown::Own, false},
    {"TQDControlTypePanelWater", 0, Lookup::Last, Shown::Own, false},
    {"TQDControlTypePanelElectric", 0, Lookup::Last, Shown::Own, false},
    {"TQDControlTypeElectricDirect", 0, Lookup::Last, Shown::Own, false},
    {"TQDControlTypeElectricStorage", 0, Lookup::Base, Shown::Nothing, false},
    {"TQDControlTypeHall", 0, Lookup::Base, Shown::Nothing, false},
    {"TQDActuatorType", 0, Lookup::Base, Shown::Nothing, false},
    {"TQDFanSystemType", 0, Lookup::Base, Shown::Nothing, false},
    {"TQDPositionCircuit", 0, Lookup::Last, Shown::Own, false},
    {"TQDMediumType", 0, Lookup::Last, Shown::Own, false},
    {"TQDConstructionSystem", 0, Lookup::Base, Shown::Nothing, false},
    {"TQDInsulationLevel", 0, Lookup::Base, Shown::Nothing, false},
    {"TQDHeaterType", 0, Lookup::Base, Shown::Nothing, false},
    {"TQDControlVariable", 0, Lookup::Base, Shown::Nothing, false},
    {"TQDEmissionPerformance", 0, Lookup::Base, Shown::Nothing, false},
    {"TQDEmissionElectricType", 0, Lookup::Base, Shown::Nothing, false},
    {"TQDHallEmissionType", 0, Lookup::Base, Shown::Nothing, false},
    {"TQDAirDistributionType", 0, Lookup::Base, Shown::Nothing, false},
    {"TQDPositionAirOutlet", 0, Lookup::Base, Shown::Nothing, false},
    {"TQDBurnerType", 0, Lookup::Base, Shown::Nothing, false},
    {"TQDIndirectAirType", 0, Lookup::Base, Shown::Nothing, false},
    {"TQDRadiantType", 0, Lookup::Last, Shown::Own, false},
    {"TQDFloorHeatingType", 0, Lookup::Base, Shown::Nothing, false},
    {"TQDEmissionSystemColdWater", 0, Lookup::Base, Shown::Nothing, false},
    {"TQDEmissionSystemDirectEvaporation", 0, Lookup::Base, Shown::Nothing, false},
    {"TQDPipeType", 0, Lookup::Last, Shown::Own, false},
    {"TQDPipeInsulation", 0, Lookup::Last, Shown::Own, false},
    {"TQDPipePositionType", 0, Lookup::Last, Shown::Own, false},
    {"TQDPipePlacement", 0, Lookup::Last, Shown::Nothing, false},
    {"TQDDHWDecentralType", 0, Lookup::Last, Shown::Nothing, false},
    {"TQDNetworkType", 1, Lookup::Last, Shown::Nothing, false},
    {"TQDDistributionType", 0, Lookup::Last, Shown::Nothing, false},
    {"TQDCirculation", 0, Lookup::Last, Shown::Nothing, false},
    {"TQDDHWSystemType", 0, Lookup::Last, Shown::Nothing, false},
    {"TQDDimensioningPump", 0, Lookup::Last, Shown::Own, false},
    {"TQDPumpControl", 0, Lookup::Last, Shown::Own, false},
    {"TQDPumpControlDHW", 0, Lookup::Last, Shown::Own, false},
    {"TQDPumpHeatTransferGenerator", 0, Lookup::Last, Shown::Nothing, false},
    {"TQDPumpHeatTransferConsumer", 0, Lookup::Last, Shown::Nothing, false},
    {"TQDPumpControlValues", 0, Lookup::Last, Shown::Nothing, false},
    {"TQDPumpCoolingTower", 0, Lookup::Last, Shown::Nothing, false},
    {"TQDPumpTransfer", 0, Lookup::Last, Shown::Nothing, false},
    {"TQDPumpNonReturnValue", 0, Lookup::Last, Shown::Nothing, false},
    {"TQDPumpTransferWater", 0, Lookup::Last, Shown::Nothing, false},
    {"TQDPumpOperationMode", 0, Lookup::Last, Shown::Own, false},
    {"TQDReCooling", 0, Lookup::Base, Shown::Nothing, false},
    {"TQDReCoolingCircuit", 1, Lookup::Base, Shown::Nothing, false},
    {"TQDAdditionalSilencer", 0, Lookup::Base, Shown::Nothing, false},
    {"TQDHeatRecovery", 0, Lookup::Base, Shown::Nothing, false},
    {"TQDTypeWaterMoistener", 0, Lookup::Base, Shown::Nothing, false},
    {"TQDWaterMoistenerControlType", 0, Lookup::Last, Shown::Nothing, false},
    {"TQDSetpointMoisture", 0, Lookup::Base, Shown::Nothing, false},
    {"TQDSteamGeneration", 0, Lookup::Base, Shown::Nothing, false},
    {"TQDTHTermalShellPosition", 0, Lookup::Base, Shown::Nothing, false},
    {"TQDTHHorizontalDistribution", 0, Lookup::Base, Shown::Nothing, false},
    {"TQDTHHeatingSystem", 0, Lookup::First, Shown::Own, false},
    {"TQDTHHeatingGenerator", 0, Lookup::First, Shown::Nothing, false},
    {"TQDTHBoilerType", 0, Lookup::First, Shown::Nothing, false},
    {"TQDTHMajorConfigHeatingSurfaces", 0, Lookup::Base, Shown::Nothing, false},
    {"TQDTHHeatingController", 6, Lookup::First, Shown::Nothing, false},
    {"TQDTHHeatingSysTemperature", 1, Lookup::First, Shown::Own, false},
    {"TQDTHHeatingStorageTemperature", 0, Lookup::Base, Shown::Nothing, false},
    {"TQDTHDistributionStrands", 0, Lookup::Base, Shown::Nothing, false},
    {"TQDTHHeatCircuitTemperature", 2, Lookup::Base, Shown::Nothing, false},
    {"TQDTHHeatPumpType", 0, Lookup::Base, Shown::Nothing, false},
    {"TQDTHBackupPartType", 0, Lookup::Base, Shown::Nothing, false},
    {"TQDTHInstallationType", 0, Lookup::Last, Shown::Own, true},
    {"TQDTHGeneratorType", 0, Lookup::First, Shown::Own, false},
    {"TQDTHVentilationType", 0, Lookup::Base, Shown::Nothing, false},
    {"TQDTHVentilatorType", 0, Lookup::Base, Shown::Nothing, false},
    {"TQDTHLocationDistribution", 0, Lookup::Last, Shown::Own, false},
    {"TQDTHTempratureControl", 0, Lookup::Base, Shown::Nothing, false},
    {"TQDTHDimensioningTemperature", 0, Lookup::Base, Shown::Nothing, false},
    {"TQDTHVentilationGeneration", 0, Lookup::Last, Shown::Nothing, false},
    {"TQDTHSolarUsedFor", 1, Lookup::Last, Shown::Own, false},
    {"TQDTHDHWDecentralDistribution", 0, Lookup::First, Shown::Own, false},
    {"TQDTHStorageType", 0, Lookup::First, Shown::Own, false},
    {"TQDTHHeatPumpTypeDHW", 0, Lookup::Base, Shown::Nothing, false},
    {"TQDTHDistributionType", 0, Lookup::Base, Shown::Nothing, false},
    {"TQDTHDHWStorageType", 0, Lookup::Base, Shown::Nothing, false},
    {"TQDSPSummerClimateRegion", 1, Lookup::Base, Shown::Nothing, false},
    {"TQDSPConstructionType", 0, Lookup::Base, Shown::Nothing, false},
    {"TKXWBHouseType", 0, Lookup::Base, Shown::Nothing, false},
    {"TKXWBRoof", 0, Lookup::Base, Shown::Nothing, false},
    {"TKXWBHousePlan", 0, Lookup::Base, Shown::Nothing, false},
    {"TKXWBHousePosition", 2, Lookup::Base, Shown::Nothing, false},
};

// A model object as the domain declares one: the ordinal published as a property of the Qt enumeration.
class Holder : public QObject
{
    Q_OBJECT
    Q_PROPERTY(KXEnums::QDOrientations eOrientation READ GeteOrientation WRITE SeteOrientation)
public:
    KXEnums::QDOrientations GeteOrientation() const { return m_orientation; }
    void SeteOrientation(KXEnums::QDOrientations value) { m_orientation = value; }

private:
    // The starting value matters to the property test, which expects to read the identifier of
    // oSouth before it writes anything.
    KXEnums::QDOrientations m_orientation = KXEnums::QDOrientations::oSouth;
};

// Owns one created enumeration for the length of a loop pass. The destructor also runs when an
// ASSERT leaves the test early, so no object is left behind. Do not copy it: both copies would
// free the same object.
struct Made
{
    TKXEnumObject *object = nullptr;
    ~Made() { kxFree(object); }
};

// Creates the object by name through the registry, as code without the C++ type at hand would. The
// result is null when the registry gives no object and also when the created object is no
// TKXEnumObject, because the cast turns both into null. Callers check for null before they use it.
TKXEnumObject *make(const char *className)
{
    return qobject_cast<TKXEnumObject *>(ClassRegistry::instance().create(QString::fromLatin1(className)));
}

// One test per rule, each walking the whole catalogue (a test program per class would cost more to start
// than to run).
TEST(EnumCatalogue, EveryClassStartsWithItsDefaultUnderItsOwnNode)
{
    for (const ClassCase &c : kClasses) {
        // Adds the class name to each failure message in this pass; without it a failure inside
        // the loop would not tell which row it belongs to.
        SCOPED_TRACE(c.name);
        Made made{make(c.name)};
        // An ASSERT ends the whole test, so the rows after a class that cannot be created are not
        // looked at. The EXPECT lines only record their failure and let the walk go on.
        ASSERT_NE(made.object, nullptr) << "not registered";
        EXPECT_EQ(made.object->GeteValue(), c.defaultOrdinal);
        // The path is the fixed node followed by the class name, for example "Enums,TQDLamp" for
        // TQDLamp.
        EXPECT_EQ(made.object->strDBPath(), QStringLiteral("Enums,") + c.name);
        const QMetaEnum meta = made.object->metaEnum();
        ASSERT_TRUE(meta.isValid());
        // valueToKey answers null for an ordinal without an identifier, so this catches a default
        // in the table that the Qt enumeration does not know.
        EXPECT_NE(meta.valueToKey(c.defaultOrdinal), nullptr) << "the default is no value of the Qt enumeration";
    }
}

TEST(EnumCatalogue, EveryClassShowsTheTextItsRuleSaysAndFollowsTheLanguageOrNot)
{
    for (const ClassCase &c : kClasses) {
        SCOPED_TRACE(c.name);
        // Declared before the object, and so destroyed after it: the enumeration is freed while
        // its source still exists. A new source in each pass also starts again in the first
        // language after the switch further down.
        FakeEnumTexts texts;
        // Two entries for the current ordinal: the lookup rule decides which one aValue shows.
        texts.setBoth(c.name, {{"erster", c.defaultOrdinal}, {"zweiter", c.defaultOrdinal}});
        Made made{make(c.name)};
        ASSERT_NE(made.object, nullptr);
        made.object->pSetLanguage(&texts);

        // For TQDLamp, with default 3 and Last, both entries carry 3 and "zweiter" is expected.
        // For TQDTHHeatingSystem, with First, it is "erster". For TQDMonths, with Nothing, the
        // string stays empty although the list has two matches.
        QString expected;
        if (c.shown != Shown::Nothing)
            expected = c.lookup == Lookup::Last ? "zweiter" : "erster";
        // Read through the Qt property system, which finds the property of the actual class.
        // Calling GetaValue on this base pointer would give the base version, which answers an
        // empty text even for classes that show one.
        EXPECT_EQ(made.object->property("aValue").toString(), expected);

        // setBoth filled both languages, the second with the same texts behind the prefix "EN ".
        // Switching to it notifies the bound object, which then reloads or keeps its list.
        texts.switchTo(1);
        // Asked by index and not through aValue, so that the check also works for classes that
        // show nothing and does not depend on the lookup rule. Index 0 is the first entry:
        // "erster" if the list was kept, "EN erster" if it was loaded again.
        EXPECT_EQ(made.object->strGetTextByIndex(0), c.keepsTexts ? "erster" : "EN erster");
        EXPECT_EQ(made.object->GeteValue(), c.defaultOrdinal) << "a reload never changes the value";
    }
}

TEST(EnumCatalogue, EveryClassKeepsTheLowBitsOfItsWidth)
{
    for (const ClassCase &c : kClasses) {
        SCOPED_TRACE(c.name);
        Made made{make(c.name)};
        ASSERT_NE(made.object, nullptr);
        // 300 is 256 + 44, so an ordinal held in eight bits comes back as 44.
        // TQDTypeHumidification is the one class expected to hold more than eight bits and to
        // return 300 unchanged. Neither number has to be a value of the enumeration, because
        // SeteValue stores what it is given without a range check.
        made.object->SeteValue(300);
        EXPECT_EQ(made.object->GeteValue(),
                  QLatin1String(c.name) == QLatin1String("TQDTypeHumidification") ? 300 : 44);
    }
}

TEST(EnumCatalogue, IdentifiersStayDistinctWhenCaseIsIgnored)
{
    // Files store the identifier in lower case and read it back without regard to case.
    for (const ClassCase &c : kClasses) {
        Made made{make(c.name)};
        ASSERT_NE(made.object, nullptr) << c.name;
        const QMetaEnum meta = made.object->metaEnum();
        // The set drops repeated entries, so it ends up smaller than keyCount as soon as two
        // identifiers differ only in case. A pair such as oNorth and ONorth would give one entry
        // against a count of two, and a stored "onorth" could then mean either of them.
        QSet<QString> keys;
        for (int i = 0; i < meta.keyCount(); ++i)
            keys.insert(QString::fromLatin1(meta.key(i)).toLower());
        EXPECT_EQ(keys.size(), meta.keyCount()) << c.name;
    }
}

TEST(EnumCatalogue, AModelPropertyOfAnEnumerationTypeCarriesOrdinalAndIdentifier)
{
    Holder holder;
    // The property is looked up by name in the meta-object, the way generic code reaches it. The
    // checks that follow build on one another, because each write to holder sets the value that
    // the next read expects.
    const QMetaProperty property = holder.metaObject()->property(holder.metaObject()->indexOfProperty("eOrientation"));
    // The kind decides how a property is treated when it is stored. An enumeration must be
    // recognised as such and not as a plain number, or its identifier would be lost.
    EXPECT_EQ(ClassRegistry::kindOf(property), PropertyKind::Enumeration);
    const QMetaEnum meta = property.enumerator();
    // Goes from the property value to the ordinal, from the ordinal to the identifier, and then to
    // lower case: oSouth becomes "osouth".
    EXPECT_EQ(QString::fromLatin1(meta.valueToKey(property.read(&holder).toInt())).toLower(), "osouth");
    // The variant carries the enumeration type itself, so the write goes through SeteOrientation.
    // The next line reads the ordinal of oNorth, 8, back through the same property.
    ASSERT_TRUE(property.write(&holder, QVariant::fromValue(KXEnums::QDOrientations::oNorth)));
    EXPECT_EQ(property.read(&holder).toInt(), 8);
    EXPECT_EQ(meta.keyToValue("oNorthEast"), 7);

    // Through the Name=Value codec: written as the lower-cased identifier, read back by it.
    const PublishedProperty *published = ClassRegistry::findProperty(holder.metaObject(), "eOrientation");
    // The pointer is dereferenced in the calls below, so the test has to stop here if the property
    // is not among the published ones.
    ASSERT_NE(published, nullptr);
    QString text;
    // Formats the current value, which is still oNorth from the write above, and puts the text
    // into the last argument. The return value only tells whether it worked.
    ASSERT_TRUE(NameValueCodec::bFormatValue(&holder, *published, text));
    EXPECT_EQ(text, "onorth");
    // The codec writes lower case, yet this text is in mixed case: reading accepts the identifier
    // however it is cased. The getter then shows that the value reached the member itself.
    ASSERT_TRUE(NameValueCodec::bApplyValue(&holder, *published, "oNorthWest"));
    EXPECT_EQ(holder.GeteOrientation(), KXEnums::QDOrientations::oNorthWest);
}

// Guards the direction the other tests cannot see. They walk the table and so find rows without a
// registered class; this one walks the registry and finds registered classes without a row, which
// would otherwise go untested unnoticed.
TEST(EnumCatalogue, EveryRegisteredEnumerationIsInTheCatalogue)
{
    QSet<QString> catalogue;
    for (const ClassCase &c : kClasses)
        catalogue.insert(QString::fromLatin1(c.name));
    const QMetaObject *base = &TKXEnumObject::staticMetaObject;
    for (const QString &name : ClassRegistry::instance().classNames()) {
        const QMetaObject *meta = ClassRegistry::instance().find(name);
        // The registry also answers for classes that are no enumerations, so only those derived
        // from TKXEnumObject count. The base class itself is left out, since it has no row in the
        // table.
        if (meta != base && ClassRegistry::inheritsFrom(meta, base))
            EXPECT_TRUE(catalogue.contains(name)) << qPrintable(name);
    }
    // A name listed twice enters the set once, so the set would be smaller than the table. Equal
    // sizes prove that no row is repeated.
    EXPECT_EQ(catalogue.size(), int(std::size(kClasses)));
}

} // namespace

#include "EnumCatalogueTest.moc"
