#pragma once

// The user's hand on the screen, for tests through real windows: a control is pressed by a mouse event at its
// place, after a check that a user could hit it there (shown, enabled, as large as it needs, not cut by a
// parent, inside its window, not covered by another widget), and text goes by key events to whatever holds the
// focus after the click. A clipped, covered or unfocusable control fails the test instead of "clicking" in code.
//
// Needs Qt6::Test. The test program's window must be shown (offscreen is enough).

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QItemDelegate>
#include <QStyledItemDelegate>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QStyleOptionToolButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTreeView>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <typeinfo>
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


// ---- a whole window as a user meets it -----------------------------------------------------------------

// Whether the widget is one a user operates: a button, a field, a drop-down, a spin box, a slider or a list.
// The parts of a compound control (a drop-down's or spin box's field, a view's header and scroll bars) are
// not controls of their own.
inline bool isControl(const QWidget *w)
{
    for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const QComboBox *>(p) || qobject_cast<const QAbstractSpinBox *>(p))
            return false;
    if (qobject_cast<const QScrollBar *>(w) || qobject_cast<const QHeaderView *>(w) ||
        w->inherits("QTableCornerButton"))
        return false;
    return qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLineEdit *>(w) ||
           qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractSpinBox *>(w) ||
           qobject_cast<const QAbstractSlider *>(w) || qobject_cast<const QTextEdit *>(w) ||
           qobject_cast<const QPlainTextEdit *>(w) || qobject_cast<const QAbstractItemView *>(w);
}

// The list whose rows hold the widget (a control placed in a cell), if any.
inline QAbstractItemView *cellListOf(const QWidget *w)
{
    for (const QWidget *p = w->parentWidget(); p && p->parentWidget(); p = p->parentWidget())
        if (auto *view = qobject_cast<QAbstractItemView *>(p->parentWidget()); view && view->viewport() == p)
            return view;
    return nullptr;
}

// Why a user could not use the control even after scrolling to it; empty when nothing stands in the way.
// A control larger than the scroll area it lies in is usable when it fills the area's view; a control in a
// list's cell that the list has scrolled away is reached by scrolling the list, so only its size counts.
inline std::string unusable(QWidget *w)
{
    if (std::string small = tooSmall(w); !small.empty())
        return small;
    scrollTo(w);
    const std::string name = nameOf(w).toStdString();
    QWidget *window = w->window();
    QRect shown = rectInWindow(w);
    for (QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget()) {
        const QRect parentRect = rectInWindow(p);
        if (parentRect.contains(shown))
            continue;
        auto *area = qobject_cast<QAbstractScrollArea *>(p->parentWidget());
        if (area && area->viewport() == p) {
            if (qobject_cast<QAbstractItemView *>(area) && !parentRect.intersects(shown))
                return {};
            const QRect inView = parentRect.intersected(shown);
            const bool wide = shown.width() > parentRect.width(), high = shown.height() > parentRect.height();
            const bool wholeWidth = inView.width() == (wide ? parentRect.width() : shown.width());
            const bool wholeHeight = inView.height() == (high ? parentRect.height() : shown.height());
            if ((wide || high) && wholeWidth && wholeHeight) {
                shown = inView;
                continue;
            }
        }
        return name + " is cut by " + nameOf(p).toStdString() +
               QStringLiteral(" (%1 x %2 of %3 x %4 shown)")
                   .arg(parentRect.intersected(shown).width()).arg(parentRect.intersected(shown).height())
                   .arg(shown.width()).arg(shown.height()).toStdString();
    }
    if (!window->rect().contains(shown))
        return name + QStringLiteral(" lies outside its window (%1,%2 %3 x %4 in %5 x %6)")
                          .arg(shown.x()).arg(shown.y()).arg(shown.width()).arg(shown.height())
                          .arg(window->width()).arg(window->height()).toStdString();
    QWidget *hit = window->childAt(shown.center());
    if (hit != w && !w->isAncestorOf(hit))
        return name + " is covered by " + nameOf(hit).toStdString();
    return {};
}

