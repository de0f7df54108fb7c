#pragma once

#include "PageAdapterOf.h"
#include "ResultViewFigures.h"
#include "TFramesNorDesktop.h"

class QChart;
class QChartView;
class TFrameQDErgebnisDiagramm;

// Adapter of the EnEV requirement diagram in the right dock.
class TBAFrameResultDiagramm : public PageAdapterOf<TFrameQDErgebnisDiagramm>
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBAFrameResultDiagramm(QObject *owner = nullptr);
};

// How far the current variant's building stays below the EnEV requirements ("Energieübersicht") and each
// construction kind's share of the transmission heat loss over all zones ("Wärmeübertragung [%]").
class TFrameQDErgebnisDiagramm : public TFramesNorDesktop
{
    Q_OBJECT
public:
    TFrameQDErgebnisDiagramm(QWidget *parent, TKXBAObject *adapter);

    void pPrepare() override;
    void pLoadFromObject() override;

    // Empties both charts and fills them from the current variant's building.
    void pFill();

    const QList<ResultViewFigures::Bar> &overviewBars() const { return m_overview; }
    const QList<ResultViewFigures::Bar> &transmissionBars() const { return m_transmission; }
    QChart *oGetOverviewChart() const { return m_overviewChart; }
    QChart *oGetTransmissionChart() const { return m_transmissionChart; }

    // Draws the bars into a chart: one series of gradient bars across the chart, the first on top, each in
    // its colour (invalid: the series' default) with its label above it, no legend.
    static void pDrawBars(QChart *chart, const QList<ResultViewFigures::Bar> &bars);

private:
    QList<ResultViewFigures::Bar> m_overview;
    QList<ResultViewFigures::Bar> m_transmission;
    QChart *m_overviewChart;
    QChart *m_transmissionChart;
};
