// The kernel factory's class table: which transfer class a model object gets.
#include "ClassIdentity.h"
#include "ClassRegistry.h"
#include "KernelClasses.h"
#include "TKXDBObject.h"
#include "TKernelFactory.h"
#include "TKernelObject.h"
#include "TQDCircuit.h"
#include "TQDGenerationUnit.h"
#include "TQDObject.h"

namespace {

// When a row applies beyond the exact class of the object.
enum class Condition {
    Always,
    GuHeating,      // the object or an owner up its parent chain is exactly a TQDGUHeating
    GuDhw,          // ... exactly a TQDGUDHW
    CircuitHeat,    // an owner up the parent chain is exactly a TQDCircuitHeat
    CircuitDhw,     // ... exactly a TQDCircuitDHW
    ListedInParent, // the object stands in its parent's list of children
};

struct ClassRow
{
    const char *modelClass;
    const char *transferClass;
    Condition condition = Condition::Always;
};

// Exact classes only: a subclass of a model class gets nothing. Where a condition decides, the later
// matching row wins.
const ClassRow kClassTable[] = {
    {"TQDBuilding", "TKernelBuilding"},
    {"TQDRefBuilding", "TKernelRefBuilding"},
    {"TQDKernelProfile", "TKernelUserProfile"},
    {"TQDZone", "TKernelZone"},
    {"TQDPartialUse", "TKernelPartialUse"},
    {"TQDDHWDemand", "TKernelDHWDemand"},
    {"TQDLighteningDomain", "TKernelLighteningDomain"},
    {"TQDLighteningArtificialLight", "TKernelArtificialLight"},
    {"TQDConstructionElement", "TKernelConstructionElement"},
    {"TQDVentilation", "TKernelVentilation"},
    {"TQDGUHeating", "TKernelGenerationUnitHeating"},
    {"TQDGUCooling", "TKernelGenerationUnitCooling"},
    {"TQDGUDHW", "TKernelGenerationUnitDHW"},
    {"TQDGUACS", "TKernelGenerationUnitACS"},
    {"TQDGeneratorHeat", "TKernelGeneratorHeating", Condition::GuHeating},
    {"TQDGeneratorHeat", "TKernelGeneratorDHW", Condition::GuDhw},
    {"TQDGeneratorCooling", "TKernelGeneratorCooling"},
    {"TQDCircuitPumpPrimaryCircuit", "TKernelPumpPrimaryCircuit"},
    {"TQDCircuitPumpReCooling", "TKernelPumpReCooling"},
    {"TQDCircuitPumpHeatDHW", "TKernelPumpHeating"},
    {"TQDCircuitPumpColdWater", "TKernelPumpColdWater"},
    {"TQDStorage", "TKernelStorage"},
    {"TQDCircuitHeat", "TKernelCircuitHeating"},
    {"TQDCircuitDHW", "TKernelCircuitDHW"},
    {"TQDCircuitCold", "TKernelCircuitCooling"},
    {"TQDCircuitHeatWaterAC", "TKernelCircuitHeatWaterAC"},
    {"TQDCircuitHeatWaterChiller", "TKernelCircuitHeatWaterChiller"},
    {"TQDCircuitColdWaterAC", "TKernelCircuitColdWaterAC"},
    {"TQDCircuitColdAir", "TKernelCircuitColdAir"},
    {"TQDCircuitHeatAir", "TKernelCircuitHeatAir"},
    {"TQDCircuitEmissionColdAir", "TKernelEmissionColdAir"},
    {"TQDCircuitEmissionHeatAir", "TKernelEmissionHeatAir"},
    {"TQDCircuitEmissionHeating", "TKernelEmissionHeating"},
    {"TQDCircuitEmissionDHW", "TKernelEmissionDHW"},
    {"TQDCircuitEmissionCold", "TKernelEmissionCooling"},
    {"TQDCircuitEmissionHeatWaterForAC", "TKernelEmissionHeatWaterAC"},
    {"TQDCircuitEmissionHeatWaterForChiller", "TKernelEmissionHeatWaterChiller"},
    {"TQDCircuitEmissionColdWaterForAC", "TKernelEmissionColdWaterAC"},
    {"TQDCircuitDistributionHeatAir", "TKernelDistributionHeatAir"},
    {"TQDCircuitDistributionColdAir", "TKernelDistributionColdAir"},
    {"TQDCircuitDistributionCooling", "TKernelDistributionCooling"},
    {"TQDCircuitDistributionHeatWaterAC", "TKernelDistributionHeatWaterAC"},
    {"TQDCircuitDistributionHeatWaterChiller", "TKernelDistributionHeatWaterChiller"},
    {"TQDCircuitDistributionColdWaterAC", "TKernelDistributionColdWaterAC"},
    {"TQDCircuitDistributionHeatDHW", "TKernelDistributionHeating", Condition::CircuitHeat},
    {"TQDCircuitDistributionHeatDHW", "TKernelDistributionDHW", Condition::CircuitDhw},
    {"TQDCircuitPipeHeatDHW", "TKernelPipeHeating"},
    {"TKXEnergySource", "TKernelEnergySource", Condition::ListedInParent},
};

const TKXDBObject *parentOf(const QObject *object)
{
    const auto *dbObject = qobject_cast<const TKXDBObject *>(object);
    return dbObject ? dbObject->oParent() : nullptr;
}

// The object or one of its owners is exactly of class T.
template <class T>
bool chainHolds(const QObject *start)
{
    for (const QObject *o = start; o; o = parentOf(o))
        if (bIsExactlyA<T>(o))
            return true;
    return false;
}

bool applies(const QObject *object, Condition condition)
{
    switch (condition) {
    case Condition::Always:
        return true;
    case Condition::GuHeating:
        return chainHolds<TQDGUHeating>(object);
    case Condition::GuDhw:
        return chainHolds<TQDGUDHW>(object);
    case Condition::CircuitHeat:
        return chainHolds<TQDCircuitHeat>(parentOf(object));
    case Condition::CircuitDhw:
        return chainHolds<TQDCircuitDHW>(parentOf(object));
    case Condition::ListedInParent: {
        const auto *dbObject = qobject_cast<const TKXDBObject *>(object);
        const TKXDBObject *parent = parentOf(object);
        return dbObject && parent && parent->children().contains(const_cast<TKXDBObject *>(dbObject));
    }
    }
    return false;
}

} // namespace

QString TKernelFactory::strTransferClassFor(const QObject *object)
{
    QString found;
    if (!object)
        return found;
    for (const ClassRow &row : kClassTable)
        if (ClassRegistry::bIsExactly(object, row.modelClass) && applies(object, row.condition))
            found = QLatin1String(row.transferClass);
    return found;
}

TKernelObject *TKernelFactory::oCreateKernelObject(TKXBusinessObject *object)
{
    const QString transferClass = strTransferClassFor(object);
    if (transferClass.isEmpty())
        return nullptr;
    const KernelObjectMaker maker = kernelObjectMaker(transferClass);
    if (!maker)
        return nullptr;
    TKernelObject *kernelObject = maker(object, nullptr);
    try {
        kernelObject->pAttach(this);
    } catch (...) {
        // A model object the kernel cannot take (a damaged document): its transfer object goes with the
        // failure, which ends the project's opening.
        kxFree(kernelObject);
        throw;
    }
    kernelObjects().append(kernelObject);
    if (auto *domain = qobject_cast<TQDObject *>(object)) {
        domain->pSetKernelObject(kernelObject);
        domain->pAddObserver(kernelObject);
    }
    return kernelObject;
}
