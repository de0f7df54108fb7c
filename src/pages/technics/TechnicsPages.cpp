#include "TechnicsPages.h"

#include "PageAdapterRegistry.h"
#include "TBAStructurViewer.h"

void registerTechnicsPageAdapters(PageAdapterRegistry &registry)
{
    registry.add<TBAStructurViewer>();
}
