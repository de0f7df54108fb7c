#include "ProjectContextFakes.h"

#include "ClassIdentity.h"
#include "TQDGenerationUnit.h"
#include "TQDGenerator.h"
#include "TQDProjectGeneral.h"
#include "TQDVentilation.h"
#include "TQDZone.h"

QStringList &fake::log()
{
    static QStringList entries;
    return entries;
}

void fake::registerStandIns()
{
    ::registerStandIn<fake::TQDZone, ::TQDZone>();
    ::registerStandIn<fake::TQDVentilation, ::TQDVentilation>();
    ::registerStandIn<fake::TQDGUHeating, ::TQDGUHeating>();
    ::registerStandIn<fake::TQDGUCooling, ::TQDGUCooling>();
    ::registerStandIn<fake::TQDGenerator, ::TQDGenerator>();
    ::registerStandIn<fake::TQDBasicGU, ::TQDBasicGU>();
    ::registerStandIn<fake::TQDProjectGeneral, ::TQDProjectGeneral>();
}
