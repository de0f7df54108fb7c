#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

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

// The frame the window manager puts around the window: known once it has shown; before that, or on a
// platform that draws none, the style's title bar and frame stand for it.
QMargins frameAround(const QWidget *window);

// A window opening over its owner (a dialog, a tool window): no larger than the free area of the owner's
// screen with the owner's frame around it, centred over the owner and inside that area, so that its
// buttons and its lower edge stay on the screen. Without an owner, the window's own screen.
void placeOverOwner(QWidget *window);
