#pragma once

// The user's hand on the screen, for tests through real windows: a control is pressed by a mouse event at its
// place, after a check that a user could hit it there (shown, enabled, as large as it needs, not cut by a
// parent, inside its window, not covered by another widget), and text goes by key events to whatever holds the
// focus after the click. A clipped, covered or unfocusable control fails the test instead of "clicking" in code.
//
// Needs Qt6::Test. The test program's window must be shown (offscreen is enough). What stands in a user's way
// in a whole window as it is laid out: ControlFaults.h.

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QHash>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QRadioButton>
#include <QSet>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionToolButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <string>

// The desktop's door for input, through which Qt's own test functions deliver mouse and keys. Its header is
// not installed with the public ones; the one entry the wheel needs is declared as Qt exports it.
class QWindowSystemInterface
{
public:
    static bool handleWheelEvent(QWindow *window, const QPointF &local, const QPointF &global, QPoint pixelDelta,
                                 QPoint angleDelta, Qt::KeyboardModifiers mods, Qt::ScrollPhase phase,
                                 Qt::MouseEventSource source);
};

namespace onscreen {

// Lets every layout that a change of size hints asked for be done: each level of nested layouts asks the one
// above it in a posted request of its own, so a deep page needs more rounds than a few passes of the event
// loop give it. A user sees the page only after all of them.
inline void settleLayouts()
{
    for (int round = 0; round < 16; ++round)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

inline void settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    settleLayouts();
}

inline QString nameOf(const QWidget *w)
{
    if (!w)
        return QStringLiteral("(none)");
    const QString name = w->objectName().isEmpty() ? QStringLiteral("?") : w->objectName();
    return QStringLiteral("%1 %2").arg(QString::fromLatin1(w->metaObject()->className()), name);
}

// The control's rectangle in its window's coordinates.
inline QRect rectInWindow(const QWidget *w)
{
    return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
}

// Scrolls the scroll areas between the widget and its window, the innermost first, just so far that as much
// of the widget as the area can show comes into view (its top left part where it is larger), as a user
// scrolls to reach it. Lets no events run, so a walk over many controls stays quick.
inline void scrollTo(QWidget *w)
{
    for (QWidget *p = w->parentWidget(); p; p = p->parentWidget()) {
        auto *box = qobject_cast<QScrollArea *>(p);
        if (!box || !box->widget() || !box->widget()->isAncestorOf(w))
            continue;
        const QRect place(w->mapTo(box->widget(), QPoint(0, 0)), w->size());
        const auto reach = [](QScrollBar *bar, int from, int length, int shown) {
            if (from < bar->value() || length > shown)
                bar->setValue(from);
            else if (from + length > bar->value() + shown)
                bar->setValue(from + length - shown);
        };
        reach(box->horizontalScrollBar(), place.x(), place.width(), box->viewport()->width());
        reach(box->verticalScrollBar(), place.y(), place.height(), box->viewport()->height());
    }
}

// Scrolls every scroll area between the control and its window so that the control is in view, as a user
// scrolls to reach it.
inline void bringIntoView(QWidget *w)
{
    scrollTo(w);
    settle();
}

// Why the control is too small to be used: smaller than the size its content needs, or of no size.
inline std::string tooSmall(const QWidget *w)
{
    // The arrows of a tab bar that has more tabs than room and the title buttons of a dock are sized by their
    // bar, smaller than a lone button.
    if (qobject_cast<const QTabBar *>(w->parentWidget()) || w->inherits("QDockWidgetTitleButton"))
        return w->width() > 0 && w->height() > 0 ? std::string() : nameOf(w).toStdString() + " has no size";
    const QSize needed = w->minimumSizeHint();
    if (needed.isValid() && (w->width() < needed.width() || w->height() < needed.height()))
        return nameOf(w).toStdString() + QStringLiteral(" is %1 x %2, smaller than the %3 x %4 it needs")
                                             .arg(w->width()).arg(w->height()).arg(needed.width()).arg(needed.height())
                                             .toStdString();
    if (w->width() <= 0 || w->height() <= 0)
        return nameOf(w).toStdString() + " has no size";
    return {};
}

// Why a user could not hit the control at its place; empty when nothing stands in the way.
inline std::string obstacle(QWidget *w)
{
    if (!w)
        return "no control";
    const std::string name = nameOf(w).toStdString();
    if (!w->isVisible())
        return name + " is hidden";
    if (!w->isEnabled())
        return name + " is disabled";
    if (std::string small = tooSmall(w); !small.empty())
        return small;
    QWidget *window = w->window();
    const QRect own = rectInWindow(w);
    if (!window->rect().contains(own))
        return name + QStringLiteral(" lies outside its window (%1,%2 %3 x %4 in %5 x %6)")
                          .arg(own.x()).arg(own.y()).arg(own.width()).arg(own.height())
                          .arg(window->width()).arg(window->height()).toStdString();
    for (QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget()) {
        const QRect parentRect = rectInWindow(p);
        if (!parentRect.contains(own))
            return name + " is cut by " + nameOf(p).toStdString() +
                   QStringLiteral(" (%1 x %2 of it shown)")
                       .arg(parentRect.intersected(own).width()).arg(parentRect.intersected(own).height())
                       .toStdString();
    }
    const QPoint centre = own.center();
    QWidget *hit = window->childAt(centre);
    if (hit != w && !w->isAncestorOf(hit))
        return name + " is covered by " + nameOf(hit).toStdString();
    return {};
}

inline void expectReachable(QWidget *w)
{
    ASSERT_NE(w, nullptr) << "no control";
    bringIntoView(w);
    const std::string why = obstacle(w);
    ASSERT_TRUE(why.empty()) << why;
}

// A press at a point of the control goes to its window at that place, so Qt decides who receives it (a
// covering widget, a modal dialog or an open popup takes it as it would from a hand).
inline void pressAt(QWidget *w, QPoint at, Qt::MouseButton button = Qt::LeftButton, bool twice = false)
{
    QWidget *window = w->window();
    // A click into a window activates it, as the window manager does; the offscreen platform gives the
    // activation back to no window when a modal one closes. A window behind an open modal one stays as it is.
    QWidget *modal = QApplication::activeModalWidget();
    if (!window->isActiveWindow() && !QApplication::activePopupWidget() && (!modal || modal == window))
        QApplication::setActiveWindow(window);
    QWindow *handle = window->windowHandle();
    const QPoint point = w->mapTo(window, at);
    if (!handle) {
        QTest::mouseClick(window, button, {}, point);
        return;
    }
    QTest::mouseMove(handle, point);
    QTest::mouseClick(handle, button, {}, point);
    if (twice)
        QTest::mouseDClick(handle, button, {}, point);
}

// Where a user clicks the control: a check box or radio button on its box, where a hand ticks it (a button
// laid out wider than its box and caption takes no click on the empty rest of its width), anything else at
// its centre.
inline QPoint clickPoint(QWidget *w)
{
    auto *button = qobject_cast<QAbstractButton *>(w);
    const bool radio = qobject_cast<QRadioButton *>(w) != nullptr;
    if (!button || (!radio && !qobject_cast<QCheckBox *>(w)))
        return w->rect().center();
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QStyle::SubElement box = radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator;
    return button->style()->subElementRect(box, &option, button).center();
}

// A mouse click where a user clicks the control (or at a point of it), once a user could reach it there.
inline void click(QWidget *w, Qt::MouseButton button = Qt::LeftButton, QPoint at = QPoint(-1, -1))
{
    ASSERT_NO_FATAL_FAILURE(expectReachable(w));
    pressAt(w, at.x() < 0 ? clickPoint(w) : at, button);
    settle();
}

// The left button pressed at a point of the control, moved by the distance in a few steps as a hand moves,
// and released there; each event goes to the control's window at its place. No check: the caller knows
// whether the control can be hit (see drag).
inline void pressAndMove(QWidget *w, QPoint from, QPoint by)
{
    QWidget *window = w->window();
    QWindow *handle = window->windowHandle();
    const QPoint start = w->mapTo(window, from);
    if (!handle) {
        QTest::mousePress(window, Qt::LeftButton, {}, start);
        QTest::mouseMove(window, start + by);
        QTest::mouseRelease(window, Qt::LeftButton, {}, start + by);
        return;
    }
    QTest::mouseMove(handle, start);
    QTest::mousePress(handle, Qt::LeftButton, {}, start);
    const int steps = 4;
    for (int step = 1; step <= steps; ++step)
        QTest::mouseMove(handle, start + QPoint(by.x() * step / steps, by.y() * step / steps));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, start + by);
}

