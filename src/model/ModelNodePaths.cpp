#include "ModelClasses.h"

#include "ClassRegistry.h"

// The node-path rows of the classes that are not part of the model library yet (or live in libraries the
// model does not link), matched by class name: an object of such a class gets its place in the project
// document as soon as the class exists, registered or not. A class that becomes part of a library moves its
// row into its registration (ClassFacts::path). The rows keep the order of their groups; the order does
// not decide anything: of the rows that match an object the later group wins, and within a group the row
// of the nearer class.

namespace {

using S = NodePathRule::Scope;
using M = NodePathRule::Match;
using E = NodePathRule::Extra;

struct NamedRow
{
    const char *className;
    NodePathRule path;
    const char *role = nullptr;
};

const NamedRow kRows[] = {
    // Group 1: domain objects outside the reference building.
    {"TQDProjectGeneral", {S::Always, "Administration,ProjectDataName"}},
    {"TQDProjectData", {S::Always, "ProjectData,ObjectData"}, KXRole::ProjectData},
    {"TQDArchitect", {S::Always, "ProjectData,Architect"}},
    {"TQDOwner", {S::Always, "ProjectData,Owner"}},
    {"TQDProcessor", {S::Always, "ProjectData,Processors"}},
    {"TQDConsumptionSurvey", {S::Always, "ConsumptionSurvey"}},
    {"TQDConsumptionPerHeating", {S::Always, "ConsumptionSurvey,ConsumptionsHeating,Childs,ConsumptionHeating<n>"}},
    {"TQDConsumptionHeating", {S::Always, "P,Childs,ConsumptionHeating<n>"}},
    {"TQDConsumptionPersHeating", {S::Always, "ConsumptionSurvey,ConsumptionsHeating"}},
    {"TQDConsumptionElectricity", {S::Always, "ConsumptionSurvey,ConsumptionsElectricity,Childs,ConsumptionElectricity<n>"}},
    {"TQDConsumptionsElectricity", {S::Always, "ConsumptionSurvey,ConsumptionsElectricity"}},
    {"TQDConsumptionAreas", {S::Always, "ConsumptionSurvey,ConsumptionAreas"}},
    {"TQDConsumptionArea", {S::Always, "ConsumptionSurvey,ConsumptionAreas,Childs,ConsumptionArea<n>"}},
    {"TQDConsumptionUpgradingAdvices", {S::Always, "ConsumptionSurvey,ConsumptionUpgradingAdvices"}},
    {"TQDConsumptionUpgradingAdvice", {S::Always, "ConsumptionSurvey,ConsumptionUpgradingAdvices,Childs,ConsumptionUpgradingAdvice<n>"}},
    {"TQDConsumptionSpecialZone", {S::Always, "ConsumptionSurvey,ConsumptionSpecialZones,Childs,ConsumptionSpecialZone<n>"}},

    // The technics root, containers, circuit lists, circuits, link lists, distributions, pipes, pumps and
    // emissions: registered with their classes.
    {"TQDGUsHeating", {S::WithVariant, "V,Technics,GenerationUnits,Heating"}},
    {"TQDGUHeating", {S::WithVariant, "V,Technics,GenerationUnits,Heating,Unit<n>", M::Exact, false, E::GenerationUnit}},
    {"TQDGUsDHW", {S::WithVariant, "V,Technics,GenerationUnits,DomesticHotWater"}},
    {"TQDGUDHW", {S::WithVariant, "V,Technics,GenerationUnits,DomesticHotWater,Unit<n>", M::Exact, false, E::GenerationUnit}},
    {"TQDGUsCooling", {S::WithVariant, "V,Technics,GenerationUnits,Cooling"}},
    {"TQDGUCooling", {S::WithVariant, "V,Technics,GenerationUnits,Cooling,Unit<n>", M::Exact, false, E::GenerationUnit}},
    {"TQDGUsACS", {S::WithVariant, "V,Technics,GenerationUnits,ACS"}},
    {"TQDGUACS", {S::WithVariant, "V,Technics,GenerationUnits,ACS,Unit<n>", M::Exact, false, E::GenerationUnit}},
    {"TQDGenerators", {S::WithVariant, "P,Generators", M::Descendants, true}},
    {"TQDGenerator", {S::WithVariant, "", M::Descendants, false, E::Generator}},
    {"TQDStorages", {S::WithVariant, "P,Storages", M::Descendants, true}},
    {"TQDStorage", {S::WithVariant, "P,Storage<n>", M::Exact, true}},
    // TQDZones, TQDZone: registered with their classes.
    // TQDStructurViewer: registered with its class.

    // TQDConstructionElements, the element folders, lighting domains and lights: registered with their classes.
    // TQDZoneResults: registered with its class.
    {"TQDVentilation", {S::ZonePart, "Z,Ventilation"}},

    // TQDVariant: registered with its class.
    // TQDBuilding: registered with its class.
    // The assistant's project, parts, parameters, constructions and dormers: registered with their classes.
    {"TVLSurface", {S::Late, "P,Childs,Surface<n>"}},
    {"TVLSubSurface", {S::Late, "P,Surfaces,Childs,Surface<n>"}},
    {"TVLSurfaceContainer", {S::Late, "P,Surfaces"}},
    {"TKXWBKernelProfile", {S::Late, "P,Residental"}},
    {"TQDConstructionsDB", {S::Late, "V,Database,Constructions"}},
    {"TQDTransparentConstructionsDB", {S::Late, "V,Database,TransparentConstructions"}},
    {"TQDGeneratorTypeBasic", {S::Late, "P,SpecifyValues", M::Descendants, true}},
    // TQDCircuitDistributionBasic: registered with its class.
    // TQDPartialUses, TQDPartialUse, TQDDHWDemands, TQDDHWDemand: registered with their classes.

    // Group 2: every domain object, the reference building's too. The names exclude each other.
    // TQDKernelProfile: registered with its class.
    // TQDProfileListCertificate, TQDProfileListConsulting: registered with their classes.
    {"TKXEnergySource", {S::Any, "P,EnergySource<n>", M::Exact, true, E::NeedsParent}},
    // TQDSPRoom, TQDSPWindow: registered with their classes.
    {"TQDEERenewal", {S::Any, "P,ChildElements,EERenewal<n>"}},
    {"TQDEEUpgradingOffer", {S::Any, "P,ChildElements,EEUpgradingOffer<n>"}},

    // Group 3: objects that are no domain objects.
    // TQDLinkedGenerator: registered with its class.
    {"TKXBPConstruction", {S::NonDomain, "P,Construction<n>", M::ByName}},
    {"TKXBPTransparentConstruction", {S::NonDomain, "P,TransparentConstruction<n>", M::ByName}},
    {"TKXBPConstructionLayer", {S::NonDomain, "P,Layers,Layer<n>", M::ByName}},
    {"TKXBPMaterial", {S::NonDomain, "P,Material", M::ByName, false, E::NeedsParentPath}},
    {"TKXShapes", {S::NonDomain, "P,KXShapes", M::ByName, true}},
    {"TKXShape", {S::NonDomain, "P,KXShape<n>", M::ByName, true}},
    {"TKXVolumes", {S::NonDomain, "P,KXVolumes", M::ByName, true}},
    {"TKXVolume", {S::NonDomain, "P,KXVolume<n>", M::ByName, true}},
    {"TKXBPWindow", {S::NonDomain, "P,Window<n>", M::ByName}},
    {"TKXBPSunProtection", {S::NonDomain, "P,SunProtection<n>", M::ByName}},
    // TQDEasyView: registered with its class.
    {"TQDEasyViewBuilding", {S::NonDomain, "EasyView,Building", M::ByName}},
    {"TQDModernisation", {S::NonDomain, "Database,Modernisations", M::ByName}},


    // Roles of classes without a row of their own.
    {"TQDRefBuilding", {}, KXRole::ReferenceBuilding},
};

} // namespace

void registerModelNodePaths(ClassRegistry &registry)
{
    for (const NamedRow &row : kRows)
        registry.addNamed(QLatin1String(row.className),
                          {.path = row.path, .role = row.role ? QString::fromLatin1(row.role) : QString()});
}
