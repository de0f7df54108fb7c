#pragma once

#include "KernelTestSupport.h"
#include "Plant.h"

#include <algorithm>
#include <string>

namespace kxtest {

// The hours a heating circuit that serves one zone alone runs in month m (0 = January), worked out by hand
// from the zone's heating balance: the part of the month in the heating period, where the gain/loss ratio γ
// stays below γ_lim = (a + 1) / a with a = 1 + τ / 16 h, γ running linearly from the mean with the month
// before (at the month's start) through the month's own (in its middle) to the mean with the month after (at
// its end); and at least the hours the heat the circuit carries (the need and its emission's loss, kWh;
// the need when not given) takes at the design load (kW).
inline double heatingRunningHours(const din18599::ZoneResults &r, double designLoad, int m, double carried = -1.0)
{
    const auto &months = r.heatingBalance.months;
    const auto gamma = [&](int i) {
        const auto &month = months[static_cast<std::size_t>((i + 12) % 12)];
        return month.sinks > 0 ? month.gainRatio : 1e6;
    };
    const auto &month = months[static_cast<std::size_t>(m)];
    if (month.result <= 0)
        return 0.0;
    const double a = 1.0 + month.timeConstant / 16.0, limit = (a + 1.0) / a;
    const auto below = [limit](double g0, double g1) {
        if (g0 < limit && g1 < limit)
            return 1.0;
        if (g0 >= limit && g1 >= limit)
            return 0.0;
        const double t = (limit - g0) / (g1 - g0);
        return g0 < limit ? t : 1.0 - t;
    };
    const double share = 0.5 * below(0.5 * (gamma(m - 1) + gamma(m)), gamma(m)) +
                         0.5 * below(gamma(m), 0.5 * (gamma(m) + gamma(m + 1)));
    const double hours = month.days * 24.0;
    return std::min(hours, std::max(hours * share, (carried < 0 ? month.result : carried) / designLoad));
}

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
