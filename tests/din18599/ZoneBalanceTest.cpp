// The one-zone office box, calculated by hand with the monthly method and compared with the kernel.
#include "KernelTestSupport.h"
#include "ZoneBalance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

using namespace din18599;

namespace {

// Reference climate, written out here so that the hand calculation does not depend on the data files.
constexpr std::array<double, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr std::array<double, 12> kThetaE = {1.0, 1.9, 4.7, 9.2, 14.1, 16.7, 19.0, 18.6, 14.3, 9.5, 4.1, 0.9};
constexpr std::array<double, 12> kNorth = {10, 18, 31, 58, 75, 83, 81, 57, 41, 25, 13, 7};
constexpr std::array<double, 12> kEast = {25, 29, 68, 134, 137, 150, 138, 115, 83, 55, 20, 12};
constexpr std::array<double, 12> kSouth = {59, 47, 98, 147, 132, 124, 113, 127, 123, 106, 39, 29};
constexpr std::array<double, 12> kWest = {17, 24, 60, 114, 127, 136, 117, 105, 79, 47, 19, 11};
constexpr std::array<double, 12> kHorizontal = {27, 50, 84, 154, 198, 211, 193, 169, 119, 68, 31, 20};

struct HandResult
{
    std::array<double, 12> heating{}, cooling{};
};

double eta(double gamma, double a)
{
    if (std::abs(gamma - 1.0) < 1e-12)
        return a / (a + 1);
    return (1 - std::pow(gamma, a)) / (1 - std::pow(gamma, a + 1));
}

// Monthly balance, days of use and non-use separately:
//   Q_h,b = Q_sink - eta Q_source,  Q_c,b = (1 - eta) Q_source,  eta = (1 - g^a)/(1 - g^(a+1)),
//   a = 1 + tau/16 h, tau = C_wirk / (H_T + H_V).
HandResult handCalculation()
{
    using B = kxtest::OfficeBox;
    const double dU = 0.05;                         // reduced thermal-bridge surcharge
    // Fx of the floor: B' = 100 / (0.5 * 40) = 5 m, R = 1/0.35 - 0.17 = 2.69 > 1  ->  0.50
    const double fxFloor = 0.50;
    const double wallsOpaque = 4 * 30.0 - (B::windowNorth + B::windowEast + B::windowSouth + B::windowWest);
    const double windows = 18.0;
    const double hT = (B::wallU + dU) * wallsOpaque + (B::windowU + dU) * windows + (B::roofU + dU) * 100.0 +
                      fxFloor * (B::floorU + dU) * 100.0;
    EXPECT_NEAR(hT, 102.96, 1e-9);

    // Infiltration n50 e = 2 * 0.07; window ventilation covers the outdoor air of u01 (4 m³/(h m²)) in
    // the 11 hours of use, 0.1 1/h otherwise; 0.1 1/h on days of non-use.
    const double volume = 300.0, area = 100.0;
    const double nInf = 2.0 * 0.07;
    const double nWinUseHours = std::max(0.1, 4.0 * area / volume - nInf);
    const double nWinUse = nWinUseHours * 11.0 / 24.0 + 0.1 * 13.0 / 24.0;
    const double hVUse = 0.34 * volume * (nInf + nWinUse);
    const double hVNon = 0.34 * volume * (nInf + 0.1);
    const double capacity = 90.0 * area; // medium construction

    // Solar: A F_F F_S F_W F_V g_perp = A * 0.7 * 0.9 * 0.9 * 0.9 * 0.6
    const double aperture = 0.7 * 0.9 * 0.9 * 0.9 * B::windowG;
    // Opaque: R_se U A (alpha I - F_f h_r dtheta_er), alpha 0.5, h_r = 5 * 0.8, dtheta_er = 10 K,
    // F_f 0.5 for walls, 1 for the flat roof.
    const double wallN = 30 - B::windowNorth, wallE = 30 - B::windowEast, wallS = 30 - B::windowSouth, wallW = 30 - B::windowWest;

    HandResult r;
    for (int m = 0; m < 12; ++m) {
        const double thetaE = kThetaE[m];
        const double qSolarW = aperture * (B::windowNorth * kNorth[m] + B::windowEast * kEast[m] +
                                           B::windowSouth * kSouth[m] + B::windowWest * kWest[m]);
        // Each opaque element is a source when its gain is positive and a sink when it is negative.
        const double opaqueW[5] = {0.04 * B::wallU * wallN * (0.5 * kNorth[m] - 20),
                                   0.04 * B::wallU * wallE * (0.5 * kEast[m] - 20),
                                   0.04 * B::wallU * wallS * (0.5 * kSouth[m] - 20),
                                   0.04 * B::wallU * wallW * (0.5 * kWest[m] - 20),
                                   0.04 * B::roofU * 100.0 * (0.5 * kHorizontal[m] - 40)};
        const double useDays = 250.0 * kDays[m] / 365.0;
        const double dayTypes[2][4] = {
            // days, H_V, internal gains Wh, reduced hours
            {useDays, hVUse, 107.8 * area * useDays, 24.0 - 13.0},
            {kDays[m] - useDays, hVNon, 0.0, 24.0}};
        for (const auto &d : dayTypes) {
            const double days = d[0], hV = d[1], internal = d[2], reducedHours = d[3];
            const double hours = 24 * days;
            const double tau = capacity / (hT + hV);
            const double a = 1 + tau / 16;
            const auto balance = [&](double theta, bool cooling) {
                const double sinkT = hT * (theta - thetaE) * hours;
                const double sinkV = hV * (theta - thetaE) * hours;
                double sinks = 0, sources = qSolarW * hours + internal;
                for (double part : {sinkT, sinkV})
                    (part >= 0 ? sinks : sources) += std::abs(part);
                for (double gain : opaqueW)
                    (gain >= 0 ? sources : sinks) += std::abs(gain) * hours;
                const double gamma = sources / sinks;
                const double e = eta(gamma, a);
                return cooling ? (1 - e) * sources / 1000 : std::max(0.0, sinks - e * sources) / 1000;
            };
            // Reduced operation in set-back: drop 0.13 (t/24) e^(-tau/250) (theta_soll - theta_e),
            // at most 4 K (t/24).
            const double share = reducedHours / 24;
            const double drop = std::min(0.13 * share * std::exp(-tau / 250) * (21 - thetaE), 4 * share);
            r.heating[m] += balance(21 - drop, false);
            r.cooling[m] += balance(24, true);
        }
    }
    return r;
}

} // namespace

