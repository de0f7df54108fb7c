// The codes the model sends unchanged: orientation and inclination ordinals, adjacency codes, F_x kinds,
// element thermal-bridge modes, ventilation types and the tightness category.
#include "KernelTestSupport.h"
#include "GroundModule.h"
#include "ZoneInputResolver.h"

#include <gtest/gtest.h>

using namespace din18599;

namespace {

// The balance input of a zone, resolved as a run resolves it.
ZoneBalanceInput resolved(const BuildingModel &building, Zone &zone, const kxtest::RecordingCalculator &k)
{
    const ClimateRegion *climate = k.calculator.library().climate("");
    EXPECT_NE(climate, nullptr);
    ZoneInputResolver resolver(building, *climate, [&](std::string_view id) { return k.calculator.profile(id); }, {});
    ZoneBalanceInput input;
    EXPECT_TRUE(resolver.resolve(zone, input));
    return input;
}

} // namespace

TEST(ElementCodes, OrientationAndInclinationOrdinalsGiveAzimuthAndTilt)
{
    struct Row { Orientation orientation; Incline incline; double azimuth, tilt; };
    const Row rows[] = {{Orientation::North, Incline::Vertical, 0, 90},      {Orientation::NorthEast, Incline::Deg60, 45, 60},
                        {Orientation::East, Incline::Deg45, 90, 45},         {Orientation::SouthEast, Incline::Deg30, 135, 30},
                        {Orientation::South, Incline::Vertical, 180, 90},    {Orientation::SouthWest, Incline::Vertical, 225, 90},
                        {Orientation::West, Incline::Vertical, 270, 90},     {Orientation::NorthWest, Incline::Vertical, 315, 90},
                        {Orientation::None, Incline::Horizontal, 0, 0}};
    for (const Row &row : rows) {
        OpaqueElement e("E");
        e.setOrientation(row.orientation);
        e.setInclination(row.incline);
        EXPECT_DOUBLE_EQ(e.orientation(), row.azimuth) << static_cast<int>(row.orientation);
        EXPECT_DOUBLE_EQ(e.inclination(), row.tilt) << static_cast<int>(row.incline);
    }
    // Not set: vertical, facing north.
    OpaqueElement plain("P");
    EXPECT_DOUBLE_EQ(plain.inclination(), 90.0);
    EXPECT_DOUBLE_EQ(plain.orientation(), 0.0);
}

TEST(ElementCodes, SouthWallGetsTheSouthIrradianceAndTheRoofTheHorizontal)
{
    kxtest::RecordingCalculator k;
    BuildingModel building("B");
    Zone *zone = kxtest::OfficeBox::build(building);
    const ClimateRegion *climate = k.calculator.library().climate("");
    ASSERT_NE(climate, nullptr);
    const ZoneBalanceInput input = resolved(building, *zone, k);

    // The box's windows in wall order N, E, S, W; the opaque parts are the four walls and the roof.
    ASSERT_EQ(input.apertures.size(), 4u);
    ASSERT_EQ(input.opaque.size(), 5u);
    const SolarAperture &south = input.apertures[2];
    EXPECT_DOUBLE_EQ(south.azimuth, 180.0);
    EXPECT_DOUBLE_EQ(south.tilt, 90.0);
    const OpaqueSolar &roof = input.opaque[4];
    EXPECT_DOUBLE_EQ(roof.tilt, 0.0);
    for (int m = 0; m < 12; ++m) {
        const auto mi = static_cast<std::size_t>(m);
        EXPECT_DOUBLE_EQ(south.irradiance[mi], climate->irradiance(m, 180.0, 90.0)) << m;
        EXPECT_DOUBLE_EQ(input.opaque[2].irradiance[mi], climate->irradiance(m, 180.0, 90.0)) << m;
        EXPECT_DOUBLE_EQ(roof.irradiance[mi], climate->irradiance(m, 0.0, 0.0)) << m;
    }
    EXPECT_GT(south.irradiance[5], input.apertures[0].irradiance[5] * 1.2); // June: south well above north
}

