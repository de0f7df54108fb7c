// The economic evaluation in the consulting report for dwellings: the data set "Economics", the chart
// "Amortisation" in the per-variant provider, and the shipped templates made into a PDF.
#include "EconomicsFixture.h"

#include "EconomicsReport.h"
#include "FactoryDataSource.h"
#include "ReportChartDrawing.h"
#include "ReportClasses.h"
#include "ReportLayout.h"
#include "TestOutput.h"
#include "TKXDataProvider.h"
#include "TKXField.h"
#include "TKXWPReport.h"
#include "TQDEEResults.h"
#include "TQDReportObjectFactory.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

// The sample project with an evaluation whose current variant's offer holds one measure and a package of
// two, and whose carriers have prices, so that the measures pay back.
class EconomicsReport : public EconomicsFixture
{
protected:
    static void SetUpTestSuite()
    {
        EconomicsFixture::SetUpTestSuite();
        registerReportClasses(ClassRegistry::instance());
        registerEconomicsReportPieces(ClassRegistry::instance());
        registerEconomicsReportPieces(ClassRegistry::instance());   // a second call adds nothing twice
        ReportChartDrawing::pInstallReportPainter();
    }

    void SetUp() override
    {
        EconomicsFixture::SetUp();
        window = add(nullptr, false, 12, 350);
        window->SetaName(QStringLiteral("Fenstertausch"));
        window->SetbCalcServiceLife(true);
        window->SetiCalcServiceLife(30);
        package = add(nullptr, true);
        package->SetaName(QStringLiteral("Dachpaket"));
        TQDEERenewal *insulation = add(package, false, 80, 45);
        insulation->SetaName(QStringLiteral("Dachdämmung"));
        unchosen = add(nullptr, false, 1, 900);
        unchosen->SetaName(QStringLiteral("Kellerdecke"));
        currentOffer->pToggleRenewal(unchosen->GetaGUID());   // made there, taken out again
        ASSERT_EQ(chosenNames(currentOffer), (QStringList{QStringLiteral("Fenstertausch"), QStringLiteral("Dachpaket")}));
        priceCarriers();
        factory = kxCreate<TQDReportObjectFactory>(project->context());
    }

    void TearDown() override
    {
        kxFree(factory);
        EconomicsFixture::TearDown();
    }

    // The table text of a data set of the per-variant provider's instance for the variant.
    QString table(TQDVariant *variant, const QString &name)
    {
        TKXDataProvider *provider = factory->oGetDataProvider(QStringLiteral("WohnbauMain"));
        const std::unique_ptr<TKXField> field(
            provider->oGetField(QStringLiteral("Economics.") + name + QLatin1Char(';') + variant->GetaGUID(), 0, 0));
        EXPECT_TRUE(field && field->bIsTable) << name.toStdString();
        return field ? field->aText : QString();
    }

    // The table's text with its escaped characters (\uN followed by a question mark) turned back.
    static QString readable(const QString &rtf)
    {
        static const QRegularExpression escaped(QStringLiteral(R"(\\u(-?\d+)\\'3f)"));
        QString text;
        qsizetype from = 0;
        for (auto match = escaped.globalMatch(rtf); match.hasNext();) {
            const QRegularExpressionMatch found = match.next();
            text += rtf.mid(from, found.capturedStart() - from);
            text += QChar(char16_t(found.captured(1).toInt()));
            from = found.capturedEnd();
        }
        return text + rtf.mid(from);
    }

    static qsizetype rowCount(const QString &rtf) { return rtf.count(QLatin1String("\\row")) - 1; }   // without the heading

    TKXChart *chart(TQDVariant *variant)
    {
        TKXDataProvider *provider = factory->oGetDataProvider(QStringLiteral("WohnbauMain"));
        EXPECT_TRUE(provider->bSelectInstanceByKey(variant->GetaGUID()));
        return provider->oGetCharts().find(QStringLiteral("Amortisation"));
    }

    TQDEERenewal *window = nullptr;
    TQDEERenewal *package = nullptr;
    TQDEERenewal *unchosen = nullptr;
    TQDReportObjectFactory *factory = nullptr;
};

