#include "FirebirdClient.h"
#include "FirebirdTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

namespace {

// The text of what the call raised; empty when it went through.
std::string failureOf(const std::function<void()> &call)
{
    try {
        call();
    } catch (const std::exception &error) {
        return error.what();
    }
    return {};
}

// Two starts of the program one after the other, each in a home of its own that is removed after it (as
// the main-window tests run when several share a process): the problems of each, none when both open their
// database, the second with the lock folder the engine took on its first attach.
std::string twoStartsInOneProcess()
{
    std::string problems;
    const auto check = [&problems](bool ok, const std::string &problem) {
        if (!ok)
            problems += problem + "\n";
    };
    qunsetenv("FIREBIRD_LOCK");
    QString firstHome;
    QString firstLocks;
    for (int start = 1; start <= 2; ++start) {
        const std::string which = "start " + std::to_string(start) + ": ";
        QTemporaryDir home;
        const QString runtimeFolder = home.filePath("run");
        QDir().mkpath(runtimeFolder);
        QFile::setPermissions(runtimeFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeFolder));

        const QString locks = FirebirdClient::strPrepareEmbedded();
        if (start == 1) {
            firstHome = home.path();
            firstLocks = locks;
            check(locks.startsWith(runtimeFolder), which + "the lock folder is not in the home: " + locks.toStdString());
        } else {
            check(locks == firstLocks, which + "the engine's lock folder changed to " + locks.toStdString());
            check(QDir(locks).exists(), which + "the lock folder is gone");
        }
        const QString database = home.filePath("master.fdb");
        const std::string created =
            failureOf([&] { FirebirdClient::pCreateDatabase(database, kTestUser, kTestPassword, false); });
        check(created.empty(), which + created);
        const std::string attached = failureOf([&] { FirebirdClient::pProbeAttach(database, kTestUser, kTestPassword); });
        check(attached.empty(), which + attached);
    }
    // The first home's lock folder, made again for the second start, goes with the test.
    QDir(firstHome).removeRecursively();
    return problems;
}

// In a process of its own: the engine takes its lock folder on the first attach of the process.
TEST(EmbeddedLockFolderDeathTest, TwoHomesOneAfterTheOtherInOneProcessBothOpenTheirDatabase)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const std::string problems = twoStartsInOneProcess();
            std::fputs(problems.c_str(), stderr);
            std::_Exit(problems.empty() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
