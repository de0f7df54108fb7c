/*
 * Tests the way of a zone's data into the kernel and of its results back, on a building with one
 * heated zone. The fixture makes the zone through the model and collects the codes of the kernel's
 * messages. Tests of the input set model values, transfer the building and then the zone, and
 * inspect the kernel elements. Tests of the output either run the calculation or write figures
 * straight into the kernel's results and let the bridge read them, then compare the model's result
 * objects or the XML texts. Others cover removal, missing elements and indices out of range.
 */
#include "AirHandling.h"
#include "BuildingModel.h"
#include "Calculator.h"
#include "GroundIso13370.h"
#include "KernelFixture.h"
#include "KernelResultReader.h"
#include "KernelValues.h"
#include "TKernelBuilding.h"
#include "TKernelZone.h"
#include "TQDEnEVResult.h"
#include "TQDEnergyResults.h"
#include "TQDLighteningDomain.h"
#include "TQDZoneResult.h"
#include "TKXResult.h"
#include "TQDMonthlyValues.h"
#include "TQDObjectResults.h"
#include "TQDSummaryResults.h"
#include "Plant.h"
#include "TQDRefBuilding.h"
#include "TQDZone.h"
#include "TQDZones.h"

#include <QSet>
#include <QXmlStreamReader>

#include <array>

// A building with one zone made through the model, transferred and calculated through the bridge.
class KernelZone : public KernelProject
{
protected:
    // The base fixture comes first, since it provides the variants, the building and the factory.
    // A failed assertion here keeps the test body from running.
    void SetUp() override
    {
        KernelProject::SetUp();
        variants->pSetCurrentVariant(0);
        ASSERT_EQ(context->oGetCurrentVariant(), variant);
        zones = make<TQDZones>(building);
        zone = zones->AddNewZone();
        ASSERT_NE(zone, nullptr);
        // Several tests compare against these figures: 250 m² net floor area and 750 m³ net volume
        // have to arrive in the kernel unchanged.
        zone->SetnA_NGF(TKXCurrency(250.0));
        zone->SetnV(TKXCurrency(750.0));
        zone->SetnV_e(TKXCurrency(1000.0));
        zone->SeteConditioningByStaticSystems(KXEnums::QDConditioning::Heated);
        // The cookie is kept because the handler captures the fixture and has to be disconnected
        // before the fixture goes.
        cookie = factory->oGetCalculator()->events().connect(
            [this](din18599::EventKind, const din18599::KernelMessage &message) {
                codes.insert(QString::fromStdString(message.code));
            });
    }
    void TearDown() override
    {
        // Disconnecting comes before the base teardown, as it still needs the factory and its
        // calculator.
        factory->oGetCalculator()->events().disconnect(cookie);
        KernelProject::TearDown();
    }
    // Answers null when the building's kernel object is not a TKernelBuilding; the tests use the
    // result directly.
    din18599::BuildingModel *model() const
    {
        auto *kernel = dynamic_cast<TKernelBuilding *>(building->oGetKernelObject());
        return kernel ? kernel->oGetModel() : nullptr;
    }
    TKernelZone *kernelZone() const { return dynamic_cast<TKernelZone *>(zone->oGetKernelObject()); }
    // Asks the transfer object anew at each call, so a zone taken out of the model shows up as
    // null instead of a stale pointer.
    din18599::Zone *kernel() const { return kernelZone() ? kernelZone()->oGetKernelZone() : nullptr; }
    // Sends the building first and then the zone's own data. A failed assertion here leaves just
    // this helper, not the calling test.
    void transfer()
    {
        ASSERT_NE(kernelZone(), nullptr);
        building->pTransferToKernel(0);
        kernelZone()->pTransferData();
    }

    TQDZones *zones = nullptr;
    TQDZone *zone = nullptr;
    int cookie = 0;
    QSet<QString> codes;
};

