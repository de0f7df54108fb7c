// The building model: elements of every kind, the identifier index, flag pairs, several models at once.
#include "KernelTestSupport.h"
#include "KernelError.h"
#include "KernelVersion.h"
#include "ReferenceModule.h"

#include <gtest/gtest.h>

using namespace din18599;

namespace {

// One row of the parameter table: a kind and the family whose create and remove calls should
// accept it. The test compares family with "unit" and "circuit" and sends other text to the
// component calls, so a misspelt family does not fail by itself but runs createComponent for that
// kind.
struct KindCase
{
    ElementKind kind;
    const char *family; // unit, circuit, component
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// KindCase. Failure messages then show the kind's name instead of the raw bytes of the struct.
void PrintTo(const KindCase &c, std::ostream *os)
{
    *os << elementKindName(c.kind);
}

// Empty on purpose: it ties TEST_P to the parameter type. The model is built inside the test body,
// so no state passes from one kind to the next.
class PlantElements : public ::testing::TestWithParam<KindCase>
{
};

} // namespace

// Runs once per row of the table below. The family selects the create and the remove call, while
// find() is common to the three families, which shows that they share one index.
TEST_P(PlantElements, CreateFindRemove)
{
    const KindCase c = GetParam();
    BuildingModel building("B");
    const std::string family = c.family;
    KernelElement *created = family == "unit"      ? building.createGenerationUnit(c.kind, "X1", "x")
                             : family == "circuit" ? building.createCircuit(c.kind, "X1", "x")
                                                   : building.createComponent(c.kind, "X1", "x");
    // Stops the case here on null, because the next line dereferences the pointer.
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->kind(), c.kind);
    // Compares addresses: the index has to answer the very object that create returned, not an
    // equal one.
    EXPECT_EQ(building.find("X1"), created);
    const bool removed = family == "unit"      ? building.removeGenerationUnit("X1")
                         : family == "circuit" ? building.removeCircuit("X1")
                                               : building.removeComponent("X1");
    EXPECT_TRUE(removed);
    EXPECT_EQ(building.find("X1"), nullptr);
    // The kind-specific create refuses kinds of another family.
    EXPECT_EQ(family == "unit" ? building.createCircuit(c.kind, "X2") : building.createGenerationUnit(c.kind, "X2"), nullptr);
}

// The table is written by hand: a kind added to ElementKind is exercised by this test once it gets
// a row here with its family.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, PlantElements,
    ::testing::Values(
        KindCase{ElementKind::HeatingUnit, "unit"}, KindCase{ElementKind::DhwUnit, "unit"},
        KindCase{ElementKind::CoolingUnit, "unit"}, KindCase{ElementKind::AirConditioningUnit, "unit"},
        KindCase{ElementKind::HeatingCircuit, "circuit"}, KindCase{ElementKind::HotWaterAcCircuit, "circuit"},
        KindCase{ElementKind::HotWaterChillerCircuit, "circuit"}, KindCase{ElementKind::DhwCircuit, "circuit"},
        KindCase{ElementKind::CoolingCircuit, "circuit"}, KindCase{ElementKind::ColdWaterAcCircuit, "circuit"},
        KindCase{ElementKind::HeatAirCircuit, "circuit"}, KindCase{ElementKind::ColdAirCircuit, "circuit"},
        KindCase{ElementKind::RadiatorEmission, "component"}, KindCase{ElementKind::PanelHeatingEmission, "component"},
        KindCase{ElementKind::ElectricHeatingEmission, "component"}, KindCase{ElementKind::Type3Emission, "component"},
        KindCase{ElementKind::HallEmission0, "component"}, KindCase{ElementKind::HallEmission1, "component"},
        KindCase{ElementKind::HallEmission2, "component"}, KindCase{ElementKind::Type7Emission, "component"},
        KindCase{ElementKind::CoolingEmission, "component"}, KindCase{ElementKind::HeatAirEmission, "component"},
        KindCase{ElementKind::ColdAirEmission, "component"}, KindCase{ElementKind::DhwEmission, "component"},
        KindCase{ElementKind::ColdWaterAcEmission, "component"}, KindCase{ElementKind::HotWaterAcEmission, "component"},
        KindCase{ElementKind::HotWaterChillerEmission, "component"}, KindCase{ElementKind::HeatingPump, "component"},
        KindCase{ElementKind::ColdWaterPump, "component"}, KindCase{ElementKind::Pipe, "component"},
        KindCase{ElementKind::Storage, "component"}, KindCase{ElementKind::Boiler, "component"},
        KindCase{ElementKind::DistrictHeating, "component"}, KindCase{ElementKind::BiomassBoiler, "component"},
        KindCase{ElementKind::SolarCollector, "component"}, KindCase{ElementKind::ElectricHeater, "component"},
        KindCase{ElementKind::DecentralHeater, "component"}, KindCase{ElementKind::HallHeater, "component"},
        KindCase{ElementKind::ElectricDhwHeater, "component"}, KindCase{ElementKind::HeatedStorage, "component"},
        KindCase{ElementKind::HeatPump, "component"}, KindCase{ElementKind::Chiller, "component"}));

