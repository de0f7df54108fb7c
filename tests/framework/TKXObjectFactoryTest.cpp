#include "ClassRegistry.h"
#include "FactoryFixtures.h"
#include "PageAdapterRegistry.h"
#include "ScriptedDialogs.h"
#include "TKXObjectFactory.h"

#include <gtest/gtest.h>

namespace {

// A factory on a database in memory with the zone adapters; no language object.
class Factory : public ::testing::Test
{
protected:
    void SetUp() override
    {
        hookLog().clear();
        FakePage::reset();
        FailingZone::failAt.clear();
        db = kxCreate<MemoryInterface>();
        factory = kxCreate<TKXObjectFactory>();
        factory->SetoDBInterface(db);
        zoneAdapter = factory->pCreateAdapter(&TestZoneAdapter::staticMetaObject);
        zonesAdapter = factory->pCreateAdapter(&TestZonesAdapter::staticMetaObject);
        zones = factory->oCreate<TestZones>();
    }
    void TearDown() override
    {
        kxFree(factory);
        kxFree(db);
    }

    TestZone *zoneAt(const QString &path, TKXDBObject *parent)
    {
        return factory->oCreate<TestZone>(path, parent);
    }

    MemoryInterface *db = nullptr;
    TKXObjectFactory *factory = nullptr;
    TKXBAObject *zoneAdapter = nullptr;
    TKXBAObject *zonesAdapter = nullptr;
    TestZones *zones = nullptr;
};

TEST_F(Factory, CreationRunsItsStepsInOrderAndCompletesTheObjectLast)
{
    db->records.insert("Zones,Zone5", NameValueList{"iID=5", "iFloors=3"});
    TestZone *zone = zoneAt("Zones,Zone5", zones);
    ASSERT_NE(zone, nullptr);
    // No language object: no "language" step and no default name to give.
    EXPECT_EQ(hookLog(), (QStringList{"parent", "factory", "path", "load", "defaultName", "adapter", "afterCreate"}));
    EXPECT_FALSE(zone->bCreating());
    // Loaded, attached and named before pAfterCreate, and still creating while it runs.
    EXPECT_TRUE(zone->seenInAfterCreate.creating);
    EXPECT_EQ(zone->seenInAfterCreate.name, "");
    EXPECT_TRUE(zone->seenInAfterCreate.attached);
    EXPECT_TRUE(zone->seenInAfterCreate.hasAdapter);
    EXPECT_EQ(zone->GetiFloors(), 3);
    EXPECT_EQ(zone->GetiID(), 5);
    EXPECT_EQ(zone->oGetFactory(), factory);
    EXPECT_EQ(zone->oDBInterface(), db);
    EXPECT_EQ(zone->oGetOwnerControl(), nullptr);
    EXPECT_EQ(zone->parent(), factory);   // the factory owns it, the tree parent is the zone list
    EXPECT_EQ(zone->oParent(), zones);
    EXPECT_EQ(factory->objects().last(), zone);
}

TEST_F(Factory, AnObjectMovedToTheFrontIsFreedFirst)
{
    TestZone *first = zoneAt(QString(), zones);
    TestZone *second = zoneAt(QString(), zones);
    factory->pMoveObjectToFront(second);
    EXPECT_EQ(factory->objects().first(), second);
    EXPECT_LT(factory->objects().indexOf(second), factory->objects().indexOf(first));
    // An object of no factory changes nothing.
    const auto before = factory->objects();
    factory->pMoveObjectToFront(nullptr);
    EXPECT_EQ(factory->objects(), before);
}

TEST_F(Factory, ClosingFreesTheObjectsInTheirOrderWhileItOwnsThemAndTheOtherChildrenAfterInTheirs)
{
    // Other children of the factory before, between and after its objects: closing puts the objects
    // ahead of them so that each leaves the child list from its front, without changing any order.
    QStringList freed;
    const TKXObjectFactory *owner = factory;
    auto watch = [&freed, owner](QObject *object, const QString &name) {
        QObject::connect(object, &QObject::destroyed, [&freed, owner, name](QObject *gone) {
            freed.append(gone->parent() == owner ? name : name + " without owner");
        });
        return object;
    };
    watch(zones, "zones");
    watch(new QObject(factory), "helper 1");
    watch(zoneAt(QString(), zones), "zone a");
    watch(new QObject(factory), "helper 2");
    watch(zoneAt(QString(), zones), "zone b");
    auto *c = static_cast<TestZone *>(watch(zoneAt(QString(), zones), "zone c"));
    watch(new QObject(factory), "helper 3");
    factory->pMoveObjectToFront(c);
    // Freed by someone else before: passed over.
    zoneAt(QString(), zones)->Free();

    kxFree(factory);
    factory = nullptr;

    EXPECT_EQ(freed, (QStringList{"zone c", "zones", "zone a", "zone b", "helper 1", "helper 2", "helper 3"}));
}

TEST_F(Factory, AnObjectWithoutPathIsNotLoadedAndNumberedByItsParent)
{
    zones->SetiMaxChildID(4);
    TestZone *zone = zoneAt(QString(), zones);
    ASSERT_NE(zone, nullptr);
    EXPECT_FALSE(hookLog().contains("load"));
    EXPECT_EQ(zone->GetiID(), 5);
    EXPECT_EQ(zones->children(), (QList<TKXDBObject *>{zone}));
}

TEST_F(Factory, FailureAnswersNilAndLeavesNoHalfMadeObjectInTheTree)
{
    for (const char *step : {"factory", "afterCreate"}) {
        FailingZone::failAt = step;
        const int owned = factory->objects().size();
        EXPECT_EQ(factory->oCreate<FailingZone>(QString(), zones), nullptr) << step;
        EXPECT_EQ(zones->iChildCount(), 0) << step;
        // Still owned: it is freed with the factory.
        EXPECT_EQ(factory->objects().size(), owned + 1) << step;
    }
    // Classes that are no data objects, or none at all, give nil too.
    EXPECT_EQ(factory->oCreateObject(&TestZoneAdapter::staticMetaObject, QString(), zones), nullptr);
    EXPECT_EQ(factory->oCreateObject(nullptr, QString(), zones), nullptr);
}

TEST_F(Factory, ChildMadeWhileTheParentIsCreatingIsNeitherSavedNorAnnounced)
{
    auto *building = factory->oCreate<TestBuilding>();
    ASSERT_NE(building, nullptr);
    ASSERT_EQ(building->announced.size(), 1);
    TKXBusinessObject *first = building->announced.first();
    EXPECT_EQ(first->oParent(), building);
    EXPECT_TRUE(db->writtenPaths.isEmpty());

    Listener listener;
    building->pAddObserver(&listener);
    auto *second = building->oCreateChild<TestZone>();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(db->writtenPaths, QStringList{second->strDBPath()});
    EXPECT_EQ(building->announced.last(), second);
    ASSERT_EQ(listener.told.size(), 1);
    EXPECT_EQ(listener.told.first().first, building);
    EXPECT_EQ(listener.told.first().second, KXNotify::ChildCreated);
    building->pRemoveObserver(&listener);
}

TEST_F(Factory, CopyHasItsOwnIdentityAndEqualValues)
{
    TestZone *zone = zoneAt(QString(), zones);
    zone->SetaName("Büro");
    zone->SetiFloors(4);
    zone->SetaNote("Nordflügel");
    auto *target = factory->oCreate<TestZones>();
    target->SetiMaxChildID(8);

    zone->oCopyTo(target);

    ASSERT_EQ(target->iChildCount(), 1);
    auto *copy = qobject_cast<TestZone *>(target->oGetChild(0));
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->GetaGUID(), zone->GetaGUID());
    EXPECT_EQ(copy->GetiID(), 9);
    EXPECT_EQ(copy->GetaName(), "Büro");
    EXPECT_EQ(copy->GetiFloors(), 4);
    EXPECT_EQ(copy->GetaNote(), "Nordflügel");
    EXPECT_TRUE(db->writtenPaths.contains(copy->strDBPath()));
    EXPECT_EQ(zones->iChildCount(), 1);
    zone->oCopyTo(nullptr);
}

