// The walk over every window a user can open, from the program's own start-up: every ribbon item and menu
// entry, every entry of the navigation tree's context menus, every node's page on each of its tabs with its
// buttons pressed, its context menus opened and its boxes ticked, and every window and message box all of this
// opens, looked at on the screen of the walk as it opens. What it looks for: a window that does not fit its
// screen with its frame, a control not shown whole, a pane that opens too small for its content, a grid whose last
// column is cut, a splitter that does not move, and controls that move when a box is ticked.
#pragma once

#include "LayoutChecks.h"
#include "ProgramWalk.h"

#include "MessageBoxDialogs.h"

#include <QCheckBox>
#include <QInputDialog>
#include <QMessageBox>
#include <QScopeGuard>

#include <memory>

// The message and input boxes of the program built as the program builds them, shown and looked at while the
// walk runs, then answered as the scripted dialogs answer: every message the walk brings up is seen on screen,
// and none waits for a click.
class LookedAtDialogs : public DialogService
{
public:
    using Look = std::function<void(QWidget *, const QString &)>;
    LookedAtDialogs(ScriptedDialogs &answers, Look look) : m_answers(answers), m_look(std::move(look))
    {
        m_previous = DialogService::install(this);
    }
    ~LookedAtDialogs() override { DialogService::install(m_previous); }

    int show(const DialogRequest &request) override
    {
        const std::unique_ptr<QMessageBox> box(MessageBoxDialogs::oCreateTaskDialog(request));
        box->show();
        m_look(box.get(), QStringLiteral("\"%1\"").arg(request.instruction.left(60)));
        // The details a user unfolds.
        for (QAbstractButton *button : box->buttons())
            if (box->buttonRole(button) == QMessageBox::ActionRole && button->isVisible()) {
                onscreen::pressAt(button, button->rect().center());
                onscreen::settleLayouts();
                m_look(box.get(), QStringLiteral("\"%1\" unfolded").arg(request.instruction.left(60)));
            }
        box->hide();
        return m_answers.show(request);
    }
    QString strChooseFile(const FileDialogRequest &request) override { return m_answers.strChooseFile(request); }
    bool bInputQuery(const InputRequest &request, QString &value) override
    {
        QInputDialog box;
        box.setWindowTitle(request.caption);
        box.setLabelText(request.prompt);
        box.setTextValue(request.defaultText);
        box.show();
        m_look(&box, QStringLiteral("\"%1\"").arg(request.prompt.left(60)));
        box.hide();
        return m_answers.bInputQuery(request, value);
    }

private:
    ScriptedDialogs &m_answers;
    Look m_look;
    DialogService *m_previous = nullptr;
};

class EveryWindowWalk : public ProgramWalk
{
protected:
    // A window opened from a page or the ribbon (depth 1) has its buttons pressed; the windows these open are
    // looked at without going further.
    static constexpr int kDeepest = 2;

    void TearDown() override
    {
        m_messages.reset();
        ProgramWalk::TearDown();
    }

    // The program maximised on the screen of that size, as a user starts it there; its message boxes looked at.
    void startOn(QSize size, const QStringList &arguments = {})
    {
        ASSERT_NO_FATAL_FAILURE(ProgramWalk::startOn(size, arguments));
        m_messages = std::make_unique<LookedAtDialogs>(m_dialogs, [this](QWidget *box, const QString &what) {
            lookAt(box, screenText() + QStringLiteral("message ") + what, kDeepest);
        });
    }

    // ---- what is looked at ------------------------------------------------------------------------------

