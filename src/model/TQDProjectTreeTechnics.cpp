// The technical systems of a building as the project tree reads them: the simplified plant entry, the
// generation units with their generators, storages and distributions, and the circuits with their
// distributions, pipes, pumps, emissions and links.

#include "TQDProjectTree.h"

#include "ClassIdentity.h"
#include "KernelCounterpart.h"
#include "ModelClassNames.h"
#include "TQDGenerationUnit.h"
#include "TQDGeneratorParameters.h"
#include "TQDCircuitDistribution.h"
#include "TQDStorage.h"
#include "TQDTechnic.h"
#include "TQDTechnicHelper.h"

namespace {

using ModelClassNames::bIsExactly;

// The classes below a circuit, chosen by the circuit's exact class.
struct CircuitRow
{
    const char *circuitClass;
    const char *distributionClass;
    const char *emissionClass;
};

const CircuitRow kCircuitRows[] = {
    {"TQDCircuitHeat", "TQDCircuitDistributionHeatDHW", "TQDCircuitEmissionHeating"},
    {"TQDCircuitDHW", "TQDCircuitDistributionHeatDHW", "TQDCircuitEmissionDHW"},
    {"TQDCircuitCold", "TQDCircuitDistributionCooling", "TQDCircuitEmissionCold"},
    {"TQDCircuitColdAir", "TQDCircuitDistributionColdAir", "TQDCircuitEmissionColdAir"},
    {"TQDCircuitHeatAir", "TQDCircuitDistributionHeatAir", "TQDCircuitEmissionHeatAir"},
    {"TQDCircuitColdWaterAC", "TQDCircuitDistributionColdWaterAC", "TQDCircuitEmissionColdWaterForAC"},
    {"TQDCircuitHeatWaterAC", "TQDCircuitDistributionHeatWaterAC", "TQDCircuitEmissionHeatWaterForAC"},
    {"TQDCircuitHeatWaterChiller", "TQDCircuitDistributionHeatWaterChiller", "TQDCircuitEmissionHeatWaterForChiller"},
};

// Pipes and pumps of a distribution, chosen by the distribution's exact class (nil: none).
struct DistributionRow
{
    const char *distributionClass;
    const char *pipeClass;
    const char *pumpClass;
};

const DistributionRow kDistributionRows[] = {
    {"TQDCircuitDistributionHeatDHW", "TQDCircuitPipeHeatDHW", "TQDCircuitPumpHeatDHW"},
    {"TQDCircuitDistributionCooling", nullptr, "TQDCircuitPumpColdWater"},
    {"TQDCircuitDistributionColdAir", nullptr, nullptr},
    {"TQDCircuitDistributionHeatAir", nullptr, nullptr},
    {"TQDCircuitDistributionColdWaterAC", nullptr, "TQDCircuitPumpColdWater"},
    {"TQDCircuitDistributionHeatWaterAC", "TQDCircuitPipeHeatDHW", "TQDCircuitPumpHeatDHW"},
    {"TQDCircuitDistributionHeatWaterChiller", "TQDCircuitPipeHeatDHW", "TQDCircuitPumpHeatDHW"},
};

const CircuitRow *circuitRow(const TKXDBObject *circuit)
{
    for (const CircuitRow &row : kCircuitRows)
        if (bIsExactly(circuit, row.circuitClass))
            return &row;
    return nullptr;
}

const DistributionRow *distributionRow(const TKXDBObject *distribution)
{
    for (const DistributionRow &row : kDistributionRows)
        if (bIsExactly(distribution, row.distributionClass))
            return &row;
    return nullptr;
}

} // namespace

void TQDProjectTree::pLoadTechnicHelper(TKXBusinessObject *building)
{
    TKXBusinessObject *helper = oCreate<TQDTechnicHelper>(strBuildingPath() + QStringLiteral(",TechnicHelper"), building);
    if (!helper)
        return;
    // Every list the helper saves is read back, the single heating and hot-water units among them.
    for (const char *listClass : {"TQDTechnicHelperGUsHeatingDHW", "TQDTechnicHelperGUsHeating", "TQDTechnicHelperGUsDHW",
                                  "TQDTechnicHelperGUsCooling", "TQDTechnicHelperGUsACS"}) {
        const QString path = strContainerPath(QLatin1String(listClass));
        const QStringList names = strChildNames(path);
        if (names.isEmpty())
            continue;
        TKXBusinessObject *list = oCreate(listClass, path, helper);
        if (!list)
            continue;
        QString childClass;
        QString childPattern;
        pGetChildClassAndPath(QLatin1String(listClass), childClass, childPattern);
        for (const QString &name : names)
            pAddUnresolved(oCreate(childClass, path + QLatin1Char(',') + name, list));
    }
}

