#include "ResultChartDescription.h"

#include "NameValueCodec.h"
#include "ResultNumberText.h"
#include "TQDEnergyResults.h"

namespace {

double shown(TKXCurrency value, double factor)
{
    return value.toDouble() * factor;
}

QString strCell(TKXCurrency value, double factor)
{
    return NameValueCodec::strFormatNumber(shown(value, factor), 2);
}

QList<const TQDYearResult *> nonEmpty(const QList<const TQDYearResult *> &entries)
{
    QList<const TQDYearResult *> result;
    for (const TQDYearResult *entry : entries)
        if (entry->GetnYearSum() != TKXCurrency())
            result.append(entry);
    return result;
}

const QList<QColor> &useColours()
{
    static const QList<QColor> colours = {QColor(255, 51, 0), QColor(255, 255, 0), QColor(192, 192, 192),
                                          QColor(204, 204, 255), QColor(0, 204, 255)};
    return colours;
}

} // namespace

bool ResultChartDescription::bIsEmpty() const
{
    for (const ResultChartSeries &one : series)
        if (!one.points.isEmpty())
            return false;
    return true;
}

QList<const TQDYearResult *> ResultCharts::entries(const TQDYearResult *result)
{
    QList<const TQDYearResult *> list;
    if (!result)
        return list;
    const TKXDBObject *source = result;
    if (auto *fractions = result->oGetChildOfClass<TQDEnergyFractions>(true))
        source = fractions;
    for (TKXDBObject *child : source->children())
        if (auto *entry = qobject_cast<const TQDYearResult *>(child))
            list.append(entry);
    return list;
}

QColor ResultCharts::colour(const TQDYearResult *entry, int position)
{
    if (entry && entry->GetcChartColor() != 0) {
        const quint32 c = entry->GetcChartColor();
        return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
    }
    const QList<QColor> &colours = useColours();
    if (qobject_cast<const TQDHeatingEnergy *>(entry))
        return colours[0];
    if (qobject_cast<const TQDLightingEnergy *>(entry))
        return colours[1];
    if (qobject_cast<const TQDVentilationEnergy *>(entry))
        return colours[2];
    if (qobject_cast<const TQDDHWEnergy *>(entry))
        return colours[3];
    if (qobject_cast<const TQDCoolingEnergy *>(entry))
        return colours[4];
    if (position >= 0 && position < colours.size())
        return colours[position];
    return QColor(Qt::black);
}

ResultChartDescription ResultCharts::describeChart(const TQDYearResult *result, const ResultChartSettings &settings)
{
    ResultChartDescription chart;
    chart.kind = settings.kind;
    chart.layout = settings.layout == TQDMultiBar::mbNone ? TQDMultiBar::mbStacked : settings.layout;
    if (!result)
        return chart;
    const QList<const TQDYearResult *> all = entries(result);
    const QList<const TQDYearResult *> shownEntries = nonEmpty(all);

    switch (settings.kind) {
    case TQDYearResult::ctBar: {
        chart.title = result->GetaName() + QLatin1Char(' ') + settings.shareText;
        chart.axisTitle = settings.unit;
        chart.legend = ResultChartDescription::Legend::BySeries;
        if (settings.fixedScale) {
            chart.fixedAxis = true;
            chart.axisMaximum = 1.2 * settings.maxMonth;
        }
        for (const TQDYearResult *entry : shownEntries) {
            ResultChartSeries series;
            series.title = entry->GetaName();
            // Skipped entries take no colour: the position is the number of series already there.
            series.colour = colour(entry, int(chart.series.size()));
            for (int month = 0; month < 12; ++month) {
                ResultChartPoint point;
                point.label = settings.monthNames.value(month);
                point.colour = series.colour;
                const TKXCurrency value = entry->GetByIndex(month);
                point.empty = value == TKXCurrency();
                point.value = point.empty ? 0 : shown(value, settings.factor);
                series.points.append(point);
            }
            chart.series.append(series);
        }
        break;
    }
    case TQDYearResult::ctYearBar:
    case TQDYearResult::ctPie: {
        chart.title = result->GetaName();
        const bool bars = settings.kind == TQDYearResult::ctYearBar;
        if (bars) {
            chart.axisTitle = QString(settings.unit).replace(QStringLiteral("mth"), QStringLiteral("a"));
            chart.legend = ResultChartDescription::Legend::ByValues;
            if (settings.fixedScale) {
                chart.fixedAxis = true;
                chart.axisMaximum = 1.2 * settings.maxYear;
            }
        } else {
            chart.legend = ResultChartDescription::Legend::Percent;
        }
        if (shownEntries.isEmpty())
            break;
        ResultChartSeries series;
        for (const TQDYearResult *entry : shownEntries) {
            ResultChartPoint point;
            point.label = entry->GetaName();
            point.value = shown(entry->GetnYearSum(), settings.factor);
            point.colour = colour(entry, int(all.indexOf(entry)));
            series.points.append(point);
            // The series ends with the title and colour of the last entry.
            series.title = point.label;
            series.colour = point.colour;
        }
        chart.series.append(series);
        break;
    }
    }
    return chart;
}

ResultTableDescription ResultCharts::describeTable(const TQDYearResult *result, const ResultChartSettings &settings)
{
    ResultTableDescription table;
    table.header << QString() << QString();
    for (int month = 0; month < 12; ++month)
        table.header << settings.monthNames.value(month);
    table.header << QStringLiteral("Jahressumme");
    if (!result)
        return table;
    for (const TQDYearResult *entry : entries(result)) {
        QStringList row{QString(), entry->GetaName() + settings.unit};
        for (int month = 0; month < 12; ++month)
            row << strCell(entry->GetByIndex(month), settings.factor);
        row << strCell(entry->GetnYearSum(), settings.factor);
        table.rows.append(row);
    }
    if (result->GetnYearSum() != TKXCurrency()) {
        QStringList row;
        for (int column = 0; column < 14; ++column)
            row << QString();
        row << strCell(result->GetnYearSum(), settings.factor);
        table.rows.append(row);
    }
    return table;
}

QList<int> ResultCharts::tableColumnWidths(int width)
{
    const int b = ResultNumberText::iRoundEven((width - 10) / 16.0);
    QList<int> widths{10, 2 * b};
    for (int month = 0; month < 12; ++month)
        widths << b;
    widths << width - 14 * b - 15;
    return widths;
}

QString ResultCharts::strTableCsv(const ResultTableDescription &table)
{
    QString text = table.header.join(QLatin1Char(';')) + QLatin1Char('\n');
    for (const QStringList &row : table.rows)
        text += row.join(QLatin1Char(';')) + QLatin1Char('\n');
    return text;
}

void ResultCharts::panelRects(QSize size, bool chartVisible, bool tableVisible, QRect &chart, QRect &table)
{
    chart = QRect();
    table = QRect();
    const int width = size.width() - 16;
    if (chartVisible && tableVisible) {
        const int height = ResultNumberText::iRoundEven((size.height() - 50) / 2.0) - 13;
        chart = QRect(8, 58, width, height);
        table = QRect(8, height + 66, width, height);
    } else if (chartVisible) {
        chart = QRect(8, 58, width, size.height() - 67);
    } else if (tableVisible) {
        table = QRect(8, 58, width, size.height() - 67);
    }
}
