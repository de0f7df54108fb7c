#pragma once

#include "PageAdapterOf.h"
#include "ResultViewFigures.h"
#include "TFramesNorDesktop.h"

class QChart;
class QChartView;
class QToolButton;
class TFrameResultInspectorVariants;

// Adapter of the docked variant comparison.
class TBAFrameResultInspectorVariants : public PageAdapterOf<TFrameResultInspectorVariants>
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBAFrameResultInspectorVariants(QObject *owner = nullptr);
};

// Net, final and primary energy per m² of every variant as three side-by-side bars, and a refresh button
// that calculates every variant.
class TFrameResultInspectorVariants : public TFramesNorDesktop
{
    Q_OBJECT
public:
    TFrameResultInspectorVariants(QWidget *parent, TKXBAObject *adapter);

    void pLoadFromObject() override;

    void pSetOutdated(bool outdated);
    void pRefreshClick();

    QChart *oGetChart() const { return m_chart; }
    QChartView *oGetChartView() const { return m_view; }
    QToolButton *oGetRefreshButton() const { return m_refresh; }
    const QList<ResultViewFigures::VariantBars> &bars() const { return m_bars; }

private:
    // The chart's smallest readable size: title, legend, axis captions and bars with their marks.
    static constexpr int kReadableWidth = 420;
    static constexpr int kReadableHeight = 180;
    static constexpr int kAxesWidth = 120;
    static constexpr int kWidthPerVariant = 150;

    QChart *m_chart;
    QChartView *m_view;
    QToolButton *m_refresh;
    QList<ResultViewFigures::VariantBars> m_bars;
};
