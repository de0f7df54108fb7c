#include "AssistantGeometryClasses.h"
#include "AssistantModelClasses.h"
#include "CalculatorClasses.h"
#include "CalculatorWindows.h"
#include "CatalogueWindows.h"
#include "ClassRegistry.h"
#include "ConsumptionClasses.h"
#include "ConsumptionReports.h"
#include "MessageBoxDialogs.h"
#include "ModelClasses.h"
#include "PageAdapterRegistry.h"
#include "ProgramObjects.h"
#include "ProjectPages.h"
#include "QtTranslations.h"
#include "ResidentialClasses.h"
#include "ResidentialPages.h"
#include "ResultPages.h"
#include "StartUp.h"
#include "TechnicsPages.h"
#include "TBAEasyView.h"
#include "TFormmZuzAre.h"
#include "TFrameLumoraAssistent.h"
#include "TKXExceptionHandling.h"
#include "ZoneResultChart.h"
#include "EconomicsClasses.h"
#include "EconomicsPages.h"
#include "DenaWindows.h"
#include "EconomicsReport.h"
#include "ConsumptionPages.h"
#include "AssistantImportClasses.h"

int main(int argc, char **argv)
{
    // Exceptions that escape an event handler go to the error reporter made by the main window.
    KXApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kaltrex18599"));
    QApplication::setApplicationVersion(QStringLiteral(KX_VERSION_TEXT));
    QtTranslations::bInstallGerman(app);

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

    MessageBoxDialogs dialogs;
    DialogService::install(&dialogs);

    StartUpOptions options;
    options.requirements.kernelDataFolder = ProgramFolders::compute(options.roots).kernelDataFolder();
    options.requirements.kernelDataFiles = {QStringLiteral("profiles.csv"), QStringLiteral("climate-reference.csv"),
                                            QStringLiteral("climate-regions.csv"), QStringLiteral("dhw-reference.csv")};
    options.hooks = makeProgramHooks();
    const int result = iRunProgram(app, std::move(options));
    DialogService::install(nullptr);
    return result;
}
