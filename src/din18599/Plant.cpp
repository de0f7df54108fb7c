#include "Plant.h"

#include "BuildingModel.h"
#include "KernelData.h"
#include "PlantInput.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace din18599 {

namespace {

using Months = std::array<double, 12>;

// What a circuit carries. AirHeating and AirCooling: the rooms' Q_h,b and Q_c,b by warm or cold air;
// ChillerHeat: the heat input of absorption chillers. Humidification and AirUnitAux are the air-handling
// unit's own parts (steam humidifier, humidifier and heat-recovery pumps), carried like circuits to the zones.
enum class Need { RoomHeating, CoilHeating, Dhw, RoomCooling, CoilCooling, AirHeating, AirCooling, ChillerHeat,
                  Humidification, AirUnitAux, None };

Need needOf(ElementKind circuit)
{
    switch (circuit) {
    case ElementKind::HeatingCircuit: return Need::RoomHeating;
    case ElementKind::HotWaterAcCircuit: return Need::CoilHeating;
    case ElementKind::DhwCircuit: return Need::Dhw;
    case ElementKind::CoolingCircuit: return Need::RoomCooling;
    case ElementKind::ColdWaterAcCircuit: return Need::CoilCooling;
    case ElementKind::HeatAirCircuit: return Need::AirHeating;
    case ElementKind::ColdAirCircuit: return Need::AirCooling;
    case ElementKind::HotWaterChillerCircuit: return Need::ChillerHeat;
    default: return Need::None;
    }
}

bool isCooling(Need n) { return n == Need::RoomCooling || n == Need::CoilCooling || n == Need::AirCooling; }
bool isAir(Need n) { return n == Need::AirHeating || n == Need::AirCooling; }
// Circuits whose need comes from a unit (air-handling unit, absorption chiller) rather than from zones alone.
bool isFedByUnit(Need n) { return n == Need::CoilHeating || n == Need::CoilCooling || n == Need::ChillerHeat; }

// The emission kinds a circuit carries its need through.
bool fits(Need need, ElementKind emission)
{
    switch (emission) {
    case ElementKind::RadiatorEmission:
    case ElementKind::PanelHeatingEmission:
    case ElementKind::ElectricHeatingEmission:
    case ElementKind::Type3Emission:
    case ElementKind::HallEmission0:
    case ElementKind::HallEmission1:
    case ElementKind::HallEmission2:
    case ElementKind::Type7Emission: return need == Need::RoomHeating;
    case ElementKind::HeatAirEmission: return need == Need::AirHeating || need == Need::RoomHeating;
    case ElementKind::CoolingEmission: return need == Need::RoomCooling;
    case ElementKind::ColdAirEmission: return need == Need::AirCooling;
    case ElementKind::DhwEmission: return need == Need::Dhw;
    case ElementKind::HotWaterAcEmission: return need == Need::CoilHeating;
    case ElementKind::ColdWaterAcEmission: return need == Need::CoilCooling;
    case ElementKind::HotWaterChillerEmission: return need == Need::ChillerHeat;
    default: return false;
    }
}

int emissionCode(ElementKind kind)
{
    switch (kind) {
    case ElementKind::RadiatorEmission: return 0;
    case ElementKind::PanelHeatingEmission: return 1;
    case ElementKind::ElectricHeatingEmission: return 2;
    case ElementKind::Type3Emission: return 3;
    case ElementKind::HallEmission0: return 4;
    case ElementKind::HallEmission1: return 5;
    case ElementKind::HallEmission2: return 6;
    case ElementKind::Type7Emission: return 7;
    case ElementKind::CoolingEmission: return 8;
    case ElementKind::DhwEmission: return 9;
    case ElementKind::ColdWaterAcEmission: return 10;
    case ElementKind::HotWaterAcEmission: return 11;
    default: return -1;
    }
}

// A value of a standard-value pair: a set flag (or a value never entered) takes the table's value, which
// is stored back while the flag is set; a cleared flag keeps the entered value.
double param(KernelElement &e, std::string_view key, double standard)
{
    if (e.usesStandard(key)) {
        e.offerStandardValue(key, standard);
        return standard;
    }
    return e.has(key) ? e.number(key) : standard;
}

// An efficiency or COP of a standard-value pair. A cleared flag with 0 or less entered is no efficiency: it
// is the empty field of a box cleared without typing a value, and would make the generator's final energy
// a multiple of its output. The table's value counts, as for a value never entered (the run warns).
bool enteredWithoutValue(const KernelElement &e, std::string_view key)
{
    return !e.usesStandard(key) && e.has(key) && e.number(key) <= 0;
}

double efficiencyParam(KernelElement &e, std::string_view key, double standard)
{
    const double value = param(e, key, standard);
    return enteredWithoutValue(e, key) ? standard : value;
}

// Bounds of an entered boiler or heater efficiency (a fraction on H_i). Outside them the entry is no
// efficiency such a generator reaches: a percentage typed as a fraction, or a slip. Our own plausibility
// bounds: the condensing boiler's part-load table value stays below 1.1, the oldest boilers above 0.6.
constexpr double kLowestEfficiency = 0.5;
constexpr double kHighestEfficiency = 1.2;

// Final energy (on H_i) of one carrier, split into the generator's energy and auxiliary energy.
struct CarrierMonths
{
    Months main{}, aux{};
};
using CarrierMap = std::map<std::string, CarrierMonths, std::less<>>;

// An emission that serves a unit (air-handling unit, cooling unit) with its share and its 1/η_ce − 1.
struct UnitEmission
{
    std::string unit;
    double share = 1, lossFactor = 0;
};

struct CircuitFlow
{
    KernelElement *circuit = nullptr;
    Need need = Need::None;
    bool ownPart = false; // a unit's own part (humidification, pumps), not a circuit of the model
    bool forCoils = false; // heating water of absorption chillers that make only the coils' cold
    std::vector<UnitEmission> unitEmissions;
    std::map<std::size_t, double> zoneShare; // the emissions' shares of each zone
    std::vector<std::pair<std::size_t, Months>> zoneNeed; // zone index, Q_b served
    Months b{}, ce{}, d{}, auxCe{}, auxD{}, outg{}, gainsHeated{}, hours{}, meanTemperature{};
    // The supply temperature the circuit gives its generators (°C; 0 when its temperatures are not entered):
    // what a heat pump has to lift its heat to.
    double givenSupply = 0;
    bool waterEmission = false; // an emission of the circuit takes its heat or cold from water (not electric heaters)
    double emissionAuxPower = 0; // W of the emissions' controls, fans and pumps while the circuit runs
    double designLoad = 0; // kW, heating
    double designCoolingLoad = 0; // kW, room cooling by water or air
    double designCold = 0; // kW of cold a cold-water circuit carries at most while it runs (its pumps' size)
    CarrierMap final;      // the generation's final energy attributed to this circuit
    Months s{}, g{}, auxG{}, f{}, chpElectricity{};
};

class CarrierFactorTable;

// A heat pump's COP of its operating classes at the month's sink temperature, with their source temperatures:
// outdoor-air pumps interpolate linearly over the outdoor temperature between their classes, the others have
// one class.
struct HeatPumpCop
{
    std::array<double, 3> cop{}, source{};
    bool overOutdoor = false;
    double atOutdoor(double outdoor) const
    {
        if (!overOutdoor || outdoor <= source[0])
            return cop[0];
        for (std::size_t k = 1; k < 3; ++k)
            if (outdoor <= source[k])
                return source[k] > source[k - 1] ? cop[k - 1] + (outdoor - source[k - 1]) / (source[k] - source[k - 1]) * (cop[k] - cop[k - 1])
                                                 : cop[k];
        return cop[2];
    }
};

struct Defaults
{
    const NumericTable &t;
    double operator()(std::string_view column) const { return t.at(0, column); }
};

double yearOf(const Months &a)
{
    double s = 0;
    for (double v : a)
        s += v;
    return s;
}

// A figure of a message as the pages write it: a decimal comma, at most the decimals given, no trailing zeros.
std::string decimalText(double value, int decimals = 2)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string shown = text;
    while (shown.find('.') != std::string::npos && (shown.back() == '0' || shown.back() == '.'))
        shown.pop_back();
    std::replace(shown.begin(), shown.end(), '.', ',');
    return shown == "-0" ? "0" : shown;
}

} // namespace

struct PlantCalculation::Impl
{
    PlantCalculation &self;
    Defaults def;
    Defaults air;
    std::string electric;
    std::vector<const KernelElement *> missingCarrier;
    bool final = false;
    // Generators' efficiency entries the run could not take as they stand: key, and whether the value is
    // out of bounds (an error) rather than missing (a warning that the table's value counts).
    struct DoubtfulEntry
    {
        const KernelElement *generator;
        std::string_view key;
        bool outOfBounds;
        double standard = 0; // the value calculated in place of one out of bounds
    };
    std::vector<DoubtfulEntry> doubtfulEntries;
    // A boiler's or heater's efficiency: an entry out of bounds is calculated as the standard value (the run
    // is not valid and says so).
    double boundedEfficiency(KernelElement &g, std::string_view key, double standard);
    // Per zone: whether a circuit or an air-handling unit takes its coil heating, coil cooling and steam.
    std::vector<std::array<bool, 3>> airServed;
    // The units' own parts, carried to the zones like circuits.
    std::vector<CircuitFlow> ownParts;

    std::string carrierOf(const KernelElement &e, bool electricByDefault)
    {
        const std::string c = e.text(plantkey::carrier);
        return !c.empty() ? c : electricByDefault ? electric : std::string();
    }

    void note(bool error, std::string code, const KernelElement &e, std::string header, std::string message)
    {
        if (final && self.m_report)
            self.m_report({error, std::move(code), e.id(), e.name(), std::move(header), std::move(message)});
    }

    double buildingValue(const KernelElement &circuit, std::string_view key, std::string_view buildingKey)
    {
        return circuit.has(key) ? circuit.number(key) : self.m_building.number(buildingKey);
    }
    // The geometry that sizes a pipe's standard length, and where it comes from (for the messages).
    struct PipeGeometry
    {
        double length = 0, width = 0, storeyHeight = 0, storeys = 0;
        std::string source;
    };
    static PipeGeometry ofPart(const KernelElement &part, std::string source)
    {
        return {part.number(geometrykey::length), part.number(geometrykey::width), part.number(geometrykey::storeyHeight),
                part.number(geometrykey::storeys), std::move(source)};
    }
    PipeGeometry circuitGeometry(const KernelElement &circuit);
    PipeGeometry pipeGeometry(const KernelElement &pipe, const KernelElement &circuit);
    // The warnings of a water circuit that carries need without pipe sections or without a pump.
    void noteMissingParts(const CircuitFlow &c, bool hasPipes, bool hasPumps, bool withCirculation);

    // Emission of one circuit: the zones' need by the emissions' shares, and the emissions that serve units.
    void emissionStage(CircuitFlow &c, const std::vector<PlantZoneInput> &zones);
    // Distribution and pumps of one circuit once its need is complete.
    void distributionStage(CircuitFlow &c, const std::vector<PlantZoneInput> &zones);
    double heatingRunningHours(const CircuitFlow &c, const std::vector<PlantZoneInput> &zones, std::size_t m,
                               double days, double demand) const;
    double coolingRunningHours(const CircuitFlow &c, const std::vector<PlantZoneInput> &zones, std::size_t m,
                               double days, double demand) const;
    double designCold(const CircuitFlow &c, const std::vector<PlantZoneInput> &zones) const;
    // Adds what a unit hands to the circuits whose emissions name it (per zone and month, before their
    // emission loss); false when no circuit takes it.
    bool inject(const std::string &unitId, Need need, std::vector<CircuitFlow> &circuits,
                const std::vector<std::pair<std::size_t, Months>> &perZone);
    // The air-handling unit: its coils' heat and cold to its water circuits, its humidifiers and pumps.
    void airUnitChain(KernelElement &unit, std::vector<CircuitFlow> &circuits, const std::vector<PlantZoneInput> &zones);
    // Generation of one unit for the circuits it serves.
    void unitChain(KernelElement &unit, std::vector<CircuitFlow> &circuits, const std::vector<PlantZoneInput> &zones);