TEST_F(Factory, CopyOfAListedObjectGoesBelowTheContainerOfTheTarget)
{
    auto *zone = factory->oCreate<TestListedZone>(QString(), zones);
    auto *building = factory->oCreate<TestBuilding>();   // makes its zone list while it is created
    auto *list = building->oGetChildOfClass<TestZones>(true);
    ASSERT_NE(list, nullptr);

    zone->oCopyTo(building);
    EXPECT_EQ(list->iChildCount(), 1);
    EXPECT_EQ(building->iChildCount(), 1);

    // A target without such a container gets nothing.
    auto *bare = factory->oCreate<TestZone>();
    zone->oCopyTo(bare);
    EXPECT_EQ(bare->iChildCount(), 0);
}

TEST_F(Factory, CopiedChildrenKeepTheirOwnIdentity)
{
    TestZone *a = zoneAt(QString(), zones);
    TestZone *b = zoneAt(QString(), zones);
    a->SetiFloors(1);
    b->SetiFloors(2);
    auto *target = factory->oCreate<TestZones>();

    zones->pCopyChildrenTo(target);
    ASSERT_EQ(target->iChildCount(), 2);
    for (int i = 0; i < 2; ++i) {
        auto *source = static_cast<TestZone *>(zones->oGetChild(i));
        auto *copy = qobject_cast<TestZone *>(target->oGetChild(i));
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->GetiFloors(), source->GetiFloors());
        EXPECT_NE(copy->GetaGUID(), source->GetaGUID());
    }
    // Only into an object of exactly the same class.
    auto *other = factory->oCreate<TestZone>();
    zones->pCopyChildrenTo(other);
    EXPECT_EQ(other->iChildCount(), 0);
}

