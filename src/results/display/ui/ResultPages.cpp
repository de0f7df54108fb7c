#include "ResultPages.h"

#include "PageAdapterRegistry.h"
#include "TFrameDozav15DetailResults.h"
#include "TFrameDozav15Results.h"
#include "TFrameDozav15ResultsGeneral.h"
#include "TFrameDozav15ResultsGeneralEnEV.h"
#include "TFrameQDGuiResults.h"
#include "TFrameZones43Results.h"

void registerResultPageAdapters(PageAdapterRegistry &registry)
{
    registry.add<TBADozav15DetailResults>();
    registry.add<TBAQDResults>();
    registry.add<TBADozav15ResultsGeneral>();
    registry.add<TBADozav15ResultsGeneralEnEV>();
    registry.add<TBADozav15Results>();
    registry.add<TBAZones43Results>();
}