    // What is wrong with the root as it is on show now: its controls, panes, grids and splitters; the whole is
    // looked at for controls (and the adapters of its panels noted).
    void checkView(QWidget *root, QWidget *whole, const QString &where)
    {
        ++m_views;
        noteAdapters(whole);
        for (const QString &fault : onscreen::layoutFaults(whole) + onscreen::splitterFaults(root) +
                                        onscreen::paneFaults(root) + onscreen::cutLastColumns(root))
            m_faults << where + QLatin1String(": ") + fault;
    }
    // A window opened by the walk: inside its screen with its frame, each of its tabs whole, its boxes ticked,
    // its buttons pressed and its context menus opened while it is not too deep.
    void lookAt(QWidget *window, const QString &where, int depth) override
    {
        const QString name = where + QLatin1String(" > ") + onscreen::nameOf(window);
        m_windows << onscreen::nameOf(window);
        if (const std::string off = onscreen::offScreen(window); !off.empty())
            m_faults << name + QLatin1String(": ") + QString::fromStdString(off);
        // A window of a class opened from several places is looked at once (again only where it is opened less
        // deep, so its buttons are pressed); a message box for each message.
        if (!qobject_cast<QMessageBox *>(window) && !qobject_cast<QInputDialog *>(window)) {
            const QString kind = QString::fromLatin1(window->metaObject()->className());
            if (const auto seen = m_lookedAt.constFind(kind); seen != m_lookedAt.cend() && *seen <= depth)
                return;
            m_lookedAt.insert(kind, depth);
        }
        onscreen::everyTab(window, [&](const QString &tabs) {
            if (!window->isVisible())
                return;   // a command of the window closed it
            const QString view = tabs.isEmpty() ? name : name + QLatin1Char(' ') + tabs;
            checkView(window, window, view);
            tickEveryBox(window, view, depth);
            if (depth < kDeepest) {
                pressEveryButton(window, view, depth + 1);
                openEveryContextMenu(window, view, depth + 1);
            }
        });
    }

    // ---- boxes ticked --------------------------------------------------------------------------------------

    // Every check box of the root ticked with the mouse and ticked back: nothing else on the root moves under the
    // pointer while it changes, and the windows a tick opens are looked at.
    void tickEveryBox(QWidget *root, const QString &where, int depth)
    {
        QList<QPointer<QCheckBox>> boxes;
        for (QCheckBox *box : root->findChildren<QCheckBox *>())
            if (box->isVisible() && box->isEnabled() && onscreen::isControl(box) && !onscreen::cellListOf(box))
                boxes << box;
        for (const QPointer<QCheckBox> &box : boxes) {
            if (!root->isVisible())
                return;
            if (!box || !box->isVisible() || !box->isEnabled())
                continue;
            const QString key = QString::fromLatin1(root->metaObject()->className()) + where.section(QLatin1String(": "), 1) +
                                box->objectName() + box->text();
            if (m_ticked.contains(key))
                continue;
            m_ticked.insert(key);
            onscreen::bringIntoView(box);
            if (!onscreen::obstacle(box).empty())
                continue;   // a box a user cannot reach is a fault of the view, reported there
            const onscreen::Places before = onscreen::placesOf(root);
            const QString caption = box->text().isEmpty() ? box->objectName() : box->text();
            watch([&] { onscreen::pressAt(box, onscreen::clickPoint(box)); onscreen::settle(); }, where + " ticking " + caption, depth + 1, true);
            if (!box)
                continue;
            for (const QString &moved : onscreen::movedSince(before, box))
                m_faults << where + QStringLiteral(": ticking \"%1\": ").arg(caption) + moved;
            if (box->isVisible() && box->isEnabled() && onscreen::obstacle(box).empty())
                watch([&] { onscreen::pressAt(box, onscreen::clickPoint(box)); onscreen::settle(); }, where + " ticking " + caption + " back", depth + 1, true);
        }
    }

    // ---- context menus -----------------------------------------------------------------------------------

    // Every widget of the root with a context menu of its own opened with the right mouse button (on its first
    // row where it lists rows) and every entry of it picked in turn; each window that opens is looked at.
    void openEveryContextMenu(QWidget *root, const QString &where, int depth)
    {
        QList<QPointer<QWidget>> owners;
        for (QWidget *w : root->findChildren<QWidget *>())
            if (w->isVisible() && w->isEnabled() && w->contextMenuPolicy() == Qt::CustomContextMenu && w->window() == root->window() &&
                w->objectName() != QLatin1String("VirtualStringTreeNavigation"))
                owners << w;
        for (const QPointer<QWidget> &owner : owners) {
            if (!owner || !owner->isVisible() || !root->isVisible())
                continue;
            const QString name = QString::fromLatin1(root->metaObject()->className()) + where.section(QLatin1String(": "), 1) +
                                 owner->objectName();
            // An entry picked before may have scrolled the first row away (the list shows what it added).
            const auto place = [&owner]() -> std::pair<QWidget *, QPoint> {
                if (auto *view = qobject_cast<QAbstractItemView *>(owner.data())) {
                    const QModelIndex first = view->model() ? view->model()->index(0, 0, view->rootIndex()) : QModelIndex();
                    if (first.isValid())
                        view->scrollTo(first);
                    return {view->viewport(), first.isValid() ? view->visualRect(first).center() : QPoint(8, 8)};
                }
                return {owner.data(), owner->rect().center()};
            };
            QStringList entries;
            {
                const auto [target, at] = place();
                onscreen::bringIntoView(target);
                if (!onscreen::obstacle(target).empty())
                    continue;
                onscreen::windowsOpenedBy([&] { onscreen::pressAt(target, at, Qt::RightButton); },
                                          [this, where, depth](QWidget *window) { lookAt(window, where, depth); }, &entries);
            }
            for (const QString &entry : entries) {
                if (spared(entry) || m_pressed.contains(name + entry) || !owner || !owner->isVisible() || !root->isVisible())
                    continue;
                m_pressed.insert(name + entry);
                const auto [target, at] = place();
                watch([&] { pickIfOffered(target, entry, at, Qt::RightButton); }, where + " > menu/" + entry, depth);
            }
        }
    }

