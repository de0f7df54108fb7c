#include "BuildingModel.h"
#include "Calculator.h"
#include "KernelFixture.h"
#include "KernelStandIns.h"
#include "KernelVersion.h"
#include "ReferenceModule.h"
#include "TKernelBuilding.h"
#include "TKernelGenerationUnits.h"
#include "TQDBuildingResult.h"
#include "TKXEnergySource.h"
#include "TQDRefBuilding.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

TEST(KernelStart, StartsOnTheShippedDataAndRefusesWhatItCannotUse)
{
    TKernelFactory *factory = TKernelFactory::Create(kernelDataFolder());
    EXPECT_EQ(factory->strGetKernelVersion(), QString::fromLatin1(din18599::kKernelVersionText));
    EXPECT_TRUE(factory->oGetCalculator()->isInitialised());
    EXPECT_FALSE(factory->bCalculated());
    kxFree(factory);

    QTemporaryDir empty;
    for (const QString &folder : {empty.path(), QString()}) {
        try {
            kxFree(TKernelFactory::Create(folder));
            ADD_FAILURE() << "started on " << folder.toStdString();
        } catch (const ENoKernel &error) {
            // The text comes first; the place and the class follow on lines of their own.
            EXPECT_TRUE(error.message().startsWith(TKernelFactory::kKernelNotInitialised)) << error.what();
        }
    }
}

TEST(KernelStart, TheVersionCheckAsksForTheInterfaceLevel)
{
    EXPECT_TRUE(TKernelFactory::bIsAcceptedVersion(QString::fromLatin1(din18599::kKernelVersionText)));
    EXPECT_TRUE(TKernelFactory::bIsAcceptedVersion("x 2.1.11-beta"));
    EXPECT_FALSE(TKernelFactory::bIsAcceptedVersion("2.1.1"));
    EXPECT_FALSE(TKernelFactory::bIsAcceptedVersion(QString()));
    EXPECT_EQ(TKernelFactory::kWrongVersion, "Es wurde ein Rechenkern mit der falschen Version gefunden.");
}

// The class table by exact class, with the rows that look up the parent chain.
class ClassTable : public KernelProject
{
};

