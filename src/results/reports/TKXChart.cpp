#include "TKXChart.h"

#include "TQDBuilding.h"
#include "TQDBuildingContainer.h"
#include "TQDEnergyResults.h"
#include "TQDObjectResults.h"
#include "TQDSummaryResults.h"
#include "TQDZone.h"

#include <stdexcept>

namespace {

template <class T> T *childOfClass(const TKXDBObject *parent)
{
    return parent ? parent->oGetChildOfClass<T>(true) : nullptr;
}

} // namespace

TKXChart::TKXChart(const QString &title, QObject *owner) : QObject(owner), aTitle(title) {}

TKXChart::~TKXChart() = default;

ReportChartDescription &TKXChart::rPrepareChart()
{
    if (!oChart)
        oChart = std::make_unique<ReportChartDescription>();
    oChart->chart.title.clear();
    return *oChart;
}

ReportChartDescription &TKXChart::rPrepareStackedBars(int width, int height, const QString &axisTitle, bool legend)
{
    ReportChartDescription &chart = rPrepareChart();
    chart.width = width;
    chart.height = height;
    chart.legendVisible = legend;
    chart.chart.layout = TQDMultiBar::mbStacked;
    chart.chart.axisTitle = axisTitle;
    chart.chart.series.clear();
    return chart;
}

void TKXChart::pAddSeriesValues(bool raiseOnText)
{
    for (const auto &[name, lines] : oSeriesValues) {
        ResultChartSeries series;
        series.title = name;
        for (const QString &line : lines) {
            const qsizetype eq = line.indexOf(QLatin1Char('='));
            ResultChartPoint point;
            point.label = eq < 0 ? line : line.left(eq);
            const QString text = eq < 0 ? QString() : line.mid(eq + 1).trimmed();
            bool ok = false;
            point.value = text.toDouble(&ok);
            if (!ok) {
                if (raiseOnText)
                    throw std::invalid_argument(
                        QStringLiteral("'%1' is not a valid floating point value").arg(text).toStdString());
                point.value = -1;
            }
            series.points << point;
        }
        oChart->chart.series << series;
    }
}

void TKXChart::pBuildBarChart()
{
    pFill();
    if (oChart)
        return;
    oChart = std::make_unique<ReportChartDescription>();
    oChart->chart.title = aTitle;
    oChart->chart.layout = TQDMultiBar::mbSideBySide;
    pAddSeriesValues(false);
}

void TKXChart::pBuildPieChart()
{
    pFill();
    oChart = std::make_unique<ReportChartDescription>();
    oChart->chart.title = aTitle;
    oChart->chart.kind = TQDYearResult::ctPie;
    oChart->pie = true;
    pAddSeriesValues(true);
}

TQDChart_EnergieSourcesPerMonth::TQDChart_EnergieSourcesPerMonth(QObject *owner)
    : TKXChart(QStringLiteral("Energieträger"), owner)
{
}

void TQDChart_EnergieSourcesPerMonth::pSetSources(TQDObjectResults *holder, const QStringList &monthNames)
{
    m_holder = holder;
    m_monthNames = monthNames;
}

void TQDChart_EnergieSourcesPerMonth::pFill()
{
    ReportChartDescription &chart = rPrepareStackedBars(0, 0, QStringLiteral("kWh"));
    const auto *carriers = childOfClass<TQDEnergySourcesResult>(m_holder);
    if (!carriers)
        return;
    static const QColor firstColours[] = {QColor(0xFF, 0x66, 0x66), QColor(0x00, 0xD5, 0x00),
                                          QColor(0xFF, 0xFF, 0x80)};
    for (int i = 0; i < carriers->iChildCount(); ++i) {
        const auto *entry = qobject_cast<const TQDYearResult *>(carriers->oGetChild(i));
        if (!entry)
            continue;
        ResultChartSeries series;
        const qsizetype count = chart.chart.series.size() + 1;
        if (count <= 3)
            series.colour = firstColours[count - 1];
        series.title = entry->GetaName();
        for (int month = 0; month < 12; ++month)
            series.points << ResultChartPoint{m_monthNames.value(month), entry->GetByIndex(month).toDouble()};
        chart.chart.series << series;
    }
}

TQDChart_EnergiePartition::TQDChart_EnergiePartition(QObject *owner)
    : TKXChart(QStringLiteral("Energieaufteilung"), owner)
{
}

void TQDChart_EnergiePartition::pSetSources(TQDBuildingContainer *building, TQDZone *zone)
{
    m_building = building;
    m_zone = zone;
}

