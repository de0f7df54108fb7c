// The EnEV reference building and the requirement figures (qP, H'T).
#include "AirHandling.h"
#include "EnevFigures.h"
#include "KernelError.h"
#include "KernelTestSupport.h"
#include "Lighting.h"
#include "Plant.h"
#include "PlantInput.h"
#include "PlantTestBox.h"
#include "ReferenceBox.h"
#include "ReferenceModule.h"
#include "Serialiser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <tuple>
#include <set>
#include <unistd.h>

using namespace din18599;
namespace pk = din18599::plantkey;

using kxtest::PlantedBox;
using kxtest::Runner;
using kxtest::addCoolZone;

TEST(ReferenceBuilding, EnvelopeTakesTheReferenceValuesOfTheZonesSetPointClass)
{
    Runner run;
    PlantedBox box;
    // A second zone on its own profile at 15 °C, with the same envelope.
    Zone *low = addCoolZone(run, box);
    // A glazed wall between the zones and a floor above outside air (a flat lower boundary).
    OpaqueElement *inner = low->createElement("Z2-inner", "Innenwand");
    inner->setAdjacency(AdjacencyCode::ZoneToZoneWall, "Z2", "Z1");
    inner->setNetArea(10.0);
    inner->setUValue(1.5);
    Window *innerWindow = inner->createWindow(ElementKind::Window, "Z2-inner-window");
    innerWindow->setArea(2.0);
    innerWindow->setUValue(2.8);
    OpaqueElement *overhang = box.zone->createElement("Z1-overhang", "Auskragung");
    overhang->setAdjacency(AdjacencyCode::Ground);
    overhang->setFxKind(FxKind::ElevatedFloor);
    overhang->setNetArea(5.0);
    overhang->setUValue(0.6);
    overhang->setInclination(Incline::Horizontal);
    auto reference = run.both(box.building);
    ASSERT_EQ(run.k.calculator.events().refStepStatus(), 0);

    struct Row { const char *zone; double wall, roof, floor, window, bridge; };
    for (const Row &row : {Row{"Z1", 0.28, 0.20, 0.35, 1.30, 0.05}, Row{"Z2", 0.35, 0.35, 0.35, 1.90, 0.10}}) {
        const std::string z = row.zone;
        const Zone *zone = reference->zone(z);
        ASSERT_NE(zone, nullptr) << z;
        EXPECT_DOUBLE_EQ(zone->element(z + "-wall-S")->uValue(), row.wall) << z;
        EXPECT_DOUBLE_EQ(zone->element(z + "-roof")->uValue(), row.roof) << z;
        EXPECT_DOUBLE_EQ(zone->element(z + "-floor")->uValue(), row.floor) << z;
        const Window *w = reference->window(z + "-window-S");
        EXPECT_DOUBLE_EQ(w->uValue(), row.window) << z;
        EXPECT_DOUBLE_EQ(w->gPerpendicular(), 0.60) << z;
        EXPECT_DOUBLE_EQ(w->number(windowkey::lightTransmission), 0.78) << z;
        EXPECT_EQ(zone->thermalBridgeMode(), ThermalBridgeMode::Entered) << z;
        EXPECT_DOUBLE_EQ(zone->number(zonekey::thermalBridgeSurcharge), row.bridge) << z;
        EXPECT_EQ(zone->ventilation().integer(ventilationkey::tightnessCategory), 1) << z;
        // category I without mechanical ventilation: n50 = 2 1/h, stored back as the standard value
        EXPECT_DOUBLE_EQ(zone->ventilation().number(ventilationkey::n50), 2.0) << z;
    }
    EXPECT_DOUBLE_EQ(reference->zone("Z2")->element("Z2-inner")->uValue(), 1.5);
    EXPECT_DOUBLE_EQ(reference->window("Z2-inner-window")->uValue(), 2.8);
    EXPECT_DOUBLE_EQ(reference->zone("Z1")->element("Z1-overhang")->uValue(), 0.28);
    // The building itself is untouched.
    EXPECT_DOUBLE_EQ(box.building.zone("Z2")->element("Z2-wall-S")->uValue(), kxtest::OfficeBox::wallU);
    EXPECT_EQ(box.building.child("UH")->child("UH#reference-boiler"), nullptr);

    // Plant: the heat pump becomes a condensing oil boiler; the circuit runs 55/45 with 70 % pipe lengths and
    // radiators; the DHW unit gets solar by the zone's area and the boiler; no cooling, as the building has none.
    const KernelElement *heating = reference->child("UH");
    ASSERT_NE(heating, nullptr);
    EXPECT_EQ(heating->child("UH-hp"), nullptr);
    const KernelElement *boiler = heating->child("UH#reference-boiler");
    ASSERT_NE(boiler, nullptr);
    EXPECT_EQ(boiler->kind(), ElementKind::Boiler);
    EXPECT_EQ(boiler->integer(pk::boilerType), 4);
    EXPECT_NE(reference->carrier(boiler->text(pk::carrier)), nullptr);
    EXPECT_DOUBLE_EQ(reference->child("CH")->number(pk::supplyTemperature), 55.0);
    EXPECT_DOUBLE_EQ(reference->child("CH")->number(pk::returnTemperature), 45.0);
    EXPECT_EQ(reference->find("CH-pipe"), nullptr); // the table's network in place of the building's
    const KernelElement *referencePipe = reference->find("CH#reference-pipe-V");
    ASSERT_NE(referencePipe, nullptr);
    EXPECT_DOUBLE_EQ(referencePipe->number(pk::standardLengthShare), 0.7);
    EXPECT_EQ(reference->find("EH")->integer(pk::emissionRow), 0); // radiators, P-control 1 K
    EXPECT_FALSE(reference->child("CH")->has(pk::length)); // no supply area given: the building's geometry
    const KernelElement *solar = reference->find("UW#reference-solar");
    ASSERT_NE(solar, nullptr);
    EXPECT_NEAR(solar->number(pk::collectorArea), 0.09 * std::pow(1.5 * 100.0, 0.8), 1e-9);
    EXPECT_NEAR(reference->find("UW#reference-store")->number(pk::volume), 2.0 * std::pow(1.5 * 100.0, 0.9), 1e-9);
    for (const auto &c : reference->children()) {
        EXPECT_NE(c->kind(), ElementKind::CoolingUnit);
        EXPECT_NE(c->kind(), ElementKind::CoolingCircuit);
    }
    // Lighting: rod fluorescent lamps with electronic ballast, direct/indirect, tabular method, manual control.
    const KernelElement *domain = reference->zone("Z1")->child("L1");
    const KernelElement *light = reference->artificialLight(domain->text(lightingkey::artificialLight));
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->integer(artificiallightkey::lamp), lampkind::fluorescentElectronic);
    EXPECT_EQ(light->integer(artificiallightkey::lightingType), 1);
    EXPECT_EQ(domain->integer(lightingkey::presenceControl), 0);
    EXPECT_EQ(domain->integer(lightingkey::constantLightControl), 1);
}

