#include "DenaClasses.h"

#include "ClassRegistry.h"
#include "NodePathRules.h"
#include "TQDEnEVAusweis.h"

void registerDenaClasses(ClassRegistry &registry)
{
    // The certificate data shares its node with the project data: older documents keep both there.
    using S = NodePathRule::Scope;
    registry.add<TQDEnEVAusweis>({.path = {S::Always, "ProjectData,ObjectData"}, .adapter = "TBAEnEVAusweis", .role = {}});
}
