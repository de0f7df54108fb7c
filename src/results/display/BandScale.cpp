#include "BandScale.h"

#include "EKXException.h"
#include "ResultNumberText.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPicture>
#include <QPolygon>

#include <algorithm>
#include <cmath>

using ResultNumberText::iRoundEven;

namespace {

constexpr int kMargin = 20;   // the scale area is the client area narrowed by this on each side
constexpr int kTextGap = 5;   // between the value arrow's head and its texts

int iScaleX(const BandScaleLayout &layout, int scaleWidth, double value)
{
    return iRoundEven(double(scaleWidth) / double(layout.maximum - layout.minimum) * (value - layout.minimum) +
                      kMargin);
}

void paintDownArrow(QPainter &painter, int x, int halfWidth, int arrowHeight)
{
    const int top = 10;
    const int bottom = arrowHeight + 9;
    const int shaftEnd = top + iRoundEven(0.4 * (bottom - top));
    const int shaftHalf = iRoundEven(0.6 * halfWidth);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawRect(QRect(QPoint(x - shaftHalf, top), QPoint(x + shaftHalf, shaftEnd)));
    painter.drawPolygon(QPolygon({QPoint(x - halfWidth, shaftEnd), QPoint(x + halfWidth, shaftEnd), QPoint(x, bottom)}));
}

void paintUpArrow(QPainter &painter, const BandScaleRefArrow &arrow, int halfWidth, int height, int arrowHeight)
{
    const int top = height - arrowHeight - 9;
    const int bottom = height - 10;
    const int span = bottom - top;
    QPen pen(arrow.dashed ? QColor(Qt::black) : QColor(Qt::gray), 3, arrow.dashed ? Qt::DashLine : Qt::SolidLine);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    if (arrow.gap) {
        painter.drawLine(arrow.x, bottom, arrow.x, bottom - iRoundEven(0.4 * span));
        painter.drawLine(arrow.x, bottom - iRoundEven(0.6 * span), arrow.x, top);
    } else {
        painter.drawLine(arrow.x, bottom, arrow.x, top);
    }
    painter.drawLine(arrow.x - halfWidth, top + halfWidth, arrow.x, top);
    painter.drawLine(arrow.x + halfWidth, top + halfWidth, arrow.x, top);
}

void paintTexts(QPainter &painter, const QList<BandScaleText> &texts, const QFontMetrics &metrics)
{
    painter.setPen(Qt::black);
    for (const BandScaleText &text : texts)
        painter.drawText(QPoint(text.at.x(), text.at.y() + metrics.ascent()), text.text);
}

} // namespace

QList<QColor> BandScale::bandColours()
{
    return {QColor(51, 255, 40), QColor(255, 255, 0), QColor(255, 0, 0)};
}

QString BandScale::strNumber(double value)
{
    return ResultNumberText::strGrouped(value, 1);
}

int BandScale::iArrowHeightForTexts(const QFontMetrics &metrics)
{
    // "Neubau ..." starts at H + h - ArrowHeight + 1 and is h high.
    return 2 * metrics.height() + 1;
}

int BandScale::iNeededHeight(const BandScaleSettings &settings, const QFontMetrics &metrics)
{
    const int h = metrics.height();
    const int ah = settings.arrowHeight;
    // The value text ends at 15 + 2h; the reference texts begin at H - ArrowHeight - 5.
    const int texts = ah + 2 * h + 20;
    // Each band runs between its arrows' ends (ArrowHeight + 10 from the edge) and H / 20 off the middle,
    // so it keeps 0.45 H - ArrowHeight - 10; one more pixel for the rounding of H / 2 and H / 20.
    const int bands = int(std::ceil((ah + 10 + h) / 0.45)) + 1;
    return std::max(texts, bands);
}

