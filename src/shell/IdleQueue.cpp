#include "IdleQueue.h"

#include <QApplication>
#include <QThread>

namespace {

// Often enough that a waiting project opens as soon as the dialog is answered, rarely enough to cost nothing.
constexpr int kPollMilliseconds = 100;

} // namespace

IdleQueue::IdleQueue(QObject *parent) : QObject(parent)
{
    m_timer.setInterval(kPollMilliseconds);
    connect(&m_timer, &QTimer::timeout, this, &IdleQueue::pRunWhenIdle);
}

void IdleQueue::pPost(std::function<void()> work)
{
    m_work.append(std::move(work));
    // A first look at once: with nothing open the work needs no wait.
    QTimer::singleShot(0, this, &IdleQueue::pRunWhenIdle);
    m_timer.start();
}

bool IdleQueue::bIdle()
{
    // The main loop runs at level 1 (0 where none runs, as in a test); a dialog's exec adds one.
    return !QApplication::activeModalWidget() && !QApplication::activePopupWidget() && !QApplication::overrideCursor()
           && QThread::currentThread()->loopLevel() <= 1;
}

void IdleQueue::pRunWhenIdle()
{
    // The work itself may open dialogs whose event loops call back here: one at a time.
    if (m_running)
        return;
    while (!m_work.isEmpty() && bIdle()) {
        const std::function<void()> work = m_work.takeFirst();
        m_running = true;
        work();
        m_running = false;
    }
    if (m_work.isEmpty())
        m_timer.stop();
}

#include "moc_IdleQueue.cpp"
