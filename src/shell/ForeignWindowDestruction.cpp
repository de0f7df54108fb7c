#include "ForeignWindowDestruction.h"

#include <QApplication>
#include <QWidget>

#include <xcb/xproto.h>

ForeignWindowDestruction::ForeignWindowDestruction(QObject *parent) : QObject(parent)
{
    QCoreApplication::instance()->installNativeEventFilter(this);
}

ForeignWindowDestruction::~ForeignWindowDestruction()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeNativeEventFilter(this);
}

bool ForeignWindowDestruction::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t" || !message)
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    if ((event->response_type & 0x7f) != XCB_DESTROY_NOTIFY)
        return false;
    const xcb_window_t gone = reinterpret_cast<const xcb_destroy_notify_event_t *>(event)->window;
    // A window the program destroys itself belongs to a widget that is gone or has a new window by the time
    // the notice arrives: only a shown widget that still names the destroyed window lost it to someone else.
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->internalWinId() == WId(gone)) {
            qWarning("The window \"%s\" was destroyed from outside the program; it is treated as closed",
                     qPrintable(widget->windowTitle()));
            emit windowDestroyed(widget);
            break;
        }
    return false;
}

#include "moc_ForeignWindowDestruction.cpp"
