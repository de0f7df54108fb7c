#include "ConstructionDrawing.h"

#include "NameValueCodec.h"
#include "TKXBPConstruction.h"
#include "TKXBPMaterial.h"

#include <QColor>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace ConstructionDrawing {

namespace {

constexpr double kOneUnit = 0.0001;
constexpr int kLabelMargin = 15;
constexpr int kOutsideMargin = 15;
// The scale's labels end this far left of the line's start at least; the inside air's line runs
// kInsideAirWidth on to the inner surface.
constexpr int kMinLabelRight = 30;
constexpr int kInsideAirWidth = 15;

// General number format with the decimal comma.
QString generalText(double value)
{
    return NameValueCodec::strFormatNotation(value, NameValueCodec::Notation::General);
}

} // namespace

int iLayerWidth(double thickness, double thicknessSum, int availableWidth)
{
    if (thicknessSum <= 0.0 || availableWidth <= 0)
        return 0;
    return int(std::trunc(thickness / thicknessSum * availableWidth));
}

QString strScaleLabel(double temperature)
{
    const double shown = std::abs(temperature) < kOneUnit ? 0.0 : temperature;
    return (shown > 0 ? QStringLiteral("+") : QString()) + generalText(shown) + QStringLiteral("°C");
}

int iScaleLabelRight(const QFontMetrics &metrics, double top, double bottom)
{
    int widest = 0;
    for (double t = top; t >= bottom - kOneUnit; t -= 5.0)
        widest = std::max(widest, metrics.horizontalAdvance(strScaleLabel(t)));
    return std::max(kMinLabelRight, widest + 2);
}

double nScaleTop(double inside) { return (std::trunc((inside - kOneUnit) / 5.0) + 1.0) * 5.0; }

double nScaleBottom(double outside) { return (std::trunc((outside - kOneUnit) / 5.0) - 1.0) * 5.0; }

int iTemperatureY(double temperature, double top, double bottom, int height, int topMargin)
{
    if (top == bottom)
        return topMargin;
    return int(std::trunc((top - temperature) / (top - bottom) * (height - topMargin))) + topMargin;
}

QColor colorOf(qint32 storedColor)
{
    const quint32 value = quint32(storedColor);
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

void pDrawConstruction(const TKXBPConstruction *construction, QImage &image, bool labels, const QList<TKXCurrency> *temperatures)
{
    image.fill(Qt::white);
    if (!construction || image.isNull())
        return;
    const QList<TKXBPConstructionLayer *> layers = construction->layers();
    if (layers.isEmpty())
        return;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(Qt::black);
    pen.setWidth(1);
    painter.setPen(pen);

    const int topMargin = labels ? kLabelMargin : 0;
    // The temperature line needs all its points: inside air, both surfaces and every boundary, outside air.
    const bool withTemperatures = temperatures && temperatures->size() >= layers.size() + 3;
    const QFontMetrics metrics(painter.font());
    double top = 0.0;
    double bottom = 0.0;
    if (withTemperatures) {
        top = nScaleTop(temperatures->first().toDouble());
        bottom = nScaleBottom(temperatures->last().toDouble());
    }
    // The scale's widest label, "-10°C" or "+20°C", stands whole left of the line.
    const int labelRight = withTemperatures ? iScaleLabelRight(metrics, top, bottom) : 0;
    const int leftMargin = withTemperatures ? labelRight + kInsideAirWidth : 0;
    const int drawingWidth = withTemperatures ? image.width() - kOutsideMargin : image.width();
    const int height = image.height();

    double sum = 0.0;
    for (const TKXBPConstructionLayer *layer : layers)
        sum += layer->GetnThickness().toDouble();

    auto y = [&](const TKXCurrency &t) { return iTemperatureY(t.toDouble(), top, bottom, height, topMargin); };
    QPoint previous;
    if (withTemperatures) {
        painter.setPen(QPen(Qt::red, 1));
        previous = QPoint(leftMargin, y(temperatures->at(1)));
        painter.drawLine(QPoint(labelRight, y(temperatures->at(0))), previous);
    }

    int x = leftMargin;
    for (int i = 0; i < layers.size(); ++i) {
        const TKXBPConstructionLayer *layer = layers.at(i);
        const int width = iLayerWidth(layer->GetnThickness().toDouble(), sum, drawingWidth - leftMargin);
        const QColor color = layer->oGetMaterial() ? colorOf(layer->oGetMaterial()->GetiColor()) : QColor(Qt::white);
        painter.setPen(QPen(color, 1));
        painter.setBrush(color);
        painter.drawRect(QRect(QPoint(x, topMargin), QPoint(x + width, height)));
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::black, 1));
        painter.drawLine(x, topMargin, x, height);
        if (labels) {
            const QString text = generalText(layer->GetnThickness().toDouble());
            const int textWidth = metrics.horizontalAdvance(text);
            if (textWidth < width)
                painter.drawText(x + (width - textWidth) / 2, 2 + metrics.ascent(), text);
        }
        if (withTemperatures) {
            const QPoint next(x + width, y(temperatures->at(i + 2)));
            painter.setPen(QPen(Qt::red, 1));
            painter.drawLine(previous, next);
            previous = next;
        }
        x += width;
    }
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(x, topMargin, x, height);
    if (!withTemperatures)
        return;
    painter.setPen(QPen(Qt::red, 1));
    const int last = int(temperatures->size()) - 1;
    painter.drawLine(QPoint(image.width() - kOutsideMargin, y(temperatures->at(last - 1))),
                     QPoint(image.width(), y(temperatures->at(last))));
    for (double t = top; t >= bottom - kOneUnit; t -= 5.0) {
        const int at = iTemperatureY(t, top, bottom, height, topMargin);
        if (std::abs(t) < kOneUnit) {
            painter.setPen(QPen(QColor(0, 0, 128), 1));
            painter.drawLine(labelRight, at, image.width(), at);
        }
        painter.setPen(QPen(Qt::black, 1));
        const QString text = strScaleLabel(t);
        painter.drawText(labelRight - metrics.horizontalAdvance(text), at - metrics.descent(), text);
    }
}

void pDrawTemperatureProfile(const TKXBPConstruction *construction, QImage &image)
{
    QList<TKXCurrency> temperatures;
    if (construction)
        construction->pCalcTemperatureProfile(temperatures);
    pDrawConstruction(construction, image, true, &temperatures);
}

} // namespace ConstructionDrawing
