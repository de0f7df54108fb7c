/*
 * Drives the settings page and the amortisation page through their widgets and compares what they
 * show with the objects behind them. A test shows an object first, then fetches its page from the
 * adapter and finds the widgets by object name. Text edits are simulated with setText, a hand-sent
 * textEdited and pLeave before the object is read back. The amortisation tests price the carriers
 * and add a measure before showing the page, because title, curves and grid are all checked
 * against the calculated rows.
 */
#include "EconomicsPageFixture.h"
#include "TBAEconomicEfficiency.h"
#include "TBAEEResultAmortization.h"
#include "TBAEEResults.h"
#include "TKXEnergySource.h"
#include "TKXPropertyTree.h"
#include "TQDEEEnergySource.h"
#include "TQDEEResults.h"
#include "TestOutput.h"

#include <QChart>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLineSeries>
#include <QTabWidget>

namespace {

class EconomicsPages : public EconomicsPageFixture
{
protected:
    // Passes a missing page on as nullptr, so a test can assert on the widget alone. The name is
    // the Qt object name and the search covers nested children too.
    template <class T> static T *field(QWidget *page, const char *name)
    {
        return page ? page->findChild<T *>(QLatin1String(name)) : nullptr;
    }


    // The results are shown first, since pageOf gives nullptr while an adapter has no page. The
    // checks here are EXPECT because gtest's ASSERT needs a void function, so the caller must
    // assert on the returned page itself.
    TFrameQDGuiEEResultAmortization *showAmortisation()
    {
        efficiency->oGetResults()->pShow();
        auto *results = pageOf<TBAEEResults>();
        EXPECT_NE(results, nullptr);
        if (results)
            EXPECT_EQ(results->oGetPager()->tabText(0), QStringLiteral("Amortisation"));
        auto *page = pageOf<TBAEEResultAmortization>();
        if (page && results)
            EXPECT_TRUE(results->isAncestorOf(page));
        return page;
    }
};

} // namespace

TEST_F(EconomicsPages, SettingsShowTheDefaultsAndWriteTheEdits)
{
    efficiency->pShow();
    auto *page = pageOf<TBAEconomicEfficiency>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->oGetPager()->tabText(0), QStringLiteral("Wirtschaftlichkeit"));
    const struct
    {
        const char *edit;
        const char *shown;
    } rows[] = {{"AdvEdit_nCostDevelopment", "5,50"},
                {"AdvEdit_nGrossWagesDevelopment", "5,86"},
                {"AdvEdit_nCapitalInterest", "4,00"}};
    for (const auto &row : rows) {
        auto *edit = field<QLineEdit>(page, row.edit);
        ASSERT_NE(edit, nullptr) << row.edit;
        EXPECT_EQ(edit->text(), QLatin1String(row.shown)) << row.edit;
    }
    auto *pure = field<QCheckBox>(page, "CheckBox_bPureEnergy");
    ASSERT_NE(pure, nullptr);
    EXPECT_FALSE(pure->isChecked());
    EXPECT_EQ(pure->text(), QStringLiteral("nur  reine Energiekosten *) berücksichtigen"));

    auto *interest = field<QLineEdit>(page, "AdvEdit_nCapitalInterest");
    interest->setText(QStringLiteral("3,25"));
    // QLineEdit sends textEdited only for user input, not for setText, so the signal is sent by
    // hand.
    emit interest->textEdited(interest->text());
    pure->click();
    // The object is read only after pLeave. The text has a decimal comma, so "3,25" must arrive as
    // 3.25.
    page->pLeave();
    EXPECT_EQ(efficiency->GetnCapitalInterest(), TKXCurrency(3.25));
    EXPECT_TRUE(efficiency->GetbPureEnergy());
}