// Works through one zone from top to bottom. The order matters: E1 has to exist before windows can
// be placed in it, and it is removed before the zone, so the last checks see the index shrink step
// by step.
TEST(BuildingModel, ZoneLevelElementsCreateFindRemove)
{
    BuildingModel building("B");
    Zone *zone = building.createZone("Z1", "Zone");
    ASSERT_NE(zone, nullptr);
    // Asking again for Z1 must not replace the zone, or the pointer held here would no longer be
    // the one the model uses.
    EXPECT_EQ(building.createZone("Z1"), zone) << "creating an existing zone answers it";

    OpaqueElement *wall = zone->createElement("E1", "Wand");
    ASSERT_NE(wall, nullptr);
    EXPECT_TRUE(zone->hasElement("E1"));
    for (ElementKind kind : {ElementKind::Window, ElementKind::RoofDome, ElementKind::FlankedRoofLight,
                             ElementKind::CurtainWall, ElementKind::GlassRoof}) {
        // The number of the kind goes into the identifier, so the five passes use five different
        // ones.
        const std::string id = "T" + std::to_string(static_cast<int>(kind));
        Window *w = building.createWindow(kind, id, "E1");
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->kind(), kind);
        EXPECT_EQ(building.window(id), w);
        EXPECT_NE(building.createWindowObject(kind, id), nullptr) << elementKindName(kind);
        EXPECT_TRUE(wall->removeWindow(id));
        // The window object made under the same identifier has not been removed, yet window() must
        // answer null: it looks for windows placed in an element and does not fall back to the
        // object.
        EXPECT_EQ(building.window(id), nullptr);
    }
    // A door is an opaque element of its zone: found, listed and removed with the others, never as a window.
    OpaqueElement *door = zone->createDoor("D1", "Tür");
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->kind(), ElementKind::Door);
    EXPECT_EQ(zone->element("D1"), door);
    // D2 and D3 are unused and E1 exists, so the kind is what gets refused here and in the next
    // line.
    EXPECT_EQ(building.createWindow(ElementKind::Door, "D2", "E1"), nullptr);
    EXPECT_EQ(building.createWindowObject(ElementKind::Door, "D3"), nullptr);
    // The vectors are compared in order: the wall was created first and has to be listed first.
    EXPECT_EQ(zone->elements(), (std::vector<OpaqueElement *>{wall, door}));
    EXPECT_EQ(elementKindName(ElementKind::Door), "Door");
    EXPECT_EQ(elementKindName(ElementKind::CurtainWall), "CurtainWall");
    EXPECT_EQ(elementKindName(ElementKind::GlassRoof), "GlassRoof");
    // This also frees the identifier D1, which the domestic hot water demand takes further down.
    // With the door still in place that create would meet an identifier in use.
    EXPECT_TRUE(zone->removeElement("D1"));
    EXPECT_EQ(building.find("D1"), nullptr);
    EXPECT_EQ(zone->elements(), (std::vector<OpaqueElement *>{wall}));
    // The reverse of the door case: the kind is right, but the parent is unknown. The next line
    // has an existing parent and a kind that is no window.
    EXPECT_EQ(building.createWindow(ElementKind::Window, "W9", "no-such-element"), nullptr);
    EXPECT_EQ(wall->createWindow(ElementKind::Pipe, "P9"), nullptr);

    KernelElement *domain = zone->createLightingDomain("L1", "Bereich");
    ASSERT_NE(domain, nullptr);
    EXPECT_EQ(building.find("L1"), domain);
    KernelElement *partial = zone->createPartialUse("PU1", "Teil", 20.0, "u19");
    ASSERT_NE(partial, nullptr);
    // The third argument of createPartialUse is read back under the key "area".
    EXPECT_DOUBLE_EQ(partial->number("area"), 20.0);
    KernelElement *demand = zone->createDhwDemand("D1", "Bedarf");
    ASSERT_NE(demand, nullptr);
    EXPECT_TRUE(zone->removeLightingDomain("L1"));
    EXPECT_TRUE(zone->removePartialUse("PU1"));
    EXPECT_TRUE(zone->removeDhwDemand("D1"));
    // Removing an identifier that is already gone answers false and does not throw.
    EXPECT_FALSE(zone->removeDhwDemand("D1"));
    EXPECT_EQ(building.find("PU1"), nullptr);

    KernelElement *light = building.createArtificialLight("A1", "Leuchte");
    EXPECT_EQ(building.artificialLight("A1"), light);
    KernelElement *construction = building.createConstruction("C1", "Außenwand", 0.24);
    EXPECT_TRUE(building.hasConstruction("C1"));
    EXPECT_DOUBLE_EQ(construction->number("uValue"), 0.24);
    EXPECT_NE(building.createObstruction("O1"), nullptr);
    UsageProfile *profile = building.createProfile("own", "Eigenes Profil");
    EXPECT_TRUE(building.hasProfile("own"));
    EXPECT_EQ(building.profile("own"), profile);
    KernelElement *carrier = building.createCarrier("gas", "Erdgas H", 1, 1.1, 1.1, 1.11);
    EXPECT_EQ(building.carrier("gas"), carrier);
    // The last argument of createCarrier is the one stored as hsHiRatio. The 1.1 values before it
    // differ from 1.11, so a mix-up of the arguments would show.
    EXPECT_DOUBLE_EQ(carrier->number("hsHiRatio"), 1.11);

    // Removing the zone removes everything below it from the index.
    EXPECT_TRUE(zone->removeElement("E1"));
    EXPECT_EQ(building.find("E1"), nullptr);
    EXPECT_TRUE(building.removeZone("Z1"));
    EXPECT_EQ(building.zone("Z1"), nullptr);
    // The test does not create this identifier itself. It lies under the zone's own name, and
    // nothing may answer to it once the zone is gone.
    EXPECT_EQ(building.find("Z1#usage"), nullptr);
}