TEST_F(Factory, AdapterIsFoundByItsExactClassOnly)
{
    auto *bare = kxCreate<TKXObjectFactory>();
    bare->pCreateAdapter(&TestZonesAdapter::staticMetaObject);   // derives from the zone's adapter class
    auto *zone = bare->oCreate<TestZone>();
    EXPECT_EQ(zone->oGetAdapter(), nullptr);
    zone->pShow();   // nothing to show it with
    EXPECT_EQ(FakePage::created, 0);

    TKXBAObject *exact = bare->pCreateAdapter(&TestZoneAdapter::staticMetaObject);
    EXPECT_EQ(bare->oCreate<TestZone>()->oGetAdapter(), exact);
    EXPECT_EQ(bare->oCreate<TestZones>()->oGetAdapter(), bare->oGetAdapter("TestZonesAdapter"));
    kxFree(bare);
}

TEST_F(Factory, OneAdapterPerClassCarryingTheStyleAndReadOnlyState)
{
    EXPECT_EQ(factory->pCreateAdapter(&TestZoneAdapter::staticMetaObject), zoneAdapter);
    ClassRegistry::instance().add<TestToolAdapter>();
    QObject pageArea;
    factory->SetoDefaultPageControl(&pageArea);
    factory->SetiStyle(3);
    factory->SetbReadOnly(true);
    TKXBAObject *tool = factory->pCreateAdapter("TestToolAdapter");
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(factory->pCreateAdapter("TestToolAdapter"), tool);
    EXPECT_EQ(factory->adapters().size(), 3);
    EXPECT_EQ(tool->iGetStyle(), 3);
    EXPECT_TRUE(tool->bReadOnly());
    EXPECT_EQ(tool->oGetParentControl(), &pageArea);

    // A page made later takes the state its adapter holds; a change reaches pages already made.
    TestZone *zone = zoneAt(QString(), zones);
    zone->pShow();
    auto *page = static_cast<FakePage *>(zoneAdapter->oGetPage());
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->calls.contains("style:3"));
    EXPECT_TRUE(page->calls.contains("readOnly:1"));
    factory->SetiStyle(6);
    factory->SetbReadOnly(false);
    factory->SetiStyle(7);   // no such style
    for (TKXBAObject *adapter : factory->adapters()) {
        EXPECT_EQ(adapter->iGetStyle(), 6);
        EXPECT_FALSE(adapter->bReadOnly());
    }
    EXPECT_EQ(factory->iGetStyle(), 6);
    EXPECT_EQ(page->calls.mid(page->calls.size() - 2), (QStringList{"style:6", "readOnly:0"}));
}

TEST_F(Factory, RegistryGivesOneAdapterPerRegisteredClass)
{
    PageAdapterRegistry registry;
    registry.add<TestZoneAdapter>();
    registry.add<TestToolAdapter>();
    registry.add<TestToolAdapter>();
    EXPECT_EQ(registry.classes().size(), 2);
    EXPECT_TRUE(ClassRegistry::instance().contains("TestToolAdapter"));
    factory->pCreateAdapters(registry);
    EXPECT_EQ(factory->adapters().size(), 3);
    EXPECT_NE(factory->oGetAdapter(&TestToolAdapter::staticMetaObject), nullptr);
    EXPECT_FALSE(registry.missingKnownClasses().contains("TestToolAdapter"));
}