void TQDChart_EnergiePartition::pFill()
{
    ReportChartDescription &chart = rPrepareStackedBars(600, 250, QStringLiteral("kWh/m²a"));

    struct Use
    {
        const char *title;
        QColor colour;
        TQDFractionedEnergy *(*pick)(const TQDEnergySummary *);
    };
    static const Use uses[] = {
        {"Heizung", QColor(0xFF, 0x33, 0x00), [](const TQDEnergySummary *s) -> TQDFractionedEnergy * { return s->GetoHeating(); }},
        {"Warmwasser", QColor(0xCC, 0xCC, 0xFF), [](const TQDEnergySummary *s) -> TQDFractionedEnergy * { return s->GetoDHW(); }},
        {"Beleuchtung", QColor(0xFF, 0xFF, 0x00), [](const TQDEnergySummary *s) -> TQDFractionedEnergy * { return s->GetoLighting(); }},
        {"Lüftung", QColor(0xC0, 0xC0, 0xC0), [](const TQDEnergySummary *s) -> TQDFractionedEnergy * { return s->GetoVentilation(); }},
        {"Kühlung", QColor(0x00, 0xCC, 0xFF), [](const TQDEnergySummary *s) -> TQDFractionedEnergy * { return s->GetoCooling(); }},
    };

    TQDObjectResults *holder = nullptr;
    double area = 0;
    if (m_zone) {
        holder = m_zone->oGetObjectResults();
        area = m_zone->GetnA_NGF().toDouble();
    } else if (m_building) {
        holder = m_building->oGetObjectResults();
        area = m_building->GetnA_NGF().toDouble();
    }
    const double buildingArea = m_building ? m_building->GetnA_NGF().toDouble() : 0;
    // Both the building's and the divisor's own area are checked: a zone of 0 m² gives zeros.
    const bool usable = buildingArea != 0 && area != 0;
    const TQDEnergySummary *kinds[] = {childOfClass<TQDNetEnergy>(holder), childOfClass<TQDFinalEnergy>(holder),
                                       childOfClass<TQDPrimaryEnergy>(holder)};
    static const char *const kindLabels[] = {"Nutzenergie", "Endenergie", "Primärenergie"};

    for (const Use &use : uses) {
        ResultChartSeries series;
        series.title = QString::fromUtf8(use.title);
        series.colour = use.colour;
        for (int k = 0; k < 3; ++k) {
            double value = 0;
            const TQDFractionedEnergy *result = kinds[k] ? use.pick(kinds[k]) : nullptr;
            if (usable && result)
                value = result->GetnYearSum().toDouble() / area;
            series.points << ResultChartPoint{QString::fromUtf8(kindLabels[k]), value};
        }
        chart.chart.series << series;
    }
}

TQDChart_PrimaryScale::TQDChart_PrimaryScale(QObject *owner) : TKXChart(QStringLiteral("PrimaryEnergyScale"), owner)
{
}

void TQDChart_PrimaryScale::pSetSources(TQDBuilding *building)
{
    m_building = building;
}

void TQDChart_PrimaryScale::pFill()
{
    ReportChartDescription &chart = rPrepareChart();
    chart.width = 600;
    chart.height = 300;
    BandScaleSettings scale;
    scale.font.setPointSize(10);
    scale.arrowHeight = 60;
    scale.label = QStringLiteral("Dieses Gebäude:");
    scale.refLabel = QStringLiteral("Referenzgebäude:");
    scale.unit = QStringLiteral("kWh/m²a");
    if (m_building && m_building->GetnA_NGF() != TKXCurrency()) {
        scale.value = m_building->nGetQPExist().toDouble();
        scale.refValue = m_building->nGetQPNewBuilding().toDouble();
    }
    chart.scale = scale;
}

TQDChart_Transmission::TQDChart_Transmission(QObject *owner) : TKXChart(QStringLiteral("Waermeverluste"), owner) {}

void TQDChart_Transmission::pSetSources(TQDHTResultContainer *byConstructionType)
{
    m_results = byConstructionType;
}

void TQDChart_Transmission::pFill()
{
    ReportChartDescription &chart = rPrepareStackedBars(800, 300, QStringLiteral("Anteil in Prozent [%]"), false);
    ResultChartSeries series;
    series.title = QStringLiteral("Wärmeverluste");
    series.colour = QColor(0xFF, 0x33, 0x00);
    for (int i = 0; m_results && i < m_results->iChildCount(); ++i)
        if (const auto *result = qobject_cast<const TQDHTResult *>(m_results->oGetChild(i)))
            series.points << ResultChartPoint{result->GetaName(), result->GetnHT_percent().toDouble()};
    chart.chart.series << series;
}
