// The reference's plant: its heating network from the table, its hot water as the building's is laid out or
// by its own rows.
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

namespace {

// What the reference's heating circuit "CH" of the box carries, and the limit it gives.
struct ReferenceHeating
{
    double distribution = 0, pump = 0, limit = 0;
};

ReferenceHeating referenceHeating(const BuildingModel &building, const BuildingModel &reference)
{
    const PlantResults &r = reference.plantResults("CH");
    return {r.heating.room.d, r.heating.auxRoom.d, building.enev().maximum.total};
}

} // namespace

// Row 3.2: the reference's heating network is the table's, not the building's. By hand for the box (L = B = 10 m,
// h_G 3.5 m, one storey): the distribution pipes V in unheated space (13 °C), the risers S and the connecting
// pipes A inside (20 °C), each 70 % of its standard length,
//   L_V = 0.7 (2 L + 0.01625 L B²) = 25.375 m, L_S = 0.7 · 0.025 L B h_G n_G = 6.125 m, L_A = 0.7 · 0.55 L B n_G = 38.5 m,
// at U 0.255 W/(m K), and one pump of 40 W (the standard values). Per month, with the reference zone's need Q,
// the radiators' loss factor f = 3 − (η_L + η_C + η_B), its design load Φ and the running time t:
//   β = Q (1 + f) / (Φ t), θ = 20 + (50 − 20) β^(1/1.3) (55/45 °C),
//   Q_d = U (L_V (θ − 13) + (L_S + L_A) (θ − 20)) t,  W = 40 W · t.
// The building's pipe inside or outside, a pump and a pipe section more, or no distribution at all: the
// reference's figures stay the same, while the building's own change.
TEST(ReferencePlant, TheHeatingNetworkIsTheTablesWhateverTheBuildingHas)
{
    struct Case
    {
        const char *name;
        std::function<void(BuildingModel &)> change;
    };
    const Case cases[] = {
        {"the building's pipe inside", [](BuildingModel &) {}},
        {"the building's pipe in unheated space", [](BuildingModel &b) { b.find("CH-pipe")->setInteger(pk::ambientType, 1); }},
        {"a pump and a pipe section added",
         [](BuildingModel &b) {
             KernelElement *d = b.find("CH-d");
             d->createChild(ElementKind::HeatingPump, "CH-pump")->setStandardPair(pk::pumpPower, false, 120.0);
             KernelElement *pipe = d->createChild(ElementKind::Pipe, "CH-pipe-2");
             pipe->setInteger(pk::pipeSection, 1);
             pipe->setStandardPair(pk::pipeLength, false, 80.0);
         }},
        {"no distribution", [](BuildingModel &b) { b.child("CH")->removeChild("CH-d"); }},
    };
    ReferenceHeating first;
    double firstBuilding = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Runner run;
        PlantedBox box;
        c.change(box.building);
        auto reference = run.both(box.building);
        ASSERT_EQ(run.k.calculator.events().refStepStatus(), 0);
        const ReferenceHeating now = referenceHeating(box.building, *reference);
        if (&c == &cases[0]) {
            first = now;
            firstBuilding = box.building.enev().existing.heating;
            continue;
        }
        EXPECT_NEAR(now.distribution, first.distribution, 1e-9 * first.distribution);
        EXPECT_NEAR(now.pump, first.pump, 1e-9 * first.pump);
        EXPECT_NEAR(now.limit, first.limit, 1e-9 * first.limit);
        EXPECT_GT(std::abs(box.building.enev().existing.heating - firstBuilding), 1.0); // the building's own changed
    }

    // The hand calculation.
    Runner run;
    PlantedBox box;
    auto reference = run.both(box.building);
    const Zone &zone = *reference->zone("Z1");
    const ZoneResults &r = zone.results();
    const double design = r.airHandling.maxHeatingLoad;
    ASSERT_GT(design, 1.0);
    const KernelElement &emission = *reference->find("EH");
    const double loss = 3.0 - (emission.number(pk::etaStratification) + emission.number(pk::etaControl) +
                               emission.number(pk::etaEmbedding));
    // Radiators at the outside wall with radiation shield, P-control 1 K: η_L = (η_L1 0.95 at the row's 55/45 °C
    // + η_L2 0.88) / 2, η_C 0.95, η_B 1.
    EXPECT_NEAR(loss, 3.0 - (0.5 * (0.95 + 0.88) + 0.95 + 1.0), 1e-9);
    const double lengthV = 0.7 * (2 * 10.0 + 0.01625 * 10 * 10 * 10), lengthS = 0.7 * 0.025 * 10 * 10 * 3.5,
                 lengthA = 0.7 * 0.55 * 10 * 10;
    EXPECT_NEAR(lengthV, 25.375, 1e-9);
    for (const auto &[suffix, length, ambient] :
         {std::tuple{"V", lengthV, 1}, std::tuple{"S", lengthS, 0}, std::tuple{"A", lengthA, 0}}) {
        const KernelElement *pipe = reference->find(std::string("CH#reference-pipe-") + suffix);
        ASSERT_NE(pipe, nullptr) << suffix;
        EXPECT_NEAR(pipe->number(pk::pipeLength), length, 1e-9) << suffix;
        EXPECT_DOUBLE_EQ(pipe->number(pk::pipeU), 0.255) << suffix;
        EXPECT_EQ(pipe->integer(pk::ambientType), ambient) << suffix;
    }
    double distribution = 0, pump = 0;
    for (int m = 0; m < 12; ++m) {
        const double need = r.heatingBalance.months[static_cast<std::size_t>(m)].result;
        if (need <= 0)
            continue;
        const double carried = need * (1.0 + loss);
        const double t = kxtest::heatingRunningHours(r, design, m, carried);
        const double theta = 20.0 + 30.0 * std::pow(std::min(1.0, carried / (design * t)), 1.0 / 1.3);
        distribution += 0.255 * (lengthV * (theta - 13.0) + (lengthS + lengthA) * (theta - 20.0)) * t / 1000.0;
        pump += 40.0 * t / 1000.0;
    }
    ASSERT_GT(distribution, 100.0);
    const ReferenceHeating figures = referenceHeating(box.building, *reference);
    EXPECT_NEAR(figures.distribution, distribution, 1e-6 * distribution);
    EXPECT_NEAR(figures.pump, pump, 1e-6 * pump);
}

