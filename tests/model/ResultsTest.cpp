#include "TKXResult.h"
#include "TQDMonthlyValues.h"
#include "TQDObjectResults.h"
#include "ModelFixtures.h"
#include "ProgramLanguage.h"

#include <QLocale>

TEST(YearResult, FreshResult)
{
    auto *result = TQDYearResult::Create(QStringLiteral("Nutzenergie"), 0);
    EXPECT_EQ(result->GetaName(), QStringLiteral("Nutzenergie"));
    EXPECT_EQ(result->GetcChartColor(), 0u);
    EXPECT_EQ(result->iGetBarFlags(), 3);
    EXPECT_EQ(result->chartTypes(), TQDYearResult::ChartTypes(TQDYearResult::ctBar | TQDYearResult::ctYearBar | TQDYearResult::ctPie));
    EXPECT_EQ(result->GetTag(), 0);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(result->GetByIndex(i), TKXCurrency());
    EXPECT_EQ(result->GetnYearSum(), TKXCurrency());
    result->Free();
}

TEST(YearResult, MonthsOutsideTheYearAndReset)
{
    auto *result = TQDYearResult::Create(QStringLiteral("Endenergie"), 0x00FF00);
    auto *child = TQDYearResult::Create(QStringLiteral("Strom"), 0);
    result->pAddChild(child);
    result->SetByIndex(11, 4.5);
    result->SetByIndex(12, 9);
    result->SetByIndex(-1, 9);
    EXPECT_EQ(result->GetByIndex(12), TKXCurrency());
    EXPECT_EQ(result->GetByIndex(-1), TKXCurrency());
    EXPECT_EQ(result->GetnDec(), TKXCurrency(4.5));
    child->SetnJan(2);
    result->SetnYearSum(100);
    result->pReset();
    EXPECT_EQ(result->GetnDec(), TKXCurrency());
    EXPECT_EQ(result->GetnYearSum(), TKXCurrency());
    EXPECT_EQ(child->GetnJan(), TKXCurrency());   // children are reset too
    EXPECT_EQ(result->GetaName(), QStringLiteral("Endenergie"));
    EXPECT_EQ(result->GetcChartColor(), 0x00FF00u);
    result->Free();   // frees the child with it
}

TEST(Result, UnitsAndReset)
{
    struct Case { int unit; const char *unitText, *perArea, *perVolume; };
    const Case cases[] = {{5, "kWh/a", "kWh/m²a", "kWh/m³a"}, {1, "m²", "m²", "m²"}, {9, "°C", "°C", "°C"},
                          {12, "kWh/mth", "kWh/mth", "kWh/mth"}};
    auto *holder = kxCreate<TQDObjectResults>();
    for (const Case &c : cases) {
        TKXResult *result = holder->oCreateResult(nullptr, c.unit, QStringLiteral("Qp"), QStringLiteral("Primärenergie"));
        EXPECT_EQ(result->GetaUnit(), QString::fromUtf8(c.unitText));
        EXPECT_EQ(result->GetaUnit_qm(), QString::fromUtf8(c.perArea));
        EXPECT_EQ(result->GetaUnit_ccm(), QString::fromUtf8(c.perVolume));
        result->SetnValue(12.5);
        result->SetnValue_qm(1);
        result->SetnValue_ccm(2);
        result->pReset();
        EXPECT_EQ(result->GetnValue(), TKXCurrency());
        EXPECT_EQ(result->GetnValue_qm(), TKXCurrency());
        EXPECT_EQ(result->GetnValue_ccm(), TKXCurrency());
        EXPECT_EQ(result->GetaName(), QStringLiteral("Primärenergie"));
        EXPECT_EQ(result->GetaSymbol(), QStringLiteral("Qp"));
        EXPECT_EQ(result->iGetUnit(), c.unit);
        result->Free();
    }
    holder->pInitResult(nullptr, 1, QString(), QString());   // ignored
    holder->Free();
}

TEST(ObjectResults, FindByExactNameAndResetSummaries)
{
    auto *holder = kxCreate<TQDObjectResults>();
    auto *net = TQDYearResult::Create(QStringLiteral("Nutzenergie"), 0);
    auto *finalEnergy = TQDYearResult::Create(QStringLiteral("Endenergie"), 0);
    holder->pAddChild(net);
    holder->pAddChild(finalEnergy);
    EXPECT_EQ(holder->oFindResultByName(QStringLiteral("Endenergie")), finalEnergy);
    EXPECT_EQ(holder->oFindResultByName(QStringLiteral("endenergie")), nullptr);
    EXPECT_EQ(holder->oFindResultByName(QStringLiteral("Primärenergie")), nullptr);
    net->SetnMar(3);
    holder->pReset();
    EXPECT_EQ(net->GetnMar(), TKXCurrency());
    net->Free();
    finalEnergy->Free();
    holder->Free();
}

