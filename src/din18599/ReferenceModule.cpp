#include "ReferenceModule.h"

#include "AirHandling.h"
#include "BuildingModel.h"
#include "Calculator.h"
#include "EnevFigures.h"
#include "KernelError.h"
#include "Lighting.h"
#include "Plant.h"

#include <cctype>
#include <cmath>

namespace din18599 {

namespace {

namespace pk = plantkey;

// Carrier of the reference heat generator: heating oil, f_p 1.1 and H_s/H_i 1.06 (EnEV 2009).
constexpr std::string_view kReferenceOil = "#reference-oil";
constexpr double kOilFp = 1.1, kOilHsHi = 1.06;
// Heat generation, distribution and emission of the reference (Anlage 2 Tabelle 1 rows 3 and 4).
constexpr int kCondensingBoiler = 4;      // the boiler table's condensing row (editable default)
constexpr double kPipeLengthShare = 0.7;  // of the standard lengths
constexpr double kTallRoom = 4.0;         // m: warm-air heating and shut-down above this room height
constexpr double kHeatRecovery = 0.6;
constexpr double kFanSupply = 1.5, kFanExhaust = 1.0; // kW/(m³/s)
constexpr double kSupplyTemperature = 18.0;           // °C, air handling with heating or cooling
constexpr int kDirectIndirect = 1, kTabularMethod = 1;

void copyValues(const KernelElement &from, KernelElement &to)
{
    for (const auto &[key, value] : from.values())
        std::visit(
            [&to, &key](const auto &v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, double>)
                    to.setNumber(key, v);
                else if constexpr (std::is_same_v<T, bool>)
                    to.setFlag(key, v);
                else if constexpr (std::is_same_v<T, int>)
                    to.setInteger(key, v);
                else if constexpr (std::is_same_v<T, std::string>)
                    to.setText(key, v);
                else
                    to.setArray(key, v);
            },
            value);
}

// Generators and storages are not copied: every unit gets the reference generation of its kind.
bool replacedByReference(const KernelElement &e)
{
    return isGenerator(e.kind()) || e.kind() == ElementKind::Storage;
}

void copyTree(const KernelElement &from, KernelElement &to)
{
    copyValues(from, to);
    for (const auto &c : from.children()) {
        if (replacedByReference(*c))
            continue;
        if (KernelElement *copy = to.createChild(c->kind(), c->id(), c->name()))
            copyTree(*c, *copy);
    }
}

// A standard-value pair left to the kernel's table.
void standard(KernelElement &e, std::initializer_list<std::string_view> keys)
{
    for (std::string_view key : keys)
        e.setStandardPair(key, true, 0.0);
}

double roomHeight(const Zone &z)
{
    return z.netFloorArea() > 0 ? z.netVolume() / z.netFloorArea() : 0.0;
}

using Glazing = ReferenceModule::Glazing;
// Rows 1.5 to 1.7, the same in both set-point classes.
constexpr Glazing kGlassRoof = {2.70, 0.63, 0.76};
constexpr Glazing kLightBand = {2.40, 0.55, 0.48};
constexpr Glazing kRoofDome = {2.70, 0.64, 0.59};

struct Classified
{
    const Zone *zone;
    bool from19;
};

void applyEnvelope(Zone &zone, const ReferenceModule::Envelope &ref)
{
    zone.setThermalBridgeMode(ThermalBridgeMode::Entered);
    zone.setNumber(zonekey::thermalBridgeSurcharge, ref.thermalBridge);
    // Heating interruption of Tabelle 3: set-back up to 4 m room height, shut-down above.
    const OperationMode mode = roomHeight(zone) > kTallRoom ? OperationMode::ShutDown : OperationMode::SetBack;
    zone.setOperationModes(mode, mode);
    ZoneVentilation &vent = zone.ventilation();
    vent.setInteger(ventilationkey::tightnessCategory, 1);
    vent.setStandardPair(ventilationkey::n50, true, 0.0);
    for (OpaqueElement *e : zone.elements()) {
        e->clearThermalBridgeMode();
        e->erase(elementkey::absorptance); // Tabelle 3: α 0.5 and ε 0.8, the kernel's standard values
        e->erase(elementkey::emissivity);
        const FxKind fx = e->fxKind();
        const bool roofRow = fx == FxKind::Roof || fx == FxKind::CeilingToUnheatedAttic;
        const bool lowerBoundary = isLowerBoundary(fx);
        // Doors in the thermal envelope take the door row (1.10), whatever lies behind them.
        const bool door = e->kind() == ElementKind::Door;
        switch (e->adjacency()) {
        case Adjacency::Outside:
            // A flat or sloped element facing up is a roof; walls and floors above outside air take the wall row.
            e->setUValue(door ? ref.door : (roofRow || (e->inclination() < 45.0 && !lowerBoundary)) ? ref.roof : ref.wall);
            break;
        case Adjacency::Unheated:
            e->setUValue(door ? ref.door : (roofRow ? ref.roof : ref.groundOrUnheated));
            break;
        case Adjacency::Ground:
            // An elevated floor (above outside air, sent with the ground code) takes the wall row.
            e->setUValue(door ? ref.door : fx == FxKind::ElevatedFloor ? ref.wall : ref.groundOrUnheated);
            break;
        default:
            continue; // elements between zones and adiabatic ones stay as built, with their windows
        }
        const bool facade = e->inclination() >= 45.0;
        for (Window *w : e->windows()) {
            w->erase(windowkey::shadingFactor); // F_S 0.9
            // Row 1.14: the sun protection is the building's; where that is solar-control glazing, the glazing
            // of windows, roof windows and curtain walls has g 0.35 and τ 0.62 (curtain walls 0.58).
            const bool solarControl = ReferenceModule::hasSolarControlGlazing(*w);
            Glazing glazing;
            switch (w->kind()) {
            case ElementKind::RoofDome: glazing = kRoofDome; break;
            case ElementKind::FlankedRoofLight: glazing = kLightBand; break;
            case ElementKind::GlassRoof: glazing = kGlassRoof; break;
            case ElementKind::CurtainWall:
                glazing = solarControl ? Glazing{ref.curtainWall.u, 0.35, 0.58} : ref.curtainWall;
                break;
            default:
                glazing = {facade ? ref.window : ref.roofWindow, solarControl ? 0.35 : 0.60, solarControl ? 0.62 : 0.78};
                break;
            }
            w->setUValue(glazing.u);
            // Row 1.11 gives the thermal-bridge surcharge to every row but the curtain walls' (1.2).
            if (w->kind() == ElementKind::CurtainWall)
                w->setFlag(windowkey::withoutThermalBridge, true);
            w->setGPerpendicular(glazing.g);
            w->setNumber(windowkey::lightTransmission, glazing.tau);
        }
    }
}

// Presence detection in profiles 4, 15 to 19, 21 and 31; constant-light control in 1 to 3, 8 to 10, 28, 29
// and 31; lighting as built in profiles 6 and 7.
void applyLighting(BuildingModel &reference, Zone &zone, int profile)
{
    if (profile == 6 || profile == 7)
        return;
    const bool presence = profile == 4 || (profile >= 15 && profile <= 19) || profile == 21 || profile == 31;
    const bool lowMaintenance = profile == 14 || profile == 15 || profile == 22;
    const bool constantLight = (profile >= 1 && profile <= 3) || (profile >= 8 && profile <= 10) || profile == 28 ||
                               profile == 29 || profile == 31;
    for (KernelElement *domain : zone.childrenOfKind(ElementKind::LightingDomain)) {
        KernelElement *light = reference.createArtificialLight(domain->id() + "#reference-light", "Referenzbeleuchtung");
        if (!light)
            continue;
        light->setInteger(artificiallightkey::mode, kTabularMethod);
        light->setInteger(artificiallightkey::lightingType, kDirectIndirect);
        light->setInteger(artificiallightkey::lamp, lampkind::fluorescentElectronic);
        light->setNumber(artificiallightkey::maintenanceFactor, lowMaintenance ? 0.6 : 0.8);
        domain->setText(lightingkey::artificialLight, light->id());
        domain->setInteger(lightingkey::presenceControl, presence ? 1 : 0);
        domain->setInteger(lightingkey::daylightControl, 0);
        domain->setInteger(lightingkey::constantLightControl, constantLight ? 1 : 0);
    }
}

// Heat recovery 0.6 and the specific fan powers of rows 5.1 to 5.3, for the kind of ventilation built.
void applyVentilation(Zone &zone)
{
    const int type = mechanicalVentilation(zone);
    if (type == mechanicalkind::none)
        return;
    KernelElement &ac = zone.acConfiguration();
    for (auto key : {airkey::fanEfficiencySupply, airkey::fanEfficiencyExhaust, airkey::pressureDropSupply,
                     airkey::pressureDropExhaust, airkey::pressureDropDuctSupply, airkey::pressureDropDuctExhaust})
        ac.erase(key);
    ac.setNumber(airkey::specificFanPowerSupply, type == 1 ? -1.0 : kFanSupply);
    ac.setNumber(airkey::specificFanPowerExhaust, type == 3 ? -1.0 : kFanExhaust);
    if (type == 2) {
        ac.setInteger(ackey::heatRecoveryType, std::max(1, ac.integer(ackey::heatRecoveryType, 0)));
        ac.setNumber(ackey::heatRecoveryEfficiency, kHeatRecovery);
    }
    // Air heating or cooling (row 5.3): supply air at 18 °C the whole year.
    if (zone.integer(zonekey::airConditioning, 0) >= 2) {
        ac.erase(ackey::supplyTemperature);
        ac.setNumber(airkey::supplyTemperatureSetPoint, kSupplyTemperature);
    }
}

double servedShare(const KernelElement &emission, const Zone &zone)
{
    return emission.number("zoneShare." + zone.id());
}

// The emissions of a circuit: its children and the building-level emissions that name it.
std::vector<KernelElement *> emissionsOf(BuildingModel &b, const KernelElement &circuit)
{
    std::vector<KernelElement *> result;
    for (const auto &c : circuit.children())
        if (isEmission(c->kind()))
            result.push_back(c.get());
    for (const auto &c : b.children())
        if (isEmission(c->kind()) && c->text(pk::circuit) == circuit.id())
            result.push_back(c.get());
    return result;
}

// The geometry of a supply area (length, width, storey height, storeys) for the standard pipe lengths of
// the circuits it stands for; an area without a length leaves the circuits at their own or the building's.
void applySupplyArea(const KernelElement &area, KernelElement &circuit)
{
    if (!(area.number(pk::length) > 0))
        return;
    for (std::string_view key : {pk::length, pk::width, pk::storeyHeight, pk::storeys})
        if (area.has(key))
            circuit.setNumber(key, area.number(key));
}

void applyCircuits(BuildingModel &reference)
{
    for (const auto &c : reference.children()) {
        if (!isCircuit(c->kind()))
            continue;
        KernelElement &circuit = *c;
        const ElementKind kind = circuit.kind();
        const bool heating = kind == ElementKind::HeatingCircuit || kind == ElementKind::HotWaterAcCircuit;
        if (heating)
            applySupplyArea(reference.heatingSupplyArea(), circuit);
        else if (kind == ElementKind::DhwCircuit)
            applySupplyArea(reference.dhwSupplyArea(), circuit);
        if (kind == ElementKind::HeatingCircuit) {
            circuit.setNumber(pk::supplyTemperature, 55.0);
            circuit.setNumber(pk::returnTemperature, 45.0);
        } else if (kind == ElementKind::HotWaterAcCircuit) {
            circuit.setNumber(pk::supplyTemperature, 70.0);
            circuit.setNumber(pk::returnTemperature, 55.0);
        } else if (kind == ElementKind::CoolingCircuit) {
            circuit.setNumber(pk::supplyTemperature, 14.0);
            circuit.setNumber(pk::returnTemperature, 18.0);
        } else if (kind == ElementKind::ColdWaterAcCircuit) {
            circuit.setNumber(pk::supplyTemperature, 6.0);
            circuit.setNumber(pk::returnTemperature, 12.0);
        }
        for (KernelElement *d : circuit.childrenOfKind(ElementKind::Distribution)) {
            if (kind == ElementKind::DhwCircuit)
                d->setInteger(pk::circulation, 1);
            standard(*d, {pk::circulationHours});
            for (const auto &part : d->children()) {
                if (part->kind() == ElementKind::Pipe) {
                    standard(*part, {pk::pipeU, pk::pipeLength});
                    part->setNumber(pk::standardLengthShare, heating ? kPipeLengthShare : 1.0);
                } else if (isPump(part->kind())) {
                    standard(*part, {pk::pumpPower});
                }
            }
        }
        for (KernelElement *e : emissionsOf(reference, circuit)) {
            standard(*e, {pk::etaStratification, pk::etaControl, pk::etaEmbedding});
            if (kind != ElementKind::HeatingCircuit)
                continue;
            // Radiators with P-control 1 K up to 4 m room height, warm-air heating above: the kind of the
            // emission decides its table row, so a tall zone's emission is made again as hall heating.
            bool tall = false;
            for (const Zone *z : reference.zones())
                tall |= servedShare(*e, *z) > 0 && roomHeight(*z) > kTallRoom;
            e->setInteger(pk::emissionRow, tall ? 4 : 0);
        }
    }
}

// Cold generation (row 7): above 5 000 m² of room-cooled floor area the chillers make 14/18 °C water for the
// room cooling's part, else 6/12 °C; the cold water of air handling is made at 6/12 °C.
void applyColdGeneration(BuildingModel &reference)
{
    const bool large = enev::roomCooledArea(reference) > enev::kRoomCooledAreaLimit;
    for (const auto &c : reference.children())
        if (c->kind() == ElementKind::CoolingCircuit)
            c->setNumber(pk::generationTemperature, large ? 14.0 : 6.0);
        else if (c->kind() == ElementKind::ColdWaterAcCircuit)
            c->setNumber(pk::generationTemperature, 6.0);
}

// Net floor area of the zones whose hot water the unit's circuits carry.
double dhwArea(BuildingModel &b, const std::string &unitId)
{
    double area = 0;
    const auto links = b.supplyLinks().find(unitId);
    if (links != b.supplyLinks().end())
        for (const SupplyLink &l : links->second)
            if (const KernelElement *circuit = b.find(l.circuitId))
                for (KernelElement *e : emissionsOf(b, *circuit))
                    for (const Zone *z : b.zones())
                        area += l.fraction * servedShare(*e, *z) * z->netFloorArea();
    return area;
}

void applyGeneration(const BuildingModel &building, BuildingModel &reference)
{
    bool fuel = false;
    for (const auto &c : building.children()) {
        if (!isGenerationUnit(c->kind()))
            continue;
        KernelElement *unit = reference.child(c->id());
        if (!unit)
            continue;
        const std::string id = unit->id();
        switch (unit->kind()) {
        case ElementKind::HeatingUnit: {
            KernelElement *boiler = unit->createChild(ElementKind::Boiler, id + "#reference-boiler", "Brennwertkessel");
            boiler->setInteger(pk::boilerType, kCondensingBoiler);
            boiler->setText(pk::carrier, std::string(kReferenceOil));
            boiler->setInteger(pk::ambientType, 1); // outside the thermal envelope
            fuel = true;
            break;
        }
        case ElementKind::DhwUnit: {
            bool central = false;
            for (const auto &g : c->children())
                central |= isGenerator(g->kind()) && g->kind() != ElementKind::ElectricDhwHeater &&
                           g->kind() != ElementKind::DecentralHeater;
            if (!central) {
                unit->createChild(ElementKind::ElectricDhwHeater, id + "#reference-heater", "Elektro-Durchlauferhitzer");
                break;
            }
            // Solar: A_c = 0.09 · (1.5 · A_NGF)^0.8 m², store 2 · (1.5 · A_NGF)^0.9 l; the rest from a boiler.
            const double area = dhwArea(reference, id);
            if (area > 0) {
                KernelElement *solar = unit->createChild(ElementKind::SolarCollector, id + "#reference-solar", "Solaranlage");
                solar->setNumber(pk::collectorArea, 0.09 * std::pow(1.5 * area, 0.8));
                solar->setNumber(pk::collectorAzimuth, 180.0);
                solar->setNumber(pk::collectorTilt, 45.0);
                KernelElement *store = unit->createChild(ElementKind::Storage, id + "#reference-store", "Solarspeicher");
                store->setNumber(pk::volume, 2.0 * std::pow(1.5 * area, 0.9));
                store->setInteger(pk::ambientType, 1);
            }
            KernelElement *boiler = unit->createChild(ElementKind::Boiler, id + "#reference-boiler", "Brennwertkessel");
            boiler->setInteger(pk::boilerType, kCondensingBoiler);
            boiler->setText(pk::carrier, std::string(kReferenceOil));
            boiler->setInteger(pk::ambientType, 1);
            fuel = true;
            break;
        }
        case ElementKind::CoolingUnit:
            unit->createChild(ElementKind::Chiller, id + "#reference-chiller", "Kolben-/Scrollverdichter")
                ->setInteger(pk::chillerKind, 0);
            for (const auto &part : unit->children())
                if (isPump(part->kind()))
                    standard(*part, {pk::pumpPower});
            break;
        default:
            break;
        }
    }
    if (fuel && !reference.carrier(kReferenceOil))
        reference.createCarrier(std::string(kReferenceOil), "Heizöl (Referenzgebäude)", 1, kOilFp, kOilFp, kOilHsHi);
}

} // namespace