    // The parts of a unit's generation. The circuits a unit serves, with the fraction of each.
    using Served = std::vector<std::pair<CircuitFlow *, double>>;
    // One month of a unit: its load, the hours it runs and the load's mean temperature.
    struct UnitMonth
    {
        const Served &served;
        std::size_t m = 0;
        double load = 0, hours = 0, temperature = 0, designLoad = 0;
        double designCold = 0; // kW of cold of the circuits served, by their fractions (the primary pump's size)
        // The load of the circuits that give their supply temperature, and its sum weighted with it.
        double givenSupplyLoad = 0, givenSupplySum = 0;
        bool cooling = false, dhwUnit = false;
    };
    struct StorageMonth
    {
        double loss = 0, gains = 0;
    };
    struct GeneratorOutput
    {
        double fin = 0, aux = 0, loss = 0, chp = 0;
        double gains = 0;      // the part of the loss that stays in heated space
        std::string carrier;   // empty: the generator has no energy carrier
    };
    struct GenerationTotals
    {
        double loss = 0, aux = 0, finalTotal = 0, chp = 0, gains = 0;
        CarrierMap carriers;
    };
    // The absorption chillers of a unit and their heat input by zone.
    struct Absorption
    {
        std::map<std::size_t, Months> heat;
        std::vector<const KernelElement *> absorbers;
    };
    Served servedBy(const KernelElement &unit, std::vector<CircuitFlow> &circuits) const;
    std::vector<KernelElement *> unitGenerators(KernelElement &unit, double &shareSum);
    // The combined generators of heating units that name this hot-water unit as the one they also serve.
    std::vector<KernelElement *> combinedGeneratorsOf(const KernelElement &dhwUnit) const;
    StorageMonth storageMonth(KernelElement &unit, const UnitMonth &month, double days);
    double solarYield(KernelElement &unit, std::size_t m, double days);
    GeneratorOutput generatorMonth(KernelElement &generator, double out, const UnitMonth &month, Absorption &absorption);
    HeatPumpCop heatPumpCop(KernelElement &heatPump, const UnitMonth &month);
    double heatPumpAuxiliary(KernelElement &heatPump, double out, const UnitMonth &month);
    void checkEfficiencies(const KernelElement &generator);
    void noteDoubtfulEntries();
    void bookUnitMonth(PlantResults &results, const UnitMonth &month, const StorageMonth &storage, const GenerationTotals &totals);
    void injectAbsorptionHeat(const KernelElement &unit, const Served &served, std::vector<CircuitFlow> &circuits,
                              const Absorption &absorption);

    // The parts of a run: the circuits, the chains of circuits and units, and then, in the final run, the
    // zones' and the building's energy, the notes of what is missing and the circuits' own blocks.
    std::vector<CircuitFlow> circuitsOfBuilding();
    void runChains(std::vector<CircuitFlow> &circuits, const std::vector<PlantZoneInput> &zones);
    double zoneEnergy(std::size_t zi, const PlantZoneInput &z, const std::vector<CircuitFlow> &circuits, CarrierFactorTable &factorsOf);
    void noteUnknownCarriers(const EnergyResult &buildingFinal, CarrierFactorTable &factorsOf);
    void noteUnsuppliedCircuits(const std::vector<CircuitFlow> &circuits);
    void circuitBlocks(const std::vector<CircuitFlow> &circuits, CarrierFactorTable &factorsOf);
};

namespace {

const Months &needArray(const PlantZoneInput &z, Need need)
{
    switch (need) {
    case Need::RoomHeating: return z.heating;
    case Need::CoilHeating: return z.coilHeating;
    case Need::Dhw: return z.dhw;
    case Need::RoomCooling:
    case Need::AirCooling: return z.cooling;
    case Need::AirHeating: return z.heating;
    case Need::CoilCooling: return z.coilCooling;
    default: {
        static const Months none{};
        return none;
    }
    }
}

double ambientTemperature(int ambient, double outdoor, const Defaults &def)
{
    return ambient == 0 ? def("heatedAmbient") : ambient == 1 ? def("unheatedAmbient") : outdoor;
}

} // namespace

// DIN V 18599-5: η_h,ce = 1 / (4 − (η_L + η_C + η_B)), Q_h,ce = (1/η_h,ce − 1) · Q_h,b. Distribution:
// Q_d = Σ U · L · |θ_m − θ_amb| · t with θ_m = θ_i + ((θ_VA + θ_RA)/2 − θ_i) · β^(1/n) for heating,
// the DHW temperature for hot water (circulation hours, or the tap hours without circulation) and
// (θ_VA + θ_RA)/2 for cold water; pumps W_d = P · t.
void PlantCalculation::Impl::emissionStage(CircuitFlow &c, const std::vector<PlantZoneInput> &zones)
{
    KernelElement &circuit = *c.circuit;
    // Emissions of the circuit (its children, or building-level ones that name it).
    std::vector<KernelElement *> emissions;
    for (const auto &child : circuit.children())
        if (isEmission(child->kind()))
            emissions.push_back(child.get());
    for (const auto &child : self.m_building.children())
        if (isEmission(child->kind()) && child->text(plantkey::circuit) == circuit.id())
            emissions.push_back(child.get());

    const NumericTable &emissionTable = self.m_data.table("plant-emission");
    for (KernelElement *e : emissions) {
        if (!fits(c.need, e->kind())) {
            note(true, "P5-EMISSION-KIND", *e, "Übergabe passt nicht zum Kreis",
                 "Die Übergabe \"" + e->name() + "\" kann im Kreis \"" + circuit.name() +
                     "\" nicht berechnet werden; ihr Bedarf fehlt.");
            continue;
        }
        c.waterEmission |= e->kind() != ElementKind::ElectricHeatingEmission;
        double lossFactor = 0; // 1/η_ce − 1
        if (e->kind() == ElementKind::HeatAirEmission || e->kind() == ElementKind::ColdAirEmission) {
            // Air emissions (DIN V 18599-3 and -7): one efficiency η_vh,ce or η_vc,ce, entered on the
            // emission's component or the emission.
            KernelElement *component = self.m_building.component(e->text(componentkey::component));
            KernelElement &holder = component ? *component : *e;
            const double eta = std::clamp(param(holder, emissionkey::airEfficiency,
                                                air(e->kind() == ElementKind::HeatAirEmission ? "warmAirEfficiency" : "coldAirEfficiency")),
                                          0.05, 1.0);
            lossFactor = 1.0 / eta - 1.0;
        } else {
            const double code = e->integer(plantkey::emissionRow, emissionCode(e->kind()));
            const double etaL = param(*e, plantkey::etaStratification, emissionTable.at(code, "etaL", 1.0));
            const double etaC = param(*e, plantkey::etaControl, emissionTable.at(code, "etaC", 1.0));
            const double etaB = param(*e, plantkey::etaEmbedding, emissionTable.at(code, "etaB", 1.0));
            lossFactor = std::max(0.0, 3.0 - (etaL + etaC + etaB));
        }
        // Auxiliary power of the emission: n_C · P_C + n_V · P_V + n_P · P_P of its controls, fans and pumps,
        // and the hall heater's and the emission's own auxiliary power (W, on the component or the
        // emission; no standard values: 0 unless entered).
        {
            KernelElement *component = self.m_building.component(e->text(componentkey::component));
            KernelElement &holder = component ? *component : *e;
            const auto count = [&holder](std::string_view key) { return holder.has(key) ? std::max(0, holder.integer(key)) : 1; };
            c.emissionAuxPower += count(emissionkey::controls) * std::max(0.0, param(holder, emissionkey::controlPower, 0.0)) +
                                  count(emissionkey::fans) * std::max(0.0, param(holder, emissionkey::fanPower, 0.0)) +
                                  count(emissionkey::pumps) * std::max(0.0, param(holder, emissionkey::pumpPower, 0.0)) +
                                  std::max(0.0, param(holder, emissionkey::hallAux, 0.0)) +
                                  std::max(0.0, param(holder, emissionkey::emissionAux, 0.0));
        }
        if (e->has(emissionkey::servedUnit) && !e->text(emissionkey::servedUnit).empty())
            c.unitEmissions.push_back({e->text(emissionkey::servedUnit),
                                       std::max(0.0, e->number(emissionkey::servedShare, 1.0)), lossFactor});
        for (std::size_t zi = 0; zi < zones.size(); ++zi) {
            const std::string shareKey = "zoneShare." + zones[zi].zone->id();
            const double share = e->number(shareKey);
            if (share <= 0)
                continue;
            const Months &need = needArray(zones[zi], c.need);
            Months served{};
            for (std::size_t m = 0; m < 12; ++m) {
                served[m] = share * need[m];
                c.b[m] += served[m];
                c.ce[m] += lossFactor * served[m];
            }
            c.zoneNeed.emplace_back(zi, served);
            c.zoneShare[zi] += share;
            if (c.need == Need::RoomHeating || c.need == Need::AirHeating)
                c.designLoad += share * zones[zi].designHeatingLoad;
            if (c.need == Need::RoomCooling || c.need == Need::AirCooling)
                c.designCoolingLoad += share * zones[zi].designCoolingLoad;
            if (c.need == Need::CoilHeating)
                airServed[zi][0] = true;
            if (c.need == Need::CoilCooling)
                airServed[zi][1] = true;
        }
    }
}

bool PlantCalculation::Impl::inject(const std::string &unitId, Need need, std::vector<CircuitFlow> &circuits,
                                    const std::vector<std::pair<std::size_t, Months>> &perZone)
{
    bool taken = false;
    for (CircuitFlow &c : circuits) {
        if (c.need != need)
            continue;
        for (const UnitEmission &e : c.unitEmissions) {
            if (e.unit != unitId || e.share <= 0)
                continue;
            taken = true;
            for (const auto &[zi, months] : perZone) {
                Months served{};
                for (std::size_t m = 0; m < 12; ++m) {
                    served[m] = e.share * months[m];
                    c.b[m] += served[m];
                    c.ce[m] += e.lossFactor * served[m];
                }
                c.zoneNeed.emplace_back(zi, served);
            }
        }
    }
    return taken;
}

namespace {

// The hours a circuit runs in a month with need: the month's hours in the period of the zones it serves (the
// longest share among them), at least the hours its need takes at the design load, at most the month. Without
// a design load the whole month counts.
double runningHours(const std::vector<std::pair<std::size_t, Months>> &zoneNeed, std::size_t m, double days, double demand,
                    double designLoad, const std::function<double(std::size_t zone)> &periodShare)
{
    const double month = days * 24.0;
    if (designLoad <= 0)
        return month;
    double share = 0;
    for (const auto &[zi, served] : zoneNeed)
        if (served[m] > 0)
            share = std::max(share, periodShare(zi));
    return std::min(month, std::max(month * share, demand / designLoad));
}

} // namespace

// Running time of a heating circuit in a month with need (DIN V 18599-5: the pump and the pipes count over the
// heating's running time t_h,rL, not over the whole month): the heating period of the zones it serves.
double PlantCalculation::Impl::heatingRunningHours(const CircuitFlow &c, const std::vector<PlantZoneInput> &zones,
                                                   std::size_t m, double days, double demand) const
{
    return runningHours(c.zoneNeed, m, days, demand, c.designLoad, [&](std::size_t zi) { return zones[zi].heatingPeriod[m]; });
}

// Running time of a room-cooling circuit (water or air) in the same way: the pumps and the emission's fans count
// over the cooling's running time, the cooling period of the zones it serves, not over every hour of a month with
// any cooling need. A cold-water circuit of air-handling coils runs while the coils cool.
double PlantCalculation::Impl::coolingRunningHours(const CircuitFlow &c, const std::vector<PlantZoneInput> &zones,
                                                   std::size_t m, double days, double demand) const
{
    if (c.need == Need::CoilCooling) {
        double hours = 0;
        for (const auto &[zi, served] : c.zoneNeed)
            if (served[m] > 0)
                hours = std::max(hours, zones[zi].coilCoolingHours[m]);
        return hours > 0 ? std::min(days * 24.0, hours) : days * 24.0;
    }
    return runningHours(c.zoneNeed, m, days, demand, c.designCoolingLoad, [&](std::size_t zi) { return zones[zi].coolingPeriod[m]; });
}