// A drag with the left button from the control's centre (or a point of it) by the distance, once a user could
// reach the control there: a splitter's handle, a header's edge.
inline void drag(QWidget *w, QPoint by, QPoint from = QPoint(-1, -1))
{
    ASSERT_NO_FATAL_FAILURE(expectReachable(w));
    pressAndMove(w, from.x() < 0 ? w->rect().center() : from, by);
    settle();
}

inline void doubleClick(QWidget *w, QPoint at = QPoint(-1, -1))
{
    ASSERT_NO_FATAL_FAILURE(expectReachable(w));
    pressAt(w, at.x() < 0 ? w->rect().center() : at, Qt::LeftButton, true);
    settle();
}

// A click on the row of that index in a list, tree or grid, scrolled into view first as a user scrolls to it.
inline void clickRow(QAbstractItemView *view, const QModelIndex &index, Qt::MouseButton button = Qt::LeftButton)
{
    ASSERT_NE(view, nullptr) << "no view";
    ASSERT_TRUE(index.isValid()) << nameOf(view).toStdString() << ": no such row";
    ASSERT_NO_FATAL_FAILURE(expectReachable(view->viewport()));
    view->scrollTo(index);
    settle();
    const QRect place = view->visualRect(index);
    ASSERT_TRUE(view->viewport()->rect().contains(place.center()))
        << nameOf(view).toStdString() << ": the row is not in view";
    pressAt(view->viewport(), place.center(), button);
    settle();
}

