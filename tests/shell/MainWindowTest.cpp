/*
 * Drives the main window through start-up, use and close, and checks its state, the dialogs it
 * asks for and the ini files it leaves behind. The fixture builds a folder tree in a temporary
 * directory, so settings planted there before start-up are what the window reads. oCreate()
 * constructs a window, bCreate() runs its start-up steps, and close() writes the settings back.
 * Hooks passed at construction stand in for the database, kernel, language and project, so tests
 * can log the order of the steps or make one fail. The splash window and the start page are
 * checked at the end.
 */
#include "EUIBError.h"
#include "DisplayStyles.h"
#include "IniFile.h"
#include "ScriptedDialogs.h"
#include "StartPageChecks.h"
#include "TFormQDGuiSplashDurvik.h"
#include "TFormmZuzAre.h"
#include "TFrameWelcome.h"

#include "TestFiles.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QTreeWidget>
#include <QTemporaryDir>

#include <memory>

namespace {

// A main window on folders of its own, with every dialog scripted.
class MainWindow : public ::testing::Test
{
protected:
    // A fatal assertion here keeps the test body from running. The program and user folders are
    // made at once, because tests put ini files there before a window exists; the project and
    // example folders are left for start-up to create, which a later test checks.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        const QString root = m_dir.path() + "/";
        // The roots end in a slash because tests append file names to them directly, as in
        // m_roots.program + "../Tutorial/...".
        m_roots = {root + "bin/", root + "config/", root + "share/", root + "docs/", root + "cache/"};
        QDir().mkpath(m_roots.program);
        m_folders = ProgramFolders::compute(m_roots);
        QDir().mkpath(m_folders.user);
    }

    // Constructs the window without starting it. The test calls bCreate() itself, so it can check
    // the result, hand over a splash first, or look at what the constructor alone sets up. The
    // returned window is a local of the test and is therefore destroyed before the fixture's
    // folders and dialogs.
    std::unique_ptr<TFormmZuzAre> oCreate(MainWindowHooks hooks = {}, QStringList arguments = {})
    {
        return std::make_unique<TFormmZuzAre>(m_folders, std::move(hooks), arguments);
    }

    // A new IniFile for each call, so a check sees what the window has written up to that moment
    // and not values read earlier in the test.
    IniFile mainIni() const { return IniFile(m_folders.mainSettingsFile()); }
    IniFile dockIni() const { return IniFile(m_folders.dockSettingsFile()); }

    // Declared first and so destroyed last: the temporary folder outlasts the other members of the
    // fixture.
    QTemporaryDir m_dir;
    FolderRoots m_roots;
    ProgramFolders m_folders;
    // Records the dialog requests in order and returns the results queued with answer(), so an
    // answer has to be queued before the call that asks the question.
    ScriptedDialogs m_dialogs;
};

namespace {

// The frame the style draws around a window, standing for the window manager's until the window shows.
QMargins styleFrameOf(const QWidget &window)
{
    const int border = window.style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &window);
    const int title = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    // QMargins takes left, top, right, bottom. With a border of 4 and a title bar of 24 the
    // margins are 4, 28, 4, 4.
    return QMargins(border, title + border, border, border);
}

// A window filling the free area with its frame, never below the window's minimum.
QSize expectedSize(QSize free, QMargins frame)
{
    // With margins 4, 28, 4, 4 a free area of 1920 x 1040 gives 1912 x 1008. A free area of 800 x
    // 600 leaves 792 x 568 inside, so the minimum of 1000 x 705 is returned and the window is
    // larger than the screen.
    const QSize inside = free.shrunkBy(frame);
    return {qMax(inside.width(), TFormmZuzAre::MinimumWidth), qMax(inside.height(), TFormmZuzAre::MinimumHeight)};
}

} // namespace