TEST(ReferenceBuilding, PlantRowsFollowWhatTheBuildingHas)
{
    Runner run;
    PlantedBox box;
    // A hall of 6 m clear height, cooled, with supply and exhaust air and a decentral electric DHW heater.
    Zone *hall = kxtest::OfficeBox::build(box.building, "H");
    hall->setNetVolume(600.0);
    hall->setInteger(zonekey::staticConditioning, 3);
    hall->ventilation().setType(VentilationType::SupplyExhaustPartial);
    hall->setInteger(zonekey::airConditioning, 2);
    hall->acConfiguration().setNumber(airkey::supplyTemperatureSetPoint, 22.0);
    hall->acConfiguration().setNumber(airkey::specificFanPowerSupply, 3.0);
    hall->acConfiguration().setNumber(airkey::pressureDropExhaust, 900.0);
    box.building.child("CH")->createChild(ElementKind::RadiatorEmission, "EH-hall");
    box.building.setEmissionZoneShare("EH-hall", "H", 1.0);
    // The hall's supply air is heated by a coil on the heating unit's hot water.
    box.building.createCircuit(ElementKind::HotWaterAcCircuit, "CA")->createChild(ElementKind::HotWaterAcEmission, "EA");
    box.building.setEmissionZoneShare("EA", "H", 1.0);
    box.building.link("UH", "CA", 1.0);
    box.building.createGenerationUnit(ElementKind::CoolingUnit, "UC")->createChild(ElementKind::Chiller, "UC-chiller");
    box.building.child("UC")->createChild(ElementKind::RecoolingPump, "UC-pump")->setStandardPair(pk::pumpPower, false, 500.0);
    KernelElement *cold = box.building.createCircuit(ElementKind::CoolingCircuit, "CC");
    cold->createChild(ElementKind::CoolingEmission, "EC");
    box.building.setEmissionZoneShare("EC", "H", 1.0);
    box.building.link("UC", "CC", 1.0);
    box.building.heatingSupplyArea().setNumber(pk::length, 40.0);
    box.building.heatingSupplyArea().setNumber(pk::width, 12.0);
    box.building.heatingSupplyArea().setNumber(pk::storeys, 2.0);
    box.building.dhwSupplyArea().setNumber(pk::length, 0.0); // not given
    box.building.child("UW")->removeChild("UW-boiler");
    box.building.child("UW")->createChild(ElementKind::ElectricDhwHeater, "UW-el");

    auto reference = run.both(box.building);
    ASSERT_EQ(run.k.calculator.events().refStepStatus(), 0);
    const Zone *refHall = reference->zone("H");
    EXPECT_EQ(refHall->operationMode(), OperationMode::ShutDown); // shut-down above 4 m
    EXPECT_EQ(reference->zone("Z1")->operationMode(), OperationMode::SetBack);
    EXPECT_EQ(reference->find("EH-hall")->integer(pk::emissionRow), 4); // warm-air heating
    EXPECT_EQ(reference->find("EH")->integer(pk::emissionRow), 0);
    // The heating supply area's geometry stands for the heating circuit's pipe lengths.
    EXPECT_DOUBLE_EQ(reference->child("CH")->number(pk::length), 40.0);
    EXPECT_DOUBLE_EQ(reference->child("CH")->number(pk::width), 12.0);
    EXPECT_DOUBLE_EQ(reference->child("CH")->number(pk::storeys), 2.0);
    EXPECT_FALSE(reference->child("CW")->has(pk::length));
    EXPECT_FALSE(box.building.child("CH")->has(pk::length));
    const KernelElement &ac = refHall->acConfiguration();
    EXPECT_DOUBLE_EQ(ac.number(ackey::heatRecoveryEfficiency), 0.6);
    EXPECT_DOUBLE_EQ(ac.number(airkey::specificFanPowerSupply), 1.5);
    EXPECT_DOUBLE_EQ(ac.number(airkey::specificFanPowerExhaust), 1.0);
    EXPECT_FALSE(ac.has(airkey::pressureDropExhaust));
    EXPECT_DOUBLE_EQ(ac.number(airkey::supplyTemperatureSetPoint), 18.0);
    EXPECT_EQ(box.zone->results().enev.consideredVentilation, 0);
    EXPECT_EQ(box.building.zone("H")->results().enev.consideredVentilation, 1);
    // Cooling stays, with the reference chiller and the circuit at 14/18 °C. The chiller is air-cooled: the
    // building's re-cooling pump goes; the generator's circuit and the room cooling's have one pump each at the
    // standard power.
    ASSERT_NE(reference->find("UC#reference-chiller"), nullptr);
    EXPECT_EQ(reference->find("UC-chiller"), nullptr);
    EXPECT_EQ(reference->find("UC-pump"), nullptr);
    const KernelElement *primary = reference->find("UC#reference-pump");
    ASSERT_NE(primary, nullptr);
    EXPECT_EQ(primary->kind(), ElementKind::PrimaryCircuitPump);
    EXPECT_TRUE(primary->usesStandard(pk::pumpPower));
    const KernelElement *roomPump = reference->find("CC#reference-pump");
    ASSERT_NE(roomPump, nullptr);
    EXPECT_EQ(roomPump->kind(), ElementKind::ColdWaterPump);
    EXPECT_DOUBLE_EQ(reference->child("CC")->number(pk::supplyTemperature), 14.0);
    EXPECT_GT(box.building.enev().maximum.cooling, 0.0);
    EXPECT_GT(box.building.enev().maximum.ventilation, 0.0);
    // Decentral hot water stays decentral: an electric instantaneous heater and no solar.
    EXPECT_NE(reference->find("UW#reference-heater"), nullptr);
    EXPECT_EQ(reference->find("UW#reference-solar"), nullptr);

    // The reference model is complete: calculated on its own, its run reports no error and gives the same qP.
    run.k.events.clear();
    const double maximum = box.building.enev().maximum.total;
    run.k.calculator.calculate(*reference);
    for (const auto &[kind, m] : run.k.events)
        EXPECT_NE(kind, EventKind::Error) << m.code << " " << m.message;
    EXPECT_NEAR(reference->enev().existing.total, maximum, 1e-6 * maximum);
}

