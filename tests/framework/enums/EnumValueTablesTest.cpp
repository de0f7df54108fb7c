// The value tables and identifier tables that single enumeration classes carry.
#include "enums/KXEnumClassesBuilding.h"
#include "enums/KXEnumClassesEnvelope.h"
#include "enums/KXEnumClassesLighting.h"
#include "enums/TQDGlazingValues.h"

#include "FakeEnumTexts.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

TKXCurrency fx(double value) { return TKXCurrency(value); }

template <class T>
struct Made
{
    Made() : object(kxCreate<T>()) {}
    ~Made() { kxFree(object); }
    T *operator->() const { return object; }
    T *object;
};

// ---- orientations

struct RotateCase { int ordinal, steps, expected; };
void PrintTo(const RotateCase &c, std::ostream *os) { *os << "iRotate(" << c.ordinal << ", " << c.steps << ")"; }
class Rotate : public ::testing::TestWithParam<RotateCase> {};
TEST_P(Rotate, TurnsByEighths)
{
    EXPECT_EQ(TQDOrientations::iRotate(GetParam().ordinal, GetParam().steps), GetParam().expected);
}
INSTANTIATE_TEST_SUITE_P(Orientations, Rotate, ::testing::Values(
    RotateCase{8, 1, 7},      // north -> north-east
    RotateCase{1, -4, 8},     // south -> north
    RotateCase{4, 16, 4},     // two full turns
    RotateCase{0, 3, 0},      // no orientation stays none
    RotateCase{6, 1, 8},      // north-west -> north (wraps)
    RotateCase{7, -1, 8},     // north-east -> north
    RotateCase{2, 2, 3},      // south-east -> south-west
    RotateCase{5, -9, 3},     // west -> south-west (more than a turn back)
    RotateCase{9, 0, 6},      // an ordinal without a compass position counts as position 0
    RotateCase{200, 1, 8}));

TEST(OrientationPositions, OldCompassPositionsBecomeOrdinalsOtherCodesStay)
{
    const int ordinals[] = {0, 8, 7, 4, 2, 1, 3, 5, 6};
    for (int position = 0; position <= 8; ++position)
        EXPECT_EQ(TQDOrientations::iOrdinalOfPosition(position), ordinals[position]) << position;
    EXPECT_EQ(TQDOrientations::iOrdinalOfPosition(9), 9);
    EXPECT_EQ(TQDOrientations::iOrdinalOfPosition(-1), -1);
    // Not its own inverse: renumbering twice does not give back the first codes.
    EXPECT_NE(TQDOrientations::iOrdinalOfPosition(TQDOrientations::iOrdinalOfPosition(3)), 3);
    // The rotation counts in the same positions: one eighth from north (position 1) is position 2.
    EXPECT_EQ(TQDOrientations::iRotate(TQDOrientations::iOrdinalOfPosition(1), 1), TQDOrientations::iOrdinalOfPosition(2));
}

TEST(Orientations, IdentifiersOfOneToEight)
{
    EXPECT_EQ(TQDOrientations::strGetIdent(1), "oSouth");
    EXPECT_EQ(TQDOrientations::strGetIdent(7), "oNorthEast");
    EXPECT_EQ(TQDOrientations::strGetIdent(8), "oNorth");
    EXPECT_EQ(TQDOrientations::strGetIdent(0), "");
    EXPECT_EQ(TQDOrientations::strGetIdent(9), "");
}

// ---- inclinations

struct AngleCase { double angle; int expected; };
void PrintTo(const AngleCase &c, std::ostream *os) { *os << c.angle << " degrees"; }
class Angle : public ::testing::TestWithParam<AngleCase> {};
TEST_P(Angle, EachBoundBelongsToTheLowerClass)
{
    Made<TQDInclines> e;
    e->pSetByAngle(fx(GetParam().angle));
    EXPECT_EQ(e->GeteValue(), GetParam().expected);
}
INSTANTIATE_TEST_SUITE_P(Inclines, Angle, ::testing::Values(
    AngleCase{0, 0}, AngleCase{15, 0}, AngleCase{15.0001, 1}, AngleCase{37.5, 1}, AngleCase{37.5001, 2},
    AngleCase{52.5, 2}, AngleCase{52.5001, 3}, AngleCase{75, 3}, AngleCase{75.0001, 4}, AngleCase{90, 4},
    AngleCase{-10, 0}, AngleCase{180, 4}));

