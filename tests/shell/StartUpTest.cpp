#include "NameValueList.h"
#include "NamedVariants.h"
#include "PlatformCheck.h"
#include "ProgramEnvironment.h"
#include "ProgramSecrets.h"
#include "ScriptedDialogs.h"
#include "SingleInstance.h"
#include "StartUp.h"
#include "TQDProjectContainer.h"
#include "TXMLProjectDB18599.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <csignal>
#include <functional>
#include <iostream>
#include <sys/resource.h>
#include <sys/types.h>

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
    // The running instance takes only project files that exist.
    QFile project(QDir(work).filePath("Projekt.halvek18599"));
    ASSERT_TRUE(project.open(QIODevice::WriteOnly));
    project.close();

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

// True once the process has attached its master database: the lock file of the database engine is in the
// program's private folder.
bool bAttached(const QString &home)
{
    const QDir locks(home + "/.cache/Kaltrex18599/runtime/kaltrex18599-firebird");
    return !locks.entryList({"fb_lock_*"}, QDir::Files).isEmpty();
}

// Starts the program binary; with a home (where no program runs), waits until it has attached its master
// database there.
::testing::AssertionResult started(QProcess &program, const QProcessEnvironment &env, const QStringList &arguments,
                                   const QString &attachedHome = QString())
{
    // The engine's lock files an earlier program left (it ended while the engine created its database) are
    // not this one's attachment; the engine would take them over.
    if (!attachedHome.isEmpty()) {
        QDir locks(attachedHome + "/.cache/Kaltrex18599/runtime/kaltrex18599-firebird");
        for (const QString &lock : locks.entryList({"fb_lock_*"}, QDir::Files))
            locks.remove(lock);
    }
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(KX_PROGRAM_FILE, arguments);
    if (!program.waitForStarted(10000))
        return ::testing::AssertionFailure() << "the program did not start";
    if (attachedHome.isEmpty())
        return ::testing::AssertionSuccess();
    QDeadlineTimer up(120000);
    while (!up.hasExpired() && program.state() == QProcess::Running && !bAttached(attachedHome))
        QThread::msleep(50);
    if (program.state() != QProcess::Running || !bAttached(attachedHome))
        return ::testing::AssertionFailure() << "the program did not come up: " << program.readAll().toStdString();
    return ::testing::AssertionSuccess();
}

// Started by the desktop without a session folder, ended by a logout or kill: the program ends on its own
// within seconds with 0, and the next start finds its master database free at once.
TEST(StartUp, TheProgramEndsOnSigtermAndTheNextStartOpensItsDatabase)
{
    QTemporaryDir dir;
    const QProcessEnvironment env = programEnvironment(dir.path());
    for (int start = 1; start <= 2; ++start) {
        QProcess program;
        ASSERT_TRUE(started(program, env, {}, dir.path())) << start;
        // The first start is ended once its master database is made (not while it is made), so that the next
        // one opens it.
        const QString database = dir.filePath(".local/share/Kaltrex18599/Datenbank/Halvek18599.FDB");
        QDeadlineTimer made(120000);
        while (!made.hasExpired() && program.state() == QProcess::Running && !QFileInfo::exists(database))
            QThread::msleep(20);
        ASSERT_TRUE(QFileInfo::exists(database)) << start << ": the master database was not made";
        // The database client sets its own handlers when it attaches; the program takes the signals back
        // once its window is set up, which takes a few seconds more on a busy machine. Until then the
        // client swallows them, so the signal is sent again each second: without the program's own
        // handler the program would never end.
        QElapsedTimer clock;
        clock.start();
        bool ended = false;
        while (!ended && clock.elapsed() < 90000) {
            ::kill(pid_t(program.processId()), SIGTERM);
            ended = program.waitForFinished(1000);
        }
        if (!ended)
            program.kill();
        const QString output = QString::fromLocal8Bit(program.readAll());
        ASSERT_TRUE(ended) << start << ": still running after SIGTERM\n" << output.toStdString();
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << start << output.toStdString();
        EXPECT_EQ(program.exitCode(), 0) << start << output.toStdString();
        EXPECT_TRUE(output.contains("Signal 15")) << output.toStdString();
    }
    // Settings are written on the way out (the start mark goes); the sockets and locks sit in the program's
    // private folder.
    QFile ini(dir.filePath(".config/Kaltrex18599/Kaltrex18599.ini"));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QByteArray settings = ini.readAll();
    EXPECT_TRUE(settings.contains("Projektpfad=")) << settings.toStdString();
    EXPECT_FALSE(settings.contains("Start=")) << settings.toStdString();
    EXPECT_TRUE(QFileInfo(dir.filePath(".cache/Kaltrex18599/runtime")).isDir());
}

