// The hand of the walks over the program's windows (LayoutWalkTest.cpp, EveryWindowWalk.h): the program started
// maximised on a screen of a common size, objects of every kind added through the navigation tree's context
// menus, every node's page visited on each of its tabs, the buttons of a page or window pressed and the entries
// of their menus picked with the mouse, and the faults found on the way. What a walk looks for in the windows
// it opens is its own (lookAt).
#pragma once

#include "AssembledProgram.h"

#include "DesktopServices.h"
#include "PageAdapterRegistry.h"
#include "TKXBAObject.h"

#include <QCursor>
#include <QElapsedTimer>
#include <QScreen>

#include <algorithm>

class ProgramWalk : public AssembledProgram
{
protected:
    void SetUp() override
    {
        AssembledProgram::SetUp();
        // Documents and web pages the commands open go nowhere outside the test.
        m_opener = DesktopServices::installOpener([this](const QString &target) {
            m_opened << target;
            return true;
        });
    }
    void TearDown() override
    {
        DesktopServices::installOpener(m_opener);
        AssembledProgram::TearDown();
    }

    // A window the walk opened, looked at while it is on show at that depth (1: opened from a page or the
    // ribbon); the place it was opened from names it.
    virtual void lookAt(QWidget *window, const QString &where, int depth) = 0;

    // ---- the screens ---------------------------------------------------------------------------------------

    // startOn and screenOf: AssembledProgram.
    // The window moved to the screen of that size and maximised there, as a user drags it over.
    void moveTo(QSize size)
    {
        QScreen *screen = screenOf(size);
        ASSERT_NE(screen, nullptr);
        m_window->setGeometry(screen->availableGeometry());
        settle();
        ASSERT_EQ(m_window->screen(), screen);
    }
    // The screen the window is on, as the faults found there begin: "1280 x 800: ".
    QString screenText() const
    {
        return QStringLiteral("%1 x %2: ").arg(m_window->screen()->size().width()).arg(m_window->screen()->size().height());
    }

    // ---- the page adapters ---------------------------------------------------------------------------------

    // The registered page adapters whose page or window is on show in the root.
    void noteAdapters(QWidget *root)
    {
        if (!project())
            return;
        for (const QMetaObject *meta : PageAdapterRegistry::program().classes())
            if (const TKXBAObject *adapter = project()->oGetAdapter(meta); adapter && adapter->oGetPage())
                if (auto *page = qobject_cast<QWidget *>(adapter->oGetPage()->pageObject());
                    page && page->isVisible() && (page == root || root->isAncestorOf(page)))
                    m_adapters.insert(QString::fromLatin1(meta->className()));
    }
    // The registered page adapters that showed no page during the walk, but for those named.
    QStringList adaptersNotWalked(const QStringList &exempt) const
    {
        QStringList missing;
        for (const QMetaObject *meta : PageAdapterRegistry::program().classes())
            if (const QString name = QString::fromLatin1(meta->className()); !m_adapters.contains(name) && !exempt.contains(name))
                missing << name;
        return missing;
    }

    // ---- what is left alone --------------------------------------------------------------------------------

    // Commands the walks leave alone: they delete, close or leave a window or the project, print, or reach
    // outside the program.
    static bool spared(const QString &caption)
    {
        static const QStringList exact = {QStringLiteral("OK"), QStringLiteral("Ja"), QStringLiteral("Nein")};
        static const QStringList words = {QStringLiteral("lösch"),  QStringLiteral("entfern"), QStringLiteral("schließ"),
                                          QStringLiteral("beend"),  QStringLiteral("übernehm"), QStringLiteral("abbrech"),
                                          QStringLiteral("druck"),  QStringLiteral("internet")};
        const QString text = caption.toLower();
        return exact.contains(caption) ||
               std::any_of(words.cbegin(), words.cend(), [&](const QString &word) { return text.contains(word); });
    }
    // The ribbon's entries that leave the project: a new one, or one opened before.
    static bool leaves(const QString &path)
    {
        return path == QLatin1String("Allgemein/Neu") || path.startsWith(QLatin1String("Allgemein/zuletzt geöffnet/"));
    }
    static bool sparedPath(const QString &path)
    {
        const QStringList steps = path.split(QLatin1Char('/'));
        return std::any_of(steps.cbegin(), steps.cend(), [](const QString &step) { return spared(step); });
    }

