#include "ReportChartDrawing.h"

#include "BandScale.h"
#include "ResultChartBuilder.h"
#include "TKXChart.h"
#include "TKXDataProvider.h"
#include "TKXField.h"

#include <QAbstractBarSeries>
#include <QChart>
#include <QGraphicsScene>
#include <QImage>
#include <QLegend>
#include <QLineSeries>
#include <QValueAxis>
#include <QPainter>
#include <QBuffer>
#include <QPicture>
#include <QSvgGenerator>

namespace {

void paintChart(const TKXChart &chart, QPainter &painter, QSize size, bool legend)
{
    if (!chart.oChart || size.isEmpty())
        return;
    if (chart.oChart->scale) {
        BandScale::paint(painter, *chart.oChart->scale, size);
        return;
    }
    QGraphicsScene scene;
    QChart *component = ReportChartDrawing::oBuildChart(chart);
    scene.addItem(component);   // the scene owns and frees it
    component->legend()->setVisible(legend && chart.oChart->legendVisible);
    component->setAnimationOptions(QChart::NoAnimation);
    component->resize(size);
    const QRectF area(QPointF(0, 0), size);
    scene.render(&painter, area, area);
}

// One line per series over the points' positions, both axes fitted to the points.
QChart *buildLineChart(const ReportChartDescription &description)
{
    auto *component = new QChart();
    component->setTitle(description.chart.title);
    component->setBackgroundBrush(Qt::white);
    auto *positions = new QValueAxis(component);
    positions->setLabelFormat(QStringLiteral("%d"));
    auto *values = new QValueAxis(component);
    values->setTitleText(description.chart.axisTitle);
    component->addAxis(positions, Qt::AlignBottom);
    component->addAxis(values, Qt::AlignLeft);
    double low = 0, high = 0;
    qsizetype last = 1;
    for (const ResultChartSeries &series : description.chart.series) {
        auto *line = new QLineSeries(component);
        line->setName(series.title);
        if (series.colour.isValid())
            line->setColor(series.colour);
        for (qsizetype k = 0; k < series.points.size(); ++k) {
            line->append(double(k), series.points[k].value);
            low = std::min(low, series.points[k].value);
            high = std::max(high, series.points[k].value);
        }
        last = std::max(last, series.points.size() - 1);
        component->addSeries(line);
        line->attachAxis(positions);
        line->attachAxis(values);
    }
    positions->setRange(0, double(last));
    values->setRange(low, high > low ? high : low + 1);
    return component;
}

} // namespace

QChart *ReportChartDrawing::oBuildChart(const TKXChart &chart)
{
    if (!chart.oChart || chart.oChart->scale)
        return nullptr;
    if (chart.oChart->lines)
        return buildLineChart(*chart.oChart);
    ResultChartDescription description = chart.oChart->chart;
    if (chart.oChart->pie)
        description.kind = TQDYearResult::ctPie;
    QChart *component = ResultChartBuilder::build(description);
    if (component && chart.oChart->barWidth > 0)
        for (QAbstractSeries *series : component->series())
            if (auto *bars = qobject_cast<QAbstractBarSeries *>(series))
                bars->setBarWidth(chart.oChart->barWidth);
    return component;
}

void ReportChartDrawing::pDrawToPicture(const TKXChart &chart, int width, int height, QPicture &picture)
{
    const QSize size(width, height);
    picture = QPicture();
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The white ground also fixes the picture's bounding rectangle at the asked size.
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    paintChart(chart, painter, size, true);
    painter.end();
    picture.setBoundingRect(QRect(QPoint(0, 0), size));
}

QImage ReportChartDrawing::oGetBitmap(const TKXChart &chart, int width, int height)
{
    // Drawn at the chart's own size, then stretched into the asked one.
    QSize own(width, height);
    if (chart.oChart && chart.oChart->width > 0 && chart.oChart->height > 0)
        own = QSize(chart.oChart->width, chart.oChart->height);
    QImage image(own, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        paintChart(chart, painter, own, false);
    }
    return own == QSize(width, height)
               ? image
               : image.scaled(QSize(width, height), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void ReportChartDrawing::pInstallReportPainter()
{
    TKXDataProvider::pSetChartPainter([](const TKXChart &chart, int width, int height, TKXField &field) {
        if (width <= 0 || height <= 0)
            return;
        QPicture picture;
        pDrawToPicture(chart, width, height, picture);
        field.oPicture = QImage(width, height, QImage::Format_ARGB32);
        field.oPicture.fill(Qt::white);
        {
            QPainter painter(&field.oPicture);
            painter.drawPicture(0, 0, picture);
        }
        QBuffer buffer(&field.oVectorPicture);
        buffer.open(QIODevice::WriteOnly);
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(QSize(width, height));
        svg.setViewBox(QRect(0, 0, width, height));
        QPainter painter(&svg);
        painter.drawPicture(0, 0, picture);
    });
}
