// The main window's commands that need no open project: the documents through an opener fake, the support
// menus, and the project commands doing nothing while no project is open.
#include "CatalogueFactory.h"
#include "CommandKinds.h"
#include "DesktopServices.h"
#include "ReportKinds.h"
#include "ScriptedDialogs.h"
#include "TFormmZuzAre.h"

#include "TestFiles.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QTemporaryDir>
#include <QUrl>
#include <QToolButton>

#include <memory>

namespace {

class MainWindowCommands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        const QString root = m_dir.path() + "/";
        FolderRoots roots{root + "bin/", root + "config/", root + "share/", root + "docs/", root + "cache/"};
        QDir().mkpath(roots.program);
        m_folders = ProgramFolders::compute(roots);
        QDir().mkpath(m_folders.user);
        m_previousOpener = DesktopServices::installOpener([this](const QString &target) {
            m_opened.append(target);
            return m_openerSucceeds;
        });
    }

    void TearDown() override
    {
        if (m_window) {
            m_dialogs.answer(KXModalResult::No);
            m_window->close();
            m_window.reset();
        }
        DesktopServices::installOpener(m_previousOpener);
    }

    TFormmZuzAre *window()
    {
        if (!m_window) {
            MainWindowHooks hooks;
            hooks.projectServices = [this](ProjectContextOptions &options) {
                options.makeCatalogueFactory = [this](TQDObjectFactory *) -> std::unique_ptr<CatalogueFactory> {
                    m_catalogues.append("made");
                    return nullptr;
                };
            };
            hooks.reportCommand = [this](ReportId report, TQDProjectContainer *) {
                m_reports.append(ReportKinds::of(report).caption);
            };
            m_window = std::make_unique<TFormmZuzAre>(m_folders, std::move(hooks));
            EXPECT_TRUE(m_window->bCreate());
        }
        return m_window.get();
    }

    QAction *item(const char *name)
    {
        QAction *action = window()->command(QLatin1String(name));
        EXPECT_NE(action, nullptr) << name;
        return action;
    }

    QTemporaryDir m_dir;
    ProgramFolders m_folders;
    ScriptedDialogs m_dialogs;
    std::unique_ptr<TFormmZuzAre> m_window;
    DesktopServices::Opener m_previousOpener;
    QStringList m_opened;
    bool m_openerSucceeds = true;
    QStringList m_catalogues;
    QStringList m_reports;
};

const QString kDocumentTitle = QStringLiteral("Fehler beim Aufrufen eines Dokumentes");

TEST_F(MainWindowCommands, DocumentsOpenBelowTheProgramFolderAndEveryFailureNamesTheDocument)
{
    window();
    const QString root = m_dir.path() + "/";
    struct Case
    {
        const char *item;
        QString file;
    };
    const Case cases[] = {
        {"AdvToolBarButton_Help", root + "Tutorial/Tutorial.pdf"},   // the button's own click
        {"mnItemHelpNonResidential", root + "Tutorial/Tutorial.pdf"},
        {"HilfeAnleitung1", root + "Tutorial/Tutorial.pdf"},
        {"mnItemHelpResidential", root + "Tutorial/TutorialQueltoSolvanaProfessional.pdf"},
        {"mnItemSurveyConsumption", root + "Dokumente/ErfassungsbogenVerbrauch.pdf"},
        {"mnItemSurveyDemand", root + "Dokumente/ErfassungsbogenBedarf.pdf"},
        {"BMVBS", root + "Anleitung/Verbrauch.pdf"},
        {"mnItemValidation", root + "Validierung/Dokumentation Validierung.pdf"},
    };
    const auto run = [this](const char *name) {
        if (auto *button = m_window->findChild<QToolButton *>(QLatin1String(name)))
            button->click();
        else
            item(name)->trigger();
    };
    // No program for PDF files: the message names the document and where it lies, and says what is
    // missing, with no number of the desktop's and no reader of another system.
    const auto expectMessage = [this](const Case &c, qsizetype before) {
        ASSERT_EQ(m_dialogs.shown().size(), before + 1) << c.item;
        const DialogRequest &shown = m_dialogs.last();
        EXPECT_EQ(shown.title, kDocumentTitle);
        EXPECT_EQ(shown.instruction, QStringLiteral("Das Dokument \"%1\" konnte nicht geöffnet werden.").arg(QFileInfo(c.file).fileName()))
            << c.item;
        EXPECT_TRUE(shown.content.contains("kein Programm eingerichtet, das PDF-Dateien öffnet")) << c.item;
        EXPECT_TRUE(shown.content.endsWith(QDir::toNativeSeparators(QDir::cleanPath(c.file)))) << c.item;
        EXPECT_FALSE(shown.content.contains("Fehlernummer")) << c.item;
    };

    for (const Case &c : cases) {
        // Missing: the desktop is not asked, and every item names the missing file.
        QFile::remove(c.file);
        m_opened.clear();
        qsizetype before = m_dialogs.shown().size();
        run(c.item);
        EXPECT_TRUE(m_opened.isEmpty()) << c.item;
        ASSERT_EQ(m_dialogs.shown().size(), before + 1) << c.item;
        EXPECT_EQ(m_dialogs.last().instruction, "Das Dokument wurde nicht gefunden.") << c.item;
        EXPECT_EQ(m_dialogs.last().content, QDir::toNativeSeparators(QDir::cleanPath(c.file))) << c.item;

        // Present, but no program opens it.
        writeTestFile(c.file, "%PDF");
        m_openerSucceeds = false;
        before = m_dialogs.shown().size();
        run(c.item);
        expectMessage(c, before);

        // Opened: nothing to say.
        m_openerSucceeds = true;
        m_opened.clear();
        before = m_dialogs.shown().size();
        run(c.item);
        EXPECT_EQ(m_opened, QStringList{QUrl::fromLocalFile(c.file).toString()}) << c.item;
        EXPECT_EQ(m_dialogs.shown().size(), before) << c.item;
        QFile::remove(c.file);
    }
}

