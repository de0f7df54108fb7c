#include "ProjectContextFixture.h"

#include "NameValueCodec.h"
#include "ProjectEnergySources.h"
#include "ProjectGuidIndex.h"
#include "StandardProfileSource.h"

// ---- set-up ------------------------------------------------------------------------------------------------

TEST_F(ProjectContextFixture, HeadlessSetUpBindsTheKernelFactoryAndUnbindsItWhenFreed)
{
    EXPECT_EQ(kernel.context, context);
    EXPECT_EQ(context->strGetKernelVersion(), "2.1.11");
    EXPECT_EQ(dialogs.shown().size(), 0);
    bool value = false;
    EXPECT_TRUE(NameValueCodec::bTextToBoolean("Wahr", value));
    EXPECT_TRUE(value);
    EXPECT_TRUE(NameValueCodec::bTextToBoolean("falsch", value));
    EXPECT_FALSE(value);

    kxFree(context);
    context = nullptr;
    EXPECT_EQ(kernel.context, nullptr);
}

struct SetupFailure
{
    const char *name;
    std::function<void(ProjectContextOptions &)> arrange;
    QString expectedContentStart;
};

class ProjectContextSetupFailure : public ::testing::TestWithParam<SetupFailure>
{
};

TEST_P(ProjectContextSetupFailure, ShowsTheErrorDialogAndReportsTheFailure)
{
    ScriptedDialogs dialogs;
    ProjectContextOptions options;
    GetParam().arrange(options);
    TQDObjectFactory *context = kxCreate<TQDObjectFactory>(options);
    EXPECT_TRUE(context->bSetupFailed());
    ASSERT_EQ(dialogs.count(DialogKind::Error), 1);
    EXPECT_EQ(dialogs.last().title, "Halvek18599");
    EXPECT_EQ(dialogs.last().instruction, "Der Rechenkern wurde nicht korrekt installiert!");
    EXPECT_TRUE(dialogs.last().content.startsWith(GetParam().expectedContentStart)) << dialogs.last().content.toStdString();
    kxFree(context);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ProjectContextSetupFailure,
    ::testing::Values(
        SetupFailure{"KernelMissing",
                     [](ProjectContextOptions &o) {
                         o.makeKernelFactory = [](const QString &, TQDObjectFactory *) -> std::unique_ptr<ProjectKernelFactory> {
                             throw KernelStartError("Es wurde kein Rechenkern gefunden.");
                         };
                     },
                     "Der Rechenkern wurde nicht korrekt installiert. Bitte setzten Sie sich mit dem Support in "
                     "Verbindung!\rEs wurde kein Rechenkern gefunden."},
        SetupFailure{"OtherError",
                     [](ProjectContextOptions &o) {
                         o.makeKernelFactory = [](const QString &, TQDObjectFactory *) -> std::unique_ptr<ProjectKernelFactory> {
                             throw std::runtime_error("kaputt");
                         };
                     },
                     "Beim Initialisieren ist ein Fehler aufgetreten!\rkaputt\r"},
        SetupFailure{"ProfilesUnreadable",
                     [](ProjectContextOptions &o) {
                         o.dataFolder = QStringLiteral(KX_TEST_DATA_DIR "/no-such-folder");
                         o.loadStandardProfiles = [](const QString &) -> std::unique_ptr<StandardProfileSource> {
                             throw std::runtime_error("no profiles");
                         };
                     },
                     "Beim Initialisieren ist ein Fehler aufgetreten!\rno profiles"}),
    [](const auto &info) { return std::string(info.param.name); });

// ---- variants and registries --------------------------------------------------------------------------