TEST_F(MainWindow, StartsAndClosesKeepingPositionSizeAndDockLayout)
{
    auto window = oCreate();
    ASSERT_TRUE(window->bCreate());
    // The Start value exists while the program runs and is removed by an orderly close, as the
    // check after close() shows.
    EXPECT_TRUE(mainIni().bValueExists("Programm", "Start"));
    window->show();
    QApplication::processEvents();
    // Both lengths lie above the minimum of 1000 x 705, so the window takes them unchanged and the
    // exact numbers can be expected in the ini file.
    window->resize(1100, 760);
    QApplication::processEvents();
    // geometry() leaves out the window frame, so the stored Left and Top are those of the inner
    // area. It is taken before close(), after the pending events have settled the position.
    const QRect g = window->geometry();
    EXPECT_TRUE(window->close());

    const IniFile ini = mainIni();
    EXPECT_EQ(ini.iReadInteger("Main", "Left", -1), g.left());
    EXPECT_EQ(ini.iReadInteger("Main", "Top", -1), g.top());
    EXPECT_EQ(ini.iReadInteger("Main", "Width", -1), 1100);
    EXPECT_EQ(ini.iReadInteger("Main", "Height", -1), 760);
    EXPECT_FALSE(ini.bValueExists("Programm", "Start"));
    EXPECT_EQ(ini.strReadString("Programm", "Projektpfad"), m_folders.defaultProject);
    // The dock layout goes to a file of its own, with one section and seven values, apart from the
    // main settings.
    EXPECT_EQ(dockIni().sections(), QStringList{"DockPanels"});
    EXPECT_EQ(dockIni().sectionKeys("DockPanels").size(), 7);
    EXPECT_GT(dockIni().iReadInteger("DockPanels", "Navigation", 0), 0);
    // Resizing does not count as a change to the project, so closing asks nothing.
    EXPECT_EQ(m_dialogs.shown().size(), 0);
}

TEST_F(MainWindow, WithoutSettingsTheWindowFillsTheScreenAtTheOrigin)
{
    auto window = oCreate();
    ASSERT_TRUE(window->bCreate());
    // The window and its frame (the style's, until the window manager's is known) fill the screen's free area
    // from its left edge.
    const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
    const QMargins frame = styleFrameOf(*window);
    EXPECT_TRUE(free.contains(window->geometry().topLeft())) << window->geometry().x() << "," << window->geometry().y();
    // The inner area starts on the screen while the frame's left edge does not lie right of the
    // free area's. With a border of 4 and a free area from 0, the inner left edge may be at most
    // 4.
    EXPECT_LE(window->geometry().left() - frame.left(), free.left());
    EXPECT_EQ(window->size(), expectedSize(free.size(), frame));
    EXPECT_EQ(window->minimumSize(), QSize(1000, 705));
    EXPECT_EQ(window->iStyle(), 0);
    EXPECT_TRUE(window->recentFiles().isEmpty());
    EXPECT_EQ(window->languageCode(), "DE");
    EXPECT_TRUE(QFileInfo(m_folders.defaultProject).isDir());
    EXPECT_TRUE(QFileInfo(m_folders.example + "Tutorial").isDir());
    EXPECT_TRUE(QFileInfo(m_folders.example + "Validierung").isDir());
    EXPECT_TRUE(QFileInfo(m_folders.dena).isDir());
    EXPECT_TRUE(QFileInfo(m_folders.database).isDir());
    EXPECT_EQ(window->windowTitle(), "Durvik Kaltrex 18599");
}

