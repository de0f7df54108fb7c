/*
 * Fills the registry it is given with the page adapters of the technical systems and keeps no
 * state of its own. Each adapter class goes in by type through add. Ten generator parameter
 * adapters are also named as text through addHosted, together with the meta-object of
 * TBAGener61HeatingGU and the name "oParameterHost", so that their pages can stand inside the
 * unit's page. A new adapter needs its header here and its own add line, and a parameter page
 * needs its name in the hosted list as well.
 */
#include "TechnicsPages.h"

#include "PageAdapterRegistry.h"
#include "TBACircu51CircuitKinds.h"
#include "TBAGener62BoilerParameter.h"
#include "TBAGener62HeatPumpParameter.h"
#include "TBAGener61HeatingGU.h"
#include "TBAStructurViewer.h"
#include "TFrameCircu51CircuitDistributionHeating.h"
#include "TFrameCircu51CircuitEmissionHeating.h"
#include "TFrameCircu51EmissionKinds.h"
#include "TFrameCircu51CircuitPump.h"
#include "TBATechnicHelper.h"
#include "TFrameTechn50Technics.h"
#include "TechnicsTextPages.h"
#include "TBAGener62HeatSourceParameters.h"
#include "TBAGener62SmallParameters.h"
#include "TBAGener61CoolingGU.h"
#include "TBAGener61RLT.h"

void registerTechnicsPageAdapters(PageAdapterRegistry &registry)
{
    // The class is the template argument, so a misspelled or removed adapter stops the build here.
    registry.add<TBAStructurViewer>();
    registry.add<TBACircu51HeatingCircuitData>();
    registry.add<TBACircu51DHWCircuitData>();
    registry.add<TBACircu51ColdCircuitData>();
    registry.add<TBACircu51HeatAirCircuitData>();
    registry.add<TBACircu51ColdAirCircuitData>();
    registry.add<TBACircu51TechnicCircuitData>();
    registry.add<TBACircu51Distribution>();
    registry.add<TBACircu51CircuitHeatDistribution>();
    registry.add<TBACircu51CircuitColdDistribution>();
    registry.add<TBACircu51AirDistribution>();
    registry.add<TBACircu51HeatWaterACDistribution>();
    registry.add<TBACircu51ColdWaterACDistribution>();
    // The adapter whose meta-object the loop below passes as host. The names in that loop are
    // plain text which the compiler does not check: renaming one of those classes, or
    // "oParameterHost", still builds, so the text must be changed by hand.
    registry.add<TBAGener61HeatingGU>();
    // The generators' parameter pages stand in the unit page's tab "Kennwerte".
    for (const char *parameterAdapter :
         {"TBAGener62BoilerParameter", "TBAGener62SolarParameter", "TBAGener62DecentralFuelSystemParameter",
          "TBAGener62BiomassManuallyLoadedParameter", "TBAGener62ElectricHeatingParameter", "TBAGener62DistrictHeating",
          "TBAGener62DHWHeatedStorageParameter", "TBAGener62HallHeatingDecentralParameter", "TBAGener62HeatPumpParameter",
          "TBAGener62CombinedHeatPowerParameter"})
        registry.addHosted(QString::fromLatin1(parameterAdapter), &TBAGener61HeatingGU::staticMetaObject, "oParameterHost");
    registry.add<TBACircu51CircuitEmissionHeat>();
    registry.add<TBACircu51CircuitEmissionCooling>();
    registry.add<TBACircu51CircuitEmissionWaterAC>();
    registry.add<TBACircu51CircuitEmissionHeatAir>();
    registry.add<TBACircu51CircuitEmissionColdAir>();
    // One of the ten hosted names. The loop passes only its name, the class itself goes in here;
    // the other nine follow the same pattern further down.
    registry.add<TBAGener62BoilerParameter>();
    registry.add<TBACircu51CircuitPumpCooling>();
    registry.add<TBACircu51CircuitPumpPrimaryCircuit>();
    registry.add<TBACircu51CircuitPumpReCooling>();
    registry.add<TBATechnicHelper>();
    registry.add<TBATechnicHelperGUHeatingDHW>();
    registry.add<TBATechnicHelperGUHeating>();
    registry.add<TBATechnicHelperGUDHW>();
    registry.add<TBATechnicHelperGUACS>();
    registry.add<TBATechn50Technics>();
    // This adapter and the next three belong to the pages that show only explaining texts.
    registry.add<TBATechn50DistributionCircuits>();
    registry.add<TBATechn50GeneratorUnits>();
    registry.add<TBACircu50ZoneCircuitMatrix>();
    registry.add<TBAGener60CircuitGUMatrix>();
    registry.add<TBAGener62SolarParameter>();
    registry.add<TBAGener62BiomassManuallyLoadedParameter>();
    registry.add<TBAGener62CombinedHeatPowerParameter>();
    registry.add<TBAGener62DistrictHeating>();
    registry.add<TBAGener62HallHeatingDecentralParameter>();
    registry.add<TBAGener62ElectricHeatingParameter>();
    registry.add<TBAGener62DecentralFuelSystemParameter>();
    registry.add<TBAGener62DHWHeatedStorageParameter>();
    registry.add<TBAGener61CoolingGU>();
    registry.add<TBAGener61RLT>();
    // The last of the ten hosted parameter adapters to be added by type.
    registry.add<TBAGener62HeatPumpParameter>();
}