TEST_F(Factory, FreeingFreesEveryObjectAndAdapterEvenWhenOneFails)
{
    ScriptedDialogs dialogs;
    QPointer<TKXDataObject> first = zoneAt(QString(), zones);
    QPointer<TKXDataObject> failing = factory->oCreate<FailingZone>(QString(), zones);
    QPointer<TKXDataObject> last = zoneAt(QString(), zones);
    QPointer<TKXBAObject> adapter = zoneAdapter;
    static_cast<TestZone *>(last.data())->pShow();
    ASSERT_TRUE(first && failing && last);
    FailingZone::failAt = "done";

    kxFree(factory);
    factory = nullptr;

    EXPECT_FALSE(first);
    EXPECT_FALSE(failing);
    EXPECT_FALSE(last);
    EXPECT_FALSE(adapter);
    EXPECT_EQ(FakePage::alive, 0);
    ASSERT_EQ(dialogs.count(DialogKind::Error), 1);
    EXPECT_EQ(dialogs.last().instruction, "fehler");
}

TEST_F(Factory, DeletionTakesEffectOnlyWhenConfirmed)
{
    ScriptedDialogs dialogs;
    TestZone *zone = zoneAt(QString(), zones);
    zone->pSave();
    const QString path = zone->strDBPath();
    ASSERT_TRUE(db->records.contains(path));
    zone->pShow();

    dialogs.answer(KXModalResult::No);
    zone->OnDelete(nullptr);
    EXPECT_EQ(dialogs.last().title, "Objekt löschen");
    EXPECT_EQ(dialogs.last().buttons, KXButtons::YesNo);
    EXPECT_EQ(zones->children(), (QList<TKXDBObject *>{zone}));
    EXPECT_TRUE(db->records.contains(path));
    EXPECT_TRUE(db->deletedPaths.isEmpty());
    EXPECT_TRUE(zoneAdapter->bActive());

    dialogs.answer(KXModalResult::Yes);
    zone->OnDelete(nullptr);
    EXPECT_EQ(zones->iChildCount(), 0);
    EXPECT_EQ(db->deletedPaths, QStringList{path});
    EXPECT_FALSE(db->records.contains(path));
    // The page went first, so nothing it held was written after the deletion; the factory still owns it.
    EXPECT_FALSE(zoneAdapter->bActive());
    EXPECT_TRUE(factory->objects().contains(zone));
}

TEST_F(Factory, HidingSavesAModifiedObjectBeforeThePageGoes)
{
    TestZone *zone = zoneAt(QString(), zones);
    zone->pShow();
    zone->SetbModified(true);
    zone->pHide();
    EXPECT_FALSE(zone->bModified());
    EXPECT_EQ(db->writtenPaths, QStringList{zone->strDBPath()});
    auto *page = static_cast<FakePage *>(zoneAdapter->oGetPage());
    EXPECT_EQ(page->calls.mid(page->calls.size() - 2), (QStringList{"leave", "visible:0"}));
    EXPECT_FALSE(zoneAdapter->bActive());

    // Unchanged: hidden without a write.
    zone->pShow();
    zone->pHide();
    EXPECT_EQ(db->writtenPaths.size(), 1);
}

} // namespace

namespace {

TEST_F(Factory, DatabaseInterfaceReachesEveryDescendant)
{
    auto *building = factory->oCreate<TestBuilding>();
    auto *list = building->oGetChildOfClass<TestZones>(true);
    TestZone *zone = zoneAt(QString(), list);
    auto *other = kxCreate<MemoryInterface>();
    building->pSetDBInterfaceRecursive(other);
    for (TKXDBConnectionObject *object : QList<TKXDBConnectionObject *>{building, list, zone})
        EXPECT_EQ(object->oDBInterface(), other);
    EXPECT_EQ(zones->oDBInterface(), db);
    building->pSetDBInterfaceRecursive(nullptr);
    EXPECT_EQ(zone->oDBInterface(), nullptr);
    kxFree(other);
}

} // namespace
