#include "PlatformCheck.h"
#include "QtPrinters.h"
#include "ScriptedDialogs.h"
#include "SingleInstance.h"
#include "StartUp.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

namespace {

TEST(PlatformCheck, DriverFirstThenTheKernelsData)
{
    QTemporaryDir dir;
    ScriptedDialogs dialogs;

    EXPECT_FALSE(CheckSystemRequirements({"QNOSUCHDRIVER", "/nonexistent", {}}));
    ASSERT_EQ(dialogs.shown().size(), 1);   // the kernel's data is not looked at then
    EXPECT_TRUE(dialogs.last().instruction.contains("Firebird-Datenbanktreiber"));

    EXPECT_FALSE(CheckSystemRequirements({"QIBASE", dir.filePath("kernel"), {}}));
    ASSERT_EQ(dialogs.shown().size(), 2);
    EXPECT_TRUE(dialogs.last().instruction.contains("Daten des Rechenkerns"));

    QDir().mkpath(dir.filePath("kernel"));
    EXPECT_FALSE(CheckSystemRequirements({"QIBASE", dir.filePath("kernel"), {"profile.db"}}));
    EXPECT_TRUE(CheckSystemRequirements({"QIBASE", dir.filePath("kernel"), {}}));
    EXPECT_EQ(dialogs.shown().size(), 3);
}

// Start-up ends before any event loop runs, with the dialog saying why.
TEST(StartUp, EndsWhenThePlatformCheckFailsOrTheLanguageFileIsMissing)
{
    QTemporaryDir dir;
    auto options = [&dir] {
        StartUpOptions o;
        const QString root = dir.path() + "/";
        o.roots = {root + "bin/", root + "config/", root + "share/", root + "docs/", root + "cache/"};
        o.instanceName = SingleInstance::strServerNameIn(dir.filePath("run"));
        o.requirements = {"QIBASE", dir.filePath("bin/kernel"), {}};
        return o;
    };
    ScriptedDialogs dialogs;
    StartUpOptions noKernel = options();
    EXPECT_EQ(iRunProgram(*qApp, noKernel), 1);
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_TRUE(dialogs.last().instruction.contains("Daten des Rechenkerns"));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("config/Kaltrex18599")));   // no main window was made

    QDir().mkpath(dir.filePath("bin/kernel"));
    StartUpOptions noLanguage = options();
    noLanguage.hooks.language = {[](ProgramContext &) {}, {}};
    EXPECT_EQ(iRunProgram(*qApp, noLanguage), 1);
    ASSERT_EQ(dialogs.shown().size(), 2);
    EXPECT_EQ(dialogs.last().instruction, "Die Sprachdatei wurde nicht gefunden");
}

// A second start of the program hands its relative file name over as an absolute path and ends with 0.
TEST(StartUp, ASecondStartForwardsTheAbsolutePathAndExitsZero)
{
    QTemporaryDir dir;
    const QString runtime = dir.filePath("runtime");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString work = dir.filePath("work");
    QDir().mkpath(work);

    SingleInstance first(SingleInstance::strServerNameIn(runtime));
    ASSERT_EQ(first.pStart(), SingleInstance::Role::First);

    QProcess second;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", runtime);
    env.insert("HOME", dir.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    second.setProcessEnvironment(env);
    second.setWorkingDirectory(work);
    QEventLoop loop;
    QObject::connect(&second, &QProcess::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    second.start(KX_PROGRAM_FILE, {"Projekt.halvek18599"});
    loop.exec();

    ASSERT_EQ(second.state(), QProcess::NotRunning) << "the second start did not end";
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
    EXPECT_EQ(first.pending(), QStringList{QDir(work).filePath("Projekt.halvek18599")});
    // Nothing of the second start's own: no settings folder was made.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(".config/Kaltrex18599")));
}

} // namespace
