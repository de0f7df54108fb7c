/*
 * Exercises the catalogue factory against the fixture's master database: the lists it makes, the
 * entries they load, the hook that makes handles, and the lending of the factory to objects under
 * edit. An edited object must come back with the factory it had before, or none, and must outlive
 * the one lent. A probe window notes the factories set on it, so the loan can still be checked
 * after the handle is gone.
 */
#include "MasterDataFixture.h"
#include "TKXBPConstruction.h"
#include "TKXBPDBInterface.h"
#include "TKXBPFactory.h"
#include "TKXBPWindow.h"
#include "TKXBPWindows.h"
#include "ClassRegistry.h"

// The stored-projects list belongs to the main window; this one stands in for it.
class TQDProjects : public TKXBusinessObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDProjects(QObject *owner = nullptr) : TKXBusinessObject(owner) {}
};

// A window that notes every factory it is given.
class FactoryProbeWindow : public TKXBPWindow
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit FactoryProbeWindow(QObject *owner = nullptr) : TKXBPWindow(owner) {}
    QList<TKXObjectFactory *> factories;

protected:
    // Null is noted too, so a factory lent and taken back leaves two entries, in order.
    void OnFactorySet() override
    {
        TKXBPWindow::OnFactorySet();
        factories.append(oGetFactory());
    }
};

namespace {

class CatalogueFactoryTest : public MasterDataFixture
{
protected:
    void SetUp() override
    {
        MasterDataFixture::SetUp();
        // A fatal failure in the base SetUp returns only from there; without this check the
        // factory would be made on a database that may not be open.
        ASSERT_FALSE(HasFatalFailure());
        catalogue = kxCreate<TKXBPFactory>(db);
    }
    void TearDown() override
    {
        // The factory works on the fixture's database, so it goes first.
        kxFree(catalogue);
        MasterDataFixture::TearDown();
    }
    int count(const char *className) const
    {
        int n = 0;
        // Class names are compared exactly, so objects of derived classes do not count.
        for (TKXDataObject *object : catalogue->objects())
            n += QLatin1String(object->metaObject()->className()) == QLatin1String(className);
        return n;
    }
    TKXBPFactory *catalogue = nullptr;
};

} // namespace

TEST_F(CatalogueFactoryTest, ListsAreMadeOnceAndReadTheirEntriesThroughTheCatalogueInterface)
{
    catalogue->pShowWindows();
    catalogue->pShowWindows();
    EXPECT_EQ(count("TKXBPWindows"), 1);
    EXPECT_EQ(count("TKXBPWindowList"), 1);

    TKXBPWindows *windows = catalogue->pCreateWindows();
    ASSERT_NE(windows, nullptr);
    EXPECT_EQ(windows->oDBInterface(), catalogue->oCatalogueInterface());
    windows->pRefresh();
    ASSERT_NE(windows->oList(), nullptr);
    EXPECT_GT(windows->oList()->iChildCount(), 0);
    // Reloading replaces the entries and deletes none of them.
    const int shown = windows->oList()->iChildCount();
    windows->pRefresh();
    // Were a refresh to append, 12 entries would become 24 here.
    EXPECT_EQ(windows->oList()->iChildCount(), shown);

    TKXBPSunProtections *sun = catalogue->pCreateSunProtections();
    ASSERT_NE(sun, nullptr);
    EXPECT_EQ(sun, catalogue->pCreateSunProtections());
    // Without an adapter there is no picker: nothing is chosen.
    EXPECT_EQ(catalogue->oSelectWindow(), nullptr);
}

TEST_F(CatalogueFactoryTest, ProjectListIsMadeOnlyOnceAndOnlyWhenItsClassIsThere)
{
    EXPECT_EQ(catalogue->oCreateProjectList(), nullptr);
    // The registry is a single shared instance, so the null expected above holds only while
    // nothing has registered the class yet.
    ClassRegistry::instance().add<TQDProjects>();
    TKXBusinessObject *projects = catalogue->oCreateProjectList();
    ASSERT_NE(projects, nullptr);
    EXPECT_EQ(catalogue->oCreateProjectList(), nullptr);
}

TEST_F(CatalogueFactoryTest, EditedProjectEntriesStayTheirOwners)
{
    TKXObjectFactory *project = kxCreate<TKXObjectFactory>();
    auto *window = project->oCreate<TKXBPWindow>();
    ASSERT_NE(window, nullptr);
    catalogue->pEditWindow(window);
    EXPECT_EQ(window->oGetFactory(), project);
    EXPECT_EQ(window->oGetAdapter(), nullptr);
    EXPECT_FALSE(catalogue->objects().contains(window));

    // A construction without a factory is lent this one for the edit, and outlives it.
    auto *construction = kxCreate<TKXBPConstruction>();
    // QPointer turns null when its object is destroyed, so the check after freeing the factory
    // does not touch a dangling pointer.
    QPointer<TKXBPConstruction> guard(construction);
    catalogue->pEditConstruction(construction);
    kxFree(catalogue);
    // TearDown frees the catalogue as well; the null keeps it from freeing the same object twice.
    catalogue = nullptr;
    ASSERT_FALSE(guard.isNull());
    EXPECT_EQ(construction->oGetAdapter(), nullptr);
    kxFree(construction);
    kxFree(project);
}

