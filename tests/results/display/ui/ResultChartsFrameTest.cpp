#include "ChartResults.h"
#include "KernelChartMaxima.h"
#include "ResultChart3D.h"
#include "ResultChartBuilder.h"
#include "ScriptedDialogs.h"
#include "TFrameResultCharts.h"
#include "TQDBuildingContainer.h"
#include "TQDEnergyResults.h"
#include "TestOutput.h"

#include <QAbstractBarSeries>
#include <QApplication>
#include <QBarSet>
#include <QChart>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QScrollBar>
#include <QImageReader>
#include <QLabel>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTableWidget>
#include <QToolButton>
#include <QValueAxis>

#include <gtest/gtest.h>

namespace {

// A building whose net floor area and volume the test chooses.
class SizedBuilding : public TQDBuildingContainer
{
public:
    TKXCurrency nGetANGF() const override { return area; }
    TKXCurrency nGetVe() const override { return volume; }
    TKXCurrency area = 250;
    TKXCurrency volume = 0;
};

class ResultChartsFrame : public ::testing::Test
{
protected:
    ResultChartsFrame() : frame(nullptr, nullptr)
    {
        primary = newPrimaryResult();
        frame.resize(600, 400);
        frame.pPrepare();
        frame.SetPreview([this] { ++previews; });
        frame.show();
    }
    ~ResultChartsFrame() override { kxFree(primary); }

    // The values of every bar set of the chart, by set label.
    QMap<QString, QList<double>> barValues() const
    {
        QMap<QString, QList<double>> values;
        for (QAbstractSeries *series : frame.oGetChart()->series())
            if (auto *bars = qobject_cast<QAbstractBarSeries *>(series))
                for (QBarSet *set : bars->barSets()) {
                    QList<double> list;
                    for (int i = 0; i < set->count(); ++i)
                        list << set->at(i);
                    values.insert(set->label(), list);
                }
        return values;
    }
    QValueAxis *leftAxis() const
    {
        const QList<QAbstractAxis *> axes = frame.oGetChart()->axes(Qt::Vertical);
        return axes.isEmpty() ? nullptr : qobject_cast<QValueAxis *>(axes.constFirst());
    }

