#include "MasterDataFixture.h"
#include "TKXBPConstruction.h"
#include "TKXBPFactory.h"
#include "TKXBPMaterial.h"

namespace {

using CatalogueFactoryHandleTest = MasterDataFixture;

// The main window's catalogue commands reach the factory through the handle: the style goes on to the
// factory's adapters, out-of-range styles leave it as it was.
TEST_F(CatalogueFactoryHandleTest, StyleGoesOnToTheFactoryAndWindowsWithoutAdaptersShowNothing)
{
    CatalogueFactoryHandle handle(kxCreate<TKXBPFactory>(db));
    for (const auto &[given, kept] : {std::pair{4, 4}, {6, 6}, {7, 6}, {-1, 6}, {0, 0}}) {
        handle.pSetStyle(given);
        EXPECT_EQ(handle.factory()->iGetStyle(), kept) << given;
    }
    // No catalogue windows are registered in this library's tests: every entry point returns quietly.
    handle.pShowMaterials();
    handle.pShowConstructions(nullptr);
    handle.pShowWindows();
    handle.pShowSunProtections();
    EXPECT_EQ(handle.oSelectRenewal(), nullptr);
    handle.pShowContacts();

    CatalogueFactoryHandle empty(nullptr);
    empty.pSetStyle(2);
    empty.pShowMaterials();
    EXPECT_EQ(empty.oSelectRenewal(), nullptr);
}

// A project construction stored in the user's catalogue is a new entry of its own, found again by its GUID
// with its layers; a GUID the catalogue does not know finds nothing.
TEST_F(CatalogueFactoryHandleTest, AStoredConstructionIsANewOwnEntryFoundAgainByItsGUID)
{
    db->pExecute(QStringLiteral("INSERT INTO TKXBPMaterials (iID, aGUID, aName, nRho, nLambda, iMaterialType_ID, "
                                "iCatalog_ID, bReadOnly, bDeleted) VALUES (9101, '{00000000-0000-0000-0001-000000009101}', "
                                "'Beton', 2400, 2.0, 95, 2, 'false', 'false')"));
    auto *project = kxCreate<TKXBPConstruction>();
    project->SetaName(QStringLiteral("Außenwand Projekt"));
    project->SetaGUID_DB(QStringLiteral("{0F000000-0000-0000-0000-000000000001}"));
    project->SetiID(3);
    TKXBPConstructionLayer *layer = project->oAddLayer();
    layer->SetaName(QStringLiteral("Beton"));
    layer->SetiMaterials_ID(9101);
    layer->SetnThickness(TKXCurrency(0.2));

    QString guid;
    {
        CatalogueFactoryHandle handle(kxCreate<TKXBPFactory>(db));
        EXPECT_EQ(handle.oLoadConstruction(QString()), nullptr);
        EXPECT_EQ(handle.oLoadConstruction(QStringLiteral("{0F000000-0000-0000-0000-000000000002}")), nullptr);
        TKXBPConstruction *stored = handle.oStoreConstruction(project);
        ASSERT_NE(stored, nullptr);
        guid = stored->GetaGUID();
        EXPECT_NE(guid, project->GetaGUID());
        EXPECT_EQ(stored->GetiCatalog_ID(), 1);
        EXPECT_GT(stored->GetiID(), 0);
        EXPECT_NE(stored->GetiID(), project->GetiID());
        EXPECT_TRUE(stored->GetaGUID_DB().isEmpty());
    }
    CatalogueFactoryHandle again(kxCreate<TKXBPFactory>(db));
    TKXBPConstruction *found = again.oLoadConstruction(guid);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->GetaName(), QStringLiteral("Außenwand Projekt"));
    ASSERT_EQ(found->layers().size(), 1);
    EXPECT_EQ(found->layers().first()->GetnThickness(), TKXCurrency(0.2));
    EXPECT_EQ(found->layers().first()->GetiMaterials_ID(), 9101);
    // The project construction is left as it was.
    EXPECT_EQ(project->GetiID(), 3);
    EXPECT_EQ(project->GetaGUID_DB(), QStringLiteral("{0F000000-0000-0000-0000-000000000001}"));
    kxFree(project);
}

} // namespace