// Row 4.1: the reference keeps the length and the place of the building's hot-water pipes and runs them with
// circulation and one pump. The building's circuit: 10 m of distribution pipe entered, in unheated space, and a
// riser at its standard length 0.025 L B h_G n_G = 8.75 m inside; two pumps, no circulation. The reference's
// supply area for hot water (25 x 20 m) changes no length. By hand, at 60 °C and U 0.255 W/(m K) over the
// 8 760 h of 24 h circulation a day:
//   Q_d = 0.255 · (10 · (60 − 13) + 8.75 · (60 − 20)) · 8.76 = 1 831.716 kWh/a,
// and one pump of 40 W: 40 · 8.76 = 350.4 kWh/a.
TEST(ReferencePlant, HotWaterPipesKeepTheBuildingsLengthAndPlace)
{
    Runner run;
    PlantedBox box;
    KernelElement *d = box.building.child("CW")->createChild(ElementKind::Distribution, "CW-d");
    KernelElement *v = d->createChild(ElementKind::Pipe, "CW-V");
    v->setInteger(pk::pipeSection, 0);
    v->setStandardPair(pk::pipeLength, false, 10.0);
    v->setInteger(pk::ambientType, 1);
    KernelElement *riser = d->createChild(ElementKind::Pipe, "CW-S");
    riser->setInteger(pk::pipeSection, 1);
    riser->setStandardPair(pk::pipeLength, true, 0.0);
    for (const char *id : {"CW-pump-1", "CW-pump-2"})
        d->createChild(ElementKind::HeatingPump, id)->setStandardPair(pk::pumpPower, false, 90.0);
    KernelElement &area = box.building.dhwSupplyArea();
    area.setNumber(pk::length, 25.0);
    area.setNumber(pk::width, 20.0);
    area.setNumber(pk::storeyHeight, 3.0);
    area.setNumber(pk::storeys, 1.0);
    auto reference = run.both(box.building);
    ASSERT_EQ(run.k.calculator.events().refStepStatus(), 0);

    const KernelElement *refV = reference->find("CW-V"), *refS = reference->find("CW-S");
    ASSERT_NE(refV, nullptr);
    ASSERT_NE(refS, nullptr);
    EXPECT_DOUBLE_EQ(refV->number(pk::pipeLength), 10.0);
    EXPECT_EQ(refV->integer(pk::ambientType), 1);
    EXPECT_NEAR(refS->number(pk::pipeLength), 8.75, 1e-9);
    EXPECT_EQ(refS->integer(pk::ambientType), 0);
    EXPECT_EQ(reference->find("CW-d")->integer(pk::circulation), 1);
    EXPECT_EQ(reference->find("CW-pump-1"), nullptr);
    EXPECT_EQ(reference->find("CW-pump-2"), nullptr);
    ASSERT_NE(reference->find("CW#reference-pump"), nullptr);
    EXPECT_DOUBLE_EQ(reference->find("CW#reference-pump")->number(pk::pumpPower), 40.0);

    const double need = reference->zone("Z1")->results().net.uses.dhw.year;
    ASSERT_GT(need, 0.0);
    const double distribution = 0.255 * (10.0 * (60.0 - 13.0) + 8.75 * (60.0 - 20.0)) * 8.76;
    EXPECT_NEAR(distribution, 1831.716, 1e-9);
    EXPECT_NEAR(reference->plantResults("CW").dhw.value - need, distribution, 1e-6 * distribution);
    // The circulation pump runs whenever the circulation does; the solar collector's pump adds to the auxiliary
    // energy, the building's two pumps do not.
    EXPECT_GE(reference->plantResults("CW").dhw.auxiliary, 40.0 * 8.76 - 1e-6);
}