TEST_F(KernelZone, AOneZoneProjectCalculatesThroughTheBridgeAndReadsItsResultsBack)
{
    ASSERT_NE(kernel(), nullptr);
    EXPECT_EQ(model()->zones().size(), 1u);
    // The zone makes the results a view asks for in its results holder.
    auto *net = zone->oGetObjectResults()->oGetChildOfClass<TQDNetEnergy>(true);
    ASSERT_NE(net, nullptr);
    auto *p2 = zone->oGetObjectResults()->oGetChildOfClass<TQDP2Results>(true);
    ASSERT_NE(p2, nullptr);

    factory->CalculateBuilding(building);

    EXPECT_FALSE(codes.contains("P1-CLIMATE")) << codes.values().join(',').toStdString();
    EXPECT_FALSE(codes.contains("P2-PROFILE")) << codes.values().join(',').toStdString();
    // The fixture sets no profile, so this identifier is the one a new zone comes with.
    EXPECT_EQ(kernel()->profileId(), "u01_Single_Office");
    const din18599::ZoneResults &results = kernel()->results();
    // A positive year keeps the comparisons below from passing on zeros alone.
    ASSERT_GT(results.net.total.year, 0.0);
    EXPECT_EQ(net->GetnYearSum(), kernelvalue::fromKernel(results.net.total.year));
    // Kernel numbers go through the bridge's own conversion before they are compared, so both
    // sides are rounded alike.
    for (int month = 0; month < 12; ++month)
        EXPECT_EQ(net->GetByIndex(month), kernelvalue::fromKernel(results.net.total.month(month))) << month;
    EXPECT_EQ(building->GetnA_NGF(), kernelvalue::fromKernel(model()->number(din18599::buildingkey::netFloorArea)));
    // The building has one zone, so its area is that zone's 250 m².
    EXPECT_EQ(building->GetnA_NGF(), TKXCurrency(250.0));
    EXPECT_EQ(kernelZone()->nGetNetEnergy(), kernelvalue::fromKernel(results.net.total.year));
    EXPECT_EQ(kernelZone()->nGetFinalEnergy(), kernelvalue::fromKernel(results.final.total.year));
    EXPECT_EQ(kernelZone()->nGetPrimaryEnergy(), kernelvalue::fromKernel(results.primary.total.year));
    EXPECT_EQ(zone->GetnA(), kernelvalue::fromKernel(kernel()->number(din18599::zonekey::envelopeArea)));
    // The zone asks its counterpart: final, net and primary energy.
    EXPECT_EQ(zone->nGetKernelValue1(), kernelvalue::fromKernel(results.final.total.year));
    EXPECT_EQ(zone->nGetKernelValue2(), kernelvalue::fromKernel(results.net.total.year));
    EXPECT_EQ(zone->nGetKernelValue3(), kernelvalue::fromKernel(results.primary.total.year));
    // The balance of the days of use and of non-use month by month as the kernel totals them.
    auto *heatingUse = p2->oGetChildOfClass<TQDP2NetEnergyResultHeating_nutz>(true);
    auto *heatingNonUse = p2->oGetChildOfClass<TQDP2NetEnergyResultHeating_we>(true);
    ASSERT_NE(heatingUse, nullptr);
    ASSERT_NE(heatingNonUse, nullptr);
    for (int month = 0; month < 12; ++month) {
        const auto m = std::size_t(month);
        // The two day types are checked against separate arrays, so a mix-up of use and non-use
        // would show in months where they differ.
        EXPECT_EQ(heatingUse->GetByIndex(month), kernelvalue::fromKernel(results.heatingBalance.usageDays[m].result))
            << month;
        EXPECT_EQ(heatingNonUse->GetByIndex(month),
                  kernelvalue::fromKernel(results.heatingBalance.nonUsageDays[m].result))
            << month;
    }
}

