#include "ResidentialPages.h"

#include "PageAdapterRegistry.h"
#include "TFormGaubenassistent.h"
#include "TFrameKXWBGuiGeometry.h"
#include "TFrameKXWBGuiPlaceholders.h"
#include "TFrameQDLumoraMain.h"
#include "TFrameLumoraAssistent.h"

void registerResidentialPageAdapters(PageAdapterRegistry &registry)
{
    registry.add<TKXWBBAGeometry>();
    registry.add<TKXWBBAConstructionElementsSummarized>();
    registry.add<TKXWBBATechnicConfiguration>();
    registry.add<TBALumoraMain>();
    registry.add<TBAGaubenAssistent>();
    registry.add<TBALumoraAssistent>();
}
