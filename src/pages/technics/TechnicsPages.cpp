#include "TechnicsPages.h"

#include "PageAdapterRegistry.h"
#include "TBACircu51CircuitKinds.h"
#include "TBAStructurViewer.h"

void registerTechnicsPageAdapters(PageAdapterRegistry &registry)
{
    registry.add<TBAStructurViewer>();
    registry.add<TBACircu51HeatingCircuitData>();
    registry.add<TBACircu51DHWCircuitData>();
    registry.add<TBACircu51ColdCircuitData>();
    registry.add<TBACircu51HeatAirCircuitData>();
    registry.add<TBACircu51ColdAirCircuitData>();
    registry.add<TBACircu51TechnicCircuitData>();
}
