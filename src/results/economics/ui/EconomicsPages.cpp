#include "EconomicsPages.h"

#include "PageAdapterRegistry.h"
#include "TBAEconomicEfficiency.h"
#include "TBAEEResultAmortization.h"
#include "TBAEEResults.h"
#include "TBAEERenewal.h"
#include "TBAEERenewals.h"
#include "TBAEEUpgradingOffers.h"

void registerEconomicsPageAdapters(PageAdapterRegistry &registry)
{
    registry.add<TBAEconomicEfficiency>();
    registry.add<TBAEEResults>();
    registry.add<TBAEEResultAmortization>();
    registry.add<TBAEERenewals>();
    registry.add<TBAEERenewal>();
    registry.add<TBAEEUpgradingOffers>();
    registry.add<TBAEEUpgradingOffer>();
}