TEST_F(ProjectContextFixture, ANewVariantIsCurrentWithoutAWindowSoItsObjectsRegisterInItsOwnBuilding)
{
    makeVariants();
    auto *first = makeVariant("V1", {"Büro"});
    EXPECT_EQ(variants->current, 0);
    auto *second = makeVariant("V2", {"Lager", "Halle"});
    EXPECT_EQ(variants->current, 1);
    EXPECT_EQ(context->oGetCurrentVariantRole(), second);

    EXPECT_EQ(zoneNames(buildingOf(first)), QStringList({"Büro"}));
    EXPECT_EQ(zoneNames(buildingOf(second)), QStringList({"Lager", "Halle"}));
    TKXBusinessObject *store = context->guidIndex().oGetRegistry(GuidRegistry::Zones)->objects().first();
    EXPECT_EQ(buildingOf(second)->oGetZoneByGUID(store->GetaGUID()), store);
    EXPECT_EQ(buildingOf(first)->oGetZoneByGUID(store->GetaGUID()), nullptr);
    context->pUnregisterZone(store);
    EXPECT_EQ(buildingOf(second)->oGetZoneByGUID(store->GetaGUID()), nullptr);
    EXPECT_EQ(zoneNames(buildingOf(second)), QStringList({"Halle"}));
    EXPECT_EQ(navigation.variantTrees, QList<TKXBusinessObject *>({first, second}));
}

TEST_F(ProjectContextFixture, RegistriesFindByGuidAndSortByClass)
{
    makeVariants();
    auto *variant = makeVariant("V1", {});
    auto *building = buildingOf(variant);
    auto *heating = make<fake::TQDGUHeating>(building, "Heizung");
    auto *cooling = make<fake::TQDGUCooling>(building, "Kälte");
    auto *generator = make<fake::TQDGeneratorHeat>(heating, "Kessel");

    // Descendants of the generator class count as generators; the building's own dictionary has them too.
    EXPECT_EQ(context->guidIndex().oFindByGUID(GuidRegistry::Generators, generator->GetaGUID()), generator);
    EXPECT_EQ(building->oGetGeneratorByGUID(generator->GetaGUID()), generator);
    EXPECT_EQ(context->guidIndex().oFindByGUID(GuidRegistry::Generators, QString()), nullptr);
    EXPECT_EQ(context->guidIndex().oFindByGUID(GuidRegistry::Generators, "{00000000-0000-0000-0000-000000000000}"), nullptr);

    QList<TKXBusinessObject *> units;
    context->guidIndex().pGetGUs(units);
    EXPECT_EQ(units, QList<TKXBusinessObject *>({heating, cooling}));
    context->guidIndex().pGetGUs(units, "TQDGUCooling");
    EXPECT_EQ(units, QList<TKXBusinessObject *>({cooling}));

    EXPECT_EQ(context->guidIndex().iUnregisterCombinedGenerator(generator), -1);
    context->guidIndex().pRegisterCombinedGenerator(generator);
    context->guidIndex().pRegisterCombinedGenerator(generator);
    EXPECT_EQ(context->guidIndex().oGetRegistry(GuidRegistry::CombinedGenerators)->iCount(), 1);
    EXPECT_EQ(context->guidIndex().iUnregisterCombinedGenerator(generator), 0);
}

// Of the combined generators only those below a heating unit heat the building.
TEST_F(ProjectContextFixture, CombinedHeatingGeneratorsAreThoseBelowAHeatingUnit)
{
    makeVariants();
    auto *building = buildingOf(makeVariant("V1", {}));
    auto *boiler = make<fake::TQDGeneratorHeat>(make<fake::TQDGUHeating>(building, "Heizung"), "Kessel");
    auto *elsewhere = make<fake::TQDGeneratorHeat>(make<fake::TQDGUCooling>(building, "Kälte"), "Fremd");
    context->guidIndex().pRegisterCombinedGenerator(elsewhere);
    context->guidIndex().pRegisterCombinedGenerator(boiler);

    QList<TKXBusinessObject *> heating;
    context->guidIndex().pGetCombinedHeatingGenerators(heating);
    EXPECT_EQ(heating, QList<TKXBusinessObject *>({boiler}));
}