// The part of the widget its parents leave in view, in the widget's coordinates. A scroll area's view, and
// what lies beyond it, cuts only across the ways the area cannot scroll: scrolling brings the rest in.
inline QRect shownPart(const QWidget *w)
{
    const QPoint origin = w->mapTo(w->window(), QPoint(0, 0));
    QRect shown(origin, w->size());
    bool across = true, down = true;
    for (const QWidget *p = w->parentWidget(); p && !w->isWindow() && (across || down); p = p->parentWidget()) {
        if (const auto *area = qobject_cast<const QAbstractScrollArea *>(p->parentWidget()); area && area->viewport() == p) {
            across = across && area->horizontalScrollBar()->maximum() <= 0;
            down = down && area->verticalScrollBar()->maximum() <= 0;
        }
        const QRect place(p->mapTo(p->window(), QPoint(0, 0)), p->size());
        if (across)
            shown &= QRect(place.x(), shown.y(), place.width(), shown.height());
        if (down)
            shown &= QRect(shown.x(), place.y(), shown.width(), place.height());
        if (p->isWindow())
            break;
    }
    return shown.translated(-origin);
}

// The captions of the widget that are shown shorter than their text without the whole text as tool tip:
// a label's or button's text, a field's figure, a group's title, a tab's caption, a column header.
inline QStringList cutCaptions(QWidget *w)
{
    // The space a line edit keeps on either side of its text.
    constexpr int LineEditMargin = 2;
    QStringList cuts;
    const QString name = nameOf(w);
    const bool hinted = !w->toolTip().isEmpty();
    const QRect shown = shownPart(w);
    const auto cut = [&](const QString &text, const QString &how) {
        cuts << QStringLiteral("%1 \"%2\" %3").arg(name, text.left(40), how);
    };
    const auto tooNarrow = [&](const QString &text, QSize needed) {
        if (!hinted && !text.trimmed().isEmpty() && (shown.width() < needed.width() || shown.height() < needed.height()))
            cut(text, QStringLiteral("is cut (%1 x %2 of %3 x %4 shown)")
                          .arg(shown.width()).arg(shown.height()).arg(needed.width()).arg(needed.height()));
    };
    if (auto *label = qobject_cast<QLabel *>(w)) {
        if (label->wordWrap() && label->hasHeightForWidth())
            tooNarrow(label->text(), QSize(0, label->heightForWidth(label->width())));
        else
            tooNarrow(label->text(), label->minimumSizeHint());
    } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        auto *tool = qobject_cast<QToolButton *>(w);
        if (!tool || tool->toolButtonStyle() != Qt::ToolButtonIconOnly || tool->icon().isNull())
            tooNarrow(button->text(), button->sizeHint());
    } else if (auto *edit = qobject_cast<QLineEdit *>(w)) {
        // A figure is read where it stands, also in a field that is greyed: the field shows it whole. While
        // the field is being typed in, it scrolls its text as it should.
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
        const QRect room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit)
                               .marginsRemoved(edit->textMargins());
        const int needed = edit->fontMetrics().horizontalAdvance(edit->displayText()) + 2 * LineEditMargin;
        static const QRegularExpression figure(QStringLiteral("^[-+]?[0-9][0-9.,]*\\s*%?$"));
        if (!edit->hasFocus() && edit->toolTip() != edit->text() && figure.match(edit->displayText().trimmed()).hasMatch() &&
            std::min(room.width(), shown.width()) < needed)
            cut(edit->displayText(), QStringLiteral("is a cut figure (%1 of %2 px)").arg(std::min(room.width(), shown.width())).arg(needed));
    } else if (auto *group = qobject_cast<QGroupBox *>(w)) {
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.subControls = QStyle::SC_GroupBoxLabel | (group->isCheckable() ? QStyle::SC_GroupBoxCheckBox : QStyle::SC_None);
        const QRect title = group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
        const int needed = title.x() + group->fontMetrics().horizontalAdvance(group->title());
        if (!hinted && !group->title().isEmpty() && shown.width() < needed)
            cut(group->title(), QStringLiteral("is cut (%1 of %2 px shown)").arg(shown.width()).arg(needed));
    } else if (auto *bar = qobject_cast<QTabBar *>(w)) {
        const bool shortened = bar->elideMode() != Qt::ElideNone && bar->width() < bar->sizeHint().width();
        for (int i = 0; i < bar->count(); ++i)
            if (bar->isTabVisible(i) && (shortened || (!bar->usesScrollButtons() && bar->tabRect(i).right() >= bar->width()))
                && bar->tabToolTip(i) != bar->tabText(i))
                cut(bar->tabText(i), QStringLiteral("is shortened on its tab bar"));
    } else if (auto *header = qobject_cast<QHeaderView *>(w); header && header->model()) {
        const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int i = 0; i < header->count(); ++i) {
            if (header->isSectionHidden(i) || header->sectionSize(i) <= 0)
                continue;
            const QString text = header->model()->headerData(i, header->orientation()).toString();
            if (text.trimmed().isEmpty() || !header->model()->headerData(i, header->orientation(), Qt::ToolTipRole).toString().isEmpty())
                continue;
            QFont font = header->font();
            const QVariant own = header->model()->headerData(i, header->orientation(), Qt::FontRole);
            if (own.isValid())
                font = own.value<QFont>();
            const QSize needed = QFontMetrics(font).size(0, text) + QSize(margin, 0);
            const int size = header->sectionSize(i);
            if (header->orientation() == Qt::Horizontal ? size < needed.width() : header->width() < needed.width())
                cut(text, QStringLiteral("is a cut column header (%1 of %2 px)").arg(size).arg(needed.width()));
        }
    }
    return cuts;
}

