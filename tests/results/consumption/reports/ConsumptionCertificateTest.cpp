// The consumption certificate for dwellings made from the shipped template over the project's real report
// factory, written as PDF and read back with pdftotext.
#include "ConsumptionReportFixture.h"

#include "FactoryDataSource.h"
#include "ReportChartDrawing.h"
#include "ReportLayout.h"
#include "TKXWPReport.h"
#include "TQDConsumptionLists.h"
#include "TQDReportObjectFactory.h"
#include "TestOutput.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

using ConsumptionCertificate = ConsumptionReport;

TEST_F(ConsumptionCertificate, PdfListsTheBillingPeriodsAndAdvices)
{
    fillTwoPeriods();
    auto *advices = listOf<TQDConsumptionUpgradingAdvices>();
    ASSERT_NE(advices, nullptr);
    advices->OnAddChild(advices);
    auto *advice = qobject_cast<TQDConsumptionUpgradingAdvice *>(advices->oGetLastChild());
    advice->SetaUpgradingPart(QStringLiteral("Kellerdecke"));
    advice->SetaUpgradingAdvice(QStringLiteral("Dämmung unterseitig"));
    projectData()->SetaObjectStreet(QStringLiteral("Kühlweg 3"));
    survey->SetiReason(3);   // modernisation
    ReportChartDrawing::pInstallReportPainter();

    auto *factory = kxCreate<TQDReportObjectFactory>(context);
    factory->pClearProviders();   // the certificate runs without a default provider
    FactoryDataSource source(*factory);
    TKXWPReport report(nullptr);
    report.aTemplateName = QStringLiteral("rep_ber_enev_wg2.wpt");
    report.aProgramFolder = QStringLiteral(KX_SHIPPED_PROGRAM_DIR);
    report.aTitle = QStringLiteral("Verbrauchsausweis für Wohngebäude");
    report.oFactory = &source;
    report.dToday = QDate(2026, 3, 9);
    report.pCreateWPReport(0);
    ASSERT_NE(report.document().findByName(QStringLiteral("Verbrauchserfassung")), nullptr);
    // The heating scale is drawn at the size its field gives.
    QList<QSize> scales;
    report.document().body().walk([&](ReportParagraph &paragraph) {
        for (const ReportInline &piece : paragraph.inlines)
            if (piece.kind == ReportInline::Kind::Image && piece.imageName == QLatin1String("Charts.Consumption_heizung"))
                scales << piece.image.size();
    });
    EXPECT_EQ(scales, QList<QSize>({QSize(600, 300)}));

    ReportLayout layout(report.document());
    const QString pdf = QDir(testOutputDir()).filePath(QStringLiteral("Verbrauchsausweis.pdf"));
    QString error;
    ASSERT_TRUE(layout.bWritePdf(pdf, &error)) << error.toStdString();
    kxFree(factory);

    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    QProcess process;
    process.start(tool, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(process.waitForFinished(30000));
    const QString text = QString::fromUtf8(process.readAllStandardOutput());
    // One table line per carrier entry, numbered across both periods.
    const QStringList rows = {QStringLiteral("Träger 1"), QStringLiteral("Träger 2"), QStringLiteral("Träger 3"),
                              QStringLiteral("Träger 4")};
    for (const QString &row : rows) {
        const qsizetype at = text.indexOf(row);
        ASSERT_GE(at, 0) << row.toStdString() << "\n" << text.toStdString();
        const QString line = text.mid(at, text.indexOf(QLatin1Char('\n'), at) - at).simplified();
        EXPECT_TRUE(line.contains(QStringLiteral("31.12.0"))) << line.toStdString();
    }
    const QStringList expected = {QStringLiteral("ENERGIEAUSWEIS für Wohngebäude"), QStringLiteral("01.01.03"),
                                  QStringLiteral("10000"), QStringLiteral("1,20"), QStringLiteral("120,0"),
                                  QStringLiteral("Kellerdecke"), QStringLiteral("Dämmung unterseitig"),
                                  QStringLiteral("Kühlweg 3"), QStringLiteral("Erfasster Energieverbrauch des Gebäudes")};
    for (const QString &piece : expected)
        EXPECT_TRUE(text.contains(piece)) << piece.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("error")));
    // The reason for issue as the form's check boxes, the survey's reason ticked.
    for (const auto &[box, ticked] : {std::pair{"Vermietung / Verkauf", false},
                                      std::pair{"Modernisierung (Änderung / Erweiterung)", true},
                                      std::pair{"Sonstiges (freiwillig)", false}}) {
        const QString label = QRegularExpression::escape(QString::fromUtf8(box));
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("\\[X\\] ") + label)) == ticked) << box;
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("\\[ \\] ") + label)) == !ticked) << box;
    }
    EXPECT_FALSE(text.contains(QStringLiteral("zutreffend")));
    EXPECT_FALSE(text.contains(QStringLiteral("Verbrauch1_")));

    // The form's pages, each beginning with its heading.
    const QList<QPair<int, const char *>> pages = {{1, "ENERGIEAUSWEIS für Wohngebäude"},
                                                   {2, "Berechneter Energiebedarf des Gebäudes"},
                                                   {3, "Erfasster Energieverbrauch des Gebäudes"},
                                                   {4, "Erläuterungen"},
                                                   {5, "Empfehlungen zur kostengünstigen Modernisierung"}};
    EXPECT_TRUE(pagesBeginWith(pdf, pages));
    EXPECT_EQ(layout.pageCount(), 5);
}

// The non-residential certificate rests on the calculated demand; the consumption it records is voluntary.
// Its consumption page gives the survey's figures when the survey holds bills, and says that none are given
// otherwise: one of the two chapters is there, never both.
TEST_F(ConsumptionCertificate, TheNonResidentialCertificateGivesTheSurveyOnlyWhenItHoldsBills)
{
    for (const bool bills : {false, true}) {
        SCOPED_TRACE(bills);
        if (bills)
            fillTwoPeriods();
        auto *factory = kxCreate<TQDReportObjectFactory>(context);
        factory->pClearProviders();
        factory->oDefaultProvider = factory->oGetDataProvider(QStringLiteral("par13"));
        FactoryDataSource source(*factory);
        TKXWPReport report(nullptr);
        report.aTemplateName = QStringLiteral("rep_ber_enev_nwg04.wpt");
        report.aProgramFolder = QStringLiteral(KX_SHIPPED_PROGRAM_DIR);
        report.oFactory = &source;
        report.pCreateWPReport(0);
        const ReportParagraph *given = report.document().findByName(QStringLiteral("Verbrauchsangaben"));
        const ReportParagraph *none = report.document().findByName(QStringLiteral("KeineVerbrauchsangaben"));
        ASSERT_TRUE(given && none);
        EXPECT_EQ(given->isEmpty(), !bills);
        EXPECT_EQ(none->plainText().contains(QStringLiteral("freiwillig und nicht gemacht")), !bills);
        if (bills) {
            QString text;
            report.document().body().walk([&](ReportParagraph &paragraph) { text += paragraph.plainText() + QLatin1Char('\n'); });
            // The first carrier's line: 10000 kWh on 100 m² with the factor 1,20.
            for (const QString &piece : {QStringLiteral("Heizenergieverbrauchskennwert"), QStringLiteral("10000"),
                                         QStringLiteral("1,20"), QStringLiteral("120,0"), QStringLiteral("Träger 4")})
                EXPECT_TRUE(text.contains(piece)) << piece.toStdString() << "\n" << text.toStdString();
        }
        kxFree(factory);
    }
}

} // namespace