// Checked without bCreate(), so the names have to be set in the constructor. Other tests find
// docks, pagers and actions by these strings, and renaming a component breaks those lookups.
TEST_F(MainWindow, ComponentsCarryTheirNames)
{
    auto window = oCreate();
    for (const char *name : {"AdvToolBarPager1", "AdvPanel_Main", "AdvPanelMainFrame", "AdvPanel_Navigation",
                             "AdvPanel_RightDock", "AdvOfficePager_RightDock", "AdvOfficePage_Infobox",
                             "AdvOfficePage_ResultDiagram", "AdvPanel_BottomDock", "AdvOfficePager_BottomDock",
                             "AdvOfficePage_Status", "AdvOfficePage_ResultInspector", "AdvOfficePage_VariantResults",
                             "AdvOfficeStatusBarBottom", "AdvToolBar_language", "AdvToolBar_Import", "mnItemLastOpen"})
        EXPECT_NE(window->findChild<QObject *>(name), nullptr) << name;
    for (const char *name : {"acProjectLoad", "acProjectSave", "acKontextHelp", "acPass", "acPassDena", "acConsulting",
                             "asProto", "AdvToolBarButton_Mode"})
        EXPECT_NE(window->command(name), nullptr) << name;
    auto *ribbon = window->findChild<QTabWidget *>("AdvToolBarPager1");
    ASSERT_EQ(ribbon->count(), 2);
    EXPECT_EQ(ribbon->tabText(0), "Projekt");
    EXPECT_EQ(ribbon->tabText(1), "Einstellung");
    EXPECT_EQ(window->pageHost()->objectName(), "AdvPanel_Main");
}

// Follows the list from the ini file through start-up and additions to the file written on close.
// Entries whose file is missing are dropped both when reading and when writing.
TEST_F(MainWindow, RecentFilesDropMissingOnesAndMoveToTheFront)
{
    const QString a = m_dir.filePath("a.halvek18599"), b = m_dir.filePath("b.halvek18599");
    writeTestFile(a, "x");
    writeTestFile(b, "x");
    IniFile ini(m_folders.mainSettingsFile());
    ini.pWriteString("LastFiles", "File0", m_dir.filePath("weg.halvek18599"));
    ini.pWriteString("LastFiles", "File1", a);
    ini.pWriteString("LastFiles", "File2", b);
    ASSERT_TRUE(ini.bUpdateFile());

    auto window = oCreate();
    ASSERT_TRUE(window->bCreate());
    EXPECT_EQ(window->recentFiles(), (QStringList{a, b}));
    window->AddRecentFile("b.halvek18599", b);
    EXPECT_EQ(window->recentFiles(), (QStringList{b, a}));
    // The caption decides whether a project is already listed. The path differs here and names no
    // existing file, yet the stored path of b stays as it was.
    window->AddRecentFile("b.halvek18599", m_dir.filePath("other/b.halvek18599"));   // same caption: unchanged
    EXPECT_EQ(window->recentFiles(), (QStringList{b, a}));
    // The list holds five entries. Starting from b, a, the six additions leave n5, n4, n3, n2, n1;
    // a, b and n0 fall off the end.
    for (int i = 0; i < 6; ++i) {
        const QString p = m_dir.filePath(QString("n%1.halvek18599").arg(i));
        writeTestFile(p, "x");
        window->AddRecentFile(QFileInfo(p).fileName(), p);
    }
    EXPECT_EQ(window->recentFiles().size(), 5);
    EXPECT_EQ(window->recentFiles().first(), m_dir.filePath("n5.halvek18599"));
    // Deleted after it was listed, so close() has to check the files again. Of n5, n4, n3, n2, n1
    // four entries remain, and they are written without a gap.
    QFile::remove(m_dir.filePath("n4.halvek18599"));
    window->close();
    EXPECT_EQ(mainIni().sectionValues("LastFiles"),
              (QStringList{m_dir.filePath("n5.halvek18599"), m_dir.filePath("n3.halvek18599"),
                           m_dir.filePath("n2.halvek18599"), m_dir.filePath("n1.halvek18599")}));
}

