// Time of one kernel run (zone balances, ground factors, relations, lighting, hot water, air handling)
// and of the XML export for a building of 50 zones: five storeys of ten zones, each with four walls,
// windows, a ceiling to the zone above and a floor to the zone below or the ground, mixed profiles and
// ventilation, a lighting domain and a hot-water demand; every third zone has air handling. The plant:
// a condensing boiler and a heat pump share a radiator circuit per storey, a DHW unit with storage and
// circulation, a chiller with re-cooling pumps for every zone, and a hot-water circuit for the coils of
// the zones without air handling unit; the air-handled zones have an air-handling unit with steam
// humidifier and run-around heat recovery, warm- and cold-air circuits, its coils on hot water and on cold
// water from an absorption chiller whose heating water the boiler makes.
// The EnEV run adds the reference building: its derivation and its own calculation.
#include "AirHandling.h"
#include "BuildingModel.h"
#include "Lighting.h"
#include "Calculator.h"
#include "GroundModule.h"
#include "Plant.h"
#include "PlantInput.h"
#include "ReferenceModule.h"
#include "Serialiser.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

using namespace din18599;

namespace {

constexpr int kStoreys = 5;
// addPlant and makeBuilding both loop over these two bounds. The profile table in makeBuilding has
// ten entries and is indexed by the zone number, so a larger value here needs a longer table.
constexpr int kZonesPerStorey = 10;

// Runs last in makeBuilding. Zones, units and circuits are tied together by id only: the zone ids
// are put together again here from storey and number, so their form must stay the same as in
// makeBuilding, for example Z2-3 for the fourth zone of the third storey. Each unit and each
// circuit is created before the link that names it.
void addPlant(BuildingModel &b)
{
    namespace pk = plantkey;
    b.createCarrier("gas", "Erdgas", 1, 1.1, 1.1, 1.11);
    b.createCarrier(std::string(pk::defaultElectricCarrier), "Strom", 2, 2.8, 1.8, 1.0);
    KernelElement *heating = b.createGenerationUnit(ElementKind::HeatingUnit, "UH");
    heating->createChild(ElementKind::Boiler, "UH-boiler")->setText(pk::carrier, "gas");
    KernelElement *hp = b.createGenerationUnit(ElementKind::HeatingUnit, "UP");
    hp->createChild(ElementKind::HeatPump, "UP-hp")->setInteger(pk::sourceKind, 0);
    KernelElement *dhw = b.createGenerationUnit(ElementKind::DhwUnit, "UW");
    dhw->createChild(ElementKind::Boiler, "UW-boiler")->setText(pk::carrier, "gas");
    dhw->createChild(ElementKind::Storage, "UW-storage");
    KernelElement *cooling = b.createGenerationUnit(ElementKind::CoolingUnit, "UC");
    cooling->createChild(ElementKind::Chiller, "UC-chiller");
    cooling->createChild(ElementKind::RecoolingPump, "UC-pump");
    KernelElement *dhwCircuit = b.createCircuit(ElementKind::DhwCircuit, "CW");
    KernelElement *dhwDistribution = dhwCircuit->createChild(ElementKind::Distribution, "CW-d");
    dhwDistribution->setInteger(pk::circulation, 1);
    dhwDistribution->createChild(ElementKind::Pipe, "CW-pipe")->setInteger(pk::pipeSection, 0);
    dhwDistribution->createChild(ElementKind::HeatingPump, "CW-pump");
    KernelElement *coldCircuit = b.createCircuit(ElementKind::CoolingCircuit, "CC");
    KernelElement *coilCircuit = b.createCircuit(ElementKind::HotWaterAcCircuit, "CA");
    b.link("UW", "CW", 1.0);
    b.link("UC", "CC", 1.0);
    // CA feeds only the coils of the zones without air handling; the coils of the air unit UA have
    // the circuit CAU of their own.
    b.link("UH", "CA", 1.0);
    KernelElement *air = b.createGenerationUnit(ElementKind::AirConditioningUnit, "UA");
    air->createChild(ElementKind::SteamHumidifier, "UA-steam")->setInteger(airunitkey::steamGeneration, 0);
    air->createChild(ElementKind::HeatRecovery, "UA-recovery")->setInteger(airunitkey::heatRecoveryType, 3);
    KernelElement *absorber = b.createGenerationUnit(ElementKind::CoolingUnit, "UK");
    absorber->createChild(ElementKind::Chiller, "UK-absorber")->setInteger(chillerkey::chiller, 1);
    KernelElement *warmAir = b.createCircuit(ElementKind::HeatAirCircuit, "CL");
    warmAir->createChild(ElementKind::Distribution, "CL-d")->setNumber(distributionkey::ductArea, 200.0);
    KernelElement *coldAir = b.createCircuit(ElementKind::ColdAirCircuit, "CK");
    KernelElement *unitCoils = b.createCircuit(ElementKind::HotWaterAcCircuit, "CAU");
    // These coils serve the air unit and not a zone, so the emission names the unit by its id and
    // gets no zone share.
    unitCoils->createChild(ElementKind::HotWaterAcEmission, "CAU-e")->setText(emissionkey::servedUnit, "UA");
    KernelElement *coldCoils = b.createCircuit(ElementKind::ColdWaterAcCircuit, "CKU");
    coldCoils->createChild(ElementKind::ColdWaterAcEmission, "CKU-e")->setText(emissionkey::servedUnit, "UA");
    // This closes the chain of the absorption chiller: the boiler unit UH heats CHW, whose
    // emission names UK, and UK feeds the cold coils CKU of the air unit UA. FiftyZoneCalculation
    // reads the heat of CHW as its sign that the chain works.
    KernelElement *absorberHeat = b.createCircuit(ElementKind::HotWaterChillerCircuit, "CHW");
    absorberHeat->createChild(ElementKind::HotWaterChillerEmission, "CHW-e")->setText(emissionkey::servedUnit, "UK");
    b.link("UA", "CL", 1.0);
    b.link("UA", "CK", 1.0);
    b.link("UH", "CAU", 1.0);
    b.link("UK", "CKU", 1.0);
    b.link("UH", "CHW", 1.0);
    for (int s = 0; s < kStoreys; ++s) {
        const std::string id = "CH" + std::to_string(s);
        KernelElement *circuit = b.createCircuit(ElementKind::HeatingCircuit, id);
        KernelElement *d = circuit->createChild(ElementKind::Distribution, id + "-d");
        // One pipe for each of the sections 0, 1 and 2, with ids such as CH0-pipe2; the hot-water
        // circuit above has section 0 only.
        for (int section = 0; section < 3; ++section)
            d->createChild(ElementKind::Pipe, id + "-pipe" + std::to_string(section))->setInteger(pk::pipeSection, section);
        d->createChild(ElementKind::HeatingPump, id + "-pump");
        // The shares of the two units add up to 1 for each storey circuit; a change to one needs
        // the opposite change to the other.
        b.link("UH", id, 0.7);
        b.link("UP", id, 0.3);
        for (int z = 0; z < kZonesPerStorey; ++z) {
            const std::string zone = "Z" + std::to_string(s) + "-" + std::to_string(z);
            // The air-handled zones (every third) take a fifth of their room heating and half of their room
            // cooling by air.
            const bool airHandled = z % 3 == 0;
            circuit->createChild(ElementKind::RadiatorEmission, zone + "-rad");
            // The shares of a zone add up to 1 over its emissions: 0.8 here and 0.2 from warm air
            // with air handling, 1.0 here without it. Cooling is split 0.5 and 0.5 in the same
            // way.
            b.setEmissionZoneShare(zone + "-rad", zone, airHandled ? 0.8 : 1.0);
            dhwCircuit->createChild(ElementKind::DhwEmission, zone + "-tap");
            b.setEmissionZoneShare(zone + "-tap", zone, 1.0);
            coldCircuit->createChild(ElementKind::CoolingEmission, zone + "-cool");
            b.setEmissionZoneShare(zone + "-cool", zone, airHandled ? 0.5 : 1.0);
            // The remainder is taken of the number within the storey, so zones 0, 3, 6 and 9 of
            // each storey are air-handled, 20 of the 50. makeBuilding uses the same test to set
            // the ventilation; the two must change together.
            if (airHandled) {
                warmAir->createChild(ElementKind::HeatAirEmission, zone + "-warm");
                b.setEmissionZoneShare(zone + "-warm", zone, 0.2);
                coldAir->createChild(ElementKind::ColdAirEmission, zone + "-cold");
                b.setEmissionZoneShare(zone + "-cold", zone, 0.5);
            } else {
                coilCircuit->createChild(ElementKind::HotWaterAcEmission, zone + "-coil");
                b.setEmissionZoneShare(zone + "-coil", zone, 1.0);
            }
        }
    }
}

// Builds the same building on each call and hands its ownership to the caller, so the benchmarks
// do not share a model. Each zone has four walls with three windows each, a top and a bottom,
// which makes 18 building elements per zone and 900 in all.
std::unique_ptr<BuildingModel> makeBuilding()
{
    auto building = std::make_unique<BuildingModel>("bench", "50 Zonen");
    const char *profiles[] = {"u01", "u02", "u03", "u04", "u16", "u17", "u19", "u20", "u12", "u08"};
    // One light for the whole building; the lighting domain of each zone refers to it by the id
    // "light".
    KernelElement *light = building->createArtificialLight("light", "Leuchten");
    light->setInteger(artificiallightkey::mode, 1);
    for (int s = 0; s < kStoreys; ++s) {
        for (int z = 0; z < kZonesPerStorey; ++z) {
            const std::string id = "Z" + std::to_string(s) + "-" + std::to_string(z);
            Zone *zone = building->createZone(id, "Zone " + id);
            zone->setProfileId(profiles[z]);
            zone->setNetFloorArea(120.0 + 10 * z);
            // Both volumes are worked out from the floor area just set, so they must come after
            // it. Zone 0 has an area of 120 and volumes of 360 net and 432 gross; zone 9 has 210,
            // 630 and 756.
            zone->setNetVolume(3.0 * zone->netFloorArea());
            zone->setGrossVolume(3.6 * zone->netFloorArea());
            const CapacityMode capacities[] = {CapacityMode::Light, CapacityMode::Medium, CapacityMode::Heavy};
            // The same remainder decides on air handling below, so the air-handled zones are all
            // of the light kind.
            zone->setCapacityMode(capacities[z % 3]);
            // Set on every zone, although only the zones of the lowest storey get a floor on the
            // ground.
            zone->ground().setNumber("floorPerimeter", 44.0);
            if (z % 3 == 0) {
                zone->ventilation().setType(VentilationType::SupplyExhaustPartial);
                zone->acConfiguration().setInteger(ackey::heatRecoveryType, 1);
                zone->acConfiguration().setNumber(ackey::heatRecoveryEfficiency, 0.7);
                zone->acConfiguration().setNumber(airkey::specificFanPowerSupply, 1.5);
                zone->acConfiguration().setNumber(airkey::specificFanPowerExhaust, 1.0);
                zone->acConfiguration().setNumber(airkey::supplyTemperatureSetPoint, 18.0);
            }
            KernelElement *domain = zone->createLightingDomain(id + "-light", "Beleuchtung");
            domain->setNumber(lightingkey::area, zone->netFloorArea());
            domain->setText(lightingkey::artificialLight, "light");
            domain->setInteger(lightingkey::daylightControl, 2);
            domain->setInteger(lightingkey::presenceControl, 1);
            // The walls are named before the loop below creates them, so these ids must match the
            // ones built there. Walls 0 and 2 face opposite ways, which gives the domain windows
            // on two sides.
            addDomainWindowElement(*domain, id + "-wall0");
            addDomainWindowElement(*domain, id + "-wall2");
            KernelElement *demand = zone->createDhwDemand(id + "-dhw", "Trinkwarmwasser");
            demand->setNumber(dhwkey::demandPerPerson, 500.0);
            demand->setNumber(dhwkey::persons, 10.0);
            for (int w = 0; w < 4; ++w) {
                OpaqueElement *wall = zone->createElement(id + "-wall" + std::to_string(w));
                wall->setAdjacency(AdjacencyCode::OutsideAir);
                wall->setNetArea(28.0);
                wall->setUValue(0.28);
                // north, east, south, west; every other zone turned by 45°
                wall->setOrientation(static_cast<Orientation>(1 + 2 * w + z % 2));
                wall->setInclination(Incline::Vertical);
                for (int k = 0; k < 3; ++k) {
                    Window *window = wall->createWindow(ElementKind::Window, wall->id() + "-win" + std::to_string(k));
                    window->setArea(2.5);
                    window->setUValue(1.3);
                    window->setGPerpendicular(0.6);
                }
            }
            OpaqueElement *top = zone->createElement(id + "-top");
            top->setNetArea(zone->netFloorArea());
            top->setInclination(Incline::Horizontal);
            if (s + 1 < kStoreys) {
                // The zone above does not exist yet at this point and is named by id only. The
                // slab between two storeys is entered twice, as the top of the lower zone and as
                // the bottom of the upper one; area and U-value must agree on both sides. The area
                // does, because it depends on z alone.
                top->setAdjacency(AdjacencyCode::ZoneToZoneCeiling, id, "Z" + std::to_string(s + 1) + "-" + std::to_string(z));
                top->setUValue(0.8);
            } else {
                top->setAdjacency(AdjacencyCode::OutsideAir);
                top->setFxKind(FxKind::Roof);
                top->setUValue(0.2);
            }
            OpaqueElement *bottom = zone->createElement(id + "-bottom");
            bottom->setNetArea(zone->netFloorArea());
            bottom->setInclination(Incline::Horizontal);
            if (s == 0) {
                bottom->setAdjacency(AdjacencyCode::Ground);
                bottom->setFxKind(FxKind::FloorOnGround);
                bottom->setUValue(0.35);
            } else {
                bottom->setAdjacency(AdjacencyCode::ZoneToZoneCeiling, id, "Z" + std::to_string(s - 1) + "-" + std::to_string(z));
                bottom->setUValue(0.8);
            }
            // Each zone exchanges air with its left neighbour, which has already been created. The
            // first zone of a storey has none, and without the test it would name a zone such as
            // Z0--1.
            if (z > 0)
                zone->ventilation().setExchange(30, 30, "Z" + std::to_string(s) + "-" + std::to_string(z - 1));
        }
    }
    // The plant comes last, so that the zones named by the emission shares already exist.
    addPlant(*building);
    return building;
}

// One calculator for all benchmarks of the program, created and initialised at the first call. The
// callers fetch it before their timing loop, so that loading its data is not measured. Since it
// outlives each benchmark, anything connected to its events must be disconnected again.
Calculator &calculator()
{
    static Calculator instance;
    if (!instance.isInitialised())
        instance.init(std::filesystem::path(KX_SOURCE_DATA_DIR) / "din18599");
    return instance;
}

void FiftyZoneCalculation(benchmark::State &state)
{
    auto building = makeBuilding();
    Calculator &k = calculator();
    GroundModule ground;
    for (auto _ : state) {
        // All iterations work on the same model, so the results of the previous one have to go
        // first. The clearing is part of the measured time, the building of the model is not.
        building->clearResults();
        // The ground run comes before the calculation, and finish closes the run after it.
        ground.run(*building, true);
        k.calculate(*building);
        k.finish(*building);
        benchmark::DoNotOptimize(building->netEnergy().total.year);
    }
    state.counters["zones"] = static_cast<double>(building->zones().size());
    state.counters["elements"] = static_cast<double>(building->elementCount());
    // The run must be complete: no error, and the air-side chains carry energy.
    state.counters["valid"] = building->flag(buildingkey::calculationValid) ? 1.0 : 0.0;
    // The ids are those given in addPlant: CHW brings the boiler's heat to the absorption chiller,
    // CL carries the warm air of the unit UA.
    state.counters["absorberHeat"] = building->plantResults("CHW").heating.room.f;
    state.counters["warmAir"] = building->plantResults("CL").heating.room.outg;
    // The flag is that of the last iteration. With an error the benchmark reports the message in
    // place of a time.
    if (!building->flag(buildingkey::calculationValid))
        state.SkipWithError("the calculation posted an error");
}
BENCHMARK(FiftyZoneCalculation)->Unit(benchmark::kMillisecond);

// The run as the program does it for a certificate: the building, then its reference building.
void FiftyZoneCalculationWithReference(benchmark::State &state)
{
    auto building = makeBuilding();
    Calculator &k = calculator();
    GroundModule ground;
    ReferenceModule reference;
    reference.init(k);
    double maximum = 0;
    // Kept outside the loop because the last reference building is calculated once more after the
    // timing.
    std::unique_ptr<BuildingModel> model;
    for (auto _ : state) {
        building->clearResults();
        ground.run(*building, true);
        k.calculate(*building);
        // The reference is derived between calculate and finish, and the maximum is read only
        // after finish. The assignment also frees the reference building of the previous
        // iteration, within the measured time.
        model = reference.make(*building);
        k.finish(*building);
        maximum = building->enev().maximum.total;
        benchmark::DoNotOptimize(model.get());
    }
    // Written as a negation so that a maximum that is not a number fails as well as zero or a
    // negative one.
    if (k.events().refStepStatus() != 0 || !(maximum > 0))
        state.SkipWithError("the reference building was not calculated");
    // The reference run's own messages are held back: count its errors once, outside the timing.
    int errors = 0;
    // The handler holds a reference to the local counter while the calculator lives on, so it must
    // be disconnected before this function returns.
    const int cookie = k.events().connect([&errors](EventKind kind, const KernelMessage &) { errors += kind == EventKind::Error ? 1 : 0; });
    k.calculate(*model);
    k.events().disconnect(cookie);
    state.counters["qpExist"] = building->enev().existing.total;
    state.counters["qpMax"] = maximum;
    state.counters["referenceErrors"] = errors;
}
BENCHMARK(FiftyZoneCalculationWithReference)->Unit(benchmark::kMillisecond);

void FiftyZoneXmlExport(benchmark::State &state)
{
    auto building = makeBuilding();
    // Calculated once before the loop, so that only the export of a calculated building is timed.
    calculator().calculate(*building);
    Serialiser serialiser;
    for (auto _ : state) {
        const std::string xml = serialiser.toXml(*building);
        benchmark::DoNotOptimize(xml.data());
        // The text lives only within the iteration, so its size is noted here; the value of the
        // last iteration stays.
        state.counters["bytes"] = static_cast<double>(xml.size());
    }
}
BENCHMARK(FiftyZoneXmlExport)->Unit(benchmark::kMillisecond);

// The building is freed at the end of each iteration, so the time covers building the model and
// taking it down again.
void FiftyZoneModelBuild(benchmark::State &state)
{
    for (auto _ : state) {
        auto building = makeBuilding();
        benchmark::DoNotOptimize(building.get());
    }
}
BENCHMARK(FiftyZoneModelBuild)->Unit(benchmark::kMillisecond);

} // namespace