// The options the view paints its cells with (the view keeps the call to itself).
struct ViewItemOptions : QAbstractItemView
{
    using QAbstractItemView::initViewItemOption;
};
inline QStyleOptionViewItem viewItemOptionsOf(const QAbstractItemView *list)
{
    QStyleOptionViewItem option;
    (list->*(&ViewItemOptions::initViewItemOption))(&option);
    return option;
}

// Whether the cell's delegate is one of the program's own, which may draw the cell its own way (a name
// turned upward, a figure in small print) and says through its size hint what the cell needs.
inline bool ownDelegate(const QAbstractItemView *list, const QModelIndex &index)
{
    const QAbstractItemDelegate *delegate = list->itemDelegateForIndex(index);
    return delegate && typeid(*delegate) != typeid(QStyledItemDelegate) && typeid(*delegate) != typeid(QItemDelegate);
}

// The cells of the list in view whose text is shown shorter than it is (elided, or wrapped past the cell's
// height) without the whole text as tool tip. A cell measured flat as cut that the program's own delegate
// draws in its room (turned upward, in small print) is whole.
inline QStringList cutCells(QAbstractItemView *list)
{
    QStringList cuts;
    const QAbstractItemModel *model = list->model();
    if (!model)
        return cuts;
    const QRect view = list->viewport()->rect();
    const auto *table = qobject_cast<const QTableView *>(list);
    const bool wraps = table ? table->wordWrap() : qobject_cast<const QTreeView *>(list) ? qobject_cast<const QTreeView *>(list)->wordWrap() : false;
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    const auto *icons = qobject_cast<const QListView *>(list);
    const bool iconsAbove = icons && icons->viewMode() == QListView::IconMode;
    for (int row = 0; row < model->rowCount(list->rootIndex()); ++row)
        for (int column = 0; column < model->columnCount(list->rootIndex()); ++column) {
            const QModelIndex index = model->index(row, column, list->rootIndex());
            const QRect cell = list->visualRect(index);
            const QString text = index.data().toString();
            if (!cell.isValid() || !view.intersects(cell) || list->indexWidget(index) || text.trimmed().isEmpty() ||
                !index.data(Qt::ToolTipRole).toString().isEmpty())
                continue;
            QFont font = list->font();
            if (const QVariant own = index.data(Qt::FontRole); own.isValid())
                font = own.value<QFont>();
            int room = cell.width() - 2 * margin;
            // An icon beside the text takes from its width; an icon above it (a list of pictures) does not.
            if (!index.data(Qt::DecorationRole).isNull() && !iconsAbove)
                room -= list->iconSize().isValid() ? list->iconSize().width() + 2 * margin : 16 + 2 * margin;
            if (index.data(Qt::CheckStateRole).isValid())
                room -= list->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, list) + 2 * margin;
            const QFontMetrics metrics(font);
            const QRect needed = wraps ? metrics.boundingRect(QRect(0, 0, std::max(room, 1), 100000), Qt::TextWordWrap, text)
                                       : QRect(0, 0, metrics.horizontalAdvance(text), metrics.height());
            if (needed.width() <= room && needed.height() <= cell.height())
                continue;
            if (ownDelegate(list, index)) {
                QStyleOptionViewItem option = viewItemOptionsOf(list);
                option.rect = cell;
                const QSize wanted = list->itemDelegateForIndex(index)->sizeHint(option, index);
                if (wanted.width() <= cell.width() && wanted.height() <= cell.height())
                    continue;
            }
            cuts << QStringLiteral("%1 cell \"%2\" is cut (%3 x %4 of %5 x %6)")
                        .arg(nameOf(list), text.left(40)).arg(room).arg(cell.height()).arg(needed.width()).arg(needed.height());
        }
    return cuts;
}