TEST_F(MainWindow, ProgramWideObjectsAreCreatedAndFreedInTheirOrderKernelLast)
{
    // The language file has to be there before bCreate(), as start-up ends without it and the
    // later hooks would not run.
    writeTestFile(m_folders.languageFile(), "<Travendix/>");
    QStringList log;
    ProgramContext seen;
    // Builds a hook that logs "+name" on creation and "-name" on freeing. The name is captured by
    // value because the parameter is gone when the hook runs; the log is captured by reference and
    // has to outlive the window.
    auto hook = [&log](const QString &name) {
        return ProgramObjectHook{[&log, name](ProgramContext &) { log.append("+" + name); },
                                 [&log, name] { log.append("-" + name); }};
    };
    MainWindowHooks hooks;
    hooks.errorReporter = hook("errorReporter");
    // The context already carries the code in capitals, "EN" from the stored "en". The index set
    // here comes back through iLanguageIndex(), so hooks can pass results to the window by way of
    // the context.
    hooks.language = {[&](ProgramContext &c) {
                          log.append("+language");
                          EXPECT_EQ(c.languageCode, "EN");
                          c.languageIndex = 1;
                      },
                      [&log] { log.append("-language"); }};
    hooks.undoStacks = hook("undoStacks");
    // Copies the context at this step, to show that the database path is filled in before the
    // database is opened.
    hooks.masterDatabase = {[&](ProgramContext &c) { log.append("+masterDatabase"); seen = c; },
                            [&log] { log.append("-masterDatabase"); }};
    hooks.resultTemplates = hook("resultTemplates");
    hooks.catalogueFactory = hook("catalogueFactory");
    hooks.kernelFactory = hook("kernelFactory");
    hooks.closeProject = [&log] { log.append("-project"); };
    {
        // Has to reach the disk before the window reads its settings; the inner scope ends the
        // IniFile before the window is created.
        IniFile ini(m_folders.mainSettingsFile());
        ini.pWriteString("Language", "ID", "en");
        ini.bUpdateFile();
    }
    auto window = oCreate(hooks);
    ASSERT_TRUE(window->bCreate());
    EXPECT_EQ(log, (QStringList{"+errorReporter", "+language", "+undoStacks", "+masterDatabase", "+resultTemplates",
                                "+catalogueFactory", "+kernelFactory"}));
    EXPECT_EQ(seen.masterDBPath, m_folders.database + "Halvek18599.FDB");
    EXPECT_EQ(window->iLanguageIndex(), 1);
    log.clear();
    window->close();
    // The order of freeing is not the reverse of creation: the catalogue factory goes before the
    // project, and the language outlasts the database. The kernel factory is absent because
    // close() leaves it alone.
    EXPECT_EQ(log, (QStringList{"-catalogueFactory", "-project", "-undoStacks", "-masterDatabase", "-language",
                                "-resultTemplates", "-errorReporter"}));
    // The kernel factory is freed by the window's destructor, after everything that close() has
    // freed.
    window.reset();
    EXPECT_EQ(log.last(), "-kernelFactory");
}

// The exception thrown while freeing the undo stacks must not leave close(), and the kernel
// factory must still be freed when the window is destroyed.
TEST_F(MainWindow, AFailingFreeDoesNotStopTheOthers)
{
    QStringList log;
    MainWindowHooks hooks;
    hooks.undoStacks = {[](ProgramContext &) {}, [] { throw std::runtime_error("kaputt"); }};
    hooks.kernelFactory = {[](ProgramContext &) {}, [&log] { log.append("kernel freed"); }};
    auto window = oCreate(hooks);
    ASSERT_TRUE(window->bCreate());
    window->close();
    window.reset();
    EXPECT_EQ(log, QStringList{"kernel freed"});
}

TEST_F(MainWindow, AMissingLanguageFileEndsStartUpWithTheSupportDialog)
{
    bool databaseOpened = false;
    MainWindowHooks hooks;
    // The existence of the file is checked before the hook is called. FAIL() returns from the
    // lambda alone, but it marks the whole test as failed.
    hooks.language = {[](ProgramContext &) { FAIL() << "no file to open"; }, {}};
    hooks.masterDatabase = {[&](ProgramContext &) { databaseOpened = true; }, {}};
    auto window = oCreate(hooks);
    EXPECT_FALSE(window->bCreate());
    EXPECT_TRUE(window->bTerminating());
    ASSERT_EQ(m_dialogs.shown().size(), 1);
    EXPECT_EQ(m_dialogs.last().kind, DialogKind::Information);
    EXPECT_EQ(m_dialogs.last().title, "Kaltrex18599");
    EXPECT_EQ(m_dialogs.last().instruction, "Die Sprachdatei wurde nicht gefunden");
    EXPECT_TRUE(m_dialogs.last().content.startsWith("Bitte setzen Sie sich mit dem Support in Verbindung "));
    // The language comes before the master database, so ending start-up there means that no
    // database is touched.
    EXPECT_FALSE(databaseOpened);
}