TEST(YearResult, CreateByClassAtRunTime)
{
    TQDYearResult *result = TQDYearResult::Create(&TQDYearResult::staticMetaObject, QStringLiteral("Endenergie"), 7);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->GetaName(), QStringLiteral("Endenergie"));
    EXPECT_EQ(result->GetcChartColor(), 7u);
    result->Free();
    EXPECT_EQ(TQDYearResult::Create(&TKXResult::staticMetaObject, QStringLiteral("x"), 0), nullptr);
    EXPECT_EQ(TQDYearResult::Create(nullptr, QStringLiteral("x"), 0), nullptr);
}

TEST(YearResult, ResultObjectKeepsItsThreeEnergiesUntilReset)
{
    auto *summary = kxCreate<TQDResultObject>();
    summary->SetnPrimaryEnergy(10);
    summary->SetnNetEnergy(20);
    summary->SetnFinalEnergy(30);
    EXPECT_EQ(summary->GetnNetEnergy(), TKXCurrency(20));
    summary->pReset();
    EXPECT_EQ(summary->GetnPrimaryEnergy(), TKXCurrency());
    EXPECT_EQ(summary->GetnNetEnergy(), TKXCurrency());
    EXPECT_EQ(summary->GetnFinalEnergy(), TKXCurrency());
    summary->Free();
}

class MonthResults : public ::testing::Test
{
protected:
    void SetUp() override
    {
        holder = kxCreate<TQDObjectResults>();
        holder->pSetLanguage(texts.language);
    }
    void TearDown() override { holder->Free(); }

    ProgramLanguage texts;
    TQDObjectResults *holder = nullptr;
};

TEST_F(MonthResults, TwelveMonthsNamedInTheLanguageOfTheHolder)
{
    const char *const german[] = {"Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August",
                                  "September", "Oktober", "November", "Dezember"};
    const char *const accessors[] = {"oJan", "oFeb", "oMar", "oApr", "oMay", "oJun", "oJul", "oAug", "oSep",
                                     "oOct", "oNov", "oDec"};
    TKXYearResult *year = holder->oCreateYearResult(nullptr, 5, QStringLiteral("Qh"), QStringLiteral("Heizwärme"));
    ASSERT_EQ(year->iChildCount(), 12);
    for (int i = 0; i < 12; ++i) {
        auto *month = qobject_cast<TKXResult *>(year->oGetChild(i));
        ASSERT_NE(month, nullptr);
        EXPECT_EQ(month->GetaName(), QString::fromUtf8(german[i]));
        EXPECT_EQ(year->property(accessors[i]).value<TKXResult *>(), month) << accessors[i];
        year->pSetMonthValue(i, i + 0.5);
    }
    year->pSetMonthValue(12, 99);
    year->pSetMonthValue(-1, 99);
    EXPECT_EQ(year->nGetMonthValue(12), 0.0);
    EXPECT_EQ(year->nGetMonthValue(-1), 0.0);
    EXPECT_EQ(year->nGetMonthValue(11), 11.5);
    EXPECT_EQ(year->GetoDec()->GetnValue(), TKXCurrency(11.5));

    year->SetnValue(100);
    year->pReset();
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(year->nGetMonthValue(i), 0.0);
    EXPECT_EQ(year->GetnValue(), TKXCurrency());
    EXPECT_EQ(year->GetaName(), QStringLiteral("Heizwärme"));
    EXPECT_EQ(year->GetaSymbol(), QStringLiteral("Qh"));
    EXPECT_EQ(year->GetaUnit_qm(), QStringLiteral("kWh/m²a"));
    EXPECT_EQ(year->GetoJan()->GetaName(), QStringLiteral("Januar"));
    year->Free();
}