// ---- glazing values

struct GCase { int glazing, sunProtection; double expected; };
void PrintTo(const GCase &c, std::ostream *os) { *os << "g(" << c.glazing << ", " << c.sunProtection << ")"; }
class GValue : public ::testing::TestWithParam<GCase> {};
TEST_P(GValue, FromTheTableAndZeroOutsideIt)
{
    EXPECT_EQ(TQDGlazingValues::nGetGValue(GetParam().glazing, GetParam().sunProtection), fx(GetParam().expected));
}
INSTANTIATE_TEST_SUITE_P(Glazing, GValue, ::testing::Values(
    GCase{0, 0, 0.87}, GCase{0, 13, 0.26}, GCase{11, 0, 0.51}, GCase{11, 13, 0.20}, GCase{4, 6, 0.10},
    GCase{7, 2, 0.03}, GCase{12, 0, 0}, GCase{0, 14, 0}, GCase{-1, 0, 0}, GCase{0, -1, 0}, GCase{255, 255, 0}));

TEST(Glazing, FactorsAndLightTransmittanceByGlazing)
{
    EXPECT_EQ(TQDGlazingValues::nGetGlazingFactor(0), fx(0.85));
    EXPECT_EQ(TQDGlazingValues::nGetGlazingFactor(11), fx(0.40));
    EXPECT_EQ(TQDGlazingValues::nGetGlazingFactor(12), fx(0));
    EXPECT_EQ(TQDGlazingValues::nGetLightTransmittance(0), fx(0.90));
    EXPECT_EQ(TQDGlazingValues::nGetLightTransmittance(10), fx(0.40));
    EXPECT_EQ(TQDGlazingValues::nGetLightTransmittance(11), fx(0.51));
    EXPECT_EQ(TQDGlazingValues::nGetLightTransmittance(12), fx(0));
    EXPECT_EQ(TQDGlazingValues::nGetLightTransmittance(-1), fx(0));
}

// ---- roof lights

TEST(RoofLights, ReferenceValuesOfTheCurrentTypeAndZeroPastTheTable)
{
    Made<TQDRoofLightDomeRefValue> e;
    EXPECT_EQ(e->nGetUValue(), fx(5.40));
    EXPECT_EQ(e->nGetRefValue2(), fx(0.85));
    EXPECT_EQ(e->nGetRefValue3(), fx(0.92));
    e->SeteValue(16);
    EXPECT_EQ(e->nGetUValue(), fx(1.85));
    EXPECT_EQ(e->nGetRefValue2(), fx(0.47));
    EXPECT_EQ(e->nGetRefValue3(), fx(0.42));
    e->SeteValue(29);
    EXPECT_EQ(e->nGetUValue(), fx(1.10));
    EXPECT_EQ(e->nGetRefValue3(), fx(0.70));
    e->SeteValue(30);
    EXPECT_EQ(e->nGetUValue(), fx(0));
    EXPECT_EQ(e->nGetRefValue2(), fx(0));
    EXPECT_EQ(e->nGetRefValue3(), fx(0));
}

// ---- absorptance, thermal bridges, ground, wind shielding, heat capacity

TEST(SurfaceAlpha, ColourClassesAndZeroAboveEight)
{
    Made<TQDSurfaceAlpha> e;
    EXPECT_EQ(e->nGetAlpha(), fx(0.6)) << "default class 1";
    const double expected[] = {0.4, 0.6, 0.8, 0.8, 0.6, 0.6, 0.8, 0.2, 0.6, 0};
    for (int ordinal = 0; ordinal <= 9; ++ordinal) {
        e->SeteValue(ordinal);
        EXPECT_EQ(e->nGetAlpha(), fx(expected[ordinal])) << ordinal;
    }
}

TEST(ThermalBridge, SurchargesOfTheFlatRateModes)
{
    EXPECT_DOUBLE_EQ(TQDThermalBridge::nGetThermalBridge(1), 0.10);
    EXPECT_DOUBLE_EQ(TQDThermalBridge::nGetThermalBridge(2), 0.15);
    EXPECT_DOUBLE_EQ(TQDThermalBridge::nGetThermalBridge(3), 0.05);
    for (int ordinal : {0, 4, 5, 6, 255, -1})
        EXPECT_DOUBLE_EQ(TQDThermalBridge::nGetThermalBridge(ordinal), 0.0) << ordinal;
}