    // ---- windows and menus ---------------------------------------------------------------------------------

    // The action run while the windows it opens are looked at at that depth. An action that opens a menu of
    // its own, where no menu was looked for, has it closed, so that the walk goes on: the entries it offered
    // are answered.
    QStringList watch(const std::function<void()> &action, const QString &where, int depth, bool closeMenus = false)
    {
        SCOPED_TRACE(where.toStdString());
        QStringList entries;
        m_windows << onscreen::windowsOpenedBy(action, [this, where, depth](QWidget *window) { lookAt(window, where, depth); },
                                               closeMenus ? &entries : nullptr);
        return entries;
    }
    // The menu the button opens: its own, that of the command it stands for on a tool bar, or none.
    static QMenu *menuOf(QAbstractButton *button)
    {
        if (auto *tool = qobject_cast<QToolButton *>(button)) {
            if (tool->menu())
                return tool->menu();
            return tool->defaultAction() ? tool->defaultAction()->menu() : nullptr;
        }
        auto *push = qobject_cast<QPushButton *>(button);
        return push ? push->menu() : nullptr;
    }
    // The entries of the menu the button opens, those of its submenus as "Submenu/Entry"; the menu closed again.
    static QStringList menuEntries(QAbstractButton *button)
    {
        QStringList entries;
        const std::function<void(QMenu *, const QString &)> read = [&](QMenu *menu, const QString &prefix) {
            for (QAction *entry : menu->actions()) {
                if (entry->isSeparator() || !entry->isVisible() || !entry->isEnabled())
                    continue;
                const QString text = prefix + QString(entry->text()).remove(QLatin1Char('&'));
                if (entry->menu())
                    read(entry->menu(), text + QLatin1Char('/'));
                else
                    entries << text;
            }
        };
        onscreen::whenShown([](QWidget *w) { return qobject_cast<QMenu *>(w) != nullptr; },
                            [&](QWidget *menu) {
                                read(static_cast<QMenu *>(menu), QString());
                                menu->close();
                            },
                            [&] { onscreen::pressAt(button, onscreen::menuPlaceOf(button)); }, "a menu");
        return entries;
    }
    // The entry ("Submenu/Entry") of the menu the button opens.
    static QAction *entryOf(QMenu *menu, const QString &path)
    {
        QAction *found = nullptr;
        for (const QString &step : path.split(QLatin1Char('/'))) {
            found = nullptr;
            for (QAction *entry : menu ? menu->actions() : QList<QAction *>())
                if (QString(entry->text()).remove(QLatin1Char('&')) == step && entry->isVisible() && entry->isEnabled())
                    found = entry;
            menu = found ? found->menu() : nullptr;
            if (!found)
                return nullptr;
        }
        return found;
    }
    // The entry picked from the menu the button opens (or the widget at that point with that mouse button)
    // where the menu, as it opens now, offers it enabled: an entry picked before may have changed what the menu
    // offers.
    static void pickIfOffered(QWidget *button, const QString &path, QPoint at = QPoint(-1, -1),
                              Qt::MouseButton mouse = Qt::LeftButton)
    {
        ASSERT_NO_FATAL_FAILURE(onscreen::expectReachable(button));
        if (at.x() < 0)
            at = onscreen::menuPlaceOf(button);
        onscreen::whenShown([](QWidget *w) { return qobject_cast<QMenu *>(w) != nullptr; },
                            [&](QWidget *shown) {
                                auto *menu = static_cast<QMenu *>(shown);
                                if (entryOf(menu, path))
                                    onscreen::pickEntry(menu, path);
                                for (QWidget *open = QApplication::activePopupWidget(); open; open = QApplication::activePopupWidget())
                                    open->close();
                            },
                            [&] { onscreen::pressAt(button, at, mouse); }, "a menu");
    }

    // ---- buttons -------------------------------------------------------------------------------------------

