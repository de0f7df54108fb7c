#include "ModelClasses.h"

#include "ClassRegistry.h"
#include "ModelClassNames.h"
#include "ResultClasses.h"
#include "TKXEnergySource.h"
#include "TKXEnergySources.h"
#include "TKXResult.h"
#include "TQDBuilding.h"
#include "TQDBuildingPart.h"
#include "TQDEventhandling.h"
#include "TQDMonthlyValues.h"
#include "TQDObjectResults.h"
#include "TQDVariant.h"
#include "TQDVariants.h"
#include "TQDContact.h"
#include "TQDProcessor.h"
#include "TQDProject.h"
#include "TQDProjectData.h"
#include "TQDProjectGeneral.h"
#include "TStructContact.h"

namespace {
using S = NodePathRule::Scope;
using M = NodePathRule::Match;
} // namespace

void registerModelClasses(ClassRegistry &registry)
{
    registry.addFacts<TQDObject>({.role = KXRole::DomainObject});
    registry.add<TQDVariant>({.path = {S::Late, "Variants,Variant<n>"}, .role = KXRole::Variant});
    registry.add<TQDVariants>({.path = {S::Always, "Variants"}, .adapter = "TBAVariants"});
    // Project general, project data and the contacts take their rows from the table of rows by name.
    registry.add<TQDProjectGeneral>({.adapter = "TBAProje10ProjectGeneral"});
    registry.add<TQDProjectData>({.adapter = "TBAProje10ProjectData"});
    registry.add<TQDProject>();
    registry.add<TQDContact>({.adapter = "TBAContact"});
    registry.add<TQDArchitect>();
    registry.add<TQDOwner>();
    registry.add<TQDProcessor>();
    registry.add<TStructContact>();
    registry.add<TStructAdress>();
    registry.add<TStructCommunication>();
    // Messages live only while the program runs.
    registry.add<TQDEventhandling>({.path = {S::Unstored}});
    registry.add<TQDEvent>({.path = {S::Unstored}});
    // The bases: their objects are buildings, zones' parts, ... of the classes derived from them.
    registry.add<TQDBuildingContainer>({.path = {S::Unstored}});
    registry.add<TQDBuilding>({.path = {S::Late, "V"}});
    registry.add<TQDBuildingPart>({.path = {S::Unstored}});
    registry.add<TQDZonePart>({.path = {S::Unstored}, .role = KXRole::ZonePart});
    registry.add<TQDLinkedGenerator>(
        {.path = {S::NonDomain, "P,LinkedGu<n>", M::Exact, true}, .role = ModelRoles::LinkedGenerator});
    registry.add<TQDConstructionElements>(
        {.path = {S::ZonePart, "Z,LighteningDomains"}, .adapter = "TBAZones41ConstructionElements"});
    // Saved by their owner as one text.
    registry.add<TQDMonthlyValues>({.path = {S::Unstored}});
    registry.add<TKXResult>();
    registry.add<TQDObjectResults>();
    registry.add<TQDObjectResult>();
    registry.add<TQDYearResult>();
    registerResultClasses(registry);
    registry.add<TKXEnergySource>({.adapter = "TKXBAEnergySource"});
    registry.add<TKXEnergySources>({.path = {S::Late, "V,Database,EnergySources"}, .adapter = "TKXBAEnergySources"});
    registerModelNodePaths(registry);
}
