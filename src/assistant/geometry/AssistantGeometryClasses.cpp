#include "AssistantGeometryClasses.h"

#include "ClassRegistry.h"
#include "TQDBCBasement.h"
#include "TQDBCBuildingContainer.h"
#include "TQDBCGroundPlanLForm.h"
#include "TQDBCGroundPlanRectangle.h"
#include "TQDBCGroundPlanTForm.h"
#include "TQDBCGroundPlanUForm.h"
#include "TQDBCRoofFlat.h"
#include "TQDBCRoofGable.h"
#include "TQDBCRoofMansard.h"
#include "TQDBCRoofPent.h"
#include "TQDBuildingConstructor.h"

void registerAssistantGeometryClasses(ClassRegistry &registry)
{
    registry.add<TQDBCVolumeBody>();
    registry.add<TQDBCUnit>();
    registry.add<TQDBCHorizontalLevel>();
    registry.add<TQDBCGroundPlan>();
    registry.add<TQDBCGroundPlanRectangle>();
    registry.add<TQDBCGroundPlanLForm>();
    registry.add<TQDBCGroundPlanUForm>();
    registry.add<TQDBCGroundPlanTForm>();
    registry.add<TQDBCRoof>();
    registry.add<TQDBCRoofFlat>();
    registry.add<TQDBCRoofGable>();
    registry.add<TQDBCRoofMansard>();
    registry.add<TQDBCRoofPent>();
    registry.add<TQDBCBasement>();
    registry.add<TQDBCBuildingContainer>();
    registry.add<TQDBuildingConstructor>();
}
