#include "ResultChartDescription.h"
#include "TQDEnergyResults.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

const QStringList kMonths = {QStringLiteral("Januar"), QStringLiteral("Februar"), QStringLiteral("März"),
                             QStringLiteral("April"), QStringLiteral("Mai"), QStringLiteral("Juni"),
                             QStringLiteral("Juli"), QStringLiteral("August"), QStringLiteral("September"),
                             QStringLiteral("Oktober"), QStringLiteral("November"), QStringLiteral("Dezember")};

struct FreeResult
{
    void operator()(TQDYearResult *result) const { kxFree(result); }
};
using ResultPtr = std::unique_ptr<TQDYearResult, FreeResult>;

// A year result whose months are `month` each and whose year sum is `sum`.
void fill(TQDYearResult *result, double month, double sum)
{
    for (int i = 0; i < 12; ++i)
        result->SetByIndex(i, month);
    result->SetnYearSum(sum);
}

TQDYearResult *addPlain(TQDYearResult *parent, const char *name, double sum, quint32 colour = 0)
{
    TQDYearResult *child = TQDYearResult::Create(QString::fromUtf8(name), colour);
    fill(child, sum / 12, sum);
    parent->pAddChild(child);
    return child;
}

ResultChartSettings settingsFor(TQDYearResult::ChartType kind)
{
    ResultChartSettings settings;
    settings.kind = kind;
    settings.monthNames = kMonths;
    settings.shareText = QStringLiteral("Alle");
    return settings;
}

QStringList titles(const ResultChartDescription &chart)
{
    QStringList result;
    for (const ResultChartSeries &series : chart.series)
        result << series.title;
    return result;
}

TEST(ResultChartDescription, AShareWithFractionsShowsTheFractionsInTableAndChart)
{
    ResultPtr primary(TQDYearResult::Create<TQDPrimaryEnergy>(QStringLiteral("Primärenergie"), 0));
    auto *heating = static_cast<TQDEnergySummary *>(primary.get())->GetoHeating();
    fill(heating, 100, 1200);
    auto *fractions = heating->oGetChildOfClass<TQDEnergyFractions>(true);
    ASSERT_NE(fractions, nullptr);
    addPlain(fractions, "Erzeugung", 600, kxChartColor(10, 20, 30));
    addPlain(fractions, "Verteilung", 600);

    const ResultChartSettings settings = settingsFor(TQDYearResult::ctBar);
    const ResultChartDescription chart = ResultCharts::describeChart(heating, settings);
    EXPECT_EQ(titles(chart), QStringList({QStringLiteral("Erzeugung"), QStringLiteral("Verteilung")}));
    EXPECT_EQ(chart.series[0].colour, QColor(10, 20, 30)) << "own chart colour first";
    EXPECT_EQ(chart.series[1].colour, QColor(255, 255, 0)) << "second series, second colour";
    EXPECT_EQ(chart.title, QStringLiteral("Heizung Alle"));

    const ResultTableDescription table = ResultCharts::describeTable(heating, settings);
    ASSERT_EQ(table.rows.size(), 3) << "two fractions and the share's own year sum";
    EXPECT_EQ(table.rows[0][1], QStringLiteral("Erzeugung[kWh/mth]"));
    EXPECT_EQ(table.rows[1][1], QStringLiteral("Verteilung[kWh/mth]"));
    EXPECT_EQ(table.rows[0][2], QStringLiteral("50,00"));
    EXPECT_EQ(table.rows[0][14], QStringLiteral("600,00"));
    EXPECT_EQ(table.rows[2], QStringList(14, QString()) << QStringLiteral("1200,00"));
    EXPECT_EQ(table.header.mid(2, 12), kMonths);
    EXPECT_EQ(table.header[14], QStringLiteral("Jahressumme"));

    // The summary itself lists its five uses, by class colours.
    const ResultChartDescription uses = ResultCharts::describeChart(primary.get(), settingsFor(TQDYearResult::ctPie));
    ASSERT_EQ(uses.series.size(), 1);
    ASSERT_EQ(uses.series[0].points.size(), 1) << "only the heating has a year sum";
    EXPECT_EQ(uses.series[0].points[0].label, QStringLiteral("Heizung"));
    EXPECT_EQ(ResultCharts::describeTable(primary.get(), settings).rows.size(), 5);
}

TEST(ResultChartDescription, EmptyEntriesAreSkippedAndTakeNoColourInMonthlyBars)
{
    ResultPtr result(TQDYearResult::Create(QStringLiteral("Ergebnis"), 0));
    addPlain(result.get(), "A", 5);
    addPlain(result.get(), "B", 0);
    addPlain(result.get(), "C", 7);

    const ResultChartDescription monthly = ResultCharts::describeChart(result.get(), settingsFor(TQDYearResult::ctBar));
    EXPECT_EQ(titles(monthly), QStringList({QStringLiteral("A"), QStringLiteral("C")}));
    EXPECT_EQ(monthly.series[0].colour, QColor(255, 51, 0));
    EXPECT_EQ(monthly.series[1].colour, QColor(255, 255, 0));

    // Yearly bars and pie colour by the index in the entry list; the series ends as the last entry.
    for (TQDYearResult::ChartType kind : {TQDYearResult::ctYearBar, TQDYearResult::ctPie}) {
        const ResultChartDescription chart = ResultCharts::describeChart(result.get(), settingsFor(kind));
        ASSERT_EQ(chart.series.size(), 1);
        const ResultChartSeries &series = chart.series[0];
        ASSERT_EQ(series.points.size(), 2);
        EXPECT_EQ(series.points[0].colour, QColor(255, 51, 0));
        EXPECT_EQ(series.points[1].colour, QColor(192, 192, 192));
        EXPECT_DOUBLE_EQ(series.points[1].value, 7);
        EXPECT_EQ(series.title, QStringLiteral("C"));
        EXPECT_EQ(series.colour, QColor(192, 192, 192));
    }
    // The table keeps every entry.
    EXPECT_EQ(ResultCharts::describeTable(result.get(), settingsFor(TQDYearResult::ctBar)).rows.size(), 3);
}

