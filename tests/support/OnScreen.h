#pragma once

// The user's hand on the screen, for tests through real windows: a control is pressed by a mouse event at its
// place, after a check that a user could hit it there (shown, enabled, as large as it needs, not cut by a
// parent, inside its window, not covered by another widget), and text goes by key events to whatever holds the
// focus after the click. A clipped, covered or unfocusable control fails the test instead of "clicking" in code.
//
// Needs Qt6::Test. The test program's window must be shown (offscreen is enough).

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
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

inline void settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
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

// Scrolls every scroll area between the control and its window so that the control is in view, as a user
// scrolls to reach it.
inline void bringIntoView(QWidget *w)
{
    for (QWidget *p = w->parentWidget(); p; p = p->parentWidget())
        if (auto *box = qobject_cast<QScrollArea *>(p))
            box->ensureWidgetVisible(w, 4, 4);
    settle();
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
    const QSize needed = w->minimumSizeHint();
    if (needed.isValid() && (w->width() < needed.width() || w->height() < needed.height()))
        return name + QStringLiteral(" is %1 x %2, smaller than the %3 x %4 it needs")
                          .arg(w->width()).arg(w->height()).arg(needed.width()).arg(needed.height()).toStdString();
    if (w->width() <= 0 || w->height() <= 0)
        return name + " has no size";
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

inline void doubleClick(QWidget *w, QPoint at = QPoint(-1, -1))
{
    ASSERT_NO_FATAL_FAILURE(expectReachable(w));
    pressAt(w, at.x() < 0 ? w->rect().center() : at, Qt::LeftButton, true);
    settle();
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
                step(candidate);
                return;
            }
    };
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, &timer, tryStep);
    timer.start(20);
    action();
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

// A click on the button, then the entry of that caption in the menu it opens.
inline void pickFromMenuOf(QWidget *button, const QString &caption, Qt::MouseButton mouse = Qt::LeftButton,
                           QPoint at = QPoint(-1, -1))
{
    ASSERT_NO_FATAL_FAILURE(expectReachable(button));
    whenShown([](QWidget *w) { return qobject_cast<QMenu *>(w) != nullptr; },
              [&](QWidget *menu) {
                  pickEntry(static_cast<QMenu *>(menu), caption);
                  // A menu left open by a failed pick would hold the test in its loop.
                  for (QWidget *open = QApplication::activePopupWidget(); open; open = QApplication::activePopupWidget())
                      open->close();
              },
              [&] {
                  pressAt(button, at.x() < 0 ? button->rect().center() : at, mouse);
                  settle();
              },
              "a menu");
}

// The tab of that caption picked on the tab bar.
inline void pickTab(QTabWidget *tabs, const QString &caption)
{
    ASSERT_NE(tabs, nullptr);
    QTabBar *bar = tabs->tabBar();
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->tabText(i).remove(QLatin1Char('&')) == caption) {
            ASSERT_TRUE(tabs->isTabVisible(i) && tabs->isTabEnabled(i)) << caption.toStdString();
            ASSERT_NO_FATAL_FAILURE(expectReachable(bar));
            const QRect place = bar->tabRect(i);
            ASSERT_TRUE(bar->rect().contains(place.center())) << caption.toStdString() << " is scrolled off its tab bar";
            pressAt(bar, place.center());
            settle();
            ASSERT_EQ(tabs->currentIndex(), i) << caption.toStdString();
            return;
        }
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

} // namespace onscreen
