#include "ModelClasses.h"

#include "ClassRegistry.h"
#include "ModelClassNames.h"
#include "ProjectSkeleton.h"
#include "ResultClasses.h"
#include "TKXEnergySource.h"
#include "TKXEnergySources.h"
#include "TKXBPConstruction.h"
#include "TKXBPMaterial.h"
#include "TKXBPWindow.h"
#include "TKXResult.h"
#include "TQDBuilding.h"
#include "TQDBuildingPart.h"
#include "TQDCircuit.h"
#include "TQDCircuitDistribution.h"
#include "TQDCircuitEmission.h"
#include "TQDCircuitPipe.h"
#include "TQDCircuitPump.h"
#include "TQDTechnic.h"
#include "TQDConstructionElement.h"
#include "TQDConstructionElementDirs.h"
#include "TQDConstructionElementsDB.h"
#include "TQDConstructionsDB.h"
#include "TQDLighteningDomain.h"
#include "TQDKernelClimaticZones.h"
#include "TQDRefBuilding.h"
#include "TQDEventhandling.h"
#include "TQDStatus.h"
#include "TQDStructurViewer.h"
#include "TQDGenerationUnit.h"
#include "TQDGenerator.h"
#include "TQDGeneratorParameters.h"
#include "TQDStorage.h"
#include "TQDSolarProtectionSystem.h"
#include "TQDSPRoom.h"
#include "TQDSPWindow.h"
#include "TQDTechnicHelper.h"
#include "TQDTechnicHelperGU.h"
#include "TQDTechnicHelperGUHeatingDHW.h"
#include "TQDMonthlyValues.h"
#include "TQDObjectResults.h"
#include "TQDVariant.h"
#include "TQDVentilation.h"
#include "TQDVariants.h"
#include "TQDContact.h"
#include "TQDContacts.h"
#include "TQDEERenewal.h"
#include "TQDProcessor.h"
#include "TQDProject.h"
#include "TQDProjects.h"
#include "TQDProjectTree.h"
#include "TQDTransferProject.h"
#include "TQDProjectData.h"
#include "TQDProjectGeneral.h"
#include "TStructContact.h"
#include "TKXWBKernelProfile.h"
#include "TQDKernelProfile.h"
#include "TQDDHWDemand.h"
#include "TQDPartialUse.h"
#include "TXMLProjectDB18599.h"
#include "TQDProfileAdministration.h"
#include "TQDProfileList.h"
#include "TQDZone.h"
#include "TQDZones.h"
#include "TQDZoneResults.h"