TEST(ResultChartDescription, ColoursByOwnColourClassAndPosition)
{
    ResultPtr parent(TQDYearResult::Create(QStringLiteral("Ergebnis"), 0));
    struct Case { TQDYearResult *entry; int position; QColor colour; };
    auto *cooling = TQDYearResult::Create<TQDCoolingEnergy>(QStringLiteral("Kühlung"), 0);
    auto *dhw = TQDYearResult::Create<TQDDHWEnergy>(QStringLiteral("Warmwasser"), kxChartColor(1, 2, 3));
    auto *ventilation = TQDYearResult::Create<TQDVentilationEnergy>(QStringLiteral("Lüftung"), 0);
    auto *plain = TQDYearResult::Create(QStringLiteral("Sonst"), 0);
    for (TQDYearResult *child : std::initializer_list<TQDYearResult *>{cooling, dhw, ventilation, plain})
        parent->pAddChild(child);
    const Case cases[] = {{cooling, 0, QColor(0, 204, 255)}, {dhw, 0, QColor(1, 2, 3)},
                          {ventilation, 4, QColor(192, 192, 192)}, {plain, 3, QColor(204, 204, 255)},
                          {plain, 4, QColor(0, 204, 255)}, {plain, 5, QColor(Qt::black)}};
    for (const Case &c : cases)
        EXPECT_EQ(ResultCharts::colour(c.entry, c.position), c.colour)
            << c.entry->GetaName().toStdString() << " at " << c.position;
}

TEST(ResultChartDescription, AxisTitleScaleAndEmptyMonths)
{
    ResultPtr result(TQDYearResult::Create(QStringLiteral("Ergebnis"), 0));
    TQDYearResult *entry = addPlain(result.get(), "A", 1200);
    entry->SetByIndex(6, 0.0);

    ResultChartSettings settings = settingsFor(TQDYearResult::ctBar);
    settings.unit = QStringLiteral("[kWh/m²mth]");
    settings.factor = 0.5;
    settings.maxMonth = 300;
    settings.maxYear = 5000;
    struct Case { TQDYearResult::ChartType kind; bool fixed; const char *axis; double maximum; };
    const Case cases[] = {{TQDYearResult::ctBar, false, "[kWh/m²mth]", 0},
                          {TQDYearResult::ctBar, true, "[kWh/m²mth]", 360},
                          {TQDYearResult::ctYearBar, false, "[kWh/m²a]", 0},
                          {TQDYearResult::ctYearBar, true, "[kWh/m²a]", 6000}};
    for (const Case &c : cases) {
        settings.kind = c.kind;
        settings.fixedScale = c.fixed;
        const ResultChartDescription chart = ResultCharts::describeChart(result.get(), settings);
        SCOPED_TRACE(testing::Message() << int(c.kind) << " fixed " << c.fixed);
        EXPECT_EQ(chart.axisTitle, QString::fromUtf8(c.axis));
        EXPECT_EQ(chart.fixedAxis, c.fixed);
        if (c.fixed)
            EXPECT_DOUBLE_EQ(chart.axisMaximum, c.maximum);
    }

    settings.kind = TQDYearResult::ctBar;
    const ResultChartDescription chart = ResultCharts::describeChart(result.get(), settings);
    ASSERT_EQ(chart.series.size(), 1);
    const QList<ResultChartPoint> &points = chart.series[0].points;
    ASSERT_EQ(points.size(), 12);
    EXPECT_TRUE(points[6].empty);
    EXPECT_EQ(points[6].label, QStringLiteral("Juli"));
    EXPECT_FALSE(points[5].empty);
    EXPECT_DOUBLE_EQ(points[5].value, 50) << "100 times the factor 0.5";
    EXPECT_EQ(ResultCharts::describeTable(result.get(), settings).rows[0][1], QStringLiteral("A[kWh/m²mth]"));
}

TEST(ResultChartDescription, TableColumnsAndPanelsFollowTheFrameSize)
{
    const QList<int> widths = ResultCharts::tableColumnWidths(810);
    ASSERT_EQ(widths.size(), 15);
    EXPECT_EQ(widths[0], 10);
    EXPECT_EQ(widths[1], 100);
    EXPECT_EQ(widths[2], 50);
    EXPECT_EQ(widths[14], 810 - 14 * 50 - 15);

    struct Case { bool chart; bool table; QRect chartRect; QRect tableRect; };
    const Case cases[] = {{true, true, QRect(8, 58, 784, 262), QRect(8, 328, 784, 262)},
                          {true, false, QRect(8, 58, 784, 533), QRect()},
                          {false, true, QRect(), QRect(8, 58, 784, 533)},
                          {false, false, QRect(), QRect()}};
    for (const Case &c : cases) {
        QRect chart;
        QRect table;
        ResultCharts::panelRects(QSize(800, 600), c.chart, c.table, chart, table);
        EXPECT_EQ(chart, c.chartRect) << c.chart << c.table;
        EXPECT_EQ(table, c.tableRect) << c.chart << c.table;
    }
}

} // namespace
