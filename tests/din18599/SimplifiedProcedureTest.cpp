// The simplified one-zone procedure: the office type's profile and surcharges and the conditions it is bound to.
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

// Two boxes are calculated that differ in the zone's profile and in the simplified options. Equal
// needs show that the profile was replaced, and the ratio of 1.1 shows the raise.
TEST(SimplifiedProcedure, OfficeTypeTakesProfileOneAndRaisesBothFiguresByTenPercent)
{
    Runner plainRun, simpleRun;
    PlantedBox plain("u01");
    PlantedBox simple("u08"); // the type's profile replaces the zone's
    // Both boxes get the same lamp so that their lighting can be compared. This lamp also meets
    // the lighting condition, which the check for zero warnings needs.
    for (PlantedBox *box : {&plain, &simple})
        box->building.artificialLight("AL")->setInteger(artificiallightkey::lamp, lampkind::fluorescentElectronic);
    simple.zone->usage().removeChild("D1");
    plain.zone->usage().removeChild("D1"); // the office type has no hot-water need
    simple.building.options().setFlag(optionkey::simplified, true);
    simple.building.options().setInteger(optionkey::simplifiedBuildingType, 0);
    plainRun.both(plain.building);
    simpleRun.both(simple.building);
    ASSERT_EQ(simpleRun.k.calculator.events().refStepStatus(), 0);
    EXPECT_EQ(simpleRun.k.count(EventKind::Warning), 0);
    // The tight tolerance leaves no room for a value of u08 that survives the replacement.
    EXPECT_NEAR(simple.zone->results().heatingBalance.year, plain.zone->results().heatingBalance.year, 1e-9);
    EXPECT_NEAR(simple.zone->results().net.uses.lighting.year, plain.zone->results().net.uses.lighting.year, 1e-9);
    const BuildingEnevResult &s = simple.building.enev(), &p = plain.building.enev();
    // With totals of zero the comparisons below would hold as 0 = 1.1 · 0 and prove nothing.
    ASSERT_GT(p.existing.total, 0.0);
    ASSERT_GT(p.maximum.total, 0.0);
    // The tolerance is relative to the plain figure, one millionth of it.
    EXPECT_NEAR(s.existing.total, 1.1 * p.existing.total, 1e-6 * p.existing.total);
    EXPECT_NEAR(s.maximum.total, 1.1 * p.maximum.total, 1e-6 * p.maximum.total);
    EXPECT_NEAR(s.existing.heating, 1.1 * p.existing.heating, 1e-6 * p.existing.heating);
    // The building's primary energy itself stays as calculated.
    EXPECT_NEAR(simple.building.primaryEnergy().total.year, plain.building.primaryEnergy().total.year, 1e-6);
}

// The same building is calculated twice: first with the conditions met, to check the additions,
// then after changes that break them, to check the warnings.
TEST(SimplifiedProcedure, TypeNeedsAdditionsAndUnmetConditions)
{
    Runner run;
    PlantedBox school;
    school.building.artificialLight("AL")->setInteger(artificiallightkey::lamp, lampkind::fluorescentElectronic);
    KernelElement &o = school.building.options();
    o.setFlag(optionkey::simplified, true);
    o.setInteger(optionkey::simplifiedBuildingType, 3);
    o.setFlag(optionkey::schoolWithShowers, true);
    o.setNumber(optionkey::serverRoomArea, 10.0);
    run.both(school.building);
    // School with showers: 250 Wh/(m² d) of the type in place of the demand's 30, over the days of use of u08.
    double days = 0;
    // The days are summed from the zone's own usage, so the expected value follows the profile
    // data. For 200 days it would be 250 · 100 · 200 / 1000 = 5000 kWh.
    for (double d : school.zone->usage().array(usagekey::usageDays))
        days += d;
    ASSERT_GT(days, 0.0);
    EXPECT_NEAR(school.zone->results().net.uses.dhw.year, 250.0 * 100.0 * days / 1000.0, 1e-6);
    // The server room adds 650 kWh/a per m² to the cooling of both figures before the raise.
    EXPECT_NEAR(school.building.enev().existing.cooling, 1.1 * 6500.0, 1e-6);
    // The 10 m² give 6500 kWh/a, raised to 7150. Adding after the raise would leave 6500. The
    // exact value also requires that the box has no other cooling.
    EXPECT_NEAR(school.building.enev().maximum.cooling, 1.1 * 6500.0, 1e-6);
    EXPECT_EQ(run.k.count(EventKind::Warning), 0);

    // A cooled zone, a cooled service area outside an office, a second zone and halogen lamps in more than
    // 10 % of the floor area break the conditions.
    school.building.artificialLight("AL")->setInteger(artificiallightkey::lamp, lampkind::halogen);
    school.zone->setInteger(zonekey::staticConditioning, 3);
    o.setNumber(optionkey::serviceArea, 20.0);
    kxtest::OfficeBox::build(school.building, "Z2")->setInteger(zonekey::staticConditioning, 1);
    // Without clearing, messages of the first calculation would be mixed into the list collected
    // below.
    run.k.events.clear();
    run.k.calculator.calculate(school.building);
    std::vector<std::string> objects;
    for (const auto &[kind, m] : run.k.events)
        if (m.code == "P1-SIMPLIFIED") {
            EXPECT_EQ(kind, EventKind::Warning);
            objects.push_back(m.elementId);
        }
    // The comparison fixes the number, the order and the object of the warnings: three name the
    // building and one names zone Z1. Z2 with conditioning 1 adds no warning of its own, while Z1
    // with 3 does.
    EXPECT_EQ(objects, (std::vector<std::string>{"B", "B", "Z1", "B"}));
}