TEST(ZoneBalance, OfficeBoxMatchesHandCalculationMonthByMonth)
{
    kxtest::RecordingCalculator k;
    BuildingModel building("B1", "Bürobox");
    kxtest::OfficeBox::build(building);
    k.calculator.calculate(building);

    const HandResult hand = handCalculation();
    const ZoneResults &r = building.zone("Z1")->results();
    double handHeating = 0, handCooling = 0;
    for (int m = 0; m < 12; ++m) {
        SCOPED_TRACE(m + 1);
        const double kernelHeating = r.heatingBalance.months[m].result;
        const double kernelCooling = r.coolingBalance.months[m].result;
        EXPECT_NEAR(kernelHeating, hand.heating[m], std::max(0.01 * hand.heating[m], 0.05));
        EXPECT_NEAR(kernelCooling, hand.cooling[m], std::max(0.01 * hand.cooling[m], 0.05));
        handHeating += hand.heating[m];
        handCooling += hand.cooling[m];
    }
    EXPECT_NEAR(r.heatingBalance.year, handHeating, 0.01 * handHeating);
    EXPECT_NEAR(r.coolingBalance.year, handCooling, 0.01 * handCooling);
    // A real office box needs heat in winter and cooling in summer, and neither the other way round.
    EXPECT_GT(hand.heating[0], 1000.0);
    EXPECT_LT(hand.heating[6], 1.0);
    EXPECT_GT(hand.cooling[6], hand.cooling[0]);

    // The building's net energy and its iteration record carry the same totals.
    EXPECT_NEAR(building.netEnergy().uses.heating.year, r.heatingBalance.year, 1e-6);
    EXPECT_NEAR(building.netEnergy().uses.cooling.year, r.coolingBalance.year, 1e-6);
    ASSERT_GE(building.iterations().iterations, 1);
    ASSERT_LE(building.iterations().iterations, Calculator::kMaxIterations);
    ASSERT_EQ(building.iterations().heatingNeed.size(), static_cast<std::size_t>(building.iterations().iterations));
    EXPECT_NEAR(building.iterations().heatingNeed.back(), r.heatingBalance.year, 1e-6);
    EXPECT_NEAR(building.iterations().coolingNeed.back(), r.coolingBalance.year, 1e-6);
}

