#include "TurnedText.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRect>
#include <QString>

namespace PageHelpers {

void TurnedText::pDraw(QPainter *painter, const QRect &cell, const QString &text) const
{
    painter->save();
    painter->translate(cell.left() + beside, cell.bottom() - along);
    painter->rotate(-90);
    painter->drawText(QRect(0, 0, cell.height() - 2 * along, cell.width() - 2 * beside), Qt::AlignLeft | Qt::AlignVCenter,
                      text);
    painter->restore();
}

QSize TurnedText::size(const QFontMetrics &metrics, const QString &text) const
{
    return {metrics.height() + 2 * beside, metrics.horizontalAdvance(text) + 2 * along};
}

} // namespace PageHelpers