// The model index of a tree widget's node (the widget keeps its own look-up to itself).
inline QModelIndex indexOf(const QTreeWidgetItem *item)
{
    if (!item || !item->treeWidget())
        return {};
    const QTreeWidgetItem *parent = item->parent();
    auto *own = const_cast<QTreeWidgetItem *>(item);
    const int row = parent ? parent->indexOfChild(own) : item->treeWidget()->indexOfTopLevelItem(own);
    return item->treeWidget()->model()->index(row, 0, parent ? indexOf(parent) : QModelIndex());
}

// A click on the node of a tree widget, its branch opened and the node scrolled into view first.
inline void clickRow(QTreeWidgetItem *item, Qt::MouseButton button = Qt::LeftButton)
{
    ASSERT_TRUE(item && item->treeWidget()) << "no node";
    for (QTreeWidgetItem *above = item->parent(); above; above = above->parent())
        above->setExpanded(true);
    clickRow(item->treeWidget(), indexOf(item), button);
}

// A click on a check box's or radio button's box, where a hand ticks it (see clickPoint).
inline void tick(QAbstractButton *button)
{
    ASSERT_NE(button, nullptr);
    ASSERT_NO_FATAL_FAILURE(click(button));
}

// Key events go where the keyboard goes: to the widget that holds the focus.
inline QWidget *focused()
{
    QWidget *target = QApplication::focusWidget();
    if (!target)
        target = QApplication::activePopupWidget();
    if (!target)
        target = QApplication::activeModalWidget();
    if (!target)
        target = QApplication::activeWindow();
    return target;
}