// Zones and circuits draw on the same identifiers: Z1 is taken by the zone, so the circuit is
// refused with null although its kind is valid.
TEST(BuildingModel, IdentifierNamesOneElement)
{
    BuildingModel building("B");
    building.createZone("Z1");
    EXPECT_EQ(building.createCircuit(ElementKind::HeatingCircuit, "Z1"), nullptr);
}

// The share ties E1 to Z1, and removeZone answers false while that tie exists. Removing the
// emission dissolves it, and the same call then succeeds, so a caller has to take away the
// emissions first.
TEST(BuildingModel, ZoneServedByAnEmissionCannotBeRemoved)
{
    BuildingModel building("B");
    building.createZone("Z1");
    building.createComponent(ElementKind::RadiatorEmission, "E1");
    // Asserted because the refusal in the next line means something only if the share was really
    // stored.
    ASSERT_TRUE(building.setEmissionZoneShare("E1", "Z1", 1.0));
    EXPECT_FALSE(building.removeZone("Z1"));
    ASSERT_TRUE(building.removeComponent("E1"));
    EXPECT_TRUE(building.removeZone("Z1"));
}

// Builds two trees, U1 with G1 and S1, and C1 with D1, which in turn holds P1 and PU1. Children at
// both depths must be found through the building, and removing C1 must take its grandchildren out
// of the index too.
TEST(BuildingModel, SubordinatePlantElements)
{
    BuildingModel building("B");
    KernelElement *unit = building.createGenerationUnit(ElementKind::HeatingUnit, "U1");
    KernelElement *boiler = unit->createChild(ElementKind::Boiler, "G1");
    KernelElement *storage = unit->createChild(ElementKind::Storage, "S1");
    KernelElement *circuit = building.createCircuit(ElementKind::HeatingCircuit, "C1");
    KernelElement *distribution = circuit->createChild(ElementKind::Distribution, "D1");
    KernelElement *pipe = distribution->createChild(ElementKind::Pipe, "P1");
    KernelElement *pump = distribution->createChild(ElementKind::HeatingPump, "PU1");
    for (KernelElement *e : {boiler, storage, distribution, pipe, pump})
        EXPECT_EQ(building.find(e->id()), e);
    ASSERT_TRUE(building.removeCircuit("C1"));
    EXPECT_EQ(building.find("P1"), nullptr);
    EXPECT_EQ(building.find("PU1"), nullptr);
    // The other tree is untouched: removal follows ownership and does not clear the index at
    // large.
    EXPECT_EQ(building.find("G1"), boiler);
}

