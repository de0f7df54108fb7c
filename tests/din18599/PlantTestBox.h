#pragma once

#include "KernelTestSupport.h"
#include "Plant.h"

#include <string>

namespace kxtest {

// The office box with gas and electricity (and district heat when asked), its static conditioning set, for
// the plant tests that build their chains on it.
struct PlantBox
{
    din18599::BuildingModel building{"B"};
    din18599::Zone *zone = nullptr;

    explicit PlantBox(int conditioning = 1, bool districtHeat = false)
    {
        using namespace din18599;
        zone = OfficeBox::build(building);
        zone->setInteger(zonekey::staticConditioning, conditioning);
        building.createCarrier("gas", "Erdgas", 1, 1.1, 1.1, 1.11);
        building.createCarrier(std::string(plantkey::defaultElectricCarrier), "Strom", 2, 2.8, 2.6, 1.0);
        if (districtHeat)
            building.createCarrier("district", "Fernwärme", 3, 1.3, 1.3, 1.0);
    }
    // An emission of the circuit serving the box by the share (none when the share is 0); neutral partial
    // efficiencies.
    din18599::KernelElement *emission(din18599::KernelElement &circuit, din18599::ElementKind kind,
                                      const std::string &id, double share = 1.0)
    {
        namespace pk = din18599::plantkey;
        din18599::KernelElement *e = circuit.createChild(kind, id);
        for (auto key : {pk::etaStratification, pk::etaControl, pk::etaEmbedding})
            e->setStandardPair(key, false, 1.0);
        if (share > 0)
            building.setEmissionZoneShare(id, zone->id(), share);
        return e;
    }
};

} // namespace kxtest