TEST_F(ClassTable, EveryRowGivesItsTransferClassAndNothingElseGetsOne)
{
    using namespace standin;
    const std::pair<TKXDBObject *, const char *> rows[] = {
        {building, "TKernelBuilding"},
        {make<TQDRefBuilding>(variant), "TKernelRefBuilding"},
        {make<::TQDKernelProfile>(building), "TKernelUserProfile"},
        {make<::TQDZone>(building), "TKernelZone"},
        {make<::TQDPartialUse>(building), "TKernelPartialUse"},
        {make<::TQDDHWDemand>(building), "TKernelDHWDemand"},
        {make<::TQDLighteningDomain>(building), "TKernelLighteningDomain"},
        {make<::TQDLighteningArtificialLight>(building), "TKernelArtificialLight"},
        {make<::TQDConstructionElement>(building), "TKernelConstructionElement"},
        {make<::TQDVentilation>(building), "TKernelVentilation"},
        {make<TQDGUHeating>(building), "TKernelGenerationUnitHeating"},
        {make<TQDGUCooling>(building), "TKernelGenerationUnitCooling"},
        {make<TQDGUDHW>(building), "TKernelGenerationUnitDHW"},
        {make<TQDGUACS>(building), "TKernelGenerationUnitACS"},
        {make<TQDGeneratorCooling>(building), "TKernelGeneratorCooling"},
        {make<TQDCircuitPumpPrimaryCircuit>(building), "TKernelPumpPrimaryCircuit"},
        {make<TQDCircuitPumpReCooling>(building), "TKernelPumpReCooling"},
        {make<TQDCircuitPumpHeatDHW>(building), "TKernelPumpHeating"},
        {make<TQDCircuitPumpColdWater>(building), "TKernelPumpColdWater"},
        {make<TQDStorage>(building), "TKernelStorage"},
        {make<TQDCircuitHeat>(building), "TKernelCircuitHeating"},
        {make<TQDCircuitDHW>(building), "TKernelCircuitDHW"},
        {make<TQDCircuitCold>(building), "TKernelCircuitCooling"},
        {make<TQDCircuitHeatWaterAC>(building), "TKernelCircuitHeatWaterAC"},
        {make<TQDCircuitHeatWaterChiller>(building), "TKernelCircuitHeatWaterChiller"},
        {make<TQDCircuitColdWaterAC>(building), "TKernelCircuitColdWaterAC"},
        {make<TQDCircuitColdAir>(building), "TKernelCircuitColdAir"},
        {make<TQDCircuitHeatAir>(building), "TKernelCircuitHeatAir"},
        {make<TQDCircuitEmissionColdAir>(building), "TKernelEmissionColdAir"},
        {make<TQDCircuitEmissionHeatAir>(building), "TKernelEmissionHeatAir"},
        {make<TQDCircuitEmissionHeating>(building), "TKernelEmissionHeating"},
        {make<TQDCircuitEmissionDHW>(building), "TKernelEmissionDHW"},
        {make<TQDCircuitEmissionCold>(building), "TKernelEmissionCooling"},
        {make<TQDCircuitEmissionHeatWaterForAC>(building), "TKernelEmissionHeatWaterAC"},
        {make<TQDCircuitEmissionHeatWaterForChiller>(building), "TKernelEmissionHeatWaterChiller"},
        {make<TQDCircuitEmissionColdWaterForAC>(building), "TKernelEmissionColdWaterAC"},
        {make<TQDCircuitDistributionHeatAir>(building), "TKernelDistributionHeatAir"},
        {make<TQDCircuitDistributionColdAir>(building), "TKernelDistributionColdAir"},
        {make<TQDCircuitDistributionCooling>(building), "TKernelDistributionCooling"},
        {make<TQDCircuitDistributionHeatWaterAC>(building), "TKernelDistributionHeatWaterAC"},
        {make<TQDCircuitDistributionHeatWaterChiller>(building), "TKernelDistributionHeatWaterChiller"},
        {make<TQDCircuitDistributionColdWaterAC>(building), "TKernelDistributionColdWaterAC"},
        {make<TQDCircuitPipeHeatDHW>(building), "TKernelPipeHeating"},
        // No transfer object: a subclass of a listed class, a generator or distribution outside its units.
        {make<TQDZoneSubclass>(building), ""},
        {make<TQDGeneratorHeat>(building), ""},
        {make<TQDCircuitDistributionHeatDHW>(building), ""},
        {variant, ""},
    };
    for (const auto &[object, expected] : rows)
        EXPECT_EQ(TKernelFactory::strTransferClassFor(object), QLatin1String(expected))
            << object->metaObject()->className();
}

TEST_F(ClassTable, GeneratorsAndDistributionsGoByTheUnitOrCircuitAboveThem)
{
    using namespace standin;
    auto *heating = make<TQDGUHeating>(building);
    auto *dhw = make<TQDGUDHW>(building);
    auto *circuitHeat = make<TQDCircuitHeat>(building);
    auto *circuitDhw = make<TQDCircuitDHW>(building);
    EXPECT_EQ(TKernelFactory::strTransferClassFor(make<TQDGeneratorHeat>(heating)), "TKernelGeneratorHeating");
    EXPECT_EQ(TKernelFactory::strTransferClassFor(make<TQDGeneratorHeat>(dhw)), "TKernelGeneratorDHW");
    // The DHW test comes second and wins where both stand in the chain.
    EXPECT_EQ(TKernelFactory::strTransferClassFor(make<TQDGeneratorHeat>(make<TQDGUDHW>(heating))),
              "TKernelGeneratorDHW");
    EXPECT_EQ(TKernelFactory::strTransferClassFor(make<TQDCircuitDistributionHeatDHW>(circuitHeat)),
              "TKernelDistributionHeating");
    EXPECT_EQ(TKernelFactory::strTransferClassFor(make<TQDCircuitDistributionHeatDHW>(circuitDhw)),
              "TKernelDistributionDHW");
    // An energy carrier only when it stands in its parent's list.
    auto *listed = make<TKXEnergySource>(building);
    EXPECT_EQ(TKernelFactory::strTransferClassFor(listed), "TKernelEnergySource");
    auto *loose = kxCreate<TKXEnergySource>();
    EXPECT_EQ(TKernelFactory::strTransferClassFor(loose), "");
    kxFree(loose);
}