TEST(Ground, ConductivityAndHeatCapacityOfTheCategories)
{
    Made<TQDGroundType> e;
    const double lambda[] = {1.5, 2.0, 3.5, 0};
    const double rhoC[] = {3e6, 2e6, 2e6, 0};
    for (int ordinal = 0; ordinal <= 3; ++ordinal) {
        e->SeteValue(ordinal);
        EXPECT_EQ(e->nGetLambda(), fx(lambda[ordinal])) << ordinal;
        EXPECT_EQ(e->nGetRhoC(), fx(rhoC[ordinal])) << ordinal;
    }
}

TEST(Location, WindShieldingFactor)
{
    Made<TQDLocation> e;
    const double fw[] = {0.02, 0.05, 0.10, 0};
    for (int ordinal = 0; ordinal <= 3; ++ordinal) {
        e->SeteValue(ordinal);
        EXPECT_EQ(e->nGetFW(), fx(fw[ordinal])) << ordinal;
    }
}

TEST(CWirk, EffectiveHeatCapacity)
{
    EXPECT_EQ(TQDCalculateCWirk::nGetCWirk(0), fx(0));
    EXPECT_EQ(TQDCalculateCWirk::nGetCWirk(1), fx(50));
    EXPECT_EQ(TQDCalculateCWirk::nGetCWirk(2), fx(90));
    EXPECT_EQ(TQDCalculateCWirk::nGetCWirk(3), fx(130));
    EXPECT_EQ(TQDCalculateCWirk::nGetCWirk(4), fx(0));
}

// ---- construction groups of the assistant

TEST(ConstructionGroups, TextsOfAGroupInTheirOrder)
{
    FakeEnumTexts texts;
    KXEnumTextList list;
    for (int ordinal = 0; ordinal <= 14; ++ordinal)
        list.append({QStringLiteral("Typ %1").arg(ordinal), ordinal});
    texts.setBoth("TQDConstructionTypeSimple", list);
    Made<TQDConstructionTypeSimple> e;
    e->pSetLanguage(&texts);
    QStringList lines = {"alt"};
    e->pGetTextsOfGroup(lines, 5);
    EXPECT_EQ(lines, QStringList({"Typ 9", "Typ 8", "Typ 10", "Typ 11"}));
    e->pGetTextsOfGroup(lines, 1);
    EXPECT_EQ(lines, QStringList({"Typ 1", "Typ 0"}));
    e->pGetTextsOfGroup(lines, 8);
    EXPECT_EQ(lines, QStringList({"Typ 5"}));
    for (int group : {0, 10, -1}) {
        e->pGetTextsOfGroup(lines, group);
        EXPECT_TRUE(lines.isEmpty()) << group;
    }
}

TEST(ConstructionGroups, DefaultTypeOfAGroup)
{
    Made<TQDConstructionTypeSimple> e;
    const int expected[] = {0, 1, 2, 4, 6, 9, 12, 14, 5, 1};
    for (int group = 0; group <= 9; ++group) {
        e->pSetByGroup(group);
        EXPECT_EQ(e->GeteValue(), expected[group]) << group;
    }
    e->SeteValue(7);
    e->pSetByGroup(10);
    EXPECT_EQ(e->GeteValue(), 7) << "an unknown group leaves the type";
}

// ---- identifiers

TEST(UserProfiles, IdentifiersOfTheStandardProfiles)
{
    EXPECT_EQ(TQDUserProfile::strGetIdent(1), "u01_Single_Office");
    EXPECT_EQ(TQDUserProfile::strGetIdent(14), "u14_kitchen_in_nonresidental_buildings");
    EXPECT_EQ(TQDUserProfile::strGetIdent(33), "u33_parking_garage_public_use");
    EXPECT_EQ(TQDUserProfile::strGetIdent(34), "w01_ResidentialBuilding_EFH");
    EXPECT_EQ(TQDUserProfile::strGetIdent(35), "w02_ResidentialBuilding_MFH");
    EXPECT_EQ(TQDUserProfile::strGetIdent(0), "");
    EXPECT_EQ(TQDUserProfile::strGetIdent(36), "");
    for (int ordinal = 1; ordinal <= 35; ++ordinal)
        EXPECT_TRUE(TQDUserProfile::strGetIdent(ordinal).startsWith(ordinal <= 33 ? QStringLiteral("u%1_").arg(ordinal, 2, 10, QChar('0'))
                                                                                 : QStringLiteral("w")))
            << ordinal;
}