TEST_F(KernelZone, TheZoneReadsItsResultXmlFromTheCounterpart)
{
    // Before a run there are no balances to write.
    using Text = KernelResultReader::ZoneText;
    // An empty text is the answer for balances that do not exist yet, not an XML frame without
    // content.
    EXPECT_TRUE(KernelResultReader::strZoneXml(zone, Text::Balances).isEmpty());
    factory->CalculateBuilding(building);
    struct Case
    {
        const char *text;
        QString xml;
        const char *root;
    };
    // The texts are fetched when the list is built, after the run, because the balances need it.
    for (const Case &c : {Case{"element", KernelResultReader::strZoneXml(zone, Text::Element), "element"},
                          Case{"balances", KernelResultReader::strZoneXml(zone, Text::Balances), "zoneBalances"},
                          Case{"child 0", KernelResultReader::strZoneChildXml(zone, 0), "element"}}) {
        SCOPED_TRACE(c.text);
        const QString &xml = c.xml;
        QXmlStreamReader reader(xml);
        QStringList roots;
        // Each call steps to the next start element, going inwards: the first is the outer element
        // and the second its first child. Reading stops after these two, so the error check below
        // speaks for the part up to there.
        while (reader.readNextStartElement()) {
            roots.append(reader.name().toString());
            if (roots.size() == 2)
                break;
        }
        EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
        ASSERT_EQ(roots.size(), 2) << xml.left(200).toStdString();
        EXPECT_EQ(roots[0], QStringLiteral("model"));
        EXPECT_EQ(roots[1], QLatin1String(c.root));
    }
    const QString balances = KernelResultReader::strZoneXml(zone, Text::Balances);
    EXPECT_TRUE(balances.contains(QStringLiteral("zone=\"%1\"").arg(zone->strGetElementID())));
    EXPECT_TRUE(balances.contains(QStringLiteral("kind=\"heating\"")));
    EXPECT_TRUE(balances.contains(QStringLiteral("kind=\"cooling\"")));
    // A zone without mechanical ventilation has no air-handling results.
    EXPECT_FALSE(kernel()->results().airHandling.hasResults);
    EXPECT_TRUE(KernelResultReader::strZoneXml(zone, Text::AirHandling).isEmpty());
    // Setting the flag by hand, with no run in between, shows that it alone decides whether the
    // text is written.
    kernel()->results().airHandling.hasResults = true;
    EXPECT_TRUE(KernelResultReader::strZoneXml(zone, Text::AirHandling).contains(QStringLiteral("<zoneAirHandling")));
}