TEST(ZoneBalance, TransmissionSplitAndElementResults)
{
    kxtest::RecordingCalculator k;
    BuildingModel building("B1");
    Zone *zone = kxtest::OfficeBox::build(building);
    k.calculator.calculate(building);

    const TransmissionSplit &t = zone->results().transmission;
    EXPECT_NEAR(t.ground, 0.5 * 0.40 * 100.0, 1e-9);
    EXPECT_NEAR(t.outside, 102.96 - 20.0, 1e-9);
    EXPECT_DOUBLE_EQ(t.unheated, 0.0);
    EXPECT_DOUBLE_EQ(t.otherZone, 0.0);
    const OpaqueElement *floor = zone->element("Z1-floor");
    EXPECT_DOUBLE_EQ(floor->number(elementkey::resultFx), 0.5);
    EXPECT_DOUBLE_EQ(floor->number(elementkey::resultCharacteristicLength), 5.0);
    EXPECT_NEAR(floor->number(elementkey::resultHeatTransferAdjacent), 0.5 * 0.35 * 100.0, 1e-9);
    EXPECT_NEAR(zone->number(zonekey::envelopeArea), 4 * 30.0 + 200.0, 1e-9);
    EXPECT_NEAR(building.window("Z1-window-S")->number(windowkey::resultArea), 8.0, 1e-12);

    // Days of use follow the profile's 250 days a year, spread by the days of the month.
    const auto &usageDays = zone->usage().array(usagekey::usageDays);
    ASSERT_EQ(usageDays.size(), 12u);
    EXPECT_NEAR(usageDays[0], 250.0 * 31 / 365, 1e-9);
    double total = 0;
    for (double d : usageDays)
        total += d;
    EXPECT_NEAR(total, 250.0, 1e-9);
}

TEST(ZoneBalance, RemovedWindowNoLongerCounts)
{
    kxtest::RecordingCalculator k;
    BuildingModel withWindow("A"), withoutWindow("B"), removed("C");
    kxtest::OfficeBox::build(withWindow);
    kxtest::OfficeBox::build(withoutWindow)->element("Z1-wall-S")->removeWindow("Z1-window-S");
    kxtest::OfficeBox::build(removed);
    k.calculator.calculate(removed); // results of the first run must not linger
    ASSERT_TRUE(removed.zone("Z1")->element("Z1-wall-S")->removeWindow("Z1-window-S"));
    EXPECT_EQ(removed.find("Z1-window-S"), nullptr);
    k.calculator.calculate(withWindow);
    k.calculator.calculate(withoutWindow);
    k.calculator.calculate(removed);

    const double qWith = withWindow.zone("Z1")->results().heatingBalance.year;
    const double qWithout = withoutWindow.zone("Z1")->results().heatingBalance.year;
    EXPECT_NE(qWith, qWithout);
    EXPECT_DOUBLE_EQ(removed.zone("Z1")->results().heatingBalance.year, qWithout);
    EXPECT_DOUBLE_EQ(removed.zone("Z1")->results().coolingBalance.year,
                     withoutWindow.zone("Z1")->results().coolingBalance.year);
}

TEST(ZoneBalance, ReducedOperation)
{
    // Continuous operation or no reduced hours keep the set point.
    EXPECT_DOUBLE_EQ(reducedHeatingTemperature(21, 0, 4, 11, ReducedOperation::Continuous, 50), 21);
    EXPECT_DOUBLE_EQ(reducedHeatingTemperature(21, 0, 4, 0, ReducedOperation::SetBack, 50), 21);
    // Above the set point outside, nothing to reduce.
    EXPECT_DOUBLE_EQ(reducedHeatingTemperature(21, 25, 4, 24, ReducedOperation::SetBack, 50), 21);
    // Set-back is capped by the set-back amount; shut-down is not and drops further.
    const double setBack = reducedHeatingTemperature(21, -10, 1, 24, ReducedOperation::SetBack, 0);
    const double shutDown = reducedHeatingTemperature(21, -10, 1, 24, ReducedOperation::ShutDown, 0);
    EXPECT_DOUBLE_EQ(setBack, 20.0);
    EXPECT_NEAR(shutDown, 21 - 0.26 * 31, 1e-12);
    // A heavier building (longer time constant) cools down less.
    EXPECT_GT(reducedHeatingTemperature(21, 0, 4, 11, ReducedOperation::SetBack, 200),
              reducedHeatingTemperature(21, 0, 4, 11, ReducedOperation::SetBack, 20));
}