namespace {

// The messages of the unmet one-zone conditions that contain a text.
int unmetWith(const BuildingModel &building, const std::string &text)
{
    // The conditions are read straight from the model, so the tests using this helper need no
    // calculation. The texts they pass are fragments of the German messages and must follow any
    // change of wording.
    int n = 0;
    for (const enev::Condition &c : enev::unmetSimplifiedConditions(building))
        n += c.message.find(text) != std::string::npos ? 1 : 0;
    return n;
}

} // namespace

TEST(SimplifiedProcedure, MainUseAndCirculationTakeMoreThanTwoThirds)
{
    // The box's 100 m² with partial uses of other profiles; the rest of the zone has the type's profile.
    struct Use { const char *profile; double area; };
    // The field met is the expected outcome; areas are in m² and, with a zone of 100 m², also
    // percentages.
    struct Case { int type; std::vector<Use> uses; bool met; };
    // Area not listed counts as main use. In the second case 67 of 100 m² remain, above the limit
    // of 66.7; in the third 66 remain, below it. In the fourth the remaining 20 and the
    // circulation's 50 make 70, which is enough. In the fifth the remaining 20 and 40 of u04 make
    // 60, which is not.
    const Case cases[] = {
        {0, {}, true},
        {0, {{"u20", 33.0}}, true},                              // storage: 33 % of the area
        {0, {{"u20_storage", 34.0}}, false},                     // 34 %
        {0, {{"u19", 50.0}, {"u20", 30.0}}, true},               // circulation counts with the main use
        {0, {{"u04", 40.0}, {"u13", 20.0}, {"u20", 20.0}}, false}, // meeting rooms are office use: 40 % other
        {2, {{"u02", 60.0}, {"u13", 30.0}}, true},
        {0, {{"p15", 40.0}}, false},                             // a profile of the building's own: another use
        {3, {{"u17", 40.0}, {"u16", 20.0}}, true},
        {3, {{"u01", 40.0}}, false},
        {4, {{"u11", 100.0}}, true},
        {4, {{"u13", 34.0}}, false},
    };
    for (const Case &c : cases) {
        PlantedBox box;
        // This lamp keeps the lighting condition met, so that the use of the areas is the only
        // condition a case can break.
        box.building.artificialLight("AL")->setInteger(artificiallightkey::lamp, lampkind::fluorescentElectronic);
        box.building.options().setFlag(optionkey::simplified, true);
        box.building.options().setInteger(optionkey::simplifiedBuildingType, c.type);
        int n = 0;
        std::string uses;
        for (const Use &u : c.uses) {
            box.zone->createPartialUse("PU" + std::to_string(++n), "Teil", u.area, u.profile);
            uses += std::string(u.profile) + " " + std::to_string(u.area) + "; ";
        }
        EXPECT_EQ(unmetWith(box.building, "zwei Drittel"), c.met ? 0 : 1) << c.type << ": " << uses;
        // The total is checked as well, so a case fails if a further condition is reported beside
        // the expected one.
        EXPECT_EQ(enev::unmetSimplifiedConditions(box.building).size(), c.met ? 0u : 1u) << c.type << ": " << uses;
    }
}