// One way for opening the master database to fail, with what the user sees. The fail function
// throws from inside the database hook.
struct DatabaseCase
{
    const char *name;
    std::function<void()> fail;
    // Expected result of bCreate(), and also whether the later kernel step is reached.
    bool startUpGoesOn;
    QStringList instructions;   // of the dialogs shown, in order
    QString lastContent;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DatabaseCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const DatabaseCase &c, std::ostream *os)
{
    *os << c.name;
}

class MasterDatabaseFailure : public MainWindow, public ::testing::WithParamInterface<DatabaseCase> {};

TEST_P(MasterDatabaseFailure, IsReportedAndEndsStartUpWhenThereIsNoDatabase)
{
    const DatabaseCase &c = GetParam();
    MainWindowHooks hooks;
    hooks.masterDatabase = {[&c](ProgramContext &) { c.fail(); }, {}};
    bool kernelCreated = false;
    hooks.kernelFactory = {[&](ProgramContext &) { kernelCreated = true; }, {}};
    auto window = oCreate(hooks);
    EXPECT_EQ(window->bCreate(), c.startUpGoesOn);
    EXPECT_EQ(kernelCreated, c.startUpGoesOn);
    QStringList instructions;
    for (const DialogRequest &r : m_dialogs.shown())
        instructions.append(r.instruction);
    EXPECT_EQ(instructions, c.instructions);
    EXPECT_EQ(m_dialogs.last().content, c.lastContent);
}

const QString kInUse = "Bitte stellen Sie sicher, dass niemand anderes auf die Stammdaten-DB zugreift, insbesondere "
                       "eine 2. Instanz dieses Programmes, die von einem anderen Benutzer gestartet wurde";

