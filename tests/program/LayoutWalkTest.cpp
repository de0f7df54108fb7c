// Every page and tab of projects that hold every kind of object, and the windows of the ribbon's catalogues
// and reports, walked from the program's own start-up on the screens users have: nothing a user operates is
// smaller than it needs, outside its window, cut or covered (after scrolling to it), no caption, figure or
// list cell is cut without its whole text as tool tip, every scroll bar is in sight, lists show more than a
// few rows and splitters move when dragged.
#include "AssembledProgram.h"

#include "DesktopServices.h"

#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLayout>
#include <QScopeGuard>
#include <QScreen>

#include <algorithm>

namespace {

class LayoutWalk : public AssembledProgram
{
protected:
    // The window moved to the screen of that size and maximised there, as a user drags it over.
    void moveTo(QSize size)
    {
        QScreen *screen = screenOf(size);
        ASSERT_NE(screen, nullptr);
        m_window->setGeometry(screen->availableGeometry());
        settle();
        ASSERT_EQ(m_window->screen(), screen);
    }

    // Every entry of the tree's context menus that adds an object of a kind, run once with the mouse: the
    // project then holds an object of every kind a user can add.
    void addEveryKind()
    {
        QSet<QString> done;
        QSet<QTreeWidgetItem *> asked;
        for (bool added = true; added;) {
            added = false;
            for (QTreeWidgetItem *item : nodesOf(tree())) {
                if (asked.contains(item))
                    continue;
                asked.insert(item);
                for (const QString &entry : contextEntries(item))
                    if (entry.startsWith(QLatin1String("Neue")) && !done.contains(entry)) {
                        done.insert(entry);
                        ASSERT_NO_FATAL_FAILURE(pickFromContextMenu(item, entry));
                        added = true;
                    }
            }
        }
        m_added += QStringList(done.cbegin(), done.cend());
    }
    // Where the node is on screen, scrolled into the tree's view.
    static QPoint placeOf(QTreeWidgetItem *item)
    {
        QTreeWidget *view = item->treeWidget();
        view->scrollToItem(item);
        return view->visualItemRect(item).center();
    }
    // The captions of the enabled entries of the node's context menu, opened with the right mouse button and
    // closed with the Escape key.
    static QStringList contextEntries(QTreeWidgetItem *item)
    {
        QStringList entries;
        QTreeWidget *view = item->treeWidget();
        const QPoint at = placeOf(item);
        onscreen::whenShown([](QWidget *w) { return qobject_cast<QMenu *>(w) != nullptr; },
                            [&](QWidget *menu) {
                                for (QAction *action : menu->actions())
                                    if (!action->isSeparator() && action->isEnabled())
                                        entries << action->text();
                                onscreen::key(Qt::Key_Escape);
                                menu->close();
                            },
                            [&] { onscreen::pressAt(view->viewport(), at, Qt::RightButton); }, "the tree's menu");
        return entries;
    }
    static void pickFromContextMenu(QTreeWidgetItem *item, const QString &entry)
    {
        QTreeWidget *view = item->treeWidget();
        ASSERT_NO_FATAL_FAILURE(onscreen::click(view->viewport(), Qt::LeftButton, placeOf(item)));
        ASSERT_NO_FATAL_FAILURE(onscreen::pickFromMenuOf(view->viewport(), entry, Qt::RightButton, placeOf(item)));
    }

