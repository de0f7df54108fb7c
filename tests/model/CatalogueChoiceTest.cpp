#include "CatalogueFactory.h"
#include "ProjectContextFixture.h"
#include "TKXBPConstruction.h"
#include "TKXBPWindow.h"
#include "TQDBuilding.h"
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
