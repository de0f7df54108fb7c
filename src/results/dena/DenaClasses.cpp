#include "DenaClasses.h"

#include "ClassRegistry.h"
#include "NodePathRules.h"
#include "TBADataSetEnEVAusweis.h"
#include "TKXDENAReport.h"
#include "TQDEnEVAusweis.h"

void registerDenaClasses(ClassRegistry &registry)
{
    // The certificate data shares its node with the project data: older documents keep both there.
    using S = NodePathRule::Scope;
    registry.add<TQDEnEVAusweis>({.path = {S::Always, "ProjectData,ObjectData"}, .adapter = "TBAEnEVAusweis", .role = {}});
    registry.add<TBADataSetEnEVAusweis>({.path = {S::Unstored}, .adapter = {}, .role = {}});
    registry.add<TKXDENAReport>({.path = {S::Unstored}, .adapter = {}, .role = {}});
    // The mapping files ask the main and the residential provider for the certificate data.
    DenaExports::pInstallCertificateDataSet();
}