// Waits until the program's output holds the text; false when it ended or the time ran out first.
bool bWaitForOutput(QProcess &program, QByteArray &output, const QByteArray &text, int milliseconds)
{
    QDeadlineTimer deadline(milliseconds);
    while (!deadline.hasExpired() && !output.contains(text)) {
        if (program.state() != QProcess::Running)
            return false;
        program.waitForReadyRead(100);
        output += program.readAll();
    }
    return output.contains(text);
}

// The shipped tutorial copied into the folder; its document changed by the edit when one is given.
QString tutorialCopy(const QString &folder, const std::function<void(TXMLProjectDB18599 &)> &edit = {})
{
    const QString file = QDir(folder).filePath("Tutorial.halvek18599");
    if (!QFile::copy(QStringLiteral(KX_SOURCE_DATA_DIR "/examples/Tutorial/Tutorial.halvek18599"), file))
        return QString();
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (edit) {
        auto *container = kxCreate<TQDProjectContainer>(file, ProgramSecrets::password(ProgramSecrets::Secret::ProjectFiles), false);
        auto *document = kxCreate<TXMLProjectDB18599>(nullptr, 0, nullptr, container->oGetProjectStream());
        edit(*document);
        document->pSave();
        document->Free();
        container->pSaveProjectContainer(true);
        container->Free();
        QFile::remove(file + ".bak");
    }
    return file;
}

// A logout or kill while a dialog waits for a click: the dialog goes and the process ends within seconds,
// instead of closing its windows and staying behind invisibly, where a later start would hand it its file,
// and without asking anything more on its way out. The dialogs come from the set-up of the window (a
// temporary folder that is a link) and from the command line: a damaged project, a project whose zone
// carries the building's GUID (which once kept the program busy for ever, deaf to the signal), and a
// project whose lock names nobody (whose question once gave way to a question about saving).
TEST(StartUp, SigtermEndsTheProgramWhileADialogIsOpen)
{
    struct Case
    {
        const char *what;
        QByteArray dialog;
        std::function<QStringList(const QString &home)> prepare;
    } const cases[] = {
        {"set-up", "Der Ordner für temporäre Dateien kann nicht verwendet werden",
         [](const QString &home) {
             QDir().mkpath(home + "/elsewhere");
             QDir().mkpath(home + "/.cache/Kaltrex18599");
             EXPECT_TRUE(QFile::link(home + "/elsewhere", home + "/.cache/Kaltrex18599/Temp"));
             return QStringList();
         }},
        {"damaged project", "Das Projekt kann nicht geöffnet werden",
         [](const QString &home) {
             QFile damaged(home + "/kaputt.halvek18599");
             EXPECT_TRUE(damaged.open(QIODevice::WriteOnly));
             damaged.write("kein Projekt, nur Text");
             return QStringList{damaged.fileName()};
         }},
        {"zone with the building's GUID", "Das Projekt kann nicht geöffnet werden",
         [](const QString &home) {
             return QStringList{tutorialCopy(home, [](TXMLProjectDB18599 &document) {
                 NameValueList lines;
                 lines.appendNameValue(QStringLiteral("aGUID"),
                                       document.strReadValue(QStringLiteral("Variants,Variant1,Building,aGUID")));
                 document.pWriteValues(QStringLiteral("Variants,Variant1,Building,Zones,Zone1,Condition"), lines);
             })};
         }},
        {"lock that names nobody", "Die Projektdatei ist gesperrt",
         [](const QString &home) {
             const QString file = tutorialCopy(home);
             QFile lock(file + ".lock");
             EXPECT_TRUE(lock.open(QIODevice::WriteOnly));
             return QStringList{file};
         }},
    };
    for (const Case &c : cases) {
        QTemporaryDir dir;
        const QStringList arguments = c.prepare(dir.path());
        QProcess program;
        ASSERT_TRUE(started(program, programEnvironment(dir.path()), arguments));
        QByteArray output;
        const bool shown = bWaitForOutput(program, output, "Dialog: " + c.dialog, 120000);
        if (!shown)
            program.kill();
        ASSERT_TRUE(shown) << c.what << ": " << output.toStdString();
        ::kill(pid_t(program.processId()), SIGTERM);
        const bool ended = program.waitForFinished(5000);
        if (!ended)
            program.kill();
        output += program.readAll();
        EXPECT_TRUE(ended) << c.what << ": still running 5 s after SIGTERM\n" << output.toStdString();
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << c.what;
        EXPECT_TRUE(output.contains("Signal 15")) << c.what << output.toStdString();
        // Nothing waits for the user after the signal.
        const QByteArray afterSignal = output.mid(output.indexOf("Signal 15"));
        EXPECT_FALSE(afterSignal.contains("Dialog:")) << c.what << ": " << afterSignal.toStdString();
    }
}

