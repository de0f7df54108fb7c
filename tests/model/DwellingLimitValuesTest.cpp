#include "ModelFixtures.h"
#include "TKXObject.h"
#include "TQDBuilding.h"
#include "TQDObjectResults.h"
#include "TQDSummaryResults.h"
#include "TQDVariant.h"
#include "TQDZone.h"
#include "TQDZones.h"
#include "TWBKernelFactory.h"

#include <gtest/gtest.h>

using TWBKernelFactory::DwellingLimitInputs;

namespace {

struct LimitCase
{
    const char *what;
    double aToVe;
    double electricShare;
    int buildingType;
    double htMax;
    double qpMax;
};

// A_N 400 throughout: 2600 / (100 + 400) = 5.2.
const LimitCase limitCases[] = {
    {"A/Ve below 0.2", 0.1, 0, 0, 1.05, 66 + 5.2},
    {"A/Ve exactly 0.2: the middle formula", 0.2, 0, 0, 0.3 + 0.75, 50.94 + 15.058 + 5.2},
    {"A/Ve 0.5", 0.5, 0, 0, 0.6, 50.94 + 37.645 + 5.2},
    {"A/Ve 1.0", 1.0, 0, 0, 0.45, 50.94 + 75.29 + 5.2},
    {"A/Ve exactly 1.05", 1.05, 0, 0, 0.44, 130 + 5.2},
    {"A/Ve above 1.05", 1.6, 0, 0, 0.44, 130 + 5.2},
    {"electric DHW exactly 50 % is not mostly electric", 0.5, 50, 0, 0.6, 93.785},
    {"electric DHW 51 %, middle", 0.5, 51, 0, 0.6, 68.74 + 37.645},
    {"electric DHW 51 %, below 0.2", 0.1, 51, 0, 1.05, 83.8},
    {"electric DHW 51 %, at 1.05", 1.05, 51, 0, 0.44, 147.79},
    {"building type 1 multiplies both by 1.4", 0.5, 0, 1, 0.84, 93.785 * 1.4},
    {"building type 2 does not", 0.5, 0, 2, 0.6, 93.785},
};

} // namespace

TEST(DwellingLimitValues, FollowTheRequirementCurvesOverTheCompactness)
{
    for (const LimitCase &c : limitCases) {
        DwellingLimitInputs inputs;
        inputs.aToVe = c.aToVe;
        inputs.buildingVe = 1000;
        inputs.netFloorArea = 400;
        inputs.buildingType = c.buildingType;
        inputs.hasCarrierResults = true;
        inputs.electricDhwShare = c.electricShare;
        EXPECT_NEAR(TWBKernelFactory::nGetHTMax(inputs), c.htMax, 1e-9) << c.what;
        EXPECT_NEAR(TWBKernelFactory::nGetQPMax(inputs), c.qpMax, 1e-9) << c.what;
    }
}

TEST(DwellingLimitValues, NoGrossVolumeOrNoCarrierResultsGiveZero)
{
    for (int type : {0, 1}) {
        DwellingLimitInputs inputs;
        inputs.aToVe = 0.5;
        inputs.netFloorArea = 400;
        inputs.buildingType = type;
        inputs.hasCarrierResults = true;
        EXPECT_EQ(TWBKernelFactory::nGetHTMax(inputs), 0) << type;
        EXPECT_EQ(TWBKernelFactory::nGetQPMax(inputs), 0) << type;
        inputs.buildingVe = -1;
        EXPECT_EQ(TWBKernelFactory::nGetHTMax(inputs), 0) << type;
        EXPECT_EQ(TWBKernelFactory::nGetQPMax(inputs), 0) << type;
    }
    DwellingLimitInputs noCarriers;
    noCarriers.aToVe = 0.5;
    noCarriers.buildingVe = 1000;
    noCarriers.netFloorArea = 400;
    noCarriers.buildingType = 1;
    EXPECT_EQ(TWBKernelFactory::nGetQPMax(noCarriers), 0);
    EXPECT_NEAR(TWBKernelFactory::nGetHTMax(noCarriers), 0.84, 1e-9);
}

TEST(DwellingLimitValues, ACorrectedRowChangesOnlyItsOwnValues)
{
    TWBKernelFactory::DwellingLimitTable table = TWBKernelFactory::dwellingLimitTable();
    table.primaryEnergyElectricDhw = {88.0, 72.94, 75.29, 0, 152.0, false};
    DwellingLimitInputs inputs;
    inputs.aToVe = 0.5;
    inputs.buildingVe = 1000;
    inputs.netFloorArea = 400;
    inputs.hasCarrierResults = true;
    inputs.electricDhwShare = 80;
    EXPECT_NEAR(TWBKernelFactory::nGetQPMax(inputs, table), 110.585, 1e-9);
    inputs.electricDhwShare = 0;
    EXPECT_NEAR(TWBKernelFactory::nGetQPMax(inputs, table), 93.785, 1e-9);
}