TEST(ReferenceBuilding, SolarControlGlazingKeepsItsLowerGAndLightTransmission)
{
    Runner run;
    PlantedBox box;
    Zone *low = addCoolZone(run, box);
    // key: -1 not given (the glazing's g⊥ decides), 0 / 1 as an integer, 2 the flag set
    struct Case { const char *element; double g; int key; double u, gRef, tau; };
    const Case cases[] = {
        {"Z1-wall-S", 0.60, -1, 1.30, 0.60, 0.78}, {"Z1-wall-S", 0.40, -1, 1.30, 0.35, 0.62},
        {"Z1-wall-S", 0.41, -1, 1.30, 0.60, 0.78}, {"Z1-wall-S", 0.50, 1, 1.30, 0.35, 0.62},
        {"Z1-wall-S", 0.30, 0, 1.30, 0.60, 0.78},  {"Z1-wall-S", 0.55, 2, 1.30, 0.35, 0.62},
        {"Z1-wall-S", 0.0, -1, 1.30, 0.60, 0.78},  {"Z1-roof", 0.30, -1, 1.40, 0.35, 0.62},
        {"Z2-wall-S", 0.30, -1, 1.90, 0.35, 0.62}, {"Z2-roof", 0.60, 1, 1.90, 0.35, 0.62},
    };
    int n = 0;
    for (const Case &c : cases) {
        Window *w = box.building.createWindow(ElementKind::Window, "SC" + std::to_string(++n), c.element);
        ASSERT_NE(w, nullptr);
        w->setArea(1.0);
        w->setUValue(1.1);
        w->setGPerpendicular(c.g);
        if (c.key == 2)
            w->setFlag(windowkey::solarControlGlazing, true);
        else if (c.key >= 0)
            w->setInteger(windowkey::solarControlGlazing, c.key);
    }
    auto reference = run.both(box.building);
    ASSERT_EQ(run.k.calculator.events().refStepStatus(), 0);
    n = 0;
    for (const Case &c : cases) {
        const std::string id = "SC" + std::to_string(++n);
        const Window *w = reference->window(id);
        ASSERT_NE(w, nullptr) << id;
        EXPECT_DOUBLE_EQ(w->uValue(), c.u) << id;
        EXPECT_DOUBLE_EQ(w->gPerpendicular(), c.gRef) << id;
        EXPECT_DOUBLE_EQ(w->number(windowkey::lightTransmission), c.tau) << id;
        EXPECT_DOUBLE_EQ(box.building.window(id)->gPerpendicular(), c.g) << id; // the building keeps its glazing
    }
}