namespace {

// Whether the texts of the layout stand inside the picture, apart from each other and off the shafts of the
// reference arrows they share a height with.
bool bTextsClear(const BandScaleLayout &layout, const BandScaleSettings &settings, QSize size, const QFontMetrics &metrics)
{
    constexpr int gap = 3;
    QList<QRect> boxes;
    for (const QList<BandScaleText> *texts : {&layout.valueTexts, &layout.refTexts})
        for (const BandScaleText &text : *texts)
            boxes << QRect(text.at, QSize(metrics.horizontalAdvance(text.text), metrics.height()));
    const QRect picture(QPoint(0, 0), size);
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        if (!picture.contains(boxes[i]))
            return false;
        for (qsizetype j = i + 1; j < boxes.size(); ++j)
            if (boxes[i].adjusted(-gap, 0, gap, 0).intersects(boxes[j]))
                return false;
    }
    const int top = size.height() - settings.arrowHeight - 9;
    const int bottom = size.height() - 10;
    for (const BandScaleRefArrow &arrow : layout.refArrows) {
        const QRect head(QPoint(arrow.x - layout.halfWidth, top), QPoint(arrow.x + layout.halfWidth, top + layout.halfWidth));
        for (const BandScaleText &text : layout.refTexts) {
            const QRect box(text.at, QSize(metrics.horizontalAdvance(text.text), metrics.height()));
            if (box.top() <= bottom && box.bottom() >= top && box.left() - gap <= arrow.x && box.right() + gap >= arrow.x)
                return false;
            if (box.intersects(head))
                return false;
        }
    }
    return true;
}

} // namespace

int BandScale::iNeededWidth(const BandScaleSettings &settings, const QFontMetrics &metrics, int height)
{
    constexpr int least = 200;
    constexpr int most = 2000;
    for (int width = least; width < most; width += 10)
        if (bTextsClear(layout(settings, QSize(width, height), metrics), settings, QSize(width, height), metrics))
            return width;
    return most;
}

BandScaleLayout BandScale::layout(const BandScaleSettings &settings, QSize size, const QFontMetrics &metrics)
{
    BandScaleLayout result;
    const int width = size.width();
    const int height = size.height();
    const int scaleWidth = width - 2 * kMargin;
    const int h = metrics.height();
    result.fontHeight = h;

    // Range: the residential scale and small reference values keep 400; otherwise it follows the reference.
    result.minimum = 0;
    int maximum = 400;
    if (settings.refValue > 133 && !settings.residential)
        maximum = iRoundEven(settings.refValue * 2.8 / 100) * 100;
    result.step = iRoundEven(maximum / 10.0);
    result.maximum = maximum + result.step;

    if (result.step > 0) {
        const int tickStep = iRoundEven(scaleWidth / 11.0);
        for (int i = 0; i <= 11; ++i) {
            const QString text = i < 11 ? QString::number(i * result.step)
                                        : QLatin1Char('>') + QString::number(10 * result.step);
            const int x = i * tickStep + kMargin - metrics.horizontalAdvance(text) / 2;
            result.ticks.append({text, QPoint(x, iRoundEven(height / 2.0) - h / 2)});
        }
    }

    result.halfWidth = iRoundEven(settings.arrowHeight / 3.0);
    if (settings.value != 0 && result.maximum > result.minimum) {
        const double shown = std::min(settings.value, double(result.maximum));
        result.valueArrow = true;
        result.valueX = iScaleX(result, scaleWidth, shown);
        // Beside the arrow, never under it: right of it in the scale's left half, ending left of it in the
        // right half, each text kept inside the picture.
        const bool right = shown <= result.maximum / 2.0;
        const int gap = result.halfWidth + kTextGap;
        const QString texts[] = {settings.label, strNumber(settings.value) + QLatin1Char(' ') + settings.unit};
        int top = 10;
        for (const QString &text : texts) {
            const int advance = metrics.horizontalAdvance(text);
            const int left = right ? result.valueX + gap : result.valueX - gap - advance;
            result.valueTexts.append({text, QPoint(std::clamp(left, 0, std::max(0, width - advance)), top)});
            top = 15 + h;
        }
    }

    if (settings.refValue > 0 && !(settings.residential && settings.consumption) &&
        result.maximum > result.minimum) {
        const int ah = settings.arrowHeight;
        const int x = iScaleX(result, scaleWidth, settings.refValue);
        // A text 5 pixels beside an arrow: beside its shaft, or beside its head where the text stands as high
        // as the head ("modernisierter Altbau" ran into the head of its arrow).
        const int headTop = height - ah - 9;
        const int headBottom = headTop + result.halfWidth;
        const auto beside = [&](int arrowX, int y, const QString &text, bool right) {
            const int reach = 5 + (y <= headBottom && y + h >= headTop ? result.halfWidth : 0);
            return BandScaleText{text, QPoint(right ? arrowX + reach : arrowX - reach - metrics.horizontalAdvance(text), y)};
        };
        if (settings.residential) {
            result.refArrows.append({x, false, true});
            result.refTexts.append(beside(x, height - ah + 1 + h, QStringLiteral("EnEV-Anfordungswert"), true));
        } else if (settings.consumption) {
            result.refArrows.append({x, false, false});
            const int y = height - ah + 1 - h / 2;
            result.refTexts.append(beside(x, y, QStringLiteral("Häufigster Wert in dieser Gebäudekategorie"), true));
            result.refTexts.append(beside(x, y + h, settings.refLabel + QStringLiteral(" (Vergleichswert)*"), true));
        } else {
            result.refTexts.append({QStringLiteral("EnEV-Anfordungswert"), QPoint(5, height - ah - 5)});
            const QString newBuilding =
                QStringLiteral("Neubau ") + strNumber(settings.refValue) + QLatin1Char(' ') + settings.unit;
            result.refArrows.append({x, true, true});
            result.refTexts.append(beside(x, height + h - ah + 1, newBuilding, false));
            const double modernised = 1.4 * settings.refValue;
            const int x2 = iScaleX(result, scaleWidth, modernised);
            result.refArrows.append({x2, true, true});
            result.refTexts.append(beside(x2, height - ah - 5, QStringLiteral("modernisierter Altbau"), true));
            result.refTexts.append(
                beside(x2, height - ah - 5 + h, strNumber(modernised) + QLatin1Char(' ') + settings.unit, true));
        }
    }
    return result;
}

