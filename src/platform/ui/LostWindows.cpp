#include "LostWindows.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <cstdint>

namespace {

// The X protocol's DestroyNotify as xcb hands it over; declared here so that no X headers are needed.
constexpr std::uint8_t kDestroyNotify = 17;
struct DestroyNotifyEvent
{
    std::uint8_t responseType;
    std::uint8_t pad0;
    std::uint16_t sequence;
    std::uint32_t event;
    std::uint32_t window;
};

} // namespace

LostWindows::LostWindows()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installNativeEventFilter(this);
}

LostWindows::~LostWindows()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeNativeEventFilter(this);
}

bool LostWindows::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t" || !message)
        return false;
    const auto *event = static_cast<const DestroyNotifyEvent *>(message);
    // The high bit marks an event another client sent.
    if ((event->responseType & 0x7f) != kDestroyNotify)
        return false;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        // Qt's own windows are gone from its widgets or hidden before their native window goes.
        if (!window->isVisible() || !window->internalWinId() || window->internalWinId() != WId(event->window))
            continue;
        // Closed from the event loop: the window's close handler may ask a question in a loop of its own.
        QTimer::singleShot(0, window, [lost = QPointer<QWidget>(window)] {
            if (lost && lost->isVisible() && !lost->close())
                qWarning("A window taken away by the desktop stays open: %s", qPrintable(lost->windowTitle()));
        });
        return false;
    }
    return false;
}