    // Commands the walk leaves alone: they delete, close or leave a window, print, or reach outside the program.
    static bool spared(const QString &caption)
    {
        static const QStringList exact = {QStringLiteral("OK"), QStringLiteral("Ja"), QStringLiteral("Nein")};
        static const QStringList words = {QStringLiteral("lösch"),  QStringLiteral("entfern"), QStringLiteral("schließ"),
                                          QStringLiteral("beend"),  QStringLiteral("übernehm"), QStringLiteral("abbrech"),
                                          QStringLiteral("druck"),  QStringLiteral("hilfe"),   QStringLiteral("internet")};
        const QString text = caption.toLower();
        return exact.contains(caption) ||
               std::any_of(words.cbegin(), words.cend(), [&](const QString &word) { return text.contains(word); });
    }
    // The entry picked from the button's menu where the menu, as it opens now, offers it enabled: an entry
    // picked before may have changed what the menu offers.
    static void pickIfOffered(QAbstractButton *button, const QString &entry)
    {
        ASSERT_NO_FATAL_FAILURE(onscreen::expectReachable(button));
        onscreen::whenShown([](QWidget *w) { return qobject_cast<QMenu *>(w) != nullptr; },
                            [&](QWidget *shown) {
                                auto *menu = static_cast<QMenu *>(shown);
                                for (QAction *action : menu->actions())
                                    if (QString(action->text()).remove(QLatin1Char('&')) == entry && action->isVisible() &&
                                        action->isEnabled()) {
                                        onscreen::pickEntry(menu, entry);
                                        return;
                                    }
                                menu->close();
                            },
                            [&] { onscreen::pressAt(button, button->rect().center()); }, "a menu");
    }
    // Presses every button under the root with the mouse and, where a button opens a menu, picks every entry
    // of it in turn; each window that opens is checked (on each of its tabs), its own buttons pressed as well,
    // and left again.
    void pressEveryButton(QWidget *root, const QString &where, int depth)
    {
        QList<QPointer<QAbstractButton>> buttons;
        for (QAbstractButton *button : root->findChildren<QAbstractButton *>())
            if (button->isVisible() && button->isEnabled() && onscreen::isControl(button) && !button->isCheckable() &&
                !qobject_cast<QTabBar *>(button->parentWidget()) && !button->inherits("QDockWidgetTitleButton"))
                buttons << button;
        for (const QPointer<QAbstractButton> &button : buttons) {
            if (!root->isVisible())
                return;
            if (!button || !button->isVisible() || !button->isEnabled())
                continue;
            const QString caption = button->text().remove(QLatin1Char('&'));
            const QString key = QString::fromLatin1(root->metaObject()->className()) + where + button->objectName() + caption;
            if (spared(caption) || m_pressed.contains(key))
                continue;
            m_pressed.insert(key);
            pressAndPickEach(button, root, where, depth);
        }
    }
    // The windows of the ribbon's menus that open beside the pages, each entry picked with the mouse: the
    // catalogues of "Datenbank", looked at as a page's windows are (their buttons pressed too), and the reports
    // of "Berichte", whose windows are looked at on each of their tabs (their commands edit, print and export).
    void openRibbonWindows()
    {
        const QString size = QStringLiteral("%1 x %2: ").arg(m_window->width()).arg(m_window->height());
        for (const auto &[name, depth] : {std::pair{"AdvToolBarMenuButton_Catalogues", 1}, std::pair{"AdvToolBarButton_Reports", 2}}) {
            auto *button = m_window->findChild<QToolButton *>(QLatin1String(name));
            ASSERT_NE(button, nullptr) << name;
            ASSERT_NO_FATAL_FAILURE(showRibbonPageOf(button));
            pressAndPickEach(button, m_window.get(), size + button->text(), depth);
        }
    }
    // The button pressed with the mouse and, where it opens a menu, every entry of it picked in turn while
    // the root is on show; each window that opens is looked at.
    void pressAndPickEach(QAbstractButton *button, QWidget *root, const QString &where, int depth)
    {
        const QString caption = button->text().remove(QLatin1Char('&'));
        const auto look = [&](const QString &what) {
            return [this, what, where, depth](QWidget *window) { lookAt(window, where + " > " + what, depth); };
        };
        QPointer<QAbstractButton> pressed = button;
        QStringList entries;
        m_windows << onscreen::windowsOpenedBy([&] { onscreen::click(button); }, look(caption), &entries);
        for (const QString &entry : entries)
            if (!spared(entry) && pressed && pressed->isVisible() && pressed->isEnabled() && root->isVisible())
                m_windows << onscreen::windowsOpenedBy([&] { pickIfOffered(pressed, entry); }, look(caption + "/" + entry));
    }
    // A window opened from the walk: inside its screen, each of its tabs whole, its buttons pressed in turn.
    void lookAt(QWidget *window, const QString &where, int depth)
    {
        if (const std::string off = onscreen::offScreen(window); !off.empty())
            m_faults << where + QLatin1String(": ") + QString::fromStdString(off);
        onscreen::everyTab(window, [&](const QString &tabs) {
            ++m_views;
            for (const QString &fault : onscreen::layoutFaults(window) + onscreen::splitterFaults(window))
                m_faults << where + QLatin1String(" > ") + onscreen::nameOf(window) + QLatin1Char(' ') + tabs + QLatin1String(": ") + fault;
            if (depth < 2)
                pressEveryButton(window, where + QLatin1Char(' ') + tabs, depth + 1);
        });
    }

