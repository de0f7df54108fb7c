#include "ResultClasses.h"

#include "ClassRegistry.h"
#include "TKXResult.h"
#include "TQD4108Results.h"
#include "TQDBuildingResult.h"
#include "TQDEnEVResult.h"
#include "TQDEnergyResults.h"
#include "TQDObjectResults.h"
#include "TQDSummaryResults.h"
#include "TQDZoneResult.h"

void registerResultClasses(ClassRegistry &registry)
{
    registry.add<TKXYearResult>();
    registry.add<TKXYearResult_Nutz_WE>();
    registry.add<TKXEnEVResult>();
    registry.add<TQDResultObject>();

    registry.add<TQDEnergySummary>();
    registry.add<TQDNetEnergy>();
    registry.add<TQDFinalEnergy>();
    registry.add<TQDPrimaryEnergy>();
    registry.add<TQDEnergySourcesResult>();
    registry.add<TQDEnergySourceResult>();
    registry.add<TQDFractionedEnergy>();
    registry.add<TQDHeatingEnergy>();
    registry.add<TQDLightingEnergy>();
    registry.add<TQDVentilationEnergy>();
    registry.add<TQDDHWEnergy>();
    registry.add<TQDCoolingEnergy>();
    registry.add<TQDEnergyFractions>();
    registry.add<TQDEnergyFraction>();
    registry.add<TQDTransmissionResult>();
    registry.add<TQDTransmissionOutside>();
    registry.add<TQDTransmissionUnheatedSpace>();
    registry.add<TQDTransmissionGround>();
    registry.add<TQDTransMissionOtherZone>();
    registry.add<TQDP2Result_Q_V>();
    registry.add<TQDP2Q_VInfiltration>();
    registry.add<TQDP2Q_VWindow>();
    registry.add<TQDP2Q_VMechanical>();
    registry.add<TQDP2Q_VZones>();
    registry.add<TQDP2Result_Q_I>();
    registry.add<TQDP2Result_Q_S>();
    registry.add<TQDP2deltaQ_C>();
    registry.add<TQDP2Sink_SourceResult>();
    registry.add<TQDP2SinkResult>();
    registry.add<TQDP2SourceResult>();
    registry.add<TQDP2NetEnergyResult>();
    registry.add<TQDP2NetEnergyResultHeating_nutz>();
    registry.add<TQDP2NetEnergyResultCooling_nutz>();
    registry.add<TQDP2NetEnergyResultHeating_we>();
    registry.add<TQDP2NetEnergyResultCooling_we>();

    registry.add<TQDP2Results>();
    registry.add<TQDHTResult>();
    registry.add<TQDHTResultContainer>();
    registry.add<TQDHTResultList>();
    registry.add<TQDWBEnergySourceResult>();
    registry.add<TQDWBEnergySourceResultContainer>();
    registry.add<TQDEnEVResults>();
    registry.add<TQDEnEVResultsQPMax>();
    registry.add<TQDEnEVResultsQPExists>();

    registry.add<TQDZoneResult>();
    registry.add<TQDZoneEnEVResults>();
    registry.add<TQDZoneResultP3>();

    registry.add<TQDBuildingResult>();
    registry.add<TQDEnEVQPResults>();
    registry.add<TQDEnEVAResults>();
    registry.add<TQDEnEVfAWResults>();
    registry.add<TQDEnEVHT_DetailResults>();
    registry.add<TQDEnEVMeanUResults>();
    registry.add<TQDEnEVHTResults>();
    registry.add<TQDEnEVResult>();

    registerResidentialResultClasses(registry);
}
