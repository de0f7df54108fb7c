#include "TQDEnergyResults.h"
#include "TQDSummaryResults.h"

#include <gtest/gtest.h>

namespace {

struct ChildCase
{
    const char *name;
    quint32 colour;
    const char *accessor;   // the parent's published accessor of this child; nil for none
    const char *className;
};

struct YearResultCase
{
    const QMetaObject *meta;
    const char *ownName;    // the name after creation as "Ergebnis"
    int barFlags;
    std::vector<ChildCase> children;
};

const std::vector<ChildCase> kUses = {
    {"Heizung", 0, "oHeating", "TQDHeatingEnergy"},
    {"Beleuchtung", 0, "oLighting", "TQDLightingEnergy"},
    {"Lüftung", 0, "oVentilation", "TQDVentilationEnergy"},
    {"Warmwasser", 0, "oDHW", "TQDDHWEnergy"},
    {"Kühlung", 0, "oCooling", "TQDCoolingEnergy"},
};

const std::vector<ChildCase> kSinksOrSources = {
    {"Lüftung", 0x9B8A09, "oP2Q_V", "TQDP2Result_Q_V"},
    {"Transmission", 0x432CBC, "oP2Q_T", "TQDTransmissionResult"},
    {"Intern", 0x51EF6F, "oP2Q_I", "TQDP2Result_Q_I"},
    {"Strahlung", 0x51DBEF, "oP2Q_S", "TQDP2Result_Q_S"},
    {"delta_Q_Cb", 0xEFEFEF, "oP2deltaQ_C", "TQDP2deltaQ_C"},
};

const std::vector<ChildCase> kBalance = {
    {"Senken", 0xBF080A, "oSinks", "TQDP2SinkResult"},
    {"Quellen", 0x2A26EF, "oSources", "TQDP2SourceResult"},
};

const std::vector<ChildCase> kFractions = {{"Energieanteile", 0, nullptr, "TQDEnergyFractions"}};

class YearResultStructure : public ::testing::TestWithParam<YearResultCase> {};

} // namespace

TEST_P(YearResultStructure, ChildrenInOrderWithNamesColoursAndAccessors)
{
    const YearResultCase &c = GetParam();
    TQDYearResult *result = TQDYearResult::Create(c.meta, QStringLiteral("Ergebnis"), 0x123456);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->GetaName(), QString::fromUtf8(c.ownName));
    EXPECT_EQ(result->GetcChartColor(), 0x123456u);
    EXPECT_EQ(result->iGetBarFlags(), c.barFlags);
    ASSERT_EQ(result->iChildCount(), int(c.children.size()));
    for (int i = 0; i < result->iChildCount(); ++i) {
        const ChildCase &expected = c.children[i];
        auto *child = qobject_cast<TQDYearResult *>(result->oGetChild(i));
        ASSERT_NE(child, nullptr);
        EXPECT_STREQ(child->metaObject()->className(), expected.className);
        EXPECT_EQ(child->GetaName(), QString::fromUtf8(expected.name));
        EXPECT_EQ(child->GetcChartColor(), expected.colour) << expected.name;
        EXPECT_EQ(child->chartTypes(), TQDYearResult::ChartTypes(TQDYearResult::ctBar | TQDYearResult::ctYearBar | TQDYearResult::ctPie));
        if (expected.accessor)
            EXPECT_EQ(result->property(expected.accessor).value<QObject *>(), child) << expected.accessor;
        if (qobject_cast<TQDFractionedEnergy *>(child)) {
            ASSERT_EQ(child->iChildCount(), 1);
            EXPECT_EQ(qobject_cast<TQDYearResult *>(child->oGetChild(0))->GetaName(), QStringLiteral("Energieanteile"));
            EXPECT_NE(qobject_cast<TQDEnergyFractions *>(child->oGetChild(0)), nullptr);
        }
    }
    result->Free();   // frees the whole tree
}

