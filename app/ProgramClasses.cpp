#include "ProgramClasses.h"
#include "AssistantGeometryClasses.h"
#include "AssistantImportClasses.h"
#include "AssistantModelClasses.h"
#include "CalculatorClasses.h"
#include "CalculatorWindows.h"
#include "CatalogueWindows.h"
#include "ClassRegistry.h"
#include "ConsumptionClasses.h"
#include "ConsumptionPages.h"
#include "ConsumptionReports.h"
#include "DenaWindows.h"
#include "EconomicsClasses.h"
#include "EconomicsPages.h"
#include "EconomicsReport.h"
#include "ModelClasses.h"
#include "PageAdapterRegistry.h"
#include "ProjectPages.h"
#include "ResidentialClasses.h"
#include "ResidentialPages.h"
#include "ResultPages.h"
#include "TBAEasyView.h"
#include "TFormmZuzAre.h"
#include "TFrameLumoraAssistent.h"
#include "TQDObjectFactory.h"
#include "TechnicsPages.h"
#include "ZoneResultChart.h"

void registerProgramClasses()
{
    // Every library registers its classes here, and every page library its adapters, in one explicit list.
    registerFrameworkClasses(ClassRegistry::instance());
    registerModelClasses(ClassRegistry::instance());
    registerDesktopPageAdapters(PageAdapterRegistry::program());
    registerProjectPageAdapters(PageAdapterRegistry::program());
    registerTechnicsPageAdapters(PageAdapterRegistry::program());
    registerResultPageAdapters(PageAdapterRegistry::program());
    registerCatalogueWindowAdapters(PageAdapterRegistry::program());
    registerAssistantGeometryClasses(ClassRegistry::instance());
    registerResidentialClasses(ClassRegistry::instance());
    registerResidentialPageAdapters(PageAdapterRegistry::program());
    registerCalculatorClasses(ClassRegistry::instance());
    registerEconomicsClasses(ClassRegistry::instance());
    registerEconomicsPageAdapters(PageAdapterRegistry::program());
    registerAssistantModelClasses(ClassRegistry::instance());
    registerCalculatorPageAdapters(PageAdapterRegistry::program());
    registerConsumptionClasses(ClassRegistry::instance());
    registerDenaWindowAdapters(PageAdapterRegistry::program());
    registerEconomicsReportPieces(ClassRegistry::instance());
    registerConsumptionPageAdapters(PageAdapterRegistry::program());
    registerConsumptionReports(ClassRegistry::instance());
    registerAssistantImportClasses(ClassRegistry::instance());
    // The support command "LumoraAssistent" shows the assistant page for the current variant.
    TFormmZuzAre::pRegisterAssistantPage([](QWidget *window, TQDObjectFactory *context) -> PageView * {
        return TFrameLumoraAssistent::oCreateForContext(window, context);
    });
    // Zones draw their result picture with the result charts frame.
    ZoneResultChart::install();
}