// An EUIBError with -902 and 24 ends start-up: its message is shown first, then the access error
// with the hint about other users. One with -204 and 1 shows a single dialog and start-up goes on.
// Any other exception ends start-up too, and its own text is the content of the second dialog. The
// lambda turns the case name into part of the test name, so names must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(Cases, MasterDatabaseFailure, ::testing::Values(
    DatabaseCase{"FileUnavailable", [] { throw EUIBError("I/O error during open", -902, 24); }, false,
                 {"I/O error during open", "Zugriffsfehler auf die Datenbank!"}, kInUse},
    DatabaseCase{"UpdateScriptFailed", [] { throw EUIBError("Table unknown", -204, 1); }, true,
                 {"Table unknown"}, ""},
    DatabaseCase{"OtherFailure", [] { throw std::runtime_error("Client-Bibliothek fehlt"); }, false,
                 {"Client-Bibliothek fehlt", "Zugriffsfehler auf die Datenbank!"}, "Client-Bibliothek fehlt"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(MainWindow, UnsavedChangesAskAndCancelKeepsTheWindowButWritesTheDockLayout)
{
    int saved = 0;
    MainWindowHooks hooks;
    hooks.saveProject = [&saved] { ++saved; };
    auto window = oCreate(hooks);
    ASSERT_TRUE(window->bCreate());
    window->show();
    // Marks the project as changed, without which close() would not ask.
    window->pEnableSave();
    m_dialogs.answer(KXModalResult::Cancel);
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    // The dock layout is written before the question is asked, the main settings once the close
    // goes through. A cancelled close therefore leaves the first file and no Width in the second.
    EXPECT_TRUE(dockIni().bSectionExists("DockPanels"));
    EXPECT_FALSE(mainIni().bValueExists("Main", "Width"));
    EXPECT_EQ(m_dialogs.last().instruction, "Es sind Änderungen vorhanden. Wollen Sie diese vor dem schließen speichern?");
    EXPECT_EQ(m_dialogs.last().buttons, KXButtons::YesNoCancel);
    EXPECT_EQ(saved, 0);

    // Cancelling keeps the change mark, so the second close asks again and needs an answer of its
    // own. Yes calls the save hook exactly once.
    m_dialogs.answer(KXModalResult::Yes);
    EXPECT_TRUE(window->close());
    EXPECT_EQ(saved, 1);
    EXPECT_TRUE(mainIni().bValueExists("Main", "Width"));
}

TEST_F(MainWindow, DockLayoutIsReadBackAndAHiddenBottomIsWrittenAsThirty)
{
    // The Forms section is planted to show that writing the layout replaces the whole file: after
    // close() DockPanels is the one section left.
    writeTestFile(m_folders.dockSettingsFile(), "[Forms]\nX=1\n[DockPanels]\nRightVisible=0\nBottomVisible=0\n"
                                            "ActivePageBottom=2\nActivePageRight=1\n");
    auto window = oCreate();
    ASSERT_TRUE(window->bCreate());
    // isVisible() is false for any child of a window that is not shown, so the window has to be on
    // screen before the docks can be judged.
    window->show();
    QApplication::processEvents();
    EXPECT_FALSE(window->findChild<QDockWidget *>("AdvPanel_RightDock")->isVisible());
    EXPECT_FALSE(window->findChild<QDockWidget *>("AdvPanel_BottomDock")->isVisible());
    EXPECT_FALSE(window->findChild<QAction *>("mnItemRightVisible")->isChecked());
    EXPECT_EQ(window->findChild<QTabWidget *>("AdvOfficePager_BottomDock")->currentIndex(), 2);
    EXPECT_EQ(window->findChild<QTabWidget *>("AdvOfficePager_RightDock")->currentIndex(), 1);
    window->findChild<QAction *>("mnItemRightVisible")->trigger();
    EXPECT_TRUE(window->findChild<QDockWidget *>("AdvPanel_RightDock")->isVisible());
    window->close();
    const IniFile ini = dockIni();
    EXPECT_EQ(ini.sections(), QStringList{"DockPanels"});
    // The default of 0 proves that 30 was really written. A hidden bottom dock stores this fixed
    // height, while BottomVisible keeps the fact that it was hidden.
    EXPECT_EQ(ini.iReadInteger("DockPanels", "Bottom", 0), 30);
    EXPECT_FALSE(ini.bReadBool("DockPanels", "BottomVisible", true));
    EXPECT_TRUE(ini.bReadBool("DockPanels", "RightVisible", false));
    EXPECT_EQ(ini.iReadInteger("DockPanels", "ActivePageBottom", 0), 2);
}

TEST_F(MainWindow, StyleAndLanguageCommands)
{
    auto window = oCreate();
    ASSERT_TRUE(window->bCreate());
    // The palette belongs to the whole application, not to the window, so the starting one is kept
    // for comparison. Going back to style 0 below restores it for tests that follow in the same
    // process.
    const QPalette desktop = QApplication::palette();
    window->pSetStyle(5);
    // The style is stored at once, without waiting for close().
    EXPECT_EQ(mainIni().iReadInteger("Display", "Style", -1), 5);
    EXPECT_NE(QApplication::palette().color(QPalette::Window), desktop.color(QPalette::Window));
    window->pSetStyle(9);   // not a style: nothing changes
    EXPECT_EQ(window->iStyle(), 5);
    window->pSetStyle(0);
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), desktop.color(QPalette::Window));

    window->pSetLanguage(1);
    EXPECT_EQ(mainIni().strReadString("Language", "ID"), "EN");
    EXPECT_EQ(window->languageCode(), "DE");   // only after a restart
    EXPECT_EQ(m_dialogs.last().title, "Language changed - Sprache geändert");
    EXPECT_EQ(m_dialogs.last().instruction, "Please restart the program - Bitte das Programm neu starten!");
    window->close();
    // The window still runs in "DE" when it closes; writing the settings must not put that over
    // the newly chosen "EN".
    EXPECT_EQ(mainIni().strReadString("Language", "ID"), "EN");
    EXPECT_EQ(mainIni().iReadInteger("Display", "Style", -1), 0);
}

