#include "AirHandling.h"
#include "PlantInput.h"
#include "PlantTestBox.h"

#include <gtest/gtest.h>

using namespace din18599;
namespace pk = din18599::plantkey;

namespace {

constexpr std::array<double, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
const std::string kEl(pk::defaultElectricCarrier);

// The office box with gas, electricity and district heat, and helpers for the air-side plant.
struct AirBox : kxtest::PlantBox
{
    explicit AirBox(int conditioning = 1) : PlantBox(conditioning, true) {}
    // A heating unit with one generator of the kind at η 1 (electric heater or district heat).
    KernelElement *heatingUnit(const std::string &id, ElementKind kind, const std::string &carrier = {})
    {
        KernelElement *unit = building.createGenerationUnit(ElementKind::HeatingUnit, id);
        KernelElement *g = unit->createChild(kind, id + "-g");
        g->setStandardPair(pk::efficiency, false, 1.0);
        if (!carrier.empty())
            g->setText(pk::carrier, carrier);
        return unit;
    }
    // Mechanical supply and exhaust of 1 000 m³/h with the given fan powers.
    void mechanical()
    {
        zone->ventilation().setType(VentilationType::SupplyExhaustPartial);
        zone->ventilation().setNumber(ventilationkey::mechanicalMinimumFlow, 1000.0);
        zone->acConfiguration().setNumber(airkey::specificFanPowerSupply, 1.5);
        zone->acConfiguration().setNumber(airkey::specificFanPowerExhaust, 1.0);
    }
};

bool reported(const kxtest::RecordingCalculator &k, const std::string &code, const std::string &element)
{
    for (const auto &[kind, m] : k.events)
        if (kind == EventKind::Error && m.code == code && m.elementId == element)
            return true;
    return false;
}

double carrierYear(const EnergyResult &r, const std::string &id)
{
    for (const CarrierEnergy &c : r.carriers)
        if (c.energySourceId == id)
            return c.total.year;
    return 0.0;
}

} // namespace

TEST(PlantAir, WarmAirCircuitCarriesTheRoomNeedThroughItsEmissionAndDucts)
{
    // Warm-air heating: emission Q_ce = (1/η_vh,ce − 1) · Q_h,b with η_vh,ce = 0.8 entered; ducts of
    // A_K,A = 20 m² with U = 0.5 W/(m² K) in heated space carry 35 °C air: Q_d = U · A · (35 − 20) K · t,
    // t the heating's running hours; electric heater η 1: Q_f = Q_h,b / 0.8 + Q_d.
    kxtest::RecordingCalculator k;
    AirBox box;
    box.heatingUnit("U1", ElementKind::ElectricHeater);
    KernelElement *circuit = box.building.createCircuit(ElementKind::HeatAirCircuit, "CL", "Warmluft");
    circuit->setNumber(pk::supplyTemperature, 35.0);
    box.emission(*circuit, ElementKind::HeatAirEmission, "EL")->setStandardPair(emissionkey::airEfficiency, false, 0.8);
    KernelElement *ducts = circuit->createChild(ElementKind::Distribution, "DL");
    ducts->setNumber(distributionkey::ductArea, 20.0);
    ducts->setStandardPair(pk::ductU, false, 0.5);
    box.building.link("U1", "CL", 1.0);
    k.calculator.calculate(box.building);

    const ZoneResults &r = box.zone->results();
    std::array<double, 12> need{};
    double expected = 0;
    for (int m = 0; m < 12; ++m) {
        need[static_cast<std::size_t>(m)] = r.heatingBalance.months[static_cast<std::size_t>(m)].result;
        const double carried = need[static_cast<std::size_t>(m)] / 0.8;
        expected += carried + 0.5 * 20.0 * 15.0 * kxtest::heatingRunningHours(r, r.airHandling.maxHeatingLoad, m, carried) / 1000.0;
    }
    ASSERT_GT(r.heatingBalance.year, 1000.0);
    EXPECT_NEAR(r.final.uses.heating.year, expected, 1e-6 * expected);
    EXPECT_NEAR(r.final.fractions.heatingRoom.year, expected, 1e-6 * expected);
    EXPECT_NEAR(r.primary.uses.heating.year, 2.6 * expected, 1e-6 * expected);
    EXPECT_NEAR(box.building.plantResults("CL").heating.room.f, expected, 1e-6 * expected);
    EXPECT_EQ(k.count(EventKind::Error), 0);
    EXPECT_TRUE(box.building.flag(buildingkey::calculationValid));
}