namespace {

class DwellingLimitBuildingTest : public ModelTest
{
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        variant = makeVariant();
        context->currentVariant = variant;
        building = variant->oGetBuilding();
        ASSERT_NE(building, nullptr);
        // Net floor area 400 m², envelope 700 m², gross volume 1200 m³, net volume 900 m³.
        building->pSetKernelSizes(400, 700, 1200, 900);
    }
    TQDZone *addZone(double envelope, double volume)
    {
        if (!zones)
            zones = make<TQDZones>(building);
        TQDZone *zone = zones->AddNewZone();
        zone->SetnV_e(TKXCurrency(volume));
        // The residential transmission list, as the residential route would fill it.
        auto *element = kxCreate<TQDHTResult>();
        element->SetaName(QStringLiteral("Außenwand"));
        element->SetnA(TKXCurrency(envelope));
        zone->oGetWBHTResultList()->oByConstructionType()->pAddHTResult(element);
        element->Free();
        return zone;
    }
    // The building's own per-carrier figures, as the residential route leaves them.
    TQDWBEnergySourceResultContainer *addCarrierResults(double electricShare)
    {
        auto *carriers = building->oGetObjectResults()->oGetChildOfClass<TQDWBEnergySourceResultContainer>(true);
        if (!carriers) {
            carriers = kxCreate<TQDWBEnergySourceResultContainer>();
            building->oGetObjectResults()->pAddChild(carriers);
        }
        carriers->SetnTWWbyidElectrical(TKXCurrency(electricShare));
        return carriers;
    }

    TQDVariant *variant = nullptr;
    TQDBuilding *building = nullptr;
    TQDZones *zones = nullptr;
};

} // namespace

TEST_F(DwellingLimitBuildingTest, CompactnessComesFromTheFirstZonesEnvelopeAndVolume)
{
    addZone(500, 1000);   // A/Ve 0.5
    addZone(100, 1000);   // A/Ve 0.1 of a second zone is not read
    EXPECT_NEAR(TWBKernelFactory::nGetHTMax(building), 0.6, 1e-9);
    EXPECT_EQ(TWBKernelFactory::nGetQPMax(building), 0);   // no per-carrier results in this bare building

    addCarrierResults(0);
    EXPECT_NEAR(TWBKernelFactory::nGetQPMax(building), 93.785, 1e-9);
    building->SeteBuildingType(1);
    EXPECT_NEAR(TWBKernelFactory::nGetHTMax(building), 0.84, 1e-9);
    EXPECT_NEAR(TWBKernelFactory::nGetQPMax(building), 93.785 * 1.4, 1e-9);
}

TEST_F(DwellingLimitBuildingTest, TheEnvelopeIsTheResidentialTransmissionListsArea)
{
    TQDZone *zone = addZone(0, 1000);
    // The figures the kernel's elements leave in the zone's other list are no residential envelope.
    auto *element = kxCreate<TQDHTResult>();
    element->SetaName(QStringLiteral("Dach"));
    element->SetnA(TKXCurrency(500));
    zone->oGetHTResultList()->oByConstructionType()->pAddHTResult(element);
    EXPECT_NEAR(TWBKernelFactory::nGetHTMax(building), 1.05, 1e-9);   // A/Ve 0
    // Both containers of the residential list hold the same elements: only the first counts.
    zone->oGetWBHTResultList()->oByConstructionType()->pAddHTResult(element);
    zone->oGetWBHTResultList()->oIgnore()->pAddHTResult(element);
    element->Free();
    EXPECT_NEAR(TWBKernelFactory::nGetHTMax(building), 0.6, 1e-9);    // A/Ve 0.5
}

TEST_F(DwellingLimitBuildingTest, AZoneWithoutVolumeCountsAsVeryCompact)
{
    addZone(500, 0);
    addCarrierResults(60);
    EXPECT_NEAR(TWBKernelFactory::nGetHTMax(building), 1.05, 1e-9);
    EXPECT_NEAR(TWBKernelFactory::nGetQPMax(building), 83.8, 1e-9);
}

TEST_F(DwellingLimitBuildingTest, ABuildingWithoutZonesOrGrossVolumeGivesZero)
{
    addCarrierResults(0);
    EXPECT_EQ(TWBKernelFactory::nGetHTMax(building), 0);
    EXPECT_EQ(TWBKernelFactory::nGetQPMax(building), 0);
    make<TQDZones>(building);   // an empty zone list
    EXPECT_EQ(TWBKernelFactory::nGetHTMax(building), 0);
    EXPECT_EQ(TWBKernelFactory::nGetQPMax(building), 0);

    addZone(500, 1000);
    building->pSetKernelSizes(400, 700, 0, 0);
    building->SeteBuildingType(1);
    EXPECT_EQ(TWBKernelFactory::nGetHTMax(building), 0);
    EXPECT_EQ(TWBKernelFactory::nGetQPMax(building), 0);
    EXPECT_EQ(TWBKernelFactory::nGetHTMax(nullptr), 0);
}