// A key pressed and released on the window that has the keyboard; Qt hands it to the focus widget, its
// shortcuts and its parents as it hands a real key.
inline void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    if (QWindow *window = QGuiApplication::focusWindow()) {
        QTest::keyClick(window, k, modifiers);
    } else {
        QWidget *target = focused();
        ASSERT_NE(target, nullptr) << "nothing takes the keyboard";
        QTest::keyClick(target, k, modifiers);
    }
    settle();
}

// Types the text into the control that has the focus, replacing what a line or spin field held.
inline void type(const QString &text)
{
    QWidget *target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr) << "no control has the focus to type into";
    if (qobject_cast<QLineEdit *>(target) || qobject_cast<QAbstractSpinBox *>(target) ||
        (target->parentWidget() && qobject_cast<QAbstractSpinBox *>(target->parentWidget())))
        QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    // A key of the ASCII range by its key code; any other (an umlaut, "²") as the text its key types.
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(target, char(c.unicode()));
            continue;
        }
        QTest::sendKeyEvent(QTest::Press, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    settle();
}

// Clicks into the field, types the text and leaves the field with the tab key, as a user moves on.
inline void fill(QWidget *field, const QString &text)
{
    ASSERT_NO_FATAL_FAILURE(click(field));
    QWidget *focus = QApplication::focusWidget();
    ASSERT_TRUE(focus == field || field->isAncestorOf(focus))
        << nameOf(field).toStdString() << " took no focus from the click (focus: " << nameOf(focus).toStdString() << ")";
    ASSERT_NO_FATAL_FAILURE(type(text));
    ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Tab));
}

// Runs the step as soon as a popup or window appears while the action runs or shortly after (a menu that a
// button opens with exec(), a modal dialog, a popup list); fails when none appears within two seconds.
inline void whenShown(const std::function<bool(QWidget *)> &isIt, const std::function<void(QWidget *)> &step,
                      const std::function<void()> &action, const char *what)
{
    bool done = false;
    const auto tryStep = [&] {
        if (done)
            return;
        QList<QWidget *> candidates;
        if (QWidget *popup = QApplication::activePopupWidget())
            candidates << popup;
        if (QWidget *modal = QApplication::activeModalWidget())
            candidates << modal;
        candidates << QApplication::topLevelWidgets();
        for (QWidget *candidate : candidates)
            if (candidate->isVisible() && isIt(candidate)) {
                done = true;
                QPointer<QWidget> shown = candidate;
                step(candidate);
                // A step that failed leaves its window open: closed here, so the action returns and the test
                // fails instead of waiting for ever.
                if (::testing::Test::HasFatalFailure() && shown && shown->isVisible())
                    shown->close();
                return;
            }
    };
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, &timer, tryStep);
    timer.start(20);
    action();
    tryStep();
    QElapsedTimer waited;
    waited.start();
    while (!done && waited.elapsed() < 2000) {
        QTest::qWait(20);
        tryStep();
    }
    timer.stop();
    settle();
    EXPECT_TRUE(done) << what << " was not shown";
}

// Turns of the mouse wheel with the pointer over the control (positive: away from the user, which scrolls
// up), delivered to its window as the desktop delivers them: Qt decides which widget takes each turn, gives
// the focus where a control takes it by the wheel and hands a turn nobody takes on to the parents. The
// control need only be shown: the wheel reaches what the eye sees, whatever its size.
inline void wheel(QWidget *w, int notches)
{
    ASSERT_NE(w, nullptr) << "no control";
    ASSERT_TRUE(w->isVisible()) << nameOf(w).toStdString() << " is hidden";
    QWidget *window = w->window();
    QWindow *handle = window->windowHandle();
    ASSERT_NE(handle, nullptr) << "the window is not shown";
    const QPoint local = w->mapTo(window, w->rect().center());
    QWindowSystemInterface::handleWheelEvent(handle, QPointF(local), QPointF(window->mapToGlobal(local)), QPoint(),
                                             QPoint(0, 120 * notches), Qt::NoModifier, Qt::NoScrollPhase,
                                             Qt::MouseEventNotSynthesized);
    settle();
}

