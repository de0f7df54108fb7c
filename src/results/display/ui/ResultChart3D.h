#pragma once

#include "ResultChart3DPainter.h"

#include <QWidget>

class QImage;
class QSize;

// The result charts in three dimensions: bars as lit boxes (stacked or side by side), the pie as a tilted
// disc with its rim, drawn with the painter alike on the screen, into a bitmap and into a scalable picture.
class ResultChart3D : public QWidget
{
    Q_OBJECT
public:
    explicit ResultChart3D(QWidget *parent = nullptr);

    // Draws the description from now on.
    void pShow(const ResultChartDescription &description);
    const ResultChartDescription &description() const { return m_description; }
    // What the last drawing on the screen drew, in the widget's pixels.
    const Chart3DDrawing &drawn() const { return m_drawn; }
    // The chart on white in a picture of `size`.
    QImage image(const QSize &size) const;
    // The chart on white into `size` of any paint device (a scalable picture keeps its lines and texts).
    Chart3DDrawing paint(QPainter &painter, const QSize &size) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ResultChartDescription m_description;
    Chart3DDrawing m_drawn;
};
