#pragma once

#include "TKXCurrency.h"

#include <QList>

class QColor;
class QFontMetrics;
class QImage;
class QString;
class TKXBPConstruction;

// The section of a layered construction and its temperature line, drawn into an image: the top-level
// layers side by side from the inside (left) to the outside (right) in their materials' colours, scaled to
// the image; with temperatures a scale of 5 °C steps on the left and the line through the boundaries.
namespace ConstructionDrawing {

// A layer's width in pixels: its share of the thickness sum of the available width, truncated.
int iLayerWidth(double thickness, double thicknessSum, int availableWidth);
// The top and bottom of the temperature scale for the temperatures inside (first) and outside (last):
// the 5 °C steps just above and below them.
double nScaleTop(double inside);
double nScaleBottom(double outside);
// The height of a temperature between the scale's top and bottom, below the top margin.
int iTemperatureY(double temperature, double top, double bottom, int height, int topMargin);
// A scale label: "+5°C", "0°C", "-10°C".
QString strScaleLabel(double temperature);
// Where the scale's labels end (right-aligned) so that the widest of them stands whole in the image; the
// temperature line starts there.
int iScaleLabelRight(const QFontMetrics &metrics, double top, double bottom);
// A stored colour reads 0x00BBGGRR.
QColor colorOf(qint32 storedColor);

// The section; labels puts each layer's thickness above it, temperatures (inside air, surfaces and
// boundaries, outside air) add the temperature line and its scale.
void pDrawConstruction(const TKXBPConstruction *construction, QImage &image, bool labels,
                       const QList<TKXCurrency> *temperatures = nullptr);
// The section with the labels and the construction's temperature line.
void pDrawTemperatureProfile(const TKXBPConstruction *construction, QImage &image);

} // namespace ConstructionDrawing