TEST(ZoneBalance, UtilisationFactorLimits)
{
    EXPECT_DOUBLE_EQ(utilisationFactor(0.0, 3.0), 1.0);
    EXPECT_DOUBLE_EQ(utilisationFactor(1.0, 3.0), 0.75);
    EXPECT_NEAR(utilisationFactor(0.5, 2.0), (1 - 0.25) / (1 - 0.125), 1e-12);
    // Very large ratios stay finite and tend to 1/gamma.
    const double big = utilisationFactor(1e12, 20.0);
    EXPECT_TRUE(std::isfinite(big));
    EXPECT_NEAR(big * 1e12, 1.0, 1e-6);
    // Continuous across gamma = 1.
    EXPECT_NEAR(utilisationFactor(1.0 + 1e-7, 3.0), 0.75, 1e-6);
}

TEST(ZoneBalance, MechanicalVentilationWithHeatRecoveryLowersHeatingNeed)
{
    kxtest::RecordingCalculator k;
    BuildingModel windows("W"), recovery("R");
    kxtest::OfficeBox::build(windows);
    Zone *zone = kxtest::OfficeBox::build(recovery);
    zone->ventilation().setType(VentilationType::SupplyExhaustPartial);
    zone->acConfiguration().setInteger(ackey::heatRecoveryType, 1);
    zone->acConfiguration().setNumber(ackey::heatRecoveryEfficiency, 0.8);
    k.calculator.calculate(windows);
    k.calculator.calculate(recovery);
    EXPECT_LT(recovery.zone("Z1")->results().heatingBalance.year, windows.zone("Z1")->results().heatingBalance.year);
    const AirHandlingResult &air = recovery.zone("Z1")->results().airHandling;
    EXPECT_DOUBLE_EQ(air.supplyFlow, 400.0); // the profile's 4 m³/(h m²)
    EXPECT_DOUBLE_EQ(air.exhaustFlow, 400.0);
    EXPECT_NEAR(air.supplyTemperature.month(0), 1.0 + 0.8 * 20.0, 1e-9);
    EXPECT_TRUE(air.hasResults); // a mechanical system has its air-handling results
}

TEST(ZoneBalance, NeighbourZonesExchangeHeatAndRelationsAreReported)
{
    kxtest::RecordingCalculator k;
    BuildingModel building("B");
    Zone *office = kxtest::OfficeBox::build(building, "Z1");
    Zone *store = kxtest::OfficeBox::build(building, "Z2");
    store->setProfileId("u20");
    OpaqueElement *shared = office->createElement("Z1-shared", "Trennwand");
    shared->setAdjacency(AdjacencyCode::ZoneToZoneWall, "Z1", "Z2");
    shared->setNetArea(20);
    shared->setUValue(0.5);
    office->ventilation().setExchange(50, 40, "Z2");
    KernelElement *demand = store->createDhwDemand("D1", "Dusche");
    demand->setText("coveredZone", "Z1");
    k.calculator.calculate(building);

    EXPECT_DOUBLE_EQ(office->results().transmission.otherZone, 10.0);
    const ZonePair pair = building.pair("Z2", "Z1");
    EXPECT_EQ(pair.sharedElements, 1);
    EXPECT_DOUBLE_EQ(pair.supplyFlow, 50);
    EXPECT_DOUBLE_EQ(pair.exhaustFlow, 40);
    EXPECT_EQ(building.pair("Z1", "Z2").coveredDhw, 1);
    EXPECT_EQ(building.relatedOf("Z1").size(), 2u);
    EXPECT_TRUE(building.relatedOf("unknown").empty());
}

