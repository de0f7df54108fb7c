#include "ModelClasses.h"

#include "ClassRegistry.h"
#include "ResultClasses.h"
#include "TKXEnergySource.h"
#include "TKXEnergySources.h"
#include "TKXBPConstruction.h"
#include "TKXBPMaterial.h"
#include "TKXBPWindow.h"
#include "TKXResult.h"
#include "TQDBuilding.h"
#include "TQDBuildingPart.h"
#include "TQDConstructionsDB.h"
#include "TQDKernelClimaticZones.h"
#include "TQDRefBuilding.h"
#include "TQDEventhandling.h"
#include "TQDMonthlyValues.h"
#include "TQDObjectResults.h"
#include "TQDVariant.h"
#include "TQDVariants.h"
#include "TQDContact.h"
#include "TQDProcessor.h"
#include "TQDProject.h"
#include "TQDProjectData.h"
#include "TQDProjectGeneral.h"
#include "TStructContact.h"

void registerModelClasses(ClassRegistry &registry)
{
    registry.add<TQDVariant>();
    registry.add<TQDVariants>({.adapter = "TBAVariants", .role = "variants"});
    registry.add<TQDProjectGeneral>({.adapter = "TBAProje10ProjectGeneral", .role = "projectGeneral"});
    registry.add<TQDProjectData>({.adapter = "TBAProje10ProjectData", .role = "projectData"});
    registry.add<TQDProject>();
    registry.add<TQDContact>({.adapter = "TBAContact", .role = "contact"});
    registry.add<TQDArchitect>();
    registry.add<TQDOwner>();
    registry.add<TQDProcessor>();
    registry.add<TStructContact>();
    registry.add<TStructAdress>();
    registry.add<TStructCommunication>();
    registry.add<TQDEventhandling>();
    registry.add<TQDEvent>();
    registry.add<TQDBuildingContainer>();
    registry.add<TQDBuilding>();
    registry.add<TQDRefBuilding>({.adapter = "TBARefBuilding"});
    registry.add<TQDConstructionsDB>({.adapter = "TBAProje11Constructions"});
    registry.add<TQDTransparentConstructionsDB>({.adapter = "TBAUsedTransparentConstructions"});
    registry.add<TQDWindowsDB>({.adapter = "TBAProje11Constructions"});
    registry.add<TQDSunProtectionsDB>({.adapter = "TBAProje11Constructions"});
    registry.add<TQDKernelClimaticZones>();
    registry.add<TQDKernelClimaticZone>();
    registry.add<TQDBuildingPart>();
    registry.add<TQDZonePart>();
    registry.add<TQDLinkedGenerator>();
    registry.add<TQDConstructionElements>();
    registry.add<TQDMonthlyValues>();
    registry.add<TKXResult>();
    registry.add<TQDObjectResults>();
    registry.add<TQDObjectResult>();
    registry.add<TQDYearResult>();
    registerResultClasses(registry);
    registry.add<TKXBPMaterial>({.adapter = "TKXBPBAMaterial"});
    registry.add<TKXBPBasicObjectInstance>();
    registry.add<TKXBPConstructionLayer>();
    registry.add<TKXBPConstruction>({.adapter = "TKXBPBAConstruction"});
    registry.add<TKXBPWindow>({.adapter = "TKXBPBAWindow"});
    registry.add<TKXBPSunProtection>({.adapter = "TKXBPBASunProtection"});
    registry.add<TKXBPTransparentConstruction>();
    registry.add<TKXEnergySource>({.adapter = "TKXBAEnergySource"});
    registry.add<TKXEnergySources>({.adapter = "TKXBAEnergySources"});
}