// A pair is a flag and a value. With the flag clear, an offered 31.5 is ignored and 24.0 stays;
// with the flag set, the same offer replaces it. The second half repeats this with the calculator
// making the offer.
TEST(BuildingModel, StandardValuePairKeepsEnteredValueWhileFlagIsClear)
{
    BuildingModel building("B");
    KernelElement *boiler = building.createComponent(ElementKind::Boiler, "G1");
    boiler->setStandardPair("nominalPower", false, 24.0);
    boiler->offerStandardValue("nominalPower", 31.5);
    EXPECT_DOUBLE_EQ(boiler->number("nominalPower"), 24.0);
    boiler->setStandardPair("nominalPower", true, 24.0);
    // The value has to be offered again, because the first offer was turned down while the flag
    // was clear.
    boiler->offerStandardValue("nominalPower", 31.5);
    EXPECT_DOUBLE_EQ(boiler->number("nominalPower"), 31.5);

    // The same through a calculation: the tightness of a zone.
    kxtest::RecordingCalculator k;
    BuildingModel entered("E"), standardValue("S");
    // Both models start with 2.0 and differ in the flag and the category. Here the run must leave
    // the 2.0 alone.
    kxtest::OfficeBox::build(entered)->ventilation().setStandardPair(ventilationkey::n50, false, 2.0);
    Zone *z = kxtest::OfficeBox::build(standardValue);
    z->ventilation().setStandardPair(ventilationkey::n50, true, 2.0);
    z->ventilation().setInteger(ventilationkey::tightnessCategory, 3);
    k.calculator.calculate(entered);
    k.calculator.calculate(standardValue);
    EXPECT_DOUBLE_EQ(entered.zone("Z1")->ventilation().number(ventilationkey::n50), 2.0);
    // The flag is set, so the calculation overwrites the entered 2.0 with the standard value for
    // category 3, which is 6.0.
    EXPECT_DOUBLE_EQ(z->ventilation().number(ventilationkey::n50), 6.0);
    // Shows that the balance uses the replaced value and that it is not merely stored: the leakier
    // zone needs more heat.
    EXPECT_GT(standardValue.zone("Z1")->results().heatingBalance.year, entered.zone("Z1")->results().heatingBalance.year);
}

// Both models hold a zone Z1 and go through the same calculator. If identifiers or results were
// shared between models, the second run would change the first model's figures.
TEST(BuildingModel, SeveralModelsLiveAtOnce)
{
    kxtest::RecordingCalculator k;
    BuildingModel small("V1"), large("V2");
    kxtest::OfficeBox::build(small);
    Zone *z = kxtest::OfficeBox::build(large);
    z->setNetFloorArea(200);
    z->setNetVolume(600);
    k.calculator.calculate(small);
    // Taken by value before the second run, so the comparison below has a figure that later runs
    // cannot alter.
    const double first = small.zone("Z1")->results().heatingBalance.year;
    k.calculator.calculate(large);
    EXPECT_DOUBLE_EQ(small.zone("Z1")->results().heatingBalance.year, first);
    // Guards the line above: with equal results for both models, an overwritten value would go
    // unnoticed.
    EXPECT_NE(large.zone("Z1")->results().heatingBalance.year, first);
    EXPECT_NE(small.find("Z1"), large.find("Z1"));
}

