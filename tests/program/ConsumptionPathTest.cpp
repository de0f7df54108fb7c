// A consultant's consumption certificate through the assembled program: the tutorial opened, its consumption
// survey filled on the visible page (a building part, three years of bills with own climate factors,
// three electricity bills), the figures read on the page and its scales, found again in the printed
// energy certificate and in the dena consumption file, and shown the same after save and reopen. Every
// expected figure is worked out by hand below from the survey's rules.
#include "BandScale.h"
#include "SurveyProgram.h"
#include "TSkala.h"

namespace {

// Natural gas billed in kWh with the flat 5 % share for hot water, not included in the bills: the energy
// is the bill plus 5 % of it, the heating value the bill alone per m², times the climate factor.
//   2021: 62 000 kWh, hot water 3 100 kWh; heating 62 000 / 500 × 1,08 = 133,92; hot water 3 100 / 500 = 6,20
//   2022: 58 000 kWh, hot water 2 900 kWh; heating 58 000 / 500 × 1,12 = 129,92; hot water 5,80
//   2023: 65 000 kWh, hot water 3 250 kWh; heating 65 000 / 500 × 0,98 = 127,40; hot water 6,50
//   averages: heating 391,24 / 3 = 130,41; hot water 18,50 / 3 = 6,17; total 409,74 / 3 = 136,58
//   electricity: 20 000, 21 000, 19 500 kWh / 500 m² = 40,00, 42,00, 39,00; average 40,33
const SurveyCase kGasInKWh{
    "gas in kWh",
    {"500"},
    "Erdgas H",
    true,
    "[kWh]",
    "Pauschal 5%",
    false,
    {{"2021", "62000", "1,08", ""}, {"2022", "58000", "1,12", ""}, {"2023", "65000", "0,98", ""}},
    {"20000", "21000", "19500"},
    "500,00",
    {{"65100,00", "3100,00", "133,92", "6,20", "140,12"},
     {"60900,00", "2900,00", "129,92", "5,80", "135,72"},
     {"68250,00", "3250,00", "127,40", "6,50", "133,90"}},
    {"40,00", "42,00", "39,00"},
    "130,4", "6,2", "136,6", "40,3"};

// Wood pellets billed in kg (5 kWh per kg, the carrier's calorific value from the heating-cost ordinance),
// hot water entered and included in the bills, two building parts of 250 and 150 m²: the energy is the
// bill, the heating value the bill less hot water per m², times the climate factor.
//   2021: 12 000 kg = 60 000 kWh; heating (60 000 − 4 000) / 400 × 1,10 = 154,00; hot water 4 000 / 400 = 10,00
//   2022: 11 000 kg = 55 000 kWh; heating (55 000 − 3 800) / 400 × 1,05 = 134,40; hot water 9,50
//   2023: 13 000 kg = 65 000 kWh; heating (65 000 − 4 200) / 400 × 0,95 = 144,40; hot water 10,50
//   averages: heating 432,80 / 3 = 144,27; hot water 30,00 / 3 = 10,00; total 462,80 / 3 = 154,27
//   electricity: 16 000, 17 000, 18 000 kWh / 400 m² = 40,00, 42,50, 45,00; average 42,50
const SurveyCase kPelletsInKg{
    "pellets in kg",
    {"250", "150"},
    "Holzpellets",
    false,
    "kg",
    "Eingabewert (kWh)",
    true,
    {{"2021", "12000", "1,10", "4000"}, {"2022", "11000", "1,05", "3800"}, {"2023", "13000", "0,95", "4200"}},
    {"16000", "17000", "18000"},
    "400,00",
    {{"60000,00", "4000,00", "154,00", "10,00", "164,00"},
     {"55000,00", "3800,00", "134,40", "9,50", "143,90"},
     {"65000,00", "4200,00", "144,40", "10,50", "154,90"}},
    {"40,00", "42,50", "45,00"},
    "144,3", "10,0", "154,3", "42,5"};

class ConsumptionPath : public SurveyProgram, public ::testing::WithParamInterface<SurveyCase>
{
protected:
    // What the page shows of the case, tab by tab; after a reopen as after entering.
    void expectOnPage(const SurveyCase &c)
    {
        ASSERT_NE(surveyPage(), nullptr);
        ASSERT_NO_FATAL_FAILURE(showTab(QStringLiteral("Gebäudegeometrie")));
        EXPECT_EQ(text("AdvEditAreas_p_nA_NGF"), QString::fromLatin1(c.area));
        EXPECT_EQ(text("AdvEditAreas_p_nRealA_NGF"), QString::fromLatin1(c.area));
        QTableWidget *areas = grid("AdvStringGrid_Areas");
        ASSERT_EQ(areas->rowCount(), c.areas.size());
        expectColumnsReadable(areas);
        for (int r = 0; r < areas->rowCount(); ++r) {
            const QString typed = QString::fromLatin1(c.areas[r]) + QStringLiteral(",00");
            EXPECT_EQ(row(areas, r), (QStringList{QStringLiteral("Gebäudefläche %1").arg(r + 1), QStringLiteral("unbestimmt"),
                                                  typed, typed}));
        }

        ASSERT_NO_FATAL_FAILURE(showTab(QStringLiteral("Verbrauchserfassung - Heizung/Wärme")));
        QTableWidget *periods = grid("AdvStringGrid_Periods");
        ASSERT_EQ(periods->rowCount(), c.bills.size());
        expectColumnsReadable(periods);
        // The highlighted period is the one the details show, with its carrier.
        const int highlighted = periods->currentRow();
        ASSERT_GE(highlighted, 0);
        EXPECT_EQ(text("AdvEditPeriod_p_aName"), periods->item(highlighted, 1)->text());
        EXPECT_EQ(text("AdvEditCarrier_p_nQuantityFuel"), QString::fromLatin1(c.bills[highlighted].quantity) + QStringLiteral(",00"));
        for (int r = 0; r < periods->rowCount(); ++r) {
            SCOPED_TRACE(c.bills[r].year);
            const EntryFigures &e = c.entries[r];
            EXPECT_EQ(row(periods, r).mid(1), (QStringList{e.heating, e.hotWaterValue, e.total}));
            ASSERT_NO_FATAL_FAILURE(clickRow("AdvStringGrid_Periods", r));
            EXPECT_EQ(text("AdvEditPeriod_p_aName"), periods->item(r, 1)->text());
            EXPECT_EQ(control<QComboBox>("AdvComboBoxPeriod_p_iYear")->currentText(), QString::fromLatin1(c.bills[r].year));
            QTableWidget *carriers = grid("AdvStringGrid_Carriers");
            ASSERT_EQ(carriers->rowCount(), 1);
            expectColumnsReadable(carriers);
            const QString year = QString::fromLatin1(c.bills[r].year);
            EXPECT_EQ(row(carriers, 0),
                      (QStringList{QString::fromUtf8(c.carrier), "01.01." + year, "31.12." + year, e.energy, e.hotWater,
                                   QString::fromLatin1(c.bills[r].climateFactor), e.heating, e.hotWaterValue, e.total}));
            EXPECT_EQ(text("AdvEditCarrier_p_nQuantityFuel"), QString::fromLatin1(c.bills[r].quantity) + QStringLiteral(",00"));
            EXPECT_EQ(text("AdvEditCarrier_p_nClimateFactor"), QString::fromLatin1(c.bills[r].climateFactor));
            EXPECT_EQ(control<QCheckBox>("CheckBoxPeriod_p_bDHWIncluded")->isChecked(), c.hotWaterIncluded);
        }
        // The consultant ends on the first year: the page opened again must not show it beside another row.
        ASSERT_NO_FATAL_FAILURE(clickRow("AdvStringGrid_Periods", 0));

        ASSERT_NO_FATAL_FAILURE(showTab(QStringLiteral("Verbrauchserfassung - Strom")));
        QTableWidget *bills = grid("AdvStringGrid_Bills");
        ASSERT_EQ(bills->rowCount(), c.electricity.size());
        expectColumnsReadable(bills);
        for (int r = 0; r < bills->rowCount(); ++r)
            EXPECT_EQ(bills->item(r, 5)->text(), QString::fromLatin1(c.electricityValues[r])) << r;

        // The scales point at the survey's values: heat with hot water, and electricity.
        ASSERT_NO_FATAL_FAILURE(showTab(QStringLiteral("Ergebnisse")));
        const struct
        {
            const char *name;
            const char *value;
        } scales[] = {{"Bandtacho Heizenergieverbrauchskennwert", c.total},
                      {"Bandtacho Stromverbrauchskennwert", c.electricityValue}};
        for (const auto &[name, value] : scales) {
            auto *scale = control<TSkala>(name);
            ASSERT_NE(scale, nullptr);
            ASSERT_NO_FATAL_FAILURE(onscreen::expectReachable(scale));
            const BandScaleLayout layout =
                BandScale::layout(scale->settings(), scale->size(), QFontMetrics(scale->GetFont_Skala()));
            EXPECT_TRUE(layout.valueArrow) << name;
            QStringList texts;
            const QFontMetrics metrics(scale->GetFont_Skala());
            for (const BandScaleText &shown : layout.valueTexts) {
                texts << shown.text;
                // Beside the arrow, not under it.
                const int right = shown.at.x() + metrics.horizontalAdvance(shown.text);
                EXPECT_TRUE(shown.at.x() > layout.valueX + layout.halfWidth || right < layout.valueX - layout.halfWidth)
                    << shown.text.toStdString();
            }
            EXPECT_TRUE(texts.join(QLatin1Char(' ')).contains(QString::fromLatin1(value))) << name << ": "
                                                                                           << texts.join(" | ").toStdString();
        }
    }

};

TEST_P(ConsumptionPath, TheSurveysFiguresReachThePageTheCertificateAndTheDenaFileAndSurviveAReopen)
{
    const SurveyCase &c = GetParam();
    start();
    const QString tutorial = m_folders.example + QStringLiteral("Tutorial/Tutorial.halvek18599");
    ASSERT_TRUE(QFileInfo::exists(tutorial));
    ASSERT_NO_FATAL_FAILURE(open(tutorial));

    // The building page (the tutorial's building is the office) holds the construction year of the certificate.
    m_page = pick(QString::fromUtf8("Bürogebäude"));
    ASSERT_NE(m_page, nullptr);
    ASSERT_NO_FATAL_FAILURE(fill("AdvEdit_iBuildingAge", QStringLiteral("1995")));

    ASSERT_NO_FATAL_FAILURE(enter(c));
    ASSERT_NO_FATAL_FAILURE(expectOnPage(c));
    // Every bill has its own climate factor: the status view says nothing of a missing station or factor.
    const QString noStation = QStringLiteral("ist keine Wetterstation mit Klimafaktoren hinterlegt");
    EXPECT_FALSE(statusShows(noStation)) << "entered";

    ASSERT_NO_FATAL_FAILURE(press(QStringLiteral("acCalculate")));
    const QString certificate = printedCertificate();
    if (!certificate.isEmpty()) {
        // The consumption page of the certificate: the averages, the area and one line per bill.
        EXPECT_TRUE(certificate.contains(QString::fromUtf8("Erfasster Energieverbrauch des Gebäudes")));
        EXPECT_FALSE(certificate.contains(QStringLiteral("freiwillig und nicht gemacht"))) << certificate.toStdString();
        // On one sheet: no page break between the heading and the last line of the consumption page.
        const qsizetype from = certificate.indexOf(QString::fromUtf8("Erfasster Energieverbrauch des Gebäudes"));
        const qsizetype to = certificate.indexOf(QStringLiteral("Leere Zeilen bleiben frei"), from);
        ASSERT_TRUE(from >= 0 && to > from);
        EXPECT_FALSE(certificate.mid(from, to - from).contains(QLatin1Char('\f'))) << certificate.mid(from, to - from).toStdString();
        for (const char *figure : {c.heating, c.hotWaterValue, c.total, c.electricityValue})
            EXPECT_TRUE(certificate.contains(QString::fromLatin1(figure) + QStringLiteral(" kWh/(m²·a)")))
                << figure << "\n" << certificate.toStdString();
        for (int r = 0; r < c.bills.size(); ++r) {
            const QString year = QString::fromLatin1(c.bills[r].year).right(2);
            const qsizetype at = certificate.indexOf(QStringLiteral("01.01.") + year);
            ASSERT_GE(at, 0) << year.toStdString();
            const QString line = certificate.mid(at, certificate.indexOf(QLatin1Char('\n'), at) - at).simplified();
            for (const char *figure : {c.entries[r].heating, c.entries[r].hotWaterValue, c.entries[r].total})
                EXPECT_TRUE(line.contains(oneDecimal(figure))) << line.toStdString() << " / " << figure;
            EXPECT_TRUE(line.contains(QString::fromLatin1(c.bills[r].climateFactor))) << line.toStdString();
        }
    }

    const QStringList dena = denaFile();
    if (!dena.isEmpty()) {
        const QString area = QString::fromLatin1(c.area).chopped(3);
        QStringList expected = {QStringLiteral("Nettogrundflaeche=") + area, QStringLiteral("Baujahr_Gebaeude=1995"),
                                QStringLiteral("Kennwert_Heizung=") + QString::fromLatin1(c.total),
                                QStringLiteral("Kennwert_Strom=") + QString::fromLatin1(c.electricityValue),
                                QStringLiteral("Warmwasser_enthalten=") + (c.hotWaterIncluded ? "1" : "0")};
        for (int r = 0; r < c.bills.size(); ++r) {
            const QString n = QString::number(r + 1);
            expected << QStringLiteral("Verbrauch1_KennwertH_%1=%2").arg(n, oneDecimal(c.entries[r].heating))
                     << QStringLiteral("Verbrauch1_KennwertWW_%1=%2").arg(n, oneDecimal(c.entries[r].hotWaterValue))
                     << QStringLiteral("Verbrauch1_Klimafaktor_%1=%2").arg(n, QString::fromLatin1(c.bills[r].climateFactor))
                     << QStringLiteral("Verbrauch1_ZeitraumVon_%1=01.01.%2").arg(n, QString::fromLatin1(c.bills[r].year));
        }
        for (const QString &line : expected)
            EXPECT_TRUE(dena.contains(line)) << line.toStdString() << "\n" << dena.join('\n').toStdString();
    }

    // Saved, closed and opened again, the page shows the same.
    ASSERT_NO_FATAL_FAILURE(press(QStringLiteral("acProjectSave")));
    ASSERT_NO_FATAL_FAILURE(open(tutorial));
    EXPECT_FALSE(statusShows(noStation)) << "reopened";
    ASSERT_NO_FATAL_FAILURE(expectOnPage(c));
    EXPECT_FALSE(statusShows(noStation)) << "reopened, the page shown";
    EXPECT_TRUE(loggedProblems().isEmpty()) << loggedProblems().join(" / ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Carriers, ConsumptionPath, ::testing::Values(kGasInKWh, kPelletsInKg),
                         [](const ::testing::TestParamInfo<SurveyCase> &info) {
                             return info.index == 0 ? std::string("GasInKWh") : std::string("PelletsInKg");
                         });

} // namespace
