#pragma once

#include "ResultPageAdapterOf.h"
#include "TFramesNorDesktop.h"

class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QTabWidget;
class QTableWidget;
class TFrameDozav15DetailResults;
class TFrameResultCharts;

// Adapter of the building's detail results.
class TBADozav15DetailResults : public ResultPageAdapterOf<TFrameDozav15DetailResults>
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBADozav15DetailResults(QObject *owner = nullptr);
};

// The building's detail results: the result charts, the iterations of the calculation and the comparison
// of the project's variants.
class TFrameDozav15DetailResults : public TFramesNorDesktop
{
    Q_OBJECT
public:
    TFrameDozav15DetailResults(QWidget *parent, TKXBAObject *adapter);

    void pPrepare() override;
    void pLoadFromObject() override;
    void pSetStyle(quint8 style) override;

    QTabWidget *oGetTabs() const { return m_tabs; }
    TFrameResultCharts *oGetCharts() const { return m_charts; }
    QTableWidget *oGetIterationGrid() const { return m_iterations; }
    QLabel *oGetStopCriterion() const { return m_stopCriterion; }
    QComboBox *oGetComboEnergy() const { return m_energy; }
    QComboBox *oGetComboBasis() const { return m_basis; }
    QChart *oGetComparisonChart() const { return m_chart; }

    void pFillIterations();
    // Empties the comparison chart and fills it again with the chosen energy and basis.
    void pFillComparison();

private:
    void pCreateCharts();

    QTabWidget *m_tabs;
    QWidget *m_resultsTab;
    QWidget *m_detailTab;
    QWidget *m_comparisonTab;
    TFrameResultCharts *m_charts = nullptr;
    QTableWidget *m_iterations;
    QLabel *m_stopCriterion;
    QComboBox *m_energy;
    QComboBox *m_basis;
    QChart *m_chart;
    QChartView *m_chartView;
};
