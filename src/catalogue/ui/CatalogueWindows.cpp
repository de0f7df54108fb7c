#include "CatalogueWindows.h"

#include "PageAdapterRegistry.h"
#include "TBAProfileAdministration.h"
#include "TFormKXGuiEnergySources.h"

void registerCatalogueWindowAdapters(PageAdapterRegistry &registry)
{
    registry.add<TBAProfileAdministration>();
    registry.add<TKXBAEnergySources>();
}
