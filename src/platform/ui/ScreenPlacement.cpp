#include "ScreenPlacement.h"

#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>
#include <QtGlobal>

ScreenPlacement placeInside(QSize size, QMargins frame, QRect free, QPoint centre)
{
    const QSize shown = size.boundedTo(free.size().shrunkBy(frame));
    QRect place(QPoint(), shown.grownBy(frame));
    place.moveCenter(centre);
    place.moveLeft(qBound(free.left(), place.left(), free.right() + 1 - place.width()));
    place.moveTop(qBound(free.top(), place.top(), free.bottom() + 1 - place.height()));
    return {shown, place.topLeft()};
}

QMargins frameAround(const QWidget *window)
{
    if (const QWindow *handle = window->windowHandle(); handle && handle->isVisible()) {
        const QMargins frame = handle->frameMargins();
        if (!frame.isNull())
            return frame;
    }
    const int border = window->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, window);
    const int title = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    return QMargins(border, title + border, border, border);
}

void placeOverOwner(QWidget *window)
{
    const QWidget *owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    QScreen *screen = owner ? owner->screen() : window->screen();
    if (!screen)
        return;
    const QRect free = screen->availableGeometry();
    const ScreenPlacement place = placeInside(window->size(), frameAround(owner ? owner : window), free,
                                              owner ? owner->frameGeometry().center() : free.center());
    window->resize(place.size);
    window->move(place.framePosition);
}
