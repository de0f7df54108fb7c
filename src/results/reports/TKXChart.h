#pragma once

#include "BandScale.h"
#include "ResultChartDescription.h"

#include <QObject>
#include <QPair>
#include <QStringList>

#include <memory>
#include <optional>

class TQDBuilding;
class TQDBuildingContainer;
class TQDHTResultContainer;
class TQDObjectResults;
class TQDZone;

// What a report chart shows, worked out without any widget: the series with their colours and points,
// the axis title, the size and the legend. The drawing layer turns it into a picture as the last step;
// an invalid series colour means the chart component picks the colour.
struct ReportChartDescription
{
    ResultChartDescription chart;
    int width = 0;
    int height = 0;
    bool legendVisible = true;
    bool pie = false;
    // Set for the scales: the band scale drawn in place of bars.
    std::optional<BandScaleSettings> scale;
};

// A chart of a report: filled from its sources, then drawn at the size of the picture it goes into.
class TKXChart : public QObject
{
    Q_OBJECT
public:
    explicit TKXChart(const QString &title = QString(), QObject *owner = nullptr);
    ~TKXChart() override;

    // Series name and its "Name=Value" lines, for the generic bar and pie charts.
    QList<QPair<QString, QStringList>> oSeriesValues;
    QString aTitle;
    // Absent until the chart is filled; kept from then on.
    std::unique_ptr<ReportChartDescription> oChart;

    // Nothing in the base class; the concrete charts fill their chart from their sources.
    virtual void pFill() {}

    // One bar series per entry of oSeriesValues; a value that is no number shows as -1.
    void pBuildBarChart();
    // Always a new chart with one pie series per entry; a value that is no number raises
    // std::invalid_argument.
    void pBuildPieChart();

protected:
    // Creates the chart when there is none, clears its title and returns it.
    ReportChartDescription &rPrepareChart();
    // The same for stacked bars: size (0 for the picture's), left-axis title and legend set, series removed.
    ReportChartDescription &rPrepareStackedBars(int width, int height, const QString &axisTitle, bool legend = true);

private:
    void pAddSeriesValues(bool raiseOnText);
};

// The monthly values of every energy carrier of a results holder, stacked.
class TQDChart_EnergieSourcesPerMonth : public TKXChart
{
    Q_OBJECT
public:
    explicit TQDChart_EnergieSourcesPerMonth(QObject *owner = nullptr);
    // The holder whose carrier list is shown and the twelve month names, January first.
    void pSetSources(TQDObjectResults *holder, const QStringList &monthNames);
    void pFill() override;

private:
    TQDObjectResults *m_holder = nullptr;
    QStringList m_monthNames;
};

// Net, final and primary energy per m² of a building or a zone, split by use and stacked.
class TQDChart_EnergiePartition : public TKXChart
{
    Q_OBJECT
public:
    explicit TQDChart_EnergiePartition(QObject *owner = nullptr);
    // The building's own results; or, with a zone, the zone's results per m² of the zone.
    void pSetSources(TQDBuildingContainer *building, TQDZone *zone = nullptr);
    void pFill() override;

private:
    TQDBuildingContainer *m_building = nullptr;
    TQDZone *m_zone = nullptr;
};

// The building's primary energy per m² against the reference building's on the band scale.
class TQDChart_PrimaryScale : public TKXChart
{
    Q_OBJECT
public:
    explicit TQDChart_PrimaryScale(QObject *owner = nullptr);
    void pSetSources(TQDBuilding *building);
    void pFill() override;

private:
    TQDBuilding *m_building = nullptr;
};

// The share of every construction type in a zone's transmission heat loss.
class TQDChart_Transmission : public TKXChart
{
    Q_OBJECT
public:
    explicit TQDChart_Transmission(QObject *owner = nullptr);
    void pSetSources(TQDHTResultContainer *byConstructionType);
    void pFill() override;

private:
    TQDHTResultContainer *m_results = nullptr;
};
