#include "EconomicsFixture.h"
#include "TKXEnergySource.h"
#include "TQDEEEnergySource.h"
#include "TQDEEResults.h"
#include "TQDObjectResults.h"

#include <cmath>

namespace {

// Carriers of an offer set by hand: each costs the given money in year 0 and grows by its percentage.
class YearlyFigures : public EconomicsFixture
{
protected:
    void TearDown() override
    {
        EconomicsFixture::TearDown();
        for (TKXEnergySource *source : m_sources)
            kxFree(source);
    }

    void addCarrier(TQDEEUpgradingOffer *offer, double money, double percent)
    {
        auto *source = kxCreate<TKXEnergySource>();
        m_sources.append(source);
        source->SetnHi(TKXCurrency(1.0));
        source->SetnUnitPrice(TKXCurrency(1.0));
        source->SetnCostDevelopmentPercent(TKXCurrency(percent));
        auto *carrier = kxCreate<TQDEEEnergySource>();
        carrier->SetnSum_kWh(TKXCurrency(money));
        carrier->pSetEnergySource(source);
        offer->oGetEnergySources()->pAddChild(carrier);
    }

    TQDEERenewal *measure(double price, int serviceLife = 0, double repairs = 0)
    {
        TQDEERenewal *renewal = add(nullptr, false, 1, price);
        renewal->SetnPricePureEnergy(TKXCurrency(price / 4));
        renewal->SetbCalcServiceLife(serviceLife > 0);
        renewal->SetiCalcServiceLife(serviceLife);
        renewal->SetnEffortOnRepairs(TKXCurrency(repairs));
        return renewal;
    }

    TQDEEResultAmortization *amortisation()
    {
        TQDEEResultAmortization *result = efficiency->oGetResults()->oGetAmortization();
        result->SetSelectedOfferGUID(currentOffer->GetaGUID());
        result->pCalculateAmortisationRows();
        return result;
    }

    static double rounded(double value) { return std::nearbyint(value * 10000) / 10000; }

private:
    QList<TKXEnergySource *> m_sources;
};

} // namespace

TEST_F(YearlyFigures, EnergyCostsGrowByEachCarriersPriceDevelopment)
{
    addCarrier(currentOffer, 1000, 3);
    EXPECT_EQ(currentOffer->nCalcEnergyCost(0), TKXCurrency(1000.0));
    EXPECT_EQ(currentOffer->nCalcEnergyCost(3), TKXCurrency(1092.727));
    addCarrier(currentOffer, 500, 0);
    EXPECT_EQ(currentOffer->nCalcEnergyCost(3), TKXCurrency(1592.727));
    EXPECT_EQ(mainOffer->nCalcEnergyCost(3), TKXCurrency());
}

TEST_F(YearlyFigures, MeasuresAreReinvestedAtTheEndOfTheirServiceLife)
{
    measure(10000, 20);
    measure(500);
    measure(1000, 0, 10);
    const double first = 10000 * std::pow(1.055, 20);
    const double second = 10000 * std::pow(1.055, 40);
    EXPECT_EQ(TKXCurrency(rounded(first)), TKXCurrency(29177.5749));
    const struct
    {
        int year;
        double expected;
    } rows[] = {{0, 11600}, {19, 11600}, {20, 11600 + rounded(first)}, {39, 11600 + rounded(first)},
                {40, 11600 + rounded(first) + rounded(second)}};
    for (const auto &row : rows)
        EXPECT_EQ(currentOffer->nCalcInvestment(row.year, false), TKXCurrency(row.expected)) << row.year;
    // Pure energy costs are a quarter of the prices here.
    EXPECT_EQ(currentOffer->nCalcInvestment(0, true), TKXCurrency(2900.0));
    // A package counts its measures as often as its quantity.
    TQDEERenewal *package = add(nullptr, true, 3);
    add(package, false, 2, 100);
    EXPECT_EQ(currentOffer->nCalcInvestment(0, false), TKXCurrency(12200.0));
}

TEST_F(YearlyFigures, AmortisationRowsCompoundInvestmentAndSavings)
{
    measure(10000);
    addCarrier(mainOffer, 1000, 0);
    TQDEEResultAmortization *result = amortisation();
    QList<TQDEEAmortizationRow *> rows = result->rows();
    ASSERT_GE(rows.size(), 2);
    EXPECT_EQ(rows[0]->GetnInvestCost(), TKXCurrency(10000.0));
    EXPECT_EQ(rows[0]->GetnSavingEnergyCost(), TKXCurrency(1000.0));
    EXPECT_EQ(rows[1]->GetnInvestCost(), TKXCurrency(10400.0));
    EXPECT_EQ(rows[1]->GetnSavingEnergyCost(), TKXCurrency(2040.0));
    EXPECT_EQ(rows[1]->GetnAmortization(), TKXCurrency(8360.0));
    EXPECT_TRUE(currentOffer->bAmortized());
    EXPECT_LT(rows.size(), TQDEEResultAmortization::kMaxYears);
}

