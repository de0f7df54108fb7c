#include "CatalogueFactory.h"
#include "ProjectContextFixture.h"
#include "TKXBPConstruction.h"
#include "TKXBPWindow.h"
#include "TQDBuilding.h"
#include "TQDConstructionElement.h"
#include "TQDConstructionElementsDB.h"
#include "TQDConstructionsDB.h"

#include <memory>

namespace {

// The catalogue factory as the model sees it: hands out what the test chose, or raises; counts its life.
struct ScriptedCatalogue : CatalogueFactory
{
    struct Script
    {
        TKXBPConstruction *construction = nullptr;
        TKXBPWindow *window = nullptr;
        bool raise = false;
        QList<TKXBusinessObject *> edited;
        int alive = 0;
        int made = 0;
    };
    explicit ScriptedCatalogue(Script &s) : script(s) { ++script.alive, ++script.made; }
    ~ScriptedCatalogue() override { --script.alive; }
    TKXBPConstruction *oChooseConstruction(TQDBuildingContainer *) override
    {
        if (script.raise)
            throw std::runtime_error("Katalog nicht lesbar");
        return script.construction;
    }
    TKXBPWindow *oChooseWindow(TQDBuildingContainer *) override { return script.window; }
    TKXBPSunProtection *oChooseSunProtection(TQDBuildingContainer *) override { return nullptr; }
    // The editors record what they were opened on and change it as a user would.
    void pEditConstruction(TKXBusinessObject *construction) override
    {
        script.edited.append(construction);
        if (auto *edited = qobject_cast<TKXBPConstruction *>(construction))
            edited->SetnUValue(0.35);
    }
    void pEditTransparentConstruction(TKXBusinessObject *construction) override
    {
        script.edited.append(construction);
        if (auto *edited = qobject_cast<TKXBPTransparentConstruction *>(construction)) {
            edited->SetbUValueUserDefined(true);
            edited->SetnUValue(1.3);
        }
    }
    void pEditWindow(TKXBusinessObject *window) override { script.edited.append(window); }
    void pEditSunProtection(TKXBusinessObject *sunProtection) override { script.edited.append(sunProtection); }
    Script &script;
};

class CatalogueChoice : public ProjectContextFixture
{
protected:
    void SetUp() override
    {
        fake::log().clear();
        ProjectContextOptions o = options();
        o.makeCatalogueFactory = [this](TQDObjectFactory *) { return std::make_unique<ScriptedCatalogue>(script); };
        context = kxCreate<TQDObjectFactory>(o);
        makeVariants();
        auto *variant = make<fake::TQDVariant>(variants, "V");
        building = context->oCreate<::TQDBuilding>(QString(), variant);
        context->oCreate<TQDConstructionsDB>(QString(), building);
        context->oCreate<TQDWindowsDB>(QString(), building);
    }
    TKXBPConstruction *catalogueWall()
    {
        auto *wall = kxCreate<TKXBPConstruction>(catalogueOwner.get());
        wall->SetaName(QStringLiteral("Mauerwerk"));
        wall->oAddLayer()->SetnThickness(24);
        wall->oAddLayer()->SetnThickness(12);
        return wall;
    }

    ScriptedCatalogue::Script script;
    std::unique_ptr<QObject> catalogueOwner = std::make_unique<QObject>();
    ::TQDBuilding *building = nullptr;
};

} // namespace

TEST_F(CatalogueChoice, TheSameConstructionTwiceGivesOneCopyAChangedLayerASecond)
{
    script.construction = catalogueWall();
    TKXBPConstruction *first = building->oChooseConstructionFromCatalogue();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetaGUID_DB(), script.construction->GetaGUID());
    EXPECT_NE(first->GetaGUID(), script.construction->GetaGUID());
    EXPECT_EQ(first->layers().size(), 2);
    EXPECT_EQ(building->oChooseConstructionFromCatalogue(), first);

    script.construction->layers().at(1)->SetnThickness(14);
    TKXBPConstruction *second = building->oChooseConstructionFromCatalogue();
    EXPECT_NE(second, first);
    EXPECT_EQ(building->oGetConstructionsDB()->children().size(), 2);
    EXPECT_EQ(script.made, 3);
    EXPECT_EQ(script.alive, 0);

    script.construction = nullptr;   // nothing chosen
    EXPECT_EQ(building->oChooseConstructionFromCatalogue(), nullptr);
}

TEST_F(CatalogueChoice, TheTemporaryCatalogueIsFreedAlsoWhenTheChooserRaises)
{
    script.raise = true;
    EXPECT_THROW(building->oChooseConstructionFromCatalogue(), std::runtime_error);
    EXPECT_EQ(script.made, 1);
    EXPECT_EQ(script.alive, 0);
    EXPECT_TRUE(building->oGetConstructionsDB()->children().isEmpty());
}