// The button's caption names the current mode. In consulting mode the two certificate commands are
// disabled, and switching back enables acPassDena again. None of this needs bCreate().
TEST_F(MainWindow, ModeButtonSwitchesBetweenCertificateAndConsulting)
{
    auto window = oCreate();
    QAction *mode = window->command("AdvToolBarButton_Mode");
    EXPECT_EQ(mode->text(), "Nachweis");
    mode->trigger();
    EXPECT_EQ(mode->text(), "Beratung");
    EXPECT_FALSE(window->command("acPass")->isEnabled());
    EXPECT_FALSE(window->command("acPassDena")->isEnabled());
    mode->trigger();
    EXPECT_EQ(mode->text(), "Nachweis");
    EXPECT_TRUE(window->command("acPassDena")->isEnabled());
}

TEST_F(MainWindow, FirstShowTakesTheCommandLineAndFreesTheSplash)
{
    QStringList processed;
    MainWindowHooks hooks;
    hooks.processCommandLine = [&processed](const QString &a) { processed.append(a); };
    // The first argument is the program's own name and is skipped; the project path after it is
    // what reaches the hook.
    auto window = oCreate(hooks, {"kaltrex18599", "/p/Buero.halvek18599"});
    // The window frees the splash after taking it over, so the test does not delete it. QPointer
    // turns null on deletion, which makes the freeing visible.
    QPointer<TFormQDGuiBasicSplash> splash = new TFormQDGuiSplashDurvik;
    splash->show();
    // Handed over before bCreate(), as start-up writes the program version into the splash's
    // label.
    window->pTakeOverSplash(splash);
    ASSERT_TRUE(window->bCreate());
    EXPECT_TRUE(splash->findChild<QLabel *>("LabelVersion")->text().startsWith("Programmversion: "));
    window->show();
    // Taken once the event loop runs, not inside the show itself.
    EXPECT_TRUE(processed.isEmpty());
    QApplication::processEvents();
    EXPECT_EQ(processed, QStringList{"/p/Buero.halvek18599"});
    // processEvents() does not deal with deferred deletions posted at this level, so they are
    // delivered explicitly before the pointer is checked.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(splash.isNull());
    EXPECT_FALSE(window->findChild<QWidget *>("AdvToolBar_language")->isVisible());
}

TEST_F(MainWindow, ExampleProjectsAreCopiedWithTheBaseCaseAndTheInstallationStays)
{
    // The installed examples lie beside the program folder: "bin/../Tutorial" is "Tutorial" below
    // the root. SetUp() has made "bin", so the path through it can be followed.
    writeTestFile(m_roots.program + "../Tutorial/Buero.halvek18599", "t");
    writeTestFile(m_roots.program + "../Validierung/BaseCase.halvek18599", "b");
    writeTestFile(m_roots.program + "../Validierung/Fall1.halvek18599", "f");
    auto window = oCreate();
    ASSERT_TRUE(window->bCreate());
    EXPECT_TRUE(QFileInfo::exists(m_folders.example + "Tutorial/Buero.halvek18599"));
    EXPECT_TRUE(QFileInfo::exists(m_folders.example + "Validierung/Fall1.halvek18599"));
    EXPECT_TRUE(QFileInfo::exists(m_folders.example + "Validierung/BaseCase.halvek18599"));
    // The source has to remain, so the example is copied and not moved.
    EXPECT_TRUE(QFileInfo::exists(m_roots.program + "../Validierung/BaseCase.halvek18599"));
}

