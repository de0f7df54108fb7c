// The result charts' "3D-Ansicht" on the calculated tutorial, from the program's own start-up: the chart's
// buttons pressed where they stand, the picture read as the user sees it and as it is copied and saved.
#include "ConsultantPath.h"
#include "ResultChart3D.h"
#include "ResultChartBuilder.h"
#include "TFrameResultCharts.h"
#include "TestOutput.h"

#include <QClipboard>
#include <QPrintPreviewDialog>
#include <QTemporaryDir>
#include <QToolBar>

namespace {

QPoint inside(const QPolygonF &face)
{
    return face.boundingRect().center().toPoint();
}

class ResultCharts3D : public ConsultantPath
{
protected:
    void openCharts()
    {
        ASSERT_NO_FATAL_FAILURE(openInstalledTutorial());
        ASSERT_NO_FATAL_FAILURE(calculate());
        QWidget *page = pick(QStringLiteral("Ergebnisse"));
        ASSERT_NE(page, nullptr);
        ASSERT_NO_FATAL_FAILURE(showTab(page, QStringLiteral("Ergebnisse")));
        m_charts = page->findChild<TFrameResultCharts *>();
        ASSERT_TRUE(m_charts && m_charts->isVisible());
        ASSERT_TRUE(m_charts->bChartShown());
    }
    void pressButton(const char *name)
    {
        auto *button = m_charts->findChild<QToolButton *>(QLatin1String(name));
        ASSERT_NE(button, nullptr) << name;
        ASSERT_NO_FATAL_FAILURE(onscreen::click(button));
        settle();
    }
    // The 3D chart as it stands on the screen, and what it drew there.
    QImage seen()
    {
        EXPECT_TRUE(m_charts->o3DView()->isVisible());
        return m_charts->o3DView()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    const Chart3DDrawing &drawn() const { return m_charts->o3DView()->drawn(); }

    // Every text whole inside the picture, none over another; the month names and the legend among them.
    void expectTextsWhole(const QImage &image, const QStringList &expected)
    {
        const QList<Chart3DText> &texts = drawn().texts;
        QStringList all;
        for (const Chart3DText &text : texts)
            all << text.text;
        for (const QString &text : expected)
            EXPECT_TRUE(all.contains(text)) << text.toStdString() << " in " << all.join(QStringLiteral(" | ")).toStdString();
        const QRectF picture(0, 0, image.width(), image.height());
        for (int i = 0; i < texts.size(); ++i) {
            EXPECT_FALSE(texts[i].text.contains(QChar(0x2026))) << texts[i].text.toStdString();
            EXPECT_TRUE(picture.contains(texts[i].rect)) << texts[i].text.toStdString();
            for (int j = i + 1; j < texts.size(); ++j)
                EXPECT_FALSE(texts[i].rect.adjusted(1, 1, -1, -1).intersects(texts[j].rect.adjusted(1, 1, -1, -1)))
                    << texts[i].text.toStdString() << " over " << texts[j].text.toStdString();
        }
    }

    QStringList monthsAndLegend() const
    {
        QStringList names = m_charts->monthNames();
        for (const ResultChartSeries &series : m_charts->chartDescription().series)
            names << series.title;
        return names;
    }

    TFrameResultCharts *m_charts = nullptr;
};

// "gestapelt" in 3D: each month one bar of the month's total, the entries' boxes on top of each other, lit
// from above; "nebeneinander" puts them next to each other; copied and saved, the picture is the one shown.
TEST_F(ResultCharts3D, TheStackedBarsOfEachMonthStandOnEachOtherUpToTheMonthsTotal)
{
    ASSERT_NO_FATAL_FAILURE(openCharts());
    // The chart alone on the panel: it has the room of the copied picture.
    ASSERT_NO_FATAL_FAILURE(pressButton("Button_ShowTable"));
    EXPECT_TRUE(m_charts->findChild<QToolButton *>(QStringLiteral("Button_3D"))->isChecked());
    EXPECT_TRUE(m_charts->findChild<QToolButton *>(QStringLiteral("Button_Stacked"))->isChecked());
    EXPECT_EQ(onscreen::cutCaptions(m_charts->findChild<QToolBar *>(QStringLiteral("ToolBar_Chart"))), QStringList());
    EXPECT_FALSE(m_charts->findChild<QWidget *>(QStringLiteral("Chart"))->isVisible());
    const QImage image = seen();
    keepPicture(image, QStringLiteral("chart-3d-stacked.png"));
    const Chart3DDrawing drawing = drawn();
    const ResultChartDescription chart = m_charts->chartDescription();
    ASSERT_GE(chart.series.size(), 2) << "the tutorial's primary energy has several uses";

    int stackedMonths = 0;
    for (int month = 0; month < 12; ++month) {
        const QString name = m_charts->monthNames().at(month);
        SCOPED_TRACE(name.toStdString());
        double total = 0;
        int parts = 0;
        for (const ResultChartSeries &series : chart.series) {
            total += series.points[month].value;
            parts += series.points[month].value != 0 ? 1 : 0;
        }
        QList<Chart3DBox> boxes;
        for (const Chart3DBox &box : drawing.boxes)
            if (box.category == name)
                boxes << box;
        ASSERT_EQ(boxes.size(), parts);
        stackedMonths += parts > 1 ? 1 : 0;
        for (int i = 0; i < boxes.size(); ++i) {
            const Chart3DBox &box = boxes[i];
            EXPECT_EQ(box.front.left(), boxes[0].front.left()) << "one bar per month";
            EXPECT_EQ(box.front.right(), boxes[0].front.right());
            EXPECT_NEAR(box.from, i == 0 ? 0.0 : boxes[i - 1].to, 1e-9) << "each box on the one below";
            if (i > 0)
                EXPECT_NEAR(box.front.bottom(), boxes[i - 1].front.top(), 0.01);
            // On the screen: the front in the entry's colour; the box's right side darker.
            if (box.front.height() >= 4) {
                EXPECT_EQ(image.pixelColor(box.front.center().toPoint()), box.colour) << box.series.toStdString();
                EXPECT_LT(image.pixelColor(inside(box.side)).lightness(), box.colour.lightness()) << box.series.toStdString();
            }
        }
        if (boxes.isEmpty())
            continue;
        // The bar's top is the month's total on the axis, and only the top box shows its lit top.
        EXPECT_NEAR(boxes.last().to, total, 1e-9 * std::max(1.0, total));
        EXPECT_NEAR(boxes.last().front.top(), drawing.yOf(total), 0.01);
        EXPECT_GE(boxes.last().front.top(), drawing.plot.top() - 0.01);
        EXPECT_GT(image.pixelColor(inside(boxes.last().top)).lightness(), boxes.last().colour.lightness());
        EXPECT_GT(drawing.depth.x(), 4);
        EXPECT_LT(drawing.depth.y(), -2);
    }
    EXPECT_GT(stackedMonths, 6);
    expectTextsWhole(image, monthsAndLegend());

    // "In Zwischenablage kopieren" and "Diagramm als Bild speichern" give this picture.
    ASSERT_NO_FATAL_FAILURE(pressButton("Button_CopyChart"));
    const QImage copied = QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(copied, image);
    QTemporaryDir folder;
    const QString bmp = folder.filePath(QStringLiteral("chart-3d.bmp"));
    m_dialogs.answerFile(bmp);
    onscreen::whenShown([](QWidget *w) { return qobject_cast<QPrintPreviewDialog *>(w) != nullptr; },
                        [](QWidget *preview) {
                            // The desktop gives the keyboard to the window that opens.
                            QApplication::setActiveWindow(preview);
                            settle();
                            ASSERT_NO_FATAL_FAILURE(onscreen::key(Qt::Key_Escape));
                            ASSERT_FALSE(preview->isVisible()) << "Escape closes the print preview";
                        },
                        [this] { ASSERT_NO_FATAL_FAILURE(pressButton("Button_SaveChart")); }, "the print preview");
    EXPECT_EQ(QImage(bmp).convertToFormat(QImage::Format_RGB32), image);

    // Side by side: in each month the entries' bars next to each other, each from the floor to its value.
    ASSERT_NO_FATAL_FAILURE(pressButton("Button_SideBySide"));
    const QImage sideBySide = seen();
    keepPicture(sideBySide, QStringLiteral("chart-3d-side-by-side.png"));
    int bars = 0;
    for (int month = 0; month < 12; ++month) {
        qreal right = -1;
        for (const Chart3DBox &box : drawn().boxes)
            if (box.category == m_charts->monthNames().at(month)) {
                ++bars;
                EXPECT_EQ(box.from, 0);
                EXPECT_NEAR(box.front.top(), drawn().yOf(box.to), 0.01);
                EXPECT_GE(box.front.left(), right - 0.01) << "next to the one before";
                right = box.front.right();
            }
    }
    int entriesWithValue = 0;
    for (const ResultChartSeries &series : chart.series)
        for (const ResultChartPoint &point : series.points)
            entriesWithValue += point.value != 0 ? 1 : 0;
    EXPECT_EQ(bars, entriesWithValue);
    expectTextsWhole(sideBySide, monthsAndLegend());
}

// The pie in 3D is a tilted disc whose rim shows its thickness; the yearly bars are boxes; unticked, the flat
// chart of the same kind comes back as it was.
TEST_F(ResultCharts3D, ThePieShowsItsThicknessAndUntickedTheFlatChartComesBack)
{
    ASSERT_NO_FATAL_FAILURE(openCharts());
    ASSERT_NO_FATAL_FAILURE(pressButton("Button_Pie"));
    QImage image = seen();
    keepPicture(image, QStringLiteral("chart-3d-pie.png"));
    const QRectF top = drawn().pieTop;
    ASSERT_FALSE(top.isEmpty());
    EXPECT_LT(top.height(), 0.7 * top.width()) << "tilted";
    const qreal rim = drawn().pieThickness;
    EXPECT_GT(rim, 0.05 * top.width());
    // Below the disc's front edge its rim, darker than the disc, then the white background.
    const int x = int(top.center().x());
    const QColor face = image.pixelColor(x, int(top.bottom() - top.height() / 4));
    const QColor edge = image.pixelColor(x, int(top.bottom() + rim / 2));
    EXPECT_NE(face, QColor(Qt::white));
    EXPECT_LT(edge.lightness(), face.lightness());
    EXPECT_EQ(image.pixelColor(x, int(top.bottom() + rim + 3)), QColor(Qt::white));
    QStringList legend;
    for (const Chart3DText &text : drawn().texts)
        if (text.text.endsWith(QStringLiteral(" %")))
            legend << text.text;
    EXPECT_EQ(legend.size(), m_charts->chartDescription().series.constFirst().points.size());
    expectTextsWhole(image, legend);

    // The yearly bars: one box per use, each from the floor to its year's sum.
    ASSERT_NO_FATAL_FAILURE(pressButton("Button_YearBar"));
    image = seen();
    keepPicture(image, QStringLiteral("chart-3d-year-bars.png"));
    const QList<ResultChartPoint> uses = m_charts->chartDescription().series.constFirst().points;
    ASSERT_EQ(drawn().boxes.size(), uses.size());
    QStringList names;
    for (int i = 0; i < uses.size(); ++i) {
        EXPECT_EQ(drawn().boxes[i].category, uses[i].label);
        EXPECT_NEAR(drawn().boxes[i].front.top(), drawn().yOf(uses[i].value), 0.01);
        names << uses[i].label;
    }
    expectTextsWhole(image, names);

    // "3D-Ansicht" off: the flat chart, drawn as without the 3D view.
    ASSERT_NO_FATAL_FAILURE(pressButton("Button_3D"));
    EXPECT_FALSE(m_charts->o3DView()->isVisible());
    auto *flat = m_charts->findChild<QWidget *>(QStringLiteral("Chart"));
    EXPECT_TRUE(flat->isVisible());
    EXPECT_EQ(m_charts->oGetChart()->series().size(), 1);
    const QImage flatPicture = m_charts->imgChart();
    EXPECT_EQ(flatPicture, ResultChartBuilder::image(m_charts->chartDescription(), flatPicture.size()));
    ASSERT_NO_FATAL_FAILURE(pressButton("Button_3D"));
    EXPECT_TRUE(m_charts->o3DView()->isVisible());
    EXPECT_FALSE(flat->isVisible());
}

} // namespace