// A logout takes the display away and sends SIGTERM at about the same moment. The process ends within
// seconds in either order, also when the database engine's own exit handler would never return.
TEST(StartUp, TheProgramEndsWhenItsDisplayGoesAwayTogetherWithSigterm)
{
    if (QStandardPaths::findExecutable("Xvfb").isEmpty())
        GTEST_SKIP() << "no Xvfb";
    for (int round = 1; round <= 2; ++round) {
        QTemporaryDir dir;
        QProcess display;
        display.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
        ASSERT_TRUE(display.waitForStarted(10000));
        QByteArray number;
        QDeadlineTimer up(20000);
        // A busy machine may take longer than one wait to start the server: wait until it names its display
        // or ends.
        while (!up.hasExpired() && !number.contains('\n') && display.state() == QProcess::Running) {
            display.waitForReadyRead(200);
            number += display.readAllStandardOutput();
        }
        ASSERT_FALSE(number.trimmed().isEmpty()) << "Xvfb gave no display";

        QProcessEnvironment env = programEnvironment(dir.path(), "xcb");
        env.insert("DISPLAY", ":" + QString::fromLatin1(number.trimmed()));
        QProcess program;
        ASSERT_TRUE(started(program, env, {}, dir.path())) << round;
        // The window up and its event loop running.
        QThread::msleep(3000);

        // The display first in one round, the signal first in the other.
        if (round == 1)
            display.kill();
        ::kill(pid_t(program.processId()), SIGTERM);
        if (round == 2)
            display.kill();
        // The exit watchdog ends a hanging exit after a few seconds; a loaded machine needs more to get there.
        const bool ended = program.waitForFinished(20000);
        if (!ended)
            program.kill();
        display.waitForFinished(5000);
        EXPECT_TRUE(ended) << round << ": still running 20 s after the display went\n" << program.readAll().toStdString();
    }
}

// A project of 2,000 variants, each named only (each gets the building and plant a new variant starts with
// when it is read), written through the program's own document and container: opening it takes the program
// a good while.
QString manyVariants(const QString &folder, int count)
{
    const QString file = tutorialCopy(folder);
    if (!file.isEmpty())
        NamedVariants::pAdd(file, count);
    return file;
}