// The entry of that caption picked with the mouse in an open menu (submenus by "Parent/Child").
inline void pickEntry(QMenu *menu, const QString &caption)
{
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->isVisible()) << "the menu is not open";
    QString head = caption, rest;
    const qsizetype slash = caption.indexOf(QLatin1Char('/'));
    if (slash > 0) {
        head = caption.left(slash);
        rest = caption.mid(slash + 1);
    }
    QStringList offered;
    for (QAction *entry : menu->actions()) {
        if (entry->isSeparator() || !entry->isVisible())
            continue;
        const QString text = QString(entry->text()).remove(QLatin1Char('&'));
        offered << text;
        if (text != head)
            continue;
        ASSERT_TRUE(entry->isEnabled()) << caption.toStdString() << " is disabled";
        const QRect place = menu->actionGeometry(entry);
        ASSERT_TRUE(menu->rect().contains(place)) << caption.toStdString() << " lies outside its menu";
        if (!rest.isEmpty()) {
            pressAt(menu, place.center());
            settle();
            QMenu *sub = entry->menu();
            ASSERT_TRUE(sub && sub->isVisible()) << head.toStdString() << " opens no submenu";
            pickEntry(sub, rest);
            return;
        }
        pressAt(menu, place.center());
        settle();
        return;
    }
    // The menu goes, as a user closes it finding nothing: an open menu would hold the test forever.
    menu->close();
    ADD_FAILURE() << "no entry " << caption.toStdString() << " in " << offered.join(QLatin1String(" | ")).toStdString();
}

// Where a hand opens the button's menu: on the arrow of a button that runs a command of its own when clicked
// beside it, anywhere on one that only opens its menu.
inline QPoint menuPlaceOf(QWidget *button)
{
    auto *tool = qobject_cast<QToolButton *>(button);
    if (!tool || tool->popupMode() != QToolButton::MenuButtonPopup)
        return button->rect().center();
    QStyleOptionToolButton option;
    option.initFrom(tool);
    option.subControls = QStyle::SC_ToolButton | QStyle::SC_ToolButtonMenu;
    option.features = QStyleOptionToolButton::MenuButtonPopup | QStyleOptionToolButton::HasMenu;
    option.toolButtonStyle = tool->toolButtonStyle();
    option.text = tool->text();
    option.icon = tool->icon();
    option.iconSize = tool->iconSize();
    return tool->style()->subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButtonMenu, tool).center();
}

// A click on the button (on its arrow, where it has one), then the entry of that caption in the menu it opens.
inline void pickFromMenuOf(QWidget *button, const QString &caption, Qt::MouseButton mouse = Qt::LeftButton,
                           QPoint at = QPoint(-1, -1))
{
    ASSERT_NO_FATAL_FAILURE(expectReachable(button));
    if (at.x() < 0)
        at = menuPlaceOf(button);
    whenShown([](QWidget *w) { return qobject_cast<QMenu *>(w) != nullptr; },
              [&](QWidget *menu) {
                  pickEntry(static_cast<QMenu *>(menu), caption);
                  // A menu left open by a failed pick would hold the test in its loop.
                  for (QWidget *open = QApplication::activePopupWidget(); open; open = QApplication::activePopupWidget())
                      open->close();
              },
              [&] {
                  pressAt(button, at, mouse);
                  settle();
              },
              "a menu");
}

