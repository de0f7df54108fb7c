#pragma once

#include "ResultChartDescription.h"

#include <QFont>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>

class QPainter;

// One box of the bars as drawn: its entry and column, the values its front spans, and its three visible
// faces in the picture's pixels.
struct Chart3DBox
{
    QString series;
    QString category;
    double from = 0;
    double to = 0;
    QColor colour;
    QRectF front;
    QPolygonF top;
    QPolygonF side;
};

// A text as drawn: the whole text and the rectangle it needs (turned texts: the turned rectangle's bounds).
struct Chart3DText
{
    QString text;
    QRectF rect;
};

// What a 3D chart drew into its picture, in the picture's pixels.
struct Chart3DDrawing
{
    QRectF plot;             // the front plane of the bars' area, from the axis minimum to its maximum
    double axisMinimum = 0;
    double axisMaximum = 0;
    QPointF depth;           // from a bar's front face to its back (right and up)
    QList<Chart3DBox> boxes; // in the order drawn
    QRectF pieTop;           // the pie's upper face; empty without a pie
    double pieThickness = 0;
    QList<Chart3DText> texts;

    // The height in the picture of a value on the front plane.
    double yOf(double value) const;
};

// Draws a chart description in three dimensions with an oblique view: the bars as boxes with a depth, lit
// from above (tops lighter, right sides darker), stacked or side by side as the description lays them out,
// on a floor before a back wall that carries the grid; the pie as a tilted disc with its rim. Title above,
// legend on the right, axis numbers with the decimal comma. Texts are never shortened: a long one wraps.
namespace ResultChart3DPainter {

// Draws into `area` of the painter's device (the caller fills the background) with `font` as the base font.
Chart3DDrawing draw(QPainter &painter, const QRect &area, const ResultChartDescription &description,
                    const QFont &font);

} // namespace ResultChart3DPainter