TEST_F(EconomicsReport, TablesShowTheRenewalsTheVariantsMeasuresAndItsAmortisation)
{
    TQDEEResultAmortization *amortisation = efficiency->oGetResults()->oGetAmortization();
    const QString all = readable(table(project->current(), QStringLiteral("TabelleRenewals")));
    for (const char *text : {"Name", "Bauteil/Anlage", "Beschreibung", "Fenstertausch", "Dachpaket", "Dachdämmung",
                             "Kellerdecke"})
        EXPECT_TRUE(all.contains(QString::fromUtf8(text))) << text;

    const QString measures = readable(table(project->current(), QStringLiteral("TabelleRenewalsVariant")));
    EXPECT_TRUE(measures.contains(QStringLiteral("Lebensdauer [Jahre]")));
    EXPECT_TRUE(measures.contains(QStringLiteral("Fenstertausch")));
    EXPECT_TRUE(measures.contains(QStringLiteral("Dachdämmung")));   // a package shows its members
    EXPECT_FALSE(measures.contains(QStringLiteral("Kellerdecke")));
    EXPECT_EQ(rowCount(measures), 3);

    // Filling the variant's data set makes its offer the selected one and calculates its rows.
    TKXDataProvider *provider = factory->oGetDataProvider(QStringLiteral("WohnbauMain"));
    ASSERT_TRUE(provider->bSelectInstanceByKey(project->current()->GetaGUID()));
    TKXBADataSet *economics = provider->oGetDataSets().find(QStringLiteral("Economics"));
    ASSERT_NE(economics, nullptr);
    ASSERT_TRUE(economics->pFill());
    EXPECT_EQ(amortisation->strSelectedOfferGUID(), currentOffer->GetaGUID());
    ASSERT_FALSE(amortisation->rows().isEmpty());
    EXPECT_GT(amortisation->rows().constLast()->GetnSavingEnergyCost(), TKXCurrency());
    const QString years = readable(table(project->current(), QStringLiteral("TabelleAmortisation")));
    for (const char *text : {"Jahr", "Energeikosteneinsparung [€]", "Investitionskosten [€]", "Amortisation [€]"})
        EXPECT_TRUE(years.contains(QString::fromUtf8(text))) << text;
    EXPECT_EQ(rowCount(years), amortisation->rows().size());

    // The measures were only read: they stay where they were and nothing is marked for saving.
    EXPECT_EQ(window->oParent(), renewals);
    EXPECT_EQ(package->oParent(), renewals);
    EXPECT_EQ(renewals->iChildCount(), 3);
    EXPECT_EQ(package->iChildCount(), 1);
    EXPECT_EQ(chosenNames(currentOffer), (QStringList{QStringLiteral("Fenstertausch"), QStringLiteral("Dachpaket")}));
}

TEST_F(EconomicsReport, VariantWithoutOfferOrEvaluationGivesEmptyTables)
{
    // The main variant's offer is the base of the comparison: it has neither measures nor rows.
    EXPECT_EQ(rowCount(table(project->mainVariant(), QStringLiteral("TabelleRenewalsVariant"))), 0);
    EXPECT_EQ(rowCount(table(project->mainVariant(), QStringLiteral("TabelleAmortisation"))), 0);
    // A variant without offer.
    offers->pRemoveChild(currentOffer);
    kxFree(currentOffer);
    factory->pClearProviders();
    EXPECT_EQ(rowCount(table(project->current(), QStringLiteral("TabelleRenewalsVariant"))), 0);
    EXPECT_EQ(rowCount(table(project->current(), QStringLiteral("TabelleAmortisation"))), 0);
    EXPECT_GT(rowCount(table(project->current(), QStringLiteral("TabelleRenewals"))), 0);

    // Without context the data set answers nothing, and without an evaluation only empty tables.
    TBADataSetEconomics alone;
    alone.pSetVariant(project->current());
    EXPECT_TRUE(alone.pFill());
    EXPECT_EQ(alone.FoTables.count(), 0);
    SampleProject bare;
    TBADataSetEconomics empty;
    empty.pSetContext(bare.context());
    empty.pSetVariant(bare.current());
    EXPECT_TRUE(empty.pFill());
    ASSERT_EQ(empty.FoTables.count(), 3);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(rowCount(empty.FoTables.valueFromIndex(k)), 0) << empty.FoTables.name(k).toStdString();
}