// The tab at that place picked on the tab bar; a tab scrolled off the bar is first brought in by the bar's
// arrow buttons, as a user does.
inline void pickTab(QTabWidget *tabs, int index)
{
    ASSERT_NE(tabs, nullptr);
    ASSERT_TRUE(index >= 0 && index < tabs->count());
    const std::string caption = tabs->tabText(index).toStdString();
    ASSERT_TRUE(tabs->isTabVisible(index) && tabs->isTabEnabled(index)) << caption;
    QTabBar *bar = tabs->tabBar();
    ASSERT_NO_FATAL_FAILURE(expectReachable(bar));
    for (int step = 0; step < tabs->count() && !bar->rect().contains(bar->tabRect(index).center()); ++step) {
        const bool right = bar->tabRect(index).center().x() >= bar->width();
        auto *arrow = bar->findChild<QToolButton *>(right ? QStringLiteral("ScrollRightButton") : QStringLiteral("ScrollLeftButton"));
        ASSERT_TRUE(arrow && arrow->isVisible() && arrow->isEnabled()) << caption << " is scrolled off its tab bar";
        pressAt(arrow, arrow->rect().center());
        settle();
    }
    const QRect place = bar->tabRect(index);
    ASSERT_TRUE(bar->rect().contains(place.center())) << caption << " is scrolled off its tab bar";
    pressAt(bar, place.center());
    settle();
    ASSERT_EQ(tabs->currentIndex(), index) << caption;
}

// The tab of that caption picked on the tab bar.
inline void pickTab(QTabWidget *tabs, const QString &caption)
{
    ASSERT_NE(tabs, nullptr);
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->tabText(i).remove(QLatin1Char('&')) == caption)
            return pickTab(tabs, i);
    ADD_FAILURE() << "no tab " << caption.toStdString();
}

// The entry of that text picked from the drop-down: opened by a click, the entry clicked in its list.
inline void chooseFrom(QComboBox *combo, const QString &text)
{
    ASSERT_NO_FATAL_FAILURE(click(combo));
    if (!combo->view()->isVisible())
        combo->showPopup(); // an editable drop-down opens on its arrow, which the centre click misses
    settle();
    QAbstractItemView *list = combo->view();
    ASSERT_TRUE(list->isVisible()) << nameOf(combo).toStdString() << " opens no list";
    const int row = combo->findText(text, Qt::MatchExactly);
    ASSERT_GE(row, 0) << nameOf(combo).toStdString() << " has no " << text.toStdString();
    const QModelIndex index = combo->model()->index(row, combo->modelColumn(), combo->rootModelIndex());
    list->scrollTo(index);
    settle();
    const QRect place = list->visualRect(index);
    ASSERT_TRUE(list->viewport()->rect().contains(place.center())) << text.toStdString() << " is not in view";
    pressAt(list->viewport(), place.center());
    settle();
    EXPECT_EQ(combo->currentText(), text);
}

// The tool bar's button that runs the action.
inline QToolButton *buttonOf(QAction *action)
{
    if (!action)
        return nullptr;
    for (QObject *user : action->associatedObjects())
        if (auto *bar = qobject_cast<QToolBar *>(user))
            if (auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(action)))
                return button;
    return nullptr;
}


