#include "EconomicsPages.h"

#include "PageAdapterRegistry.h"
#include "TBAEconomicEfficiency.h"
#include "TBAEEResultAmortization.h"
#include "TBAEEResults.h"
#include "TBAEERenewal.h"
#include "TBAEERenewals.h"

void registerEconomicsPageAdapters(PageAdapterRegistry &registry)
{
    registry.add<TBAEconomicEfficiency>();
    registry.add<TBAEEResults>();
    registry.add<TBAEEResultAmortization>();
    registry.add<TBAEERenewals>();
    registry.add<TBAEERenewal>();
}
