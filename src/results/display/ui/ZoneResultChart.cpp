#include "ZoneResultChart.h"

#include "ResultChartBuilder.h"
#include "TFrameResultCharts.h"
#include "TQDZone.h"

#include <QBuffer>
#include <QComboBox>
#include <QImage>

QByteArray ZoneResultChart::pngOfZone(const TQDZone *zone, const QString &chart)
{
    if (!zone)
        return {};
    auto *shown = const_cast<TQDZone *>(zone);
    TFrameResultCharts frame(nullptr, nullptr);
    frame.pSetLanguage(zone->oGetLanguage());
    frame.SetoBuilding(zone->oGetBuildingContainer());
    frame.pPrepare();
    frame.oGetComboChart()->setCurrentText(chart);
    frame.AdvComboBox_Param1Change(shown);
    const QImage image = ResultChartBuilder::image(frame.chartDescription(), QSize(600, 400));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

void ZoneResultChart::install()
{
    TQDZone::SetChartPainter(&ZoneResultChart::pngOfZone);
}
