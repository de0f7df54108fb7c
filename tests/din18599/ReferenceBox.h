// The office box of the reference tests, planted with heating, hot water and lighting, and the run that
// calculates a building and makes its reference.
#pragma once

#include "KernelTestSupport.h"
#include "Lighting.h"
#include "Plant.h"
#include "PlantTestBox.h"
#include "ReferenceModule.h"

#include <memory>
#include <string>

namespace kxtest {

using namespace din18599;
namespace pk = din18599::plantkey;

// The office box, heated only, with a gas boiler on a radiator circuit, a gas DHW unit on a DHW circuit, a
// lighting domain under halogen lamps and a hot-water demand.
struct PlantedBox
{
    BuildingModel building{"B", "Bürobau"};
    Zone *zone = nullptr;

    explicit PlantedBox(const std::string &profile = "u01")
    {
        zone = kxtest::OfficeBox::build(building);
        zone->setProfileId(profile);
        zone->setInteger(zonekey::staticConditioning, 1);
        building.setNumber(buildingkey::width, 10.0);
        building.setNumber(buildingkey::length, 10.0);
        building.setNumber(buildingkey::storeyHeight, 3.5);
        building.setNumber(buildingkey::storeys, 1.0);
        building.createCarrier("gas", "Erdgas", 1, 1.1, 1.1, 1.11);
        building.createCarrier(std::string(pk::defaultElectricCarrier), "Strom", 2, 2.8, 2.6, 1.0);
        KernelElement *heating = building.createGenerationUnit(ElementKind::HeatingUnit, "UH", "Heizung");
        heating->createChild(ElementKind::HeatPump, "UH-hp")->setInteger(pk::sourceKind, 0);
        KernelElement *circuit = building.createCircuit(ElementKind::HeatingCircuit, "CH", "Heizkreis");
        // A whole plant: its circuits have their pipes and pumps, so a run warns of nothing missing.
        KernelElement *distribution = circuit->createChild(ElementKind::Distribution, "CH-d");
        distribution->createChild(ElementKind::Pipe, "CH-pipe");
        distribution->createChild(ElementKind::HeatingPump, "CH-pump");
        circuit->createChild(ElementKind::PanelHeatingEmission, "EH");
        building.setEmissionZoneShare("EH", zone->id(), 1.0);
        building.link("UH", "CH", 1.0);
        KernelElement *dhw = building.createGenerationUnit(ElementKind::DhwUnit, "UW", "Warmwasser");
        dhw->createChild(ElementKind::Boiler, "UW-boiler")->setText(pk::carrier, "gas");
        KernelElement *dhwCircuit = building.createCircuit(ElementKind::DhwCircuit, "CW", "Warmwasserkreis");
        dhwCircuit->createChild(ElementKind::DhwEmission, "EW");
        dhwCircuit->createChild(ElementKind::Distribution, "CW-d")->createChild(ElementKind::Pipe, "CW-pipe");
        building.setEmissionZoneShare("EW", zone->id(), 1.0);
        building.link("UW", "CW", 1.0);
        KernelElement *demand = zone->createDhwDemand("D1", "Teeküche");
        demand->setNumber(dhwkey::demandPerArea, 30.0);
        KernelElement *light = building.createArtificialLight("AL", "Halogen");
        light->setInteger(artificiallightkey::mode, 1);
        light->setInteger(artificiallightkey::lamp, lampkind::halogen);
        light->setInteger(artificiallightkey::lightingType, 1);
        KernelElement *domain = zone->createLightingDomain("L1", "Büro");
        domain->setNumber(lightingkey::area, 100.0);
        domain->setText(lightingkey::artificialLight, "AL");
    }
};

struct Runner
{
    kxtest::RecordingCalculator k;
    ReferenceModule module;
    Runner() { module.init(k.calculator); }
    std::unique_ptr<BuildingModel> both(BuildingModel &b)
    {
        k.calculator.calculate(b);
        return module.make(b);
    }
};

// A second office box Z2 in the building, heated to 15 °C by a copy of the office profile.
inline Zone *addCoolZone(Runner &run, PlantedBox &box)
{
    UsageProfile *cool = box.building.createProfile("p15", "Lager 15 °C");
    cool->copyValuesFrom(*run.k.calculator.profile("u01"));
    cool->setNumber(profilekey::heatingSetPoint, 15.0);
    Zone *low = kxtest::OfficeBox::build(box.building, "Z2");
    low->setProfileId("p15");
    low->setInteger(zonekey::staticConditioning, 1);
    return low;
}

} // namespace kxtest
