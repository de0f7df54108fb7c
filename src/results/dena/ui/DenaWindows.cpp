#include "DenaWindows.h"

#include "PageAdapterRegistry.h"
#include "TFormEnEVAusweis.h"

void registerDenaWindowAdapters(PageAdapterRegistry &registry)
{
    registry.add<TBAEnEVAusweis>();
}
