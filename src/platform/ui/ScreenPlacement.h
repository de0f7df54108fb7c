#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

// Where a top-level window goes so that it lies, with its title bar and frame, inside a screen's free area:
// a window as large as the screen's whole area would put its status line or its buttons below the screen's
// edge by the height of its title bar.
struct ScreenPlacement
{
    QSize size;            // the window's own size, without the frame
    QPoint framePosition;  // where its frame's top left corner goes (QWidget::move places the frame)
};

// The size bounded by the free area less the frame, the frame centred on `centre` and then moved inside.
ScreenPlacement placeInside(QSize size, QMargins frame, QRect free, QPoint centre);