// A list that has more rows than it shows but shows fewer than a handful: a user sees too little of it to
// work in it. Empty when the list shows enough or all of its rows.
inline std::string tooShort(QAbstractItemView *list, int rows = 5)
{
    if (!list->model() || list->verticalScrollBar()->maximum() <= 0 || list->model()->rowCount() == 0)
        return {};
    // A list of pictures (a report's page thumbnails) shows as many as its pictures' size lets it.
    if (auto *pictures = qobject_cast<QListView *>(list); pictures && pictures->viewMode() == QListView::IconMode)
        return {};
    const int row = std::max(1, list->sizeHintForRow(0));
    const int shown = list->viewport()->height() / row;
    if (shown >= rows)
        return {};
    return nameOf(list).toStdString() + QStringLiteral(" shows %1 of its rows (%2 px high)").arg(shown)
                                            .arg(list->viewport()->height()).toStdString();
}

// A field too narrow to show the sample text whole (a figure, a name): empty when it is wide enough.
inline std::string tooNarrow(QLineEdit *edit, const QString &sample)
{
    const int needed = edit->fontMetrics().horizontalAdvance(sample) + 8;
    if (edit->width() >= needed)
        return {};
    return nameOf(edit).toStdString() + QStringLiteral(" is %1 px wide, too narrow for \"%2\" (%3 px)")
                                            .arg(edit->width()).arg(sample).arg(needed).toStdString();
}

// A field too narrow to show a figure of a few digits (a name cut to its first letters): empty when it is wide
// enough.
inline std::string tooNarrow(QLineEdit *edit, int digits = 4)
{
    return tooNarrow(edit, QString(digits, QLatin1Char('0')));
}

// Why a user cannot see the area's scroll bar while looking at what it scrolls: the area lies in an outer
// scroll area's view and reaches past that view across the bar (a horizontal bar below the view's bottom),
// so the bar is scrolled out of sight. Empty when its bars are in sight.
inline std::string hiddenScrollBar(const QAbstractScrollArea *area)
{
    for (const QWidget *p = area->parentWidget(); p; p = p->parentWidget()) {
        const auto *outer = qobject_cast<const QAbstractScrollArea *>(p->parentWidget());
        if (!outer || outer->viewport() != p)
            continue;
        const auto report = [&](const char *which, int length, int view) {
            return nameOf(area).toStdString() + QStringLiteral("'s %1 scroll bar is out of sight in %2 (%3 px of a %4 px view)")
                                                    .arg(QLatin1String(which), nameOf(outer)).arg(length).arg(view).toStdString();
        };
        if (area->horizontalScrollBar()->isVisible() && area->height() > p->height())
            return report("horizontal", area->height(), p->height());
        if (area->verticalScrollBar()->isVisible() && area->width() > p->width())
            return report("vertical", area->width(), p->width());
        return {};
    }
    return {};
}

