// Hot-water need after DIN V 18599-8/-10: the daily demand times the month's days of use, counted in
// the zone that covers it.
#include "KernelTestSupport.h"

#include <gtest/gtest.h>

using namespace din18599;

namespace {
constexpr std::array<double, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
}

TEST(DhwNeed, PerPersonDemandTimesUsageDays)
{
    kxtest::RecordingCalculator k;
    BuildingModel building("B");
    Zone *zone = kxtest::OfficeBox::build(building);
    KernelElement *demand = zone->createDhwDemand("D1", "Duschen");
    demand->setNumber(dhwkey::demandPerPerson, 500.0); // 0.5 kWh per person and day
    demand->setNumber(dhwkey::persons, 20.0);
    k.calculator.calculate(building);

    // 0.5 kWh · 20 persons = 10 kWh per day of use; u01 has 250 · d_m / 365 days of use in month m.
    const ZoneResults &r = zone->results();
    for (int m = 0; m < 12; ++m) {
        SCOPED_TRACE(m + 1);
        const double expected = 10.0 * 250.0 * kDays[m] / 365.0;
        EXPECT_NEAR(demand->monthly(dhwkey::need, m), expected, 1e-9);
        EXPECT_NEAR(r.net.uses.dhw.month(m), expected, 1e-9);
    }
    EXPECT_NEAR(r.net.uses.dhw.year, 2500.0, 1e-9);
    EXPECT_NEAR(r.net.fractions.dhw.year, 2500.0, 1e-9);
    EXPECT_NEAR(building.netEnergy().uses.dhw.year, 2500.0, 1e-9);
    // Hot water is no heat source of the room balance.
    BuildingModel plain("P");
    kxtest::OfficeBox::build(plain);
    k.calculator.calculate(plain);
    EXPECT_DOUBLE_EQ(plain.zone("Z1")->results().heatingBalance.year, r.heatingBalance.year);
}

TEST(DhwNeed, ReferenceValuesPerAreaAndYear)
{
    kxtest::RecordingCalculator k;
    BuildingModel building("B");
    Zone *zone = kxtest::OfficeBox::build(building);
    KernelElement *school = zone->createDhwDemand("D1", "Schule");
    school->setText(dhwkey::useIdentifier, "dhw03_School_without_showers");
    school->setNumber(dhwkey::area, 40.0);
    k.calculator.calculate(building);
    // 85 Wh/(m² d) · 40 m² = 3.4 kWh per day of use.
    EXPECT_NEAR(school->number(dhwkey::needYear), 3.4 * 250.0, 1e-9);

    // Residential: 12 kWh/(m² a) spread over the 365 days of use of w01.
    BuildingModel home("H");
    Zone *flat = kxtest::OfficeBox::build(home);
    flat->setProfileId("w01");
    flat->createDhwDemand("D1", "Wohnen")->setText(dhwkey::useIdentifier, "w01");
    k.calculator.calculate(home);
    EXPECT_NEAR(flat->results().net.uses.dhw.year, 12.0 * 100.0, 1e-6);
}

TEST(DhwNeed, DemandCoveredByAnotherZoneCountsThere)
{
    kxtest::RecordingCalculator k;
    BuildingModel building("X");
    Zone *a = kxtest::OfficeBox::build(building, "A");
    Zone *b = kxtest::OfficeBox::build(building, "B");
    KernelElement *demand = a->createDhwDemand("D1", "Teeküche");
    demand->setNumber(dhwkey::demandPerPerson, 500.0);
    demand->setNumber(dhwkey::persons, 20.0);
    demand->setText(dhwkey::coveredZone, "B");
    k.calculator.calculate(building);
    EXPECT_DOUBLE_EQ(a->results().net.uses.dhw.year, 0.0);
    EXPECT_NEAR(b->results().net.uses.dhw.year, 2500.0, 1e-9);
    EXPECT_EQ(building.pair("B", "A").coveredDhw, 1);

    // A removed demand changes no result.
    ASSERT_TRUE(a->removeDhwDemand("D1"));
    k.calculator.calculate(building);
    EXPECT_DOUBLE_EQ(b->results().net.uses.dhw.year, 0.0);
}

TEST(DhwNeed, TheEnEVThresholdPerPersonAppliesToTheCertificate)
{
    // EnEV: hot water by persons counts for the certificate only from 0.2 kWh per person and day.
    // key: Wh per person and day, certificate mode; expected year need of 20 persons on 250 days of use
    struct Case
    {
        double perPerson;
        bool certificate;
        double year;
        bool warned;
    };
    const Case cases[] = {
        {150.0, true, 0.0, true},
        {199.0, true, 0.0, true},
        {200.0, true, 0.2 * 20.0 * 250.0, false},
        {150.0, false, 0.15 * 20.0 * 250.0, false},
    };
    for (const Case &c : cases) {
        kxtest::RecordingCalculator k;
        BuildingModel building("B");
        Zone *zone = kxtest::OfficeBox::build(building);
        zone->usage().setFlag(usagekey::certificationMode, c.certificate);
        KernelElement *demand = zone->createDhwDemand("D1", "Teeküche");
        demand->setNumber(dhwkey::demandPerPerson, c.perPerson);
        demand->setNumber(dhwkey::persons, 20.0);
        k.calculator.calculate(building);
        EXPECT_NEAR(zone->results().net.uses.dhw.year, c.year, 1e-9) << c.perPerson << " " << c.certificate;
        bool warned = false;
        for (const auto &[kind, m] : k.events)
            warned |= m.code == "P8-DHW-THRESHOLD" && m.elementId == "D1";
        EXPECT_EQ(warned, c.warned) << c.perPerson << " " << c.certificate;
    }
}

TEST(DhwNeed, ADemandByAreaWithoutAnAreaOfItsOwnTakesTheZonesNetFloorArea)
{
    // 85 Wh/(m² d) of a school without showers on the zone's 100 m²: 8.5 kWh per day of use, whether
    // the area is missing or given as 0.
    for (bool zero : {false, true}) {
        kxtest::RecordingCalculator k;
        BuildingModel building("B");
        Zone *zone = kxtest::OfficeBox::build(building);
        KernelElement *school = zone->createDhwDemand("D1", "Schule");
        school->setText(dhwkey::useIdentifier, "dhw03_School_without_showers");
        school->setInteger(dhwkey::basis, 1);
        if (zero)
            school->setNumber(dhwkey::area, 0.0);
        k.calculator.calculate(building);
        EXPECT_NEAR(school->number(dhwkey::needYear), 8.5 * 250.0, 1e-9) << zero;
    }
}
