// Time of one kernel run (zone balances, ground factors, relations, lighting, hot water, air handling)
// and of the XML export for a building of 50 zones: five storeys of ten zones, each with four walls,
// windows, a ceiling to the zone above and a floor to the zone below or the ground, mixed profiles and
// ventilation, a lighting domain and a hot-water demand; every third zone has air handling.
#include "AirHandling.h"
#include "BuildingModel.h"
#include "Lighting.h"
#include "Calculator.h"
#include "GroundModule.h"
#include "Serialiser.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

using namespace din18599;

namespace {

constexpr int kStoreys = 5;
constexpr int kZonesPerStorey = 10;

std::unique_ptr<BuildingModel> makeBuilding()
{
    auto building = std::make_unique<BuildingModel>("bench", "50 Zonen");
    const char *profiles[] = {"u01", "u02", "u03", "u04", "u16", "u17", "u19", "u20", "u12", "u08"};
    KernelElement *light = building->createArtificialLight("light", "Leuchten");
    light->setInteger(artificiallightkey::mode, 1);
    for (int s = 0; s < kStoreys; ++s) {
        for (int z = 0; z < kZonesPerStorey; ++z) {
            const std::string id = "Z" + std::to_string(s) + "-" + std::to_string(z);
            Zone *zone = building->createZone(id, "Zone " + id);
            zone->setProfileId(profiles[z]);
            zone->setNetFloorArea(120.0 + 10 * z);
            zone->setNetVolume(3.0 * zone->netFloorArea());
            zone->setGrossVolume(3.6 * zone->netFloorArea());
            zone->setInteger(zonekey::capacityMode, z % 3);
            zone->ground().setNumber("floorPerimeter", 44.0);
            if (z % 3 == 0) {
                zone->ventilation().setInteger(ventilationkey::type, 2);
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
            addDomainWindowElement(*domain, id + "-wall0");
            addDomainWindowElement(*domain, id + "-wall2");
            KernelElement *demand = zone->createDhwDemand(id + "-dhw", "Trinkwarmwasser");
            demand->setNumber(dhwkey::demandPerPerson, 500.0);
            demand->setNumber(dhwkey::persons, 10.0);
            for (int w = 0; w < 4; ++w) {
                OpaqueElement *wall = zone->createElement(id + "-wall" + std::to_string(w));
                wall->setAdjacency(Adjacency::Outside);
                wall->setNetArea(28.0);
                wall->setUValue(0.28);
                wall->setOrientation(90.0 * w + 45.0 * (z % 2));
                wall->setInclination(90);
                for (int k = 0; k < 3; ++k) {
                    Window *window = wall->createWindow(ElementKind::Window, wall->id() + "-win" + std::to_string(k));
                    window->setArea(2.5);
                    window->setUValue(1.3);
                    window->setGPerpendicular(0.6);
                }
            }
            OpaqueElement *top = zone->createElement(id + "-top");
            top->setNetArea(zone->netFloorArea());
            top->setInclination(0);
            if (s + 1 < kStoreys) {
                top->setAdjacency(Adjacency::OtherZone, "Z" + std::to_string(s + 1) + "-" + std::to_string(z));
                top->setUValue(0.8);
            } else {
                top->setAdjacency(Adjacency::Outside);
                top->setFxKind(FxKind::Roof);
                top->setUValue(0.2);
            }
            OpaqueElement *bottom = zone->createElement(id + "-bottom");
            bottom->setNetArea(zone->netFloorArea());
            bottom->setInclination(0);
            if (s == 0) {
                bottom->setAdjacency(Adjacency::Ground);
                bottom->setFxKind(FxKind::FloorOnGround);
                bottom->setUValue(0.35);
            } else {
                bottom->setAdjacency(Adjacency::OtherZone, "Z" + std::to_string(s - 1) + "-" + std::to_string(z));
                bottom->setUValue(0.8);
            }
            if (z > 0)
                zone->ventilation().setExchange(30, 30, "Z" + std::to_string(s) + "-" + std::to_string(z - 1));
        }
    }
    return building;
}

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
        building->clearResults();
        ground.run(*building, true);
        k.calculate(*building);
        k.finish(*building);
        benchmark::DoNotOptimize(building->netEnergy().total.year);
    }
    state.counters["zones"] = static_cast<double>(building->zones().size());
    state.counters["elements"] = static_cast<double>(building->elementCount());
}
BENCHMARK(FiftyZoneCalculation)->Unit(benchmark::kMillisecond);

void FiftyZoneXmlExport(benchmark::State &state)
{
    auto building = makeBuilding();
    calculator().calculate(*building);
    Serialiser serialiser;
    for (auto _ : state) {
        const std::string xml = serialiser.toXml(*building);
        benchmark::DoNotOptimize(xml.data());
        state.counters["bytes"] = static_cast<double>(xml.size());
    }
}
BENCHMARK(FiftyZoneXmlExport)->Unit(benchmark::kMillisecond);

void FiftyZoneModelBuild(benchmark::State &state)
{
    for (auto _ : state) {
        auto building = makeBuilding();
        benchmark::DoNotOptimize(building.get());
    }
}
BENCHMARK(FiftyZoneModelBuild)->Unit(benchmark::kMillisecond);

} // namespace
