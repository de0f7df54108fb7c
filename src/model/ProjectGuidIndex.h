#pragma once

#include "CurrentBuilding.h"
#include "GuidRegistry.h"

#include <QHash>
#include <QList>

#include <array>

class BuildingRole;
class TKXBusinessObject;

// The GUID registries of each building of the open project: zones, domains, circuits, generation units,
// generators and combined generators, found by GUID and listed in the order they joined. An object joins
// the registry of the current building (a zone the one of its own building) and, where the building keeps
// one, the building's own dictionary through which its parts resolve their links. A service of the project
// context; the look-ups answer nil or nothing without a building.
class ProjectGuidIndex
{
public:
    // The registries are those of the building the context names current.
    explicit ProjectGuidIndex(const CurrentBuilding &context) : m_context(context) {}
    ProjectGuidIndex(const ProjectGuidIndex &) = delete;
    ProjectGuidIndex &operator=(const ProjectGuidIndex &) = delete;

    // The service of the object's project; nil for an object outside an open project.
    static ProjectGuidIndex *of(const TKXBusinessObject *object);

    // Registries of the current building (empty ones without a building).
    GuidRegistry *oGetRegistry(GuidRegistry::Kind kind) const;
    GuidRegistry *oGetRegistryOf(const TKXBusinessObject *building, GuidRegistry::Kind kind) const;
    TKXBusinessObject *oFindByGUID(GuidRegistry::Kind kind, const QString &guid) const;
    void pGetZones(QList<TKXBusinessObject *> &list, bool all = true) const;
    void pGetCircuits(QList<TKXBusinessObject *> &list) const;
    void pGetGUs(QList<TKXBusinessObject *> &list, const char *exactClass = nullptr) const;
    void pRegisterCombinedGenerator(TKXBusinessObject *generator);
    // Appends every registered combined generator that lies in a heating unit (exactly TQDGUHeating).
    void pGetCombinedHeatingGenerators(QList<TKXBusinessObject *> &list) const;
    int iUnregisterCombinedGenerator(TKXBusinessObject *generator);
    void pUnregisterCombinedGeneratorByGUID(const QString &guid);
    void pUnregisterCircuit(TKXBusinessObject *circuit);
    // Takes the unit out of the registry; the current building's circuits then drop their links to it.
    void pUnregisterGU(TKXBusinessObject *unit);
    // The building's registries when it has any, without making them; nil otherwise.
    const std::array<GuidRegistry, GuidRegistry::KindCount> *oRegistriesOf(const TKXBusinessObject *building) const;

    // Into the registry of the current building, and into the building's own dictionaries.
    void pRegister(GuidRegistry::Kind kind, TKXBusinessObject *object);
    void pUnregister(GuidRegistry::Kind kind, TKXBusinessObject *object);
    // The same for a given building (nil: nothing).
    void pRegisterWith(BuildingRole *building, GuidRegistry::Kind kind, TKXBusinessObject *object);
    void pUnregisterWith(BuildingRole *building, GuidRegistry::Kind kind, TKXBusinessObject *object);
    void pClearRegistries() { m_registries.clear(); }

private:
    // The building whose registries the plain calls mean: the current variant's.
    BuildingRole *oGetBuilding() const { return m_context.oGetBuilding(); }
    GuidRegistry *registryFor(const TKXBusinessObject *building, GuidRegistry::Kind kind, bool create);

    const CurrentBuilding &m_context;
    // One set of registries per building, found by the building object.
    QHash<const TKXBusinessObject *, std::array<GuidRegistry, GuidRegistry::KindCount>> m_registries;
};