TEST(PlantAir, ColdAirCircuitWithAnAbsorptionChillerAndItsHeatingWater)
{
    // Cold-air cooling: Q_c,outg = Q_c,b / η_vc,ce with η_vc,ce = 0.9. The absorption chiller (ζ = 0.7,
    // e_aux = 0.02 kWh of electricity per kWh of cold) takes Q_h = Q_c,outg / ζ from its heating-water
    // circuit, which district heat (η 1, f_p 1.3) supplies; the electricity counts with f_p 2.6.
    kxtest::RecordingCalculator k;
    AirBox box(2); // cooled only
    KernelElement *cooling = box.building.createGenerationUnit(ElementKind::CoolingUnit, "UC", "Kälte");
    KernelElement *chiller = cooling->createChild(ElementKind::Chiller, "CH", "Absorber");
    chiller->setInteger(chillerkey::chiller, 1);
    chiller->setStandardPair(pk::heatRatio, false, 0.7);
    chiller->setStandardPair(pk::absorptionAux, false, 0.02);
    KernelElement *cold = box.building.createCircuit(ElementKind::ColdAirCircuit, "CC", "Kaltluft");
    box.emission(*cold, ElementKind::ColdAirEmission, "EC")->setStandardPair(emissionkey::airEfficiency, false, 0.9);
    box.building.link("UC", "CC", 1.0);

    // Without its heating water the chiller's heat is missing: an error, and the run is not valid.
    k.calculator.calculate(box.building);
    EXPECT_TRUE(reported(k, "P7-ABSORPTION", "CH"));
    EXPECT_FALSE(box.building.flag(buildingkey::calculationValid, true));

    box.heatingUnit("UH", ElementKind::DistrictHeating, "district");
    KernelElement *water = box.building.createCircuit(ElementKind::HotWaterChillerCircuit, "CHW", "Heizwasser Kältemaschine");
    KernelElement *served = box.emission(*water, ElementKind::HotWaterChillerEmission, "EHW", 0.0);
    served->setText(emissionkey::servedUnit, "UC");
    served->setNumber(emissionkey::servedShare, 1.0);
    box.building.link("UH", "CHW", 1.0);
    k.events.clear();
    k.calculator.calculate(box.building);

    const ZoneResults &r = box.zone->results();
    const double need = r.coolingBalance.year;
    ASSERT_GT(need, 100.0);
    const double outg = need / 0.9, heat = outg / 0.7, electricity = 0.02 * outg;
    EXPECT_NEAR(r.final.uses.cooling.year, heat + electricity, 1e-6 * heat);
    EXPECT_NEAR(carrierYear(r.final, "district"), heat, 1e-6 * heat);
    EXPECT_NEAR(carrierYear(r.final, kEl), electricity, 1e-6 * heat);
    EXPECT_NEAR(r.primary.uses.cooling.year, 1.3 * heat + 2.6 * electricity, 1e-6 * heat);
    EXPECT_NEAR(box.building.plantResults("UC").cooling.parts[2], electricity, 1e-6 * heat);
    for (const auto &[kind, m] : k.events)
        EXPECT_NE(kind, EventKind::Error) << m.code << " " << m.message;
    EXPECT_TRUE(box.building.flag(buildingkey::calculationValid));
}

