#include "KernelStandIns.h"

#include "ClassIdentity.h"
#include "TQDCircuit.h"
#include "TQDCircuitDistribution.h"
#include "TQDCircuitEmission.h"
#include "TQDCircuitPipe.h"
#include "TQDCircuitPump.h"
#include "TQDGenerationUnit.h"
#include "TQDGenerator.h"
#include "TQDStorage.h"

void standin::registerStandIns()
{
    ::registerStandIn<standin::TQDGUHeating, ::TQDGUHeating>();
    ::registerStandIn<standin::TQDGUCooling, ::TQDGUCooling>();
    ::registerStandIn<standin::TQDGUDHW, ::TQDGUDHW>();
    ::registerStandIn<standin::TQDGUACS, ::TQDGUACS>();
    ::registerStandIn<standin::TQDGeneratorHeat, ::TQDGeneratorHeat>();
    ::registerStandIn<standin::TQDGeneratorCooling, ::TQDGeneratorCooling>();
    ::registerStandIn<standin::TQDCircuitPumpPrimaryCircuit, ::TQDCircuitPumpPrimaryCircuit>();
    ::registerStandIn<standin::TQDCircuitPumpReCooling, ::TQDCircuitPumpReCooling>();
    ::registerStandIn<standin::TQDCircuitPumpHeatDHW, ::TQDCircuitPumpHeatDHW>();
    ::registerStandIn<standin::TQDCircuitPumpColdWater, ::TQDCircuitPumpColdWater>();
    ::registerStandIn<standin::TQDStorage, ::TQDStorage>();
    ::registerStandIn<standin::TQDCircuitHeat, ::TQDCircuitHeat>();
    ::registerStandIn<standin::TQDCircuitDHW, ::TQDCircuitDHW>();
    ::registerStandIn<standin::TQDCircuitCold, ::TQDCircuitCold>();
    ::registerStandIn<standin::TQDCircuitHeatWaterAC, ::TQDCircuitHeatWaterAC>();
    ::registerStandIn<standin::TQDCircuitHeatWaterChiller, ::TQDCircuitHeatWaterChiller>();
    ::registerStandIn<standin::TQDCircuitColdWaterAC, ::TQDCircuitColdWaterAC>();
    ::registerStandIn<standin::TQDCircuitColdAir, ::TQDCircuitColdAir>();
    ::registerStandIn<standin::TQDCircuitHeatAir, ::TQDCircuitHeatAir>();
    ::registerStandIn<standin::TQDCircuitEmissionColdAir, ::TQDCircuitEmissionColdAir>();
    ::registerStandIn<standin::TQDCircuitEmissionHeatAir, ::TQDCircuitEmissionHeatAir>();
    ::registerStandIn<standin::TQDCircuitEmissionHeating, ::TQDCircuitEmissionHeating>();
    ::registerStandIn<standin::TQDCircuitEmissionDHW, ::TQDCircuitEmissionDHW>();
    ::registerStandIn<standin::TQDCircuitEmissionCold, ::TQDCircuitEmissionCold>();
    ::registerStandIn<standin::TQDCircuitEmissionHeatWaterForAC, ::TQDCircuitEmissionHeatWaterForAC>();
    ::registerStandIn<standin::TQDCircuitEmissionHeatWaterForChiller, ::TQDCircuitEmissionHeatWaterForChiller>();
    ::registerStandIn<standin::TQDCircuitEmissionColdWaterForAC, ::TQDCircuitEmissionColdWaterForAC>();
    ::registerStandIn<standin::TQDCircuitDistributionHeatAir, ::TQDCircuitDistributionHeatAir>();
    ::registerStandIn<standin::TQDCircuitDistributionColdAir, ::TQDCircuitDistributionColdAir>();
    ::registerStandIn<standin::TQDCircuitDistributionCooling, ::TQDCircuitDistributionCooling>();
    ::registerStandIn<standin::TQDCircuitDistributionHeatWaterAC, ::TQDCircuitDistributionHeatWaterAC>();
    ::registerStandIn<standin::TQDCircuitDistributionHeatWaterChiller, ::TQDCircuitDistributionHeatWaterChiller>();
    ::registerStandIn<standin::TQDCircuitDistributionColdWaterAC, ::TQDCircuitDistributionColdWaterAC>();
    ::registerStandIn<standin::TQDCircuitDistributionHeatDHW, ::TQDCircuitDistributionHeatDHW>();
    ::registerStandIn<standin::TQDCircuitPipeHeatDHW, ::TQDCircuitPipeHeatDHW>();
}

#include "moc_KernelStandIns.cpp"