TEST_F(MainWindowCommands, CataloguesAndProjectCommandsDoNothingWithoutAProject)
{
    window();
    for (const char *name : {"mnItemContacts", "mnItemMaterials", "mnItemEnergySources", "mnItemDatabaseEnergySources",
                             "mnItemProjectVersion", "mnItemInfoboxEditable", "AdvToolBarButton_GeoLock",
                             "AdvToolBarButton_GeoTransfer"})
        item(name)->trigger();
    window()->pWriteZoneTable();
    EXPECT_TRUE(m_catalogues.isEmpty());
    EXPECT_TRUE(m_dialogs.shown().isEmpty());
    EXPECT_TRUE(m_dialogs.fileDialogs().isEmpty());
    EXPECT_FALSE(item("acZoneTable")->isEnabled());
    // The assistant's window waits for the assistant library to register its page.
    EXPECT_FALSE(item("mnItemLumoraAssistent")->isEnabled());
}

TEST_F(MainWindowCommands, SupportAndEditorsAppearOnlyWhileShiftAndCtrlAreHeld)
{
    window();
    auto *general = window()->findChild<QMenu *>("mnGeneral");
    auto *support = window()->findChild<QMenu *>("mnSupport");
    auto *editors = window()->findChild<QMenu *>("mnEditors");
    ASSERT_TRUE(general && support && editors);
    Qt::KeyboardModifiers held;
    window()->SetKeyboardState([&held] { return held; });
    struct Case
    {
        Qt::KeyboardModifiers keys;
        bool visible;
    };
    const Case cases[] = {
        {Qt::NoModifier, false},
        {Qt::ShiftModifier, false},
        {Qt::ControlModifier, false},
        {Qt::ShiftModifier | Qt::ControlModifier, true},
        {Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier, true},
        {Qt::NoModifier, false},   // a key let go elsewhere is not remembered as held
    };
    for (const Case &c : cases) {
        held = c.keys;
        emit general->aboutToShow();
        EXPECT_EQ(support->menuAction()->isVisible(), c.visible) << int(c.keys);
        EXPECT_EQ(editors->menuAction()->isVisible(), c.visible) << int(c.keys);
    }
}