TEST(PlantAir, AirHandlingUnitFeedsItsCoilsAndSteamHumidifier)
{
    // The unit serves the box through its warm-air circuit. Its heating coil takes the zone's coil heating
    // and the warm-air circuit's Q_outg (η_vh,ce 1) and hands both to the hot-water circuit that names it
    // (electric heater η 1). The steam humidifier makes Q_st with η_st = 0.95 from electricity:
    // Q_f = Q_st / 0.95, counted with cooling (humidification) in the final energy; Q_st itself joins the
    // net energy.
    kxtest::RecordingCalculator k;
    AirBox box;
    UsageProfile *p = box.building.createProfile("u01-humid", "Büro befeuchtet");
    p->copyValuesFrom(*k.calculator.profile("u01"));
    p->setNumber(profilekey::humidification, 1.0);
    box.zone->setProfileId("u01-humid");
    box.mechanical();
    box.zone->acConfiguration().setNumber(airkey::supplyTemperatureSetPoint, 20.0);
    box.zone->acConfiguration().setInteger(ackey::humidificationType, 1);
    KernelElement *unit = box.building.createGenerationUnit(ElementKind::AirConditioningUnit, "RLT", "RLT-Anlage");
    KernelElement *air = box.building.createCircuit(ElementKind::HeatAirCircuit, "CL");
    box.emission(*air, ElementKind::HeatAirEmission, "EL")->setStandardPair(emissionkey::airEfficiency, false, 1.0);
    box.building.link("RLT", "CL", 1.0);
    box.heatingUnit("U1", ElementKind::ElectricHeater);
    KernelElement *coils = box.building.createCircuit(ElementKind::HotWaterAcCircuit, "CA");
    box.emission(*coils, ElementKind::HotWaterAcEmission, "EA", 0.0)->setText(emissionkey::servedUnit, "RLT");
    box.building.link("U1", "CA", 1.0);

    // Steam without a steam humidifier: reported, not valid.
    k.calculator.calculate(box.building);
    EXPECT_TRUE(reported(k, "P3-HUMIDIFIER", "RLT"));
    EXPECT_FALSE(box.building.flag(buildingkey::calculationValid, true));

    KernelElement *steam = unit->createChild(ElementKind::SteamHumidifier, "RLT.steam");
    steam->setInteger(airunitkey::steamGeneration, 0);
    steam->setStandardPair(pk::steamEfficiency, false, 0.95);
    k.events.clear();
    k.calculator.calculate(box.building);

    const ZoneResults &r = box.zone->results();
    const double humidification = r.airHandling.humidification.year;
    const double coil = r.airHandling.heating.year;
    ASSERT_GT(humidification, 100.0);
    ASSERT_GT(coil, 100.0);
    EXPECT_NEAR(r.net.fractions.coolingHumidification.year, humidification, 1e-6 * humidification);
    EXPECT_NEAR(r.final.fractions.coolingHumidification.year, humidification / 0.95, 1e-6 * humidification);
    EXPECT_NEAR(r.final.fractions.heatingCoil.year, coil + r.heatingBalance.year, 1e-6 * coil);
    EXPECT_NEAR(r.final.uses.heating.year, coil + r.heatingBalance.year, 1e-6 * coil);
    EXPECT_NEAR(r.final.fractions.ventilationAux.year, r.airHandling.fanEnergy.year, 1e-6 * coil);
    EXPECT_EQ(k.count(EventKind::Error), 0);
    EXPECT_TRUE(box.building.flag(buildingkey::calculationValid));
}

TEST(PlantAir, WhatTheKernelCannotCarryIsReportedAndMakesTheRunInvalid)
{
    // key: what is wrong; the error code and the element it names
    struct Case
    {
        const char *what, *code, *element;
    };
    const Case cases[] = {
        {"dhw emission in a cooling circuit", "P5-EMISSION-KIND", "EX"},
        {"coil heating without a plant", "P3-PLANT", "Z1"},
        {"fuel carrier not created", "P1-CARRIER", "B"},
        {"air unit without hot-water circuit", "P5-AIRUNIT", "RLT"},
        {"chiller in a heating unit", "P5-GENERATOR-KIND", "GX"},
    };
    for (const Case &c : cases) {
        kxtest::RecordingCalculator k;
        AirBox box(3);
        box.heatingUnit("U1", ElementKind::ElectricHeater);
        KernelElement *heating = box.building.createCircuit(ElementKind::HeatingCircuit, "CH");
        box.emission(*heating, ElementKind::RadiatorEmission, "EH");
        box.building.link("U1", "CH", 1.0);
        KernelElement *cooling = box.building.createGenerationUnit(ElementKind::CoolingUnit, "UC");
        cooling->createChild(ElementKind::Chiller, "CHL");
        KernelElement *cold = box.building.createCircuit(ElementKind::CoolingCircuit, "CC");
        box.emission(*cold, ElementKind::CoolingEmission, "EC");
        box.building.link("UC", "CC", 1.0);
        const std::string what = c.what;
        if (what == "dhw emission in a cooling circuit") {
            box.emission(*cold, ElementKind::DhwEmission, "EX", 0.0);
        } else if (what == "coil heating without a plant") {
            box.mechanical();
            box.zone->acConfiguration().setNumber(airkey::supplyTemperatureSetPoint, 20.0);
        } else if (what == "chiller in a heating unit") {
            box.building.child("U1")->createChild(ElementKind::Chiller, "GX");
        } else if (what == "fuel carrier not created") {
            box.building.child("U1")->child("U1-g")->setText(pk::carrier, "oil");
        } else {
            box.mechanical();
            box.zone->acConfiguration().setNumber(airkey::supplyTemperatureSetPoint, 20.0);
            box.building.createGenerationUnit(ElementKind::AirConditioningUnit, "RLT");
            box.building.link("RLT", "CH", 1.0);
        }
        k.calculator.calculate(box.building);
        EXPECT_TRUE(reported(k, c.code, c.element)) << c.what;
        EXPECT_FALSE(box.building.flag(buildingkey::calculationValid, true)) << c.what;
    }
}