    ScriptedDialogs dialogs;
    TFrameResultCharts frame;
    TQDYearResult *primary = nullptr;
    int previews = 0;
};

TEST_F(ResultChartsFrame, TheChartHoldsTheDescribedValuesAndTheTableItsRows)
{
    frame.pShowResult(primary);
    ASSERT_TRUE(frame.bChartShown());
    QStringList shares;
    for (int i = 0; i < frame.oGetComboShares()->count(); ++i)
        shares << frame.oGetComboShares()->itemText(i);
    EXPECT_EQ(shares.first(), QStringLiteral("Alle"));
    EXPECT_TRUE(shares.contains(QStringLiteral("Heizung")));

    const ResultChartDescription &chart = frame.chartDescription();
    ASSERT_EQ(chart.series.size(), 3) << "ventilation and hot water have no year sum";
    const QMap<QString, QList<double>> values = barValues();
    ASSERT_EQ(values.size(), chart.series.size());
    for (const ResultChartSeries &series : chart.series) {
        QList<double> described;
        for (const ResultChartPoint &point : series.points)
            described << point.value;
        EXPECT_EQ(values.value(series.title), described) << series.title.toStdString();
    }
    EXPECT_EQ(values.value(QStringLiteral("Heizung")).value(5), 0.0) << "an empty month";
    EXPECT_EQ(frame.oGetChart()->title(), QStringLiteral("Primärenergie Alle"));

    const QTableWidget *grid = frame.oGetTable();
    ASSERT_EQ(grid->rowCount(), 6) << "five uses and the summary's own year sum";
    EXPECT_EQ(grid->item(0, 1)->text(), QStringLiteral("Heizung[kWh/mth]"));
    EXPECT_EQ(grid->item(0, 2)->text(), QStringLiteral("500,00"));
    EXPECT_EQ(grid->item(5, 14)->text(), QStringLiteral("3200,00"));
    EXPECT_EQ(grid->horizontalHeaderItem(14)->text(), QStringLiteral("Jahressumme"));

    // Yearly bars: one bar per entry, each in its entry's colour.
    frame.findChild<QToolButton *>(QStringLiteral("Button_YearBar"))->click();
    EXPECT_EQ(frame.GeteChartType(), TQDYearResult::ctYearBar);
    EXPECT_TRUE(frame.findChild<QToolButton *>(QStringLiteral("Button_YearBar"))->isChecked());
    EXPECT_FALSE(frame.findChild<QToolButton *>(QStringLiteral("Button_Bar"))->isChecked());
    const QMap<QString, QList<double>> yearly = barValues();
    EXPECT_EQ(yearly.value(QStringLiteral("Heizung")), QList<double>({2500, 0, 0}));
    EXPECT_EQ(yearly.value(QStringLiteral("Kühlung")), QList<double>({0, 0, 40}));
    ASSERT_NE(leftAxis(), nullptr);
    EXPECT_EQ(leftAxis()->titleText(), QStringLiteral("[kWh/a]"));
}

// In a page narrower than the table needs (a zone's results on a small screen) every figure, the year sum
// and every caption stay whole: the table scrolls sideways instead of cutting them to "432...".
TEST_F(ResultChartsFrame, TheTableKeepsFiguresAndCaptionsWholeAndScrollsWhereItIsNarrow)
{
    frame.pShowResult(primary);
    const QTableWidget *grid = frame.oGetTable();
    ASSERT_GT(grid->rowCount(), 0);
    QApplication::processEvents();
    const QFontMetrics metrics(grid->font());
    QStringList cut;
    for (int column = 1; column < grid->columnCount(); ++column) {
        const QTableWidgetItem *caption = grid->horizontalHeaderItem(column);
        if (caption && grid->columnWidth(column) < grid->horizontalHeader()->fontMetrics().horizontalAdvance(caption->text()))
            cut << QStringLiteral("caption \"%1\" in %2 px").arg(caption->text()).arg(grid->columnWidth(column));
        for (int row = 0; row < grid->rowCount(); ++row)
            if (const QTableWidgetItem *item = grid->item(row, column);
                item && grid->columnWidth(column) < metrics.horizontalAdvance(item->text()) + 4)
                cut << QStringLiteral("\"%1\" in %2 px").arg(item->text()).arg(grid->columnWidth(column));
    }
    EXPECT_EQ(cut.join(u'\n').toStdString(), "");
    EXPECT_GT(grid->horizontalScrollBar()->maximum(), 0) << "the table is wider than the page: it scrolls";
}

TEST_F(ResultChartsFrame, ChoosingAShareShowsItsFractionsAndTheChoiceOutlivesTheNextResult)
{
    auto *heating = static_cast<TQDEnergySummary *>(primary)->GetoHeating();
    auto *fractions = heating->oGetChildOfClass<TQDEnergyFractions>(true);
    ASSERT_NE(fractions, nullptr);
    auto *boiler = TQDYearResult::Create<TQDEnergyFraction>(QStringLiteral("Kessel"), kxChartColor(200, 0, 0));
    fillMonths(boiler, {300, 200, 100, 0, 0, 0, 0, 0, 0, 0, 100, 200});
    fractions->pAddChild(boiler);

    frame.pShowResult(primary);
    frame.oGetComboShares()->setCurrentText(QStringLiteral("Heizung"));
    frame.AdvComboBox_Param2Change();
    EXPECT_EQ(frame.oGetCurrentResult(), heating);
    EXPECT_EQ(frame.oGetChart()->title(), QStringLiteral("Heizung Heizung"));
    EXPECT_EQ(barValues().keys(), QStringList{QStringLiteral("Kessel")});
    ASSERT_GE(frame.oGetTable()->rowCount(), 1);
    EXPECT_EQ(frame.oGetTable()->item(0, 1)->text(), QStringLiteral("Kessel[kWh/mth]"));

    // The next showing of the summary keeps the chosen share; "Alle" shows the summary again.
    frame.pShowResult(primary);
    EXPECT_EQ(frame.oGetComboShares()->currentText(), QStringLiteral("Heizung"));
    EXPECT_EQ(frame.oGetCurrentResult(), heating);
    frame.oGetComboShares()->setCurrentIndex(0);
    frame.AdvComboBox_Param2Change();
    EXPECT_EQ(frame.oGetCurrentResult(), primary);
    EXPECT_EQ(barValues().size(), 3);
}

TEST_F(ResultChartsFrame, AreaReferenceShowsTheNewUnitAtOnceInRowsAndAxis)
{
    SizedBuilding *building = kxCreate<SizedBuilding>();
    frame.SetoBuilding(building);
    frame.pShowResult(primary);
    frame.oGetComboReference()->setCurrentText(QStringLiteral("Fläche"));
    frame.AdvComboBox_Param3Change();
    EXPECT_EQ(frame.GetaUnit(), QStringLiteral("[kWh/m²mth]"));
    EXPECT_DOUBLE_EQ(frame.GetnMultiplifier(), 1.0 / 250);
    EXPECT_EQ(frame.oGetTable()->item(0, 1)->text(), QStringLiteral("Heizung[kWh/m²mth]"));
    EXPECT_EQ(frame.oGetTable()->item(0, 2)->text(), QStringLiteral("2,00"));
    ASSERT_NE(leftAxis(), nullptr);
    EXPECT_EQ(leftAxis()->titleText(), QStringLiteral("[kWh/m²mth]"));

    // Without a volume the factor falls back to 1, the unit still changes at once.
    frame.oGetComboReference()->setCurrentText(QStringLiteral("Volumen"));
    frame.AdvComboBox_Param3Change();
    EXPECT_DOUBLE_EQ(frame.GetnMultiplifier(), 1.0);
    EXPECT_EQ(frame.oGetTable()->item(0, 1)->text(), QStringLiteral("Heizung[kWh/m³mth]"));
    frame.SetoBuilding(nullptr);
    kxFree(building);
}

TEST_F(ResultChartsFrame, TheProgramWideScaleIsTakenWhenChosen)
{
    KernelChartMaxima &maxima = KernelChartMaxima::instance();
    const KernelChartMaxima before = maxima;
    maxima.nChartMaxMonthValue = 800;
    maxima.nChartMaxYearSum = 9000;
    frame.pShowResult(primary);
    frame.oGetComboScale()->setCurrentText(QStringLiteral("Max. Primärenergie"));
    frame.AdvComboBox_Param4Change();
    // Raised later: the scale keeps the maxima of the moment it was chosen.
    maxima.nChartMaxMonthValue = 2000;

    struct Case { const char *button; double maximum; };
    for (const Case &c : {Case{"Button_YearBar", 1.2 * 9000}, Case{"Button_Bar", 1.2 * 800}}) {
        frame.findChild<QToolButton *>(QString::fromLatin1(c.button))->click();
        ASSERT_NE(leftAxis(), nullptr);
        EXPECT_DOUBLE_EQ(leftAxis()->max(), c.maximum) << c.button;
    }
    frame.oGetComboScale()->setCurrentText(QStringLiteral("Automatisch"));
    frame.AdvComboBox_Param4Change();
    EXPECT_FALSE(frame.chartDescription().fixedAxis);
    maxima = before;
}

TEST_F(ResultChartsFrame, ChartKindsAndLayoutsFollowWhatTheResultOffers)
{
    TQDP2NetEnergyResult *balance = TQDYearResult::Create<TQDP2NetEnergyResultHeating_nutz>(
        QStringLiteral("Nutzung Heizung"), 0);
    fillMonths(balance->GetoSinks(), {10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10});
    fillMonths(balance->GetoSources(), {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5});
    frame.pShowResult(balance);
    auto *stacked = frame.findChild<QToolButton *>(QStringLiteral("Button_Stacked"));
    auto *sideBySide = frame.findChild<QToolButton *>(QStringLiteral("Button_SideBySide"));
    EXPECT_EQ(frame.GeteMultiBar(), TQDMultiBar::mbSideBySide);
    EXPECT_FALSE(stacked->isEnabled());
    EXPECT_TRUE(sideBySide->isChecked());
    ASSERT_EQ(frame.oGetChart()->series().size(), 1);
    EXPECT_EQ(frame.oGetChart()->series().constFirst()->type(), QAbstractSeries::SeriesTypeBar);

    // A result without monthly bars is shown as a pie; monthly bars come back with one that has them.
    balance->SetChartTypes(TQDYearResult::ctPie);
    frame.pShowResult(balance);
    EXPECT_EQ(frame.GeteChartType(), TQDYearResult::ctPie);
    EXPECT_FALSE(frame.findChild<QToolButton *>(QStringLiteral("Button_Bar"))->isEnabled());
    EXPECT_EQ(frame.oGetChart()->series().constFirst()->type(), QAbstractSeries::SeriesTypePie);
    frame.pShowResult(primary);
    EXPECT_EQ(frame.GeteChartType(), TQDYearResult::ctBar);
    EXPECT_EQ(frame.GeteMultiBar(), TQDMultiBar::mbStacked);
    EXPECT_EQ(frame.oGetChart()->series().constFirst()->type(), QAbstractSeries::SeriesTypeStackedBar);
    kxFree(balance);
}

// "3D-Ansicht" is the preset and draws on any display; unticked, the flat chart comes back unchanged. The
// scalable picture of the 3D view keeps its lines and texts.
TEST_F(ResultChartsFrame, The3DViewIsThePresetAndUntickedTheFlatChartComesBack)
{
    auto *view3D = frame.findChild<QToolButton *>(QStringLiteral("Button_3D"));
    auto *flat = frame.findChild<QWidget *>(QStringLiteral("Chart"));
    EXPECT_TRUE(view3D->isChecked());
    frame.pShowResult(primary);
    ASSERT_TRUE(frame.b3DShown());
    EXPECT_TRUE(frame.o3DView()->isVisible());
    EXPECT_FALSE(flat->isVisible());
    const QImage shown = frame.imgChart();
    keepPicture(shown, QStringLiteral("chart-3d-frame.png"));
    for (const char *kind : {"Button_SideBySide", "Button_YearBar", "Button_Pie"}) {
        frame.findChild<QToolButton *>(QLatin1String(kind))->click();
        keepPicture(frame.imgChart(), QStringLiteral("chart-3d-frame-%1.png").arg(QLatin1String(kind)));
    }
    frame.findChild<QToolButton *>(QStringLiteral("Button_Bar"))->click();
    frame.o3DView()->grab();
    ASSERT_EQ(frame.o3DView()->drawn().boxes.size(), 9 + 12 + 3) << "heating in nine months, lighting in all, cooling in three";

    QTemporaryDir dir;
    const QString svg = dir.filePath(QStringLiteral("chart.svg"));
    ASSERT_TRUE(frame.bWriteChartImage(svg));
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    EXPECT_FALSE(content.contains("<image"));
    EXPECT_TRUE(content.contains("Februar"));

    view3D->click();
    EXPECT_FALSE(frame.b3DShown());
    EXPECT_FALSE(frame.o3DView()->isVisible());
    EXPECT_TRUE(flat->isVisible());
    EXPECT_EQ(frame.imgChart(), ResultChartBuilder::image(frame.chartDescription(), shown.size()));
    EXPECT_NE(frame.imgChart(), shown);
    EXPECT_EQ(barValues().value(QStringLiteral("Heizung")).first(), 500);
}

TEST_F(ResultChartsFrame, NothingToShowHidesTheChartBehindItsExplanation)
{
    TQDYearResult *lonely = TQDYearResult::Create(QStringLiteral("Kühlung"), 0);
    TQDYearResult *zeros = TQDYearResult::Create(QStringLiteral("Null"), 0);
    zeros->pAddChild(TQDYearResult::Create(QStringLiteral("Leer"), 0));
    for (TQDYearResult *result : {static_cast<TQDYearResult *>(nullptr), lonely, zeros}) {
        frame.pShowResult(primary);
        ASSERT_TRUE(frame.bChartShown());
        frame.pShowResult(result);
        EXPECT_FALSE(frame.bChartShown()) << (result ? result->GetaName().toStdString() : "none");
        auto *text = frame.findChild<QLabel *>(QStringLiteral("Label_EmptyChart"));
        EXPECT_TRUE(text->text().startsWith(QStringLiteral("Dieses Ergebnis ist nicht definiert")));
        EXPECT_TRUE(text->isVisible());
    }
    kxFree(lonely);
    kxFree(zeros);
}

TEST_F(ResultChartsFrame, ExportsWriteTheChartAsPicturesAndTheTableAsText)
{
    frame.pShowResult(primary);
    const QString folder = testOutputDir();
    const QString svg = folder + QStringLiteral("/result-chart.svg");
    const QString bmp = folder + QStringLiteral("/result-chart.bmp");
    const QString csv = folder + QStringLiteral("/result-table.txt");
    for (const QString &file : {svg, bmp, csv})
        QFile::remove(file);

    dialogs.answerFile(bmp);
    frame.findChild<QToolButton *>(QStringLiteral("Button_SaveChart"))->click();
    dialogs.answerFile(svg);
    EXPECT_TRUE(frame.pSaveChartImage());
    EXPECT_EQ(previews, 2) << "the print preview comes first";
    ASSERT_EQ(dialogs.fileDialogs().size(), 2);
    EXPECT_EQ(dialogs.fileDialogs()[0].title, QStringLiteral("Diagramm als Bild speichern"));
    EXPECT_TRUE(dialogs.fileDialogs()[0].filter.startsWith(QStringLiteral("Bitmap|*.BMP|")));

    QImageReader reader(bmp);
    EXPECT_EQ(reader.format(), QByteArray("bmp"));
    const QImage image = reader.read();
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::white));
    QSvgRenderer renderer(svg);
    EXPECT_TRUE(renderer.isValid());

    dialogs.answerFile(csv);
    frame.findChild<QToolButton *>(QStringLiteral("Button_SaveCsv"))->click();
    ASSERT_EQ(dialogs.fileDialogs().size(), 3);
    EXPECT_EQ(dialogs.fileDialogs()[2].title, QStringLiteral("Tabelle als CSV Datei exportieren"));
    EXPECT_EQ(dialogs.fileDialogs()[2].filter, QStringLiteral("CSV-Datei|*.txt"));
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[0].split(QLatin1Char(';')).value(14), QStringLiteral("Jahressumme"));
    EXPECT_EQ(lines[1].split(QLatin1Char(';')).mid(1, 3),
              QStringList({QStringLiteral("Heizung[kWh/mth]"), QStringLiteral("500,00"), QStringLiteral("400,00")}));

    frame.pCopyChartToClipboard();
    const QImage copied = QApplication::clipboard()->image();
    ASSERT_FALSE(copied.isNull());
    EXPECT_EQ(copied.pixelColor(0, 0), QColor(Qt::white));
}

} // namespace
