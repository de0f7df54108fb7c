#include "ResultClasses.h"

#include "ClassRegistry.h"
#include "TKXResult.h"
#include "TQDObjectResults.h"

void registerResultClasses(ClassRegistry &registry)
{
    registry.add<TKXYearResult>();
    registry.add<TKXYearResult_Nutz_WE>();
    registry.add<TKXEnEVResult>();
    registry.add<TQDResultObject>();
}