// The cold a cold-water circuit carries at most (kW), which sizes its pumps: the design cooling load of the
// zones it cools, or (for the cold water of air-handling coils) the largest mean power of its cold over its
// running hours.
double PlantCalculation::Impl::designCold(const CircuitFlow &c, const std::vector<PlantZoneInput> &zones) const
{
    if (c.designCoolingLoad > 0)
        return c.designCoolingLoad;
    double load = 0;
    for (std::size_t m = 0; m < 12; ++m) {
        const double days = zones.empty() ? self.m_climate.days[m] : zones.front().days[m];
        const double demand = c.b[m] + c.ce[m];
        const double hours = demand > 0 ? coolingRunningHours(c, zones, m, days, demand) : 0.0;
        if (hours > 0)
            load = std::max(load, demand / hours);
    }
    return load;
}

namespace {

// The geometry part of a pipe or unit (the bridge's part named "geometry", no identifier); nil without one.
const KernelElement *geometryPart(const KernelElement &element)
{
    for (const KernelElement *part : element.childrenOfKind(ElementKind::Part))
        if (part->id().empty() && part->name() == geometrykey::part)
            return part;
    return nullptr;
}

} // namespace

// The geometry of a circuit: its own, or (while it adopts) its generation unit's, or the building's.
PlantCalculation::Impl::PipeGeometry PlantCalculation::Impl::circuitGeometry(const KernelElement &circuit)
{
    const BuildingModel &building = self.m_building;
    if (circuit.has(plantkey::length) || circuit.has(plantkey::width))
        return {buildingValue(circuit, plantkey::length, buildingkey::length), buildingValue(circuit, plantkey::width, buildingkey::width),
                buildingValue(circuit, plantkey::storeyHeight, buildingkey::storeyHeight),
                buildingValue(circuit, plantkey::storeys, buildingkey::storeys), "den Maßen des Kreises"};
    const KernelElement *unit = building.find(circuit.text(circuitkey::geometryUnit));
    if (const KernelElement *part = unit && !unit->flag(geometrykey::adopt, true) ? geometryPart(*unit) : nullptr)
        return ofPart(*part, "den Maßen der Erzeugungseinheit \"" + unit->name() + "\"");
    return {building.number(buildingkey::length), building.number(buildingkey::width), building.number(buildingkey::storeyHeight),
            building.number(buildingkey::storeys), "den Maßen des Gebäudes"};
}

// A pipe's own geometry while it does not take its circuit's.
PlantCalculation::Impl::PipeGeometry PlantCalculation::Impl::pipeGeometry(const KernelElement &pipe, const KernelElement &circuit)
{
    if (const KernelElement *part = !pipe.flag(geometrykey::adopt, true) ? geometryPart(pipe) : nullptr)
        return ofPart(*part, "seinen eigenen Maßen");
    return circuitGeometry(circuit);
}

// A water circuit that carries need counts the loss of pipes it does not have and the energy of a pump it does
// not have as 0: the calculation says so. A direct system has no distribution, and electric heaters no water.
void PlantCalculation::Impl::noteMissingParts(const CircuitFlow &c, bool hasPipes, bool hasPumps, bool withCirculation)
{
    const KernelElement &circuit = *c.circuit;
    if (c.ownPart || circuit.flag(circuitkey::directSystem) || !c.waterEmission || yearOf(c.b) <= 0)
        return;
    const bool pipedKind = c.need == Need::RoomHeating || c.need == Need::Dhw || c.need == Need::CoilHeating || c.need == Need::ChillerHeat;
    const bool pumpedKind = (pipedKind && c.need != Need::Dhw) || c.need == Need::RoomCooling || c.need == Need::CoilCooling ||
                            (c.need == Need::Dhw && withCirculation);
    const std::string named = "Der Kreis \"" + circuit.name() + "\"";
    if (pipedKind && !hasPipes)
        note(false, "P5-PIPES", circuit, "Kreis ohne Rohrabschnitte",
             named + " hat keine Rohrabschnitte: seine Verteilverluste zählen mit 0. Legen Sie in seiner Verteilung die "
                     "Rohrabschnitte an, deren Länge sich aus den Maßen ergeben kann.");
    if (pumpedKind && !hasPumps)
        note(false, isCooling(c.need) ? "P7-PUMP" : "P5-PUMP", circuit, "Kreis ohne Pumpe",
             named + (c.need == Need::Dhw ? " hat eine Zirkulation, aber keine Pumpe: die Hilfsenergie der Zirkulation zählt mit 0."
                                          : " hat keine Pumpe: ihre Hilfsenergie zählt mit 0.") +
                 " Legen Sie in seiner Verteilung die Pumpe an.");
}

void PlantCalculation::Impl::distributionStage(CircuitFlow &c, const std::vector<PlantZoneInput> &zones)
{
    KernelElement &circuit = *c.circuit;
    const ClimateRegion &climate = self.m_climate;

    // Default temperatures: warm and cold air of the data folder; the heating water of absorption chillers
    // 90/75 °C (editable defaults, unverified).
    const double supplyDefault = c.need == Need::Dhw           ? def("dhwTemperature")
                                 : c.need == Need::AirHeating  ? air("warmAirSupply")
                                 : c.need == Need::AirCooling  ? air("coldAirSupply")
                                 : c.need == Need::ChillerHeat ? 90.0
                                 : isCooling(c.need)           ? 6.0
                                                               : 55.0;
    const double returnDefault = isAir(c.need)                 ? def("heatedAmbient")
                                 : c.need == Need::ChillerHeat ? 75.0
                                 : isCooling(c.need)           ? 12.0
                                 : c.need == Need::Dhw         ? supplyDefault
                                                               : 45.0;
    // A temperature of 0 or below is none entered: the page's fields stand hidden at 0 until the circuit's
    // temperatures are set (no circuit carries heat or cold at 0 °C).
    const double enteredSupply = circuit.number(plantkey::supplyTemperature, 0.0);
    const double enteredReturn = circuit.number(plantkey::returnTemperature, 0.0);
    const double supply = enteredSupply > 0 ? enteredSupply : supplyDefault;
    const double ret = enteredReturn > 0 ? enteredReturn : returnDefault;
    c.givenSupply = c.need == Need::Dhw ? supply : enteredSupply > 0 ? supply : 0.0;
    const double heatedAmbient = def("heatedAmbient");
    const double exponent = def("radiatorExponent");
    std::vector<KernelElement *> distributions = circuit.childrenOfKind(ElementKind::Distribution);
    distributions.push_back(&circuit); // pipes and pumps directly in the circuit count as well
    bool withCirculation = false;
    double hoursCirculation = 0;
    if (c.need == Need::Dhw)
        for (KernelElement *d : distributions)
            if (d->integer(plantkey::circulation) != 0) {
                withCirculation = true;
                hoursCirculation = param(*d, plantkey::circulationHours, def("circulationHours"));
            }
    // The pipes with their U-value and length: an entered length, or the standard length of the section by
    // the geometry the pipe takes (its own, its circuit's, the circuit's generation unit's or the building's).
    struct PipeRun
    {
        KernelElement *pipe;
        double u, length;
        int ambient;
    };
    std::vector<PipeRun> pipes;
    std::vector<KernelElement *> pumps;
    for (KernelElement *d : distributions) {
        for (KernelElement *pipe : d->childrenOfKind(ElementKind::Pipe)) {
            const PipeGeometry g = pipeGeometry(*pipe, circuit);
            const int section = pipe->integer(plantkey::pipeSection);
            // Standard lengths of the sections V, S and A (two-pipe network).
            const double standardLength = (section == 0   ? 2.0 * g.length + 0.01625 * g.length * g.width * g.width
                                           : section == 1 ? 0.025 * g.length * g.width * g.storeyHeight * g.storeys
                                                          : 0.55 * g.length * g.width * g.storeys) *
                                          pipe->number(plantkey::standardLengthShare, 1.0);
            const bool standard = pipe->usesStandard(plantkey::pipeLength) || !pipe->has(plantkey::pipeLength);
            const bool sized = g.length > 0 && g.width > 0 && (section == 0 || g.storeys > 0) && (section != 1 || g.storeyHeight > 0);
            if (standard && !sized)
                note(false, "P5-GEOMETRY", *pipe, "Rohrlänge ohne Abmessungen",
                     "Die Standardlänge des Rohrabschnitts \"" + pipe->name() + "\" im Kreis \"" + circuit.name() + "\" ergibt sich aus " +
                         g.source + " mit Länge " + decimalText(g.length) + " m, Breite " + decimalText(g.width) + " m, Geschosshöhe " +
                         decimalText(g.storeyHeight) + " m und Geschossanzahl " + decimalText(g.storeys) + "; ein Maß ist 0, so zählt der Abschnitt mit " +
                         decimalText(standardLength) + " m. Geben Sie die Maße oder die Länge des Abschnitts ein.");
            pipes.push_back({pipe, std::max(0.0, param(*pipe, plantkey::pipeU, def("pipeU"))),
                             std::max(0.0, param(*pipe, plantkey::pipeLength, standardLength)),
                             pipe->integer(plantkey::ambientType)});
        }
        for (const auto &pump : d->children())
            if (isPump(pump->kind()))
                pumps.push_back(pump.get());
    }
    noteMissingParts(c, !pipes.empty(), !pumps.empty(), withCirculation);
    // The standard power of a pump: P_d,spez per kW of cold at the circuit's design cold for cold water,
    // otherwise the data folder's power.
    double standardPump = def("pumpPower");
    if (isCooling(c.need) && !isAir(c.need)) {
        c.designCold = designCold(c, zones);
        if (c.designCold > 0)
            standardPump = def("coldWaterPumpPower") * c.designCold;
    }
    for (std::size_t m = 0; m < 12; ++m) {
        const double days = zones.empty() ? climate.days[m] : zones.front().days[m];
        const double demand = c.b[m] + c.ce[m];
        double hours = demand > 0 ? days * 24.0 : 0.0;
        if (demand > 0 && (c.need == Need::RoomHeating || c.need == Need::AirHeating))
            hours = heatingRunningHours(c, zones, m, days, demand);
        else if (demand > 0 && isCooling(c.need))
            hours = coolingRunningHours(c, zones, m, days, demand);
        double pipeTemperature = 0.5 * (supply + ret);
        if (c.need == Need::RoomHeating || c.need == Need::CoilHeating) {
            const double beta = c.designLoad > 0 && hours > 0 ? std::clamp(demand / (c.designLoad * hours), 0.0, 1.0) : 1.0;
            pipeTemperature = heatedAmbient + (0.5 * (supply + ret) - heatedAmbient) * std::pow(beta, 1.0 / exponent);
        } else if (c.need == Need::Dhw) {
            pipeTemperature = supply;
            hours = demand > 0 ? days * (withCirculation ? hoursCirculation : def("tapHours")) : 0.0;
        } else if (isAir(c.need)) {
            pipeTemperature = supply; // the duct carries the supply air
        }
        c.hours[m] = hours;
        c.meanTemperature[m] = pipeTemperature;
        c.auxCe[m] = c.emissionAuxPower * (c.need == Need::Dhw ? 0.0 : hours) / 1000.0;
        for (KernelElement *d : distributions) {
            // Air ducts: Q_d = U_duct · A_K,A · |θ_duct − θ_amb| · t, in heated space.
            if (isAir(c.need) && d->number(distributionkey::ductArea) > 0) {
                const double ductU = std::max(0.0, param(*d, plantkey::ductU, air("ductU")));
                const double loss = ductU * d->number(distributionkey::ductArea) *
                                    std::abs(pipeTemperature - ambientTemperature(d->integer(plantkey::ambientType), climate.outdoorTemperature[m], def)) *
                                    hours / 1000.0;
                c.d[m] += loss;
                if (d->integer(plantkey::ambientType) == 0 && !isCooling(c.need))
                    c.gainsHeated[m] += loss;
            }
        }
        for (const PipeRun &p : pipes) {
            const double loss = p.u * p.length * std::abs(pipeTemperature - ambientTemperature(p.ambient, climate.outdoorTemperature[m], def)) * hours / 1000.0;
            c.d[m] += loss;
            if (p.ambient == 0 && !isCooling(c.need))
                c.gainsHeated[m] += loss;
        }
        const double pumpHours = c.need == Need::Dhw ? (withCirculation ? hours : 0.0) : hours;
        for (KernelElement *pump : pumps)
            c.auxD[m] += std::max(0.0, param(*pump, plantkey::pumpPower, standardPump)) * pumpHours / 1000.0;
        c.outg[m] = c.b[m] + c.ce[m] + c.d[m];
    }
}

