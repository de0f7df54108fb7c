#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

// Work that comes from outside the user's hand (a project handed over by a second start, a close request
// of the desktop) must not cut into what the user is in the middle of: run inside an open dialog's event
// loop it would load a project behind an error message, or have a question stacked on another answer for
// the wrong project. It waits here until nothing is open that waits for the user or works under the
// hourglass, and then runs in the order it came.
class IdleQueue : public QObject
{
    Q_OBJECT
public:
    explicit IdleQueue(QObject *parent = nullptr);

    void pPost(std::function<void()> work);
    int iPending() const { return int(m_work.size()); }
    // No modal dialog, no open menu, no hourglass, no event loop of its own running (a dialog's).
    static bool bIdle();

private:
    void pRunWhenIdle();

    QTimer m_timer;
    QList<std::function<void()>> m_work;
    bool m_running = false;
};
