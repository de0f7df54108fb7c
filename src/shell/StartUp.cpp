#include "StartUp.h"

#include "MessageDialogs.h"
#include "SingleInstance.h"
#include "TFormQDGuiSplashDurvik.h"
#include "TFormmZuzAre.h"
#include "TerminationSignals.h"

#include <QApplication>
#include <QDir>
#include <QTimer>

void pConnectHandOver(SingleInstance &instance, TFormmZuzAre &window)
{
    QObject::connect(&instance, &SingleInstance::argumentReceived, &window, &TFormmZuzAre::pTakeHandedOver);
}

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

    // From here on SIGTERM and SIGINT end the program the orderly way; one that comes during start-up waits
    // in the event loop until the window is there to be closed.
    TerminationSignals termination;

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

    // Connected before the window is set up: its set-up shows dialogs (a missing language file, a database
    // in use) whose own event loops take the signal up, and those are closed instead of waiting for a click.
    bool created = false;
    const auto end = [&window, &created](int number) {
        qInfo("Signal %d: the program ends.", number);
        // Whatever dialog the way out meets or makes from here on is answered at once (saving nothing).
        DialogService::pEndAll();
        if (!created) {
            // A dialog of the set-up waiting for a click is closed and the set-up given up; without one the
            // set-up ends first and the window is then closed the orderly way (iReceived below).
            if (QApplication::activeModalWidget())
                window.pAbortCreation();
            return;
        }
        window.pEndWithoutQuestion();
        // Every event loop is left, a dialog's too, and none started later waits. Not quit(): that first
        // asks each window to close, and a window with changes would ask about them and wait for a click.
        QCoreApplication::exit(0);
    };
    QObject::connect(&termination, &TerminationSignals::terminationRequested, &window, end);
    // The database client attached by the set-up brings handlers of its own for these signals, which take
    // them without ending the program: they are taken back at once.
    QObject::connect(&window, &TFormmZuzAre::masterDatabaseAttached, &termination, &TerminationSignals::pTakeSignals);
    created = window.bCreate();
    // The database engine's own shutdown at exit can hang when the display went away first (a logout): the
    // process then ends anyway, registered after the engine's so that it runs before it.
    TerminationSignals::pArmExitWatchdog();
    if (!created)
        return 1;

    pConnectHandOver(instance, window);
    termination.pTakeSignals();
    // A signal taken up while the window was being set up (its steps let events through) ends it now.
    if (const int number = termination.iReceived())
        QTimer::singleShot(0, &window, [end, number] { end(number); });
    // Arguments that came while the window was being built are taken once it shows.
    QObject::connect(&window, &TFormmZuzAre::firstShown, &instance, &SingleInstance::pSetReady);
    window.show();
    const int result = app.exec();
    TerminationSignals::pSetExitCode(result);
    return result;
}