void BandScale::paintGradient(QPainter &painter, int width, int top, int bottom, const QList<QColor> &colours,
                              int radius, bool roundTop)
{
    if (colours.size() < 2)
        throw EKXException(QStringLiteral("Es müssen mindestens zwei Farben angegeben werden."),
                           QStringLiteral("BandScale::paintGradient"));
    const int parts = int(colours.size()) - 1;
    const int partWidth = iRoundEven(double(width) / parts);
    int x = 0;
    for (int part = 0; part < parts; ++part) {
        const int columns = part == parts - 1 ? width - x - 1 : partWidth;
        const QColor from = colours[part];
        const QColor to = colours[part + 1];
        for (int j = 0; j < columns; ++j) {
            const double t = double(j) / columns;
            const QColor colour(iRoundEven(from.red() + (to.red() - from.red()) * t),
                                iRoundEven(from.green() + (to.green() - from.green()) * t),
                                iRoundEven(from.blue() + (to.blue() - from.blue()) * t));
            const int column = x + j;
            int columnTop = top;
            int columnBottom = bottom;
            const int edge = std::min(column, width - 1 - column);
            if (edge < radius) {
                const double dx = radius - edge;
                const int cut = iRoundEven(radius - std::sqrt(std::max(0.0, double(radius) * radius - dx * dx)));
                if (roundTop)
                    columnTop += cut;
                else
                    columnBottom -= cut;
            }
            QPen pen(colour, 2);
            pen.setCapStyle(Qt::FlatCap);
            painter.setPen(pen);
            painter.drawLine(column, columnTop, column, columnBottom);
        }
        x += columns;
    }
}

void BandScale::paint(QPainter &painter, const BandScaleSettings &settings, QSize size)
{
    const QFontMetrics metrics(settings.font);
    const BandScaleLayout geometry = layout(settings, size, metrics);
    const int width = size.width();
    const int height = size.height();
    painter.save();
    painter.setFont(settings.font);

    const int f = iRoundEven(height / 20.0);
    const int middle = iRoundEven(height / 2.0);
    paintGradient(painter, width, settings.arrowHeight + 10, middle - f, bandColours(), f, true);
    paintGradient(painter, width, middle + f, height - settings.arrowHeight - 10, bandColours(), f, false);

    paintTexts(painter, geometry.ticks, metrics);
    if (geometry.valueArrow) {
        paintDownArrow(painter, geometry.valueX, geometry.halfWidth, settings.arrowHeight);
        paintTexts(painter, geometry.valueTexts, metrics);
    }
    for (const BandScaleRefArrow &arrow : geometry.refArrows)
        paintUpArrow(painter, arrow, geometry.halfWidth, height, settings.arrowHeight);
    paintTexts(painter, geometry.refTexts, metrics);
    painter.restore();
}

QPicture BandScale::picture(const BandScaleSettings &settings, QSize size)
{
    QPicture picture;
    {
        QPainter painter(&picture);
        paint(painter, settings, size);
    }
    picture.setBoundingRect(QRect(QPoint(0, 0), size));
    return picture;
}
