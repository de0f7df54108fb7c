#include "AssembledProgram.h"
#include "IniFile.h"
#include "ProgramSettings.h"
#include "StartPageChecks.h"

#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QWindow>

namespace {

// The start page and the info area beside it at the sizes of common screens: the info area shows its tab
// captions whole where the window has room for them, shortened with their whole text as tool tip where it
// has not, and the start page's centre never becomes narrower than in the smallest window.
TEST_F(AssembledProgram, TheStartPageAndTheInfoAreaKeepTheirTextsAtCommonScreenSizes)
{
    struct Case
    {
        QSize size;
        bool wholeTabs;   // the info area is widened to show "Ergebnisdiagramme" whole
    };
    const Case cases[] = {{QSize(1600, 1000), true}, {QSize(1280, 800), true}, {QSize(1000, 705), false}};
    // A project deep in folders: its path is far longer than the list is wide.
    QString folder = path(QStringLiteral("Projekte"));
    for (int level = 0; level < 6; ++level)
        folder += QStringLiteral("/Kunde_Mustermann_Verwaltungsgebaeude_Bauabschnitt_%1").arg(level);
    const QString deep = folder + QStringLiteral("/Verwaltung Nord.halvek18599");
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile file(deep);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(m_folders.mainSettingsFile()).path()));
    const DockLayout preset;

    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(c.size.width()).arg(c.size.height()).toStdString());
        // Each size as a first start: no dock layout kept from the size before.
        QFile::remove(m_folders.dockSettingsFile());
        IniFile ini(m_folders.mainSettingsFile());
        ini.pWriteString(QStringLiteral("LastFiles"), QStringLiteral("File0"), deep);
        ASSERT_TRUE(ini.bUpdateFile());
        start(c.size);
        ASSERT_EQ(m_window->width(), c.size.width());
        TFrameWelcome *welcome = m_window->oGetWelcome();
        ASSERT_TRUE(welcome && welcome->isVisible());
        ASSERT_EQ(welcome->findChild<QTreeWidget *>(QStringLiteral("ListView_LastFiles"))->topLevelItemCount(), 1);

        auto *info = m_window->findChild<QTabWidget *>(QStringLiteral("AdvOfficePager_RightDock"));
        ASSERT_NE(info, nullptr);
        ASSERT_EQ(info->tabText(1), QStringLiteral("Ergebnisdiagramme"));
        EXPECT_EQ(cutTabs(info, c.wholeTabs).join(u'\n').toStdString(), "");
        auto *dock = m_window->findChild<QDockWidget *>(QStringLiteral("AdvPanel_RightDock"));
        if (!c.wholeTabs)
            EXPECT_EQ(dock->width(), preset.right) << "the preset width where the window has no room to spare";

        // The start page's centre keeps at least what the smallest window gives it with the preset areas.
        const int separators = 2 * m_window->style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, m_window.get());
        EXPECT_GE(m_window->centralWidget()->width(),
                  TFormmZuzAre::MinimumWidth - preset.navigation - preset.right - separators);
        EXPECT_EQ(startPageCuts(welcome).join(u'\n').toStdString(), "");

        // The widened area is not kept as the user's width: the next start decides by its own window.
        m_window->close();
        m_window.reset();
        settle();
        const IniFile docks(m_folders.dockSettingsFile());
        EXPECT_EQ(docks.iReadInteger(QStringLiteral("DockPanels"), QStringLiteral("Right"), 0), preset.right);
    }
}