TEST_F(KernelZone, AirHandlingOfBothDayTypesAndTheWindowShareReachTheZoneResults)
{
    // No run is needed here: the figures are placed in the kernel's results and pReadResults
    // carries them to the model.
    din18599::ZoneResults &results = kernel()->results();
    results.airHandling.hasResults = true;
    std::array<double, 12> use{}, nonUse{};
    for (std::size_t m = 0; m < 12; ++m) {
        // The months of use get different values so that a shifted index would show: month 3,
        // counted from 0, holds 10 + 3 = 13.
        use[m] = 10.0 + double(m);
        nonUse[m] = 0.5;
    }
    results.airHandling.usageDayValues[din18599::airarray::fanEnergy] = use;
    results.airHandling.nonUsageDayValues[din18599::airarray::fanEnergy] = nonUse;
    results.enev.facadeArea = 120.0;
    results.enev.windowArea = 18.0;
    // The figures fit each other: 18 m² / 120 m² = 0.15.
    results.enev.windowShare = 0.15;
    kernelZone()->pReadResults();

    TQDZoneResultP3 *p3 = zone->GetoZoneResults()->GetoP3Results();
    ASSERT_NE(p3, nullptr);
    TKXYearResult_Nutz_WE *fan = p3->GetoQ_V_E_m();
    ASSERT_NE(fan, nullptr);
    EXPECT_DOUBLE_EQ(fan->GetoNutz()->nGetMonthValue(3), 13.0);
    EXPECT_DOUBLE_EQ(fan->GetoWE()->nGetMonthValue(3), 0.5);
    // 10 + 11 + … + 21 = 186 on the days of use.
    EXPECT_EQ(fan->GetoNutz()->GetnValue(), TKXCurrency(186.0));
    // The days of non-use have a sum of their own: 12 × 0.5 = 6.
    EXPECT_EQ(fan->GetoWE()->GetnValue(), TKXCurrency(6.0));
    // Flows and fan powers: the year is the months' mean; fan powers come in W and are kept in kW.
    std::array<double, 12> flow{}, power{};
    for (std::size_t m = 0; m < 12; ++m) {
        // Six months at 1000 and six at 800 give a mean of (6000 + 4800) / 12 = 900, which differs
        // from both the sum and the maximum.
        flow[m] = m < 6 ? 1000.0 : 800.0;
        power[m] = 400.0;
    }
    results.airHandling.usageDayValues[din18599::airarray::supplyFlow] = flow;
    results.airHandling.usageDayValues[din18599::airarray::mechanicalFlow] = flow;
    results.airHandling.usageDayValues[din18599::airarray::fanPowerSupply] = power;
    // The steam hours reuse the first series, so they have to be summed to 186 and not averaged
    // like the flows.
    results.airHandling.usageDayValues[din18599::airarray::steamHours] = use;
    // A second read on the same objects has to take over the added series.
    kernelZone()->pReadResults();
    EXPECT_EQ(p3->GetoSumVdot_ZUL()->GetoNutz()->nGetMonthValue(0), TKXCurrency(1000.0));
    EXPECT_EQ(p3->GetoSumVdot_ZUL()->GetoNutz()->GetnValue(), TKXCurrency(900.0));
    // 400 W have to appear as 0.4 kW.
    EXPECT_EQ(p3->GetoP_V_ZUL_m()->GetoNutz()->nGetMonthValue(5), TKXCurrency(0.4));
    EXPECT_EQ(p3->Getot_St()->GetoNutz()->GetnValue(), TKXCurrency(186.0));
    // The mechanical flow had the same series as the supply flow, but here the year's value is the
    // largest month, 1000, and not the mean of 900.
    EXPECT_EQ(p3->GetoVdot_mech_max_m()->GetnValue(), TKXCurrency(1000.0));

    TQDEnEVfAWResults *fa = zone->GetoZoneResults()->GetoEnEVResults()->GetofA();
    ASSERT_NE(fa, nullptr);
    EXPECT_EQ(fa->GetoValue()->GetnValue(), TKXCurrency(0.15));
    EXPECT_EQ(fa->GetoA_AW()->GetnValue(), TKXCurrency(120.0));
    EXPECT_EQ(fa->GetoA_W()->GetnValue(), TKXCurrency(18.0));
}

TEST_F(KernelZone, ZoneCodesReachTheKernelAsTheZoneStoresThem)
{
    using namespace din18599;
    // Model and kernel name some of these codes differently: UserDefined arrives as Entered, and
    // SwitchOff as ShutDown.
    zone->SeteCalculateCWirk(KXEnums::QDCalculateCWirk::Heavy);
    zone->SeteModeThermalBridge(KXEnums::QDThermalBridge::UserDefined);
    zone->SetnThermalBridge(0.07f);
    zone->SeteOperationMode(KXEnums::QDOperationMode::SwitchOff);
    transfer();
    EXPECT_EQ(kernel()->capacityMode(), CapacityMode::Heavy);
    EXPECT_EQ(kernel()->thermalBridgeMode(), ThermalBridgeMode::Entered);
    // The zone stores this surcharge as a float; 0.07f widened to double is not exactly 0.07,
    // hence the comparison in float precision.
    EXPECT_FLOAT_EQ(float(kernel()->number(zonekey::thermalBridgeSurcharge)), 0.07f);
    EXPECT_EQ(kernel()->operationMode(), OperationMode::ShutDown);
    EXPECT_DOUBLE_EQ(kernel()->netFloorArea(), 250.0);
    EXPECT_DOUBLE_EQ(kernel()->netVolume(), 750.0);
}