TEST(BuildingModel, ClearResultsAndRelease)
{
    kxtest::RecordingCalculator k;
    BuildingModel building("B");
    kxtest::OfficeBox::build(building);
    k.calculator.calculate(building);
    // Without a result above zero at this point, the zeros after clearResults() would prove
    // nothing.
    ASSERT_GT(building.netEnergy().total.year, 0.0);
    building.clearResults();
    EXPECT_DOUBLE_EQ(building.netEnergy().total.year, 0.0);
    // clearResults() empties the results but keeps the elements, so Z1 can still be looked up.
    // release() further down removes the elements as well.
    EXPECT_DOUBLE_EQ(building.zone("Z1")->results().heatingBalance.year, 0.0);
    EXPECT_EQ(building.iterations().iterations, 0);
    building.release();
    EXPECT_TRUE(building.zones().empty());
    // Looks at the index in addition to the zone list, since release() has to empty both.
    EXPECT_EQ(building.find("Z1-roof"), nullptr);
}

TEST(BuildingModel, GeometrySumsAfterRefresh)
{
    BuildingModel building("B");
    for (const char *id : {"Z1", "Z2"}) {
        Zone *z = building.createZone(id);
        z->setNetFloorArea(100);
        z->setNetVolume(300);
        z->setGrossVolume(400);
    }
    // The zone setters do not take part in the check until refresh() has run; the building's sums
    // are read after it. Two zones of 100, 300 and 400 give 200 net floor area, 600 net volume and
    // 800 gross volume.
    building.refresh();
    EXPECT_DOUBLE_EQ(building.number(buildingkey::netFloorArea), 200);
    EXPECT_DOUBLE_EQ(building.number(buildingkey::grossVolume), 800);
    EXPECT_DOUBLE_EQ(building.number(buildingkey::netVolume), 600);
}

// Follows one calculator through its states: calculate() throws before init and after shutdown, a
// failed init leaves it uninitialised, and a later init on the same object still works. In
// between, two faulty inputs are reported one after the other to a connected listener.
TEST(Calculator, VersionEventsAndLifecycle)
{
    Calculator calculator;
    EXPECT_NE(calculator.version().find("2.1.11"), std::string::npos);
    BuildingModel building("B");
    EXPECT_THROW(calculator.calculate(building), KernelError);
    EXPECT_THROW(calculator.init("/nonexistent/kernel-data", "", ""), KernelError);
    EXPECT_FALSE(calculator.isInitialised());

    calculator.init(kxtest::kernelDataFolder(), "", "ignored");
    std::vector<KernelMessage> seen;
    // The lambda holds seen by reference, so the vector has to live as long as the connection. The
    // returned cookie is what disconnect() needs later.
    const int cookie = calculator.events().connect([&](EventKind, const KernelMessage &m) { seen.push_back(m); });
    Zone *zone = kxtest::OfficeBox::build(building);
    // Unconditioned: a conditioned zone of a building without plant is an error of its own.
    zone->setInteger(zonekey::staticConditioning, 0);
    zone->setInteger(zonekey::airConditioning, 0);
    // There is no profile u99, which makes the first run fail at the profile. The negative area in
    // the next line is planted for the second run.
    zone->setProfileId("u99");
    zone->createElement("E-negative")->setNetArea(-1.0);
    calculator.calculate(building);
    // An assertion, because seen[0] is read next and would be out of range in an empty vector.
    ASSERT_EQ(seen.size(), 1u); // the missing profile only: an unbalanced zone's elements are not read
    EXPECT_EQ(seen[0].code, "P2-PROFILE");
    EXPECT_EQ(seen[0].elementId, "Z1");
    EXPECT_EQ(seen[0].number, 1);
    EXPECT_DOUBLE_EQ(zone->results().heatingBalance.year, 0.0);
    // With a valid profile the zone is balanced and its elements are read, so the negative area
    // now comes to light.
    zone->setProfileId("u01");
    calculator.calculate(building);
    // The vector is not cleared between runs: two entries mean that the second run added exactly
    // one.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].code, "P2-ELEMENT");
    // The number carries on from 1 to 2 across the two runs instead of starting again.
    EXPECT_EQ(seen[1].number, 2);

    calculator.events().disconnect(cookie);
    calculator.calculate(building);
    // The negative area is still in the model, so a listener still connected would have received
    // another message.
    EXPECT_EQ(seen.size(), 2u);

    calculator.shutdown();
    EXPECT_THROW(calculator.calculate(building), KernelError);
}

