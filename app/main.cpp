#include "MessageBoxDialogs.h"
#include "StartUp.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kaltrex18599"));
    QApplication::setApplicationVersion(QStringLiteral(KX_VERSION_TEXT));

    MessageBoxDialogs dialogs;
    DialogService::install(&dialogs);

    StartUpOptions options;
    options.requirements.kernelDataFolder = ProgramFolders::compute(options.roots).kernelDataFolder();
    const int result = iRunProgram(app, std::move(options));
    DialogService::install(nullptr);
    return result;
}