TEST_F(KernelZone, AnEnteredHeatCapacityIsTheZonesAbsoluteValue)
{
    zone->SeteCalculateCWirk(KXEnums::QDCalculateCWirk::UserDefined);
    zone->SetnCWirk(9000.0f);
    transfer();
    factory->CalculateBuilding(building);
    const din18599::BalanceMonth &january = kernel()->results().heatingBalance.months[0];
    // The time constant is a divisor below, so it must be positive before the test goes on.
    ASSERT_GT(january.timeConstant, 0.0);
    // τ = C_wirk / H: with an absolute 9 000 Wh/K the time constant no longer grows with the area.
    const double h = 9000.0 / january.timeConstant;
    EXPECT_GT(h, 0.0);
    zone->SetnCWirk(18000.0f);
    transfer();
    factory->CalculateBuilding(building);
    // H is the same in both runs, so twice the capacity gives twice the time constant. If the
    // first were 50 h, H would be 9000 / 50 = 180 W/K and the second 18000 / 180 = 100 h. The
    // tolerance is relative, one millionth of the expected value.
    EXPECT_NEAR(kernel()->results().heatingBalance.months[0].timeConstant, 18000.0 / h, 1e-6 * 18000.0 / h);
}

TEST_F(KernelZone, HolidaysGoOnlyInConsultingModeWithIndividualHolidays)
{
    zone->SetbIndividualHolidays(true);
    // The days repeat as 0, 1, 2 over the year, so months without holidays are covered as well.
    for (int month = 0; month < 12; ++month)
        zone->GetoIndividualHolidays()->SetByIndex(month, TKXCurrency(double(month % 3)));
    variant->SetbCertificationMode(false);
    transfer();
    din18599::KernelElement &usage = kernel()->usage();
    EXPECT_TRUE(usage.flag(din18599::usagekey::individualHolidays));
    for (int month = 0; month < 12; ++month)
        EXPECT_DOUBLE_EQ(usage.monthly(din18599::usagekey::holidays, month), double(month % 3)) << month;

    // The days sent by the first transfer are removed, otherwise the check below would find them
    // and could not tell whether the second transfer wrote them again.
    usage.erase(din18599::usagekey::holidays);
    variant->SetbCertificationMode(true);
    transfer();
    EXPECT_FALSE(usage.flag(din18599::usagekey::individualHolidays));
    // In certification mode the key has to be missing altogether; the zone still holds its
    // individual holidays.
    EXPECT_FALSE(usage.has(din18599::usagekey::holidays));
    EXPECT_TRUE(usage.flag(din18599::usagekey::certificationMode));
}

TEST_F(KernelZone, AHeatedZoneWithFxCalculationSendsOnlyTheNoPerimeterFlags)
{
    zone->SetbEnableFxCalculation(true);
    // Makes sure that the zone itself regards the Fx calculation as switched on before the flags
    // are judged.
    ASSERT_FALSE(zone->bFxCalculationOff());
    transfer();
    const din18599::KernelElement &ground = kernel()->ground();
    EXPECT_TRUE(ground.flag(din18599::groundkey::slabNoPerimeter));
    EXPECT_TRUE(ground.flag(din18599::groundkey::elevatedNoPerimeter));
    EXPECT_TRUE(ground.flag(din18599::groundkey::basementNoPerimeter));
    // Tests for the key and not for a value: a perimeter sent as 0 would fail here.
    EXPECT_FALSE(ground.has(din18599::groundkey::slabPerimeter));
    EXPECT_FALSE(ground.has(din18599::groundkey::basementPerimeter));
}

