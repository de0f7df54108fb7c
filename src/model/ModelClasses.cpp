#include "ModelClasses.h"

#include "ClassRegistry.h"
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

void registerModelClasses(ClassRegistry &registry)
{
    registry.add<TQDVariant>();
    registry.add<TQDEventhandling>();
    registry.add<TQDEvent>();
    registry.add<TQDBuildingContainer>();
    registry.add<TQDBuilding>();
    registry.add<TQDBuildingPart>();
    registry.add<TQDZonePart>();
    registry.add<TQDLinkedGenerator>();
    registry.add<TQDConstructionElements>();
    registry.add<TQDMonthlyValues>();
    registry.add<TKXResult>();
    registry.add<TQDObjectResults>();
    registry.add<TQDObjectResult>();
    registry.add<TQDYearResult>();
    registerResultClasses(registry);
    registry.add<TKXEnergySource>({.adapter = "TKXBAEnergySource"});
    registry.add<TKXEnergySources>({.adapter = "TKXBAEnergySources"});
}