TEST(ReferenceBuilding, DoorsCurtainWallsAndGlassRoofsTakeTheirRows)
{
    Runner run;
    PlantedBox box;
    Zone *low = addCoolZone(run, box);
    for (Zone *zone : {box.zone, low}) {
        const std::string z = zone->id();
        const auto door = [&](const std::string &id, AdjacencyCode adjacency, const std::string &other = {}) {
            OpaqueElement *d = zone->createDoor(z + id, "Tür");
            if (other.empty())
                d->setAdjacency(adjacency);
            else
                d->setAdjacency(adjacency, z, other);
            d->setNetArea(2.0);
            d->setUValue(2.5);
        };
        door("-door", AdjacencyCode::OutsideAir);
        door("-door-unheated", AdjacencyCode::UnheatedSpace);
        door("-door-inner", AdjacencyCode::ZoneToZoneWall, z == "Z1" ? "Z2" : "Z1");
        const auto glazing = [&](ElementKind kind, const std::string &id, const std::string &host, double g) {
            Window *w = box.building.createWindow(kind, z + id, z + host);
            w->setArea(6.0);
            w->setUValue(1.8);
            w->setGPerpendicular(g);
        };
        glazing(ElementKind::CurtainWall, "-cw", "-wall-E", 0.5);
        glazing(ElementKind::CurtainWall, "-cw-solar", "-wall-W", 0.33);
        glazing(ElementKind::GlassRoof, "-glass-roof", "-roof", 0.5);
    }
    auto reference = run.both(box.building);
    ASSERT_EQ(run.k.calculator.events().refStepStatus(), 0);

    // Rows 1.10 (doors), 1.2 (curtain walls; with solar-control glazing row 1.14) and 1.5 (glass roofs).
    struct Row { const char *id; double u, g, tau; };
    const Row rows[] = {
        {"Z1-door", 1.80, 0, 0},          {"Z1-door-unheated", 1.80, 0, 0}, {"Z1-door-inner", 2.5, 0, 0},
        {"Z1-cw", 1.40, 0.48, 0.72},      {"Z1-cw-solar", 1.40, 0.35, 0.58}, {"Z1-glass-roof", 2.70, 0.63, 0.76},
        {"Z2-door", 2.90, 0, 0},          {"Z2-door-unheated", 2.90, 0, 0}, {"Z2-door-inner", 2.5, 0, 0},
        {"Z2-cw", 1.90, 0.60, 0.78},      {"Z2-cw-solar", 1.90, 0.35, 0.58}, {"Z2-glass-roof", 2.70, 0.63, 0.76},
    };
    for (const Row &r : rows) {
        const std::string id = r.id;
        if (r.g == 0) {
            const OpaqueElement *d = reference->zone(id.substr(0, 2))->element(id);
            ASSERT_NE(d, nullptr) << id;
            EXPECT_EQ(d->kind(), ElementKind::Door) << id;
            EXPECT_DOUBLE_EQ(d->uValue(), r.u) << id;
            continue;
        }
        const Window *w = reference->window(id);
        ASSERT_NE(w, nullptr) << id;
        EXPECT_DOUBLE_EQ(w->uValue(), r.u) << id;
        EXPECT_DOUBLE_EQ(w->gPerpendicular(), r.g) << id;
        EXPECT_DOUBLE_EQ(w->number(windowkey::lightTransmission), r.tau) << id;
    }
}

TEST(ReferenceBuilding, DoorsCurtainWallsAndGlassRoofsCountInTheBuildingsTransmission)
{
    // The box of the hand calculation (H_T 102.96 W/K over 320 m²) with 2 m² of its south wall a door
    // (U 2.5), 6 m² of its east wall a curtain wall (U 1.8) and 10 m² of its roof a glass roof (U 2.0); the
    // thermal-bridge surcharge is the same on every part, so
    // H_T = 102.96 + (2.5 − 0.28) · 2 + (1.8 − 0.28) · 6 + (2.0 − 0.20) · 10 = 134.52 W/K over the same 320 m².
    Runner run;
    PlantedBox box;
    box.zone->element("Z1-wall-S")->setNetArea(22.0 - 2.0);
    box.zone->element("Z1-wall-E")->setNetArea(26.0 - 6.0);
    box.zone->element("Z1-roof")->setNetArea(90.0);
    OpaqueElement *door = box.zone->createDoor("Z1-door", "Tür");
    door->setAdjacency(AdjacencyCode::OutsideAir);
    door->setNetArea(2.0);
    door->setUValue(2.5);
    door->setOrientation(Orientation::South);
    door->setInclination(Incline::Vertical);
    Window *curtain = box.building.createWindow(ElementKind::CurtainWall, "Z1-cw", "Z1-wall-E");
    curtain->setArea(6.0);
    curtain->setUValue(1.8);
    curtain->setGPerpendicular(0.5);
    Window *glassRoof = box.building.createWindow(ElementKind::GlassRoof, "Z1-glass-roof", "Z1-roof");
    glassRoof->setArea(10.0);
    glassRoof->setUValue(2.0);
    glassRoof->setGPerpendicular(0.5);
    run.both(box.building);
    const TransmissionResult &t = box.building.enev().from19;
    EXPECT_NEAR(t.detail.sum, 134.52, 1e-6);
    EXPECT_NEAR(t.areas.sum, 320.0, 1e-9);
    EXPECT_NEAR(t.existing, 134.52 / 320.0, 1e-9);
    // The curtain wall is façade glazing (A_W), the door façade (A_AW): f_A = (18 + 6) / 120.
    EXPECT_NEAR(t.windowArea, 24.0, 1e-9);
    EXPECT_NEAR(t.opaqueOutsideArea, 120.0, 1e-9);
    EXPECT_NEAR(t.windowShare, 0.2, 1e-9);
    EXPECT_DOUBLE_EQ(door->number(elementkey::resultArea), 2.0);
    EXPECT_DOUBLE_EQ(curtain->number(windowkey::resultArea), 6.0);
}

namespace {

// The box's zone cooled by a chiller on a room-cooling circuit that serves it whole.
void addRoomCooling(PlantedBox &box)
{
    box.zone->setInteger(zonekey::staticConditioning, 3);
    box.building.createGenerationUnit(ElementKind::CoolingUnit, "UC")->createChild(ElementKind::Chiller, "UC-chiller");
    KernelElement *cold = box.building.createCircuit(ElementKind::CoolingCircuit, "CC");
    cold->createChild(ElementKind::CoolingEmission, "EC");
    box.building.setEmissionZoneShare("EC", box.zone->id(), 1.0);
    box.building.link("UC", "CC", 1.0);
}

} // namespace