namespace {
using S = NodePathRule::Scope;
using M = NodePathRule::Match;
using E = NodePathRule::Extra;

// The project: variants, project data and contacts, messages.
void registerProjectClasses(ClassRegistry &registry)
{
    registry.addFacts<TQDObject>({.role = KXRole::DomainObject});
    registry.add<TQDVariant>({.path = {S::Late, "Variants,Variant<n>"}, .role = KXRole::Variant});
    registry.add<TQDVariants>({.path = {S::Always, "Variants"}, .adapter = "TBAVariants"});
    registry.add<TQDProjectGeneral>({.path = {S::Always, "Administration,ProjectDataName"}, .adapter = "TBAProje10ProjectGeneral", .navigable = Navigable::Exactly});
    registry.add<TQDProjectData>(
        {.path = {S::Always, "ProjectData,ObjectData"}, .adapter = "TBAProje10ProjectData", .role = KXRole::ProjectData, .navigable = Navigable::Exactly});
    // A project record lives in the master database, an address-book contact in the address book: neither has
    // a place of its own in the project document (the project's contacts have theirs).
    registry.add<TQDProject>({.path = {S::Unstored}});
    registry.add<TQDProjects>({.path = {S::Unstored}, .adapter = "TBAProjects"});
    registry.add<TQDContact>({.path = {S::Unstored}, .adapter = "TBAContact"});
    registry.add<TQDArchitect>({.path = {S::Always, "ProjectData,Architect"}});
    registry.add<TQDOwner>({.path = {S::Always, "ProjectData,Owner"}});
    registry.add<TQDProcessor>({.path = {S::Always, "ProjectData,Processors"}});
    // The address book lives in the master database.
    registry.add<TQDContacts>({.path = {S::Unstored}, .adapter = "TBAContacts"});
    registry.add<TQDEERenewal>({.path = {S::Any, "P,ChildElements,EERenewal<n>"}});
    registry.add<TStructContact>();
    registry.add<TStructAdress>();
    registry.add<TStructCommunication>();
    // Messages live only while the program runs.
    registry.add<TQDEventhandling>({.path = {S::Unstored}});
    registry.add<TQDEvent>({.path = {S::Unstored}});
    registry.add<TQDStatus>({.path = {S::Unstored}, .adapter = "TBAFrameStatus"});
}

// Buildings and zones with their profiles, parts, construction elements and lighting; the constructions the
// project uses and the results.
void registerBuildingClasses(ClassRegistry &registry)
{
    // The bases: their objects are buildings, zones' parts, ... of the classes derived from them.
    registry.add<TQDBuildingContainer>({.path = {S::Unstored}});
    registry.add<TQDBuilding>({.path = {S::Late, "V"}, .navigable = Navigable::Exactly});
    registry.add<TQDBuildingPart>({.path = {S::Unstored}});
    registry.add<TQDZones>({.path = {S::WithVariant, "V,Zones"}, .adapter = "TBAZones30ZoneMatrix", .navigable = Navigable::Exactly});
    registry.add<TQDZone>({.path = {S::WithVariant, "V,Zones,Zone<n>,Condition"}, .adapter = "TBAZones40Condition",
                           .role = KXRole::Zone, .navigable = Navigable::Exactly});
    registry.add<TQDKernelProfile>({.path = {S::Any, "P,Profile<n>", M::Exact, true}});
    registry.add<TKXWBKernelProfile>({.path = {S::Late, "P,Residental"}});
    // The standard list and the administration live with the project context; the standard profiles come
    // from the kernel's data and the own lists of the administration from the master database.
    registry.add<TQDProfileList>({.path = {S::Unstored}});
    registry.add<TQDProfileListKernel>({.path = {S::Unstored}});
    registry.add<TQDProfileListCertificate>({.path = {S::Any, "P,Database,Certification", M::Exact, true}});
    registry.add<TQDProfileListConsulting>({.path = {S::Any, "P,Database,Consulting", M::Exact, true}});
    registry.add<TQDProfileAdministration>({.path = {S::Unstored}, .adapter = "TBAProfileAdministration"});
    registry.add<TQDPartialUses>({.path = {S::Late, "P,PartialUses", M::Descendants, true}});
    registry.add<TQDPartialUse>({.path = {S::Late, "P,PartialUse<n>", M::Descendants, true}});
    registry.add<TQDDHWDemands>({.path = {S::Late, "P,DHWDemands", M::Descendants, true}});
    registry.add<TQDDHWDemand>({.path = {S::Late, "P,DHWDemand<n>", M::Descendants, true}});
    registry.add<TQDZonePart>({.path = {S::Unstored}, .role = KXRole::ZonePart});
    registry.add<TQDVentilation>({.path = {S::ZonePart, "Z,Ventilation"}, .adapter = "TBAZones44Ventilation", .navigable = Navigable::Exactly});
    registry.add<TQDZoneResults>({.path = {S::ZonePart, "Z,Results"}, .adapter = "TBAZones43Results", .navigable = Navigable::Exactly});
    registry.add<TQDLinkedGenerator>(
        {.path = {S::NonDomain, "P,LinkedGu<n>", M::Exact, true}, .role = ModelRoles::LinkedGenerator});
    registry.add<TQDConstructionElements>(
        {.path = {S::ZonePart, "Z,LighteningDomains"}, .adapter = "TBAZones41ConstructionElements", .navigable = Navigable::Exactly});
    registry.add<TQDConstructionElementDirs>(
        {.path = {S::ZonePart, "D,ConstructionDirs", M::Exact, false, E::EmptyWithoutDomain}});
    registry.add<TQDConstructionElementDir>(
        {.path = {S::ZonePart, "D,ConstructionDirs,ElementDir<n>", M::Exact, false, E::EmptyWithoutDomain}});
    registry.add<TQDElementList>({.path = {S::Late, "P,Elements", M::Exact, true}});
    registry.add<TQDLighteningDomain>({.path = {S::ZonePart, "Z,LighteningDomains,Domain<n>"}, .role = KXRole::Domain});
    registry.add<TQDLight>({.path = {S::ZonePart, "D,Lightening", M::Exact, false, E::NeedsDomain}});
    registry.add<TQDLighteningArtificialLight>(
        {.path = {S::ZonePart, "D,Lightening,Artificial,Artificial<n>", M::Exact, false, E::NeedsDomain}});
    // The zone's lighting only lists the domains its construction elements hold and store.
    registry.add<TQDLightening>({.path = {S::Unstored}, .adapter = "TBAZones42Lightening", .navigable = Navigable::Exactly});
    registry.add<TQDConstructionElementsDB>({.path = {S::Late, "V,Database,ConstructionElements"}});
    registry.add<TQDConstructionElement>({.path = {S::Late, "", M::Exact, true, E::ConstructionElement}});
    registry.add<TQDLinkedConstructionElements>({.path = {S::NonDomain, "P,LinkedConstructionElements", M::Exact, true}});
    registry.add<TQDLinkedConstructionElement>({.path = {S::NonDomain, "P,LinkedConstructionElement<n>", M::Exact, true}});
    // Saved by their owner as one text.
    registry.add<TQDMonthlyValues>({.path = {S::Unstored}});
    // Calculated from the building, never stored.
    registry.add<TQDRefBuilding>({.path = {S::Unstored}, .adapter = "TBARefBuilding", .role = KXRole::ReferenceBuilding, .navigable = Navigable::Exactly});
    registry.add<TQDConstructionsDB>({.path = {S::Late, "V,Database,Constructions"}, .adapter = "TBAProje11Constructions"});
    registry.add<TQDTransparentConstructionsDB>(
        {.path = {S::Late, "V,Database,TransparentConstructions"}, .adapter = "TBAUsedTransparentConstructions"});
    registry.add<TQDWindowsDB>({.path = {S::Late, "V,Database,Windows"}, .adapter = "TBAProje11Constructions"});
    registry.add<TQDSunProtectionsDB>({.path = {S::Late, "V,Database,SunProtections"}, .adapter = "TBAProje11Constructions"});
    // Read from the master database for the building's choice, never stored in the project.
    registry.add<TQDKernelClimaticZones>({.path = {S::Unstored}});
    registry.add<TQDKernelClimaticZone>({.path = {S::Unstored}});
    registry.add<TKXResult>();
    registry.add<TQDObjectResults>();
    registry.add<TQDObjectResult>();
    registry.add<TQDYearResult>();
    registerResultClasses(registry);
}

// The catalogue objects and energy carriers a project keeps.
void registerCatalogueObjectClasses(ClassRegistry &registry)
{
    // The catalogue objects a project keeps: below their owner, the material only below a placed layer.
    registry.add<TKXBPMaterial>(
        {.path = {S::NonDomain, "P,Material", M::Exact, false, E::NeedsParentPath}, .adapter = "TKXBPBAMaterial"});
    registry.add<TKXBPBasicObjectInstance>();
    registry.add<TKXBPConstructionLayer>({.path = {S::NonDomain, "P,Layers,Layer<n>"}});
    registry.add<TKXBPConstruction>({.path = {S::NonDomain, "P,Construction<n>"}, .adapter = "TKXBPBAConstruction"});
    registry.add<TKXBPWindow>({.path = {S::NonDomain, "P,Window<n>"}, .adapter = "TKXBPBAWindow"});
    registry.add<TKXBPSunProtection>({.path = {S::NonDomain, "P,SunProtection<n>"}, .adapter = "TKXBPBASunProtection"});
    registry.add<TKXBPTransparentConstruction>({.path = {S::NonDomain, "P,TransparentConstruction<n>"}});
    registry.add<TKXEnergySource>({.path = {S::Any, "P,EnergySource<n>", M::Exact, true, E::NeedsParent}, .adapter = "TKXBAEnergySource"});
    registry.add<TKXEnergySources>({.path = {S::Late, "V,Database,EnergySources"}, .adapter = "TKXBAEnergySources"});
}

// Generation units with their lists, the table method's plant entry, generators and storages.
void registerGenerationClasses(ClassRegistry &registry)
{
    // Generation units with their lists, generators, generator parameters and storages.
    registry.add<TQDGenerationUnits>({.path = {S::WithVariant, "V,Technics,GenerationUnits"}, .adapter = "TBATechn50GeneratorUnits", .navigable = Navigable::Exactly});
    registry.add<TQDBasicGUs>({.path = {S::Unstored}, .adapter = "TBAGener60CircuitGUMatrix", .navigable = Navigable::WithDerived});
    registry.add<TQDGUsHeating>({.path = {S::WithVariant, "V,Technics,GenerationUnits,Heating"}});
    registry.add<TQDGUsDHW>({.path = {S::WithVariant, "V,Technics,GenerationUnits,DomesticHotWater"}});
    registry.add<TQDGUsCooling>({.path = {S::WithVariant, "V,Technics,GenerationUnits,Cooling"}});
    registry.add<TQDGUsACS>({.path = {S::WithVariant, "V,Technics,GenerationUnits,ACS"}});
    registry.add<TQDBasicGU>({.path = {S::Unstored}, .navigable = Navigable::WithDerived});
    registry.add<TQDGUHeat>({.path = {S::Unstored}});
    registry.add<TQDGUHeating>({.path = {S::WithVariant, "V,Technics,GenerationUnits,Heating,Unit<n>", M::Exact, false, E::GenerationUnit}, .adapter = "TBAGener61HeatingGU"});
    registry.add<TQDGUDHW>({.path = {S::WithVariant, "V,Technics,GenerationUnits,DomesticHotWater,Unit<n>", M::Exact, false, E::GenerationUnit}, .adapter = "TBAGener61HeatingGU"});
    registry.add<TQDGUCooling>({.path = {S::WithVariant, "V,Technics,GenerationUnits,Cooling,Unit<n>", M::Exact, false, E::GenerationUnit}, .adapter = "TBAGener61CoolingGU"});
    registry.add<TQDGUACS>({.path = {S::WithVariant, "V,Technics,GenerationUnits,ACS,Unit<n>", M::Exact, false, E::GenerationUnit}, .adapter = "TBAGener61RLT"});
    // The table method's simplified plant entry below the building.
    registry.add<TQDTechnicHelper>({.path = {S::WithVariant, "V,TechnicHelper"}, .adapter = "TBATechnicHelper", .navigable = Navigable::Exactly});
    registry.add<TQDTechnicHelperGUsBasic>({.path = {S::Unstored}});
    registry.add<TQDTechnicHelperGUsHeatingDHW>({.path = {S::WithVariant, "V,TechnicHelper,TechnicHelperHeatingDHW"}});
    registry.add<TQDTechnicHelperGUsHeating>({.path = {S::WithVariant, "V,TechnicHelper,TechnicHelperHeating"}});
    registry.add<TQDTechnicHelperGUsDHW>({.path = {S::WithVariant, "V,TechnicHelper,TechnicHelperDHW"}});
    registry.add<TQDTechnicHelperGUsCooling>({.path = {S::WithVariant, "V,TechnicHelper,TechnicHelperCooling"}});
    registry.add<TQDTechnicHelperGUsACS>({.path = {S::WithVariant, "V,TechnicHelper,TechnicHelperACS"}});
    registry.add<TQDTechnicHelperGUHeatingDHW>({.path = {S::Any, "P,TechnicHelperHeatingDHW<n>"}, .adapter = "TBATechnicHelperGUHeatingDHW", .navigable = Navigable::Exactly});
    registry.add<TQDTechnicHelperGUBasic>({.path = {S::Unstored}});
    registry.add<TQDTechnicHelperGUHeating>({.path = {S::Any, "P,TechnicHelperHeating<n>"}, .adapter = "TBATechnicHelperGUHeating", .navigable = Navigable::Exactly});
    registry.add<TQDTechnicHelperGUDHW>({.path = {S::Any, "P,TechnicHelperDHW<n>"}, .adapter = "TBATechnicHelperGUDHW", .navigable = Navigable::Exactly});
    registry.add<TQDTechnicHelperGUCooling>({.path = {S::Any, "P,TechnicHelperCooling<n>"}, .navigable = Navigable::Exactly});
    registry.add<TQDTechnicHelperGUACS>({.path = {S::Any, "P,TechnicHelperACS<n>"}, .adapter = "TBATechnicHelperGUACS", .navigable = Navigable::Exactly});
    registry.add<TQDGenerators>({.path = {S::WithVariant, "P,Generators", M::Descendants, true}});
    registry.add<TQDGenerator>({.path = {S::WithVariant, "", M::Descendants, false, E::Generator}});
    registry.add<TQDGeneratorHeat>();
    registry.add<TQDGeneratorCooling>();
    registry.add<TQDGeneratorTypeBasic>({.path = {S::Late, "P,SpecifyValues", M::Descendants, true}});
    registry.add<TQDGeneratorTypeBoiler>({.adapter = "TBAGener62BoilerParameter"});
    registry.add<TQDGeneratorTypeDistrictHeating>({.adapter = "TBAGener62DistrictHeating"});
    registry.add<TQDGeneratorTypeBiomassManuallyLoaded>({.adapter = "TBAGener62BiomassManuallyLoadedParameter"});
    registry.add<TQDGeneratorTypeDecentralFuelSystem>({.adapter = "TBAGener62DecentralFuelSystemParameter"});
    registry.add<TQDGeneratorTypeElectricHeating>({.adapter = "TBAGener62ElectricHeatingParameter"});
    registry.add<TQDGeneratorTypeHeatPump>({.adapter = "TBAGener62HeatPumpParameter"});
    registry.add<TQDCombinedHeatPowerGeneration>({.adapter = "TBAGener62CombinedHeatPowerParameter"});
    registry.add<TQDGeneratorTypeSolar>({.adapter = "TBAGener62SolarParameter"});
    registry.add<TQDGeneratorTypeDHWElectric>();
    registry.add<TQDGeneratorTypeDHWHeatedStorage>({.adapter = "TBAGener62DHWHeatedStorageParameter"});
    registry.add<TQDGeneratorTypeHallHeatingDecentral>({.adapter = "TBAGener62HallHeatingDecentralParameter"});
    registry.add<TQDStorages>({.path = {S::WithVariant, "P,Storages", M::Descendants, true}});
    registry.add<TQDStorage>({.path = {S::WithVariant, "P,Storage<n>", M::Exact, true}});
}

// Technics: the root, the structure diagram, summer heat protection, the circuits and their links, the
// project tree.
void registerTechnicsClasses(ClassRegistry &registry)
{
    // Technics: the root, the circuit containers and lists, the circuits and their link lists.
    registry.add<TQDTechnic>({.path = {S::WithVariant, "V,Technics"}, .adapter = "TBATechn50Technics", .navigable = Navigable::Exactly});
    // The structure diagram reads the building's zones and technics; it has nothing of its own to store.
    registry.add<TQDStructurViewer>({.path = {S::Unstored}, .adapter = "TBAStructurViewer", .navigable = Navigable::Exactly});
    // Summer heat protection: one system per building with its rooms and their windows.
    registry.add<TQDSolarProtectionSystem>(
        {.path = {S::Any, "P,SolarProtectionSystem", M::Exact, true}, .adapter = "TBASolarProtectionSystem", .navigable = Navigable::Exactly});
    registry.add<TQDSPRooms>({.path = {S::Any, "P,SPRooms", M::Exact, true}});
    registry.add<TQDSPRoom>({.path = {S::Any, "P,SPRoom<n>", M::Exact, true}, .adapter = "TBASPRoom"});
    registry.add<TQDSPWindows>({.path = {S::Any, "P,SPWindows", M::Exact, true}});
    registry.add<TQDSPWindow>({.path = {S::Any, "P,SPWindow<n>", M::Exact, true}, .adapter = "TBASPWindow"});
    registry.add<TQDCircuitContainer>({.path = {S::Unstored}});
    registry.add<TQDCircuits>({.path = {S::WithVariant, "V,Technics,Circuits"}, .adapter = "TBATechn50DistributionCircuits", .navigable = Navigable::Exactly});
    registry.add<TQDBasicCircuits>({.path = {S::Unstored}, .adapter = "TBACircu50ZoneCircuitMatrix", .navigable = Navigable::WithDerived});
    registry.add<TQDBasicCircuit>({.path = {S::Unstored}, .navigable = Navigable::WithDerived});
    registry.add<TQDBasicTechnicCircuit>({.path = {S::Unstored}});
    registry.add<TQDCircuitsHeat>({.path = {S::WithVariant, "V,Technics,Circuits,Heating"}, .adapter = "TBACircu50ZoneCircuitMatrix"});
    registry.add<TQDCircuitHeat>({.path = {S::WithVariant, "V,Technics,Circuits,Heating,Circuit<n>"}, .adapter = "TBACircu51HeatingCircuitData"});
    registry.add<TQDCircuitsDHW>({.path = {S::WithVariant, "V,Technics,Circuits,DomesticHotWater"}, .adapter = "TBACircu50ZoneCircuitMatrix"});
    registry.add<TQDCircuitDHW>({.path = {S::WithVariant, "V,Technics,Circuits,DomesticHotWater,Circuit<n>"}, .adapter = "TBACircu51DHWCircuitData"});
    registry.add<TQDCircuitsCold>({.path = {S::WithVariant, "V,Technics,Circuits,Cooling"}, .adapter = "TBACircu50ZoneCircuitMatrix"});
    registry.add<TQDCircuitCold>({.path = {S::WithVariant, "V,Technics,Circuits,Cooling,Circuit<n>"}, .adapter = "TBACircu51ColdCircuitData"});
    registry.add<TQDCircuitsColdAir>({.path = {S::WithVariant, "V,Technics,Circuits,ColdAir"}, .adapter = "TBACircu50ZoneCircuitMatrix"});
    registry.add<TQDCircuitColdAir>({.path = {S::WithVariant, "V,Technics,Circuits,ColdAir,Circuit<n>"}, .adapter = "TBACircu51ColdAirCircuitData"});
    registry.add<TQDCircuitsHeatAir>({.path = {S::WithVariant, "V,Technics,Circuits,HeatAir"}, .adapter = "TBACircu50ZoneCircuitMatrix"});
    registry.add<TQDCircuitHeatAir>({.path = {S::WithVariant, "V,Technics,Circuits,HeatAir,Circuit<n>"}, .adapter = "TBACircu51HeatAirCircuitData"});
    registry.add<TQDCircuitsTechnic>({.path = {S::WithVariant, "V,Technics,CircuitsTechnic"}, .adapter = "TBATechn50DistributionCircuits", .navigable = Navigable::Exactly});
    registry.add<TQDCircuitTechnic>({.path = {S::WithVariant, "V,Technics,CircuitsTechnic,Circuit<n>"}, .adapter = "TBACircu51TechnicCircuitData"});
    registry.add<TQDCircuitsHeatWaterChiller>({.path = {S::WithVariant, "V,Technics,CircuitsTechnic,CircuitsHeatWaterChiller"}, .adapter = "TBACircu50ZoneCircuitMatrix"});
    registry.add<TQDCircuitHeatWaterChiller>({.path = {S::WithVariant, "V,Technics,CircuitsTechnic,CircuitsHeatWaterChiller,Circuit<n>"}, .adapter = "TBACircu51TechnicCircuitData"});
    registry.add<TQDCircuitsHeatWaterAC>({.path = {S::WithVariant, "V,Technics,CircuitsTechnic,CircuitsHeatWaterAC"}, .adapter = "TBACircu50ZoneCircuitMatrix"});
    registry.add<TQDCircuitHeatWaterAC>({.path = {S::WithVariant, "V,Technics,CircuitsTechnic,CircuitsHeatWaterAC,Circuit<n>"}, .adapter = "TBACircu51TechnicCircuitData"});
    registry.add<TQDCircuitsColdWaterAC>({.path = {S::WithVariant, "V,Technics,CircuitsTechnic,CircuitsColdWaterAC"}, .adapter = "TBACircu50ZoneCircuitMatrix"});
    registry.add<TQDCircuitColdWaterAC>({.path = {S::WithVariant, "V,Technics,CircuitsTechnic,CircuitsColdWaterAC,Circuit<n>"}, .adapter = "TBACircu51TechnicCircuitData"});
    registry.add<TQDLinkedZones>({.path = {S::NonDomain, "P,LinkedZones", M::Exact, true}});
    registry.add<TQDLinkedGUs>({.path = {S::NonDomain, "P,LinkedGenerationUnits", M::Exact, true}});
    registry.add<TQDLinkedCircuits>({.path = {S::NonDomain, "P,LinkedCircuits", M::Exact, true}});
    registry.add<TQDLinkedZone>({.path = {S::NonDomain, "P,LinkedZone<n>", M::Exact, true}});
    registry.add<TQDLinkedCircuit>({.path = {S::NonDomain, "P,LinkedCircuit<n>", M::Exact, true, E::NeedsParent}});
    // The project tree works while a project is read and is never stored; it reads a project
    // construction's layers again after an editing session that saved nothing.
    registry.add<TQDProjectTree>({.path = {S::Unstored}});
    registry.add<TQDTransferProject>({.path = {S::Unstored}});
    TKXBPConstruction::layerLoader() = [](TKXBPConstruction *construction) {
        TQDProjectTree::pReloadConstructionLayers(construction);
    };
}

// A circuit's distributions, pipes, pumps and emissions.
void registerCircuitPartClasses(ClassRegistry &registry)
{
    // A circuit's distributions with their pipes and pumps, and its emissions. The lists choose the pages of
    // their circuit's kind; the kinds below a family base take the base's row.
    registry.add<TQDCircuitDistributions>({.path = {S::WithVariant, "P,Distributions", M::Exact, true}});
    registry.add<TQDCircuitDistribution>({.path = {S::WithVariant, "P,Distribution<n>", M::Descendants, true}});
    registry.add<TQDCircuitDistributionBasic>({.path = {S::Late, "P,Distribution<n>", M::Descendants, true}});
    registry.add<TQDCircuitDistributionHeatDHW>();
    registry.add<TQDCircuitDistributionHeatWaterAC>();
    registry.add<TQDCircuitDistributionHeatWaterChiller>();
    registry.add<TQDCircuitDistributionCooling>();
    registry.add<TQDCircuitDistributionColdWaterAC>();
    registry.add<TQDCircuitDistributionAir>();
    registry.add<TQDCircuitDistributionHeatAir>();
    registry.add<TQDCircuitDistributionColdAir>();
    registry.add<TQDCircuitPipes>({.path = {S::WithVariant, "P,Pipes", M::Exact, true}});
    registry.add<TQDCircuitPipe>({.path = {S::WithVariant, "P,Pipe<n>", M::Exact, true}});
    registry.add<TQDCircuitPipeBasic>({.path = {S::WithVariant, "P,Pipe<n>", M::Descendants, true}});
    registry.add<TQDCircuitPipeHeatDHW>();
    registry.add<TQDCircuitPumps>({.path = {S::WithVariant, "P,Pumps", M::Exact, true}});
    registry.add<TQDCircuitPumpsPrimaryCircuit>({.path = {S::WithVariant, "P,PumpsPrimaryCircuit", M::Exact, true}});
    registry.add<TQDCircuitPumpsReCooling>({.path = {S::WithVariant, "P,PumpsReCooling", M::Exact, true}});
    registry.add<TQDCircuitPump>({.path = {S::WithVariant, "P,Pump<n>", M::Exact, true}});
    registry.add<TQDCircuitPumpBasic>({.path = {S::WithVariant, "P,Pump<n>", M::Descendants, true}});
    registry.add<TQDCircuitPumpHeatDHW>();
    registry.add<TQDCircuitPumpColdWater>();
    registry.add<TQDCircuitPumpPrimaryCircuit>();
    registry.add<TQDCircuitPumpReCooling>();
    registry.add<TQDCircuitEmissions>({.path = {S::WithVariant, "P,Emissions", M::Exact, true}});
    registry.add<TQDCircuitEmission>({.path = {S::WithVariant, "P,Emission<n>", M::Descendants, true}});
    registry.add<TQDCircuitEmissionHeating>();
    registry.add<TQDCircuitEmissionDHW>();
    registry.add<TQDCircuitEmissionCold>();
    registry.add<TQDCircuitEmissionHeatAir>();
    registry.add<TQDCircuitEmissionColdAir>();
    registry.add<TQDCircuitEmissionWaterForAC>();
    registry.add<TQDCircuitEmissionHeatWaterForAC>();
    registry.add<TQDCircuitEmissionColdWaterForAC>();
    registry.add<TQDCircuitEmissionHeatWaterForChiller>();
}

} // namespace

void registerModelClasses(ClassRegistry &registry)
{
    registerProjectClasses(registry);
    registerBuildingClasses(registry);
    registerCatalogueObjectClasses(registry);
    registerGenerationClasses(registry);
    registerTechnicsClasses(registry);
    registerCircuitPartClasses(registry);
    // A new project document is laid out by the rows above.
    TXMLProjectDB18599::pSetSkeletonWriter(&writeProjectSkeleton);
}