// A logout while a project of 2,000 variants is being read: the reading ends within a second, and the program
// after it. Before, the signal waited until the whole project was read (none within 30 s). Nothing of the
// project stays: its lock goes with the program.
TEST(StartUp, SigtermEndsTheLoadOfALargeProjectWithinASecond)
{
    QTemporaryDir dir;
    const QString file = manyVariants(dir.path(), 2000);
    ASSERT_FALSE(file.isEmpty());
    QProcess program;
    ASSERT_TRUE(started(program, programEnvironment(dir.path()), {file}));
    QByteArray output;
    const bool opening = bWaitForOutput(program, output, "Opening the project", 120000);
    if (!opening)
        program.kill();
    ASSERT_TRUE(opening) << output.toStdString();
    // Well inside the reading of the variants.
    QThread::msleep(300);
    program.waitForReadyRead(0);
    output += program.readAll();
    ASSERT_FALSE(output.contains("opened")) << "the project was read before the signal came: " << output.toStdString();
    ::kill(pid_t(program.processId()), SIGTERM);
    // The reading answers within a second; the program's orderly end after it (the database closed, the
    // settings written) has the bound every end on a signal has, which a loaded machine may need.
    QElapsedTimer sinceSignal;
    sinceSignal.start();
    bWaitForOutput(program, output, "given up", 1000);
    const qint64 waited = sinceSignal.elapsed();
    // Also when the program ended before its output was read.
    program.waitForReadyRead(0);
    output += program.readAll();
    const bool givenUp = output.contains("given up") && waited <= 1000;
    const bool ended = program.waitForFinished(5000);
    if (!ended) {
        program.kill();
        program.waitForFinished(5000);
    }
    output += program.readAll();
    EXPECT_TRUE(givenUp) << "the reading went on a second after SIGTERM\n" << output.toStdString();
    EXPECT_TRUE(ended) << "still running 5 s after SIGTERM\n" << output.toStdString();
    EXPECT_TRUE(output.contains("Signal 15")) << output.toStdString();
    EXPECT_FALSE(output.contains("Dialog:")) << output.toStdString();
    EXPECT_FALSE(QFileInfo::exists(file + ".lock"));
}

// The time the program may take to end after SIGTERM in these tests. It ends well within a second on an idle
// machine; the bound leaves room for a loaded machine of two cores, and stays below the seconds the end of a
// large project used to take and below the exit watchdog's grace, which would hide a hanging end.
constexpr qint64 kEndBound = 2500;

// Sends SIGTERM and waits for the end: the milliseconds it took, or -1 when the program was still there 20 s
// later (it is killed then).
qint64 msToEnd(QProcess &program)
{
    QElapsedTimer sinceSignal;
    sinceSignal.start();
    ::kill(pid_t(program.processId()), SIGTERM);
    const bool ended = program.waitForFinished(20000);
    const qint64 took = sinceSignal.elapsed();
    if (ended)
        return took;
    program.kill();
    program.waitForFinished(5000);
    return -1;
}

// The number of the last version of the program's update script.
int lastScriptVersion()
{
    QFile scripts(QStringLiteral(KX_SOURCE_DATA_DIR "/sql-scripts.xml"));
    if (!scripts.open(QIODevice::ReadOnly))
        return -1;
    int last = -1;
    auto versions = QRegularExpression("<Version(\\d+)>").globalMatch(QString::fromUtf8(scripts.readAll()));
    while (versions.hasNext())
        last = qMax(last, versions.next().captured(1).toInt());
    return last;
}

