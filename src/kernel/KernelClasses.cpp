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
}

KernelObjectMaker kernelObjectMaker(const QString &transferClass)
{
    return makers().value(transferClass);
}

void addKernelObjectMaker(const QString &transferClass, KernelObjectMaker maker)
{
    makers().insert(transferClass, std::move(maker));
}