// The window as the start places it lies inside its screen's free area with its title bar and frame, its
// status line above the screen's edge: on a first start on the large screen, and on the small screen where
// an earlier version kept a window as large as the whole screen. Maximised it fits there too.
TEST_F(AssembledProgram, TheWindowOpensInsideItsScreenWithItsFrame)
{
    struct Case
    {
        QSize screen;
        QRect kept;   // the place and size the settings keep; none: a first start
    };
    const Case cases[] = {{QSize(1600, 1000), QRect()}, {QSize(1280, 800), QRect(1600, 0, 1280, 800)}};
    ASSERT_TRUE(QDir().mkpath(QFileInfo(m_folders.mainSettingsFile()).path()));
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(c.screen.width()).arg(c.screen.height()).toStdString());
        QScreen *screen = nullptr;
        for (QScreen *each : QGuiApplication::screens())
            if (each->size() == c.screen)
                screen = each;
        ASSERT_NE(screen, nullptr);
        if (c.kept.isValid()) {
            IniFile ini(m_folders.mainSettingsFile());
            ini.pWriteInteger(QStringLiteral("Main"), QStringLiteral("Left"), c.kept.left());
            ini.pWriteInteger(QStringLiteral("Main"), QStringLiteral("Top"), c.kept.top());
            ini.pWriteInteger(QStringLiteral("Main"), QStringLiteral("Width"), c.kept.width());
            ini.pWriteInteger(QStringLiteral("Main"), QStringLiteral("Height"), c.kept.height());
            ASSERT_TRUE(ini.bUpdateFile());
        }
        ASSERT_TRUE(createWindow(makeProgramHooks()));
        m_window->show();
        QApplication::setActiveWindow(m_window.get());
        settle();
        ASSERT_EQ(m_window->screen(), screen);
        const QRect free = screen->availableGeometry();
        const auto inside = [&](const char *how) {
            const QRect frame = m_window->frameGeometry();
            EXPECT_TRUE(free.contains(frame)) << how << ": " << frame.x() << "," << frame.y() << " " << frame.width()
                                              << " x " << frame.height();
            const QStatusBar *status = m_window->statusBar();
            const QRect line(status->mapToGlobal(QPoint(0, 0)), status->size());
            EXPECT_TRUE(status->isVisible() && free.contains(line)) << how << ": the status line ends at " << line.bottom();
        };
        inside("as started");
        // Not a small window in a corner: it fills the screen but for the frame.
        EXPECT_GE(m_window->frameGeometry().width(), free.width() - 40);
        EXPECT_GE(m_window->frameGeometry().height(), free.height() - 60);
        m_window->showMaximized();
        settle();
        inside("maximised");
        EXPECT_LE(m_window->minimumSizeHint().height() + m_window->windowHandle()->frameMargins().top()
                      + m_window->windowHandle()->frameMargins().bottom(),
                  free.height());
        m_window->close();
        m_window.reset();
        settle();
    }
}

// The profile window, opened with "Profilauswahl" on a zone's page, lies with its frame inside the free area of
// its owner's screen and its "Übernehmen" within reach: over a main window that fills the screen, and over one
// the user moved down so that its lower part is below the screen's edge, where the dialog's own placement put
// the window's lower edge below the free area.
TEST_F(AssembledProgram, TheProfileWindowOpensInsideItsScreenWithItsFrame)
{
    struct Case
    {
        QSize screen;
        QRect main;   // the main window's place and size from the free area's top left; none: the free area
    };
    const Case cases[] = {{QSize(1600, 1000), QRect()}, {QSize(1280, 800), QRect()}, {QSize(1600, 1000), QRect(300, 600, 1000, 705)}};
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1x%2 +%3+%4").arg(c.screen.width()).arg(c.screen.height()).arg(c.main.x()).arg(c.main.y()).toStdString());
        QScreen *screen = nullptr;
        for (QScreen *each : QGuiApplication::screens())
            if (each->size() == c.screen)
                screen = each;
        ASSERT_NE(screen, nullptr);
        const QRect free = screen->availableGeometry();
        start(c.screen);
        m_window->setGeometry(free);
        settle();
        ASSERT_NO_FATAL_FAILURE(onscreen::click(m_window->oGetWelcome()->findChild<QPushButton *>(QStringLiteral("Button_NewProject"))));
        QTreeWidgetItem *zones = node(QStringLiteral("Zonen"));
        ASSERT_TRUE(zones && zones->childCount() > 0);
        QWidget *page = openNode(zones->child(0));
        ASSERT_NE(page, nullptr);
        ASSERT_NO_FATAL_FAILURE(onscreen::pickTab(page->findChild<QTabWidget *>(), QStringLiteral("Nutzungsprofil")));
        auto *choose = page->findChild<QPushButton *>(QStringLiteral("Button1"));
        ASSERT_NE(choose, nullptr);
        if (c.main.isValid()) {
            // Moved as by its title bar: the button stays on the screen.
            m_window->setGeometry(c.main.translated(free.topLeft()));
            settle();
            ASSERT_TRUE(free.contains(onscreen::rectInWindow(choose).translated(m_window->geometry().topLeft())));
        }
        bool seen = false;
        onscreen::whenShown(
            [](QWidget *window) { return window->objectName() == QLatin1String("FormQDProfileAdministration"); },
            [&](QWidget *window) {
                seen = true;
                EXPECT_EQ(window->screen(), screen);
                EXPECT_EQ(onscreen::offScreen(window), "");
                EXPECT_NO_FATAL_FAILURE(onscreen::expectReachable(window->findChild<QToolButton *>(QStringLiteral("AdvToolBarButton_Save"))));
                window->close();
            },
            [&] { onscreen::click(choose); }, "the profile window");
        EXPECT_TRUE(seen);
        m_window->pEndWithoutQuestion();
        m_window.reset();
        settle();
    }
}

} // namespace