INSTANTIATE_TEST_SUITE_P(Classes, YearResultStructure, ::testing::Values(
    YearResultCase{&TQDNetEnergy::staticMetaObject, "Ergebnis", 3, kUses},
    YearResultCase{&TQDFinalEnergy::staticMetaObject, "Ergebnis", 3, kUses},
    YearResultCase{&TQDPrimaryEnergy::staticMetaObject, "Ergebnis", 3, kUses},
    YearResultCase{&TQDEnergySourcesResult::staticMetaObject, "Ergebnis", 3, kUses},
    YearResultCase{&TQDEnergySourceResult::staticMetaObject, "Ergebnis", 3, kUses},
    YearResultCase{&TQDCoolingEnergy::staticMetaObject, "Ergebnis", 3, kFractions},
    YearResultCase{&TQDEnergyFractions::staticMetaObject, "Ergebnis", 3, {}},
    YearResultCase{&TQDTransmissionResult::staticMetaObject, "Transmission", 3,
                   {{"kondit. Zonen", 0, "oTransMissionOtherZone", "TQDTransMissionOtherZone"},
                    {"außen", 0, "oTransmissionOutside", "TQDTransmissionOutside"},
                    {"unkondit. Zonen", 0, "oTransmissionUnheatedSpace", "TQDTransmissionUnheatedSpace"},
                    {"Erdreich", 0, "oTransmissionGround", "TQDTransmissionGround"}}},
    YearResultCase{&TQDP2Result_Q_V::staticMetaObject, "Lüftung", 3,
                   {{"Infiltration", 0, "oInfiltration", "TQDP2Q_VInfiltration"},
                    {"Fenster", 0, "oWindow", "TQDP2Q_VWindow"},
                    {"mech. Lüftung", 0, "oMechanical", "TQDP2Q_VMechanical"},
                    {"zwi. Zonen", 0, "oZones", "TQDP2Q_VZones"}}},
    YearResultCase{&TQDP2SinkResult::staticMetaObject, "Ergebnis", 3, kSinksOrSources},
    YearResultCase{&TQDP2SourceResult::staticMetaObject, "Ergebnis", 3, kSinksOrSources},
    YearResultCase{&TQDP2NetEnergyResult::staticMetaObject, "Ergebnis", 2, kBalance},
    YearResultCase{&TQDP2NetEnergyResultCooling_we::staticMetaObject, "Ergebnis", 2, kBalance}));

TEST(EnergyResults, ClearingLeavesNoChildAndTheAccessorsAnswerNil)
{
    auto *sources = TQDYearResult::Create<TQDEnergySourcesResult>(QStringLiteral("Energieträger"), 0);
    sources->pClear();
    EXPECT_EQ(sources->iChildCount(), 0);
    EXPECT_EQ(sources->GetoHeating(), nullptr);
    // The reader then adds the carriers, each with its own uses.
    auto *gas = TQDYearResult::Create<TQDEnergySourceResult>(QStringLiteral("Erdgas"), 0xFF);
    sources->pAddChild(gas);
    EXPECT_NE(gas->GetoHeating(), nullptr);
    EXPECT_EQ(sources->GetoHeating(), nullptr);

    auto *net = TQDYearResult::Create<TQDNetEnergy>(QStringLiteral("Nutzenergie"), 0);
    auto *fractions = qobject_cast<TQDEnergyFractions *>(net->GetoHeating()->oGetChild(0));
    ASSERT_NE(fractions, nullptr);
    fractions->pAddChild(TQDYearResult::Create<TQDEnergyFraction>(QStringLiteral("Erdgas"), 0xFF));
    fractions->pAddChild(TQDYearResult::Create<TQDEnergyFraction>(QStringLiteral("Strom"), 0xFF00));
    fractions->oGetChild(1)->setProperty("nMar", QVariant::fromValue(TKXCurrency(4)));
    net->GetoHeating()->SetnYearSum(12);
    EXPECT_FALSE(net->GetoHeating()->bIsEmpty());
    EXPECT_TRUE(net->GetoCooling()->bIsEmpty());

    // A reset empties every value of the tree and keeps its structure.
    net->pReset();
    EXPECT_TRUE(net->GetoHeating()->bIsEmpty());
    EXPECT_EQ(qobject_cast<TQDYearResult *>(fractions->oGetChild(1))->GetnMar(), TKXCurrency());
    EXPECT_EQ(fractions->iChildCount(), 2);
    fractions->pClear();
    EXPECT_EQ(fractions->iChildCount(), 0);
    EXPECT_EQ(net->GetoHeating()->iChildCount(), 1);
    net->Free();
    sources->Free();
}

TEST(EnergyResults, PartialNetEnergyOffersOnlyThePieForTransmission)
{
    auto *partial = kxCreate<TQDP2Results>();
    EXPECT_EQ(partial->GetaName(), QStringLiteral("Teilergebnisse Nutzenergie"));
    const char *const names[] = {"Transmission", "Heizung Nutzung", "Kühlung Nutzung", "Heizung Nichtnutzung",
                                 "Kühlung Nichtnutzung"};
    ASSERT_EQ(partial->iChildCount(), 5);
    for (int i = 0; i < 5; ++i) {
        auto *child = qobject_cast<TQDYearResult *>(partial->oGetChild(i));
        EXPECT_EQ(child->GetaName(), QString::fromUtf8(names[i]));
        EXPECT_EQ(child->GetcChartColor(), 0u);
    }
    auto *transmission = partial->oGetChildOfClass<TQDTransmissionResult>(true);
    ASSERT_NE(transmission, nullptr);
    EXPECT_EQ(transmission->chartTypes(), TQDYearResult::ChartTypes(TQDYearResult::ctPie));
    EXPECT_EQ(transmission->iChildCount(), 4);
    auto *heating = partial->oGetChildOfClass<TQDP2NetEnergyResultHeating_nutz>(true);
    ASSERT_NE(heating, nullptr);
    EXPECT_EQ(heating->iGetBarFlags(), 2);
    EXPECT_TRUE(heating->chartTypes().testFlag(TQDYearResult::ctBar));
    partial->Free();
}