TEST(Calculator, ARunOfACompleteModelPostsNothing)
{
    kxtest::RecordingCalculator k;
    BuildingModel building("B");
    // Neither heated nor cooled, the zone needs no plant; a conditioned one would (PlantTest).
    Zone *zone = kxtest::OfficeBox::build(building);
    zone->setInteger(zonekey::staticConditioning, 0);
    zone->setInteger(zonekey::airConditioning, 0);
    k.calculator.calculate(building);
    // The second run is there to catch state left by the first, such as results mistaken for
    // input.
    k.calculator.calculate(building);
    EXPECT_TRUE(k.events.empty());
    // Without plant and lighting the final and primary energy hold zeros.
    EXPECT_DOUBLE_EQ(building.finalEnergy().total.year, 0.0);
    EXPECT_DOUBLE_EQ(building.primaryEnergy().total.year, 0.0);
    EXPECT_DOUBLE_EQ(building.netEnergy().uses.lighting.year, 0.0);
}

// The shares of the units feeding C1 have to sum to 1. First 0.5 + 0.3 = 0.8 brings one warning,
// then 0.5 + 0.5 = 1.0 brings none.
TEST(Calculator, SupplyLinkSharesMustAddUp)
{
    kxtest::RecordingCalculator k;
    BuildingModel building("B");
    kxtest::OfficeBox::build(building);
    building.createGenerationUnit(ElementKind::HeatingUnit, "U1");
    building.createGenerationUnit(ElementKind::HeatingUnit, "U2");
    building.createCircuit(ElementKind::HeatingCircuit, "C1");
    building.announceUnit("U1");
    building.link("U1", "C1", 0.5);
    building.link("U2", "C1", 0.3);
    k.calculator.calculate(building);
    EXPECT_EQ(k.count(EventKind::Warning), 1);
    EXPECT_EQ(k.events.front().second.code, "P5-LINKS");
    // Events pile up over the runs, so the old warning has to go before the next count.
    k.events.clear();
    // Linking the same pair again replaces the share. If it were added, the sum would be 0.5 + 0.3
    // + 0.5 = 1.3 and the warning would come back.
    building.link("U2", "C1", 0.5);
    k.calculator.calculate(building);
    EXPECT_EQ(k.count(EventKind::Warning), 0);
    building.unlink("U2", "C1");
    // After unlink the entry for U2 remains, with no links in it, so at() still finds the key.
    EXPECT_EQ(building.supplyLinks().at("U2").size(), 0u);
}

// make() answers an object even when there is nothing to build from, so the returned pointer does
// not tell success. The outcome is the status held by the calculator's events, which is nonzero
// here until reset() sets it to 0.
TEST(ReferenceModule, AnEmptyBuildingHasNoReferenceAndResetClearsTheStatus)
{
    kxtest::RecordingCalculator k;
    ReferenceModule module;
    module.init(k.calculator);
    BuildingModel building("B");
    auto reference = module.make(building);
    ASSERT_NE(reference, nullptr);
    EXPECT_NE(k.calculator.events().refStepStatus(), 0);
    k.calculator.reset();
    EXPECT_EQ(k.calculator.events().refStepStatus(), 0);
}

// Callers may read results of uses that have no plant or input behind them: the sums exist and
// hold zero, so no presence check is needed before reading.
TEST(BuildingModel, ResultsOfUsesNotYetCalculatedExistAndHoldZeros)
{
    kxtest::RecordingCalculator k;
    BuildingModel building("B");
    kxtest::OfficeBox::build(building);
    building.createGenerationUnit(ElementKind::HeatingUnit, "U1");
    KernelElement *domain = building.zone("Z1")->createLightingDomain("L1");
    k.calculator.calculate(building);
    const PlantResults unit = building.plantResults("U1");
    EXPECT_DOUBLE_EQ(unit.heating.annual, 0.0);
    EXPECT_DOUBLE_EQ(unit.dhw.value, 0.0);
    EXPECT_DOUBLE_EQ(unit.cooling.annual, 0.0);
    // Carriers differ from the sums: one that took no part has no entry, and the lookup answers
    // null, which a caller has to test.
    EXPECT_EQ(building.finalEnergy().carrier("gas"), nullptr);
    EXPECT_DOUBLE_EQ(domain->number("result.installedPower"), 0.0);
    const ZoneResults &zone = building.zone("Z1")->results();
    EXPECT_DOUBLE_EQ(zone.final.total.year, 0.0);
    EXPECT_DOUBLE_EQ(zone.net.uses.dhw.year, 0.0);
    EXPECT_DOUBLE_EQ(zone.enev.primary.total, 0.0);
    EXPECT_DOUBLE_EQ(building.enev().maximum.total, 0.0);
}