TEST(ReferenceBuilding, CoolingOfSomeUsesCountsAtHalfInTheReferenceOnly)
{
    const std::set<int> half = {1, 2, 3, 8, 10, 16, 17, 18, 19, 20, 31};
    for (int profile = 0; profile <= 33; ++profile)
        EXPECT_EQ(enev::coolingCountedAtHalf(profile), half.count(profile) == 1) << profile;

    // Profile 1 counts at half, profile 4 (meeting rooms) whole; the building's own qP counts all of it.
    struct Case { const char *profile; double share; };
    for (const Case &c : {Case{"u01", 0.5}, Case{"u04", 1.0}, Case{"u19", 0.5}}) {
        Runner run;
        PlantedBox box(c.profile);
        addRoomCooling(box);
        auto reference = run.both(box.building);
        ASSERT_EQ(run.k.calculator.events().refStepStatus(), 0) << c.profile;
        const Zone *refZone = reference->zone("Z1");
        EXPECT_EQ(refZone->has(enev::enevkey::coolingShare), c.share < 1.0) << c.profile;
        const double cooling = reference->primaryEnergy().uses.cooling.year;
        ASSERT_GT(cooling, 0.0) << c.profile;
        const BuildingEnevResult &e = box.building.enev();
        EXPECT_NEAR(e.maximum.cooling, c.share * cooling, 1e-9 * cooling) << c.profile;
        EXPECT_NEAR(e.maximum.total, reference->primaryEnergy().total.year - (1.0 - c.share) * cooling, 1e-6 * cooling)
            << c.profile;
        EXPECT_NEAR(refZone->results().enev.primary.cooling, c.share * cooling, 1e-9 * cooling) << c.profile;
        EXPECT_NEAR(e.existing.cooling, box.building.primaryEnergy().uses.cooling.year, 1e-9) << c.profile;
        EXPECT_GT(e.existing.cooling, 0.0) << c.profile;
        EXPECT_FALSE(box.building.zone("Z1")->has(enev::enevkey::coolingShare)) << c.profile;
    }
}

TEST(ReferenceBuilding, ColdGenerationAt14DegreesAbove5000SquareMetresOfRoomCooling)
{
    // The box (100 m², served whole) and a second zone of the given area served by the given share of a second
    // room-cooling emission; an air-handling cold-water emission over it all does not count.
    struct Case { double area, share, cooled; bool large; };
    const Case cases[] = {
        {4900.0, 1.0, 5000.0, false}, // exactly 5 000 m²: not more
        {4901.0, 1.0, 5001.0, true},
        {9900.0, 0.5, 5050.0, true},
        {9800.0, 0.5, 5000.0, false},
    };
    for (const Case &c : cases) {
        Runner run;
        PlantedBox box;
        addRoomCooling(box);
        box.building.setEmissionZoneShare("EC", box.zone->id(), 0.7);
        box.building.child("CC")->createChild(ElementKind::CoolingEmission, "EC-2");
        box.building.setEmissionZoneShare("EC-2", box.zone->id(), 0.6); // together more than all: counted once
        Zone *big = kxtest::OfficeBox::build(box.building, "BIG");
        big->setNetFloorArea(c.area);
        big->setNetVolume(3.0 * c.area);
        big->setInteger(zonekey::staticConditioning, 3);
        box.building.child("CC")->createChild(ElementKind::CoolingEmission, "EC-big");
        box.building.setEmissionZoneShare("EC-big", "BIG", c.share);
        KernelElement *air = box.building.createCircuit(ElementKind::ColdWaterAcCircuit, "CA");
        air->createChild(ElementKind::ColdWaterAcEmission, "EA");
        box.building.setEmissionZoneShare("EA", "BIG", 1.0);
        box.building.setEmissionZoneShare("EA", box.zone->id(), 1.0);
        EXPECT_NEAR(enev::roomCooledArea(box.building), c.cooled, 1e-9) << c.area;

        auto reference = run.both(box.building);
        ASSERT_EQ(run.k.calculator.events().refStepStatus(), 0) << c.area;
        EXPECT_DOUBLE_EQ(reference->child("CC")->number(pk::generationTemperature), c.large ? 14.0 : 6.0) << c.area;
        EXPECT_DOUBLE_EQ(reference->child("CA")->number(pk::generationTemperature), 6.0) << c.area;
        EXPECT_FALSE(box.building.child("CC")->has(pk::generationTemperature)) << c.area;
        // The reference chiller (piston/scroll, table EER 3.2 at 6 °C and 4.0 at 14 °C, PLV 1) on the room
        // cooling alone: its load over its final energy is the EER of the generation temperature.
        const PlantResults unit = reference->plantResults("UC");
        ASSERT_GT(unit.cooling.parts[1], 0.0) << c.area;
        EXPECT_NEAR(unit.cooling.parts[0] / unit.cooling.parts[1], c.large ? 4.0 : 3.2, 1e-9) << c.area;
    }
}