// Visits the widget once for each combination of tabs a user can bring on show, each tab picked by the
// mouse, tabs within tabs too; the visit is told the captions of the tabs on show ("Verteilung/Pumpen"). A
// tab that is disabled or hidden is not visited: a user cannot pick it.
inline void everyTab(QWidget *root, const std::function<void(const QString &)> &visit, const QString &where = {})
{
    // The tab widgets of this level: those with no other tab widget between them and the root.
    QList<QTabWidget *> level;
    for (QTabWidget *tabs : root->findChildren<QTabWidget *>()) {
        // A tab widget without its tab bar is paged by the program, not by the user: only its page on show
        // counts, as if the tab widget were not there.
        const auto paged = [](QWidget *w) {
            auto *each = qobject_cast<QTabWidget *>(w);
            return each && each->tabBar()->isVisible();
        };
        bool nearest = tabs->isVisible() && paged(tabs);
        for (QWidget *p = tabs->parentWidget(); nearest && p && p != root; p = p->parentWidget())
            nearest = !paged(p);
        if (nearest)
            level << tabs;
    }
    if (level.isEmpty()) {
        visit(where);
        return;
    }
    // Guarded: what a visit does (a button pressed) may rebuild the page and free its tab widgets.
    const QList<QPointer<QTabWidget>> guarded(level.cbegin(), level.cend());
    for (const QPointer<QTabWidget> &tabs : guarded) {
        if (!tabs)
            continue;
        const int before = tabs->currentIndex();
        for (int i = 0; tabs && i < tabs->count(); ++i) {
            if (!tabs->isVisible())
                return;   // what the visit did closed the window
            if (!tabs->isTabVisible(i) || !tabs->isTabEnabled(i))
                continue;
            const QString caption = tabs->tabText(i).remove(QLatin1Char('&'));
            if (i != tabs->currentIndex())
                pickTab(tabs, i);
            if (tabs && tabs->currentIndex() == i)
                everyTab(tabs->widget(i), visit, where.isEmpty() ? caption : where + QLatin1Char('/') + caption);
        }
        if (tabs && before >= 0 && tabs->isTabVisible(before) && tabs->isTabEnabled(before) && tabs->currentIndex() != before)
            pickTab(tabs, before);
    }
}

// Runs the action and looks at each window it opens while that window is on show (a modal dialog, a tool
// window): the look gets it, then it is left with the Escape key as a user leaves it, or closed where Escape
// does not close it. Windows opened by what the look does are left to the look's own watch. With `menu`, a
// menu the action opens is read into it (its enabled entries without submenus) and closed; without, menus are
// left to the action. Answers the names of the windows seen.
inline QStringList windowsOpenedBy(const std::function<void()> &action, const std::function<void(QWidget *)> &look,
                                   QStringList *menu = nullptr)
{
    static int watches = 0;
    const int level = ++watches;
    QSet<QWidget *> known;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            known.insert(w);
    QStringList seen;
    // A window shown again after it was left (one dialog shown for each of several objects) is looked at again,
    // a few times at most.
    QHash<QWidget *, int> looks;
    const auto visit = [&] {
        if (watches != level)
            return;
        // Guarded: a look, the Escape key and the events after it may free windows still ahead in the list
        // (a window's own menus and drop-down lists, a tool tip, a window deleted on close).
        QList<QPointer<QWidget>> windows;
        for (QWidget *w : QApplication::topLevelWidgets())
            windows << w;
        for (const QPointer<QWidget> &each : std::as_const(windows)) {
            QWidget *w = each;
            if (!w)
                continue;
            if (!w->isVisible() || known.contains(w) || w->windowType() == Qt::ToolTip || w->windowType() == Qt::SplashScreen)
                continue;
            if (looks.value(w) >= 4) {
                w->close();
                continue;
            }
            if (auto *opened = qobject_cast<QMenu *>(w)) {
                if (!menu)
                    continue;
                known.insert(w);
                for (QAction *entry : opened->actions())
                    if (!entry->isSeparator() && entry->isVisible() && entry->isEnabled() && !entry->menu())
                        *menu << QString(entry->text()).remove(QLatin1Char('&'));
                opened->close();
                continue;
            }
            if (w->windowType() == Qt::Popup)
                continue;
            ++looks[w];
            seen << nameOf(w);
            QPointer<QWidget> shown = w;
            ++watches;
            look(w);
            --watches;
            if (shown && shown->isVisible()) {
                QTest::keyClick(shown, Qt::Key_Escape);
                settle();
            }
            if (shown && shown->isVisible())
                shown->close();
        }
    };
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, &timer, visit);
    timer.start(20);
    action();
    settle();
    visit();
    timer.stop();
    --watches;
    return seen;
}

} // namespace onscreen