namespace {

// Part-load method of DIN V 18599-5 for boilers: with β = Q_outg / (Q_N · t),
// η_100,cor = η_100 + f_100 · (θ_test,100 − θ_g), η_pl,cor = η_pl + f_pl · (θ_test,pl − θ_g),
// Φ_100 = (1 − η_100,cor)/η_100,cor · Q_N, Φ_pl = (1 − η_pl,cor)/η_pl,cor · β_pl · Q_N,
// Φ_0 = q_B,70 · ((θ_g − θ_amb)/50)^1.25 · Q_N; Φ linear in β between (0, Φ_0), (β_pl, Φ_pl) and
// (1, Φ_100); Q_g = Φ · t. Auxiliary power linear between P_SB, P_pl and P_100 in the same way.
struct GenerationMonth
{
    double loss = 0, aux = 0;
    double standby = 0; // Φ_0 · t: the loss through the casing to the room the boiler stands in (at most the loss)
};

GenerationMonth boilerMonth(KernelElement &g, const NumericTable &boilers, double output, double hours, double meanTemperature,
                            double ambient, double designLoad, const std::function<double(std::string_view, double)> &efficiency)
{
    GenerationMonth r;
    if (output <= 0 || hours <= 0)
        return r;
    const double type = g.integer(plantkey::boilerType, 4);
    const double qn = std::max(1e-3, param(g, plantkey::nominalPower, std::max(designLoad, output / hours)));
    const double logQ = std::log10(std::max(1.0, qn));
    const double eta100 = efficiency(plantkey::eta100, (boilers.at(type, "a100", 94) + boilers.at(type, "b100", 1) * logQ) / 100.0);
    const double etaPl = efficiency(plantkey::etaPartLoad, (boilers.at(type, "aPl", 97) + boilers.at(type, "bPl", 1) * logQ) / 100.0);
    const double betaPl = std::clamp(param(g, plantkey::betaPartLoad, boilers.at(type, "betaPl", 0.3)), 0.01, 0.99);
    const double q70 = param(g, plantkey::standby70, boilers.at(type, "q70", 1.0) / 100.0);
    const double test100 = param(g, plantkey::test100, boilers.at(type, "test100", 70));
    const double testPl = param(g, plantkey::testPartLoad, boilers.at(type, "testPl", 30));
    const double aux100 = param(g, plantkey::auxFull, boilers.at(type, "aux100", 0.45) * qn);
    const double auxPl = param(g, plantkey::auxPartLoad, boilers.at(type, "auxPl", 0.15) * qn);
    const double auxSb = param(g, plantkey::auxStandby, boilers.at(type, "auxSb", 0.015) * qn);
    const double e100 = std::clamp(eta100 + boilers.at(type, "fcor100", 0.0004) * (test100 - meanTemperature), 0.05, 1.2);
    const double ePl = std::clamp(etaPl + boilers.at(type, "fcorPl", 0.0004) * (testPl - meanTemperature), 0.05, 1.2);
    const double phi100 = (1.0 - e100) / e100 * qn;
    const double phiPl = (1.0 - ePl) / ePl * betaPl * qn;
    const double phi0 = meanTemperature > ambient ? q70 * std::pow((meanTemperature - ambient) / 50.0, 1.25) * qn : 0.0;
    const double beta = std::clamp(output / (qn * hours), 0.0, 1.0);
    const auto line = [&](double at0, double atPl, double at100) {
        return beta <= betaPl ? at0 + beta / betaPl * (atPl - at0) : atPl + (beta - betaPl) / (1.0 - betaPl) * (at100 - atPl);
    };
    r.loss = line(phi0, phiPl, phi100) * hours;
    r.aux = line(auxSb, auxPl, aux100) * hours / 1000.0;
    r.standby = std::clamp(phi0 * hours, 0.0, std::max(0.0, r.loss));
    return r;
}

void addCarrier(CarrierMap &map, const std::string &carrier, std::size_t m, double main, double aux)
{
    if (carrier.empty())
        return;
    CarrierMonths &c = map[carrier];
    c.main[m] += main;
    c.aux[m] += aux;
}

} // namespace

// One unit: its load is Σ fraction · Q_outg of the circuits it serves, plus its storage loss
// Q_s = (θ_s − θ_amb)/45 K · q_B,S · d (or UA · (θ_s − θ_amb) · t); the solar collectors cover what
// they yield first, the other generators share the rest by their shares.
void PlantCalculation::Impl::unitChain(KernelElement &unit, std::vector<CircuitFlow> &circuits, const std::vector<PlantZoneInput> &zones)
{
    const Served served = servedBy(unit, circuits);
    if (served.empty())
        return;
    const ClimateRegion &climate = self.m_climate;
    UnitMonth month{served};
    month.cooling = isCooling(served.front().first->need);
    month.dhwUnit = unit.kind() == ElementKind::DhwUnit;
    for (auto &[c, f] : served) {
        month.designLoad += f * c->designLoad;
        month.designCold += f * c->designCold;
    }

    double shareSum = 0;
    const std::vector<KernelElement *> generators = unitGenerators(unit, shareSum);
    for (const KernelElement *g : generators)
        checkEfficiencies(*g);

    PlantResults &results = self.m_building.plantResultsFor(unit.id());
    Absorption absorption;
    for (std::size_t m = 0; m < 12; ++m) {
        const double days = zones.empty() ? climate.days[m] : zones.front().days[m];
        month.m = m;
        month.load = 0;
        month.hours = 0;
        month.givenSupplyLoad = month.givenSupplySum = 0;
        double temperature = 0;
        for (auto &[c, f] : served) {
            month.load += f * c->outg[m];
            if (c->givenSupply > 0) {
                month.givenSupplyLoad += f * c->outg[m];
                month.givenSupplySum += f * c->outg[m] * c->givenSupply;
            }
            // A heating or cooling circuit keeps its generator (and a cooling unit's primary and re-cooling pumps)
            // running as long as it runs itself; the others for the whole of a month with need.
            const bool running = c->need == Need::RoomHeating || c->need == Need::AirHeating || isCooling(c->need);
            month.hours = std::max(month.hours, running ? c->hours[m] : c->hours[m] > 0 ? days * 24.0 : 0.0);
            temperature += f * c->outg[m] * c->meanTemperature[m];
        }
        month.temperature = month.load > 0 ? temperature / month.load : def("heatedAmbient");
        if (month.load <= 0)
            continue;
        const StorageMonth storage = storageMonth(unit, month, days);
        double demand = month.load + storage.loss;
        const double solar = std::min(solarYield(unit, m, days), demand);
        demand -= solar;
        GenerationTotals totals;
        for (KernelElement *g : generators) {
            const double out = demand * std::max(0.0, g->number(plantkey::share, 1.0)) / std::max(1e-9, shareSum);
            // A combined generator answers its pair by the heating load it serves, not by the hot water's.
            if (month.designLoad > 0 && g->parent() == &unit && g->kind() != ElementKind::Boiler && g->kind() != ElementKind::BiomassBoiler &&
                g->kind() != ElementKind::DecentralHeater && g->kind() != ElementKind::HallHeater && g->kind() != ElementKind::LinkedToHeating)
                param(*g, plantkey::nominalPower, month.designLoad); // the design load served answers the pair
            if (out <= 0)
                continue;
            const GeneratorOutput o = generatorMonth(*g, out, month, absorption);
            // A generator without a carrier is left out of the energy, not out of the CHP electricity.
            totals.chp += o.chp;
            if (o.carrier.empty()) {
                if (std::find(missingCarrier.begin(), missingCarrier.end(), g) == missingCarrier.end())
                    missingCarrier.push_back(g);
                continue;
            }
            totals.loss += o.loss;
            totals.gains += o.gains;
            totals.aux += o.aux;
            totals.finalTotal += o.fin;
            addCarrier(totals.carriers, o.carrier, m, o.fin, 0);
        }
        // the cooling unit's pumps (primary circuit and re-cooling); the primary circuit's by P_d,spez per kW of
        // the cold it carries
        for (const auto &child : unit.children())
            if (isPump(child->kind())) {
                const bool primary = child->kind() == ElementKind::PrimaryCircuitPump && month.designCold > 0;
                const double standard = primary ? def("primaryPumpPower") * month.designCold : def("pumpPower");
                totals.aux += std::max(0.0, param(*child, plantkey::pumpPower, standard)) * month.hours / 1000.0;
            }
        addCarrier(totals.carriers, electric, m, 0, totals.aux);
        bookUnitMonth(results, month, storage, totals);
    }
    if (!absorption.absorbers.empty())
        injectAbsorptionHeat(unit, served, circuits, absorption);
}

PlantCalculation::Impl::Served PlantCalculation::Impl::servedBy(const KernelElement &unit, std::vector<CircuitFlow> &circuits) const
{
    Served served;
    const auto linksIt = self.m_building.supplyLinks().find(unit.id());
    if (linksIt == self.m_building.supplyLinks().end())
        return served;
    for (const SupplyLink &l : linksIt->second)
        for (CircuitFlow &c : circuits)
            if (c.circuit->id() == l.circuitId && l.fraction > 0)
                served.emplace_back(&c, l.fraction);
    return served;
}

std::vector<KernelElement *> PlantCalculation::Impl::combinedGeneratorsOf(const KernelElement &dhwUnit) const
{
    std::vector<KernelElement *> combined;
    for (const auto &other : self.m_building.children()) {
        if (other.get() == &dhwUnit || other->kind() != ElementKind::HeatingUnit)
            continue;
        for (const auto &g : other->children())
            if ((g->kind() == ElementKind::HeatPump || g->kind() == ElementKind::CombinedHeatPower) &&
                g->text(generatorkey::linkedUnit) == dhwUnit.id())
                combined.push_back(g.get());
    }
    return combined;
}

std::vector<KernelElement *> PlantCalculation::Impl::unitGenerators(KernelElement &unit, double &shareSum)
{
    std::vector<KernelElement *> generators;
    for (const auto &child : unit.children()) {
        if (!isGenerator(child->kind()))
            continue;
        // A cooling unit makes cold with chillers only, a heating or DHW unit heat with everything else.
        if ((unit.kind() == ElementKind::CoolingUnit) != (child->kind() == ElementKind::Chiller)) {
            note(true, "P5-GENERATOR-KIND", *child, "Erzeuger passt nicht zur Erzeugung",
                 "Der Erzeuger \"" + child->name() + "\" kann in der Erzeugungseinheit \"" + unit.name() +
                     "\" nicht berechnet werden; sein Anteil fehlt.");
            continue;
        }
        if (child->kind() != ElementKind::SolarCollector) {
            generators.push_back(child.get());
            shareSum += std::max(0.0, child->number(plantkey::share, 1.0));
        }
    }
    // A heat pump or CHP unit that serves heating and hot water together stands in its heating unit and
    // names the hot-water unit it also serves: it is that unit's generator as well.
    if (unit.kind() == ElementKind::DhwUnit)
        for (KernelElement *g : combinedGeneratorsOf(unit)) {
            generators.push_back(g);
            shareSum += std::max(0.0, g->number(plantkey::share, 1.0));
        }
    if (generators.empty())
        note(true, "P5-GENERATOR", unit, "Erzeugung ohne Erzeuger",
             "Die Erzeugungseinheit \"" + unit.name() + "\" hat keinen Erzeuger; ihre Endenergie bleibt null.");
    return generators;
}