TEST_F(EconomicsReport, AmortisationChartDrawsTheRowsOfTheVariantsOffer)
{
    TKXChart *forCurrent = chart(project->current());
    ASSERT_NE(forCurrent, nullptr);
    forCurrent->pFill();
    ASSERT_TRUE(forCurrent->oChart);
    const ReportChartDescription &drawn = *forCurrent->oChart;
    EXPECT_EQ(drawn.width, 800);
    EXPECT_EQ(drawn.height, 300);
    EXPECT_TRUE(drawn.lines);
    EXPECT_TRUE(drawn.chart.title.isEmpty());
    EXPECT_EQ(drawn.chart.axisTitle, QStringLiteral("Kosten/Amortisation in €"));
    const struct
    {
        const char *title;
        QColor colour;
    } expected[] = {{"Energieeinsparung", QColor(0x00, 0x80, 0x00)},
                    {"Investition", QColor(0xFF, 0x00, 0x00)},
                    {"Amortisation", QColor(0x00, 0x00, 0xFF)}};
    ASSERT_EQ(drawn.chart.series.size(), 3);
    const QList<TQDEEAmortizationRow *> rows = efficiency->oGetResults()->oGetAmortization()->rows();
    ASSERT_FALSE(rows.isEmpty());
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(drawn.chart.series[k].title, QString::fromUtf8(expected[k].title));
        EXPECT_EQ(drawn.chart.series[k].colour, expected[k].colour);
        EXPECT_EQ(drawn.chart.series[k].points.size(), rows.size());
    }
    const TQDEEAmortizationRow *last = rows.constLast();
    EXPECT_DOUBLE_EQ(drawn.chart.series[2].points.constLast().value,
                     last->GetnInvestCost().toDouble() - last->GetnSavingEnergyCost().toDouble());

    // The main variant compares with itself: no rows, no points.
    TKXChart *forMain = chart(project->mainVariant());
    ASSERT_NE(forMain, nullptr);
    forMain->pFill();
    ASSERT_EQ(forMain->oChart->chart.series.size(), 3);
    for (const ResultChartSeries &series : forMain->oChart->chart.series)
        EXPECT_TRUE(series.points.isEmpty());

    // Asked through the provider, the chart arrives as a picture of the asked size with coloured lines.
    TKXDataProvider *provider = factory->oGetDataProvider(QStringLiteral("WohnbauMain"));
    const std::unique_ptr<TKXField> field(
        provider->oGetField(QStringLiteral("Charts.Amortisation;") + project->current()->GetaGUID(), 640, 240));
    ASSERT_TRUE(field && field->bIsPicture);
    EXPECT_EQ(field->oPicture.size(), QSize(640, 240));
    bool blue = false;
    for (int y = 0; y < field->oPicture.height() && !blue; ++y)
        for (int x = 0; x < field->oPicture.width() && !blue; ++x) {
            const QColor pixel = field->oPicture.pixelColor(x, y);
            blue = pixel.blue() > 200 && pixel.red() < 60 && pixel.green() < 60;
        }
    EXPECT_TRUE(blue);
}

TEST_F(EconomicsReport, ConsultingReportForDwellingsBecomesAPdf)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    factory->oDefaultProvider = factory->oGetDataProvider(QStringLiteral("WohnbauMain"));
    FactoryDataSource source(*factory);
    TKXWPReport report(nullptr);
    report.aTemplateName = QStringLiteral("berat_wb.wpt");
    report.aTitle = QStringLiteral("Beratungsbericht");
    report.aProgramFolder = QStringLiteral(KX_TEST_DATA_DIR "/../../data/reports/program");
    report.oFactory = &source;
    report.pCreateWPReport(0);
    ReportLayout layout(report.document());
    const QString pdf = QDir(testOutputDir()).filePath(QStringLiteral("Beratungsbericht-Wohnbau.pdf"));
    QString error;
    ASSERT_TRUE(layout.bWritePdf(pdf, &error)) << error.toStdString();
    if (program.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    QProcess tool;
    tool.start(program, {pdf, QStringLiteral("-")});
    ASSERT_TRUE(tool.waitForFinished(30000));
    const QString text = QString::fromUtf8(tool.readAllStandardOutput());
    for (const QString &expected :
         {QStringLiteral("Energieberatungsbericht Wohngebäude"), QStringLiteral("Inhaltsverzeichnis"),
          QStringLiteral("Modernisierungsmaßnahmen"), QStringLiteral("Kellerdecke"),
          QStringLiteral("Variante: ") + project->mainVariant()->GetaName(),
          QStringLiteral("Modernisierungsvariante: ") + project->current()->GetaName(), QStringLiteral("Fenstertausch"),
          QStringLiteral("Amortisation"), QStringLiteral("Energeikosteneinsparung")})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("error")));
}

} // namespace
