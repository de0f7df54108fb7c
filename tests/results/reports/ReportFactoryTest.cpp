#include "ClassRegistry.h"
#include "ReportClasses.h"
#include "ReportDataProviders.h"
#include "ReportKinds.h"
#include "SampleProject.h"
#include "TBADataSetObjekt.h"
#include "TKXBADataSet.h"
#include "TKXChart.h"
#include "TKXDataProvider.h"
#include "TQDBuilding.h"
#include "TQDObjectFactory.h"
#include "TQDReportObjectFactory.h"
#include "TQDTechnicHelper.h"
#include "TQDTechnicHelperGU.h"
#include "TQDTechnicHelperGUHeatingDHW.h"
#include "TQDVariant.h"
#include "TQDVariants.h"
#include "TQDZone.h"

#include <gtest/gtest.h>

#include <QFileInfo>

#include <memory>
#include <stdexcept>

namespace {

class ReportFactory : public ::testing::Test
{
protected:
    void SetUp() override
    {
        registerReportClasses(ClassRegistry::instance());
        factory = kxCreate<TQDReportObjectFactory>(sample.context());
    }
    void TearDown() override { kxFree(factory); }

    SampleProject sample;
    TQDReportObjectFactory *factory = nullptr;
};

TEST_F(ReportFactory, KeysNameTheirProviderAndItsCacheEntry)
{
    struct Case
    {
        QStringList keys;   // all give one provider
        QString name;       // its name and cache key
        int instances;
    };
    const QList<Case> cases = {
        {{QStringLiteral("zonesEP"), QStringLiteral("x;zonesEP"), QStringLiteral("ZONESEP")}, QStringLiteral("zonesEP"), 2},
        {{QStringLiteral("par13"), QStringLiteral("y;par13")}, QStringLiteral("par13"), 1},
        {{QStringLiteral("WohnbauMain"), QStringLiteral("{V};WohnbauMain")}, QStringLiteral("WohnbauMain"), 2},
        {{QStringLiteral("variants"), QStringLiteral("VARIANTS")}, QStringLiteral("variants"), 2},
    };
    for (const Case &c : cases) {
        const int before = factory->iGetProviderCount();
        TKXDataProvider *first = factory->oGetDataProvider(c.keys.first());
        ASSERT_NE(first, nullptr) << c.name.toStdString();
        EXPECT_EQ(first->aName, c.name);
        EXPECT_EQ(first->iGetInstanceCount(), c.instances) << c.name.toStdString();
        for (const QString &key : c.keys)
            EXPECT_EQ(factory->oGetDataProvider(key), first) << key.toStdString();
        EXPECT_EQ(factory->iGetProviderCount(), before + 1) << c.name.toStdString();
    }

    // The zones of another variant: the selector names the variant.
    TKXDataProvider *mainZones = factory->oGetDataProvider(sample.mainVariant()->GetaGUID() + QStringLiteral(";zones"));
    ASSERT_NE(mainZones, nullptr);
    EXPECT_EQ(mainZones->oGetInstance(0)->oObject, SampleProject::zonesOf(sample.mainBuilding()).first());
    EXPECT_NE(factory->oGetDataProvider(QStringLiteral("zonesEP")), mainZones);
}

TEST_F(ReportFactory, UnknownNamesGiveTheDefaultProviderAndEmptyNamesNone)
{
    TKXDataProvider fallback;
    EXPECT_EQ(factory->oGetDataProvider(QStringLiteral("Unbekannt")), nullptr);
    factory->oDefaultProvider = &fallback;
    EXPECT_EQ(factory->oGetDataProvider(QStringLiteral("Unbekannt")), &fallback);
    EXPECT_EQ(factory->oGetDataProvider(QStringLiteral("{Z};Unbekannt")), &fallback);
    EXPECT_EQ(factory->oGetDataProvider(QStringLiteral("x;")), nullptr);
    EXPECT_EQ(factory->oGetDataProvider(QString()), nullptr);
    EXPECT_EQ(factory->iGetProviderCount(), 0);
    factory->pClearProviders();
    EXPECT_EQ(factory->oDefaultProvider, nullptr);
}

// A row of the report table that names a template or provider the program does not ship would show only
// when that report, for that kind of building, is printed.
TEST_F(ReportFactory, EveryReportsTemplatesAndProvidersExist)
{
    for (const ReportKind &kind : ReportKinds::all()) {
        SCOPED_TRACE(kind.caption.toStdString());
        for (const QString &file : {kind.source.templateFile, kind.residential.templateFile, kind.simplifiedFile})
            if (!file.isEmpty())
                EXPECT_TRUE(QFileInfo::exists(QStringLiteral(KX_SOURCE_DATA_DIR "/reports/originals/") + file))
                    << file.toStdString();
        for (const QString &provider : {kind.source.provider, kind.residential.provider})
            if (!provider.isEmpty()) {
                TKXDataProvider *made = factory->oGetDataProvider(provider);
                ASSERT_NE(made, nullptr) << provider.toStdString();
                EXPECT_EQ(made->aName, provider);
            }
        factory->pClearProviders();
    }
}

TEST_F(ReportFactory, ProvidersAreBuiltOncePerReport)
{
    TQDZone *office = SampleProject::zonesOf(sample.currentBuilding()).first();
    const QString key = office->GetaGUID() + QStringLiteral(";constelements");
    TKXDataProvider *elements = factory->oGetDataProvider(key);
    ASSERT_NE(elements, nullptr);
    ASSERT_FALSE(elements->bIsEmpty());
    const QPointer<TKXBADataSet> firstSet = elements->oGetInstance(0)->oDataSets.item(0);
    EXPECT_EQ(factory->oGetDataProvider(key), elements);
    EXPECT_EQ(factory->iGetProviderCount(), 1);

    factory->pClearProviders();
    EXPECT_TRUE(firstSet.isNull());   // freed with its provider
    EXPECT_EQ(factory->iGetProviderCount(), 0);
    TKXDataProvider *again = factory->oGetDataProvider(key);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->iGetInstanceCount(), 4);   // wall, its window, roof, floor slab
    EXPECT_EQ(again->oGetInstance(0)->oDataSets.item(0)->aDataSetName, QStringLiteral("ConstElement"));
    EXPECT_EQ(factory->iGetProviderCount(), 1);
}