int standardProfileNumber(std::string_view id)
{
    if (id.size() < 3 || id[0] != 'u' || !std::isdigit(static_cast<unsigned char>(id[1])) ||
        !std::isdigit(static_cast<unsigned char>(id[2])) || (id.size() > 3 && id[3] != '_'))
        return 0;
    return (id[1] - '0') * 10 + (id[2] - '0');
}

bool ReferenceModule::hasSolarControlGlazing(const Window &window)
{
    if (window.has(windowkey::solarControlGlazing))
        return window.flag(windowkey::solarControlGlazing) || window.integer(windowkey::solarControlGlazing) != 0;
    return window.gPerpendicular() > 0.0 && window.gPerpendicular() <= kSolarControlG;
}

std::unique_ptr<BuildingModel> ReferenceModule::make(BuildingModel &building)
{
    if (!m_calculator)
        throw KernelError("The reference module is not initialised");
    // Until the step has succeeded nobody reads reference figures (a failing run throws out of here).
    m_calculator->events().setRefStepStatus(kStatusNotCalculated);
    auto reference = std::make_unique<BuildingModel>(building.id() + "#reference", building.name());
    const auto findProfile = [this, &building](std::string_view id) -> const UsageProfile * {
        const UsageProfile *own = building.profile(id);
        return own ? own : m_calculator->profile(id);
    };
    // In the one-zone procedure every zone has the profile of the building type.
    const std::string simplified(enev::simplifiedProfile(building));
    std::vector<Classified> zones;
    for (const Zone *z : building.zones()) {
        const UsageProfile *p = findProfile(simplified.empty() ? z->profileId() : simplified);
        if (p && z->netFloorArea() > 0)
            zones.push_back({z, p->heatingSetPoint() >= 19.0 && !z->usage().flag(usagekey::lowHeated)});
    }
    if (zones.empty()) {
        // Figures of an earlier step no longer hold.
        building.setReferenceFigures(std::nullopt);
        building.enev().maximum = PrimaryEnergyByUse();
        for (Zone *z : building.zones())
            z->results().enev.referenceTransmission = 0.0;
        return reference;
    }

    copyTree(building, *reference);
    for (const auto &[unit, links] : building.supplyLinks()) {
        reference->announceUnit(unit);
        for (const SupplyLink &l : links)
            reference->link(unit, l.circuitId, l.fraction);
    }
    for (const Zone *z : building.zones()) {
        Zone *copy = reference->zone(z->id());
        for (const AirExchange &x : z->ventilation().exchanges())
            copy->ventilation().setExchange(x.supplyFlow, x.exhaustFlow, x.zoneId);
        for (const auto &c : reference->children())
            if (isEmission(c->kind()) && servedShare(*c, *z) > 0)
                copy->addServingElement(c->id());
    }
    for (const Classified &c : zones) {
        Zone *zone = reference->zone(c.zone->id());
        // The zone's standard profile; in the one-zone procedure the type's.
        const int profile = standardProfileNumber(simplified.empty() ? zone->profileId() : simplified);
        applyEnvelope(*zone, c.from19 ? kFrom19 : kBelow19);
        applyLighting(*reference, *zone, profile);
        applyVentilation(*zone);
        // Cooling of these uses counts at half (row 7).
        if (enev::coolingCountedAtHalf(profile))
            zone->setNumber(enev::enevkey::coolingShare, 0.5);
    }
    applyCircuits(*reference);
    applyColdGeneration(*reference);
    applyGeneration(building, *reference);

    {
        // The reference repeats the building's notes on its input; its own are not the user's concern.
        KernelEventSource::Silence silence(m_calculator->events());
        m_calculator->calculate(*reference);
        m_calculator->finish(*reference);
    }

    ReferenceFigures figures;
    figures.primary = reference->enev().existing;
    for (const Zone *z : reference->zones())
        figures.zoneTransmission[z->id()] = z->results().enev.detail.sum;
    // The reference's EnEV check compares the building with the reference: qP max is the reference's own
    // primary energy, qP exist and the H'T of both set-point classes (with their limits) are the building's.
    // Left with its own figures, the check would compare the reference with itself and always be met.
    BuildingEnevResult &check = reference->enev();
    check.maximum = figures.primary;
    check.existing = building.enev().existing;
    check.from19 = building.enev().from19;
    check.below19 = building.enev().below19;
    building.setReferenceFigures(figures);
    building.enev().maximum = figures.primary;
    for (Zone *z : building.zones())
        z->results().enev.referenceTransmission = figures.zoneTransmission[z->id()];
    m_calculator->events().setRefStepStatus(kStatusCalculated);
    return reference;
}

} // namespace din18599
