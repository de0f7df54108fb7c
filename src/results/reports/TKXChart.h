#pragma once

#include "BandScale.h"
#include "ResultChartDescription.h"

#include <QObject>
#include <QPair>
#include <QStringList>

#include <memory>
#include <optional>

class ProjectContext;
class TQDBuilding;
class TQDBuildingContainer;
class TQDHTResultContainer;
class TQDObjectResults;
class TQDZone;

// What the residential results of a building or zone give per m² of its net floor area: the net energy, the
// final energy (heating and hot water plus auxiliary energy of every carrier) and the primary energy (each
// carrier's sum weighted by its primary-energy factor). All 0 and `present` false without such results.
struct ResidentialEnergy
{
    double net = 0;
    double final = 0;
    double primary = 0;
    bool present = false;

    // The zone's residential results when it has them, else its building's; per m² of the zone (of the
    // building without zone). A floor area of 0 gives zeros.
    static ResidentialEnergy of(TQDBuildingContainer *building, TQDZone *zone = nullptr);
};

// The monthly heat balance of a zone from the residential calculation: gains (internal, heat recovery,
// solar) and losses (construction, ventilation), kWh per month.
struct ResidentialBalance
{
    double gains[3][12] = {};
    double losses[2][12] = {};
};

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
    // The share of its category a bar takes (0: the chart component's own).
    double barWidth = 0;
    // For stacked bars in several stacks: the stack of each series, in series order (empty: one stack).
    QList<int> stackGroups;
    // Line series over the points' positions (0, 1, ...) in place of bars.
    bool lines = false;
    // The axis labels: the bottom labels' angle in degrees counted upwards from the line (0: level, 90:
    // read from the bottom up); font sizes in points, 0 for the chart component's own.
    int bottomLabelAngle = 0;
    int bottomLabelSize = 0;
    int leftLabelSize = 0;
    int legendSize = 0;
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
    // The same for the band scales: 600 by 300 pixels, font size 10, arrows 60 pixels high, values in kWh/m²a,
    // nothing marked yet.
    BandScaleSettings &rPrepareScale(const QString &label, const QString &refLabel);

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
    // The residential form: the zone's primary energy against the dwelling limit of the building.
    void pSetResidential(TQDZone *zone);
    void pFill() override;

private:
    TQDBuilding *m_building = nullptr;
    TQDZone *m_zone = nullptr;
    bool m_residential = false;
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

// Net, final and primary energy per m² of every variant of the project, side by side; non-residential
// values for the non-residential kinds (4 and 5), residential values for the dwellings (1 and 2), nothing
// for other kinds.
class TQDChart_VariantCompareison : public TKXChart
{
    Q_OBJECT
public:
    explicit TQDChart_VariantCompareison(QObject *owner = nullptr);
    void pSetSources(ProjectContext *context);
    void pFill() override;

private:
    ProjectContext *m_context = nullptr;
};

// The monthly gains and losses of a zone per m², in two stacks; without residential balance no points.
class TQDChart_Gains : public TKXChart
{
    Q_OBJECT
public:
    explicit TQDChart_Gains(QObject *owner = nullptr);
    // The zone and its residential balance (none: the chart stays without points).
    void pSetSources(TQDZone *zone, const ResidentialBalance *balance = nullptr);
    void pFill() override;

private:
    TQDZone *m_zone = nullptr;
    std::optional<ResidentialBalance> m_balance;
};
