#include "BindingFaults.h"
#include "CommandFaults.h"
#include "ClassRegistry.h"

#include <gtest/gtest.h>

#include <QApplication>

namespace {

QtMessageHandler g_logged = nullptr;

void checkLogged(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    failOnBindingFault(context, message);
    failOnCommandFault(context, message);
    if (g_logged)
        g_logged(type, context, message);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Like the program, the test programs register the framework's classes first; a test program of a
    // library registers that library's classes in its own set-up.
    registerFrameworkClasses(ClassRegistry::instance());
    g_logged = qInstallMessageHandler(checkLogged);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
