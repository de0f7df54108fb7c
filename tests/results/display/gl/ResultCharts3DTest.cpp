#include "ChartResults.h"
#include "ResultBars3D.h"
#include "ScriptedDialogs.h"
#include "SkipWithoutGl.h"
#include "TestOutput.h"
#include "TFrameResultCharts.h"

#include <Q3DBars>
#include <QApplication>
#include <QBar3DSeries>
#include <QChart>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QImage>
#include <QMap>
#include <QPixmap>
#include <QScreen>
#include <QToolButton>
#include <QValue3DAxis>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

// Pixels of a picture in a colour near `colour` (the graph lights and shades its bars).
int pixelsNear(const QImage &image, QColor colour, int tolerance = 60)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c(image.pixel(x, y));
            n += std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                         std::abs(c.blue() - colour.blue()) < tolerance ? 1 : 0;
        }
    return n;
}

// What the user sees of the graph's window on the screen, once it has drawn bars (up to five seconds).
QImage screenShot(QWindow *window, QColor bars)
{
    QImage shot;
    QElapsedTimer clock;
    clock.start();
    do {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        if (window->isExposed())
            shot = window->screen()->grabWindow(window->winId()).toImage();
    } while ((shot.isNull() || pixelsNear(shot, bars) < 100) && clock.elapsed() < 5000);
    return shot;
}

QList<double> valuesOf(const ResultChartSeries &series)
{
    QList<double> values;
    for (const ResultChartPoint &point : series.points)
        values << point.value;
    return values;
}

// The description's rows by title, as the 3D bars stand: monthly series as they are, the yearly bars one
// row per entry.
QMap<QString, ResultChartSeries> describedRows(const ResultChartDescription &chart)
{
    QMap<QString, ResultChartSeries> rows;
    if (chart.kind == TQDYearResult::ctYearBar) {
        for (const ResultChartPoint &point : chart.series.constFirst().points)
            rows.insert(point.label, {point.label, point.colour, {point}});
        return rows;
    }
    for (const ResultChartSeries &series : chart.series)
        rows.insert(series.title, series);
    return rows;
}

// Each row of bars holds its entry's values in its entry's colour; the rows stand with the smallest year
// sum in front (the first row).
void expectRowsAsDescribed(const QList<ResultChartSeries> &shown, const ResultChartDescription &chart)
{
    const QMap<QString, ResultChartSeries> described = describedRows(chart);
    EXPECT_EQ(shown.size(), described.size());
    double previous = -1;
    for (const ResultChartSeries &row : shown) {
        SCOPED_TRACE(row.title.toStdString());
        ASSERT_TRUE(described.contains(row.title));
        EXPECT_EQ(valuesOf(row), valuesOf(described.value(row.title)));
        EXPECT_EQ(row.colour, described.value(row.title).colour);
        double sum = 0;
        for (double value : valuesOf(row))
            sum += value;
        EXPECT_GE(sum, previous);
        previous = sum;
    }
}

class ResultCharts3D : public ::testing::Test
{
protected:
    ResultCharts3D() : frame(nullptr, nullptr)
    {
        primary = newPrimaryResult();
        frame.resize(700, 600);
        frame.pPrepare();
        frame.show();
    }
    ~ResultCharts3D() override { kxFree(primary); }

    QToolButton *button(const char *name) const
    {
        return frame.findChild<QToolButton *>(QString::fromLatin1(name));
    }
    Q3DBars *graph() const { return frame.o3DView() ? qobject_cast<Q3DBars *>(frame.o3DView()->graphWindow()) : nullptr; }

    ScriptedDialogs dialogs;
    TFrameResultCharts frame;
    TQDYearResult *primary = nullptr;
};