// The unit's storages in one month: their loss, and the part of it that stays in the heated building.
PlantCalculation::Impl::StorageMonth PlantCalculation::Impl::storageMonth(KernelElement &unit, const UnitMonth &month, double days)
{
    const ClimateRegion &climate = self.m_climate;
    const std::size_t m = month.m;
    const double temperature = month.temperature;
    const bool dhwUnit = month.dhwUnit;
    StorageMonth storage;
    for (KernelElement *s : unit.childrenOfKind(ElementKind::Storage)) {
        const double volume = param(*s, plantkey::volume, def("storageVolume"));
        const double qbs = std::max(0.0, param(*s, plantkey::standbyLoss, def("qbsA") + def("qbsB") * std::pow(std::max(0.0, volume), def("qbsC"))));
        const double ua = std::max(0.0, param(*s, plantkey::storageUA, 0.0));
        param(*s, plantkey::solarVolume, 0.0); // read back by the transfer; the solar split is not modelled
        const double theta = s->number(plantkey::storageTemperature, dhwUnit ? def("dhwTemperature") : temperature);
        const int ambient = s->integer(plantkey::ambientType);
        const double thetaAmbient = ambientTemperature(ambient, climate.outdoorTemperature[m], def);
        const double loss = std::max(0.0, qbs > 0 ? (theta - thetaAmbient) / 45.0 * qbs * days : ua * (theta - thetaAmbient) * 24.0 * days / 1000.0);
        storage.loss += loss;
        if (ambient == 0)
            storage.gains += loss;
    }
    return storage;
}

double PlantCalculation::Impl::boundedEfficiency(KernelElement &g, std::string_view key, double standard)
{
    const double value = efficiencyParam(g, key, standard);
    if (g.usesStandard(key) || value <= 0 || (value >= kLowestEfficiency && value <= kHighestEfficiency))
        return value;
    for (DoubtfulEntry &d : doubtfulEntries)
        if (d.generator == &g && d.key == key)
            d.standard = standard;
    return standard;
}

// The efficiency entries of one generator the run cannot take as they stand (noted once per run).
void PlantCalculation::Impl::checkEfficiencies(const KernelElement &g)
{
    const bool boilerKind = g.kind() == ElementKind::Boiler || g.kind() == ElementKind::BiomassBoiler ||
                            g.kind() == ElementKind::DecentralHeater || g.kind() == ElementKind::HallHeater ||
                            g.kind() == ElementKind::LinkedToHeating;
    const bool heaterKind = g.kind() == ElementKind::DistrictHeating || g.kind() == ElementKind::ElectricHeater ||
                            g.kind() == ElementKind::ElectricDhwHeater || g.kind() == ElementKind::HeatedStorage;
    std::vector<std::string_view> keys;
    if (boilerKind)
        keys = {plantkey::eta100, plantkey::etaPartLoad};
    else if (heaterKind)
        keys = {plantkey::efficiency};
    else if (g.kind() == ElementKind::HeatPump)
        keys = {plantkey::cop1, plantkey::cop2, plantkey::cop3};
    else if (g.kind() == ElementKind::CombinedHeatPower)
        keys = {plantkey::etaThermal};
    else if (g.kind() == ElementKind::Chiller)
        keys = {plantkey::eer};
    for (std::string_view key : keys) {
        if (g.usesStandard(key) || !g.has(key))
            continue;
        const double value = g.number(key);
        const bool missing = value <= 0;
        const bool outOfBounds = !missing && (boilerKind || heaterKind) && (value < kLowestEfficiency || value > kHighestEfficiency);
        if (!missing && !outOfBounds)
            continue;
        const auto noted = [&](const DoubtfulEntry &d) { return d.generator == &g && d.key == key; };
        if (std::none_of(doubtfulEntries.begin(), doubtfulEntries.end(), noted))
            doubtfulEntries.push_back({&g, key, outOfBounds});
    }
}

void PlantCalculation::Impl::noteDoubtfulEntries()
{
    // The field's caption on the generator's page.
    const auto caption = [](std::string_view key) -> std::string {
        if (key == plantkey::eta100)
            return "Kesselwirkungsgrad";
        if (key == plantkey::etaPartLoad)
            return "Kesselwirkungsgrad bei Teillast";
        if (key == plantkey::etaThermal)
            return "thermischer Wirkungsgrad";
        if (key == plantkey::eer)
            return "Kälteleistungszahl";
        if (key == plantkey::efficiency)
            return "Wirkungsgrad";
        return "Leistungszahl";
    };
    for (const DoubtfulEntry &d : doubtfulEntries) {
        char value[32];
        std::snprintf(value, sizeof value, "%g", d.generator->number(d.key));
        std::string shown = value;
        std::replace(shown.begin(), shown.end(), '.', ',');
        const std::string entry = "Beim Erzeuger \"" + d.generator->name() + "\" ist für \"" + caption(d.key) + "\" " + shown + " eingetragen";
        if (d.outOfBounds)
            note(true, "P5-EFFICIENCY", *d.generator, "Wirkungsgrad unplausibel",
                 entry + "; ein Wirkungsgrad liegt zwischen 0,5 und 1,2 (als Bruchteil, nicht in Prozent). Gerechnet wird mit dem Standardwert" +
                     (d.standard > 0 ? " " + decimalText(d.standard, 3) : std::string()) + "; das Ergebnis der Berechnung gilt nicht.");
        else
            note(false, "P5-EFFICIENCY", *d.generator, "Wirkungsgrad ohne Wert",
                 entry + ", kein gültiger Wert; gerechnet wird mit dem Standardwert.");
    }
}

// solar yield: Q_sol = A_c · max(0, η_0 · IAM_50 · G_op − k_1 · ΔT − k_2 · ΔT²) · t_op with
// t_op = collector hours a day · d, G_op = G · 24 h / collector hours, ΔT = θ_coll − θ_e
double PlantCalculation::Impl::solarYield(KernelElement &unit, std::size_t m, double days)
{
    const ClimateRegion &climate = self.m_climate;
    const int mi = static_cast<int>(m);
    double solar = 0;
    for (KernelElement *sc : unit.childrenOfKind(ElementKind::SolarCollector)) {
        const double area = std::max(0.0, param(*sc, plantkey::collectorArea, 0.0));
        const double eta0 = param(*sc, plantkey::eta0, def("eta0"));
        const double k1 = param(*sc, plantkey::k1, def("k1"));
        const double k2 = param(*sc, plantkey::k2, def("k2"));
        const double iam = param(*sc, plantkey::iam50, def("iam50"));
        const double hoursSun = def("collectorHours");
        const double g = climate.irradiance(mi, sc->number(plantkey::collectorAzimuth, 180.0), sc->number(plantkey::collectorTilt, 45.0)) * 24.0 / std::max(1.0, hoursSun);
        const double dt = def("collectorTemperature") - climate.outdoorTemperature[m];
        solar += area * std::max(0.0, eta0 * iam * g - k1 * dt - k2 * dt * dt) * hoursSun * days / 1000.0;
    }
    return solar;
}

namespace {

// Sink test points of the heat pump table (°C).
constexpr double kSinkTest35 = 35.0, kSinkTest55 = 55.0;

// The Carnot efficiency T_sink / (T_sink − T_source); the lift is at least 5 K.
double carnot(double sink, double source)
{
    return (sink + 273.15) / std::max(5.0, sink - source);
}

// A COP measured at one sink temperature, taken to another with the same share of the Carnot efficiency.
double copShifted(double cop, double testSink, double sink, double source)
{
    return cop * carnot(sink, source) / carnot(testSink, source);
}

// The COP at the sink temperature from the test points at 35 and 55 °C: linear between them, outside them the
// nearer test point's share of the Carnot efficiency.
double copAtSink(double cop35, double cop55, double sink, double source)
{
    if (sink <= kSinkTest35)
        return copShifted(cop35, kSinkTest35, sink, source);
    if (sink >= kSinkTest55)
        return copShifted(cop55, kSinkTest55, sink, source);
    return cop35 + (sink - kSinkTest35) / (kSinkTest55 - kSinkTest35) * (cop55 - cop35);
}

} // namespace

// DIN V 18599-5: the heat pump's COP from the test points of its classes at the temperature it heats to. That
// is the supply temperature of the circuits it serves where they give one, else its own supply temperature (the
// heat pump's page); for hot water the hot-water temperature of the DHW circuits. Table values hold at the sink
// test points 35 and 55 °C; an entered COP at the sink temperature entered beside it (35 °C without one). An
// entered COP for hot water counts as it stands in the months of a hot-water unit.
HeatPumpCop PlantCalculation::Impl::heatPumpCop(KernelElement &g, const UnitMonth &month)
{
    const NumericTable &hp = self.m_data.table("plant-heatpump");
    const int kind = g.integer(plantkey::sourceKind, 1);
    // An exhaust-air pump (3) takes the outdoor-air classes at the warmest class's source temperature.
    const double row = kind == 3 ? 0 : kind;
    const double own = g.number(generatorkey::supplyTemperature, 0.0);
    const double rest = month.load - month.givenSupplyLoad;
    const double sink = month.load > 0 ? (month.givenSupplySum + std::max(0.0, rest) * (own > 0 ? own : kSinkTest35)) / month.load
                                       : kSinkTest35;
    const double enteredSink = !g.usesStandard(heatpumpkey::sinkTemperature) && g.number(heatpumpkey::sinkTemperature, 0.0) > 0
                                   ? g.number(heatpumpkey::sinkTemperature)
                                   : kSinkTest35;
    HeatPumpCop r;
    r.overOutdoor = kind == 0;
    const std::array<std::string_view, 3> keys = {plantkey::cop1, plantkey::cop2, plantkey::cop3};
    const char *cop35[] = {"cop1", "cop2", "cop3"}, *cop55[] = {"cop1Sink55", "cop2Sink55", "cop3Sink55"}, *temperature[] = {"t1", "t2", "t3"};
    double previous = 3.0;
    for (std::size_t k = 0; k < 3; ++k) {
        r.source[k] = hp.at(row, temperature[k], k == 0 ? -7.0 : r.source[k - 1]);
        const double table35 = hp.at(row, cop35[k], previous);
        const double value = efficiencyParam(g, keys[k], table35);
        const bool entered = !g.usesStandard(keys[k]) && g.has(keys[k]) && g.number(keys[k]) > 0;
        r.cop[k] = entered ? copShifted(value, enteredSink, sink, r.source[k])
                           : copAtSink(table35, hp.at(row, cop55[k], table35), sink, r.source[k]);
        previous = table35;
    }
    if (kind == 3)
        r.cop = {r.cop[2], r.cop[2], r.cop[2]};
    if (month.dhwUnit && !g.usesStandard(heatpumpkey::copDhw) && g.number(heatpumpkey::copDhw, 0.0) > 0)
        r.cop = {g.number(heatpumpkey::copDhw), g.number(heatpumpkey::copDhw), g.number(heatpumpkey::copDhw)};
    return r;
}

// The electricity of a heat pump's primary (source) and secondary circuit, kWh: their powers Φ_prim,aux and
// Φ_sek,aux (kW, pairs on its component) over the hours its heat takes at its nominal power, at most the hours
// its unit runs. Standard: the source's share of the nominal power for the brine and well pumps beyond what the
// COP of the test points holds (the table's primaryAux), none for outdoor air (the fan is in the COP) and for
// the secondary circuit (the heating circuit's pump stands in its distribution).
double PlantCalculation::Impl::heatPumpAuxiliary(KernelElement &g, double out, const UnitMonth &month)
{
    if (out <= 0 || month.hours <= 0)
        return 0.0;
    KernelElement *component = self.m_building.component(g.text(componentkey::component));
    KernelElement &holder = component ? *component : g;
    const NumericTable &hp = self.m_data.table("plant-heatpump");
    const int kind = g.integer(plantkey::sourceKind, 1);
    const double qn = std::max(1e-3, g.number(plantkey::nominalPower, month.designLoad > 0 ? month.designLoad : out / month.hours));
    const double primary = std::max(0.0, param(holder, heatpumpkey::primaryAux, hp.at(kind == 3 ? 0 : kind, "primaryAux", 0.0) * qn));
    const double secondary = std::max(0.0, param(holder, heatpumpkey::secondaryAux, 0.0));
    return (primary + secondary) * std::min(month.hours, out / qn);
}