    // ---- the ribbon ---------------------------------------------------------------------------------------

    // Every button of every ribbon page pressed and every entry of its menu picked, with the keys held that
    // bring the support menus on show; each window that opens is looked at (and its own buttons pressed).
    // Commands that leave the project or the program are left alone.
    void walkRibbon()
    {
        m_window->SetKeyboardState([] { return Qt::KeyboardModifiers(Qt::ShiftModifier | Qt::ControlModifier); });
        const auto held = qScopeGuard([this] { m_window->SetKeyboardState([] { return QGuiApplication::queryKeyboardModifiers(); }); });
        auto *ribbon = m_window->findChild<QTabWidget *>(QStringLiteral("AdvToolBarPager1"));
        ASSERT_NE(ribbon, nullptr);
        for (int page = 0; page < ribbon->count(); ++page) {
            if (!ribbon->isTabVisible(page) || !ribbon->isTabEnabled(page))
                continue;
            // The page's buttons are on show, and so found, once its tab is picked.
            ASSERT_NO_FATAL_FAILURE(onscreen::pickTab(ribbon, page));
            QList<QPointer<QToolButton>> buttons;
            for (QToolButton *button : ribbon->widget(page)->findChildren<QToolButton *>())
                if (button->isVisible() && button->isEnabled() && button->objectName() != QLatin1String("AdvToolBarButton_New") &&
                    button->objectName() != QLatin1String("qt_toolbar_ext_button"))
                    buttons << button;
            for (const QPointer<QToolButton> &button : buttons) {
                if (ribbon->currentIndex() != page)
                    ASSERT_NO_FATAL_FAILURE(onscreen::pickTab(ribbon, page));
                if (!button || !button->isVisible() || !button->isEnabled() || spared(button->text()))
                    continue;
                pressAndPickEach(button, m_window.get(), screenText() + ribbon->tabText(page).remove(QLatin1Char('&')), 1);
            }
        }
        ASSERT_NO_FATAL_FAILURE(onscreen::pickTab(ribbon, 0));
    }
    // Every node picked with the mouse, its page checked in each combination of its tabs, its boxes ticked, its
    // buttons pressed and its context menus opened; the time it took.
    qint64 walkEveryPage()
    {
        return visitEveryPage([this](QWidget *shown, const QString &where, const QString &tabs) {
            QPointer<QWidget> page = shown;
            // A page's class on a tab is looked at on the first node that shows it, as a window's class is.
            const QString kind = QStringLiteral("%1 > %2").arg(QString::fromLatin1(page->metaObject()->className()), tabs);
            if (m_pagesSeen.contains(kind))
                return;
            m_pagesSeen.insert(kind);
            // The whole main window counts: the page's controls may be covered by the window's own parts.
            checkView(page, m_window.get(), where);
            if (!m_pressing)
                return;
            tickEveryBox(page, where, 1);
            if (page && page->isVisible())
                pressEveryButton(page, where, 1);
            if (page && page->isVisible())
                openEveryContextMenu(page, where, 1);
        });
    }

    std::unique_ptr<LookedAtDialogs> m_messages;
    QSet<QString> m_ticked;
    QHash<QString, int> m_lookedAt;
    QSet<QString> m_pagesSeen;
};
