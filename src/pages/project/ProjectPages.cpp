#include "ProjectPages.h"

#include "PageAdapterRegistry.h"
#include "TBAContact.h"
#include "TBAVariants.h"
#include "TBAZones40Condition.h"

void registerProjectPageAdapters(PageAdapterRegistry &registry)
{
    registry.add<TBAVariants>();
    registry.add<TBAContact>();
    registry.add<TBAZones40Condition>();
}