TEST(ElementCodes, EachAdjacencyCodeGivesItsElementResult)
{
    // A 10 m² element of U 1.0 added to the box (thermal bridges 0.05 W/(m²K) from the zone).
    struct Row
    {
        const char *what;
        AdjacencyCode code;
        const char *zoneA, *zoneB;
        FxKind kind;
        double outside, unheated, ground, otherZone; // the change of the zone's transmission split, W/K
        double fx;
    };
    const Row rows[] = {
        {"outside air", AdjacencyCode::OutsideAir, "Z1", "", FxKind::Plain, 10.5, 0, 0, 0, 1.0},
        {"ground", AdjacencyCode::Ground, "Z1", "", FxKind::Plain, 0, 0, 0.6 * 10.5, 0, 0.6},
        {"elevated floor", AdjacencyCode::Ground, "Z1", "", FxKind::ElevatedFloor, 0, 0, 0.9 * 10.5, 0, 0.9},
        {"unheated space", AdjacencyCode::UnheatedSpace, "Z1", "", FxKind::Plain, 0, 0.5 * 10.5, 0, 0, 0.5},
        {"separation with F_x", AdjacencyCode::OutsideAir, "Z1", "", FxKind::ToLowHeatedRoom, 0, 0.35 * 10.5, 0, 0, 0.35},
        {"zone to zone, wall", AdjacencyCode::ZoneToZoneWall, "Z1", "Z2", FxKind::NoFactor, 0, 0, 0, 10, 1.0},
        {"zone to zone, ceiling", AdjacencyCode::ZoneToZoneCeiling, "Z1", "Z2", FxKind::NoFactor, 0, 0, 0, 10, 1.0},
    };
    kxtest::RecordingCalculator k;
    BuildingModel reference("R");
    kxtest::OfficeBox::build(reference, "Z1");
    kxtest::OfficeBox::build(reference, "Z2");
    k.calculator.calculate(reference);
    const TransmissionSplit &before = reference.zone("Z1")->results().transmission;
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        BuildingModel building("B");
        Zone *zone = kxtest::OfficeBox::build(building, "Z1");
        kxtest::OfficeBox::build(building, "Z2");
        OpaqueElement *e = zone->createElement("X", "Bauteil");
        e->setAdjacency(row.code, row.zoneA, row.zoneB);
        e->setFxKind(row.kind);
        e->setNetArea(10);
        e->setUValue(1.0);
        e->setInclination(Incline::Horizontal);
        k.calculator.calculate(building);
        const TransmissionSplit &after = zone->results().transmission;
        EXPECT_NEAR(after.outside - before.outside, row.outside, 1e-9);
        EXPECT_NEAR(after.unheated - before.unheated, row.unheated, 1e-9);
        EXPECT_NEAR(after.ground - before.ground, row.ground, 1e-9);
        EXPECT_NEAR(after.otherZone - before.otherZone, row.otherZone, 1e-9);
        if (row.otherZone == 0)
            EXPECT_NEAR(e->number(elementkey::resultFx), row.fx, 1e-12);
        EXPECT_EQ(e->adjacentZone(), std::string(row.zoneB));
    }
}

TEST(ElementCodes, FxKindsFollowTheTableOfFactors)
{
    // B' 8 m (middle band); an insulated floor (R > 1).
    struct Row { FxKind kind; AdjacencyCode code; double fx; };
    const Row rows[] = {{FxKind::Roof, AdjacencyCode::OutsideAir, 1.0},
                        {FxKind::CeilingToUnheatedAttic, AdjacencyCode::OutsideAir, 0.8},
                        {FxKind::ToUnheatedRoom, AdjacencyCode::OutsideAir, 0.5},
                        {FxKind::GlazedAnnexDouble, AdjacencyCode::OutsideAir, 0.7},
                        {FxKind::HeatedCellarFloor, AdjacencyCode::Ground, 0.40},
                        {FxKind::HeatedCellarWall, AdjacencyCode::Ground, 0.60},
                        {FxKind::FloorOnGround, AdjacencyCode::Ground, 0.50},
                        {FxKind::FloorOnGroundGroundWater, AdjacencyCode::Ground, 0.50 * 1.15},
                        {FxKind::FloorEdgeInsulationHorizontal, AdjacencyCode::Ground, 0.25},
                        {FxKind::FloorEdgeInsulationVerticalGroundWater, AdjacencyCode::Ground, 0.20 * 1.15},
                        {FxKind::ToUnheatedCellarInsulated, AdjacencyCode::OutsideAir, 0.50},
                        {FxKind::ToUnheatedCellar, AdjacencyCode::UnheatedSpace, 0.65},
                        {FxKind::ElevatedFloor, AdjacencyCode::Ground, 0.9}};
    for (const Row &row : rows) {
        SCOPED_TRACE(static_cast<int>(row.kind));
        BuildingModel building("B");
        Zone *zone = kxtest::OfficeBox::build(building);
        OpaqueElement *e = zone->createElement("X", "Bauteil");
        e->setAdjacency(row.code, "Z1");
        e->setFxKind(row.kind);
        e->setNetArea(10);
        e->setUValue(0.2);
        e->setNumber(elementkey::characteristicDimension, 8.0);
        EXPECT_NEAR(GroundModule::resolve(*e, *zone), row.fx, 1e-12);
    }
}