TEST(ReferenceBuilding, RunFillsTheRequirementFiguresOfBuildingAndReference)
{
    Runner run;
    PlantedBox box;
    auto reference = run.both(box.building);
    ASSERT_EQ(run.k.calculator.events().refStepStatus(), 0);
    EXPECT_EQ(run.k.count(EventKind::Error), 0);
    const BuildingEnevResult &e = box.building.enev();

    // qP exist is the building's primary energy per use in kWh/a; qP max the reference's.
    const EnergyResult &primary = box.building.primaryEnergy();
    EXPECT_NEAR(e.existing.heating, primary.uses.heating.year, 1e-9);
    EXPECT_NEAR(e.existing.dhw, primary.uses.dhw.year, 1e-9);
    EXPECT_NEAR(e.existing.lighting, primary.uses.lighting.year, 1e-9);
    EXPECT_NEAR(e.existing.total, primary.total.year, 1e-9);
    EXPECT_NEAR(e.maximum.total, reference->primaryEnergy().total.year, 1e-9);
    EXPECT_NEAR(e.maximum.heating, reference->primaryEnergy().uses.heating.year, 1e-9);
    for (double v : {e.existing.heating, e.existing.dhw, e.existing.lighting, e.maximum.heating, e.maximum.dhw,
                     e.maximum.lighting})
        EXPECT_GT(v, 0.0);
    EXPECT_NEAR(e.maximum.total, e.maximum.heating + e.maximum.dhw + e.maximum.lighting + e.maximum.ventilation +
                                     e.maximum.cooling - e.maximum.chpBonus, 1e-6 * e.maximum.total);
    // Halogen lamps (lamp factor 4) against the reference's fluorescent lamps (1) under constant-light control
    // (profile 1; F_C = (1 + 0.8) / 2): 0.9 / 4 of the energy.
    EXPECT_NEAR(e.maximum.lighting, e.existing.lighting * 0.9 / 4.0, 1e-6 * e.existing.lighting);
    EXPECT_EQ(e.maximum.cooling, 0.0);

    const ZoneEnevResult &z = box.zone->results().enev;
    EXPECT_EQ(z.consideredHeating, 1);
    EXPECT_EQ(z.consideredDhw, 1);
    EXPECT_EQ(z.consideredLighting, 1);
    EXPECT_EQ(z.consideredCooling, 0);
    EXPECT_NEAR(z.primary.total, e.existing.total, 1e-9);

    // H'T of the 21 °C class: H_T = Σ F_x (U + ΔU_WB) A = 102.96 W/K (the zone balance's hand calculation)
    // over A = 120 + 100 + 100 m²; A/V_e = 320 / (10.5 · 10.5 · 3.5); f_A = 18 / 120.
    const TransmissionResult &t = e.from19;
    const double ve = 10.5 * 10.5 * 3.5;
    EXPECT_NEAR(t.existing, 102.96 / 320.0, 1e-6);
    EXPECT_NEAR(t.detail.sum, 102.96, 1e-6);
    EXPECT_NEAR(t.areas.sum, 320.0, 1e-9);
    EXPECT_NEAR(t.areas.outside, 220.0, 1e-9);
    EXPECT_NEAR(t.areas.ground, 100.0, 1e-9);
    EXPECT_NEAR(t.grossVolume, ve, 1e-9);
    EXPECT_NEAR(t.netFloorArea, 100.0, 1e-9);
    EXPECT_NEAR(t.areaToVolume, 320.0 / ve, 1e-9);
    EXPECT_NEAR(t.windowArea, 18.0, 1e-9);
    EXPECT_NEAR(t.opaqueOutsideArea, 120.0, 1e-9);
    EXPECT_NEAR(t.windowShare, 0.15, 1e-9);
    EXPECT_NEAR(t.maximum, 0.30 + 0.15 / (320.0 / ve), 1e-9);
    EXPECT_DOUBLE_EQ(e.below19.areas.sum, 0.0);
    EXPECT_DOUBLE_EQ(e.below19.maximum, 0.0);
    EXPECT_NEAR(e.grossVolume, ve, 1e-9);
    EXPECT_NEAR(e.netFloorArea, 100.0, 1e-9);
    EXPECT_NEAR(e.areas.sum, 320.0, 1e-9);
    // The box is built with the reference values: its H_T,ref is its own H_T.
    EXPECT_NEAR(z.referenceTransmission, 102.96, 1e-6);
    EXPECT_NEAR(reference->zone("Z1")->results().enev.detail.sum, 102.96, 1e-6);

    // The reference's EnEV check holds the building beside the reference: qP exist and H'T are the
    // building's (its halogen lighting makes them differ from the reference's own), qP max the reference's.
    const BuildingEnevResult &check = reference->enev();
    EXPECT_DOUBLE_EQ(check.existing.total, e.existing.total);
    EXPECT_DOUBLE_EQ(check.existing.lighting, e.existing.lighting);
    EXPECT_DOUBLE_EQ(check.maximum.total, e.maximum.total);
    EXPECT_NEAR(check.maximum.total, reference->primaryEnergy().total.year, 1e-9);
    EXPECT_NE(check.existing.total, check.maximum.total);
    EXPECT_DOUBLE_EQ(check.from19.existing, t.existing);
    EXPECT_DOUBLE_EQ(check.from19.maximum, t.maximum);
    EXPECT_DOUBLE_EQ(check.below19.areas.sum, 0.0);
}

TEST(ReferenceBuilding, WithoutAZoneToBalanceThereIsNoReference)
{
    Runner run;
    BuildingModel empty("E");
    auto none = run.both(empty);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(run.k.calculator.events().refStepStatus(), ReferenceModule::kStatusNotCalculated);
    EXPECT_TRUE(none->zones().empty());
    EXPECT_FALSE(empty.referenceFigures().has_value());

    // A building whose only zone has no floor area, after a building that had a reference.
    PlantedBox box;
    run.both(box.building);
    ASSERT_EQ(run.k.calculator.events().refStepStatus(), 0);
    box.zone->setNetFloorArea(0.0);
    auto again = run.both(box.building);
    EXPECT_EQ(run.k.calculator.events().refStepStatus(), ReferenceModule::kStatusNotCalculated);
    EXPECT_DOUBLE_EQ(box.building.enev().maximum.total, 0.0);
    EXPECT_FALSE(box.building.referenceFigures().has_value());

    // A module without calculator refuses; a calculator without data knows no profile, so no reference is made.
    ReferenceModule bareModule;
    EXPECT_THROW(bareModule.make(box.building), KernelError);
    Calculator bare;
    bareModule.init(bare);
    box.zone->setNetFloorArea(100.0);
    EXPECT_TRUE(bareModule.make(box.building)->zones().empty());
    EXPECT_EQ(bare.events().refStepStatus(), ReferenceModule::kStatusNotCalculated);
}

