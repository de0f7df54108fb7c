#pragma once

#include "ResultChartDescription.h"

#include <QWidget>

class Q3DBars;
class QImage;
class QLabel;
class QSize;
class QWindow;

// The result charts' bars drawn in three dimensions: the chart's title over a 3D bar graph, a legend of the
// series under it. Monthly bars stand in rows one behind the other, one row per entry in its colour; side by
// side they stand next to each other in each month. The yearly bars stand one behind the other, labelled by
// entry. Pies have no 3D form here and are drawn flat by the frame. The graph needs OpenGL: without a
// context (a display without it, a program run without a window system) the view is not available and
// the frame draws its flat chart.
class ResultBars3D : public QWidget
{
    Q_OBJECT
public:
    explicit ResultBars3D(QWidget *parent = nullptr);
    ~ResultBars3D() override;

    // Whether the graph got an OpenGL context and can draw.
    bool bAvailable() const { return m_graph != nullptr; }
    // Whether charts of this kind are drawn in 3D at all.
    static bool bDrawsKind(TQDYearResult::ChartType kind);

    // The label of the one column of yearly bars, in the language of the chart that shows them.
    void pSetYearSumText(const QString &text) { m_yearSum = text; }
    // Draws the description's series anew (nothing when the view is not available).
    void pShow(const ResultChartDescription &description);

    // What the graph holds, read back from its data: one entry per row of bars (the series' title, colour
    // and one point per bar with its column's label).
    QList<ResultChartSeries> shownSeries() const;
    // Title, graph and legend on white in a picture of `size`; a null image without the graph.
    QImage image(const QSize &size) const;
    // The window the graph draws into (nil when not available).
    QWindow *graphWindow() const;

private:
    Q3DBars *m_graph = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_legend = nullptr;
    QString m_yearSum = QStringLiteral("Jahressumme");
};