TEST_F(KernelZone, GroundTypesReachTheSiteAsKernelCodes)
{
    const struct
    {
        int ordinal, code;
        // Ordinals and kernel codes part ways at the third type: 2 becomes 3 and 3 becomes 4. The
        // last one goes with entered ground values.
        bool entered;
    } rows[] = {{0, 0, false}, {1, 1, false}, {2, 3, false}, {3, 4, true}};
    for (const auto &row : rows) {
        // The rounds share one site element, so the conductivity is removed first; a value left
        // from elsewhere would spoil the check for its absence.
        model()->site().erase(din18599::sitekey::conductivity);
        building->SeteGroundType(row.ordinal);
        if (row.entered) {
            // The conductivity and the heat capacity are set for the last type alone, whose values
            // the user enters.
            building->SetnLambda(TKXCurrency(1.5));
            building->SetnRhoc(TKXCurrency(2.5));
        }
        building->pTransferToKernel(0);
        kernelZone(); // the building's own transfer is what is checked
        dynamic_cast<TKernelBuilding *>(building->oGetKernelObject())->pTransferData();
        const din18599::KernelElement &site = model()->site();
        EXPECT_EQ(site.integer(din18599::sitekey::groundCode), row.code) << row.ordinal;
        // The conductivity may reach the site just for the type with entered values; for the other
        // three the key stays absent.
        EXPECT_EQ(site.has(din18599::sitekey::conductivity), row.entered) << row.ordinal;
    }
}

TEST_F(KernelZone, ReadOutsAnswerEmptyWhereTheKernelHasNothing)
{
    TKernelZone *transferZone = kernelZone();
    ASSERT_NE(transferZone, nullptr);
    // The children are counted from 0, so count - 1 is the last valid index and count the first
    // one beyond the end.
    const int count = int(kernel()->children().size());
    EXPECT_FALSE(KernelResultReader::strZoneChildXml(zone, count - 1).isEmpty());
    EXPECT_TRUE(KernelResultReader::strZoneChildXml(zone, count).isEmpty());
    EXPECT_TRUE(KernelResultReader::strZoneXml(zone, KernelResultReader::ZoneText::Element).startsWith(QLatin1Char('<')));
    TKXCurrency supply, exhaust;
    // Started at -1, so that the zeros below prove that the call wrote them.
    qint32 shared = -1, covered = -1;
    // The building stands in the place of the partner and is no zone, so there is no pair to
    // report and the answers are empty.
    transferZone->pGetPairValues(building, supply, exhaust, shared, covered);
    EXPECT_EQ(supply, TKXCurrency());
    EXPECT_EQ(shared, 0);
    EXPECT_EQ(covered, 0);
    // The first three bytes are the UTF-8 byte order mark; it is dropped, and a text without it
    // stays as it is.
    EXPECT_EQ(KernelResultReader::strXmlText("\xEF\xBB\xBF<a/>"), "<a/>");
    EXPECT_EQ(KernelResultReader::strXmlText("<a/>"), "<a/>");
}

TEST_F(KernelZone, ARemovedZoneLeavesTheKernel)
{
    TKernelZone *transferZone = kernelZone();
    ASSERT_NE(transferZone, nullptr);
    EXPECT_TRUE(transferZone->bCanCalculate());
    // The transfer object outlives its kernel zone: it can still be asked afterwards, but answers
    // that it cannot calculate and gives the default amount.
    transferZone->pRemoveFromKernel();
    EXPECT_TRUE(model()->zones().empty());
    EXPECT_FALSE(transferZone->bCanCalculate());
    EXPECT_EQ(transferZone->nGetNetEnergy(), TKXCurrency());
}