void TQDProjectTree::pLoadTechnics(TKXBusinessObject *building)
{
    const QString path = strBuildingPath() + QStringLiteral(",Technics");
    TKXBusinessObject *technic = oCreate<TQDTechnic>(path, building);
    if (!technic)
        return;
    if (TKXBusinessObject *units = oCreate<TQDGenerationUnits>(path + QStringLiteral(",GenerationUnits"), technic)) {
        pLoadGUList(units, QStringLiteral("TQDGUsHeating"));
        pLoadGUList(units, QStringLiteral("TQDGUsDHW"));
        if (!m_residential)
            pLoadGUList(units, QStringLiteral("TQDGUsCooling"));
        pLoadGUList(units, QStringLiteral("TQDGUsACS"));
    }
    pLoadResidentialTechnics(technic, path);
    TKXBusinessObject *circuits = oCreate<TQDCircuits>(path + QStringLiteral(",Circuits"), technic);
    if (circuits) {
        pLoadCircuitList(circuits, QStringLiteral("TQDCircuitsHeat"));
        pLoadCircuitList(circuits, QStringLiteral("TQDCircuitsDHW"));
    }
    if (m_residential)
        return;
    if (circuits) {
        pLoadCircuitList(circuits, QStringLiteral("TQDCircuitsCold"));
        pLoadCircuitList(circuits, QStringLiteral("TQDCircuitsColdAir"));
        pLoadCircuitList(circuits, QStringLiteral("TQDCircuitsHeatAir"));
    }
    if (TKXBusinessObject *technicCircuits = oCreate<TQDCircuitsTechnic>(path + QStringLiteral(",CircuitsTechnic"), technic)) {
        pLoadCircuitList(technicCircuits, QStringLiteral("TQDCircuitsHeatWaterChiller"));
        pLoadCircuitList(technicCircuits, QStringLiteral("TQDCircuitsColdWaterAC"));
        pLoadCircuitList(technicCircuits, QStringLiteral("TQDCircuitsHeatWaterAC"));
    }
}

void TQDProjectTree::pCreateEach(const char *className, const QString &path, TKXDBObject *list)
{
    pCreateEach(QString::fromLatin1(className), path, list, strChildNames(path));
}

void TQDProjectTree::pCreateEach(const QString &className, const QString &path, TKXDBObject *list,
                                 const QStringList &names, const std::function<void(TKXBusinessObject *)> &step)
{
    for (const QString &name : names)
        if (TKXBusinessObject *object = oCreate(className, path + QLatin1Char(',') + name, list); object && step)
            step(object);
}

void TQDProjectTree::pLoadListOf(TKXBusinessObject *container, const QString &listClass,
                                 const std::function<void(TKXBusinessObject *)> &step)
{
    const QString path = strContainerPath(listClass);
    const QStringList names = strChildNames(path);
    if (names.isEmpty())
        return;
    TKXBusinessObject *list = oCreate(listClass, path, container);
    if (!list)
        return;
    QString childClass;
    QString childPattern;
    pGetChildClassAndPath(listClass, childClass, childPattern);
    pCreateEach(childClass, path, list, names, step);
}

void TQDProjectTree::pLoadCircuitList(TKXBusinessObject *container, const QString &listClass)
{
    pLoadListOf(container, listClass, [this](TKXBusinessObject *circuit) {
        pLoadDistributions(circuit);
        pLoadEmissions(circuit);
        pLoadCircuitLinks(circuit);
    });
}

void TQDProjectTree::pLoadDistributions(TKXBusinessObject *circuit)
{
    const CircuitRow *row = circuitRow(circuit);
    const QString path = circuit->strDBPath() + QStringLiteral(",Distributions");
    TKXBusinessObject *list = oReadChildList(circuit, "TQDCircuitDistributions", path);
    if (!list || !row)
        return;
    for (const QString &name : strChildNames(path))
        if (TKXBusinessObject *distribution = oCreate(row->distributionClass, path + QLatin1Char(',') + name, list)) {
            pLoadPipes(distribution);
            pLoadPumps(distribution);
        }
}

void TQDProjectTree::pLoadPipes(TKXBusinessObject *distribution)
{
    const DistributionRow *row = distributionRow(distribution);
    const QString path = distribution->strDBPath() + QStringLiteral(",Pipes");
    TKXBusinessObject *list = oReadChildList(distribution, "TQDCircuitPipes", path);
    if (!list || !row || !row->pipeClass)
        return;
    pCreateEach(row->pipeClass, path, list);
}

void TQDProjectTree::pLoadPumps(TKXBusinessObject *distribution)
{
    const DistributionRow *row = distributionRow(distribution);
    const QString path = distribution->strDBPath() + QStringLiteral(",Pumps");
    TKXBusinessObject *list = oReadChildList(distribution, "TQDCircuitPumps", path);
    if (!list || !row || !row->pumpClass)
        return;
    pCreateEach(row->pumpClass, path, list);
}

