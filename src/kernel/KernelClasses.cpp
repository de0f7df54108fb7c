#include "KernelClasses.h"

#include "ClassRegistry.h"
#include "TKernelBuilding.h"
#include "TKernelFamilies.h"
#include "TKernelFactory.h"
#include "TKernelObject.h"
#include "TKernelConstructionElement.h"
#include "TKernelDHWDemand.h"
#include "TKernelLighteningDomain.h"
#include "TKernelEnergySource.h"
#include "TKernelPartialUse.h"
#include "TKernelUserProfile.h"
#include "TKernelVentilation.h"
#include "TKernelZone.h"
#include "TKernelGenerationUnits.h"
#include "TKernelGenerators.h"
#include "TKernelCircuits.h"
#include "TKernelDistributions.h"
#include "TKernelEmissions.h"

#include <QHash>

namespace {

QHash<QString, KernelObjectMaker> &makers()
{
    static QHash<QString, KernelObjectMaker> table;
    return table;
}

template <class T> void addTransferClass(ClassRegistry &registry)
{
    // Transfer objects live while a project is open and are never stored.
    ClassFacts facts;
    facts.path = {NodePathRule::Scope::Unstored};
    registry.add<T>(facts);
    addKernelObjectMaker(ClassRegistry::strShortClassName(&T::staticMetaObject),
                         [](TKXBusinessObject *modelObject, QObject *owner) -> TKernelObject * {
                             return kxCreate<T>(modelObject, owner);
                         });
}

} // namespace

void registerKernelClasses(ClassRegistry &registry)
{
    ClassFacts facts;
    facts.path = {NodePathRule::Scope::Unstored};
    registry.addFacts<TKernelObject>(facts);
    for (const QMetaObject *family : {&TKernelGenerationUnit::staticMetaObject, &TKernelCircuit::staticMetaObject,
                                      &TKernelDistribution::staticMetaObject, &TKernelPipe::staticMetaObject,
                                      &TKernelPump::staticMetaObject, &TKernelEmission::staticMetaObject})
        registry.addFactsOf(family, facts);
    registry.add<TKernelFactory>(facts);
    addTransferClass<TKernelBuilding>(registry);
    addTransferClass<TKernelRefBuilding>(registry);
    addTransferClass<TKernelZone>(registry);
    addTransferClass<TKernelUserProfile>(registry);
    addTransferClass<TKernelPartialUse>(registry);
    addTransferClass<TKernelDHWDemand>(registry);
    addTransferClass<TKernelEnergySource>(registry);
    addTransferClass<TKernelVentilation>(registry);
    addTransferClass<TKernelConstructionElement>(registry);
    addTransferClass<TKernelLighteningDomain>(registry);
    addTransferClass<TKernelArtificialLight>(registry);
    // The plant.
    registry.addFacts<TKernelGenerationUnitBase>(facts);
    registry.addFacts<TKernelGeneratorHeat>(facts);
    addTransferClass<TKernelGenerationUnitHeating>(registry);
    addTransferClass<TKernelGenerationUnitDHW>(registry);
    addTransferClass<TKernelGenerationUnitCooling>(registry);
    addTransferClass<TKernelGenerationUnitACS>(registry);
    addTransferClass<TKernelGeneratorHeating>(registry);
    addTransferClass<TKernelGeneratorDHW>(registry);
    addTransferClass<TKernelGeneratorCooling>(registry);
    addTransferClass<TKernelStorage>(registry);
    for (const QMetaObject *base : {&TKernelCircuitBase::staticMetaObject, &TKernelDistributionBase::staticMetaObject,
                                    &TKernelPumpBase::staticMetaObject, &TKernelEmissionBase::staticMetaObject})
        registry.addFactsOf(base, facts);
    addTransferClass<TKernelCircuitHeating>(registry);
    addTransferClass<TKernelCircuitHeatWaterAC>(registry);
    addTransferClass<TKernelCircuitHeatWaterChiller>(registry);
    addTransferClass<TKernelCircuitDHW>(registry);
    addTransferClass<TKernelCircuitCooling>(registry);
    addTransferClass<TKernelCircuitColdWaterAC>(registry);
    addTransferClass<TKernelCircuitHeatAir>(registry);
    addTransferClass<TKernelCircuitColdAir>(registry);
    addTransferClass<TKernelDistributionHeating>(registry);
    addTransferClass<TKernelDistributionDHW>(registry);
    addTransferClass<TKernelDistributionHeatWaterAC>(registry);
    addTransferClass<TKernelDistributionHeatWaterChiller>(registry);
    addTransferClass<TKernelDistributionCooling>(registry);
    addTransferClass<TKernelDistributionColdWaterAC>(registry);
    addTransferClass<TKernelDistributionHeatAir>(registry);
    addTransferClass<TKernelDistributionColdAir>(registry);
    addTransferClass<TKernelPipeHeating>(registry);
    addTransferClass<TKernelPumpHeating>(registry);
    addTransferClass<TKernelPumpColdWater>(registry);
    addTransferClass<TKernelPumpPrimaryCircuit>(registry);
    addTransferClass<TKernelPumpReCooling>(registry);
    addTransferClass<TKernelEmissionHeating>(registry);
    addTransferClass<TKernelEmissionCooling>(registry);
    addTransferClass<TKernelEmissionHeatAir>(registry);
    addTransferClass<TKernelEmissionColdAir>(registry);
    addTransferClass<TKernelEmissionDHW>(registry);
    addTransferClass<TKernelEmissionColdWaterAC>(registry);
    addTransferClass<TKernelEmissionHeatWaterAC>(registry);
    addTransferClass<TKernelEmissionHeatWaterChiller>(registry);
}

KernelObjectMaker kernelObjectMaker(const QString &transferClass)
{
    return makers().value(transferClass);
}

void addKernelObjectMaker(const QString &transferClass, KernelObjectMaker maker)
{
    makers().insert(transferClass, std::move(maker));
}