// Each row of the command table is one item of the window, captioned and named by its row; without a
// project the items that need one are disabled and those that need none (backup, restore) enabled.
TEST_F(MainWindowCommands, EveryCommandIsOneItemCaptionedAndEnabledAsItsRowSays)
{
    window()->EnableProjectCommands(false);
    QStringList names;
    for (const CommandKind &kind : CommandKinds::all()) {
        names << kind.itemName;
        const QList<QAction *> items = window()->findChildren<QAction *>(kind.itemName);
        ASSERT_EQ(items.size(), 1) << kind.itemName.toStdString();
        EXPECT_EQ(items.first()->text(), kind.caption) << kind.itemName.toStdString();
        EXPECT_EQ(items.first(), window()->command(kind.id));
        EXPECT_EQ(kind.icon >= 0, !items.first()->icon().isNull()) << kind.itemName.toStdString();
        if (kind.enabled == CommandEnabled::OpenProject)
            EXPECT_FALSE(items.first()->isEnabled()) << kind.itemName.toStdString();
        else if (kind.enabled == CommandEnabled::NoProject)
            EXPECT_TRUE(items.first()->isEnabled()) << kind.itemName.toStdString();
    }
    names.removeDuplicates();
    EXPECT_EQ(names.size(), CommandKinds::all().size());
}

// Every row of the command table is placed by the layout and has exactly one handler; an id the layout
// places without a row, a row no menu, bar or key places, a row without a handler and a handler for an item
// that is not there are each logged as a fault of the window's commands, which this test lists.
QStringList g_commandFaults;

void collectCommandFault(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    if (context.category && qstrcmp(context.category, "kx.shell.command") == 0)
        g_commandFaults.append(message);
}

TEST_F(MainWindowCommands, EveryCommandRowIsPlacedAndHasOneHandler)
{
    g_commandFaults.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collectCommandFault);
    window();
    qInstallMessageHandler(previous);
    EXPECT_TRUE(g_commandFaults.isEmpty()) << g_commandFaults.join(QLatin1Char('\n')).toStdString();
    for (const CommandKind &kind : CommandKinds::all())
        EXPECT_NE(window()->command(kind.id), nullptr) << kind.itemName.toStdString();
}

// The keys and tool tips the rows give their items, as the program has always had them. An item of a menu
// with a key is carried by the window too, as the menu is closed while the key is pressed; one on a tool bar
// answers its key while its ribbon page is on show.
TEST_F(MainWindowCommands, CommandsHaveTheirKeysAndToolTips)
{
    const auto native = [](QKeySequence::StandardKey key) { return QKeySequence(key).toString(QKeySequence::NativeText); };
    struct Case
    {
        CommandId id;
        QKeySequence key;
        QString tip;
        bool onWindow;
    };
    const Case cases[] = {
        {CommandId::NewProject, {}, "Projekt schließen und ein neues anlegen (" + native(QKeySequence::New) + ")", false},
        {CommandId::OpenProject, QKeySequence(QKeySequence::Open), "Öffnen", false},
        {CommandId::SaveProject, QKeySequence(QKeySequence::Save), "Speichern", false},
        {CommandId::NewProjectByKey, QKeySequence(QKeySequence::New), "Neues Projekt", true},
        {CommandId::Exit, QKeySequence(Qt::CTRL | Qt::Key_Q), "Beenden", true},
        {CommandId::HelpNonResidential, QKeySequence(Qt::Key_F1), "Hilfe (Tutorial) Nichtwohnbau", true},
        {CommandId::Calculate, QKeySequence(Qt::Key_F9), "Aktuelle Variante berechnen (F9)", false},
        {CommandId::ZoneTable, QKeySequence(Qt::CTRL | Qt::Key_M), "Zonentabelle", true},
    };
    QStringList keyed;
    for (const Case &c : cases) {
        QAction *item = window()->command(c.id);
        ASSERT_NE(item, nullptr) << int(c.id);
        EXPECT_EQ(item->shortcut(), c.key) << item->objectName().toStdString();
        EXPECT_EQ(item->shortcutContext(), Qt::WindowShortcut) << item->objectName().toStdString();
        EXPECT_EQ(item->toolTip(), c.tip) << item->objectName().toStdString();
        EXPECT_EQ(window()->actions().contains(item), c.onWindow) << item->objectName().toStdString();
        if (!c.key.isEmpty())
            keyed << item->objectName();
    }
    // No other command has a key.
    for (const CommandKind &kind : CommandKinds::all())
        if (!keyed.contains(kind.itemName))
            EXPECT_TRUE(window()->command(kind.id)->shortcut().isEmpty()) << kind.itemName.toStdString();
}

TEST_F(MainWindowCommands, ReportCommandsWaitForAProject)
{
    for (const char *name : {"acConsulting", "asProto", "acPass"})
        item(name)->trigger();
    EXPECT_TRUE(m_reports.isEmpty());
}

} // namespace

#include "MainWindowCommandsTest.moc"