TEST(ZoneBalance, SunProtectionCountsInTheCoolingBalanceOnly)
{
    kxtest::RecordingCalculator k;
    BuildingModel bare("A"), manual("M"), automatic("Z");
    kxtest::OfficeBox::build(bare);
    for (BuildingModel *b : {&manual, &automatic}) {
        Window *south = kxtest::OfficeBox::build(*b)->element("Z1-wall-S")->window("Z1-window-S");
        south->setNumber(windowkey::gTotal, 0.15);
        south->setInteger(windowkey::shadingControl, b == &manual ? 1 : 2);
    }
    for (BuildingModel *b : {&bare, &manual, &automatic})
        k.calculator.calculate(*b);
    const auto cooling = [](const BuildingModel &b) { return b.zone("Z1")->results().coolingBalance.year; };
    const auto heating = [](const BuildingModel &b) { return b.zone("Z1")->results().heatingBalance.year; };
    EXPECT_LT(cooling(automatic), cooling(manual));
    EXPECT_LT(cooling(manual), cooling(bare));
    EXPECT_DOUBLE_EQ(heating(automatic), heating(bare));
}

TEST(ZoneBalance, DhwDemandGetsItsReferenceValue)
{
    kxtest::RecordingCalculator k;
    BuildingModel building("B");
    Zone *zone = kxtest::OfficeBox::build(building);
    KernelElement *school = zone->createDhwDemand("D1", "Schule");
    school->setText("useIdentifier", "dhw03_School_without_showers");
    KernelElement *home = zone->createDhwDemand("D2", "Wohnen");
    home->setText("useIdentifier", "w01");
    KernelElement *unknown = zone->createDhwDemand("D3", "Unbekannt");
    unknown->setText("useIdentifier", "spa");
    k.calculator.calculate(building);
    EXPECT_DOUBLE_EQ(school->number("result.demandPerArea"), 85.0);
    EXPECT_NEAR(home->number("result.demandPerArea"), 12000.0 / 365.0, 1e-9);
    EXPECT_EQ(k.count(EventKind::Warning), 1);
    EXPECT_EQ(k.events.front().second.elementId, "D3");
}

TEST(ZoneBalance, InvalidInputIsReportedAndNeverSpreads)
{
    kxtest::RecordingCalculator k;
    BuildingModel reference("R"), broken("B");
    kxtest::OfficeBox::build(reference);
    Zone *zone = kxtest::OfficeBox::build(broken);
    OpaqueElement *negative = zone->createElement("bad-area", "Negativ");
    negative->setAdjacency(AdjacencyCode::OutsideAir);
    negative->setNetArea(-10);
    negative->setUValue(0.3);
    OpaqueElement *notANumber = zone->createElement("bad-u", "Ohne U");
    notANumber->setAdjacency(AdjacencyCode::OutsideAir);
    notANumber->setNetArea(10);
    notANumber->setUValue(std::nan(""));
    notANumber->setThermalBridgeMode(ElementBridgeMode::Entered); // no surcharge: its area alone would add one
    notANumber->setNumber(elementkey::thermalBridgeSurcharge, 0.0);
    Window *window = zone->element("Z1-wall-E")->createWindow(ElementKind::Window, "bad-window", "Fenster");
    window->setArea(2);
    window->setUValue(-1);
    k.calculator.calculate(reference);
    k.calculator.calculate(broken);

    int reported = 0;
    for (const auto &[kind, message] : k.events)
        reported += message.code == "P2-ELEMENT" ? 1 : 0;
    EXPECT_EQ(reported, 3);
    const double heating = broken.zone("Z1")->results().heatingBalance.year;
    EXPECT_TRUE(std::isfinite(heating));
    // The bad elements add nothing.
    EXPECT_DOUBLE_EQ(heating, reference.zone("Z1")->results().heatingBalance.year);
    EXPECT_DOUBLE_EQ(notANumber->number(elementkey::uValue, -1.0), -1.0);
}

TEST(ZoneBalance, WindowShareOfTheWallsWithItsTwoAreas)
{
    kxtest::RecordingCalculator k;
    BuildingModel building("B");
    Zone *zone = kxtest::OfficeBox::build(building);
    // A roof light is no window of the façade.
    Window *light = zone->element("Z1-roof")->createWindow(ElementKind::Window, "Z1-rooflight", "Oberlicht");
    light->setArea(5.0);
    light->setUValue(1.3);
    k.calculator.calculate(building);
    const ZoneEnevResult &enev = zone->results().enev;
    // Four walls of 30 m² with their windows; windows 8 + 4 + 4 + 2 = 18 m²: f_a = 18 / 120.
    EXPECT_NEAR(enev.facadeArea, 120.0, 1e-9);
    EXPECT_NEAR(enev.windowArea, 18.0, 1e-9);
    EXPECT_NEAR(enev.windowShare, 0.15, 1e-12);
}