TEST(SimplifiedProcedure, HeatingAndHotWaterTheSameWayForAllRooms)
{
    // The box: a heat pump on panel heating and a DHW boiler, each one unit on one circuit.
    struct Case { const char *change; int heating, dhw; };
    // The text both selects the change below and labels a failure. It must match its branch
    // exactly, because an unmatched text leaves the box unchanged, as "none" does on purpose.
    const Case cases[] = {
        {"none", 0, 0},
        {"radiators beside the panel heating", 1, 0},
        {"a second heating unit on a second circuit", 1, 0},
        {"a second heating unit sharing the circuit", 1, 0},
        {"an emission of another kind that serves no zone", 0, 0},
        {"a second DHW unit", 0, 1},
        {"an electric instantaneous heater beside the DHW boiler", 0, 1},
        {"a solar collector beside the DHW boiler", 0, 0},
        {"the heating's heat pump making the hot water", 0, 0},
        {"an electric instantaneous heater beside the heating's heat pump making the hot water", 0, 1},
    };
    for (const Case &c : cases) {
        PlantedBox box;
        box.building.artificialLight("AL")->setInteger(artificiallightkey::lamp, lampkind::fluorescentElectronic);
        box.building.options().setFlag(optionkey::simplified, true);
        BuildingModel &b = box.building;
        const std::string change = c.change;
        if (change == "radiators beside the panel heating") {
            b.child("CH")->createChild(ElementKind::RadiatorEmission, "EH-2");
            // The share of 0.3 makes the radiators serve the zone. The same radiators without a
            // share, in a later case, do not count as a second way of heating.
            b.setEmissionZoneShare("EH-2", "Z1", 0.3);
        } else if (change == "a second heating unit on a second circuit") {
            b.createGenerationUnit(ElementKind::HeatingUnit, "UH2")->createChild(ElementKind::Boiler, "UH2-boiler");
            b.createCircuit(ElementKind::HeatingCircuit, "CH2")->createChild(ElementKind::PanelHeatingEmission, "EH2");
            b.setEmissionZoneShare("EH2", "Z1", 0.5);
            // The second chain is complete from boiler to zone, so the zone is heated by two units
            // over two circuits.
            b.link("UH2", "CH2", 1.0);
        } else if (change == "a second heating unit sharing the circuit") {
            b.createGenerationUnit(ElementKind::HeatingUnit, "UH2")->createChild(ElementKind::Boiler, "UH2-boiler");
            // Each unit supplies half of the one circuit. The emission stays the same, so the
            // second unit alone has to break the condition.
            b.link("UH", "CH", 0.5);
            b.link("UH2", "CH", 0.5);
        } else if (change == "an emission of another kind that serves no zone") {
            b.child("CH")->createChild(ElementKind::RadiatorEmission, "EH-2");
        } else if (change == "a second DHW unit") {
            b.createGenerationUnit(ElementKind::DhwUnit, "UW2")->createChild(ElementKind::Boiler, "UW2-boiler");
            b.link("UW", "CW", 0.5);
            b.link("UW2", "CW", 0.5);
        } else if (change == "an electric instantaneous heater beside the DHW boiler") {
            // The heater goes into the existing unit, so the number of units stays one and the
            // second kind of generator has to be noticed. The solar collector in the next case is
            // added the same way but is accepted.
            b.child("UW")->createChild(ElementKind::ElectricDhwHeater, "UW-el");
        } else if (change == "a solar collector beside the DHW boiler") {
            b.child("UW")->createChild(ElementKind::SolarCollector, "UW-solar");
        } else if (change == "the heating's heat pump making the hot water") {
            b.child("UW")->removeChild("UW-boiler");
            // The heat pump stays in the heating unit and names the hot-water unit by its id. With
            // the boiler removed, this remains a single way of making hot water.
            b.child("UH")->child("UH-hp")->setText(generatorkey::linkedUnit, "UW");
        } else if (change == "an electric instantaneous heater beside the heating's heat pump making the hot water") {
            b.child("UW")->removeChild("UW-boiler");
            b.child("UW")->createChild(ElementKind::ElectricDhwHeater, "UW-el");
            // Here the second way lies outside the unit: UW holds the electric heater, while the
            // heat pump of UH also supplies it. A check of UW's own generators alone would miss
            // this.
            b.child("UH")->child("UH-hp")->setText(generatorkey::linkedUnit, "UW");
        }
        // Both counts are checked for each change, so a change to the heating must not raise the
        // hot-water message, nor the other way round.
        EXPECT_EQ(unmetWith(b, "beheizt"), c.heating) << change;
        EXPECT_EQ(unmetWith(b, "Trinkwarmwasser"), c.dhw) << change;
    }
}

TEST(SimplifiedProcedure, IndirectLightingCountsWithHalogenAndIncandescentLamps)
{
    // Lamp kinds 1 (halogen) and 0 (incandescent) and lighting type 2 (indirect) count; 11 of 100 m² break the
    // 10 % limit, 10 do not.
    struct Case { int lamp, lightingType; double area; bool met; };
    // Lamp 3 passes on the full 100 m² with lighting type 1 but fails on 11 m² with type 2, so the
    // lighting type counts by itself. Exactly 10 m² is still accepted, which makes the limit a
    // strict "more than". Lamps 5, 6 and 8 pass on the full area.
    const Case cases[] = {{3, 1, 100.0, true}, {1, 1, 11.0, false}, {0, 0, 11.0, false}, {3, 2, 11.0, false},
                          {3, 2, 10.0, true},  {5, 1, 100.0, true}, {6, 0, 100.0, true}, {8, 0, 100.0, true}};
    for (const Case &c : cases) {
        PlantedBox box;
        box.building.options().setFlag(optionkey::simplified, true);
        KernelElement *light = box.building.artificialLight("AL");
        light->setInteger(artificiallightkey::lamp, c.lamp);
        light->setInteger(artificiallightkey::lightingType, c.lightingType);
        // The area belongs to the zone's lighting domain, while lamp and lighting type are set on
        // the building's artificial light. The condition has to bring the two together.
        box.zone->child("L1")->setNumber(lightingkey::area, c.area);
        EXPECT_EQ(unmetWith(box.building, "10 %"), c.met ? 0 : 1) << c.lamp << " " << c.lightingType << " " << c.area;
    }
}
