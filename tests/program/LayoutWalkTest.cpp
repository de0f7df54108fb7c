// Every page and tab of projects that hold every kind of object, and the windows of the ribbon's catalogues
// and reports, walked from the program's own start-up on the screens users have: nothing a user operates is
// smaller than it needs, outside its window, cut or covered (after scrolling to it), no caption, figure or
// list cell is cut without its whole text as tool tip, every scroll bar is in sight, lists show more than a
// few rows and splitters move when dragged.
#include "ProgramWalk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

class LayoutWalk : public ProgramWalk
{
protected:
    // The windows of the ribbon's menus that open beside the pages, each entry picked with the mouse: the
    // catalogues of "Datenbank", looked at as a page's windows are (their buttons pressed too), and the reports
    // of "Berichte", whose windows are looked at on each of their tabs (their commands edit, print and export).
    void openRibbonWindows()
    {
        for (const auto &[name, depth] : {std::pair{"AdvToolBarMenuButton_Catalogues", 1}, std::pair{"AdvToolBarButton_Reports", 2}}) {
            auto *button = m_window->findChild<QToolButton *>(QLatin1String(name));
            ASSERT_NE(button, nullptr) << name;
            ASSERT_NO_FATAL_FAILURE(showRibbonPageOf(button));
            pressAndPickEach(button, m_window.get(), screenText() + button->text(), depth);
        }
    }
    // A window opened from the walk: inside its screen, each of its tabs whole, its buttons pressed in turn.
    void lookAt(QWidget *window, const QString &where, int depth) override
    {
        if (const std::string off = onscreen::offScreen(window); !off.empty())
            m_faults << where + QLatin1String(": ") + QString::fromStdString(off);
        onscreen::everyTab(window, [&](const QString &tabs) {
            if (!window->isVisible())
                return;   // a command of the window closed it
            ++m_views;
            noteAdapters(window);
            for (const QString &fault : onscreen::layoutFaults(window) + onscreen::splitterFaults(window))
                m_faults << where + QLatin1String(" > ") + onscreen::nameOf(window) + QLatin1Char(' ') + tabs + QLatin1String(": ") + fault;
            if (depth < 2)
                pressEveryButton(window, where + QLatin1Char(' ') + tabs, depth + 1);
        });
    }

    // Every node picked with the mouse, its page checked in each combination of its tabs and its buttons
    // pressed (once for each page class and tabs on a screen); the time it took.
    qint64 walkEveryPage()
    {
        return visitEveryPage([this](QWidget *page, const QString &where, const QString &tabs) {
            ++m_views;
            // The whole main window counts: the page's controls may be covered by the window's own parts.
            for (const QString &fault : onscreen::layoutFaults(m_window.get()) + onscreen::splitterFaults(page))
                m_faults << where + QLatin1String(": ") + fault;
            if (m_pressing)
                pressEveryButton(page, screenText() + tabs, 1);
        });
    }
};

// The tutorial with an object of every kind the tree's menus add: its pages at 1280 x 800, then with the
// window moved to a screen of 1600 x 1000.
TEST_F(LayoutWalk, EveryPageAndTabOfEveryKindOfObjectIsWholeAndReachableOnCommonScreens)
{
    ASSERT_NO_FATAL_FAILURE(installTemplates());
    ASSERT_NO_FATAL_FAILURE(startOn(QSize(1280, 800)));
    ASSERT_NO_FATAL_FAILURE(openTutorial());
    // The reports while the tutorial calculates, before objects of every kind are added half entered.
    for (const QSize size : {QSize(1280, 800), QSize(1600, 1000)}) {
        ASSERT_NO_FATAL_FAILURE(moveTo(size));
        ASSERT_NO_FATAL_FAILURE(openRibbonWindows());
    }
    EXPECT_TRUE(m_windows.contains(QStringLiteral("TFormKXWPReportPreview TFormKXWPReportPreview")))
        << m_windows.join(QLatin1String(", ")).toStdString();

    ASSERT_NO_FATAL_FAILURE(moveTo(QSize(1280, 800)));
    ASSERT_NO_FATAL_FAILURE(addEveryKind(false));
    EXPECT_GE(m_added.size(), 15) << m_added.join(" | ").toStdString();
    const qint64 small = walkEveryPage();
    ASSERT_NO_FATAL_FAILURE(moveTo(QSize(1600, 1000)));
    const qint64 large = walkEveryPage();
    EXPECT_GE(m_views, 300);
    // The pipes and pumps of a hot-water circuit, once squeezed to a few pixels, are among the views.
    for (const char *tab : {"Verteilung/Rohrabschnitte", "Verteilung/Pumpen"})
        EXPECT_TRUE(std::any_of(m_visited.cbegin(), m_visited.cend(), [tab](const QString &view) {
            return view.startsWith(QLatin1String("TFrameCircu51DHWCircuitData ")) && view.endsWith(QLatin1String(tab));
        })) << tab;
    expectNoFaults();
    m_windows.removeDuplicates();
    std::printf("%d views, %lld ms at 1280 x 800, %lld ms at 1600 x 1000; windows: %s\n%lld adapters walked, not: %s\n", m_views,
                static_cast<long long>(small), static_cast<long long>(large), qPrintable(m_windows.join(QLatin1String(", "))),
                static_cast<long long>(m_adapters.size()), qPrintable(adaptersNotWalked({}).join(QLatin1Char(' '))));
}

// A project made from an order's data file at the start ("-CREATE:"), as an order system hands it over, with
// a heating and a hot-water generator: every page at 1280 x 800, where the heating installation's page was
// once squeezed by the status panel.
TEST_F(LayoutWalk, AProjectMadeFromADataFileIsWholeOnTheSmallScreen)
{
    const QString data = path(QStringLiteral("auftrag/daten.xml"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(data).absolutePath()));
    QFile file(data);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Solvana_AT>\n"
               "  <ProjectFile>Auftrag.halvek18599</ProjectFile>\n  <ProjectName>Sanierung Schulstraße</ProjectName>\n"
               "  <ObjectData><Name1>Grundschule</Name1><Street>Schulstraße 12</Street><City>Göttingen</City>"
               "<ZIP>37073</ZIP></ObjectData>\n"
               "  <Generators><Generator><TechnicType>1</TechnicType><EnergySource>Erdgas</EnergySource></Generator>"
               "<Generator><TechnicType>2</TechnicType><StorageVolume>200</StorageVolume></Generator></Generators>\n"
               "</Solvana_AT>\n");
    file.close();
    ASSERT_NO_FATAL_FAILURE(installTemplates());
    ASSERT_NO_FATAL_FAILURE(startOn(QSize(1280, 800), {QStringLiteral("kaltrex18599"), QStringLiteral("-CREATE:") + data}));
    ASSERT_TRUE(QFileInfo::exists(path(QStringLiteral("auftrag/Auftrag.halvek18599"))));
    m_pressing = false;
    walkEveryPage();
    // The heating installation's generation, storage, distribution and emission are among the views.
    EXPECT_GE(std::count_if(m_visited.cbegin(), m_visited.cend(), [](const QString &view) {
                  return view.startsWith(QLatin1String("TFrameQDGuiTechnicHelperGUHeatingDHW "));
              }), 4)
        << m_visited.join(QLatin1String(" | ")).toStdString();
    expectNoFaults();
}

} // namespace