TEST_F(YearlyFigures, WithoutPayBackFiftyRowsAreBuiltAndASubsidyLowersEachOne)
{
    measure(10000);
    addCarrier(mainOffer, 100, 0);
    QList<TQDEEAmortizationRow *> rows = amortisation()->rows();
    ASSERT_EQ(rows.size(), TQDEEResultAmortization::kMaxYears);
    EXPECT_EQ(rows[49]->GetiYear(), 49);
    EXPECT_FALSE(currentOffer->bAmortized());
    QList<TKXCurrency> before;
    for (const TQDEEAmortizationRow *row : rows)
        before.append(row->GetnInvestCost());
    currentOffer->SetnAllowanceSum(TKXCurrency(2000.0));
    rows = amortisation()->rows();
    ASSERT_EQ(rows.size(), before.size());
    for (int i = 0; i < rows.size(); ++i)
        EXPECT_LT(rows[i]->GetnInvestCost(), before[i]) << i;
    EXPECT_EQ(rows[0]->GetnInvestCost(), TKXCurrency(8000.0));
    EXPECT_EQ(rows[1]->GetnInvestCost(), TKXCurrency(8320.0));
}

TEST_F(YearlyFigures, RowsStopAtTheFourthPaidBackRowFromYearEightOn)
{
    efficiency->SetnCapitalInterest(TKXCurrency());
    measure(3500);
    addCarrier(mainOffer, 1000, 0);
    const QList<TQDEEAmortizationRow *> rows = amortisation()->rows();
    ASSERT_EQ(rows.size(), 12);
    EXPECT_GT(rows[2]->GetnAmortization(), TKXCurrency());
    EXPECT_LT(rows[3]->GetnAmortization(), TKXCurrency());
    EXPECT_EQ(rows.last()->GetiYear(), 11);
    EXPECT_TRUE(currentOffer->bAmortized());
}

TEST_F(YearlyFigures, OneOfferAloneGivesNoRows)
{
    measure(3500);
    TQDEEResultAmortization *result = efficiency->oGetResults()->oGetAmortization();
    result->SetSelectedOfferGUID(mainOffer->GetaGUID());
    result->pCalculateAmortisationRows();
    EXPECT_TRUE(result->rows().isEmpty());
    result->SetSelectedOfferGUID(QString());
    result->pCalculateAmortisationRows();
    EXPECT_TRUE(result->rows().isEmpty());
}

TEST_F(YearlyFigures, AnOfferWhoseVariantIsGoneBecomesTheMainVariantsOffer)
{
    TQDEEResultAmortization *result = efficiency->oGetResults()->oGetAmortization();
    EXPECT_EQ(result->oGetMainVariantOffer(), mainOffer);
    // Offers are walked in order: the current variant's comes first, then the main variant's.
    currentOffer->SetaHalvekVariantGUID(QStringLiteral("{11111111-1111-1111-1111-111111111111}"));
    EXPECT_EQ(result->oGetMainVariantOffer(), currentOffer);
    EXPECT_EQ(currentOffer->GetaHalvekVariantGUID(), project->mainVariant()->GetaGUID());
}

TEST_F(YearlyFigures, TheSampleProjectsCarriersCostMoney)
{
    // The sample calculates by zones: its carriers come from the building's final energy per carrier.
    currentOffer->pFillEnergySources();
    mainOffer->pFillEnergySources();
    ASSERT_FALSE(currentOffer->energySources().isEmpty());
    for (const TQDEEEnergySource *carrier : currentOffer->energySources()) {
        EXPECT_NE(carrier->oGetEnergySource(), nullptr) << carrier->GetaName().toStdString();
        EXPECT_GT(carrier->GetnSum_kWh(), TKXCurrency()) << carrier->GetaName().toStdString();
    }
    // The sample's carriers carry no prices: they get some, as on the carrier page.
    for (const TQDEEEnergySource *carrier : currentOffer->energySources())
        if (TKXEnergySource *source = carrier->oGetEnergySource()) {
            source->SetnHi(TKXCurrency(1.0));
            source->SetnUnitPrice(TKXCurrency(0.25));
        }
    EXPECT_GT(currentOffer->nCalcEnergyCost(0), TKXCurrency());
    // The renovated variant needs less energy than the actual state.
    EXPECT_LT(currentOffer->nCalcEnergyCost(0), mainOffer->nCalcEnergyCost(0));
}
