// Every window a user can open, walked from the program's own start-up on the screens users have: the ribbon's
// items and menus, the tree's context menus, every page and tab of projects that hold every kind of object, the
// buttons, context menus and boxes of each, and the windows and message boxes all of these open
// (EveryWindowWalk.h).
//
// What keeps it short: a window's class is looked at once (again only where it opens less deep), buttons are
// pressed in the ribbon, the pages and the windows these open, no deeper; a page's class is looked at on each of
// its tabs on the first node that shows it.
// It comes through in 33 to 88 s (1280 x 800) and 38 to 92 s (1600 x 1000), as busy as the machine is: 162
// views, 30 window classes.
// Any fault it finds fails the walk; at both sizes it finds none.
#include "EveryWindowWalk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The walk on one screen: the program started there, maximised.
class EveryWindowWalkOn : public EveryWindowWalk, public ::testing::WithParamInterface<QSize>
{
};

// The tutorial: the ribbon's items and menus while it calculates, then, with an object of every kind the tree's
// menus add, every node's page and tab; every window all of these open.
TEST_P(EveryWindowWalkOn, EveryWindowAndPageAUserOpensIsWholeOnItsScreen)
{
    QElapsedTimer clock;
    clock.start();
    ASSERT_NO_FATAL_FAILURE(installTemplates());
    ASSERT_NO_FATAL_FAILURE(startOn(GetParam()));
    ASSERT_NO_FATAL_FAILURE(openTutorial());
    // The reports while the tutorial calculates, before objects of every kind are added half entered.
    ASSERT_NO_FATAL_FAILURE(walkRibbon());
    const qint64 ribbon = clock.elapsed();
    // The report window from the first ribbon page, a catalogue from the settings page.
    for (const char *window : {"TFormKXWPReportPreview TFormKXWPReportPreview", "TFormKXGuiEnergySources FormKXGuiEnergySources"})
        EXPECT_TRUE(m_windows.contains(QLatin1String(window))) << window << " not in " << m_windows.join(QLatin1String(", ")).toStdString();

    ASSERT_NO_FATAL_FAILURE(addEveryKind(true));
    EXPECT_GE(m_added.size(), 15) << m_added.join(" | ").toStdString();
    const qint64 pages = walkEveryPage();
    EXPECT_GE(m_views, 60);
    // The pipes and pumps of a hot-water circuit, once squeezed to a few pixels, are among the views.
    for (const char *tab : {"Verteilung/Rohrabschnitte", "Verteilung/Pumpen"})
        EXPECT_TRUE(std::any_of(m_visited.cbegin(), m_visited.cend(), [tab](const QString &view) {
            return view.startsWith(QLatin1String("TFrameCircu51DHWCircuitData ")) && view.endsWith(QLatin1String(tab));
        })) << tab;
    const QStringList missing = adaptersNotWalked({});
    expectNoFaults();
    m_windows.removeDuplicates();
    std::printf("%d views, %lld ms the ribbon, %lld ms the pages, %lld ms in all; %lld windows: %s\n%lld adapters walked, not: %s\n",
                m_views, static_cast<long long>(ribbon), static_cast<long long>(pages), static_cast<long long>(clock.elapsed()),
                static_cast<long long>(m_windows.size()), qPrintable(m_windows.join(QLatin1String(", "))),
                static_cast<long long>(m_adapters.size()), qPrintable(missing.join(QLatin1Char(' '))));
}

INSTANTIATE_TEST_SUITE_P(CommonScreens, EveryWindowWalkOn, ::testing::Values(QSize(1280, 800), QSize(1600, 1000)),
                         [](const ::testing::TestParamInfo<QSize> &info) {
                             return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
                         });

} // namespace