namespace {
TQDHTResult *elementFigures(const char *name, double area, double htx, double qt)
{
    auto *result = kxCreate<TQDHTResult>();
    result->SetaName(QString::fromUtf8(name));
    result->SetnA(area);
    result->SetnHTx(htx);
    result->SetnQt(qt);
    return result;
}
} // namespace

TEST(EnergyResults, TransmissionPerConstructionTypeSumsByName)
{
    auto *list = kxCreate<TQDHTResultList>();
    ASSERT_EQ(list->iChildCount(), 2);
    EXPECT_EQ(list->oByConstructionType()->GetaName(), QStringLiteral("Transmission nach Bauteiltyp"));
    EXPECT_EQ(list->oIgnore()->GetaName(), QStringLiteral("Ignore"));
    TQDHTResultContainer *container = list->oByConstructionType();

    struct Call { const char *name; double area, htx, qt; };
    const Call calls[] = {{"Außenwand", 10.5, 3.3333, 1}, {"Außenwand", 4.5, 6.6667, 2}, {"Dach", 20, 15, 0.5}};
    for (const Call &call : calls) {
        TQDHTResult *figures = elementFigures(call.name, call.area, call.htx, call.qt);
        container->pAddHTResult(figures);
        figures->Free();   // the container keeps nothing of it
    }
    container->pAddHTResult(nullptr);
    ASSERT_EQ(container->iChildCount(), 2);
    auto *wall = qobject_cast<TQDHTResult *>(container->oGetChild(0));
    auto *roof = qobject_cast<TQDHTResult *>(container->oGetChild(1));
    EXPECT_EQ(wall->GetaName(), QStringLiteral("Außenwand"));
    EXPECT_EQ(wall->GetnA(), TKXCurrency(15));
    EXPECT_EQ(wall->GetnHTx(), TKXCurrency(10));
    EXPECT_EQ(wall->GetnQt(), TKXCurrency(3));
    EXPECT_EQ(container->GetnA(), TKXCurrency(35));
    EXPECT_EQ(container->GetnHTx(), TKXCurrency(25));
    EXPECT_EQ(container->GetnQt(), TKXCurrency(3.5));
    EXPECT_EQ(roof->GetnHT_percent(), TKXCurrency(60));
    EXPECT_EQ(wall->GetnHT_percent(), TKXCurrency(40));

    container->pReset();
    EXPECT_EQ(container->iChildCount(), 0);
    EXPECT_EQ(container->GetnHTx(), TKXCurrency());
    list->Free();
}

TEST(EnergyResults, ShareOfTheContainerOnlyInsideOneWithATransferCoefficient)
{
    struct Case { double containerHTx; bool inside; double expected; };
    const Case cases[] = {{100, true, 25}, {0, true, 0}, {100, false, 0}, {300, true, 8.3333}};
    for (const Case &c : cases) {
        auto *container = kxCreate<TQDHTResultContainer>();
        container->SetnHTx(c.containerHTx);
        TQDHTResult *figures = elementFigures("Fenster", 1, 25, 0);
        if (c.inside)
            container->pAddChild(figures);
        EXPECT_EQ(figures->GetnHT_percent(), TKXCurrency(c.expected)) << c.containerHTx << " " << c.inside;
        figures->pReset();
        EXPECT_EQ(figures->GetnHTx(), TKXCurrency());
        container->Free();
        if (!c.inside)
            figures->Free();
    }
}

TEST(EnergyResults, CarrierSumsAndEnEVValuesReset)
{
    auto *carrier = kxCreate<TQDWBEnergySourceResult>();
    carrier->SetnHeating(100);
    carrier->SetnDHW(20.5);
    carrier->SetnAux(1.25);
    EXPECT_EQ(carrier->GetnResultSum(), TKXCurrency(121.75));
    EXPECT_EQ(carrier->property("nResultSum").value<TKXCurrency>(), TKXCurrency(121.75));
    auto *container = kxCreate<TQDWBEnergySourceResultContainer>();
    carrier->pSetEnergySource(container);
    EXPECT_EQ(carrier->oGetEnergySource(), container);
    container->SetnTWWbyidElectrical(7);
    container->pReset();
    EXPECT_EQ(container->GetnTWWbyidElectrical(), TKXCurrency());
    container->Free();
    EXPECT_EQ(carrier->oGetEnergySource(), nullptr);   // a freed source is not kept
    carrier->Free();

    for (TQDEnEVResults *values : {static_cast<TQDEnEVResults *>(kxCreate<TQDEnEVResultsQPMax>()),
                                   static_cast<TQDEnEVResults *>(kxCreate<TQDEnEVResultsQPExists>())}) {
        values->SetnHeating(1);
        values->SetnDHW(2);
        values->SetnLighting(3);
        values->SetnCooling(4);
        values->SetnVentilation(5);
        values->pReset();
        for (const char *name : {"nHeating", "nDHW", "nLighting", "nCooling", "nVentilation"})
            EXPECT_EQ(values->property(name).value<TKXCurrency>(), TKXCurrency()) << name;
        values->Free();
    }
}
