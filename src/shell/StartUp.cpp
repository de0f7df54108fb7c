#include "StartUp.h"

#include "SingleInstance.h"
#include "TFormQDGuiSplashDurvik.h"
#include "TFormmZuzAre.h"

#include <QApplication>
#include <QDir>

int iRunProgram(QApplication &app, StartUpOptions options)
{
    SingleInstance instance(options.instanceName.isEmpty() ? SingleInstance::defaultServerName() : options.instanceName);
    if (instance.pStart() == SingleInstance::Role::Second) {
        // No window of this process is ever shown. An empty argument still brings the running one up.
        const QString argument = SingleInstance::strForwardedArgument(app.arguments(), QDir::currentPath());
        if (!instance.bHandOver(argument))
            qWarning("The running instance did not answer.");
        return 0;
    }

    auto *splash = new TFormQDGuiSplashDurvik;
    splash->show();
    splash->raise();
    splash->pRefreshSplash();

    if (!CheckSystemRequirements(options.requirements)) {
        delete splash;
        return 1;
    }

    const ProgramFolders folders = ProgramFolders::compute(options.roots);
    TFormmZuzAre window(folders, std::move(options.hooks), app.arguments());
    window.pTakeOverSplash(splash);
    if (!window.bCreate())
        return 1;

    QObject::connect(&instance, &SingleInstance::argumentReceived, &window, [&window](const QString &argument) {
        window.pActivate();
        window.ProcessCommandLine(argument);
    });
    // Arguments that came while the window was being built are taken once it shows.
    QObject::connect(&window, &TFormmZuzAre::firstShown, &instance, &SingleInstance::pSetReady);
    window.show();
    return app.exec();
}
