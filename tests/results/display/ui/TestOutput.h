#pragma once

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <optional>

// Where the tests leave the files they write for a look: KX_TEST_OUTPUT_DIR when set, else a temporary
// folder that goes with the test program.
inline QString testOutputDir()
{
    const QString wanted = qEnvironmentVariable("KX_TEST_OUTPUT_DIR");
    if (!wanted.isEmpty()) {
        QDir().mkpath(wanted);
        return wanted;
    }
    static QTemporaryDir temporary;
    return temporary.path();
}

// The output of an outside tool reading what a test wrote; nothing when it is not installed (the install
// script installs them). Runs in a scratch folder, as some tools leave files where they run.
inline std::optional<QString> toolOutput(const QString &tool, const QStringList &arguments)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        return std::nullopt;
    static QTemporaryDir scratch;
    QProcess process;
    process.setWorkingDirectory(scratch.path());
    process.start(program, arguments);
    if (!process.waitForFinished(30000))
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}
