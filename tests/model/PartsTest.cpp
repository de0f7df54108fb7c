#include "ModelFixtures.h"
#include "ModelStandIns.h"

TEST_F(ModelTest, ZoneOfAZonePart)
{
    TQDVariant *variant = makeVariant();
    auto *loose = make<TQDVentilation>(variant->oGetBuilding());
    EXPECT_EQ(loose->oGetZone(), nullptr);
    auto *zone = make<TQDZone>(variant->oGetBuilding());
    auto *ventilation = make<TQDVentilation>(zone);
    auto *deeper = make<TQDLight>(ventilation);
    EXPECT_EQ(ventilation->oGetZone(), zone);
    EXPECT_EQ(deeper->oGetZone(), zone);
    EXPECT_EQ(deeper->oGetBuildingContainer(), variant->oGetBuilding());
}

TEST_F(ModelTest, BuildingLookupsAndSimplifiedProcedure)
{
    TQDVariant *variant = makeVariant();
    TQDBuilding *building = variant->oGetBuilding();
    auto *zone = make<TQDZone>(building);
    building->pRegisterGUID(TQDBuildingContainer::GuidKind::Zone, zone->GetaGUID(), zone);
    auto *part = make<TQDVentilation>(zone);
    EXPECT_EQ(part->oGetZoneByGUID(zone->GetaGUID()), zone);
    EXPECT_EQ(part->oGetZoneByGUID(QString()), nullptr);
    EXPECT_EQ(part->oGetCircuitByGUID(zone->GetaGUID()), nullptr);   // each kind has its own dictionary
    EXPECT_FALSE(part->bIsSimplifiedProcedure());
    building->SetbApplyIfPossibleSimplifiedCalculationForNRBuilding(true);
    EXPECT_TRUE(part->bIsSimplifiedProcedure());
    EXPECT_FALSE(make<TQDVentilation>(nullptr)->bIsSimplifiedProcedure());
}

TEST_F(ModelTest, GeneratorLinkRateAndResolution)
{
    TQDVariant *variant = makeVariant();
    context->currentVariant = variant;
    TQDBuilding *building = variant->oGetBuilding();
    auto *unit = make<TestPart>(building);
    building->pRegisterGUID(TQDBuildingContainer::GuidKind::GenerationUnit, unit->GetaGUID(), unit);

    auto *link = make<TQDLinkedGenerator>(nullptr);
    EXPECT_EQ(link->GetnRate(), TKXCurrency(100.0));
    context->modified.clear();
    link->SetnRate(100.0);
    EXPECT_TRUE(context->modified.isEmpty());
    link->SetnRate(40.0);
    EXPECT_EQ(context->modified.size(), 1);

    link->SetaLinkedGuid(unit->GetaGUID());
    EXPECT_EQ(link->GetoLink(), unit);
    link->SetaLinkedGuid(QStringLiteral("{00000000-0000-0000-0000-000000000000}"));
    EXPECT_EQ(link->GetoLink(), nullptr);
}

TEST_F(ModelTest, DeletedGeneratorLinkLeavesTheCircuitInTheKernel)
{
    TQDVariant *variant = makeVariant();
    auto *circuit = make<TQDBasicCircuit>(variant->oGetBuilding());
    auto *list = make<TestPart>(circuit);
    auto *link = make<TQDLinkedGenerator>(list);
    link->SetaLinkedGuid(QStringLiteral("{0A0B0C0D-1111-2222-3333-444455556666}"));

    link->pDelete();   // without kernel object: only the model object goes
    EXPECT_TRUE(kernel.removedUnits.isEmpty());

    circuit->pSetKernelObject(&kernel);
    auto *second = make<TQDLinkedGenerator>(list);
    second->SetaLinkedGuid(QStringLiteral("{0A0B0C0D-1111-2222-3333-444455556666}"));
    second->pDelete();
    EXPECT_EQ(kernel.removedUnits, QStringList{QStringLiteral("id0A0B0C0D111122223333444455556666")});
}

TEST_F(ModelTest, NewLightingDomainIsCompleteAndListedInTheZoneLighting)
{
    TQDVariant *variant = makeVariant();
    auto *zone = make<TQDZone>(variant->oGetBuilding());
    auto *holder = make<TQDConstructionElements>(zone);
    auto *lightening = make<TQDLightening>(zone);
    EXPECT_EQ(holder->iGetImageIndex(), 1);
    EXPECT_EQ(holder->strAdapterClass(), QStringLiteral("TBAZones41ConstructionElements"));

    holder->OnAddChild(holder);
    ASSERT_EQ(holder->iChildCount(), 1);
    auto *domain = qobject_cast<TQDLighteningDomain *>(holder->oGetChild(0));
    ASSERT_NE(domain, nullptr);
    auto *folders = domain->oGetChildOfClass<TQDConstructionElementDirs>(true);
    ASSERT_NE(folders, nullptr);
    EXPECT_EQ(folders->iChildCount(), 1);
    EXPECT_NE(domain->oGetChildOfClass<TQDLight>(true), nullptr);
    EXPECT_TRUE(lightening->children().contains(domain));
    EXPECT_EQ(domain->oParent(), holder);
}

TEST_F(ModelTest, CopiedHolderHasTheDomainsOfTheSource)
{
    auto *source = make<TQDConstructionElements>(nullptr);
    for (int i = 0; i < 3; ++i)
        make<TQDLighteningDomain>(source);
    auto *target = make<TQDConstructionElements>(nullptr);
    make<TQDLighteningDomain>(target);
    target->pCopyFrom(source);
    EXPECT_EQ(target->iChildCount(), 3);
}