// What one generator takes to make its output in one month, by its kind.
PlantCalculation::Impl::GeneratorOutput PlantCalculation::Impl::generatorMonth(KernelElement &generator, double out, const UnitMonth &month,
                                                                                 Absorption &absorption)
{
    const ClimateRegion &climate = self.m_climate;
    KernelElement *g = &generator;
    const std::size_t m = month.m;
    const double hours = month.hours;
    const double temperature = month.temperature;
    const double designLoad = month.designLoad;
    const double load = month.load;
    const Served &served = month.served;
    GeneratorOutput o;
    double &fin = o.fin, &gaux = o.aux, &gloss = o.loss, &chp = o.chp;
    std::string &carrier = o.carrier;
    switch (g->kind()) {
    case ElementKind::Boiler:
    case ElementKind::BiomassBoiler:
    case ElementKind::DecentralHeater:
    case ElementKind::HallHeater:
    case ElementKind::LinkedToHeating: {
        const int ambient = g->integer(plantkey::ambientType);
        const GenerationMonth b = boilerMonth(*g, self.m_data.table("plant-boiler"), out, hours, temperature,
                                              ambientTemperature(ambient, climate.outdoorTemperature[m], def), designLoad,
                                              [&](std::string_view key, double standard) { return boundedEfficiency(*g, key, standard); });
        gloss = b.loss;
        gaux = b.aux;
        // In heated space the loss through the casing warms the building; outside the envelope it is lost.
        if (ambient == 0 && !month.cooling)
            o.gains = b.standby;
        fin = out + gloss;
        carrier = carrierOf(*g, false);
        break;
    }
    case ElementKind::HeatPump: {
        const HeatPumpCop cop = heatPumpCop(*g, month);
        const double backup = std::clamp(g->number(plantkey::backupShare), 0.0, 1.0);
        fin = out * (1.0 - backup) / std::max(0.1, cop.atOutdoor(climate.outdoorTemperature[m])) + out * backup;
        gloss = fin - out; // negative: heat taken from the source
        carrier = carrierOf(*g, true);
        gaux = heatPumpAuxiliary(*g, out, month);
        break;
    }
    case ElementKind::CombinedHeatPower: {
        const double etaTh = efficiencyParam(*g, plantkey::etaThermal, def("chpEtaThermal"));
        const double sigma = param(*g, plantkey::powerToHeat, def("chpPowerToHeat"));
        fin = out / std::max(0.05, etaTh);
        gloss = fin - out;
        chp += sigma * out;
        carrier = carrierOf(*g, false);
        break;
    }
    case ElementKind::Chiller: {
        if (g->integer(chillerkey::chiller) == 1) {
            // Absorption (DIN V 18599-7): heat input Q_h = Q_c,outg / ζ from the chiller's heating-water
            // circuit, electricity of the solution pump and controls e_aux · Q_c,outg.
            const double zeta = std::max(0.05, param(*g, plantkey::heatRatio, air("heatRatio")));
            gaux = std::max(0.0, param(*g, plantkey::absorptionAux, air("absorptionAux"))) * out;
            const double heat = out / zeta;
            for (auto &[c, f] : served) {
                if (c->b[m] <= 0)
                    continue;
                const double part = f * c->outg[m] / load;
                for (const auto &[zi, zoneServed] : c->zoneNeed)
                    absorption.heat[zi][m] += heat * part * zoneServed[m] / c->b[m];
            }
            if (std::find(absorption.absorbers.begin(), absorption.absorbers.end(), g) == absorption.absorbers.end())
                absorption.absorbers.push_back(g);
            carrier = carrierOf(*g, true);
            break;
        }
        const NumericTable &ch = self.m_data.table("plant-chiller");
        const double kind = g->integer(plantkey::chillerKind);
        const double eer = efficiencyParam(*g, plantkey::eer, ch.at(kind, "eer", 3.0));
        const double plv = param(*g, plantkey::partLoadFactor, ch.at(kind, "plv", 1.0));
        // The EER holds for 6 °C cold water; each circuit's part of the load is made at its generation
        // temperature, the EER rising linearly to the table's ratio EER_14 / EER_6 at 14 °C. A circuit that
        // names none takes the chiller's water outlet temperature (its kind of cold water), else the unit's
        // primary supply temperature.
        const double tableEer = ch.at(kind, "eer", 3.0);
        const double ratio14 = tableEer > 0 ? ch.at(kind, "eer14", tableEer) / tableEer : 1.0;
        const KernelElement *component = self.m_building.component(g->text(componentkey::component));
        const double outlet = component && component->number(chillerkey::waterOutlet) > 0 ? component->number(chillerkey::waterOutlet)
                              : g->parent() && g->parent()->number(plantkey::supplyTemperature) > 0
                                  ? g->parent()->number(plantkey::supplyTemperature)
                                  : 6.0;
        double perOutput = 0;
        for (auto &[c, f] : served) {
            const double theta = std::clamp(c->circuit->number(plantkey::generationTemperature, outlet), 6.0, 14.0);
            const double e = eer * (1.0 + (ratio14 - 1.0) * (theta - 6.0) / 8.0);
            perOutput += f * c->outg[m] / load / std::max(0.1, e * plv);
        }
        fin = out * perOutput;
        carrier = carrierOf(*g, true);
        break;
    }
    default: { // district heating, electric heaters, heated storages
        const bool electricKind = g->kind() == ElementKind::ElectricHeater || g->kind() == ElementKind::ElectricDhwHeater ||
                                  g->kind() == ElementKind::HeatedStorage;
        const double eta = boundedEfficiency(*g, plantkey::efficiency, electricKind ? def("electricEfficiency") : def("districtEfficiency"));
        fin = out / std::max(0.05, eta);
        gloss = fin - out;
        carrier = carrierOf(*g, electricKind);
    }
    }
    return o;
}

// The unit's results of one month, and its energy attributed to the circuits by their part of the load.
void PlantCalculation::Impl::bookUnitMonth(PlantResults &results, const UnitMonth &month, const StorageMonth &storage,
                                           const GenerationTotals &totals)
{
    const std::size_t m = month.m;
    const int mi = static_cast<int>(m);
    const double load = month.load;
    const double storageLoss = storage.loss, systemGains = storage.gains + totals.gains;
    const double loss = totals.loss, aux = totals.aux, finalTotal = totals.finalTotal, chp = totals.chp;
    const CarrierMap &unitCarriers = totals.carriers;
    const bool cooling = month.cooling, dhwUnit = month.dhwUnit;
    for (auto &[c, f] : month.served) {
        const double part = f * c->outg[m] / load;
        for (const auto &[id, cm] : unitCarriers)
            addCarrier(c->final, id, m, part * cm.main[m], part * cm.aux[m]);
        c->s[m] += part * storageLoss;
        c->g[m] += part * loss;
        c->auxG[m] += part * aux;
        c->f[m] += part * finalTotal;
        c->chpElectricity[m] += part * chp;
        c->gainsHeated[m] += part * systemGains;
        SupplyEnergyParts &p = c->need == Need::CoilHeating ? results.heating.airHandling : results.heating.room;
        if (!cooling && !dhwUnit) {
            p.b += f * c->b[m];
            p.ce += f * c->ce[m];
            p.d += f * c->d[m];
            p.s += part * storageLoss;
            p.outg += part * (load + storageLoss);
            p.g += part * loss;
            p.f += part * finalTotal;
            p.chpBonus += part * chp;
            p.value += part * finalTotal;
            AuxiliaryEnergyParts &a = c->need == Need::CoilHeating ? results.heating.auxAirHandling : results.heating.auxRoom;
            a.g += part * aux;
            a.value += part * aux;
        }
    }
    if (dhwUnit) {
        results.dhw.value += load + storageLoss;
        results.dhw.energy += finalTotal;
        results.dhw.auxiliary += aux;
        results.dhw.systemGains += systemGains;
    } else if (cooling) {
        results.cooling.months.add(mi, finalTotal + aux);
        results.cooling.annual += finalTotal + aux;
        results.cooling.parts[0] += load;
        results.cooling.parts[1] += finalTotal;
        results.cooling.parts[2] += aux;
    } else {
        results.heating.annual += finalTotal;
        results.heating.systemGains += systemGains;
    }
}

// The absorption chillers' heat input goes to the heating-water circuits for chillers that name the unit.
void PlantCalculation::Impl::injectAbsorptionHeat(const KernelElement &unit, const Served &served, std::vector<CircuitFlow> &circuits,
                                                  const Absorption &absorption)
{
    std::vector<std::pair<std::size_t, Months>> perZone(absorption.heat.begin(), absorption.heat.end());
    // The heat counts with the cold it makes: the coils' when the unit makes only theirs.
    bool coilsOnly = true;
    for (auto &[c, f] : served)
        coilsOnly &= c->need == Need::CoilCooling;
    for (CircuitFlow &c : circuits)
        for (const UnitEmission &e : c.unitEmissions)
            if (c.need == Need::ChillerHeat && e.unit == unit.id())
                c.forCoils = coilsOnly;
    if (!inject(unit.id(), Need::ChillerHeat, circuits, perZone))
        for (const KernelElement *g : absorption.absorbers)
            note(true, "P7-ABSORPTION", *g, "Absorptionskältemaschine ohne Heizwasser",
                 "Die Absorptionskältemaschine \"" + g->name() +
                     "\" wird von keinem Heizwasserkreis für Kältemaschinen versorgt; ihre Antriebswärme fehlt.");
}

