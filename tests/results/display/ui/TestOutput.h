#pragma once

#include <QDir>
#include <QTemporaryDir>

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
