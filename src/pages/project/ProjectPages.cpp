#include "ProjectPages.h"

#include "PageAdapterRegistry.h"
#include "TBAContact.h"
#include "TBAVariants.h"

void registerProjectPageAdapters(PageAdapterRegistry &registry)
{
    registry.add<TBAVariants>();
    registry.add<TBAContact>();
}
