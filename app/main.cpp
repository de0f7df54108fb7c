#include "MessageBoxDialogs.h"
#include "ProgramClasses.h"
#include "ProgramObjects.h"
#include "QtTranslations.h"
#include "StartUp.h"
#include "TKXExceptionHandling.h"
#include "TFormmZuzAre.h"

int main(int argc, char **argv)
{
    // Exceptions that escape an event handler go to the error reporter made by the main window.
    KXApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kaltrex18599"));
    QApplication::setApplicationVersion(QStringLiteral(KX_VERSION_TEXT));
    QtTranslations::bInstallGerman(app);

    registerProgramClasses();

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