TEST_F(ReportFactory, MainProviderHoldsTheBuildingsDataSetsAndCharts)
{
    TKXDataProvider *main = factory->oGetDataProvider(QStringLiteral("par13"));
    ASSERT_NE(main, nullptr);
    ASSERT_EQ(main->iGetInstanceCount(), 1);
    const TKXDataProviderInstance *instance = main->oGetInstance(0);
    EXPECT_EQ(instance->aKey, QString());
    EXPECT_EQ(instance->aCaption, QString());
    // Not in the simplified procedure: no "Zone".
    EXPECT_EQ(instance->oDataSets.names(), (QStringList{QStringLiteral("TechnicSum"), QStringLiteral("Object"),
                                                        QStringLiteral("Energiebedarf"),
                                                        QStringLiteral("Energiebedarf_Bruto")}));
    EXPECT_EQ(instance->oCharts.names(), (QStringList{QStringLiteral("PrimaryEnergyScale"), QStringLiteral("Energieträger"),
                                                     QStringLiteral("Energieaufteilung"), QStringLiteral("Variantenvergleich")}));
    ASSERT_NE(factory->oObjectDataSet, nullptr);
    EXPECT_EQ(factory->oObjectDataSet.data(), instance->oDataSets.find(QStringLiteral("Object")));

    factory->pClearProviders();
    EXPECT_TRUE(factory->oObjectDataSet.isNull());

    sample.currentBuilding()->SetbApplyIfPossibleSimplifiedCalculationForNRBuilding(true);
    main = factory->oGetDataProvider(QStringLiteral("par13"));
    EXPECT_EQ(main->oGetInstance(0)->oDataSets.names().first(), QStringLiteral("Zone"));
}

TEST_F(ReportFactory, ResidentialProviderHasOneInstancePerVariantMainFirst)
{
    TKXDataProvider *provider = factory->oGetDataProvider(QStringLiteral("WohnbauMain"));
    ASSERT_NE(provider, nullptr);
    ASSERT_EQ(provider->iGetInstanceCount(), 2);
    EXPECT_EQ(provider->strGetCaption(0), QString::fromLatin1(SampleProject::kMainName));
    EXPECT_EQ(provider->strGetInstanceKey(0), sample.mainVariant()->GetaGUID());
    EXPECT_EQ(provider->iCurrent, 0);
    EXPECT_EQ(provider->oOwner, sample.variants());
    const QStringList sets = provider->oGetInstance(0)->oDataSets.names();
    EXPECT_EQ(sets.mid(0, 4), (QStringList{QStringLiteral("Object"), QStringLiteral("ConstElementsDB"),
                                           QStringLiteral("Energiebedarf"), QStringLiteral("Energiebedarf_Bruto")}));
    EXPECT_EQ(provider->oGetInstance(0)->oCharts.names(),
              (QStringList{QStringLiteral("PrimaryEnergyScale"), QStringLiteral("Waermeverluste"),
                           QStringLiteral("Wärmesenken und Wärmequellen"), QStringLiteral("Variantenvergleich")}));
    // The residential scale; gains and losses without points, as no residential balance exists here.
    TKXChart *scale = provider->oGetInstance(0)->oCharts.find(QStringLiteral("PrimaryEnergyScale"));
    scale->pFill();
    ASSERT_TRUE(scale->oChart && scale->oChart->scale);
    EXPECT_TRUE(scale->oChart->scale->residential);
    TKXChart *gains = provider->oGetInstance(0)->oCharts.find(QStringLiteral("wärmesenken und wärmequellen"), Qt::CaseInsensitive);
    ASSERT_NE(gains, nullptr);
    gains->pFill();
    EXPECT_TRUE(gains->oChart->chart.series.isEmpty());
    // The main variant's "Object" is the factory's.
    EXPECT_EQ(factory->oObjectDataSet.data(), provider->oGetInstance(0)->oDataSets.find(QStringLiteral("Object")));
}