    // Presses every button of the root's window under the root with the mouse and, where a button opens a
    // menu, picks every entry of it in turn; each window that opens is looked at. A button is pressed once for
    // each place it is met (the root's class and the walk's place).
    void pressEveryButton(QWidget *root, const QString &where, int depth)
    {
        QList<QPointer<QAbstractButton>> buttons;
        for (QAbstractButton *button : root->findChildren<QAbstractButton *>())
            if (button->isVisible() && button->isEnabled() && onscreen::isControl(button) && !button->isCheckable() &&
                !qobject_cast<QTabBar *>(button->parentWidget()) && !button->inherits("QDockWidgetTitleButton") &&
                button->window() == root->window())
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
            onscreen::bringIntoView(button);
            if (!onscreen::obstacle(button).empty())
                continue;   // a button a user cannot reach is a fault of the view, reported there
            pressAndPickEach(button, root, where, depth);
        }
    }
    // A command that waits for a click on the page (the context help, under its cursor) gets it in the middle
    // of the page on show, as a user who asked for it gives it; the windows the click opens are looked at.
    // Without a page the wait is given up with the Escape key.
    void giveAwaitedClick(const QString &where, int depth)
    {
        const QCursor *cursor = QApplication::overrideCursor();
        if (!cursor || cursor->shape() != Qt::WhatsThisCursor)
            return;
        const QList<QWidget *> pages = shownPages();
        if (pages.isEmpty())
            onscreen::key(Qt::Key_Escape);
        else
            watch([&] { onscreen::pressAt(pages.first(), pages.first()->rect().center()); onscreen::settle(); },
                  where + " > a click on the page", depth, true);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << where.toStdString() << " still waits for a click";
    }
    // The button pressed with the mouse and, where it opens a menu, every entry of it picked in turn while the
    // root is on show; each window that opens is looked at. A checkable entry is picked again to undo it, and a
    // choice among entries is put back as it was.
    void pressAndPickEach(QAbstractButton *button, QWidget *root, const QString &where, int depth)
    {
        SCOPED_TRACE((where + QLatin1String(" > ") + onscreen::nameOf(button)).toStdString());
        const QString caption = button->text().remove(QLatin1Char('&'));
        QPointer<QAbstractButton> pressed = button;
        auto *tool = qobject_cast<QToolButton *>(button);
        QMenu *menu = menuOf(button);
        const bool hasMenu = menu && !(tool && tool->popupMode() == QToolButton::DelayedPopup);
        if (!hasMenu || (tool && tool->popupMode() == QToolButton::MenuButtonPopup)) {
            const bool checked = button->isChecked();
            // A button without a menu of its own may open one where the pointer is.
            const QStringList opened = watch([&] { onscreen::pressAt(button, button->rect().center()); onscreen::settle(); },
                                             where + " > " + caption, depth, true);
            giveAwaitedClick(where + " > " + caption, depth);
            // A command that toggles (its caption or its mark changes) is pressed again.
            if (pressed && pressed->isVisible() && pressed->isEnabled() &&
                (pressed->isChecked() != checked || pressed->text().remove(QLatin1Char('&')) != caption))
                watch([&] { onscreen::pressAt(pressed, pressed->rect().center()); onscreen::settle(); }, where + " > " + caption + " again", depth, true);
            if (!hasMenu)
                for (const QString &entry : opened)
                    if (!spared(entry) && pressed && pressed->isVisible() && pressed->isEnabled() && root->isVisible())
                        watch([&] { pickIfOffered(pressed, entry); }, where + " > " + caption + "/" + entry, depth);
        }
        if (!hasMenu || !pressed || !pressed->isVisible() || !pressed->isEnabled())
            return;
        QStringList chosen;
        const QStringList entries = menuEntries(button);
        for (const QString &entry : entries)
            if (QAction *action = entryOf(menu, entry); action && action->isCheckable() && action->isChecked())
                chosen << entry;
        for (const QString &entry : entries) {
            if (sparedPath(entry) || leaves(caption + QLatin1Char('/') + entry) || !pressed || !pressed->isVisible() || !pressed->isEnabled() || !root->isVisible())
                continue;
            QAction *action = entryOf(menu, entry);
            const bool toggles = action && action->isCheckable() && !action->actionGroup();
            const bool checked = action && action->isChecked();
            watch([&] { pickIfOffered(pressed, entry); }, where + " > " + caption + "/" + entry, depth);
            if (toggles && pressed && (action = entryOf(menu, entry)) && action->isChecked() != checked)
                watch([&] { pickIfOffered(pressed, entry); }, where + " > " + caption + "/" + entry + " again", depth);
        }
        for (const QString &entry : chosen)
            if (QAction *action = entryOf(menu, entry); pressed && action && !action->isChecked())
                watch([&] { pickIfOffered(pressed, entry); }, where + " > " + caption + "/" + entry + " again", depth);
    }

    // ---- the navigation tree -------------------------------------------------------------------------------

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
    // The node's place in the tree ("Bürogebäude/Zonen/Büro"), by which it is found again after the tree changed.
    static QString pathOf(const QTreeWidgetItem *item)
    {
        QString path = item->text(0);
        for (const QTreeWidgetItem *above = item->parent(); above; above = above->parent())
            path.prepend(above->text(0) + QLatin1Char('/'));
        return path;
    }
    QTreeWidgetItem *nodeAt(const QString &path) const
    {
        for (QTreeWidgetItem *item : nodesOf(tree()))
            if (pathOf(item) == path)
                return item;
        return nullptr;
    }
    QStringList nodePaths() const
    {
        QStringList paths;
        for (QTreeWidgetItem *item : nodesOf(tree()))
            paths << pathOf(item);
        return paths;
    }

    // Every entry of the tree's context menus that adds an object of a kind ("Neue…"), run once with the
    // mouse: the project then holds an object of every kind a user can add. With the other entries, those are
    // picked once per menu as well (a copy made, a circuit entered). Each window they open is looked at.
    void addEveryKind(bool otherEntries)
    {
        QSet<QString> done, asked;
        for (bool added = true; added;) {
            added = false;
            for (const QString &path : nodePaths()) {
                if (asked.contains(path))
                    continue;
                asked.insert(path);
                QTreeWidgetItem *item = nodeAt(path);
                if (!item)
                    continue;
                const QStringList entries = contextEntries(item);
                for (const QString &entry : entries) {
                    const bool adds = entry.startsWith(QLatin1String("Neue"));
                    const QString key = adds ? entry : entries.join(QLatin1Char('|')) + entry;
                    if ((!adds && !otherEntries) || spared(entry) || done.contains(key) || !(item = nodeAt(path)))
                        continue;
                    done.insert(key);
                    watch([&] { pickFromContextMenu(item, entry); }, screenText() + path + " > menu/" + entry, 2);
                    ASSERT_FALSE(HasFatalFailure()) << path.toStdString() << " > " << entry.toStdString();
                    if (adds)
                        m_added << entry;
                    added = true;
                }
                if (added)
                    break;   // the tree changed: its nodes are read again
            }
        }
    }

    // Every node picked with the mouse (the windows the click opens looked at) and its page visited in each
    // combination of its tabs: the visit gets the page, where it is ("1280 x 800: Bürogebäude/Zonen/Büro >
    // Allgemein") and the tabs on show. A node that shows no page or several is a fault. Answers the time it took.
    qint64 visitEveryPage(const std::function<void(QWidget *, const QString &, const QString &)> &visit)
    {
        QElapsedTimer clock;
        clock.start();
        for (const QString &path : nodePaths()) {
            QTreeWidgetItem *item = nodeAt(path);
            if (!item)
                continue;
            watch([&] { onscreen::click(item->treeWidget()->viewport(), Qt::LeftButton, placeOf(item)); }, screenText() + path, 2);
            const QList<QWidget *> pages = shownPages();
            if (pages.size() != 1) {
                m_faults << screenText() + path + QStringLiteral(": %1 pages on show").arg(pages.size());
                continue;
            }
            QPointer<QWidget> page = pages.first();
            onscreen::everyTab(page, [&](const QString &tabs) {
                if (!page)
                    return;
                // The page's class, its node and the tabs on show: what the walk saw.
                m_visited << QStringLiteral("%1 %2 > %3").arg(QString::fromLatin1(page->metaObject()->className()), path, tabs);
                noteAdapters(page);
                visit(page, screenText() + (tabs.isEmpty() ? path : path + QLatin1String(" > ") + tabs), tabs);
            });
        }
        return clock.elapsed();
    }

    void expectNoFaults()
    {
        m_faults.removeDuplicates();
        EXPECT_TRUE(m_faults.isEmpty()) << m_faults.size() << " faults:\n" << m_faults.join(u'\n').toStdString();
    }

    DesktopServices::Opener m_opener;
    QStringList m_opened;
    // Whether the pages' buttons are pressed, or the pages only looked at.
    bool m_pressing = true;
    QSet<QString> m_pressed;
    QSet<QString> m_adapters;
    QStringList m_windows;
    QStringList m_added;
    QStringList m_faults;
    QStringList m_visited;
    int m_views = 0;
};
