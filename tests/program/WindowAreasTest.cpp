#include "AssembledProgram.h"
#include "IniFile.h"
#include "ProgramSettings.h"
#include "StartPageChecks.h"

#include <QStyle>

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

} // namespace
