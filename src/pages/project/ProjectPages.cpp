#include "ProjectPages.h"

#include "PageAdapterRegistry.h"
#include "TBAContact.h"
#include "TBAVariants.h"
#include "TBAZones30ZoneMatrix.h"
#include "TBAZones40Condition.h"
#include "TBAZones44Ventilation.h"

void registerProjectPageAdapters(PageAdapterRegistry &registry)
{
    registry.add<TBAVariants>();
    registry.add<TBAContact>();
    registry.add<TBAZones40Condition>();
    registry.add<TBAZones44Ventilation>();
    registry.add<TBAZones30ZoneMatrix>();
}
