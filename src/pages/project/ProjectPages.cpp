#include "ProjectPages.h"

#include "PageAdapterRegistry.h"
#include "TBAContact.h"
#include "TBAProje10ProjectData.h"
#include "TBAProje10ProjectGeneral.h"
#include "TBAVariants.h"
#include "TBAZones40Condition.h"

void registerProjectPageAdapters(PageAdapterRegistry &registry)
{
    registry.add<TBAVariants>();
    registry.add<TBAContact>();
    registry.add<TBAZones40Condition>();
    registry.add<TBAProje10ProjectGeneral>();
    registry.add<TBAProje10ProjectData>();
}
