#include "ProjectPages.h"

#include "PageAdapterRegistry.h"
#include "TBAContact.h"
#include "TBAProje20Condition.h"
#include "TBAProje21ClimaticZone.h"
#include "TBAProje10ProjectData.h"
#include "TBAProje10ProjectGeneral.h"
#include "TBAProje11Constructions.h"
#include "TBASPRoom.h"
#include "TBASPWindow.h"
#include "TBASolarProtectionSystem.h"
#include "TBAUsedTransparentConstructions.h"
#include "TBAVariants.h"
#include "TBAZones30ZoneMatrix.h"
#include "TBAZones40Condition.h"
#include "TBAZones41ConstructionElements.h"
#include "TBAZones44Ventilation.h"
#include "TBAZones42Lightening.h"
#include "TFrameWBBuildingCondition.h"
#include "PageClassOf.h"

void registerProjectPageAdapters(PageAdapterRegistry &registry)
{
    registry.add<TBAVariants>();
    registry.add<TBAContact>();
    registry.add<TBAZones40Condition>();
    registry.add<TBAZones41ConstructionElements>();
    registry.add<TBAProje20Condition>();
    // The building of a residential project shows its own page.
    TBAProje20Condition::SetResidentialPageClass(pageClassOf<TFrameWBBuildingCondition>());
    registry.add<TBAProje21ClimaticZone>();
    registry.add<TBAZones44Ventilation>();
    registry.add<TBAZones30ZoneMatrix>();
    registry.add<TBAProje10ProjectGeneral>();
    registry.add<TBAProje10ProjectData>();
    registry.add<TBAUsedTransparentConstructions>();
    registry.add<TBAProje11Constructions>();
    registry.add<TBASolarProtectionSystem>();
    registry.add<TBASPRoom>();
    registry.add<TBASPWindow>();
    registry.add<TBAZones42Lightening>();
}
