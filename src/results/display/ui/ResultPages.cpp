#include "ResultPages.h"

#include "PageAdapterRegistry.h"
#include "TFrameDozav15DetailResults.h"
#include "TFrameDozav15Results.h"
#include "TFrameDozav15ResultsGeneral.h"
#include "TFrameDozav15ResultsGeneralEnEV.h"
#include "TFrameQDGuiResults.h"
#include "TFrameZones43Results.h"
#include "TFormQDGuiResultInspector.h"
#include "TFrameDozav15ResultsRefBuilding.h"
#include "TFrameQDErgebnisDiagramm.h"
#include "TFrameQDGUIRefBuilding.h"
#include "TFrameQDResultInspector.h"
#include "TFrameResultInspectorVariants.h"

void registerResultPageAdapters(PageAdapterRegistry &registry)
{
    registry.add<TBADozav15DetailResults>();
    registry.add<TBAQDResults>();
    registry.add<TBADozav15ResultsGeneral>();
    registry.add<TBADozav15ResultsGeneralEnEV>();
    registry.add<TBADozav15Results>();
    registry.add<TBAZones43Results>();
    registry.add<TBARefBuilding>();
    registry.add<TBADozav15ResultsRefBuilding>();
    registry.add<TBAFrameResultDiagramm>();
    registry.add<TBAFrameResultInspector>();
    registry.add<TBAFrameResultInspectorVariants>();
    registry.add<TBAResultInspector>();
}