// The lighting views count the zone element's lighting domains, not its children: other kinds stand among
// them. A zone out of the kernel has no texts, however the view asks.
TEST_F(KernelZone, TheResultReaderCountsLightingDomainsByKindAndReadsNothingOfARemovedZone)
{
    // The new zone already brings one lighting domain, so this makes the two that are asserted
    // below.
    make<TQDLighteningDomain>(zone->oGetConstructionElements(), QStringLiteral("Flur"));
    transfer();
    // The zone's transfer is followed by one for each domain, so that both stand in the kernel
    // before the children are counted.
    for (TKXDBObject *child : zone->oGetConstructionElements()->children())
        if (auto *domain = qobject_cast<TQDLighteningDomain *>(child))
            domain->pTransferToKernel(0);
    // Maps the number of a domain to its position among all children. With the kinds other,
    // domain, other, domain it would hold 1 and 3.
    std::vector<int> domainAt;
    // Becomes true when a child of another kind stands before the second domain. Without one,
    // counting by kind and counting all children would give the same numbers.
    bool otherBefore = false;
    for (std::size_t i = 0; i < kernel()->children().size(); ++i) {
        if (kernel()->children()[i]->kind() == din18599::ElementKind::LightingDomain)
            domainAt.push_back(int(i));
        else
            otherBefore = otherBefore || domainAt.size() < 2;
    }
    ASSERT_EQ(domainAt.size(), 2u);
    ASSERT_TRUE(otherBefore) << "no other child before the second domain: the case shows nothing";
    // The text for domain k has to equal that of the child at its recorded position, which ties
    // the two ways of counting together.
    for (std::size_t k = 0; k < domainAt.size(); ++k)
        EXPECT_EQ(KernelResultReader::strLightingDomainXml(zone, int(k)),
                  KernelResultReader::strZoneChildXml(zone, domainAt[k]))
            << k;
    // With two domains the valid numbers are 0 and 1, so 2 and -1 lie just outside on either side.
    EXPECT_TRUE(KernelResultReader::strLightingDomainXml(zone, 2).isEmpty());
    EXPECT_TRUE(KernelResultReader::strLightingDomainXml(zone, -1).isEmpty());

    kernelZone()->pRemoveFromKernel();
    using Text = KernelResultReader::ZoneText;
    for (Text text : {Text::Element, Text::Balances, Text::AirHandling})
        EXPECT_TRUE(KernelResultReader::strZoneXml(zone, text).isEmpty()) << int(text);
    EXPECT_TRUE(KernelResultReader::strZoneChildXml(zone, 0).isEmpty());
    EXPECT_TRUE(KernelResultReader::strLightingDomainXml(zone, 0).isEmpty());
    // A null zone is allowed as well and gives an empty text.
    EXPECT_TRUE(KernelResultReader::strZoneXml(nullptr, Text::Element).isEmpty());
}

TEST_F(KernelZone, AUseIsConsideredWhenTheKernelSaysSoOrTheZoneHasNoPrimaryEnergyForIt)
{
    // A use counts as considered when its flag is set, stored as -1, or when its primary energy is
    // 0. Cooling has two flags, and one of them is not enough. No run comes before, so energies
    // not written here are still 0.
    din18599::ZoneResults &results = kernel()->results();
    results.enev.consideredHeating = 0;                                // clear, primary 0: considered
    results.enev.consideredCooling = -1;                               // only one of the two cooling flags
    results.enev.consideredCoolingAir = 0;
    // Without this energy cooling would count as considered for having none, and the cleared
    // second flag would go unnoticed.
    results.primary.uses.cooling.year = 12.0;
    results.enev.consideredLighting = 0;                               // clear with primary energy
    results.primary.uses.lighting.year = 5.0;
    results.enev.consideredDhw = -1;                                   // set
    kernelZone()->pReadResults();
    TQDEnEVQPResults *qp = zone->GetoZoneResults()->GetoEnEVResults()->GetoQP();
    ASSERT_NE(qp, nullptr);
    EXPECT_TRUE(qp->GetoHeating()->GetbConsidered());
    EXPECT_FALSE(qp->GetoCooling()->GetbConsidered());
    EXPECT_FALSE(qp->GetoLightening()->GetbConsidered());
    EXPECT_TRUE(qp->GetoDHW()->GetbConsidered());
}

TEST_F(KernelZone, AZoneWhoseElementIsMissingGetsItWithItsNextTransfer)
{
    // The element is taken out of the model directly, past the transfer object, which therefore
    // does not know of a removal.
    ASSERT_TRUE(model()->removeZone(zone->strGetElementID().toStdString()));
    ASSERT_EQ(kernel(), nullptr);
    // The next transfer has to create the element again and fill it, as the area of 250 m² shows.
    kernelZone()->pTransferData();
    ASSERT_NE(kernel(), nullptr);
    EXPECT_DOUBLE_EQ(kernel()->netFloorArea(), 250.0);
    // Taken out through its transfer object it stays out.
    kernelZone()->pRemoveFromKernel();
    // This transfer looks the same as the one above but must not bring the zone back, because the
    // removal went through the transfer object itself.
    kernelZone()->pTransferData();
    EXPECT_EQ(kernel(), nullptr);
}

