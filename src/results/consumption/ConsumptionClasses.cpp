#include "ConsumptionClasses.h"

#include "ClassRegistry.h"
#include "ModelClassNames.h"
#include "TKXWeatherstation.h"
#include "TQDConsumptionArea.h"
#include "TQDConsumptionElectricity.h"
#include "TQDConsumptionHeating.h"
#include "TQDConsumptionLists.h"
#include "TQDConsumptionSurvey.h"

void registerConsumptionClasses(ClassRegistry &registry)
{
    // The survey's places in the project document are the model's rows by class name; the classes read
    // from the master data are never stored.
    using S = NodePathRule::Scope;
    registry.add<TQDConsumptionSurvey>({.path = {S::Always, "ConsumptionSurvey"}, .adapter = "TBAConsumptionSurvey",
                                        .role = ModelRoles::ConsumptionSurvey, .navigable = Navigable::Exactly});
    registry.add<TQDConsumptionAreas>({.path = {S::Always, "ConsumptionSurvey,ConsumptionAreas"}});
    registry.add<TQDConsumptionArea>({.path = {S::Always, "ConsumptionSurvey,ConsumptionAreas,Childs,ConsumptionArea<n>"}});
    registry.add<TQDConsumptionPersHeating>({.path = {S::Always, "ConsumptionSurvey,ConsumptionsHeating"}});
    registry.add<TQDConsumptionPerHeating>(
        {.path = {S::Always, "ConsumptionSurvey,ConsumptionsHeating,Childs,ConsumptionHeating<n>"}});
    registry.add<TQDConsumptionHeating>({.path = {S::Always, "P,Childs,ConsumptionHeating<n>"}});
    registry.add<TQDConsumptionsElectricity>({.path = {S::Always, "ConsumptionSurvey,ConsumptionsElectricity"}});
    registry.add<TQDConsumptionElectricity>(
        {.path = {S::Always, "ConsumptionSurvey,ConsumptionsElectricity,Childs,ConsumptionElectricity<n>"}});
    registry.add<TQDConsumptionSpecialZones>({.path = {S::Always, "ConsumptionSurvey,ConsumptionSpecialZones"}});
    registry.add<TQDConsumptionSpecialZone>(
        {.path = {S::Always, "ConsumptionSurvey,ConsumptionSpecialZones,Childs,ConsumptionSpecialZone<n>"}});
    registry.add<TQDConsumptionUpgradingAdvices>({.path = {S::Always, "ConsumptionSurvey,ConsumptionUpgradingAdvices"}});
    registry.add<TQDConsumptionUpgradingAdvice>(
        {.path = {S::Always, "ConsumptionSurvey,ConsumptionUpgradingAdvices,Childs,ConsumptionUpgradingAdvice<n>"}});
    registry.add<TQDBuldingTypeBWZK>({.path = {S::Always, "ConsumptionSurvey,ConsumptionAreas,BuildingType"}});
    registry.add<TQDBuldingTypeBWZKs>({.path = {S::Unstored}});
    registry.add<TKXWeatherstation>({.path = {S::Unstored}});
    registry.add<TKXWeatherPeriod>({.path = {S::Unstored}});
}