TEST_F(ClassTable, TheBuildingsTransferObjectIsMadeAttachedListedAndLinked)
{
    auto *kernel = dynamic_cast<TKernelBuilding *>(building->oGetKernelObject());
    ASSERT_NE(kernel, nullptr);
    EXPECT_EQ(kernel->oGetFactory(), factory);
    EXPECT_TRUE(factory->kernelObjects().contains(kernel));
    ASSERT_NE(kernel->oGetModel(), nullptr);
    EXPECT_EQ(kernel->oGetModel()->id(), building->strGetElementID().toStdString());
    EXPECT_EQ(kernel->GetaElementID(), building->strGetElementID());
    // The class table goes by the class name: a stand-in of a heating unit gets the unit's transfer object.
    auto *unit = make<standin::TQDGUHeating>(building);
    EXPECT_NE(dynamic_cast<TKernelGenerationUnitHeating *>(unit->oGetKernelObject()), nullptr);

    // Removed from the kernel it leaves the list but is not lost: closing the project frees it with the others
    // and unlinks it from its model object.
    const QPointer<TKernelBuilding> guard(kernel);
    kernel->pRemoveFromKernel();
    EXPECT_FALSE(factory->kernelObjects().contains(kernel));
    kernel->pRemoveFromKernel();
    EXPECT_FALSE(guard.isNull());
    factory->pClearKernelObjects();
    EXPECT_TRUE(factory->kernelObjects().isEmpty());
    EXPECT_TRUE(guard.isNull());
    EXPECT_EQ(building->oGetKernelObject(), nullptr);
}

TEST_F(ClassTable, ATransferObjectNeverAttachedLeavesTheListAlone)
{
    const qsizetype before = factory->kernelObjects().size();
    auto *loose = new TKernelObject(building);
    loose->AfterConstruction();
    loose->pRemoveFromKernel();
    EXPECT_EQ(factory->kernelObjects().size(), before);
    kxFree(loose);
}

// The calculation run of one building against the kernel library.
class CalculationRun : public KernelProject
{
protected:
    TQDRefBuilding *makeRefBuilding()
    {
        auto *ref = make<TQDRefBuilding>(variant);
        building->SetoRefBuilding(ref);
        return ref;
    }
    void referenceStatus(int status)
    {
        factory->SetReferenceStep([this, status](const din18599::BuildingModel &) {
            factory->oGetCalculator()->events().setRefStepStatus(std::int16_t(status));
            return std::make_unique<din18599::BuildingModel>("idReference", "Referenz");
        });
    }
    int calculations() const { return int(factory->runRecord().count("calculate")); }
};

TEST_F(CalculationRun, ABuildingWithoutZonesIsCalculatedAndItsIterationsRead)
{
    building->SetbCalculate(true);
    factory->CalculateBuilding(building);
    EXPECT_FALSE(building->GetbCalculate());
    EXPECT_TRUE(factory->bCalculated());
    const din18599::BuildingIterationResult &iterations = factory->oGetKernelBuilding()->iterations();
    TQDBuildingResult *result = building->GetoBuildingResults();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->GetiNumberOfIterations(), iterations.iterations);
    EXPECT_EQ(result->GetoStringListQ_h_b().size(), qsizetype(iterations.heatingNeed.size()));
    EXPECT_EQ(result->GetoStringListQ_h_bStepwise().size(), qsizetype(iterations.heatingNeedStepwise.size()));
    EXPECT_EQ(result->GetoStringListQ_c_b().size(), qsizetype(iterations.coolingNeed.size()));
    EXPECT_EQ(result->GetoStringListQ_c_bStepwise().size(), qsizetype(iterations.coolingNeedStepwise.size()));
    // Without a reference building the building is always calculated twice.
    EXPECT_EQ(calculations(), 2);
    EXPECT_EQ(factory->runRecord().first(), "clearResults");
    EXPECT_EQ(factory->runRecord().last(), "read objects");
}