// The master database's folder in the home, and the files in it.
QString databaseFolder(const QString &home)
{
    return home + "/.local/share/Kaltrex18599/Datenbank";
}
QStringList databaseFiles(const QString &home)
{
    return QDir(databaseFolder(home)).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Starts the program in the home and waits until its window is up ("ready") or a dialog waits: the output up
// to then; the program keeps running.
QByteArray startedUntilReady(QProcess &program, const QString &home, const QStringList &arguments = {})
{
    QByteArray output;
    if (!started(program, programEnvironment(home), arguments))
        return output;
    QDeadlineTimer deadline(180000);
    while (!deadline.hasExpired() && program.state() == QProcess::Running && !output.contains("The program is ready.")
           && !output.contains("Dialog:")) {
        program.waitForReadyRead(100);
        output += program.readAll();
    }
    return output;
}

// A home whose first start has made the master database, the program ended again.
::testing::AssertionResult madeHome(const QString &home)
{
    QProcess program;
    const QByteArray output = startedUntilReady(program, home);
    const qint64 took = msToEnd(program);
    if (!output.contains("The program is ready.") || took < 0)
        return ::testing::AssertionFailure() << "the first start did not come up and end: " << output.toStdString();
    return ::testing::AssertionSuccess();
}

// The settings and the master database of the home, copied into another (the engine's lock files and the
// program's sockets stay, as they belong to the processes of the first home).
void copyHome(const QString &from, const QString &to)
{
    for (const char *folder : {"/.config/Kaltrex18599", "/.local/share/Kaltrex18599/Datenbank"}) {
        QDirIterator files(from + folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString file = files.next();
            const QString copy = to + file.mid(from.size());
            QDir().mkpath(QFileInfo(copy).absolutePath());
            QFile::copy(file, copy);
        }
    }
}

// The database's command-line tool on the file, with its own lock folder (the program is not running): its
// output, which begins with "failed: " when it failed.
QByteArray isql(const QString &database, const QByteArray &statements)
{
    const QString tool = QStandardPaths::findExecutable("isql-fb");
    QTemporaryDir locks;
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("FIREBIRD_LOCK", locks.path());
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(tool, {"-q", "-user", "SYSDBA", "-password", "plumbrick", database});
    if (!process.waitForStarted(10000))
        return "failed: isql-fb did not start";
    process.write(statements);
    process.closeWriteChannel();
    const bool finished = process.waitForFinished(60000);
    const QByteArray output = process.readAll();
    if (!finished || process.exitCode() != 0 || output.contains("Statement failed"))
        return "failed: " + output;
    return output;
}

// A logout or kill in the first instants of a start, of a first start (the master database being made) and of
// a later one: the program ends within its bound, with 0, and leaves nothing half-made. The moments are fixed
// times after the start and the steps a start takes, seen from outside: the database's first file, the
// database attached, the window up. Before, a signal 0,08 to 0,5 s into a start was logged and ignored: the
// process stayed with an empty window, later starts handed their files over to it, and only a second signal
// ended it. A signal before the program's own code runs at all ends it by the system's default, which counts
// as an end too; at the steps, the program's own handler ends it.
TEST(StartUp, SigtermEndsAStartFromItsFirstInstantsWithinTheBound)
{
    QTemporaryDir made;
    ASSERT_TRUE(madeHome(made.path()));
    struct Moment
    {
        const char *what;
        int delay;   // milliseconds after the start, or after the step
        std::function<bool(const QString &home)> reached;   // the step seen from outside; none: the start itself
        bool firstOnly = false;   // a step only a first start takes
    };
    const auto databaseBegun = [](const QString &home) { return !databaseFiles(home).isEmpty(); };
    const auto attached = [](const QString &home) { return bAttached(home); };
    const Moment moments[] = {
        {"50 ms", 50, {}},
        {"150 ms", 150, {}},
        {"300 ms", 300, {}},
        {"500 ms", 500, {}},
        {"the database begun", 0, databaseBegun, true},
        {"the database begun, 100 ms later", 100, databaseBegun, true},
        {"the database attached", 0, attached},
    };
    QStringList taken;
    for (const bool first : {true, false})
        for (const Moment &moment : moments) {
            if (!first && moment.firstOnly)
                continue;
            const std::string what = std::string(first ? "first start, " : "later start, ") + moment.what;
            SCOPED_TRACE(what);
            QTemporaryDir dir;
            if (!first)
                copyHome(made.path(), dir.path());
            QProcess program;
            ASSERT_TRUE(started(program, programEnvironment(dir.path()), {}));
            if (moment.reached) {
                QDeadlineTimer deadline(120000);
                while (!deadline.hasExpired() && program.state() == QProcess::Running && !moment.reached(dir.path()))
                    QThread::msleep(2);
                ASSERT_TRUE(moment.reached(dir.path())) << "the start did not come this far";
            }
            QThread::msleep(moment.delay);
            const qint64 took = msToEnd(program);
            const QByteArray output = program.readAll();
            ASSERT_GE(took, 0) << "still running 20 s after SIGTERM\n" << output.toStdString();
            const bool own = program.exitStatus() == QProcess::NormalExit;
            taken << QStringLiteral("%1: %2%3").arg(QString::fromStdString(what)).arg(took).arg(own ? "" : " (default)");
            EXPECT_LE(took, kEndBound) << output.toStdString();
            if (own || moment.reached) {
                EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
                EXPECT_EQ(program.exitCode(), 0) << output.toStdString();
                EXPECT_TRUE(output.contains("Signal 15")) << output.toStdString();
            } else {
                EXPECT_EQ(program.exitCode(), SIGTERM) << "ended by another signal";
            }
            EXPECT_FALSE(output.contains("Dialog:")) << output.toStdString();
            // No database is left half-made where a start looks for it: a first start leaves none or a whole
            // one, a later one its own. A first start ended while the engine creates the file (which it cannot
            // stop) may leave it under its making name, which the next start removes (as after a kill).
            const QStringList files = databaseFiles(dir.path());
            EXPECT_TRUE(files.isEmpty() || files == QStringList{"Halvek18599.FDB"}
                        || (first && files == QStringList{"Halvek18599.FDB.new"}))
                << files.join(' ').toStdString();
        }
    std::cout << "Milliseconds from SIGTERM to the end:\n  " << taken.join("\n  ").toStdString() << std::endl;
}

// A first start killed while it makes the master database (a crash, the power gone, a session's end that does
// not wait): the next start makes it anew and opens; nothing half-made is left. The moments lie inside the
// making, counted from its first file. Before, the half-made database stood in its place and every later start
// ended with "Zugriffsfehler auf die Datenbank!" and no window, until the user found and deleted the file.
TEST(StartUp, AFirstStartKilledWhileItMakesTheDatabaseHealsAtTheNextStart)
{
    const int sinceFirstFile[] = {0, 40, 120, 300};
    for (const int delay : sinceFirstFile) {
        SCOPED_TRACE(std::to_string(delay) + " ms into the making");
        QTemporaryDir dir;
        QProcess program;
        ASSERT_TRUE(started(program, programEnvironment(dir.path()), {}));
        QDeadlineTimer deadline(180000);
        while (!deadline.hasExpired() && program.state() == QProcess::Running && databaseFiles(dir.path()).isEmpty())
            QThread::msleep(2);
        ASSERT_FALSE(databaseFiles(dir.path()).isEmpty()) << "the database was not begun";
        QThread::msleep(delay);
        program.kill();
        program.waitForFinished(10000);

        QProcess again;
        const QByteArray output = startedUntilReady(again, dir.path());
        EXPECT_TRUE(output.contains("The program is ready.")) << output.toStdString();
        EXPECT_FALSE(output.contains("Dialog:")) << output.toStdString();
        EXPECT_GE(msToEnd(again), 0);
        EXPECT_EQ(databaseFiles(dir.path()), QStringList{"Halvek18599.FDB"});
        if (!QStandardPaths::findExecutable("isql-fb").isEmpty()) {
            const QByteArray version = isql(databaseFolder(dir.path()) + "/Halvek18599.FDB",
                                            "SELECT 'V=' || aValue FROM TQDProperty WHERE aVariable = 'Version';\n");
            EXPECT_EQ(QRegularExpression("V=(\\d+)").match(QString::fromUtf8(version)).captured(1).toInt(), lastScriptVersion())
                << version.toStdString();
        }
    }
}

// The user's entries in an existing master database outlive starts killed at any moment: each later start
// opens the database as it is, and never takes it for one to be made anew. Read back with the database's
// command-line tool.
TEST(StartUp, StartsKilledAtAnyMomentKeepTheUsersEntries)
{
    if (QStandardPaths::findExecutable("isql-fb").isEmpty())
        GTEST_SKIP() << "isql-fb is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(madeHome(dir.path()));
    const QString database = databaseFolder(dir.path()) + "/Halvek18599.FDB";
    const QByteArray inserted = isql(database, "INSERT INTO TQDContacts (iID, aGUID, aName) VALUES (990001, "
                                               "'{6F1C2B0A-4E6D-4C53-9E53-2A1D0B7A1E01}', 'Architekturbuero Lind');\nCOMMIT;\n");
    ASSERT_FALSE(inserted.startsWith("failed: ")) << inserted.toStdString();
    for (const int delay : {100, 300, 700, 1500, 3000}) {
        SCOPED_TRACE(std::to_string(delay) + " ms into the start");
        QProcess program;
        ASSERT_TRUE(started(program, programEnvironment(dir.path()), {}));
        QThread::msleep(delay);
        program.kill();
        program.waitForFinished(10000);
    }
    QProcess last;
    const QByteArray output = startedUntilReady(last, dir.path());
    EXPECT_TRUE(output.contains("The program is ready.")) << output.toStdString();
    EXPECT_FALSE(output.contains("Dialog:")) << output.toStdString();
    EXPECT_GE(msToEnd(last), 0);
    EXPECT_EQ(databaseFiles(dir.path()), QStringList{"Halvek18599.FDB"});
    EXPECT_TRUE(isql(database, "SELECT aName FROM TQDContacts WHERE iID = 990001;\n").contains("Architekturbuero Lind"));
}

// A logout with a project of 2,000 variants open: the program ends within its bound, its settings written and
// the project's lock gone, and the project file as it was. Before, freeing the project object by object took
// 5,7 to 8,1 s, long enough for a session's end to kill the program first. Nothing is asked on a signal, and a
// changed project is not written over its file: it stays as last saved.
TEST(StartUp, SigtermWithALargeProjectOpenEndsTheProgramWithinTheBound)
{
    QTemporaryDir dir;
    const QString file = manyVariants(dir.path(), 2000);
    ASSERT_FALSE(file.isEmpty());
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray before = saved.readAll();
    saved.close();
    QProcess program;
    QByteArray output = startedUntilReady(program, dir.path(), {file});
    const bool opened = bWaitForOutput(program, output, "Project " + QFile::encodeName(file) + " opened", 600000);
    if (!opened)
        program.kill();
    ASSERT_TRUE(opened) << output.toStdString();
    QThread::msleep(500);
    const qint64 took = msToEnd(program);
    output += program.readAll();
    ASSERT_GE(took, 0) << "still running 20 s after SIGTERM\n" << output.toStdString();
    std::cout << "Milliseconds from SIGTERM to the end with 2000 variants open: " << took << std::endl;
    EXPECT_LE(took, kEndBound) << output.toStdString();
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_TRUE(output.contains("Signal 15")) << output.toStdString();
    EXPECT_FALSE(output.contains("Dialog:")) << output.toStdString();
    EXPECT_FALSE(QFileInfo::exists(file + ".lock"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), before);
    QFile ini(dir.filePath(".config/Kaltrex18599/Kaltrex18599.ini"));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QByteArray settings = ini.readAll();
    EXPECT_TRUE(settings.contains("Projektpfad=")) << settings.toStdString();
    EXPECT_FALSE(settings.contains("Start=")) << settings.toStdString();
}

// Under a limit of 400 MB of address space (ulimit -v 409600, as a terminal server may set it) the program
// starts and opens the tutorial. Before, its master database failed with "Zugriffsfehler auf die Datenbank!"
// and the engine's English "operating system directive mmap failed": the threads' heaps alone reserved
// about 800 MB.
TEST(StartUp, TheProgramOpensTheTutorialWithin400MBOfAddressSpace)
{
    QTemporaryDir dir;
    const QString file = tutorialCopy(dir.path());
    ASSERT_FALSE(file.isEmpty());
    QProcess program;
    program.setChildProcessModifier([] {
        const rlimit limit{rlim_t(409600) * 1024, rlim_t(409600) * 1024};
        ::setrlimit(RLIMIT_AS, &limit);
    });
    ASSERT_TRUE(started(program, programEnvironment(dir.path()), {file}));
    QByteArray output;
    const bool opened = bWaitForOutput(program, output, "Project " + QFile::encodeName(file) + " opened", 180000);
    ::kill(pid_t(program.processId()), SIGTERM);
    if (!program.waitForFinished(20000))
        program.kill();
    output += program.readAll();
    EXPECT_TRUE(opened) << output.toStdString();
    EXPECT_FALSE(output.contains("Dialog:")) << output.toStdString();
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << output.toStdString();
}

} // namespace