TEST(DHWDemands, IdentifiersOfTheBuildingUses)
{
    Made<TQDApproxDHWDemand> e;
    EXPECT_EQ(e->strGetIdent(), "dhw01_OfficeBuilding") << "default 1";
    e->SeteValue(15);
    EXPECT_EQ(e->strGetIdent(), "dhw15_Backery");
    e->SeteValue(20);
    EXPECT_EQ(e->strGetIdent(), "dhw20_Dairy");
    e->SeteValue(0);
    EXPECT_EQ(e->strGetIdent(), "");
    e->SeteValue(21);
    EXPECT_EQ(e->strGetIdent(), "");
}

TEST(Humidification, IdentifiersBothWays)
{
    EXPECT_EQ(TQDHumidificationRequirement::strGetIdent(0), "NoRequirements");
    EXPECT_EQ(TQDHumidificationRequirement::strGetIdent(1), "WithTolerance");
    EXPECT_EQ(TQDHumidificationRequirement::strGetIdent(2), "NoTolerance");
    EXPECT_EQ(TQDHumidificationRequirement::strGetIdent(7), "NoRequirements");
    EXPECT_EQ(TQDHumidificationRequirement::iGetValueByIdent("WithTolerance"), 1);
    EXPECT_EQ(TQDHumidificationRequirement::iGetValueByIdent("NoTolerance"), 2);
    EXPECT_EQ(TQDHumidificationRequirement::iGetValueByIdent("NoRequirements"), 0);
    EXPECT_EQ(TQDHumidificationRequirement::iGetValueByIdent("withtolerance"), 0) << "exact comparison";
}

TEST(EnergySources, IdentifiersOfTheCarriers)
{
    Made<TQDEnergySource> e;
    e->SeteValue(10);
    EXPECT_EQ(e->strGetIdent(-1), "id_Electrical");
    EXPECT_EQ(e->strGetIdent(), "id_Electrical");
    EXPECT_EQ(e->strGetIdent(0), "id_FuelOil");
    EXPECT_EQ(e->strGetIdent(11), "id_Environmental");
    EXPECT_EQ(e->strGetIdent(12), "");
    EXPECT_EQ(TQDEnergySource::iGetValueByIdent("id_NaturalGas"), 1);
    EXPECT_EQ(TQDEnergySource::iGetValueByIdent("id_Environmental"), 11);
    EXPECT_EQ(TQDEnergySource::iGetValueByIdent("id_FuelOil"), 0);
    EXPECT_EQ(TQDEnergySource::iGetValueByIdent(""), 0);
    EXPECT_EQ(TQDEnergySource::iGetValueByIdent("ID_NATURALGAS"), 0);
    for (int ordinal = 0; ordinal <= 11; ++ordinal)
        EXPECT_EQ(TQDEnergySource::iGetValueByIdent(TQDEnergySource::strGetIdentOf(ordinal)), ordinal);
}

TEST(EnergySourceCategories, KernelCodesAndColours)
{
    const int kernel[] = {0, 1, 2, 3, 4, 0, 0, 0};
    const quint32 colour[] = {0x804000, 0xB0C4DE, 0xD3D3D3, 0xFFFF00, 0xB7ED52, 0x010000, 0xD7C9AA, 0x499655};
    for (int category = 0; category <= 7; ++category) {
        EXPECT_EQ(TKXEnergySourceCategory::iGetKernelCategory(category), kernel[category]) << category;
        EXPECT_EQ(TKXEnergySourceCategory::iGetCategoryColor(category, 0x123456), colour[category]) << category;
    }
    EXPECT_EQ(TKXEnergySourceCategory::iGetKernelCategory(8), 0);
    EXPECT_EQ(TKXEnergySourceCategory::iGetCategoryColor(8, 0x123456), 0x123456u);
    EXPECT_EQ(TKXEnergySourceCategory::iGetCategoryColor(-1, 0x123456), 0x123456u);
}

} // namespace