// A caller that includes only a service finds it from any object of the project; outside a project there
// is none.
TEST_F(ProjectContextFixture, ServicesAreFoundFromTheObjectsOfTheProject)
{
    makeVariants();
    auto *variant = makeVariant("V1", {});
    auto *heating = make<fake::TQDGUHeating>(buildingOf(variant), "Heizung");

    ProjectGuidIndex *index = ProjectGuidIndex::of(heating);
    ASSERT_EQ(index, &context->guidIndex());
    EXPECT_EQ(index->oFindByGUID(GuidRegistry::GenerationUnits, heating->GetaGUID()), heating);
    EXPECT_EQ(ProjectEnergySources::of(heating), &context->energySources());
    EXPECT_EQ(ProjectGuidIndex::of(nullptr), nullptr);
    EXPECT_EQ(ProjectEnergySources::of(nullptr), nullptr);
}

TEST_F(ProjectContextFixture, NoVariantMeansNoRegistryAndNoBuilding)
{
    EXPECT_EQ(context->oGetBuilding(), nullptr);
    EXPECT_EQ(context->guidIndex().oGetRegistry(GuidRegistry::Zones), nullptr);
    QList<TKXBusinessObject *> zones;
    context->guidIndex().pGetZones(zones);
    EXPECT_TRUE(zones.isEmpty());
    make<fake::TQDZone>(nullptr, "lose Zone"); // registers nowhere, and does not crash
    EXPECT_FALSE(context->calculation().bCalculateCurrentVariant());
}

// ---- changes ------------------------------------------------------------------------------------------

TEST_F(ProjectContextFixture, AChangedObjectIsQueuedOnceHoweverOftenItChanges)
{
    makeVariants();
    auto *variant = makeVariant("V1", {"Büro"});
    auto *building = buildingOf(variant);
    building->SetbCalculate(false);
    auto *zone = context->guidIndex().oGetRegistry(GuidRegistry::Zones)->objects().first();
    for (::TQDObject *waiting : building->pendingObjects())
        building->pRemovePending(static_cast<TKXDBObject *>(waiting));

    zone->SetaName("Büro 1");
    zone->SetaName("Büro 2");
    zone->SetaName("Büro 3");
    EXPECT_EQ(building->pendingObjects().size(), 1);
    EXPECT_TRUE(building->pendingObjects().contains(qobject_cast<::TQDObject *>(zone)));
    EXPECT_TRUE(building->GetbCalculate());
    EXPECT_TRUE(variants->outdated);

    // A deletion reports nil: the views become outdated, nothing is queued.
    context->OnObjectModified(nullptr);
    EXPECT_EQ(building->pendingObjects().size(), 1);
}

TEST_F(ProjectContextFixture, ObjectsMadeOutsideTheTreeAreOfferedToTheNavigationThoseReadByTheTreeAreNot)
{
    makeVariants();
    navigation.offered.clear();
    context->pReadTree([this](TQDObjectFactory &) {
        makeVariant("gelesen", {"gelesene Zone"});
        EXPECT_TRUE(context->bBuildingTree());
    });
    EXPECT_FALSE(context->bBuildingTree());
    EXPECT_TRUE(navigation.offered.isEmpty());
    make<fake::TQDZone>(buildingOf(static_cast<fake::TQDVariant *>(variants->oGetChild(0))), "neue Zone");
    EXPECT_EQ(navigation.offered.size(), 1);
}

TEST_F(ProjectContextFixture, TheBuildingFlagIsClearedWhenTheTreeFails)
{
    EXPECT_THROW(context->pReadTree([](TQDObjectFactory &) { throw std::runtime_error("defekt"); }),
                 std::runtime_error);
    EXPECT_FALSE(context->bBuildingTree());
}

