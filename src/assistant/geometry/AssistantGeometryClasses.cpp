#include "AssistantGeometryClasses.h"

#include "ClassRegistry.h"
#include "TQDBCGroundPlanLForm.h"
#include "TQDBCGroundPlanRectangle.h"
#include "TQDBCGroundPlanTForm.h"
#include "TQDBCGroundPlanUForm.h"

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
}