// A pipe whose building-level component stands before its circuit among the building's elements (a circuit
// made again after its pipes) is still the reference's pipe: the components are not copied, so none takes
// the pipe's identifier first.
TEST(ReferencePlant, APipeKeepsItsPlaceInTheReferenceWhereverItsComponentStands)
{
    Runner run;
    PlantedBox box;
    ASSERT_NE(box.building.createComponent(ElementKind::Pipe, "CW2-V", "Verteilleitung"), nullptr);
    KernelElement *circuit = box.building.createCircuit(ElementKind::DhwCircuit, "CW2", "Warmwasserkreis 2");
    circuit->createChild(ElementKind::DhwEmission, "EW2");
    box.building.setEmissionZoneShare("EW2", box.zone->id(), 0.5);
    box.building.link("UW", "CW2", 1.0);
    KernelElement *pipe = circuit->createChild(ElementKind::Distribution, "CW2-d")->createChild(ElementKind::Pipe, "CW2-V");
    ASSERT_NE(pipe, nullptr);
    pipe->setText(componentkey::component, "CW2-V");
    pipe->setStandardPair(pk::pipeLength, false, 10.0);
    pipe->setInteger(pk::ambientType, 1);
    auto reference = run.both(box.building);
    ASSERT_EQ(run.k.calculator.events().refStepStatus(), 0);
    const KernelElement *copied = reference->find("CW2-V");
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->kind(), ElementKind::Pipe);
    EXPECT_EQ(copied->parent(), reference->find("CW2-d"));
    EXPECT_DOUBLE_EQ(copied->number(pk::pipeLength), 10.0);
    EXPECT_EQ(copied->integer(pk::ambientType), 1);
    EXPECT_EQ(reference->component("CW2-V"), nullptr);
}

// Row 4.2 and Nr. 1.1.2: a hot-water unit with only electric instantaneous heaters stays decentral in the
// reference (no circulation, no pump) as long as no zone it serves needs more than 200 Wh/(m² d); above, the
// reference has the central system of row 4.1.
TEST(ReferencePlant, DecentralHotWaterStaysDecentralUpTo200WhPerSquareMetreAndDay)
{
    struct Case
    {
        double perArea;
        bool central;
    };
    for (const Case &c : {Case{30.0, false}, Case{250.0, true}}) {
        SCOPED_TRACE(c.perArea);
        Runner run;
        PlantedBox box;
        box.zone->usage().child("D1")->setNumber(dhwkey::demandPerArea, c.perArea);
        box.building.child("UW")->removeChild("UW-boiler");
        box.building.child("UW")->createChild(ElementKind::ElectricDhwHeater, "UW-el");
        KernelElement *d = box.building.child("CW")->createChild(ElementKind::Distribution, "CW-d");
        d->setInteger(pk::circulation, 1);
        d->createChild(ElementKind::HeatingPump, "CW-pump");
        auto reference = run.both(box.building);
        ASSERT_EQ(run.k.calculator.events().refStepStatus(), 0);
        EXPECT_EQ(reference->find("UW#reference-heater") == nullptr, c.central);
        EXPECT_EQ(reference->find("UW#reference-solar") != nullptr, c.central);
        ASSERT_NE(reference->find("CW-d"), nullptr);
        EXPECT_EQ(reference->find("CW-d")->integer(pk::circulation), c.central ? 1 : 0);
        EXPECT_EQ(reference->find("CW-pump"), nullptr);
        EXPECT_EQ(reference->find("CW#reference-pump") != nullptr, c.central);
    }
}