    // Every node picked with the mouse, its page checked in each combination of its tabs; the time it took.
    qint64 walkEveryPage()
    {
        QElapsedTimer clock;
        clock.start();
        const QString size = QStringLiteral("%1 x %2: ").arg(m_window->width()).arg(m_window->height());
        for (QTreeWidgetItem *item : nodesOf(tree())) {
            const QString node = item->text(0);
            onscreen::click(item->treeWidget()->viewport(), Qt::LeftButton, placeOf(item));
            const QList<QWidget *> pages = shownPages();
            if (pages.size() != 1) {
                m_faults << size + node + QStringLiteral(": %1 pages on show").arg(pages.size());
                continue;
            }
            onscreen::everyTab(pages.first(), [&](const QString &tabs) {
                ++m_views;
                // The page's class, its node and the tabs on show: what the walk saw.
                m_visited << QStringLiteral("%1 %2 > %3").arg(QString::fromLatin1(pages.first()->metaObject()->className()), node, tabs);
                const QString where = size + (tabs.isEmpty() ? node : node + QLatin1String(" > ") + tabs) + QLatin1String(": ");
                // The whole main window counts: the page's controls may be covered by the window's own parts.
                for (const QString &fault : onscreen::layoutFaults(m_window.get()) + onscreen::splitterFaults(pages.first()))
                    m_faults << where + fault;
                if (m_pressing)
                    pressEveryButton(pages.first(), size + tabs, 1);
            });
        }
        return clock.elapsed();
    }
    void expectNoFaults()
    {
        m_faults.removeDuplicates();
        EXPECT_TRUE(m_faults.isEmpty()) << m_faults.size() << " faults:\n" << m_faults.join(u'\n').toStdString();
    }

    bool m_pressing = true;
    QSet<QString> m_pressed;
    QStringList m_windows;
    QStringList m_added;
    QStringList m_faults;
    QStringList m_visited;
    int m_views = 0;
};

// The tutorial with an object of every kind the tree's menus add: its pages at 1280 x 800, then with the
// window moved to a screen of 1600 x 1000.
TEST_F(LayoutWalk, EveryPageAndTabOfEveryKindOfObjectIsWholeAndReachableOnCommonScreens)
{
    // Documents and web pages the commands open go nowhere outside the test.
    QStringList opened;
    const DesktopServices::Opener before = DesktopServices::installOpener([&opened](const QString &target) {
        opened << target;
        return true;
    });
    const auto restore = qScopeGuard([&before] { DesktopServices::installOpener(before); });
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
    ASSERT_NO_FATAL_FAILURE(addEveryKind());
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
    std::printf("%d views, %lld ms at 1280 x 800, %lld ms at 1600 x 1000; windows: %s\n", m_views,
                static_cast<long long>(small), static_cast<long long>(large), qPrintable(m_windows.join(QLatin1String(", "))));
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
