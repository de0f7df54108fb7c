#include "Calculator.h"

#include "BuildingModel.h"
#include "KernelError.h"
#include "KernelVersion.h"
#include "ZoneInputResolver.h"

#include <cmath>

namespace din18599 {

namespace {

struct ZoneRun
{
    Zone *zone;
    ZoneBalanceInput input;
};

void fillNetEnergy(Zone &zone)
{
    ZoneResults &r = zone.results();
    r.net.clear();
    for (int m = 0; m < 12; ++m) {
        const double heating = r.heatingBalance.months[static_cast<std::size_t>(m)].result;
        const double cooling = r.coolingBalance.months[static_cast<std::size_t>(m)].result;
        r.net.uses.heating.add(m, heating);
        r.net.uses.cooling.add(m, cooling);
        r.net.fractions.heatingRoom.add(m, heating);
        r.net.fractions.coolingRoom.add(m, cooling);
        r.net.total.add(m, heating + cooling);
    }
}

void addMonthly(MonthlyValues &sum, const MonthlyValues &part)
{
    for (int m = 0; m < 12; ++m)
        sum.add(m, part.month(m));
}

void collectRelations(BuildingModel &building)
{
    std::map<std::string, std::vector<ZoneRelation>, std::less<>> relations;
    std::map<std::pair<std::string, std::string>, ZonePair> pairs;
    for (const Zone *zone : building.zones()) {
        auto &list = relations[zone->id()];
        for (const OpaqueElement *e : zone->elements()) {
            if (e->adjacency() != Adjacency::OtherZone || !building.zone(e->adjacentZone()))
                continue;
            list.push_back({e->adjacentZone(), e->number(elementkey::resultHeatTransferOther)});
            ++pairs[{e->adjacentZone(), zone->id()}].sharedElements;
        }
        for (const AirExchange &x : zone->ventilation().exchanges()) {
            list.push_back({x.zoneId, x.supplyFlow});
            ZonePair &p = pairs[{x.zoneId, zone->id()}];
            p.supplyFlow += x.supplyFlow;
            p.exhaustFlow += x.exhaustFlow;
        }
        for (const KernelElement *demand : zone->usage().childrenOfKind(ElementKind::DhwDemand)) {
            const std::string covered = demand->text("coveredZone");
            if (covered.empty())
                continue;
            list.push_back({demand->id(), 1.0});
            ++pairs[{covered, zone->id()}].coveredDhw;
        }
    }
    building.setRelations(std::move(relations), std::move(pairs));
}

void fillTransmissionResult(TransmissionResult &t, double transfer, double area, double volume, double netArea)
{
    t.detail.sum += transfer;
    t.areas.sum += area;
    t.grossVolume += volume;
    t.netFloorArea += netArea;
    t.existing = t.areas.sum > 0 ? t.detail.sum / t.areas.sum : 0.0;
    t.areaToVolume = t.grossVolume > 0 ? t.areas.sum / t.grossVolume : 0.0;
}

} // namespace

void Calculator::init(const std::filesystem::path &dataFolder, const std::string &, const std::string &)
{
    m_data.load(dataFolder);
    m_initialised = true;
    reset();
}

void Calculator::reset()
{
    m_events.resetNumbering();
    m_events.setRefStepStatus(0);
}

void Calculator::shutdown()
{
    m_data = KernelData();
    m_initialised = false;
}

std::string Calculator::version() const
{
    return kKernelVersionText;
}

void Calculator::post(EventKind kind, std::string code, std::string elementId, std::string objectName,
                      std::string header, std::string message)
{
    KernelMessage m;
    m.code = std::move(code);
    m.elementId = std::move(elementId);
    m.objectName = std::move(objectName);
    m.header = std::move(header);
    m.message = std::move(message);
    m_events.post(kind, std::move(m));
}

void Calculator::calculate(BuildingModel &building)
{
    if (!m_initialised)
        throw KernelError("The calculator is not initialised");

    const ClimateRegion *climate = m_data.climate(building.climateZone());
    if (!climate) {
        post(EventKind::Warning, "P1-CLIMATE", building.id(), building.name(), "Klimazone unbekannt",
             "Die Klimazone \"" + building.climateZone() + "\" ist nicht bekannt; es gilt das Referenzklima.");
        climate = &m_data.referenceClimate();
    }

    building.clearResults();
    const auto findProfile = [this, &building](std::string_view id) -> const UsageProfile * {
        if (const UsageProfile *own = building.profile(id))
            return own;
        return m_data.profile(id);
    };
    const auto report = [this](const ResolverNote &n) {
        post(n.error ? EventKind::Error : EventKind::Warning, n.code, n.elementId, n.objectName, n.header, n.message);
    };
    ZoneInputResolver resolver(building, *climate, findProfile, report);

    std::vector<ZoneRun> runs;
    for (Zone *zone : building.zones()) {
        ZoneRun run{zone, {}};
        if (resolver.resolve(*zone, run.input))
            runs.push_back(std::move(run));
    }

    // The system gains of the plant feed back into the zone balances; the passes stop once the
    // building's needs no longer change. Without plant chains the gains are zero and the second pass
    // confirms the first.
    BuildingIterationResult &record = building.iterations();
    record.clear();
    double previousHeating = 0, previousCooling = 0;
    for (int pass = 1; pass <= kMaxIterations; ++pass) {
        double heating = 0, cooling = 0;
        for (ZoneRun &run : runs) {
            ZoneResults &r = run.zone->results();
            computeZoneBalance(run.input, *climate, r.heatingBalance, r.coolingBalance);
            heating += r.heatingBalance.year;
            cooling += r.coolingBalance.year;
        }
        record.heatingNeed.push_back(heating);
        record.coolingNeed.push_back(cooling);
        record.heatingNeedStepwise.push_back(heating - previousHeating);
        record.coolingNeedStepwise.push_back(cooling - previousCooling);
        record.iterations = static_cast<std::int16_t>(pass);
        const bool settled = pass > 1 &&
                             std::abs(heating - previousHeating) <= kIterationTolerance * std::max(1.0, std::abs(heating)) &&
                             std::abs(cooling - previousCooling) <= kIterationTolerance * std::max(1.0, std::abs(cooling));
        previousHeating = heating;
        previousCooling = cooling;
        if (settled)
            break;
    }

    BuildingEnevResult &enev = building.enev();
    for (ZoneRun &run : runs) {
        Zone &zone = *run.zone;
        fillNetEnergy(zone);
        ZoneResults &r = zone.results();
        addMonthly(building.netEnergy().total, r.net.total);
        addMonthly(building.netEnergy().uses.heating, r.net.uses.heating);
        addMonthly(building.netEnergy().uses.cooling, r.net.uses.cooling);
        addMonthly(building.netEnergy().fractions.heatingRoom, r.net.fractions.heatingRoom);
        addMonthly(building.netEnergy().fractions.coolingRoom, r.net.fractions.coolingRoom);
        r.enev.januaryUnheatedTemperature = climate->outdoorTemperature[0];
        r.enev.consideredHeating = run.input.heated ? 1 : 0;
        r.enev.consideredCooling = run.input.cooled ? 1 : 0;
        r.airHandling.maxHeatingLoad =
            run.input.heated ? (r.transmission.outside + r.transmission.unheated + r.transmission.ground +
                                balance::airHeatCapacity * run.input.netVolume * (run.input.infiltrationUse + run.input.windowUse) +
                                run.input.mechanicalUse) *
                                   (run.input.heatingSetPoint - climate->designTemperature) / 1000.0
                             : 0.0;
        enev.areas.sum += r.enev.areas.sum;
        enev.areas.outside += r.enev.areas.outside;
        enev.areas.unheated += r.enev.areas.unheated;
        enev.areas.ground += r.enev.areas.ground;
        enev.grossVolume += zone.grossVolume();
        enev.netFloorArea += zone.netFloorArea();
        TransmissionResult &group = run.input.heatingSetPoint >= 19.0 ? enev.from19 : enev.below19;
        fillTransmissionResult(group, r.enev.detail.sum, r.enev.areas.sum, zone.grossVolume(), zone.netFloorArea());
    }

    collectRelations(building);
    fillDhwReferences(building);
    checkSupplyLinks(building);
    building.refresh();

    post(EventKind::Information, "P1-PENDING", building.id(), building.name(), "Noch nicht berechnet",
         "Berechnet sind die Nutzenergie für Heizen und Kühlen der Zonen. Noch nicht berechnet sind: "
         "Beleuchtung, Trinkwarmwasser, Luftaufbereitung, Anlagentechnik (Übergabe, Verteilung, Speicherung, "
         "Erzeugung, Hilfsenergie), End- und Primärenergie sowie das Referenzgebäude der EnEV; ihre Ergebnisse sind null.");
}

void Calculator::checkSupplyLinks(BuildingModel &building)
{
    std::map<std::string, double> shares;
    for (const auto &[unit, links] : building.supplyLinks())
        for (const SupplyLink &l : links)
            shares[l.circuitId] += l.fraction;
    for (const auto &[circuit, share] : shares)
        if (std::abs(share - 1.0) > 1e-3) {
            const KernelElement *element = building.find(circuit);
            post(EventKind::Warning, "P5-LINKS", circuit, element ? element->name() : std::string(),
                 "Anteile der Erzeuger ungleich 100 %",
                 "Die Erzeugeranteile des Kreises summieren sich zu " + std::to_string(std::lround(share * 100.0)) + " %.");
        }
}

void Calculator::fillDhwReferences(BuildingModel &building)
{
    // The daily reference demand of each DHW demand, stored back for the plant chains and the pages.
    for (Zone *zone : building.zones())
        for (KernelElement *demand : zone->usage().childrenOfKind(ElementKind::DhwDemand)) {
            const std::string use = demand->text("useIdentifier");
            if (use.empty())
                continue;
            const DhwReferenceValue *reference = m_data.dhwReference(use);
            if (!reference) {
                post(EventKind::Warning, "P8-DHW", demand->id(), demand->name(), "Trinkwarmwasser-Richtwert unbekannt",
                     "Für die Nutzung \"" + use + "\" ist kein Richtwert des Trinkwarmwasserbedarfs bekannt.");
                continue;
            }
            const double perPerson = reference->basis == "perPerson" ? reference->value : 0.0;
            const double perArea = reference->basis == "perArea"       ? reference->value
                                   : reference->basis == "perAreaYear" ? reference->value * 1000.0 / 365.0
                                                                       : 0.0;
            demand->setNumber("result.demandPerPerson", perPerson);
            demand->setNumber("result.demandPerArea", perArea);
        }
}

void Calculator::finish(BuildingModel &building)
{
    building.refresh();
}

} // namespace din18599
