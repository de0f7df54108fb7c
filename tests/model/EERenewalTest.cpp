#include "TQDEERenewal.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Freer
{
    void operator()(TKXObject *object) const { kxFree(object); }
};

// A small tree of renewals made without any factory, members added by hand.
class EERenewal : public ::testing::Test
{
protected:
    TQDEERenewal *make(bool group, double quantity, double price = 0, double pure = 0, TQDEERenewal *package = nullptr)
    {
        auto *renewal = kxCreate<TQDEERenewal>();
        m_made.emplace_back(renewal);
        renewal->SetbGroup(group);
        renewal->SetnQuantity(TKXCurrency(quantity));
        renewal->SetnPrice(TKXCurrency(price));
        renewal->SetnPricePureEnergy(TKXCurrency(pure));
        if (package)
            package->pAddChild(renewal);
        return renewal;
    }

private:
    std::vector<std::unique_ptr<TKXObject, Freer>> m_made;
};

} // namespace

TEST_F(EERenewal, NewEntryStartsWithQuantityOneServiceLife35AndCatalogueOne)
{
    TQDEERenewal *renewal = make(false, 1);
    auto fresh = std::unique_ptr<TQDEERenewal, Freer>(kxCreate<TQDEERenewal>());
    EXPECT_EQ(fresh->GetnQuantity(), TKXCurrency(1.0));
    EXPECT_EQ(fresh->GetiCalcServiceLife(), 35);
    EXPECT_EQ(fresh->GetiCatalogID(), 1);
    EXPECT_EQ(fresh->GetiParentID(), 0);
    EXPECT_FALSE(fresh->GetbGroup());
    EXPECT_EQ(renewal->GetnSum(), TKXCurrency());
}

TEST_F(EERenewal, SumsOfMeasuresAndPackages)
{
    TQDEERenewal *package = make(true, 2);
    TQDEERenewal *measure = make(false, 3, 12.5, 2.5, package);
    make(false, 1, 10, 1, package);
    EXPECT_EQ(measure->GetnSum(), TKXCurrency(37.5));
    // (37,50 + 10,00) × 2 and (7,50 + 1,00) × 2.
    EXPECT_EQ(package->GetnSum(), TKXCurrency(95.0));
    EXPECT_EQ(package->GetnSumPureEnergy(), TKXCurrency(17.0));
    // A package's own prices do not count.
    package->SetnPrice(TKXCurrency(1000.0));
    EXPECT_EQ(package->GetnSum(), TKXCurrency(95.0));
    // Each product is rounded to the unit, halves to even.
    TQDEERenewal *fine = make(false, 0.0001, 0.5);
    EXPECT_EQ(fine->GetnSum().raw(), 0);
    TQDEERenewal *odd = make(false, 0.0003, 0.5);
    EXPECT_EQ(odd->GetnSum().raw(), 2);
}

TEST_F(EERenewal, MembersCountAsOftenAsTheirPackagesAndAnswerTheirAreaAndCatalogue)
{
    TQDEERenewal *outer = make(true, 3);
    outer->SetiID(70);
    outer->SeteEEUpgradingArea(2);
    outer->SetaEEUpgradingArea(QStringLiteral("Dach und Gauben"));
    outer->SetiCatalogID(5);
    TQDEERenewal *inner = make(true, 2, 0, 0, outer);
    TQDEERenewal *measure = make(false, 4, 1, 0, inner);
    measure->SeteEEUpgradingArea(0);
    measure->SetiCatalogID(1);
    EXPECT_EQ(measure->GetnEffectiveQuantity(), TKXCurrency(24.0));
    EXPECT_EQ(measure->GeteEEUpgradingArea(), 2);
    EXPECT_EQ(measure->GetaEEUpgradingArea(), QStringLiteral("Dach und Gauben"));
    EXPECT_EQ(measure->GetiCatalogID(), 5);
    EXPECT_EQ(inner->GetiParentID(), 70);
    // Writing the parent's number changes nothing: the tree decides.
    inner->setProperty("iParentID", 12);
    EXPECT_EQ(inner->GetiParentID(), 70);
}

struct ThicknessCase
{
    double from;
    double to;
    double perCm;
    double price;
    double pure;
};

class EERenewalThickness : public ::testing::TestWithParam<ThicknessCase>
{
};

TEST_P(EERenewalThickness, ChangingTheThicknessMovesBothUnitPrices)
{
    const ThicknessCase &c = GetParam();
    std::unique_ptr<TQDEERenewal, Freer> renewal(kxCreate<TQDEERenewal>());
    renewal->SetnCoverThickness(TKXCurrency(c.from));
    renewal->SetnPriceUnitThickness(TKXCurrency(c.perCm));
    renewal->SetnPrice(TKXCurrency(50.0));
    renewal->SetnPricePureEnergy(TKXCurrency(20.0));
    renewal->SetnCoverThickness(TKXCurrency(c.to));
    EXPECT_EQ(renewal->GetnPrice(), TKXCurrency(c.price));
    EXPECT_EQ(renewal->GetnPricePureEnergy(), TKXCurrency(c.pure));
    EXPECT_EQ(renewal->GetnCoverThickness(), TKXCurrency(c.to));
}

INSTANTIATE_TEST_SUITE_P(Cases, EERenewalThickness, ::testing::Values(
    ThicknessCase{10, 14, 2, 58, 28},
    ThicknessCase{14, 10, 2, 42, 12},
    ThicknessCase{10, 10, 2, 50, 20},
    ThicknessCase{0, 12, 1.5, 68, 38},
    ThicknessCase{10, 14, 0, 50, 20}));

// Values read from lines are stored as they are: the prices hold their thickness already.
TEST(EERenewalLines, ReadingTheThicknessLeavesThePricesAlone)
{
    std::unique_ptr<TQDEERenewal, Freer> renewal(kxCreate<TQDEERenewal>());
    NameValueList lines{QStringLiteral("nPrice=120"), QStringLiteral("nPriceUnitThickness=2"),
                        QStringLiteral("nCoverThickness=12"), QStringLiteral("nPricePureEnergy=40")};
    renewal->pLoadFromStrings(lines);
    EXPECT_EQ(renewal->GetnPrice(), TKXCurrency(120.0));
    EXPECT_EQ(renewal->GetnPricePureEnergy(), TKXCurrency(40.0));
    EXPECT_EQ(renewal->GetnCoverThickness(), TKXCurrency(12.0));
}
