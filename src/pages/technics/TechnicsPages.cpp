#include "TechnicsPages.h"

#include "PageAdapterRegistry.h"
#include "TBACircu51CircuitKinds.h"
#include "TBAStructurViewer.h"
#include "TFrameCircu51CircuitEmissionHeating.h"
#include "TFrameCircu51EmissionKinds.h"

void registerTechnicsPageAdapters(PageAdapterRegistry &registry)
{
    registry.add<TBAStructurViewer>();
    registry.add<TBACircu51HeatingCircuitData>();
    registry.add<TBACircu51DHWCircuitData>();
    registry.add<TBACircu51ColdCircuitData>();
    registry.add<TBACircu51HeatAirCircuitData>();
    registry.add<TBACircu51ColdAirCircuitData>();
    registry.add<TBACircu51TechnicCircuitData>();
    registry.add<TBACircu51CircuitEmissionHeat>();
    registry.add<TBACircu51CircuitEmissionCooling>();
    registry.add<TBACircu51CircuitEmissionWaterAC>();
    registry.add<TBACircu51CircuitEmissionHeatAir>();
    registry.add<TBACircu51CircuitEmissionColdAir>();
}
