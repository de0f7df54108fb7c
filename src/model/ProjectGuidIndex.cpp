#include "ProjectGuidIndex.h"

#include "ClassIdentity.h"
#include "ModelClassNames.h"
#include "ProjectServiceOf.h"
#include "TKXBusinessObject.h"
#include "TQDBuilding.h"
#include "TQDBuildingContainer.h"
#include "TQDGenerationUnit.h"
#include "VariantRoles.h"

ProjectGuidIndex *ProjectGuidIndex::of(const TKXBusinessObject *object)
{
    return projectServiceOf<ProjectGuidIndex>(object);
}

GuidRegistry *ProjectGuidIndex::registryFor(const TKXBusinessObject *building, GuidRegistry::Kind kind, bool create)
{
    if (!building)
        return nullptr;
    auto it = m_registries.find(building);
    if (it == m_registries.end()) {
        if (!create)
            return nullptr;
        it = m_registries.insert(building, {});
    }
    return &(*it)[kind];
}

GuidRegistry *ProjectGuidIndex::oGetRegistryOf(const TKXBusinessObject *building, GuidRegistry::Kind kind) const
{
    return const_cast<ProjectGuidIndex *>(this)->registryFor(building, kind, true);
}

GuidRegistry *ProjectGuidIndex::oGetRegistry(GuidRegistry::Kind kind) const
{
    BuildingRole *building = oGetBuilding();
    return building ? oGetRegistryOf(building->oBuildingObject(), kind) : nullptr;
}

TKXBusinessObject *ProjectGuidIndex::oFindByGUID(GuidRegistry::Kind kind, const QString &guid) const
{
    GuidRegistry *registry = oGetRegistry(kind);
    return registry ? registry->oFind(guid) : nullptr;
}

void ProjectGuidIndex::pGetZones(QList<TKXBusinessObject *> &list, bool all) const
{
    if (GuidRegistry *registry = oGetRegistry(GuidRegistry::Zones))
        for (TKXBusinessObject *zone : registry->objects())
            if (all || !zone->property("bIsUnconditioned").toBool())
                list.append(zone);
}

void ProjectGuidIndex::pGetCircuits(QList<TKXBusinessObject *> &list) const
{
    if (GuidRegistry *registry = oGetRegistry(GuidRegistry::Circuits))
        list.append(registry->objects());
}

void ProjectGuidIndex::pGetGUs(QList<TKXBusinessObject *> &list, const char *exactClass) const
{
    list.clear();
    GuidRegistry *registry = oGetRegistry(GuidRegistry::GenerationUnits);
    if (!registry)
        return;
    for (TKXBusinessObject *unit : registry->objects())
        if (!exactClass || ModelClassNames::bIsExactly(unit, exactClass))
            list.append(unit);
}

void ProjectGuidIndex::pRegisterCombinedGenerator(TKXBusinessObject *generator)
{
    if (generator)
        pRegister(GuidRegistry::CombinedGenerators, generator);
}

int ProjectGuidIndex::iUnregisterCombinedGenerator(TKXBusinessObject *generator)
{
    GuidRegistry *registry = oGetRegistry(GuidRegistry::CombinedGenerators);
    if (!registry)
        return -1;
    const int index = registry->iIndexOf(generator);
    if (index >= 0)
        registry->bRemove(generator);
    return index;
}

void ProjectGuidIndex::pUnregisterCombinedGeneratorByGUID(const QString &guid)
{
    if (GuidRegistry *registry = oGetRegistry(GuidRegistry::CombinedGenerators))
        registry->bRemoveGUID(guid);
}

void ProjectGuidIndex::pUnregisterCircuit(TKXBusinessObject *circuit)
{
    pUnregister(GuidRegistry::Circuits, circuit);
}

void ProjectGuidIndex::pUnregisterGU(TKXBusinessObject *unit)
{
    pUnregister(GuidRegistry::GenerationUnits, unit);
    BuildingRole *building = oGetBuilding();
    if (TQDBuilding *current = building ? building->oAsBuilding() : nullptr)
        current->pRemoveUnitFromCircuits(unit);
}

void ProjectGuidIndex::pGetCombinedHeatingGenerators(QList<TKXBusinessObject *> &list) const
{
    GuidRegistry *registry = oGetRegistry(GuidRegistry::CombinedGenerators);
    if (!registry)
        return;
    for (TKXBusinessObject *generator : registry->objects())
        for (TKXDBObject *o = generator->oParent(); o; o = o->oParent())
            if (bIsExactlyA<TQDGUHeating>(o)) {
                list.append(generator);
                break;
            }
}

namespace {

// The building's own dictionaries, through which its parts resolve their links; combined generators have none.
bool containerKind(GuidRegistry::Kind kind, TQDBuildingContainer::GuidKind &containerKind)
{
    switch (kind) {
    case GuidRegistry::Zones: containerKind = TQDBuildingContainer::GuidKind::Zone; return true;
    case GuidRegistry::Domains: containerKind = TQDBuildingContainer::GuidKind::Domain; return true;
    case GuidRegistry::Circuits: containerKind = TQDBuildingContainer::GuidKind::Circuit; return true;
    case GuidRegistry::GenerationUnits: containerKind = TQDBuildingContainer::GuidKind::GenerationUnit; return true;
    case GuidRegistry::Generators: containerKind = TQDBuildingContainer::GuidKind::Generator; return true;
    default: return false;
    }
}

} // namespace

void ProjectGuidIndex::pRegister(GuidRegistry::Kind kind, TKXBusinessObject *object)
{
    pRegisterWith(oGetBuilding(), kind, object);
}

void ProjectGuidIndex::pUnregister(GuidRegistry::Kind kind, TKXBusinessObject *object)
{
    pUnregisterWith(oGetBuilding(), kind, object);
}

void ProjectGuidIndex::pRegisterWith(BuildingRole *building, GuidRegistry::Kind kind, TKXBusinessObject *object)
{
    GuidRegistry *registry = building ? oGetRegistryOf(building->oBuildingObject(), kind) : nullptr;
    if (!registry || !registry->bAdd(object->GetaGUID(), object))
        return;
    TQDBuildingContainer::GuidKind dictionary;
    auto *container = qobject_cast<TQDBuildingContainer *>(building->oBuildingObject());
    auto *domainObject = qobject_cast<TQDObject *>(object);
    if (container && domainObject && containerKind(kind, dictionary))
        container->pRegisterGUID(dictionary, object->GetaGUID(), domainObject);
}

void ProjectGuidIndex::pUnregisterWith(BuildingRole *building, GuidRegistry::Kind kind, TKXBusinessObject *object)
{
    GuidRegistry *registry = building ? oGetRegistryOf(building->oBuildingObject(), kind) : nullptr;
    if (!registry || !object || !registry->bRemove(object))
        return;
    TQDBuildingContainer::GuidKind dictionary;
    if (auto *container = qobject_cast<TQDBuildingContainer *>(building->oBuildingObject()))
        if (containerKind(kind, dictionary))
            container->pUnregisterGUID(dictionary, object->GetaGUID());
}

const std::array<GuidRegistry, GuidRegistry::KindCount> *
ProjectGuidIndex::oRegistriesOf(const TKXBusinessObject *building) const
{
    const auto registries = m_registries.constFind(building);
    return registries == m_registries.constEnd() ? nullptr : &*registries;
}