TEST(ElementCodes, ElementThermalBridgeModes)
{
    struct Row { ElementBridgeMode mode; double surcharge; };
    const Row rows[] = {{ElementBridgeMode::None, 0.0},     {ElementBridgeMode::Standard, 0.10},
                        {ElementBridgeMode::InnerInsulation, 0.15}, {ElementBridgeMode::Reduced, 0.05},
                        {ElementBridgeMode::Entered, 0.07}, {ElementBridgeMode::Detailed, 0.0},
                        {ElementBridgeMode::AsZone, 0.12}};
    for (const Row &row : rows) {
        OpaqueElement e("E");
        e.setThermalBridgeMode(row.mode);
        e.setNumber(elementkey::thermalBridgeSurcharge, 0.07);
        EXPECT_NEAR(e.thermalBridge(0.12), row.surcharge, 1e-12) << static_cast<int>(row.mode);
        EXPECT_EQ(e.thermalBridgeMode(), row.mode);
    }
    // A stored number outside the modes (an old or damaged file) reads as the zone's surcharge.
    OpaqueElement odd("O");
    odd.setInteger("thermalBridgeMode", 9);
    EXPECT_EQ(odd.thermalBridgeMode(), ElementBridgeMode::AsZone);
    EXPECT_DOUBLE_EQ(OpaqueElement("U").thermalBridge(0.12), 0.12); // not set: as the zone
}

TEST(ElementCodes, EachVentilationTypeGivesItsFlows)
{
    // 1 1/h of 300 m³ as design flow; the exhaust follows the supply unless entered.
    struct Row { int airConditioning; VentilationType type; double supply, exhaust; };
    using enum VentilationType;
    const Row rows[] = {{1, SupplyPartial, 300, 0},           {1, Exhaust, 0, 300}, {1, SupplyExhaustPartial, 300, 300},
                        {1, SupplyExhaust, 300, 300},         {1, Other, 300, 300}, {1, Supply, 300, 0},
                        {0, SupplyExhaust, 0, 0}};
    kxtest::RecordingCalculator k;
    for (const Row &row : rows) {
        SCOPED_TRACE(static_cast<int>(row.type));
        BuildingModel building("B");
        Zone *zone = kxtest::OfficeBox::build(building);
        zone->setInteger(zonekey::staticConditioning, 3);
        zone->setInteger(zonekey::airConditioning, row.airConditioning);
        zone->ventilation().setType(row.type);
        zone->ventilation().setNumber(ventilationkey::supplyAirChange, 1.0);
        k.calculator.calculate(building);
        const AirHandlingResult &air = zone->results().airHandling;
        EXPECT_EQ(air.hasResults, row.airConditioning != 0);
        EXPECT_DOUBLE_EQ(air.supplyFlow, row.supply);
        EXPECT_DOUBLE_EQ(air.exhaustFlow, row.exhaust);
    }
}

TEST(ElementCodes, SystemRunsOnDaysOfNonUseOnlyWhenNotSwitchedOff)
{
    kxtest::RecordingCalculator k;
    BuildingModel off("O"), on("N");
    for (BuildingModel *b : {&off, &on}) {
        Zone *zone = kxtest::OfficeBox::build(*b);
        zone->setInteger(zonekey::airConditioning, 1);
        zone->ventilation().setType(VentilationType::SupplyExhaust);
        if (b == &on)
            zone->ventilation().setFlag(ventilationkey::offOnNonUseDays, false);
        k.calculator.calculate(*b);
    }
    const AirHandlingResult &a = off.zone("Z1")->results().airHandling;
    const AirHandlingResult &b = on.zone("Z1")->results().airHandling;
    EXPECT_GT(b.hoursOperation, a.hoursOperation + 1000.0);
}

TEST(ElementCodes, AnEnteredN50CountsWhateverTheTightnessCategory)
{
    kxtest::RecordingCalculator k;
    BuildingModel building("B");
    Zone *zone = kxtest::OfficeBox::build(building);
    ZoneVentilation &vent = zone->ventilation();
    vent.setNumber(ventilationkey::windExposure, 0.07);
    vent.setNumber(ventilationkey::n50, 3.0);
    for (int category : {0, 1, 2, 4}) {
        vent.setInteger(ventilationkey::tightnessCategory, category);
        EXPECT_NEAR(resolved(building, *zone, k).infiltrationUse, 3.0 * 0.07, 1e-12) << category;
    }
    // Without an entered value the category's value counts: category II 4.0 1/h, also as a standard pair.
    vent.setInteger(ventilationkey::tightnessCategory, 2);
    vent.erase(ventilationkey::n50);
    EXPECT_NEAR(resolved(building, *zone, k).infiltrationUse, 4.0 * 0.07, 1e-12);
    vent.setStandardPair(ventilationkey::n50, true, 3.0);
    EXPECT_NEAR(resolved(building, *zone, k).infiltrationUse, 4.0 * 0.07, 1e-12);
    EXPECT_DOUBLE_EQ(vent.number(ventilationkey::n50), 4.0);
}