// Row 4.1: hot water from the heating's heat pump is central as built. Its hot-water unit holds no generator of
// its own (the heat pump stands in the heating unit and names the unit it also serves), and it counted as
// decentral: electric instantaneous heaters without circulation (row 4.2), whose electricity at f_p 2.6 put the
// limit 22 % above the same building's with a boiler of its own at 150 Wh/(m² d). The reference does not depend on
// the building's generators: the same building with its own boiler, with the heating's heat pump making the hot
// water, or with both, has one reference and one limit at every need; only electric instantaneous heaters alone
// keep the decentral row, up to 200 Wh/(m² d).
TEST(ReferencePlant, HotWaterFromTheHeatingsHeatPumpIsCentralAsBuilt)
{
    struct Made
    {
        double limit = 0, dhw = 0;
        bool solar = false, heater = false;
        int circulation = -1;
    };
    const auto made = [](double perArea, const std::function<void(BuildingModel &)> &generation) {
        Runner run;
        PlantedBox box;
        box.zone->usage().child("D1")->setNumber(dhwkey::demandPerArea, perArea);
        generation(box.building);
        auto reference = run.both(box.building);
        EXPECT_EQ(run.k.calculator.events().refStepStatus(), 0);
        Made m;
        m.limit = box.building.enev().maximum.total;
        m.dhw = box.building.enev().maximum.dhw;
        m.solar = reference->find("UW#reference-solar") != nullptr;
        m.heater = reference->find("UW#reference-heater") != nullptr;
        if (const KernelElement *d = reference->find("CW-d"))
            m.circulation = d->integer(pk::circulation);
        return m;
    };
    const auto heatPumpMakesIt = [](BuildingModel &b) {
        b.child("UW")->removeChild("UW-boiler");
        b.child("UH")->child("UH-hp")->setText(generatorkey::linkedUnit, "UW");
    };
    const auto both = [](BuildingModel &b) { b.child("UH")->child("UH-hp")->setText(generatorkey::linkedUnit, "UW"); };
    const auto electric = [](BuildingModel &b) {
        b.child("UW")->removeChild("UW-boiler");
        b.child("UW")->createChild(ElementKind::ElectricDhwHeater, "UW-el");
    };
    for (const double perArea : {30.0, 150.0, 250.0}) {
        SCOPED_TRACE(perArea);
        const Made own = made(perArea, [](BuildingModel &) {});
        ASSERT_GT(own.dhw, 0.0);
        EXPECT_TRUE(own.solar);
        for (const auto &[name, generation] : {std::pair<const char *, std::function<void(BuildingModel &)>>{"heat pump", heatPumpMakesIt},
                                               {"heat pump and boiler", both}}) {
            SCOPED_TRACE(name);
            const Made m = made(perArea, generation);
            EXPECT_NEAR(m.limit, own.limit, 1e-9 * own.limit);
            EXPECT_NEAR(m.dhw, own.dhw, 1e-9 * own.dhw);
            EXPECT_TRUE(m.solar);
            EXPECT_FALSE(m.heater);
            EXPECT_EQ(m.circulation, 1);
        }
        // The decentral row is a different reference: the test sees the difference it guards.
        const Made decentral = made(perArea, electric);
        EXPECT_EQ(decentral.heater, perArea <= 200.0);
        if (perArea <= 200.0)
            EXPECT_GT(std::abs(decentral.limit - own.limit), 0.01 * own.limit);
        else
            EXPECT_NEAR(decentral.limit, own.limit, 1e-9 * own.limit);
    }
}