TEST_F(CalculationRun, TheReferenceStepDecidesOnTheSecondCalculationAndOnReading)
{
    makeRefBuilding();
    struct Case
    {
        bool certification;
        int status;
        int calculations;
        bool readInReferenceStep;
    };
    const Case cases[] = {{true, 0, 1, true}, {false, 0, 2, true}, {false, 1, 1, false}, {true, 1, 1, false}};
    for (const Case &c : cases) {
        variant->SetbCertificationMode(c.certification);
        referenceStatus(c.status);
        factory->CalculateBuilding(building);
        const QStringList &record = factory->runRecord();
        EXPECT_EQ(calculations(), c.calculations) << record.join(", ").toStdString();
        EXPECT_EQ(record.contains("read building"), c.readInReferenceStep);
        EXPECT_EQ(factory->oGetRefBuildingModel() != nullptr, c.readInReferenceStep);
        // Step 8 reads whatever the reference step said.
        EXPECT_EQ(record.last(), "read objects");
    }
    // The kernel's own reference module answers "not calculated" until it derives the reference building.
    factory->SetReferenceStep({});
    factory->CalculateBuilding(building);
    EXPECT_TRUE(factory->runRecord().contains(QStringLiteral("reference %1").arg(din18599::ReferenceModule::kStatusNotCalculated)));
}

TEST_F(CalculationRun, TheReferenceBuildingsIterationsReachItsBuildingResult)
{
    TQDRefBuilding *ref = makeRefBuilding();
    for (int status : {1, 0}) {
        factory->SetReferenceStep([this, status](const din18599::BuildingModel &) {
            factory->oGetCalculator()->events().setRefStepStatus(std::int16_t(status));
            auto model = std::make_unique<din18599::BuildingModel>("idReference", "Referenz");
            din18599::BuildingIterationResult &record = model->iterations();
            record.iterations = 3;
            record.heatingNeed = {1000.0, 1100.0, 1101.0};
            record.heatingNeedStepwise = {1000.0, 100.0, 1.0};
            record.coolingNeed = record.coolingNeedStepwise = {0.0, 0.0, 0.0};
            return model;
        });
        factory->CalculateBuilding(building);
        TQDBuildingResult *result = ref->GetoBuildingResults();
        ASSERT_NE(result, nullptr);
        // A reference step that failed leaves nothing to read.
        EXPECT_EQ(result->GetiNumberOfIterations(), status == 0 ? 3 : 0) << status;
        EXPECT_EQ(result->GetoStringListQ_h_b().size(), status == 0 ? 3 : 0) << status;
        EXPECT_EQ(result->GetoStringListQ_h_bStepwise().size(), status == 0 ? 3 : 0) << status;
    }
}

TEST_F(CalculationRun, TheExportedModelFilesAreWellFormedXml)
{
    makeRefBuilding();
    referenceStatus(0);
    factory->CalculateBuilding(building);
    QTemporaryDir dir;
    const QString base = dir.filePath("Projekt.Kernel");
    factory->ExportKernelModel(base);
    for (const QString &file : {base + ".xml", base + ".soap", base + "RefBuilding.xml"}) {
        ASSERT_TRUE(QFileInfo::exists(file)) << file.toStdString();
        QProcess lint;
        lint.start("xmllint", {"--noout", "--nonet", file});
        ASSERT_TRUE(lint.waitForFinished(30000));
        EXPECT_EQ(lint.exitCode(), 0) << lint.readAllStandardError().toStdString();
    }
}