// Whether the field shows a figure: a number field, which needs room for a few digits. The page field of Qt's
// own print preview shows one page number in the room its tool bar gives it.
inline bool holdsFigure(const QLineEdit *edit)
{
    static const QRegularExpression figure(QStringLiteral("^[-+]?[0-9][0-9.,]*\\s*%?$"));
    return !edit->window()->inherits("QPrintPreviewDialog") && figure.match(edit->displayText().trimmed()).hasMatch();
}

// What stands in a user's way in the window or page as it is laid out now: each visible, enabled control
// that is smaller than it needs, lies outside its window, is cut by a parent or covered (after scrolling to
// it), each caption, figure or list cell cut without its tool tip, and each scroll area whose scroll bar lies
// out of sight. Widgets on tabs not on show are not looked at.
inline QStringList layoutFaults(QWidget *root)
{
    settleLayouts();
    QStringList faults;
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *w : widgets) {
        if (!w->isVisible() || w->isWindow() != (w == root))
            continue;
        if (w->isEnabled() && isControl(w))
            if (const std::string why = unusable(w); !why.empty())
                faults << QString::fromStdString(why);
        if (auto *list = qobject_cast<QAbstractItemView *>(w); list && isControl(w))
            if (const std::string why = tooShort(list); !why.empty())
                faults << QString::fromStdString(why);
        if (auto *list = qobject_cast<QAbstractItemView *>(w); list && isControl(w) && !qobject_cast<QTreeWidget *>(w))
            faults << cutCells(list);
        if (auto *edit = qobject_cast<QLineEdit *>(w); edit && isControl(w) && holdsFigure(edit))
            if (const std::string why = tooNarrow(edit); !why.empty())
                faults << QString::fromStdString(why);
        if (auto *area = qobject_cast<QAbstractScrollArea *>(w))
            if (const std::string why = hiddenScrollBar(area); !why.empty())
                faults << QString::fromStdString(why);
        faults << cutCaptions(w);
    }
    return faults;
}

// The handles of the splitters below the root that a user cannot drag: hidden under another widget, or
// moving nothing when dragged either way. Each handle is dragged with the mouse and put back.
inline QStringList splitterFaults(QWidget *root)
{
    QStringList faults;
    for (QSplitter *splitter : root->findChildren<QSplitter *>()) {
        if (!splitter->isVisible())
            continue;
        for (int i = 1; i < splitter->count(); ++i) {
            QSplitterHandle *handle = splitter->handle(i);
            if (!splitter->widget(i)->isVisible() || !splitter->widget(i - 1)->isVisible() || !handle->isVisible())
                continue;
            const std::string name = nameOf(splitter).toStdString() + QStringLiteral(" handle %1").arg(i).toStdString();
            scrollTo(handle);
            const QRect place = rectInWindow(handle);
            QWidget *window = handle->window();
            QWidget *hit = window->childAt(place.center());
            if (place.isEmpty() || (hit != handle && !handle->isAncestorOf(hit))) {
                faults << QString::fromStdString(name + " cannot be hit (" + nameOf(hit).toStdString() + " is there)");
                continue;
            }
            const QList<int> before = splitter->sizes();
            bool moved = false;
            for (int step : {40, -40}) {
                pressAndMove(handle, handle->rect().center(),
                             splitter->orientation() == Qt::Horizontal ? QPoint(step, 0) : QPoint(0, step));
                settle();
                if (splitter->sizes() != before) {
                    moved = true;
                    splitter->setSizes(before);
                    settle();
                    break;
                }
            }
            if (!moved)
                faults << QString::fromStdString(name + " does not move when dragged");
        }
    }
    return faults;
}

// Why the window does not lie inside the free area of its screen; empty when it does.
inline std::string offScreen(const QWidget *window)
{
    const QScreen *screen = window->screen();
    if (!screen)
        return {};
    const QRect free = screen->availableGeometry();
    const QRect place = window->frameGeometry();
    if (free.contains(place))
        return {};
    return nameOf(window).toStdString() + QStringLiteral(" (%1,%2 %3 x %4) does not fit its screen (%5,%6 %7 x %8)")
                                              .arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height())
                                              .arg(free.x()).arg(free.y()).arg(free.width()).arg(free.height())
                                              .toStdString();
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