// The air-handling unit serves the zones of the circuits linked to it (by the link fraction).
// Its heating coil takes the zones' coil heating (with the evaporation heat of water humidifiers) and the
// warm-air circuits' Q_outg, its cooling coil the zones' coil cooling and the cold-air circuits' Q_outg;
// both go to the water circuits whose emissions name the unit. Steam: Q_f = Q_st / η_st by the steam
// humidifier's carrier. Pumps of the water humidifier and of a run-around heat recovery:
// W = p · V̇_sup / 1000 · t with their running hours.
void PlantCalculation::Impl::airUnitChain(KernelElement &unit, std::vector<CircuitFlow> &circuits,
                                          const std::vector<PlantZoneInput> &zones)
{
    const auto linksIt = self.m_building.supplyLinks().find(unit.id());
    if (linksIt == self.m_building.supplyLinks().end())
        return;
    std::map<std::size_t, double> weight;
    std::map<std::size_t, Months> heat, cold;
    for (const SupplyLink &l : linksIt->second)
        for (CircuitFlow &c : circuits) {
            if (c.circuit->id() != l.circuitId || l.fraction <= 0)
                continue;
            // The unit treats the whole air of every zone such a circuit reaches; two units that share a
            // circuit by its links share the zone's air the same way.
            for (const auto &[zi, share] : c.zoneShare)
                if (share > 0)
                    weight[zi] = std::min(1.0, std::max(weight[zi], l.fraction));
            if (!isAir(c.need))
                continue;
            for (const auto &[zi, served] : c.zoneNeed)
                for (std::size_t m = 0; m < 12; ++m)
                    if (c.b[m] > 0)
                        (c.need == Need::AirHeating ? heat : cold)[zi][m] += l.fraction * c.outg[m] * served[m] / c.b[m];
        }
    if (weight.empty())
        return;

    KernelElement *steamPart = nullptr;
    KernelElement *waterPart = nullptr;
    bool recoveryPump = false;
    for (const auto &child : unit.children()) {
        if (child->kind() == ElementKind::SteamHumidifier)
            steamPart = child.get();
        else if (child->kind() == ElementKind::WaterHumidifier)
            waterPart = child.get();
        else if (child->kind() == ElementKind::HeatRecovery)
            recoveryPump = child->integer(airunitkey::heatRecoveryType) == 3; // run-around coil system
    }
    CircuitFlow steam, pumps;
    steam.circuit = pumps.circuit = &unit;
    steam.ownPart = pumps.ownPart = true;
    steam.need = Need::Humidification;
    pumps.need = Need::AirUnitAux;
    std::string steamCarrier;
    double steamEfficiency = 1.0;
    if (steamPart) {
        const int generation = steamPart->integer(airunitkey::steamGeneration);
        steamCarrier = carrierOf(*steamPart, generation == 0);
        steamEfficiency = std::clamp(param(*steamPart, plantkey::steamEfficiency,
                                           air(generation == 0 ? "steamElectric" : generation == 1 ? "steamFuel" : "steamCentral")),
                                     0.05, 1.0);
    }
    const double humidifierPump = waterPart ? std::max(0.0, param(*waterPart, plantkey::humidifierPump, air("humidifierPump"))) : 0.0;
    const double recoveryPower = recoveryPump ? air("recoveryPump") : 0.0;
    bool steamMissing = false;
    PlantResults &results = self.m_building.plantResultsFor(unit.id());
    for (const auto &[zi, w] : weight) {
        const PlantZoneInput &z = zones[zi];
        Months st{}, aux{};
        for (std::size_t m = 0; m < 12; ++m) {
            heat[zi][m] += w * z.coilHeating[m];
            cold[zi][m] += w * z.coilCooling[m];
            st[m] = w * z.steam[m];
            aux[m] = w * z.supplyFlow / 1000.0 * (humidifierPump * z.waterHumidifierHours[m] + recoveryPower * z.recoveryHours[m]) / 1000.0;
            if (st[m] > 0 && (!steamPart || steamCarrier.empty()))
                steamMissing = true;
            if (st[m] > 0 && steamPart && !steamCarrier.empty()) {
                steam.b[m] += st[m];
                steam.outg[m] += st[m];
                addCarrier(steam.final, steamCarrier, m, st[m] / steamEfficiency, 0);
                steam.f[m] += st[m] / steamEfficiency;
            }
            pumps.b[m] += aux[m];
            pumps.outg[m] += aux[m];
            addCarrier(pumps.final, electric, m, 0, aux[m]);
            results.heating.airHandling.b += heat[zi][m];
            results.heating.auxAirHandling.g += aux[m];
            results.heating.auxAirHandling.value += aux[m];
            results.cooling.parts[0] += cold[zi][m];
            results.cooling.parts[1] += steamPart && !steamCarrier.empty() ? st[m] / steamEfficiency : 0.0;
            results.cooling.parts[3] += aux[m];
        }
        if (steamPart && !steamCarrier.empty())
            steam.zoneNeed.emplace_back(zi, st);
        pumps.zoneNeed.emplace_back(zi, aux);
        airServed[zi][0] = true;
        airServed[zi][1] = true;
        if (steamPart && !steamCarrier.empty())
            airServed[zi][2] = true;
    }
    if (steamMissing)
        note(true, "P3-HUMIDIFIER", steamPart ? *steamPart : unit, "Dampfbefeuchtung ohne Erzeugung",
             "Die RLT-Anlage \"" + unit.name() + "\" befeuchtet mit Dampf, hat aber " +
                 (steamPart ? "für den Dampferzeuger keinen Energieträger" : "keinen Dampfbefeuchter") +
                 "; die Endenergie der Befeuchtung fehlt.");
    ownParts.push_back(std::move(steam));
    ownParts.push_back(std::move(pumps));

    const auto hasEnergy = [](const std::map<std::size_t, Months> &byZone) {
        for (const auto &[zi, months] : byZone)
            for (double v : months)
                if (v > 0)
                    return true;
        return false;
    };
    const std::vector<std::pair<std::size_t, Months>> heatList(heat.begin(), heat.end()), coldList(cold.begin(), cold.end());
    if (!inject(unit.id(), Need::CoilHeating, circuits, heatList) && hasEnergy(heat))
        note(true, "P5-AIRUNIT", unit, "RLT-Anlage ohne Heizwasserkreis",
             "Das Heizregister der RLT-Anlage \"" + unit.name() + "\" wird von keinem Heizwasserkreis versorgt; seine Endenergie fehlt.");
    if (!inject(unit.id(), Need::CoilCooling, circuits, coldList) && hasEnergy(cold))
        note(true, "P7-AIRUNIT", unit, "RLT-Anlage ohne Kaltwasserkreis",
             "Das Kühlregister der RLT-Anlage \"" + unit.name() + "\" wird von keinem Kaltwasserkreis versorgt; seine Endenergie fehlt.");
}

namespace {

struct CarrierFactors
{
    double hsHi = 1.0, fp = 0.0;
};

MonthlyValues UseResults::*useOf(Need need)
{
    switch (need) {
    case Need::RoomHeating:
    case Need::CoilHeating:
    case Need::AirHeating: return &UseResults::heating;
    case Need::Dhw: return &UseResults::dhw;
    case Need::AirUnitAux: return &UseResults::ventilation;
    default: return &UseResults::cooling; // cooling, the chillers' heating water and humidification
    }
}

std::pair<MonthlyValues EnergyFractions::*, MonthlyValues EnergyFractions::*> fractionsOf(Need need)
{
    switch (need) {
    case Need::RoomHeating: return {&EnergyFractions::heatingRoom, &EnergyFractions::heatingAuxRoom};
    case Need::CoilHeating: return {&EnergyFractions::heatingCoil, &EnergyFractions::heatingAuxCoil};
    case Need::Dhw: return {&EnergyFractions::dhw, &EnergyFractions::dhwAux};
    case Need::AirHeating: return {&EnergyFractions::heatingRoom, &EnergyFractions::heatingAuxRoom};
    case Need::RoomCooling:
    case Need::AirCooling:
    case Need::ChillerHeat: return {&EnergyFractions::coolingRoom, &EnergyFractions::coolingAux};
    case Need::Humidification: return {&EnergyFractions::coolingHumidification, &EnergyFractions::coolingAux};
    case Need::AirUnitAux: return {&EnergyFractions::ventilationAux, &EnergyFractions::ventilationAux};
    default: return {&EnergyFractions::coolingCoil, &EnergyFractions::coolingAuxCoil};
    }
}

CarrierEnergy &carrierEntry(EnergyResult &r, const std::string &id)
{
    for (CarrierEnergy &c : r.carriers)
        if (c.energySourceId == id)
            return c;
    r.carriers.push_back({id, {}, {}});
    return r.carriers.back();
}

// Adds final energy on H_i of one carrier to a zone's final (on H_s: Q_f,Hs = Q_f,Hi · f_HS/HI) and
// primary energy (Q_p = Q_f,Hs / f_HS/HI · f_p).
void addEnergy(EnergyResult &final, EnergyResult &primary, const std::string &carrier, const CarrierFactors &f, int m,
               MonthlyValues UseResults::*use, MonthlyValues EnergyFractions::*fraction, double hi)
{
    if (hi == 0)
        return;
    const double hs = hi * f.hsHi;
    const double p = hs / f.hsHi * f.fp;
    final.total.add(m, hs);
    (final.uses.*use).add(m, hs);
    (final.fractions.*fraction).add(m, hs);
    CarrierEnergy &c = carrierEntry(final, carrier);
    c.total.add(m, hs);
    (c.uses.*use).add(m, hs);
    primary.total.add(m, p);
    (primary.uses.*use).add(m, p);
    (primary.fractions.*fraction).add(m, p);
    CarrierEnergy &pc = carrierEntry(primary, carrier);
    pc.total.add(m, p);
    (pc.uses.*use).add(m, p);
}

void addResult(EnergyResult &sum, const EnergyResult &part)
{
    const auto add = [](MonthlyValues &a, const MonthlyValues &b) {
        for (int m = 0; m < 12; ++m)
            a.add(m, b.month(m));
    };
    add(sum.total, part.total);
    for (auto u : {&UseResults::heating, &UseResults::dhw, &UseResults::lighting, &UseResults::ventilation, &UseResults::cooling})
        add(sum.uses.*u, part.uses.*u);
    for (auto f : {&EnergyFractions::heatingRoom, &EnergyFractions::heatingCoil, &EnergyFractions::heatingAuxRoom,
                   &EnergyFractions::heatingAuxCoil, &EnergyFractions::dhw, &EnergyFractions::dhwAux, &EnergyFractions::ventilationAux,
                   &EnergyFractions::lighting, &EnergyFractions::coolingRoom, &EnergyFractions::coolingAux, &EnergyFractions::coolingCoil,
                   &EnergyFractions::coolingAuxCoil})
        add(sum.fractions.*f, part.fractions.*f);
    for (const CarrierEnergy &c : part.carriers) {
        CarrierEnergy &s = carrierEntry(sum, c.energySourceId);
        add(s.total, c.total);
        for (auto u : {&UseResults::heating, &UseResults::dhw, &UseResults::lighting, &UseResults::ventilation, &UseResults::cooling})
            add(s.uses.*u, c.uses.*u);
    }
}

std::string factorText(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}



// Carriers: H_s/H_i and f_p by the factor kind (0 non-renewable, 1 total, 2 entered), looked up once each.
class CarrierFactorTable
{
public:
    CarrierFactorTable(const BuildingModel &building, const std::string &electric, const Defaults &air)
        : m_building(building), m_electric(electric), m_air(air)
    {
    }
    const CarrierFactors &operator()(const std::string &id)
    {
        auto it = m_factors.find(id);
        if (it != m_factors.end())
            return it->second;
        CarrierFactors f;
        if (const KernelElement *c = m_building.carrier(id)) {
            f.hsHi = c->number("hsHiRatio", 1.0) > 0 ? c->number("hsHiRatio", 1.0) : 1.0;
            const int kind = c->has(plantkey::factorKind) ? c->integer(plantkey::factorKind)
                                                          : m_building.integer(buildingkey::primaryEnergyFactorKind);
            f.fp = kind == 1 ? c->number("fpTotal") : kind == 2 ? c->number(plantkey::fpEntered) : c->number("fpNonRenewable");
        } else if (id == m_electric) {
            // Electricity the project has not created counts with the standard factor of the kernel's EnEV edition.
            f.fp = m_air("electricityFp");
        }
        return m_factors.emplace(id, f).first->second;
    }

private:
    const BuildingModel &m_building;
    const std::string &m_electric;
    const Defaults &m_air;
    std::map<std::string, CarrierFactors, std::less<>> m_factors;
};

} // namespace

// The circuits of the building; one of a kind the kernel does not know is reported and left out.
std::vector<CircuitFlow> PlantCalculation::Impl::circuitsOfBuilding()
{
    std::vector<CircuitFlow> circuits;
    for (const auto &child : self.m_building.children())
        if (isCircuit(child->kind())) {
            if (needOf(child->kind()) == Need::None) {
                note(true, "P5-CIRCUIT", *child, "Kreis nicht berechenbar",
                     "Der Kreis \"" + child->name() + "\" ist von einer Art, die der Rechenkern nicht kennt; sein Bedarf fehlt.");
                continue;
            }
            CircuitFlow c;
            c.circuit = child.get();
            c.need = needOf(child->kind());
            circuits.push_back(std::move(c));
        }
    return circuits;
}

void PlantCalculation::Impl::runChains(std::vector<CircuitFlow> &circuits, const std::vector<PlantZoneInput> &zones)
{
    // The chains in the order their needs arise: the zones' circuits, the air-handling units and the water
    // circuits of their coils, the cooling units and the heating water of their absorption chillers, and the
    // heating and hot-water units last.
    for (CircuitFlow &c : circuits) {
        emissionStage(c, zones);
        if (!isFedByUnit(c.need))
            distributionStage(c, zones);
    }
    const auto units = [&](auto accepts, auto chain) {
        for (const auto &child : self.m_building.children())
            if (isGenerationUnit(child->kind()) && accepts(child->kind()))
                chain(*child);
    };
    units([](ElementKind k) { return k == ElementKind::AirConditioningUnit; },
          [&](KernelElement &u) { airUnitChain(u, circuits, zones); });
    for (CircuitFlow &c : circuits)
        if (c.need == Need::CoilHeating || c.need == Need::CoilCooling)
            distributionStage(c, zones);
    units([](ElementKind k) { return k == ElementKind::CoolingUnit; }, [&](KernelElement &u) { unitChain(u, circuits, zones); });
    for (CircuitFlow &c : circuits)
        if (c.need == Need::ChillerHeat)
            distributionStage(c, zones);
    units([](ElementKind k) { return k != ElementKind::CoolingUnit && k != ElementKind::AirConditioningUnit; },
          [&](KernelElement &u) { unitChain(u, circuits, zones); });
}