void TQDProjectTree::pLoadEmissions(TKXBusinessObject *circuit)
{
    const CircuitRow *row = circuitRow(circuit);
    const QString path = circuit->strDBPath() + QStringLiteral(",Emissions");
    TKXBusinessObject *list = oReadChildList(circuit, "TQDCircuitEmissions", path);
    if (!list || !row)
        return;
    pCreateEach(row->emissionClass, path, list);
}

void TQDProjectTree::pLoadCircuitLinks(TKXBusinessObject *circuit)
{
    const QString unitsPath = circuit->strDBPath() + QStringLiteral(",LinkedGenerationUnits");
    if (TKXBusinessObject *units = oReadChildList(circuit, "TQDLinkedGUs", unitsPath))
        pCreateEach("TQDLinkedGenerator", unitsPath, units);
    const QString zonesPath = circuit->strDBPath() + QStringLiteral(",LinkedZones");
    if (TKXBusinessObject *zones = oReadChildList(circuit, "TQDLinkedZones", zonesPath))
        pCreateEach("TQDLinkedZone", zonesPath, zones);
}

void TQDProjectTree::pLoadGUList(TKXBusinessObject *container, const QString &listClass)
{
    pLoadListOf(container, listClass, [this](TKXBusinessObject *unit) {
        pAddUnresolved(unit);
        pLoadGU(unit);
        const QString linksPath = unit->strDBPath() + QStringLiteral(",LinkedCircuits");
        if (TKXBusinessObject *links = oReadChildList(unit, "TQDLinkedCircuits", linksPath))
            pCreateEach("TQDLinkedCircuit", linksPath, links);
    });
}

void TQDProjectTree::pLoadGU(TKXBusinessObject *unit)
{
    const QString unitPath = unit->strDBPath();
    const bool heating = bIsExactlyA<TQDGUHeating>(unit) || bIsExactlyA<TQDGUDHW>(unit);
    const bool cooling = bIsExactlyA<TQDGUCooling>(unit);
    const QString generatorsPath = unitPath + QStringLiteral(",Generators");
    if (TKXBusinessObject *generators = oReadChildList(unit, "TQDGenerators", generatorsPath)) {
        const char *generatorClass = heating ? "TQDGeneratorHeat" : cooling ? "TQDGeneratorCooling" : nullptr;
        for (const QString &name : generatorClass ? strChildNames(generatorsPath) : QStringList()) {
            const QString generatorPath = generatorsPath + QLatin1Char(',') + name;
            TKXBusinessObject *generator = oCreate(generatorClass, generatorPath, generators);
            if (!generator)
                continue;
            // The parameter object comes from the document, by the stored generation type.
            const QList<TKXDBObject *> made = generator->children();
            for (TKXDBObject *child : made)
                if (qobject_cast<TQDGeneratorTypeBasic *>(child))
                    generator->pRemoveChild(child);
            if (heating) {
                const QString typeClass = strGeneratorTypeClass(generator->property("eGenerationType").toInt());
                pAddUnresolved(oCreate(typeClass, generatorPath + QStringLiteral(",SpecifyValues"), generator));
            }
            pAddUnresolved(generator);
            if (auto *domainObject = qobject_cast<TQDObject *>(generator))
                if (KernelCounterpart *kernel = domainObject->oGetKernelObject())
                    kernel->pTransferData();
        }
    }
    const QString storagesPath = unitPath + QStringLiteral(",Storages");
    if (TKXBusinessObject *storages = oReadChildList(unit, "TQDStorages", storagesPath))
        for (const QString &name : strChildNames(storagesPath))
            oCreate<TQDStorage>(storagesPath + QLatin1Char(',') + name, storages);
    const QString distributionsPath = unitPath + QStringLiteral(",Distributions");
    if (TKXBusinessObject *distributions = oReadChildList(unit, "TQDCircuitDistributions", distributionsPath))
        for (const QString &name : strChildNames(distributionsPath))
            if (TKXBusinessObject *distribution =
                    oCreate<TQDCircuitDistribution>(distributionsPath + QLatin1Char(',') + name, distributions)) {
                pLoadPumps(distribution);
                pLoadPipes(distribution);
            }
    if (!cooling)
        return;
    const struct
    {
        const char *listClass;
        const char *node;
        const char *pumpClass;
    } pumpLists[] = {
        {"TQDCircuitPumpsPrimaryCircuit", ",PumpsPrimaryCircuit", "TQDCircuitPumpPrimaryCircuit"},
        {"TQDCircuitPumpsReCooling", ",PumpsReCooling", "TQDCircuitPumpReCooling"},
    };
    for (const auto &pumps : pumpLists) {
        const QString path = unitPath + QLatin1String(pumps.node);
        if (TKXBusinessObject *list = oReadChildList(unit, pumps.listClass, path))
            for (const QString &name : strChildNames(path))
                oCreate(pumps.pumpClass, path + QLatin1Char(',') + name, list);
    }
}
