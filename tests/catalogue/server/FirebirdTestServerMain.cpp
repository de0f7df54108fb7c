// Starts and ends the one Firebird test server of a CTest run: "start <file>" before the first test that
// needs it, "stop <file>" after the last. Where the server cannot start, the start fails only where a server
// is required (CI); elsewhere the tests find no server in the file and say so themselves.
#include "FirebirdTestSupport.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 3 || (arguments[1] != QLatin1String("start") && arguments[1] != QLatin1String("stop"))) {
        std::fprintf(stderr, "usage: %s start|stop <state file>\n", argv[0]);
        return 2;
    }
    const QString stateFile = arguments[2];
    // A file of an earlier run that never reached its clean-up names a server that may still run.
    FirebirdTestServer::pStopRun(stateFile);
    if (arguments[1] == QLatin1String("stop"))
        return 0;
    QString failure;
    if (FirebirdTestServer::bStartForRun(stateFile, failure))
        return 0;
    std::fprintf(stderr, "The Firebird test server did not start: %s\n", qPrintable(failure));
    return FirebirdTestServer::bRequired() ? 1 : 0;
}