// One zone's final and primary energy from the circuits and units' own parts that serve it, its lighting
// and fans, with the notes of what serves it not; answers the zone's CHP credit.
double PlantCalculation::Impl::zoneEnergy(std::size_t zi, const PlantZoneInput &z, const std::vector<CircuitFlow> &circuits,
                                          CarrierFactorTable &factorsOf)
{
    ZoneResults &r = z.zone->results();
    r.final.clear();
    r.primary.clear();
    bool heatingServed = false, coolingServed = false;
    double zoneChp = 0;
    const std::initializer_list<const std::vector<CircuitFlow> *> flows = {&circuits, &ownParts};
    for (const std::vector<CircuitFlow> *list : flows)
      for (const CircuitFlow &c : *list)
        for (const auto &[index, served] : c.zoneNeed) {
            if (index != zi)
                continue;
            heatingServed |= c.need == Need::RoomHeating || c.need == Need::AirHeating;
            coolingServed |= c.need == Need::RoomCooling || c.need == Need::AirCooling;
            const auto [mainFraction, auxFraction] = fractionsOf(c.forCoils ? Need::CoilCooling : c.need);
            for (int m = 0; m < 12; ++m) {
                const auto mi = static_cast<std::size_t>(m);
                if (c.b[mi] <= 0)
                    continue;
                const double part = served[mi] / c.b[mi];
                for (const auto &[id, cm] : c.final) {
                    const CarrierFactors &f = factorsOf(id);
                    addEnergy(r.final, r.primary, id, f, m, useOf(c.need), mainFraction, part * cm.main[mi]);
                    addEnergy(r.final, r.primary, id, f, m, useOf(c.need), auxFraction, part * cm.aux[mi]);
                }
                addEnergy(r.final, r.primary, electric, factorsOf(electric), m, useOf(c.need), auxFraction,
                          part * (c.auxCe[mi] + c.auxD[mi]));
                zoneChp += part * c.chpElectricity[mi];
            }
        }
    for (int m = 0; m < 12; ++m) {
        const auto mi = static_cast<std::size_t>(m);
        addEnergy(r.final, r.primary, electric, factorsOf(electric), m, &UseResults::lighting, &EnergyFractions::lighting, z.lighting[mi]);
        addEnergy(r.final, r.primary, electric, factorsOf(electric), m, &UseResults::ventilation, &EnergyFractions::ventilationAux, z.fans[mi]);
    }
    // A conditioned zone with need and nothing that serves it would count no final energy for that need and
    // pass the requirement on a zero; that holds as much for a building with no circuit at all as for a zone
    // left out of the circuits there are.
    if (z.heated && yearOf(z.heating) > 0 && !heatingServed)
        note(true, "P5-EMISSION", *z.zone, "Beheizte Zone ohne Übergabe",
             "Die beheizte Zone \"" + z.zone->name() + "\" wird von keiner Heizungsübergabe versorgt.");
    if (z.cooled && yearOf(z.cooling) > 0 && !coolingServed)
        note(true, "P7-EMISSION", *z.zone, "Gekühlte Zone ohne Übergabe",
             "Die gekühlte Zone \"" + z.zone->name() + "\" wird von keiner Kälteübergabe versorgt.");
    // The air handling's coils and steam need a plant as well once the building has one.
    const std::array<std::pair<const Months *, const char *>, 3> airNeeds = {
        {{&z.coilHeating, "Heizregister"}, {&z.coilCooling, "Kühlregister"}, {&z.steam, "Dampfbefeuchtung"}}};
    for (std::size_t k = 0; k < airNeeds.size(); ++k)
        if (!circuits.empty() && yearOf(*airNeeds[k].first) > 0 && !airServed[zi][k])
            note(true, "P3-PLANT", *z.zone, "Luftbehandlung ohne Versorgung",
                 std::string("Für die Zone \"") + z.zone->name() + "\" versorgt keine Anlage das " + airNeeds[k].second +
                     "; seine Endenergie fehlt.");
    // Primary energy per use in kWh/a; the CHP electricity is credited at the electricity's f_p.
    PrimaryEnergyByUse &p = r.enev.primary;
    p.heating = r.primary.uses.heating.year;
    p.dhw = r.primary.uses.dhw.year;
    p.lighting = r.primary.uses.lighting.year;
    p.ventilation = r.primary.uses.ventilation.year;
    p.cooling = r.primary.uses.cooling.year;
    p.chpBonus = zoneChp * factorsOf(electric).fp;
    p.total = r.primary.total.year - p.chpBonus;
        addResult(self.m_building.finalEnergy(), r.final);
    addResult(self.m_building.primaryEnergy(), r.primary);
    return zoneChp * factorsOf(electric).fp;
}

// A carrier the building's energy names that the project has not created.
void PlantCalculation::Impl::noteUnknownCarriers(const EnergyResult &buildingFinal, CarrierFactorTable &factorsOf)
{
    for (const CarrierEnergy &c : buildingFinal.carriers)
        if (self.m_building.carrier(c.energySourceId)) {
            continue;
        } else if (c.energySourceId == electric) {
            note(false, "P1-CARRIER", self.m_building, "Strom ohne Energieträger",
                 "Der Energieträger Strom \"" + c.energySourceId + "\" ist nicht angelegt; er zählt mit dem Standardwert f_p = " +
                     factorText(factorsOf(c.energySourceId).fp) + " der EnEV 2009.");
        } else {
            note(true, "P1-CARRIER", self.m_building, "Energieträger unbekannt",
                 "Der Energieträger \"" + c.energySourceId + "\" ist nicht angelegt; seine Primärenergie fehlt.");
        }
}

// A circuit with need that no unit supplies has no final energy.
void PlantCalculation::Impl::noteUnsuppliedCircuits(const std::vector<CircuitFlow> &circuits)
{
    for (const CircuitFlow &c : circuits) {
        bool supplied = false;
        for (const auto &[unit, links] : self.m_building.supplyLinks())
            for (const SupplyLink &l : links)
                supplied |= l.circuitId == c.circuit->id() && l.fraction > 0 && self.m_building.find(unit);
        if (!supplied && yearOf(c.outg) > 0)
            note(false, "P5-UNIT", *c.circuit, "Kreis ohne Erzeugung",
                 "Der Kreis \"" + c.circuit->name() + "\" wird von keiner Erzeugungseinheit versorgt; seine Endenergie fehlt.");
    }
}

// The circuits' own blocks.
void PlantCalculation::Impl::circuitBlocks(const std::vector<CircuitFlow> &circuits, CarrierFactorTable &factorsOf)
{
    for (const CircuitFlow &c : circuits) {
        if (c.ownPart)
            continue;
        PlantResults &pr = self.m_building.plantResultsFor(c.circuit->id());
        if (c.need == Need::Dhw) {
            pr.dhw.value = yearOf(c.b) + yearOf(c.ce) + yearOf(c.d);
            pr.dhw.energy = yearOf(c.f);
            pr.dhw.auxiliary = yearOf(c.auxCe) + yearOf(c.auxD) + yearOf(c.auxG);
            pr.dhw.systemGains = yearOf(c.gainsHeated);
        } else if (isCooling(c.need)) {
            for (int m = 0; m < 12; ++m)
                pr.cooling.months.add(m, c.f[static_cast<std::size_t>(m)] + c.auxCe[static_cast<std::size_t>(m)] +
                                             c.auxD[static_cast<std::size_t>(m)] + c.auxG[static_cast<std::size_t>(m)]);
            pr.cooling.annual = pr.cooling.months.year;
            pr.cooling.parts = {yearOf(c.b), yearOf(c.ce) + yearOf(c.d), yearOf(c.f), yearOf(c.auxCe) + yearOf(c.auxD) + yearOf(c.auxG)};
        } else {
            SupplyEnergyParts &p = c.need == Need::CoilHeating ? pr.heating.airHandling : pr.heating.room;
            AuxiliaryEnergyParts &a = c.need == Need::CoilHeating ? pr.heating.auxAirHandling : pr.heating.auxRoom;
            p.b = yearOf(c.b);
            p.ce = yearOf(c.ce);
            p.d = yearOf(c.d);
            p.s = yearOf(c.s);
            p.g = yearOf(c.g);
            p.outg = yearOf(c.outg) + p.s;
            p.f = yearOf(c.f);
            p.chpBonus = yearOf(c.chpElectricity);
            p.value = p.f;
            a.ce = yearOf(c.auxCe);
            a.d = yearOf(c.auxD);
            a.g = yearOf(c.auxG);
            a.value = a.ce + a.d + a.g;
            pr.heating.annual = p.f;
            pr.heating.systemGains = yearOf(c.gainsHeated);
        }
        for (const auto &[id, cm] : c.final) {
            CarrierEnergy &ce = carrierEntry(pr.energy, id);
            for (int m = 0; m < 12; ++m) {
                const double hs = (cm.main[static_cast<std::size_t>(m)] + cm.aux[static_cast<std::size_t>(m)]) * factorsOf(id).hsHi;
                ce.total.add(m, hs);
                pr.energy.total.add(m, hs);
            }
        }
    }
}

std::vector<std::array<double, 12>> PlantCalculation::run(const std::vector<PlantZoneInput> &zones, bool final)
{
    const std::string electricId = m_building.text(plantkey::electricCarrier);
    Impl impl{*this, Defaults{m_data.table("plant-defaults")}, Defaults{m_data.table("plant-air")},
              electricId.empty() ? std::string(plantkey::defaultElectricCarrier) : electricId, {}, final, {}, {}, {}};
    impl.airServed.assign(zones.size(), {false, false, false});
    m_building.clearPlantResults();

    std::vector<CircuitFlow> circuits = impl.circuitsOfBuilding();
    impl.runChains(circuits, zones);

    // System gains of the heat and hot-water chains in heated space, to the zones by their part of the need.
    std::vector<std::array<double, 12>> gains(zones.size());
    for (const CircuitFlow &c : circuits)
        for (const auto &[zi, served] : c.zoneNeed)
            for (std::size_t m = 0; m < 12; ++m)
                if (c.b[m] > 0)
                    gains[zi][m] += 1000.0 * c.gainsHeated[m] * served[m] / c.b[m];
    if (!final)
        return gains;

    impl.noteDoubtfulEntries();
    CarrierFactorTable factorsOf{m_building, impl.electric, impl.air};
    for (const KernelElement *g : impl.missingCarrier)
        impl.note(true, "P5-CARRIER", *g, "Erzeuger ohne Energieträger",
                  "Der Erzeuger \"" + g->name() + "\" hat keinen Energieträger; seine Endenergie fehlt.");

    EnergyResult &buildingFinal = m_building.finalEnergy();
    EnergyResult &buildingPrimary = m_building.primaryEnergy();
    double chpCredit = 0;
    for (std::size_t zi = 0; zi < zones.size(); ++zi)
        chpCredit += impl.zoneEnergy(zi, zones[zi], circuits, factorsOf);
    PrimaryEnergyByUse &existing = m_building.enev().existing;
    existing.heating = buildingPrimary.uses.heating.year;
    existing.dhw = buildingPrimary.uses.dhw.year;
    existing.lighting = buildingPrimary.uses.lighting.year;
    existing.ventilation = buildingPrimary.uses.ventilation.year;
    existing.cooling = buildingPrimary.uses.cooling.year;
    existing.chpBonus = chpCredit;
    existing.total = buildingPrimary.total.year - existing.chpBonus;

    impl.noteUnknownCarriers(buildingFinal, factorsOf);
    impl.noteUnsuppliedCircuits(circuits);
    impl.circuitBlocks(circuits, factorsOf);
    return gains;
}

PlantCalculation::PlantCalculation(BuildingModel &building, const KernelData &data, const ClimateRegion &climate,
                                   std::function<void(const PlantNote &)> report)
    : m_building(building), m_data(data), m_climate(climate), m_report(std::move(report))
{
}

} // namespace din18599