TEST_F(ProjectContextFixture, ObjectsBelowTheReferenceBuildingGetNoKernelCounterpart)
{
    makeVariants();
    auto *variant = makeVariant("V1", {"Büro"});
    auto *ref = make<fake::TQDRefBuilding>(variant, "Referenz");
    make<fake::TQDZone>(ref, "Referenzzone");
    EXPECT_EQ(kernel.created.count("TQDZone"), 1);
    EXPECT_EQ(kernel.created.count("TQDRefBuilding"), 1);
    EXPECT_EQ(buildingOf(variant)->refBuilding, ref);
}

// ---- links ------------------------------------------------------------------------------------------------

TEST_F(ProjectContextFixture, ResolvingLinksCopesWithObjectsThatQueueThemselvesMeanwhile)
{
    makeVariants();
    makeVariant("V1", {});
    auto *first = make<fake::TQDZone>(nullptr, "erste");
    auto *second = make<fake::TQDZone>(nullptr, "zweite");
    fake::TQDZone *late = nullptr;
    // Resolving the first makes an object that queues itself, and queues the second once more.
    first->onResolve = [&] {
        late = make<fake::TQDZone>(nullptr, "spät");
        context->pAddUnresolvedObject(late);
        context->pAddUnresolvedObject(second);
    };
    context->pAddUnresolvedObject(first);
    context->pAddUnresolvedObject(second);
    context->pAddUnresolvedObject(first); // once only

    context->pResolveLinks();
    EXPECT_EQ(first->resolveCount, 1);
    EXPECT_EQ(second->resolveCount, 1);
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(late->resolveCount, 0);
    EXPECT_EQ(context->iUnresolvedCount(), 2); // waits for the next pass

    context->pResolveLinks();
    EXPECT_EQ(late->resolveCount, 1);
    EXPECT_EQ(second->resolveCount, 2);
    EXPECT_EQ(context->iUnresolvedCount(), 0);
}

TEST_F(ProjectContextFixture, AnUnresolvedObjectFreedBeforeResolutionIsPassedOver)
{
    auto *zone = make<fake::TQDZone>(nullptr, "weg");
    context->pAddUnresolvedObject(zone);
    zone->SetbNoDetach(true);
    delete zone;
    context->pResolveLinks();
    EXPECT_EQ(context->iUnresolvedCount(), 0);
}

// ---- loading --------------------------------------------------------------------------------------------

struct NewKindCase
{
    quint8 projectType;
    int expectedProjectType;
    bool firstZoneResidential;
};

class NewProjectKind : public ProjectContextFixture, public ::testing::WithParamInterface<NewKindCase>
{
};

TEST_P(NewProjectKind, IsAppliedAfterReadingAndMarksTheFirstZoneOfAResidentialProject)
{
    ProjectContextOptions o = options();
    o.newProject.projectType = GetParam().projectType;
    o.newProject.assistantType = 2;
    kxFree(context);
    context = kxCreate<TQDObjectFactory>(o);
    context->SetaProgramVersion("1.2.3.4");
    fake::TQDProjectGeneral *general = nullptr;
    context->pLoadProject([&](TQDObjectFactory &) {
        general = make<fake::TQDProjectGeneral>(nullptr, "Projekt");
        makeVariants();
        makeVariant("V1", {"Wohnen", "Keller"});
    });
    ASSERT_NE(general, nullptr);
    EXPECT_EQ(general->m_eProjectType, GetParam().expectedProjectType);
    EXPECT_EQ(general->m_eAssistentType, 2);
    EXPECT_EQ(general->m_aBuildVersion, "1.2.3.4");
    QList<TKXBusinessObject *> zones;
    context->guidIndex().pGetZones(zones);
    ASSERT_EQ(zones.size(), 2);
    EXPECT_EQ(zones.at(0)->property("bIsResidental").toBool(), GetParam().firstZoneResidential);
    EXPECT_FALSE(zones.at(1)->property("bIsResidental").toBool());
    EXPECT_EQ(navigation.builds, 1);
    EXPECT_EQ(context->bIsResidentalProject(), GetParam().expectedProjectType <= 3);
}

