#include "ModelClasses.h"

#include "ClassRegistry.h"
#include "TKXResult.h"
#include "TQDBuilding.h"
#include "TQDBuildingPart.h"
#include "TQDEventhandling.h"
#include "TQDMonthlyValues.h"
#include "TQDObjectResults.h"
#include "TQDVariant.h"
#include "TQDVariants.h"

void registerModelClasses(ClassRegistry &registry)
{
    registry.add<TQDVariant>();
    registry.add<TQDVariants>({.adapter = "TBAVariants", .role = "variants"});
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
}