TEST_F(ReportFactory, PlantEntryProviderHasOneInstancePerCombinedInstallation)
{
    // No installation list: a provider without instances.
    TKXDataProvider *none = factory->oGetDataProvider(QStringLiteral("wb_heating_dhw"));
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(none->bIsEmpty());
    factory->pClearProviders();

    auto *helper = sample.context()->oCreate<TQDTechnicHelper>(QString(), sample.mainBuilding());
    ASSERT_NE(helper, nullptr);
    for (int k = 0; k < 2; ++k)
        ASSERT_NE((helper->oAddUnit<TQDTechnicHelperGUsHeatingDHW, TQDTechnicHelperGUHeatingDHW>()), nullptr);
    TKXDataProvider *provider = factory->oGetDataProvider(QStringLiteral("z;wb_heating_dhw"));
    ASSERT_NE(provider, nullptr);
    EXPECT_EQ(provider->aName, QStringLiteral("wb_heating_dhw"));
    ASSERT_EQ(provider->iGetInstanceCount(), 2);
    for (int k = 0; k < 2; ++k) {
        const TKXDataProviderInstance *instance = provider->oGetInstance(k);
        EXPECT_EQ(instance->oDataSets.names(), QStringList{QStringLiteral("Technics")});
        EXPECT_EQ(instance->aCaption, QString());
        EXPECT_EQ(instance->aKey, instance->oDataSets.item(0)->GetaGUID());
        EXPECT_FALSE(instance->aKey.isEmpty());
    }
    EXPECT_NE(provider->strGetInstanceKey(0), provider->strGetInstanceKey(1));
}

// A data set whose tear-down fails.
class FailingDataSet : public TKXBADataSet
{
public:
    bool pFill() override { return true; }

protected:
    void pDone() override
    {
        TKXBADataSet::pDone();
        throw std::runtime_error("cannot be freed");
    }
};

TEST_F(ReportFactory, TableRowsAddProvidersAndAFailureWhileFreeingDoesNotStopTheRest)
{
    TQDReportObjectFactory::pRegisterProvider(QStringLiteral("TestFailing"), [](TQDReportObjectFactory &, const QString &) {
        auto provider = std::make_unique<TKXDataProvider>();
        auto *failing = kxCreate<FailingDataSet>();
        failing->aDataSetName = QStringLiteral("Fails");
        provider->oGetInstance(0)->pAddDataSet(failing);
        return provider;
    });
    QString seenSelector;
    TQDReportObjectFactory::pRegisterProvider(QStringLiteral("TestPlain"), [&seenSelector](TQDReportObjectFactory &,
                                                                                          const QString &selector) {
        seenSelector = selector;
        return std::make_unique<TKXDataProvider>();
    }, true);

    ASSERT_NE(factory->oGetDataProvider(QStringLiteral("TestFailing")), nullptr);
    TKXDataProvider *plain = factory->oGetDataProvider(QStringLiteral("{S};TestPlain"));
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->aName, QStringLiteral("TestPlain"));   // cached under its name
    EXPECT_EQ(seenSelector, QStringLiteral("TestPlain"));
    TKXDataProvider *zones = factory->oGetDataProvider(QStringLiteral("zonesEP"));
    const QPointer<TKXBADataSet> zoneSet = zones->oGetInstance(0)->oDataSets.item(0);
    factory->oDefaultProvider = zones;

    factory->pClearProviders();
    EXPECT_TRUE(zoneSet.isNull());
    EXPECT_EQ(factory->iGetProviderCount(), 0);
    EXPECT_EQ(factory->oDefaultProvider, nullptr);
}

} // namespace
