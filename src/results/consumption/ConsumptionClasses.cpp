#include "ConsumptionClasses.h"

#include "ClassRegistry.h"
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
    registry.add<TQDConsumptionSurvey>({.adapter = "TBAConsumptionSurvey"});
    registry.add<TQDConsumptionAreas>();
    registry.add<TQDConsumptionArea>();
    registry.add<TQDConsumptionPersHeating>();
    registry.add<TQDConsumptionPerHeating>();
    registry.add<TQDConsumptionHeating>();
    registry.add<TQDConsumptionsElectricity>();
    registry.add<TQDConsumptionElectricity>();
    registry.add<TQDConsumptionSpecialZones>({.path = {S::Always, "ConsumptionSurvey,ConsumptionSpecialZones"}});
    registry.add<TQDConsumptionSpecialZone>();
    registry.add<TQDConsumptionUpgradingAdvices>();
    registry.add<TQDConsumptionUpgradingAdvice>();
    registry.add<TQDBuldingTypeBWZK>({.path = {S::Always, "ConsumptionSurvey,ConsumptionAreas,BuildingType"}});
    registry.add<TQDBuldingTypeBWZKs>({.path = {S::Unstored}});
    registry.add<TKXWeatherstation>({.path = {S::Unstored}});
    registry.add<TKXWeatherPeriod>({.path = {S::Unstored}});
}
