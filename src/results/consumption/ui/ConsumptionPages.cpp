#include "ConsumptionPages.h"

#include "PageAdapterRegistry.h"
#include "TFrameConsumptionSurvey.h"

void registerConsumptionPageAdapters(PageAdapterRegistry &registry)
{
    registry.add<TBAConsumptionSurvey>();
}
