#include "ScreenPlacement.h"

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