TEST_F(CatalogueChoice, AWindowIsFoundByTheCatalogueObjectsOwnGUID)
{
    script.window = kxCreate<TKXBPWindow>(catalogueOwner.get());
    script.window->SetnUValue(1.1);
    TKXBPWindow *copy = building->oChooseWindowFromCatalogue();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, script.window);
    EXPECT_EQ(copy->GetnUValue(), TKXCurrency(1.1));
    EXPECT_EQ(copy->GetaGUID_DB(), script.window->GetaGUID());
    EXPECT_EQ(building->oFindProjectWindow(script.window->GetaGUID()), copy);
    EXPECT_EQ(building->oChooseWindowFromCatalogue(), copy);
    EXPECT_EQ(building->oGetWindowsDB()->children().size(), 1);
}

TEST_F(CatalogueChoice, TheEditorsWorkOnTheElementsProjectObjectsAndMakeThemWhenMissing)
{
    auto *transparents = context->oCreate<TQDTransparentConstructionsDB>(QString(), building);
    context->oCreate<TQDSunProtectionsDB>(QString(), building);
    context->oCreate<TQDConstructionElementsDB>(QString(), building);
    TQDConstructionElement *wall = TQDConstructionElementsDB::oAddConstructionElement(building, nullptr);
    ASSERT_NE(wall, nullptr);
    wall->SeteConstructionType(KXEnums::QDConstructionType::Wall);
    TQDConstructionElement *window = wall->oAddWindow();
    ASSERT_NE(window, nullptr);

    // A new construction named after the element's type and ID, edited, entered and referenced.
    wall->pEditConstruction();
    ASSERT_EQ(script.edited.size(), 1);
    auto *construction = qobject_cast<TKXBPConstruction *>(script.edited.first());
    ASSERT_NE(construction, nullptr);
    EXPECT_TRUE(construction->GetaName().endsWith(QLatin1Char(' ') + QString::number(wall->GetiID())));
    EXPECT_EQ(wall->oGetConstruction(), construction);
    EXPECT_EQ(wall->GetaConstructionGUID(), construction->GetaGUID());
    EXPECT_EQ(wall->GetnUWert(), TKXCurrency(0.35));
    EXPECT_EQ(building->oGetConstructionsDB()->children(), QList<TKXDBObject *>{construction});
    EXPECT_EQ(construction->oGetFactory(), context);
    // The referenced one is edited again: no second construction.
    wall->pEditConstruction();
    EXPECT_EQ(script.edited.size(), 2);
    EXPECT_EQ(script.edited.last(), construction);
    EXPECT_EQ(building->oGetConstructionsDB()->children().size(), 1);
    EXPECT_EQ(script.alive, 0);

    // A window's glazing is made in the building's collection; its U-value follows the edit.
    window->pEditTransparentConstruction();
    ASSERT_NE(window->oGetTransparentConstruction(), nullptr);
    EXPECT_EQ(script.edited.last(), window->oGetTransparentConstruction());
    EXPECT_EQ(window->GetaBPTransparentConstructionGUID(), window->oGetTransparentConstruction()->GetaGUID());
    EXPECT_TRUE(transparents->children().contains(window->oGetTransparentConstruction()));
    EXPECT_EQ(window->GetnUWert(), TKXCurrency(1.3));

    window->pEditWindow();
    window->pEditSunProtection();
    ASSERT_NE(window->oGetWindow(), nullptr);
    ASSERT_NE(window->oGetSunProtection(), nullptr);
    EXPECT_EQ(window->GetaBPWindowGUID(), window->oGetWindow()->GetaGUID());
    EXPECT_EQ(window->GetaBPSunProtectionGUID(), window->oGetSunProtection()->GetaGUID());
    EXPECT_EQ(building->oFindProjectWindow(window->GetaBPWindowGUID()), window->oGetWindow());
    EXPECT_EQ(building->oFindProjectSunProtection(window->GetaBPSunProtectionGUID()), window->oGetSunProtection());

    // The glazed buffer in front of the wall gets its own transparent construction.
    wall->pEditGlazedBufferConstruction();
    ASSERT_NE(wall->oGetGlazedBufferConstruction(), nullptr);
    EXPECT_EQ(script.edited.last(), wall->oGetGlazedBufferConstruction());
    EXPECT_EQ(transparents->children().size(), 2);
    EXPECT_EQ(script.made, 6);
    EXPECT_EQ(script.alive, 0);

    // The collections add an entry; from a menu (with a sender) the editor opens on it.
    TQDObject *constructions = building->oGetConstructionsDB();
    constructions->OnAddChild(nullptr);
    EXPECT_EQ(constructions->children().size(), 2);
    EXPECT_EQ(script.made, 6);
    constructions->OnAddChild(constructions);
    ASSERT_EQ(constructions->children().size(), 3);
    EXPECT_EQ(script.edited.last(), constructions->children().last());
    transparents->OnAddChild(transparents);
    ASSERT_EQ(transparents->children().size(), 3);
    EXPECT_EQ(script.edited.last(), transparents->children().last());
    EXPECT_EQ(script.alive, 0);
}