// Air handling with coil need in a building without any circuit or unit: reported as served by nothing, the
// same as in a building whose plant leaves it out; it was checked only when the building had a circuit, and
// the run passed with the coils' final energy 0.
TEST(PlantAir, AirHandlingOfABuildingWithoutAnyPlantIsAnError)
{
    struct Case
    {
        const char *what;
        int conditioning;     // 0 none, 2 cooled
        double supplyAir;     // the supply set point, °C
        const char *coil;     // the coil the message names
    } const cases[] = {{"heating coil, unconditioned zone", 0, 20.0, "Heizregister"},
                       {"cooling coil, zone cooled by air", 2, 16.0, "Kühlregister"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        kxtest::RecordingCalculator k;
        AirBox box(c.conditioning);
        box.mechanical();
        box.zone->setInteger(zonekey::airConditioning, 3);
        box.zone->acConfiguration().setNumber(airkey::supplyTemperatureSetPoint, c.supplyAir);
        k.calculator.calculate(box.building);
        bool named = false;
        for (const auto &[kind, m] : k.events)
            named |= kind == EventKind::Error && m.code == "P3-PLANT" && m.elementId == "Z1" && m.header == "Luftbehandlung ohne Versorgung" &&
                     m.message.find(c.coil) != std::string::npos;
        EXPECT_TRUE(named);
        EXPECT_FALSE(box.building.flag(buildingkey::calculationValid, true));
    }
}

TEST(PlantAir, ElectricityWithoutItsCarrierTakesTheStandardFactorWithAWarning)
{
    // The project created no electricity carrier: an electric heater's energy counts with f_p = 2.6 of
    // EnEV 2009, reported as a warning; the run stays valid.
    kxtest::RecordingCalculator k;
    BuildingModel building("B");
    Zone *zone = kxtest::OfficeBox::build(building);
    zone->setInteger(zonekey::staticConditioning, 1);
    KernelElement *unit = building.createGenerationUnit(ElementKind::HeatingUnit, "U1");
    unit->createChild(ElementKind::ElectricHeater, "G1")->setStandardPair(pk::efficiency, false, 1.0);
    KernelElement *circuit = building.createCircuit(ElementKind::HeatingCircuit, "C1");
    KernelElement *e = circuit->createChild(ElementKind::RadiatorEmission, "E1");
    for (auto key : {pk::etaStratification, pk::etaControl, pk::etaEmbedding})
        e->setStandardPair(key, false, 1.0);
    building.setEmissionZoneShare("E1", "Z1", 1.0);
    building.link("U1", "C1", 1.0);
    k.calculator.calculate(building);
    const double need = zone->results().heatingBalance.year;
    ASSERT_GT(need, 1000.0);
    EXPECT_NEAR(zone->results().primary.uses.heating.year, 2.6 * need, 1e-6 * need);
    bool warned = false;
    for (const auto &[kind, m] : k.events)
        warned |= kind == EventKind::Warning && m.code == "P1-CARRIER";
    EXPECT_TRUE(warned);
    EXPECT_EQ(k.count(EventKind::Error), 0);
    EXPECT_TRUE(building.flag(buildingkey::calculationValid));
}

TEST(PlantAir, EveryCircuitKindAndEveryPartCarriesEnergy)
{
    // One heated, cooled and humidified zone with every circuit kind: radiators and warm air, room cooling
    // and cold air, hot water, the air-handling unit's coils on hot and cold water, the cold water from an
    // absorption chiller and its heating water from the boiler.
    kxtest::RecordingCalculator k;
    AirBox box(3);
    UsageProfile *p = box.building.createProfile("u01-humid", "Büro befeuchtet");
    p->copyValuesFrom(*k.calculator.profile("u01"));
    p->setNumber(profilekey::humidification, 1.0);
    box.zone->setProfileId("u01-humid");
    box.zone->setInteger(zonekey::airConditioning, 3);
    box.mechanical();
    box.zone->acConfiguration().setNumber(airkey::supplyTemperatureSetPoint, 18.0);
    box.zone->acConfiguration().setInteger(ackey::humidificationType, 1);
    box.zone->acConfiguration().setInteger(ackey::heatRecoveryType, 3);
    box.zone->acConfiguration().setNumber(ackey::heatRecoveryEfficiency, 0.6);
    KernelElement *demand = box.zone->createDhwDemand("W1", "Teeküche");
    demand->setNumber(dhwkey::demandPerPerson, 500.0);
    demand->setNumber(dhwkey::persons, 10.0);

    KernelElement *boiler = box.building.createGenerationUnit(ElementKind::HeatingUnit, "UH");
    boiler->createChild(ElementKind::Boiler, "UH-boiler")->setText(pk::carrier, "gas");
    KernelElement *dhwUnit = box.building.createGenerationUnit(ElementKind::DhwUnit, "UW");
    dhwUnit->createChild(ElementKind::Boiler, "UW-boiler")->setText(pk::carrier, "gas");
    KernelElement *chillers = box.building.createGenerationUnit(ElementKind::CoolingUnit, "UC");
    chillers->createChild(ElementKind::Chiller, "UC-chiller");
    chillers->createChild(ElementKind::RecoolingPump, "UC-pump");
    KernelElement *absorber = box.building.createGenerationUnit(ElementKind::CoolingUnit, "UK");
    absorber->createChild(ElementKind::Chiller, "UK-absorber")->setInteger(chillerkey::chiller, 1);
    KernelElement *air = box.building.createGenerationUnit(ElementKind::AirConditioningUnit, "UA");
    air->createChild(ElementKind::SteamHumidifier, "UA-steam")->setInteger(airunitkey::steamGeneration, 0);
    air->createChild(ElementKind::HeatRecovery, "UA-recovery")->setInteger(airunitkey::heatRecoveryType, 3);

    struct Circuit
    {
        ElementKind circuit, emission;
        const char *id;
        double share;       // of the zone; 0 for an emission that serves a unit
        const char *unit;   // the generation unit linked to it
        const char *served; // the unit its emission serves
    };
    const Circuit circuits[] = {
        {ElementKind::HeatingCircuit, ElementKind::RadiatorEmission, "CH", 0.8, "UH", ""},
        {ElementKind::HeatAirCircuit, ElementKind::HeatAirEmission, "CL", 0.2, "UA", ""},
        {ElementKind::DhwCircuit, ElementKind::DhwEmission, "CW", 1.0, "UW", ""},
        {ElementKind::CoolingCircuit, ElementKind::CoolingEmission, "CC", 0.5, "UC", ""},
        {ElementKind::ColdAirCircuit, ElementKind::ColdAirEmission, "CK", 0.5, "UA", ""},
        {ElementKind::HotWaterAcCircuit, ElementKind::HotWaterAcEmission, "CA", 0.0, "UH", "UA"},
        {ElementKind::ColdWaterAcCircuit, ElementKind::ColdWaterAcEmission, "CKW", 0.0, "UK", "UA"},
        {ElementKind::HotWaterChillerCircuit, ElementKind::HotWaterChillerEmission, "CHW", 0.0, "UH", "UK"},
    };
    for (const Circuit &c : circuits) {
        KernelElement *made = box.building.createCircuit(c.circuit, c.id);
        KernelElement *e = box.emission(*made, c.emission, std::string(c.id) + "-e", c.share);
        if (*c.served)
            e->setText(emissionkey::servedUnit, c.served);
        box.building.link(c.unit, c.id, 1.0);
    }
    k.calculator.calculate(box.building);
    for (const auto &[kind, m] : k.events)
        EXPECT_NE(kind, EventKind::Error) << m.code << " " << m.message;
    EXPECT_TRUE(box.building.flag(buildingkey::calculationValid));

    // The air circuits of the air-handling unit hand their heat and cold to its coils: their own blocks
    // hold what they carry, the coils' water circuits the final energy.
    for (const Circuit &c : circuits) {
        const PlantResults r = box.building.plantResults(c.id);
        if (std::string(c.unit) == "UA")
            EXPECT_GT(r.heating.room.outg + r.cooling.parts[0], 0.0) << c.id;
        else
            EXPECT_GT(r.energy.total.year, 0.0) << c.id;
    }
    for (const char *unit : {"UH", "UW", "UC", "UK", "UA"}) {
        const PlantResults r = box.building.plantResults(unit);
        EXPECT_GT(r.heating.annual + r.heating.airHandling.b + r.dhw.energy + r.cooling.annual + r.cooling.parts[0], 0.0) << unit;
    }
    const EnergyFractions &f = box.zone->results().final.fractions;
    for (const auto &[name, part] : {std::pair{"heating room", &f.heatingRoom}, {"heating coil", &f.heatingCoil},
                                     {"heating aux", &f.heatingAuxRoom}, {"dhw", &f.dhw},
                                     {"cooling room", &f.coolingRoom}, {"cooling coil", &f.coolingCoil},
                                     {"cooling aux", &f.coolingAux}, {"cooling coil aux", &f.coolingAuxCoil},
                                     {"humidification", &f.coolingHumidification},
                                     {"ventilation", &f.ventilationAux}})
        EXPECT_GT(part->year, 0.0) << name;
}

TEST(PlantAir, EmissionControlsFansAndPumpsRunWhileTheCircuitCarriesNeed)
{
    // W_ce,aux = (n_C · P_C + n_V · P_V + n_P · P_P) · t with three controls of 2 W, no fans (n_V = 0, P_V
    // 30 W), one pump of 25 W, t the heating's running hours.
    kxtest::RecordingCalculator k;
    AirBox box;
    box.heatingUnit("U1", ElementKind::ElectricHeater);
    KernelElement *circuit = box.building.createCircuit(ElementKind::HeatingCircuit, "C1");
    KernelElement *e = box.emission(*circuit, ElementKind::RadiatorEmission, "E1");
    KernelElement *component = box.building.createComponent(ElementKind::RadiatorEmission, "E1-component");
    e->setText(componentkey::component, "E1-component");
    component->setInteger(emissionkey::controls, 3);
    component->setStandardPair(emissionkey::controlPower, false, 2.0);
    component->setInteger(emissionkey::fans, 0);
    component->setStandardPair(emissionkey::fanPower, false, 30.0);
    component->setInteger(emissionkey::pumps, 1);
    component->setStandardPair(emissionkey::pumpPower, false, 25.0);
    box.building.link("U1", "C1", 1.0);
    k.calculator.calculate(box.building);

    const ZoneResults &r = box.zone->results();
    std::array<double, 12> need{};
    double hours = 0;
    for (int m = 0; m < 12; ++m) {
        need[static_cast<std::size_t>(m)] = r.heatingBalance.months[static_cast<std::size_t>(m)].result;
        hours += kxtest::heatingRunningHours(r, r.airHandling.maxHeatingLoad, m);
    }
    const double aux = (3 * 2.0 + 25.0) * hours / 1000.0;
    ASSERT_GT(hours, 1000.0);
    EXPECT_NEAR(r.final.fractions.heatingAuxRoom.year, aux, 1e-9 * aux);
    EXPECT_NEAR(r.final.uses.heating.year, r.heatingBalance.year + aux, 1e-6 * aux);
    EXPECT_NEAR(box.building.plantResults("C1").heating.auxRoom.ce, aux, 1e-9 * aux);
}