TEST_F(MonthResults, UseAndNonUsePairSharesItsUnitAndResetsBothHalves)
{
    TKXYearResult_Nutz_WE *pair = holder->oCreateYearResultNutzWE(nullptr, 11, QStringLiteral("t"),
                                                                  QStringLiteral("Laufzeit"));
    ASSERT_EQ(pair->iChildCount(), 14);
    ASSERT_NE(pair->GetoNutz(), nullptr);
    EXPECT_EQ(pair->oGetChild(12), pair->GetoNutz());
    EXPECT_EQ(pair->oGetChild(13), pair->GetoWE());
    for (TKXYearResult *half : {pair->GetoNutz(), pair->GetoWE()}) {
        EXPECT_EQ(half->GetaUnit(), QStringLiteral("h"));
        EXPECT_EQ(half->iChildCount(), 12);
        half->pSetMonthValue(0, 3);
        half->SetnValue(4);
    }
    EXPECT_EQ(pair->GetaUnit(), QStringLiteral("h"));
    EXPECT_EQ(pair->nGetMonthValue(12), 0.0);   // the halves are no months
    pair->pReset();
    for (TKXYearResult *half : {pair->GetoNutz(), pair->GetoWE()}) {
        EXPECT_EQ(half->nGetMonthValue(0), 0.0);
        EXPECT_EQ(half->GetnValue(), TKXCurrency());
        EXPECT_EQ(half->iGetUnit(), 11);
    }
    pair->Free();
}

// --- monthly values ------------------------------------------------------------------------------------

class MonthlyText : public ::testing::TestWithParam<const char *>
{
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QString::fromLatin1(GetParam()))); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

TEST_P(MonthlyText, DecimalCommaWithoutGroupingWhateverTheLocale)
{
    auto *values = kxCreate<TQDMonthlyValues>();
    for (int i = 0; i < 12; ++i)
        values->SetByIndex(i, i + 1);
    EXPECT_EQ(values->strGetDelimitedText(),
              QStringLiteral("1,00;2,00;3,00;4,00;5,00;6,00;7,00;8,00;9,00;10,00;11,00;12,00"));

    values->SetByIndex(0, 1234.5);
    values->SetByIndex(1, -0.25);
    values->SetByIndex(2, 1234567.75);
    const QString text = values->strGetDelimitedText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("1234,50;-0,25;1234567,75;")));
    auto *copy = kxCreate<TQDMonthlyValues>();
    copy->pSetDelimitedText(text);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(copy->GetByIndex(i), values->GetByIndex(i)) << i;
    copy->Free();
    values->Free();
}

INSTANTIATE_TEST_SUITE_P(Locales, MonthlyText, ::testing::Values("de_DE", "en_US", "fr_FR", "C"));

struct ReadCase
{
    const char *text;
    double months[4];
};

class MonthlyRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(MonthlyRead, FieldsToMonths)
{
    auto *values = kxCreate<TQDMonthlyValues>();
    for (int i = 0; i < 12; ++i)
        values->SetByIndex(i, 99);
    values->pSetDelimitedText(QString::fromUtf8(GetParam().text));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(values->GetByIndex(i), TKXCurrency(GetParam().months[i])) << i;
    for (int i = 4; i < 12; ++i)
        EXPECT_EQ(values->GetByIndex(i), TKXCurrency()) << i;
    values->Free();
}

INSTANTIATE_TEST_SUITE_P(Texts, MonthlyRead, ::testing::Values(
    ReadCase{"1,00;2,5;3", {1, 2.5, 3, 0}},
    ReadCase{"abc;2,00;;4", {0, 2, 0, 4}},
    ReadCase{"1.234,50;2,00", {1234.5, 2, 0, 0}},          // grouped by an older build
    ReadCase{"1,234.50;2.5", {1234.5, 2.5, 0, 0}},
    ReadCase{"\"1,5\";\"2,5\" ; 3,5", {1.5, 2.5, 3.5, 0}},
    ReadCase{"1 2 3", {1, 2, 3, 0}},
    ReadCase{"", {0, 0, 0, 0}},
    ReadCase{"inf;nan;1e400", {0, 0, 0, 0}}));

TEST_F(ModelTest, MonthlyValueMarksItsOwner)
{
    auto *owner = make<TestPart>(nullptr);
    auto *values = make<TQDMonthlyValues>(owner);
    context->modified.clear();
    const int saves = owner->saves;
    values->SetByIndex(5, 21);
    EXPECT_TRUE(context->modified.contains(owner));
    EXPECT_EQ(owner->saves, saves + 1);
    context->modified.clear();
    values->SetByIndex(12, 21);
    EXPECT_TRUE(context->modified.isEmpty());
    values->pSetDelimitedText(QStringLiteral("1;2"));   // stored directly
    EXPECT_TRUE(context->modified.isEmpty());
}
