#include "EnevFigures.h"

#include "AirHandling.h"
#include "BuildingModel.h"
#include "Lighting.h"

#include <algorithm>

namespace din18599::enev {

double maximumSpecificTransmission(double areaToVolume, double windowShare, bool lowSetPoint)
{
    if (lowSetPoint)
        return 0.53 + 0.1 / std::clamp(areaToVolume, 0.2, 1.0);
    const double ratio = std::clamp(areaToVolume, 0.2, 1.05);
    return windowShare <= kWindowShareLimit ? 0.30 + 0.15 / ratio : 0.35 + 0.24 / ratio;
}

FacadeAreas facadeAreas(const Zone &zone)
{
    FacadeAreas a;
    for (const OpaqueElement *e : zone.elements()) {
        // Walls to outside air: upright, not facing down; their windows are the façade's window area.
        if (e->adjacency() != Adjacency::Outside || e->inclination() < 45.0 || e->inclination() > 90.0 || e->netArea() < 0)
            continue;
        double windows = 0;
        for (const Window *w : e->windows())
            windows += std::max(0.0, w->area());
        a.windows += windows;
        a.facade += e->netArea() + windows;
    }
    return a;
}

void finishTransmission(TransmissionResult &group, bool lowSetPoint)
{
    group.windowShare = group.opaqueOutsideArea > 0 ? group.windowArea / group.opaqueOutsideArea : 0.0;
    group.maximum = group.areas.sum > 0 ? maximumSpecificTransmission(group.areaToVolume, group.windowShare, lowSetPoint) : 0.0;
}

std::string_view simplifiedProfile(const BuildingModel &building)
{
    const KernelElement &o = building.options();
    if (!o.flag(optionkey::simplified) && o.integer(optionkey::simplified) == 0)
        return {};
    switch (o.integer(optionkey::simplifiedBuildingType, 0)) {
    case 3: return "u08";
    case 4: return "u11";
    default: return "u01";
    }
}

double simplifiedDhwPerDay(const BuildingModel &building, const Zone &zone)
{
    const KernelElement &o = building.options();
    switch (o.integer(optionkey::simplifiedBuildingType, 0)) {
    case 2: return 1500.0 * std::max(0.0, o.number(optionkey::seats)); // 1.5 kWh per seat and day
    case 3: return (o.flag(optionkey::schoolWithShowers) || o.integer(optionkey::schoolWithShowers) != 0 ? 250.0 : 85.0) * zone.netFloorArea();
    case 4: return 250.0 * zone.netFloorArea();
    default: return 0.0;
    }
}

void applySimplified(const BuildingModel &building, PrimaryEnergyByUse &qp)
{
    if (simplifiedProfile(building).empty())
        return;
    const KernelElement &o = building.options();
    const double addition = kServerRoomAddition * std::max(0.0, o.number(optionkey::serverRoomArea)) +
                            kServiceAreaAddition * std::max(0.0, o.number(optionkey::serviceArea));
    qp.cooling += addition;
    qp.total += addition;
    for (double *v : {&qp.heating, &qp.dhw, &qp.lighting, &qp.ventilation, &qp.cooling, &qp.chpBonus, &qp.total})
        *v *= kSimplifiedRaise;
}

std::vector<Condition> unmetSimplifiedConditions(const BuildingModel &building)
{
    std::vector<Condition> unmet;
    if (simplifiedProfile(building).empty())
        return unmet;
    const std::vector<Zone *> zones = building.zones();
    if (zones.size() > 1)
        unmet.push_back({building.id(), building.name(),
                         "Das vereinfachte Verfahren bewertet das Gebäude als eine Zone; das Gebäude hat " +
                             std::to_string(zones.size()) + " Zonen."});
    const KernelElement &o = building.options();
    const int type = o.integer(optionkey::simplifiedBuildingType, 0);
    const double service = o.number(optionkey::serviceArea);
    if (service > kServiceAreaLimit || (service > 0 && type != 1 && type != 2))
        unmet.push_back({building.id(), building.name(),
                         "Gekühlte Verkaufs-, Gewerbe- oder Gastflächen sind nur in Bürogebäuden und bis 450 m² zulässig."});
    double area = 0, glowing = 0;
    for (const Zone *z : zones) {
        area += z->netFloorArea();
        if (z->results().enev.consideredCooling)
            unmet.push_back({z->id(), z->name(),
                             "Die Zone \"" + z->name() + "\" ist gekühlt; das vereinfachte Verfahren gilt für Gebäude ohne "
                             "Kühlung (ausgenommen ein Serverraum und gekühlte Verkaufs- oder Gastflächen)."});
        const int ventilation = mechanicalVentilation(*z);
        const KernelElement &ac = z->acConfiguration();
        if (ventilation != 0 && (ac.number(airkey::specificFanPowerSupply, -1.0) > 1.5 ||
                                 ac.number(airkey::specificFanPowerExhaust, -1.0) > 1.0))
            unmet.push_back({z->id(), z->name(),
                             "Die Lüftungsanlage der Zone \"" + z->name() + "\" überschreitet die spezifische "
                             "Ventilatorleistung von 1,5 (Zuluft) bzw. 1,0 kW/(m³/s) (Abluft)."});
        for (const KernelElement *domain : z->childrenOfKind(ElementKind::LightingDomain)) {
            const KernelElement *light = building.artificialLight(domain->text(lightingkey::artificialLight));
            const int lamp = light ? light->integer(artificiallightkey::lamp, 0) : 0;
            if (lamp == 3 || lamp == 4) // halogen or incandescent lamps
                glowing += domain->number(lightingkey::area);
        }
    }
    if (area > 0 && glowing > 0.1 * area)
        unmet.push_back({building.id(), building.name(),
                         "Mehr als 10 % der Nettogrundfläche werden mit Glüh- oder Halogenlampen beleuchtet."});
    return unmet;
}

} // namespace din18599::enev