TEST_F(EconomicsPages, TheAmortisationPageDrawsTheRowsAndTellsWhenTheyPayBack)
{
    priceCarriers();
    add(nullptr, false, 1, 30000);
    TFrameQDGuiEEResultAmortization *page = showAmortisation();
    ASSERT_NE(page, nullptr);
    auto *offersList = field<QComboBox>(page, "ComboBox_Offer");
    auto *mainList = field<QComboBox>(page, "ComboBox_MainOffer");
    ASSERT_NE(offersList, nullptr);
    ASSERT_NE(mainList, nullptr);
    EXPECT_EQ(offersList->currentText(), SampleProject::kCurrentName);
    EXPECT_EQ(mainList->currentText(), SampleProject::kMainName);

    TQDEEResultAmortization *amortisation = efficiency->oGetResults()->oGetAmortization();
    const QList<TQDEEAmortizationRow *> rows = amortisation->rows();
    ASSERT_FALSE(rows.isEmpty());
    // Index of the first row with a negative amount, which is also the number of years in the
    // title. If rows 0 to 11 are zero or more and row 12 is negative, the title must say 12. It
    // stays -1 when no row is negative, and the assertion below then stops the test.
    int paidBack = -1;
    for (int i = 0; i < rows.size() && paidBack < 0; ++i)
        if (rows[i]->GetnAmortization() < TKXCurrency())
            paidBack = i;
    ASSERT_GE(paidBack, 0);
    EXPECT_EQ(page->oGetChart()->title(),
              QStringLiteral("Die energetischen Maßnahmen amortisieren sich in ca. %1 Jahren").arg(paidBack));
    const QList<QAbstractSeries *> series = page->oGetChart()->series();
    ASSERT_EQ(series.size(), 3);
    EXPECT_EQ(series[0]->name(), QStringLiteral("Energieeinsparung"));
    // The third curve has one point per row. Point 1 is compared with row 1, so a curve shifted by
    // a year would be noticed.
    EXPECT_EQ(static_cast<QLineSeries *>(series[2])->count(), rows.size());
    EXPECT_DOUBLE_EQ(static_cast<QLineSeries *>(series[2])->at(1).y(), rows[1]->GetnAmortization().toDouble());
    auto *grid = field<TKXPropertyTree>(page, "PropertyTree_Rows");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->model()->rowCount(), rows.size());
    pageArea.show();
    page->grab().save(testOutputDir() + QStringLiteral("/amortisation-page.png"));

    // Pure energy costs: the box writes the setting and the page follows it.
    auto *pure = field<QCheckBox>(page, "CheckBox_bPureEnergy");
    ASSERT_NE(pure, nullptr);
    pure->click();
    EXPECT_TRUE(efficiency->GetbPureEnergy());
    // The rows are fetched again because the local list was taken before the click. With pure
    // energy costs the investment in the first row must fall below the full 30000 of the measure.
    EXPECT_LT(amortisation->rows().first()->GetnInvestCost(), TKXCurrency(30000.0));
}

TEST_F(EconomicsPages, TheTitleSaysSoWhenTheMeasuresNeverPayBackAndIsEmptyForOneOffer)
{
    priceCarriers();
    // A price of 100 million keeps the savings from catching up, so the rows run to kMaxYears and
    // the title changes to its "never" wording.
    add(nullptr, false, 1, 1.0e8);
    TFrameQDGuiEEResultAmortization *page = showAmortisation();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(efficiency->oGetResults()->oGetAmortization()->rows().size(), TQDEEResultAmortization::kMaxYears);
    EXPECT_EQ(page->oGetChart()->title(), QStringLiteral("Die energetischen Maßnahmen amortisieren sich nicht"));

    // The main variant's offer against itself: no rows, an empty chart without title.
    TQDEEResultAmortization *amortisation = efficiency->oGetResults()->oGetAmortization();
    amortisation->SetSelectedOfferGUID(mainOffer->GetaGUID());
    // The offer was changed on the object and not through the page's combo box, so the page is
    // told to load again.
    page->pLoadFromObject();
    EXPECT_TRUE(amortisation->rows().isEmpty());
    EXPECT_TRUE(page->oGetChart()->title().isEmpty());
    // The series stay in the chart when there are no rows and only lose their points, which is why
    // index 0 can still be read.
    EXPECT_EQ(static_cast<QLineSeries *>(page->oGetChart()->series()[0])->count(), 0);
}