TEST(ReferenceBuilding, TwoRunsAndARecalculationGiveEqualFigures)
{
    Runner run;
    PlantedBox box;
    auto first = run.both(box.building);
    const BuildingEnevResult once = box.building.enev();
    auto second = run.both(box.building);
    EXPECT_DOUBLE_EQ(box.building.enev().existing.total, once.existing.total);
    EXPECT_DOUBLE_EQ(box.building.enev().maximum.total, once.maximum.total);
    EXPECT_DOUBLE_EQ(second->primaryEnergy().total.year, first->primaryEnergy().total.year);
    EXPECT_DOUBLE_EQ(second->netEnergy().uses.heating.year, first->netEnergy().uses.heating.year);
    // A second calculation of the building alone (consulting mode) keeps the reference's figures.
    run.k.calculator.calculate(box.building);
    EXPECT_DOUBLE_EQ(box.building.enev().maximum.total, once.maximum.total);
    EXPECT_DOUBLE_EQ(box.zone->results().enev.referenceTransmission, once.from19.detail.sum);
    // Nothing of the reference's own run reaches the listeners.
    EXPECT_EQ(run.k.events.size(), 0u);
}

TEST(ReferenceBuilding, XmlExportOfBothModelsHoldsTheFiguresAndValidates)
{
    const std::filesystem::path schema = std::filesystem::path(KX_SOURCE_DATA_DIR) / ".." / "docs" / "din18599" / "kernel-model.xsd";
    if (std::system("xmllint --version > /dev/null 2>&1") != 0 || !std::filesystem::exists(schema))
        GTEST_SKIP() << "xmllint or the schema is missing";
    Runner run;
    PlantedBox box;
    auto reference = run.both(box.building);
    const Serialiser serialiser;
    const std::string building = serialiser.toXml(box.building);
    const std::string model = serialiser.toXml(*reference);
    for (const char *part : {"<qp kind=\"existing\"", "<qp kind=\"maximum\"", "hasReference=\"true\"", "windowShare=\"0.15\"",
                             "referenceTransmission=\"102.96"})
        EXPECT_NE(building.find(part), std::string::npos) << part;
    for (const char *part : {"id=\"UH#reference-boiler\"", "id=\"UW#reference-solar\"", "id=\"#reference-oil\""})
        EXPECT_NE(model.find(part), std::string::npos) << part;
    for (const auto &[name, element] : {std::pair{"building", static_cast<const BuildingModel *>(&box.building)},
                                        std::pair{"RefBuilding", static_cast<const BuildingModel *>(reference.get())}}) {
        const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                           ("kx-reference-" + std::to_string(::getpid()) + "-" + name + ".xml");
        ASSERT_TRUE(serialiser.writeXml(file, *element));
        const std::string command = "xmllint --nonet --noout --schema '" + schema.string() + "' '" + file.string() + "' > /dev/null 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << name;
        std::filesystem::remove(file);
    }
}

TEST(ReferenceBuilding, StandardProfileNumbersOfKernelAndModelIdentifiers)
{
    const std::pair<const char *, int> cases[] = {{"u01", 1}, {"u01_Single_Office", 1}, {"u31_sports_hall", 31},
                                                  {"w01_ResidentialBuilding_EFH", 0}, {"u1", 0}, {"u123", 0},
                                                  {"{6F9619FF-8B86}", 0}, {"", 0}};
    for (const auto &[id, number] : cases)
        EXPECT_EQ(standardProfileNumber(id), number) << id;
}

