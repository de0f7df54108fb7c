#pragma once

#include <QSize>

class QFontMetrics;
class QPainter;
class QRect;
class QString;

namespace PageHelpers {

// Names over narrow columns run upward from the cell's lower left corner. `along` is the gap before and after
// the text, `beside` the gap on either side of its line.
struct TurnedText
{
    int along = 4;
    int beside = 0;

    void pDraw(QPainter *painter, const QRect &cell, const QString &text) const;
    // The cell a turned text needs whole: its line's height wide, its length high.
    QSize size(const QFontMetrics &metrics, const QString &text) const;
};

} // namespace PageHelpers
