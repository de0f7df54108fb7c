#pragma once

#include "TQDObjectResults.h"

#include <QColor>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

// What the result charts frame shows for one year result, worked out without any widget: the chart (its
// series with titles, colours and points, the layout and the axis) and the table of monthly values. The
// frame draws the chart description with its chart component and fills its grid from the table.

// Layout of the bar series.
enum class TQDMultiBar { mbNone, mbSideBySide, mbStacked };

// One bar or slice. `empty`: a monthly value of 0, shown as an empty place with its month's label.
struct ResultChartPoint
{
    QString label;
    double value = 0;
    QColor colour;
    bool empty = false;
};

struct ResultChartSeries
{
    QString title;
    QColor colour;
    QList<ResultChartPoint> points;
};

struct ResultChartDescription
{
    enum class Legend { BySeries, ByValues, Percent };

    TQDYearResult::ChartType kind = TQDYearResult::ctBar;
    QString title;
    QString axisTitle;            // left axis; empty for the pie
    TQDMultiBar layout = TQDMultiBar::mbStacked;
    bool fixedAxis = false;       // the left axis runs from 0 to axisMaximum
    double axisMaximum = 0;
    Legend legend = Legend::BySeries;
    QList<ResultChartSeries> series;

    // No point to show: the chart panel shows its explanation.
    bool bIsEmpty() const;
};

// The settings of the frame the description depends on.
struct ResultChartSettings
{
    TQDYearResult::ChartType kind = TQDYearResult::ctBar;
    TQDMultiBar layout = TQDMultiBar::mbStacked;
    double factor = 1;            // applied to every shown value
    QString unit = QStringLiteral("[kWh/mth]");
    QString shareText;            // the text of "Energieanteile", after the title of monthly bars
    bool fixedScale = false;      // "Max. Primärenergie"
    double maxMonth = 0;          // the program-wide maxima taken when the fixed scale was chosen
    double maxYear = 0;
    QStringList monthNames;       // twelve names, January first
};

// The table: header row and one row per entry (15 cells each), then the result's own year sum alone in
// the last column when it is not 0.
struct ResultTableDescription
{
    QStringList header;
    QList<QStringList> rows;
};

namespace ResultCharts {

// The entries a result shows: the children of its fraction list when it has one, else its children
// (year results only).
QList<const TQDYearResult *> entries(const TQDYearResult *result);

// The colour of an entry: its own chart colour, else by class, else by position 0 ... 4; beyond black.
QColor colour(const TQDYearResult *entry, int position);

ResultChartDescription describeChart(const TQDYearResult *result, const ResultChartSettings &settings);
ResultTableDescription describeTable(const TQDYearResult *result, const ResultChartSettings &settings);

// The table's column widths for a table of `width` pixels: 10, 2b, twelve times b and the rest for
// "Jahressumme" (b = (width - 10) / 16 rounded).
QList<int> tableColumnWidths(int width);

// Semicolon-separated lines of a table (header first), as the CSV export writes them.
QString strTableCsv(const ResultTableDescription &table);

} // namespace ResultCharts

namespace ResultCharts {

// Where the chart and table panels go in a frame of `size`: 8 pixels from the left, the frame's width
// minus 16; both visible: each (height - 50) / 2 rounded minus 13 high, the chart at 58, the table below
// it; one visible: from 58 with the height minus 67. A hidden panel gets an empty rectangle.
void panelRects(QSize size, bool chartVisible, bool tableVisible, QRect &chart, QRect &table);

} // namespace ResultCharts