TEST_F(KernelZone, TheReferenceBuildingsNetworksGiveTheBuildingsSupplyAreas)
{
    auto *reference = make<TQDRefBuilding>(variant);
    // The building has to know its reference building before its transfer, which takes the network
    // dimensions from there.
    building->SetoRefBuilding(reference);
    reference->SetnL_Heating(TKXCurrency(20.0));
    reference->SetnB_Heating(TKXCurrency(12.5));
    reference->Setnh_G_Heating(TKXCurrency(3.2));
    // Height and storeys are set for heating alone. The hot water area below is therefore expected
    // with 3.0 m and 1 storey, the values that apply without an entry.
    reference->Setin_G_Heating(3);
    reference->SetnL_DHW(TKXCurrency(8.0));
    reference->SetnB_DHW(TKXCurrency(6.0));
    building->oGetKernelObject()->pTransferData();
    struct Case
    {
        // The cases refer to the model's own elements, so the model has to stay in place while
        // they are checked.
        const din18599::KernelElement &area;
        double length, width, height, storeys;
    };
    for (const Case &c : {Case{model()->heatingSupplyArea(), 20.0, 12.5, 3.2, 3.0},
                          Case{model()->dhwSupplyArea(), 8.0, 6.0, 3.0, 1.0}}) {
        SCOPED_TRACE(c.area.name());
        EXPECT_DOUBLE_EQ(c.area.number(din18599::plantkey::length), c.length);
        EXPECT_DOUBLE_EQ(c.area.number(din18599::plantkey::width), c.width);
        // The height is compared in float precision, as 3.2 may have passed through a float; the
        // other figures fit a float exactly.
        EXPECT_FLOAT_EQ(float(c.area.number(din18599::plantkey::storeyHeight)), float(c.height));
        EXPECT_DOUBLE_EQ(c.area.number(din18599::plantkey::storeys), c.storeys);
    }
}

TEST_F(KernelZone, TheMeanUValuesAndTheirLimitsAreReadWithTheRequirementFigures)
{
    auto *reference = make<TQDRefBuilding>(variant);
    TQDEnEVHTResults *range = reference->GetoEnEVResults()->GetoHTEqualOrGreater19();
    ASSERT_NE(range, nullptr);
    ASSERT_NE(range->GetoMeanU(), nullptr);
    // The kernel figures are made up by hand and passed to the reader directly, so neither a run
    // nor a kernel model is involved.
    din18599::TransmissionResult kernelRange;
    // The order is opaque, transparent, curtain wall, roof light, as the list of expected results
    // shows. The loop runs over the kernel's rows, so these arrays need a value for each of them.
    const double existing[] = {0.2235, 1.3, 2.0, 2.0}, maximum[] = {0.35, 1.90, 1.90, 3.10};
    for (std::size_t row = 0; row < kernelRange.meanU.size(); ++row) {
        kernelRange.meanU[row].existing = existing[row];
        kernelRange.meanU[row].maximum = maximum[row];
    }
    TKernelRefBuilding::pReadHTResults(range, &kernelRange);
    TQDEnEVMeanUResults *u = range->GetoMeanU();
    // Pairs each result object with its value, so that a failure can print the name of the result
    // concerned.
    struct Row { TKXResult *result; double value; };
    for (const Row &r : {Row{u->GetoOpaqueExist(), 0.2235}, Row{u->GetoOpaqueMax(), 0.35}, Row{u->GetoTransparentExist(), 1.3},
                         Row{u->GetoTransparentMax(), 1.9}, Row{u->GetoCurtainWallExist(), 2.0},
                         Row{u->GetoCurtainWallMax(), 1.9}, Row{u->GetoRoofLightExist(), 2.0}, Row{u->GetoRoofLightMax(), 3.1}})
        EXPECT_EQ(r.result->GetnValue(), TKXCurrency(r.value)) << r.result->GetaName().toStdString();
}