TEST_F(ResultCharts3D, TickedTheBarsAreDrawnIn3DAndFlatAgainWhenUnticked)
{
    ASSERT_TRUE(button("Button_3D")->isChecked()) << "the 3D view is the preset";
    frame.pShowResult(primary);
    ASSERT_NE(frame.o3DView(), nullptr);
    if (!frame.o3DView()->bAvailable())
        SKIP_WITHOUT_GL("the 3D graph got no OpenGL context");
    ASSERT_TRUE(frame.b3DShown());
    EXPECT_TRUE(frame.o3DView()->isVisible());
    EXPECT_FALSE(frame.findChild<QWidget *>(QStringLiteral("Chart"))->isVisible());
    EXPECT_TRUE(button("Button_3D")->isEnabled());

    // The graph holds the chart's figures: a row of twelve months per entry, in the entry's colour.
    const ResultChartDescription &chart = frame.chartDescription();
    const QList<ResultChartSeries> shown = frame.o3DView()->shownSeries();
    ASSERT_EQ(shown.size(), 3);
    expectRowsAsDescribed(shown, chart);
    for (const ResultChartSeries &row : shown) {
        ASSERT_EQ(row.points.size(), 12);
        EXPECT_EQ(row.points[0].label, frame.monthNames().first());
    }
    EXPECT_EQ(shown[0].title, QStringLiteral("Kühlung")) << "the smallest in front";
    EXPECT_EQ(shown[2].title, QStringLiteral("Heizung"));
    EXPECT_EQ(shown[2].points[0].value, 500.0);
    EXPECT_EQ(shown[2].points[6].value, 0.0) << "an empty July";
    ASSERT_NE(graph(), nullptr);
    EXPECT_EQ(graph()->valueAxis()->title(), chart.axisTitle);

    // On the screen: the heating bars' red among the white.
    const QColor heating = chart.series[0].colour;
    const QImage shot = screenShot(frame.o3DView()->graphWindow(), heating);
    ASSERT_FALSE(shot.isNull());
    keepPicture(shot, QStringLiteral("chart-3d-screen.png"));
    EXPECT_GT(pixelsNear(shot, heating), 100);
    EXPECT_GT(pixelsNear(shot, Qt::white, 10), shot.width() * shot.height() / 10) << "the white background";

    // The copy to the clipboard is the 3D picture with its title.
    const QImage copy = frame.imgChart();
    ASSERT_FALSE(copy.isNull());
    keepPicture(copy, QStringLiteral("chart-3d-copy.png"));
    EXPECT_GT(pixelsNear(copy, heating), 100);
    // So are the written pictures: the bitmap, and the picture inside the SVG file.
    QTemporaryDir dir;
    ASSERT_TRUE(frame.bWriteChartImage(dir.filePath(QStringLiteral("chart.bmp"))));
    EXPECT_GT(pixelsNear(QImage(dir.filePath(QStringLiteral("chart.bmp"))), heating), 100);
    ASSERT_TRUE(frame.bWriteChartImage(dir.filePath(QStringLiteral("chart.svg"))));
    QFile svg(dir.filePath(QStringLiteral("chart.svg")));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    EXPECT_TRUE(svg.readAll().contains("<image")) << "the 3D picture, not the flat chart's lines";

    // Unticked: the flat chart with the same figures, the 3D bars hidden.
    button("Button_3D")->click();
    EXPECT_FALSE(frame.b3DView());
    EXPECT_FALSE(frame.b3DShown());
    EXPECT_FALSE(frame.o3DView()->isVisible());
    EXPECT_TRUE(frame.findChild<QWidget *>(QStringLiteral("Chart"))->isVisible());
    EXPECT_EQ(frame.oGetChart()->series().size(), 1);
    // Ticked again, the 3D bars come back.
    button("Button_3D")->click();
    EXPECT_TRUE(frame.b3DShown());
    EXPECT_TRUE(frame.o3DView()->isVisible());
}

// Each chart kind and bar layout in 3D: how many graph series, how many rows of bars with how many bars.
TEST_F(ResultCharts3D, EachKindAndLayoutStandsInItsOwnShape)
{
    frame.pShowResult(primary);
    if (!frame.o3DView() || !frame.o3DView()->bAvailable())
        SKIP_WITHOUT_GL("the 3D graph got no OpenGL context");
    struct Case
    {
        const char *kind;
        const char *layout;
        int graphSeries;    // 0: the chart is drawn flat
        int rows;
        int barsPerRow;
    };
    const Case cases[] = {
        {"Button_Bar", "Button_Stacked", 1, 3, 12},       // one row per entry, one behind the other
        {"Button_Bar", "Button_SideBySide", 3, 3, 12},    // entries side by side within each month
        {"Button_YearBar", "Button_Stacked", 1, 3, 1},    // one bar per entry, labelled by the entry
        {"Button_Pie", "Button_Stacked", 0, 0, 0},        // pies have no 3D form and stay flat
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.layout);
        button(c.kind)->click();
        button(c.layout)->click();
        const ResultChartDescription &chart = frame.chartDescription();
        if (c.graphSeries == 0) {
            EXPECT_FALSE(frame.b3DShown());
            EXPECT_TRUE(frame.findChild<QWidget *>(QStringLiteral("Chart"))->isVisible());
            EXPECT_FALSE(frame.o3DView()->isVisible());
            EXPECT_TRUE(button("Button_3D")->isChecked()) << "the user's choice stays for the next bar chart";
            continue;
        }
        ASSERT_TRUE(frame.b3DShown());
        EXPECT_EQ(graph()->seriesList().size(), c.graphSeries);
        const QList<ResultChartSeries> shown = frame.o3DView()->shownSeries();
        ASSERT_EQ(shown.size(), c.rows);
        for (const ResultChartSeries &row : shown)
            EXPECT_EQ(row.points.size(), c.barsPerRow) << row.title.toStdString();
        if (c.graphSeries == 1) {
            expectRowsAsDescribed(shown, chart);
        } else {
            // Side by side each entry is a graph series of its own, in the entry order.
            for (int i = 0; i < shown.size(); ++i) {
                EXPECT_EQ(shown[i].title, chart.series[i].title);
                EXPECT_EQ(valuesOf(shown[i]), valuesOf(chart.series[i]));
                EXPECT_EQ(shown[i].colour, chart.series[i].colour);
            }
        }
        if (chart.kind == TQDYearResult::ctYearBar) {
            EXPECT_EQ(shown[2].title, QStringLiteral("Heizung"));
            EXPECT_EQ(shown[2].points[0].value, 2500.0);
            EXPECT_EQ(shown[2].points[0].label, QStringLiteral("Jahressumme"));
        }
    }
    // Back to monthly bars the graph draws again.
    button("Button_Bar")->click();
    EXPECT_TRUE(frame.b3DShown());
}

} // namespace