// Components, constructions and window objects may repeat the identifier of a model element.
// find() then prefers the model element, while component(), construction() and windowObject()
// reach the other one.
TEST(BuildingModel, AComponentConstructionOrWindowObjectSharesTheIdentifierOfTheElementMadeWithIt)
{
    BuildingModel building("B");
    KernelElement *unit = building.createGenerationUnit(ElementKind::HeatingUnit, "U1");
    KernelElement *component = building.createComponent(ElementKind::Boiler, "G1", "component");
    // The component came first, so this create must not be refused, and find() must switch to the
    // boiler made later.
    KernelElement *boiler = unit->createChild(ElementKind::Boiler, "G1", "boiler");
    ASSERT_NE(component, nullptr);
    ASSERT_NE(boiler, nullptr);
    EXPECT_NE(component, boiler);
    EXPECT_EQ(building.find("G1"), boiler);          // the model element
    EXPECT_EQ(building.component("G1"), component);
    // Each goes on its own.
    ASSERT_TRUE(building.removeComponent("G1"));
    EXPECT_EQ(building.component("G1"), nullptr);
    EXPECT_EQ(building.find("G1"), boiler);
    KernelElement *again = building.createComponent(ElementKind::Boiler, "G1");
    ASSERT_TRUE(unit->removeChild("G1"));
    // With the boiler gone, find() falls back to the component of the same identifier, so one name
    // can lead to a different object after a removal.
    EXPECT_EQ(building.find("G1"), again);
    EXPECT_EQ(building.component("G1"), again);

    // A construction beside the opaque element of its identifier, a building-level window beside the window.
    Zone *zone = building.createZone("Z1");
    ASSERT_NE(zone, nullptr);
    KernelElement *opaque = zone->createChild(ElementKind::OpaqueElement, "W1");
    ASSERT_NE(opaque, nullptr);
    KernelElement *construction = building.createConstruction("W1", "Wand", 0.3);
    ASSERT_NE(construction, nullptr);
    EXPECT_EQ(building.construction("W1"), construction);
    EXPECT_EQ(building.find("W1"), opaque);
    // W1 now names both an opaque element and a construction. The window needs the opaque element
    // as its parent, so the lookup has to settle on that one.
    Window *window = building.createWindow(ElementKind::Window, "F1", "W1");
    ASSERT_NE(window, nullptr);
    KernelElement *windowObject = building.createWindowObject(ElementKind::Window, "F1");
    ASSERT_NE(windowObject, nullptr);
    EXPECT_EQ(building.window("F1"), window);
    EXPECT_EQ(building.windowObject("F1"), windowObject);
    EXPECT_TRUE(building.removeWindowObject("F1"));
    EXPECT_EQ(building.window("F1"), window);
}

// Within one owner, a repeated create answers the existing child; under another owner the same
// identifier gives null. A caller therefore never receives a boiler that belongs to a different
// unit.
TEST(BuildingModel, AnIdentifierIsNeverHandedOutToAnotherOwner)
{
    BuildingModel building("B");
    KernelElement *first = building.createGenerationUnit(ElementKind::HeatingUnit, "U1");
    KernelElement *second = building.createGenerationUnit(ElementKind::HeatingUnit, "U2");
    KernelElement *boiler = first->createChild(ElementKind::Boiler, "G1");
    EXPECT_EQ(first->createChild(ElementKind::Boiler, "G1"), boiler);
    // The boiler is neither moved to U2 nor shared with it, although kind and identifier match.
    EXPECT_EQ(second->createChild(ElementKind::Boiler, "G1"), nullptr);
    // A zone and a circuit still cannot share an identifier.
    building.createZone("Z1");
    EXPECT_EQ(building.createCircuit(ElementKind::HeatingCircuit, "Z1"), nullptr);
}