TEST(RequirementFigures, MaximumSpecificTransmissionFollowsTheForms)
{
    struct Case { double ratio, windows; bool low; double expected; };
    const Case cases[] = {
        {0.5, 0.25, false, 0.60}, {0.1, 0.25, false, 1.05}, {1.2, 0.25, false, 0.30 + 0.15 / 1.05},
        {0.2, 0.30, false, 1.05}, {1.0, 0.10, false, 0.45},
        {0.5, 0.40, false, 0.83}, {0.2, 0.50, false, 1.55}, {1.05, 0.50, false, 0.35 + 0.24 / 1.05},
        {0.2, 0.25, true, 1.03},  {1.0, 0.25, true, 0.63},  {1.2, 0.60, true, 0.63}, {0.1, 0.0, true, 1.03},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(enev::maximumSpecificTransmission(c.ratio, c.windows, c.low), c.expected, 0.005)
            << c.ratio << " " << c.windows << " " << c.low;
    EXPECT_NEAR(enev::maximumSpecificTransmission(1.2, 0.25, false), 0.44, 0.005);
}

TEST(RequirementFigures, MeanUValuesOfEachSetPointClassAgainstTheirLimits)
{
    // Both zones of the box: walls 28, 20 (east, less a 6 m² curtain wall), 22, 26 m² at 0.28; roof 90 m² at
    // 0.20 beside a 10 m² glass roof; the floor on the ground 100 m² at 0.35 counts half; a wall to an unheated
    // room 10 m² at 0.6 counts half, and so does a ceiling to an unheated attic 10 m² at 0.3 (the EnEV 2009 text
    // of Anlage 2 Nr. 2.3 weighs every element towards unheated rooms by 0.5, attics included, whichever code the ceiling is sent with); the door, the wall
    // between the zones and its window stay out. Z1 (21 °C) has windows at 1.3 and a curtain wall at 2.0 (above
    // 1.90); Z2 (15 °C) windows at 2.9 (above 2.80) and the same curtain wall (within 3.00).
    Runner run;
    PlantedBox box;
    Zone *low = addCoolZone(run, box);
    for (Zone *zone : {box.zone, low}) {
        const std::string z = zone->id();
        zone->element(z + "-wall-E")->setNetArea(20.0);
        zone->element(z + "-roof")->setNetArea(90.0);
        const auto element = [&](const std::string &id, AdjacencyCode code, FxKind fx, double area, double u) {
            OpaqueElement *e = zone->createElement(z + id);
            if (code == AdjacencyCode::ZoneToZoneWall)
                e->setAdjacency(code, z, z == "Z1" ? "Z2" : "Z1");
            else
                e->setAdjacency(code);
            e->setFxKind(fx);
            e->setNetArea(area);
            e->setUValue(u);
            return e;
        };
        element("-unheated", AdjacencyCode::UnheatedSpace, FxKind::ToUnheatedRoom, 10.0, 0.6);
        element("-attic", AdjacencyCode::UnheatedSpace, FxKind::CeilingToUnheatedAttic, 10.0, 0.3)
            ->setInclination(Incline::Horizontal);
        // The same attic ceiling as the model sends it: the outside-air code with the attic's F_x kind.
        element("-attic-fx", AdjacencyCode::OutsideAir, FxKind::CeilingToUnheatedAttic, 5.0, 0.4)
            ->setInclination(Incline::Horizontal);
        element("-inner", AdjacencyCode::ZoneToZoneWall, FxKind::Plain, 10.0, 1.5)
            ->createWindow(ElementKind::Window, z + "-inner-window")->setArea(2.0);
        OpaqueElement *door = zone->createDoor(z + "-door", "Tür");
        door->setAdjacency(AdjacencyCode::OutsideAir);
        door->setNetArea(2.0);
        door->setUValue(2.5);
        const auto glazing = [&](ElementKind kind, const std::string &id, const std::string &host, double area) {
            Window *w = box.building.createWindow(kind, z + id, z + host);
            w->setArea(area);
            w->setUValue(2.0);
            w->setGPerpendicular(0.5);
        };
        glazing(ElementKind::CurtainWall, "-cw", "-wall-E", 6.0);
        glazing(ElementKind::GlassRoof, "-glass-roof", "-roof", 10.0);
    }
    for (const char *side : {"N", "E", "S", "W"})
        box.building.window(std::string("Z2-window-") + side)->setUValue(2.9);
    run.k.calculator.calculate(box.building);

    const double opaqueArea = 96.0 + 90.0 + 100.0 + 10.0 + 10.0 + 5.0;
    const double opaque =
        (96.0 * 0.28 + 90.0 * 0.20 + 0.5 * 100.0 * 0.35 + 0.5 * 10.0 * 0.6 + 0.5 * 10.0 * 0.3 + 0.5 * 5.0 * 0.4) / opaqueArea;
    struct Row { MeanURow row; double area, existing, maximum; bool met; };
    struct Group { const TransmissionResult *result; std::vector<Row> rows; };
    const Group groups[] = {
        {&box.building.enev().from19,
         {{MeanURow::Opaque, opaqueArea, opaque, 0.35, true}, {MeanURow::Transparent, 18.0, 1.3, 1.90, true},
          {MeanURow::CurtainWall, 6.0, 2.0, 1.90, false}, {MeanURow::RoofLight, 10.0, 2.0, 3.10, true}}},
        {&box.building.enev().below19,
         {{MeanURow::Opaque, opaqueArea, opaque, 0.50, true}, {MeanURow::Transparent, 18.0, 2.9, 2.80, false},
          {MeanURow::CurtainWall, 6.0, 2.0, 3.00, true}, {MeanURow::RoofLight, 10.0, 2.0, 3.10, true}}},
    };
    for (const Group &g : groups)
        for (const Row &r : g.rows) {
            const MeanUValue &v = g.result->meanU[static_cast<std::size_t>(r.row)];
            const int row = static_cast<int>(r.row);
            EXPECT_NEAR(v.area, r.area, 1e-9) << row;
            EXPECT_NEAR(v.existing, r.existing, 1e-9) << row;
            EXPECT_DOUBLE_EQ(v.maximum, r.maximum) << row;
            EXPECT_EQ(v.met(), r.met) << row;
        }
    // A class without elements has no mean value and meets its limits.
    BuildingModel single("S");
    kxtest::OfficeBox::build(single)->setInteger(zonekey::staticConditioning, 1);
    run.k.calculator.calculate(single);
    for (const MeanUValue &v : single.enev().below19.meanU) {
        EXPECT_DOUBLE_EQ(v.area, 0.0);
        EXPECT_TRUE(v.met());
    }
}

TEST(ReferenceBuilding, CurtainWallsCarryNoThermalBridgeSurcharge)
{
    // The reference of the box with 6 m² of its east wall a curtain wall, against the box without: the curtain wall
    // takes U 1.40 without the surcharge, the wall it replaces had 0.28 + 0.05:
    // ΔH_T,ref = 1.40 · 6 − (0.28 + 0.05) · 6 = 6.42 W/K. The building's own curtain wall keeps the surcharge.
    Runner run;
    PlantedBox plain, glazed;
    glazed.zone->element("Z1-wall-E")->setNetArea(20.0);
    Window *curtain = glazed.building.createWindow(ElementKind::CurtainWall, "Z1-cw", "Z1-wall-E");
    curtain->setArea(6.0);
    curtain->setUValue(1.8);
    curtain->setGPerpendicular(0.5);
    run.both(plain.building);
    auto reference = run.both(glazed.building);
    ASSERT_EQ(run.k.calculator.events().refStepStatus(), 0);
    EXPECT_TRUE(reference->window("Z1-cw")->flag(windowkey::withoutThermalBridge));
    EXPECT_FALSE(glazed.building.window("Z1-cw")->flag(windowkey::withoutThermalBridge));
    const double plainRef = plain.zone->results().enev.referenceTransmission;
    const double glazedRef = glazed.zone->results().enev.referenceTransmission;
    ASSERT_GT(plainRef, 0.0);
    EXPECT_NEAR(glazedRef - plainRef, 1.40 * 6.0 - (0.28 + 0.05) * 6.0, 1e-9);
    EXPECT_NEAR(glazed.building.enev().from19.detail.sum - plain.building.enev().from19.detail.sum,
                (1.8 + 0.05) * 6.0 - (0.28 + 0.05) * 6.0, 1e-9);
}