INSTANTIATE_TEST_SUITE_P(Kinds, NewProjectKind,
                         ::testing::Values(NewKindCase{0, 4, false}, NewKindCase{1, 1, true}, NewKindCase{2, 2, true},
                                           NewKindCase{3, 3, true}, NewKindCase{4, 4, false},
                                           NewKindCase{5, 5, false}));

// ---- consistency --------------------------------------------------------------------------------------

TEST_F(ProjectContextFixture, FailingRulesPostTheirMessageToTheObjectsVariant)
{
    makeVariants();
    auto *variant = makeVariant("V1", {"Büro"});
    auto *zone = context->guidIndex().oGetRegistry(GuidRegistry::Zones)->objects().first();
    EXPECT_TRUE(context->consistency().bCheckConsistency(zone)); // no rule set loaded

    NameValueList rule;
    rule.appendNameValue("aClassName", "tqdzone");
    rule.appendNameValue("aAttribut", "aName");
    rule.appendNameValue("aCondition", "<>");
    rule.appendNameValue("aValue", "Büro");
    rule.appendNameValue("aRefAttribut", "");
    rule.appendNameValue("aMessage", "[ObjectName]: Name fehlt");
    context->consistency().pSetConsistencyRules({rule});
    EXPECT_FALSE(context->consistency().bCheckConsistency(zone));
    ASSERT_EQ(variant->events.size(), 1);
    EXPECT_TRUE(variant->events.first().startsWith("2: ")) << variant->events.first().toStdString();
}

TEST_F(ProjectContextFixture, MessagesReachTheViewOnlyWhileNoCalculationRuns)
{
    QObject first, second;
    context->status().pShowEvent(&first);
    context->calculation().pBeginCalculation();
    context->status().pShowEvent(&second);
    context->calculation().pEndCalculation();
    EXPECT_EQ(views.shown, QList<QObject *>({&first}));
    context->status().pClearStatus();
    EXPECT_TRUE(views.shown.isEmpty());
}

TEST_F(ProjectContextFixture, ResultObjectsJoinTheCurrentVariantOnce)
{
    makeVariants();
    auto *variant = makeVariant("V1", {});
    auto *result = make<fake::TQDYearResult>(nullptr, "Ergebnis");
    fake::log().clear();
    context->calculation().pRegisterResultObject(result);
    context->calculation().pRegisterResultObject(result);
    EXPECT_EQ(variant->resultObjects.size(), 1);
    EXPECT_EQ(fake::log().count("refresh inspector"), 2);
}

TEST_F(ProjectContextFixture, KernelModelExportAddsTheKernelSuffix)
{
    context->calculation().pExportKernelModel("/tmp/Projekt");
    EXPECT_EQ(kernel.exported, "/tmp/Projekt.Kernel");
}

TEST_F(ProjectContextFixture, UndoingADeletionPutsTheObjectBackAndOffersItAndAZonesChildrenToTheNavigation)
{
    makeVariants();
    auto *variant = makeVariant("V1", {"Büro"});
    auto *building = buildingOf(variant);
    auto *zone = static_cast<fake::TQDZone *>(building->oGetChild(0));
    make<fake::TQDVentilation>(zone, "Lüftung");
    // A child of a class without a node of its own is offered too, and gets none.
    make<fake::TQDObject>(zone, "Notiz");
    building->pRemoveChild(zone);
    navigation.offered.clear();

    TKXUndoRecord deleted(zone, TKXUndoRecord::ObjectDeleted);
    EXPECT_FALSE(context->bRestoreObject(&deleted));
    EXPECT_EQ(building->iIndexOfChild(zone), 0);
    EXPECT_EQ(navigation.offered, QStringList({"Büro", "Lüftung"}));

    TKXUndoRecord added(zone, TKXUndoRecord::ObjectAdded);
    navigation.offered.clear();
    EXPECT_FALSE(context->bRestoreObject(&added));
    EXPECT_TRUE(navigation.offered.isEmpty());
}