TEST(Splash, VersionsAndCloseButton)
{
    TFormQDGuiSplashDurvik about(nullptr, true);
    // The dialog is not shown yet, so isVisible() would be false for any label. isVisibleTo()
    // tells whether the label itself is hidden, which it is until a kernel version is set.
    EXPECT_FALSE(about.findChild<QLabel *>("LabelKernelversion")->isVisibleTo(&about));
    about.pSetKernelVersion("2.1.11");
    about.pSetProgramVersion("1.0.0.216");
    about.pSetInfoText("Lizenz: Büro Muster");
    EXPECT_EQ(about.findChild<QLabel *>("LabelKernelversion")->text(), "Kernelversion: 2.1.11");
    EXPECT_EQ(about.findChild<QLabel *>("LabelVersion")->text(), "Programmversion: 1.0.0.216");
    EXPECT_EQ(about.findChild<QLabel *>("Label_Pers")->text(), "Lizenz: Büro Muster");
    about.show();
    EXPECT_TRUE(about.findChild<QWidget *>("AdvGlowButton_Close")->isVisible());
    // Without the second argument the same class is the start-up splash, which has no visible
    // close button.
    TFormQDGuiSplashDurvik splash;
    splash.show();
    EXPECT_FALSE(splash.findChild<QWidget *>("AdvGlowButton_Close")->isVisible());
}

// The start page at the window's default size: the news wrap to the message column and are as high as
// their text; a recent project far down the folders shows its folder's start and its file name, the whole
// path as tool tip; neither list needs scrolling sideways.
TEST_F(MainWindow, StartPageTextsAreNotCutAtTheDefaultSize)
{
    // Six levels of 52 characters add 312 to the temporary path, far more than a column can show.
    QString folder = m_dir.path();
    for (int level = 0; level < 6; ++level)
        folder += QStringLiteral("/Kunde_Mustermann_Verwaltungsgebaeude_Bauabschnitt_%1").arg(level);
    const QString deep = folder + QStringLiteral("/Verwaltung Nord.halvek18599");
    // The file has to exist, because start-up drops recent entries whose file is missing.
    writeTestFile(deep, "x");
    IniFile ini(m_folders.mainSettingsFile());
    ini.pWriteString("LastFiles", "File0", deep);
    ASSERT_TRUE(ini.bUpdateFile());

    auto window = oCreate();
    ASSERT_TRUE(window->bCreate());
    window->show();
    QApplication::processEvents();
    auto *welcome = window->findChild<TFrameWelcome *>();
    ASSERT_NE(welcome, nullptr);
    ASSERT_TRUE(welcome->isVisible());
    // Secures the premise of the test: the cuts below are judged at the default size and not at
    // one left over from stored settings.
    EXPECT_EQ(window->size(), expectedSize(QGuiApplication::primaryScreen()->availableGeometry().size(), styleFrameOf(*window)));

    auto *news = welcome->findChild<QTreeWidget *>(QStringLiteral("VirtualStringTree_RSS"));
    ASSERT_NE(news, nullptr);
    // Stops the test here if the list is empty, since topLevelItem(0) would then be null and the
    // next line would go through it.
    ASSERT_GT(news->topLevelItemCount(), 0);
    QTreeWidgetItem *text = news->topLevelItem(0)->child(0);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(1), TFrameWelcome::kWelcomeText);
    auto *recent = welcome->findChild<QTreeWidget *>(QStringLiteral("ListView_LastFiles"));
    ASSERT_NE(recent, nullptr);
    ASSERT_EQ(recent->topLevelItemCount(), 1);
    QTreeWidgetItem *item = recent->topLevelItem(0);
    EXPECT_EQ(item->text(0), QStringLiteral("Verwaltung Nord"));
    EXPECT_EQ(item->toolTip(1), deep);
    EXPECT_EQ(item->toolTip(0), deep);
    // Joining the cut texts and comparing them with an empty string makes a failure print which
    // texts were cut, where a bare count would not.
    EXPECT_EQ(startPageCuts(welcome).join(u'\n').toStdString(), "");
    // The info area beside it: its captions whole or shortened with the whole text as tool tip.
    EXPECT_EQ(cutTabs(window->findChild<QTabWidget *>(QStringLiteral("AdvOfficePager_RightDock")), false)
                  .join(u'\n')
                  .toStdString(),
              "");
    window->close();
}

} // namespace