TEST_F(CatalogueFactoryTest, HookMakesFactoriesOnlyWhileTheMasterDatabaseIsThere)
{
    EXPECT_EQ(makeCatalogueFactoryHandle(), nullptr);
    setCatalogueFactoryHook({.masterDatabase = db, .readOnly = true});
    {
        // The inner scope destroys the handle before the hook is cleared and the fixture is torn
        // down.
        std::unique_ptr<CatalogueFactory> handle = makeCatalogueFactoryHandle();
        ASSERT_NE(handle, nullptr);
        auto *made = static_cast<CatalogueFactoryHandle *>(handle.get())->factory();
        EXPECT_TRUE(made->bReadOnly());
        EXPECT_EQ(made->oGetDatabase(), db);
        EXPECT_EQ(handle->oChooseWindow(nullptr), nullptr);
    }
    // The hook outlasts the test, so it is emptied lest later tests get this test's database
    // pointer.
    setCatalogueFactoryHook({});
}

TEST_F(CatalogueFactoryTest, StarterCatalogueHoldsWindowsAndSunProtectionsOfEveryShadingKind)
{
    TKXBPWindows *windows = catalogue->pCreateWindows();
    windows->pRefresh();
    QStringList names;
    for (TKXDBObject *entry : windows->oList()->children())
        names.append(static_cast<TKXBPWindow *>(entry)->GetaName());
    EXPECT_GE(names.size(), 10);
    EXPECT_TRUE(names.contains("Referenzfenster")) << names.join(", ").toStdString();

    TKXBPSunProtections *sun = catalogue->pCreateSunProtections();
    sun->pRefresh();
    // C_TL,Vers,SA of the shading kinds 0 to 3.
    const TKXCurrency expected[] = {TKXCurrency(0.15), TKXCurrency(0.40), TKXCurrency(0.60), TKXCurrency(0.70)};
    QSet<int> kinds;
    for (TKXDBObject *entry : sun->oList()->children()) {
        auto *protection = static_cast<TKXBPSunProtection *>(entry);
        const int kind = protection->GeteShadingType();
        // The kind is the index into the expected values, so it must be in range before use; kind
        // 2, for example, is compared with 0.60.
        ASSERT_TRUE(kind >= 0 && kind <= 3) << protection->GetaName().toStdString();
        EXPECT_EQ(protection->GetnC_TL_Vers_SA(), expected[kind]) << protection->GetaName().toStdString();
        kinds.insert(kind);
    }
    // Kinds repeat but the set holds each once; with the range 0 to 3 checked above, size 4 means
    // none is missing.
    EXPECT_EQ(kinds.size(), 4);
}

#include "TKXBPFactoryTest.moc"

TEST_F(CatalogueFactoryTest, TheBuildingsHandleLendsItsFactoryToAProjectObjectOnlyWhileEditing)
{
    TKXObjectFactory *project = kxCreate<TKXObjectFactory>();
    auto *window = project->oCreate<FactoryProbeWindow>();
    ASSERT_NE(window, nullptr);
    auto *lent = kxCreate<TKXBPFactory>(db);
    // Creation through the project's factory may already have left an entry; clearing leaves just
    // those of the edit.
    window->factories.clear();
    {
        CatalogueFactoryHandle handle(lent);   // frees the factory with it
        handle.pEditWindow(window);
        handle.pEditSunProtection(nullptr);
    }
    // The lent factory is freed by now, so its pointer serves only for comparison and must not be
    // dereferenced.
    EXPECT_EQ(window->factories, (QList<TKXObjectFactory *>{lent, project}));
    EXPECT_EQ(window->oGetFactory(), project);
    EXPECT_EQ(window->oGetAdapter(), nullptr);

    // A free object is lent the factory and has none again afterwards: its owner gives it one.
    auto *loose = kxCreate<FactoryProbeWindow>();
    {
        CatalogueFactoryHandle handle(kxCreate<TKXBPFactory>(db));
        handle.pEditWindow(loose);
    }
    EXPECT_EQ(loose->oGetFactory(), nullptr);
    EXPECT_EQ(loose->factories.size(), 2);
    kxFree(loose);
    kxFree(project);
}
