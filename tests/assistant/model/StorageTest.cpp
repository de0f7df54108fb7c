/*
 * Builds a project with edited sides, dormers, window shapes, constructions and a second part,
 * saves it, opens the saved document and compares the result. Reopening destroys the old project,
 * so each object is looked up again before it is used, while the expected numbers are kept as
 * values from before the save. The saved document leaves out the building geometry, which
 * therefore has to come back from the stored inputs.
 */
#include "AssistantFixture.h"

#include "TKXCalculatorRows.h"
#include "TVLConstruction.h"
#include "TVLGaubenModel.h"
#include "TVLGeometricParameter.h"

namespace {

using Storage = AssistantFixture;

TVLGroundPlanEdge *side(TVLBuildingPart *part, const char *name)
{
    return qobject_cast<TVLGroundPlanEdge *>(part->oFindEdge(QLatin1String(name)));
}

TEST_F(Storage, PartsSidesDormersAndConstructionsReturnAfterReopening)
{
    TVLProject *assistant = project();
    TVLBuildingPart *main = mainPart();
    main->SeteGroundPlanType(1);
    // The ground plan is chosen first, because changing it remakes the sides and a length entered
    // earlier could be lost.
    side(main, "nB")->SetnValue(TKXCurrency(12.0));
    main->SeteRoofConditionType(1);

    TVLGaubenContainer *dormers = side(main, "nA")->oMakeGaubenContainer();
    ASSERT_TRUE(dormers);
    TVLGaubenModel *dormer = dormers->oAddDormer();
    ASSERT_TRUE(dormer);
    dormer->SetiGaubenAnzahl(2);
    dormer->SetiGaubenTyp(2);
    // Rebuilding after the type is set provides the parameters of that dormer type, so nWidthDown
    // can be found and passed on to the geometry.
    dormer->pRebuildDormer();
    ASSERT_GT(dormer->oGetParameters()->iChildCount(), 0);
    auto *width = dormer->oGetParameters()->oGetParameterByName(QStringLiteral("nWidthDown"));
    ASSERT_TRUE(width);
    width->SetnValue(TKXCurrency(3.0));
    EXPECT_EQ(dormer->oGetDormer()->GetnWidthDown(), 3.0);
    // The dormer dialog rebuilds the dormer's surfaces after an edit.
    dormer->oGetDormer()->pBuildSurfaces();
    const TKXCurrency cutOut = dormer->nGetRoofCutOut();
    EXPECT_GT(cutOut, TKXCurrency());
    // The container holds one model, so its dormer area equals that model's cut-out, which already
    // includes the count of 2.
    EXPECT_EQ(dormers->GetnGaubenArea(), cutOut);
    EXPECT_EQ(side(main, "nA")->GetnGaubenCount(), TKXCurrency(2.0));
    EXPECT_EQ(dormer->GetoConstructionGaubenwand(),
              main->oGetConstructions()->oGetConstructionOfGroup(AssistantGroup::DormerSideWall));
    // A construction chosen for the dormer is kept by its GUID.
    TVLConstruction *glazing = main->oGetConstructions()->oAddConstruction(
        main->oGetConstructions()->oGetFolderOfGroup(AssistantGroup::Window));
    ASSERT_TRUE(glazing);
    glazing->SetaName(QStringLiteral("Dreifachverglasung"));
    dormer->SetoConstructionFenster(glazing);
    EXPECT_EQ(dormer->GetaConstructionFensterGUID(), glazing->GetaGUID());

    TVLGroundPlanEdge *b = side(main, "nB");
    // The path ending is what lets the side find the list as its window shapes. The single row
    // gives 1.5 × 2 = 3.0.
    auto *shapes = context->oCreate<TKXShapes>(b->strDBPath() + QStringLiteral(",WAShapes"), nullptr);
    ASSERT_TRUE(shapes);
    shapes->SetoParent(b);
    shapes->OnAddChild(nullptr);
    auto *row = qobject_cast<TKXShape *>(shapes->children().at(0));
    row->SeteShapeType(2);
    row->SetnSize1(1.5);
    row->SetnSize2(2);
    shapes->pSave();
    b->SetnWindowsArea(shapes->nGetArea());
    EXPECT_EQ(b->oGetWindowShapes(), shapes);

    TVLConstruction *wall = main->oGetConstructions()->oGetConstructionOfGroup(AssistantGroup::ExternalWall);
    wall->SetaName(QStringLiteral("Ziegel 36,5"));
    // A construction of an older build knows its group only by its German text.
    TVLConstruction *door = main->oGetConstructions()->oGetConstructionOfGroup(AssistantGroup::ExternalDoor);
    door->SetaConstructionTypeSimple(QStringLiteral("Aussentüren"));
    // Group 0 leaves the text as the one hint to the group; opening has to restore the
    // ExternalDoor ordinal from it.
    door->SeteConstructionGroupType(0);

    TVLBuildingPart *second = assistant->oAddBuildingPart();
    ASSERT_TRUE(second);
    second->SeteRoofType(0);
    const TKXCurrency mainVolume = main->GetnVolume();
    const TKXCurrency secondVolume = second->GetnVolume();
    const TKXCurrency mainRoofHeight = main->GetnRoofStoryHeight();
    // The two parts get opposite flags: each must return with its own, and the rebuild on opening
    // must not mark the main part.
    main->SetbChanged(false);
    second->SetbChanged(true);

    const QByteArray document = reopen();
    // Neither geometry objects nor level names such as Korpus may be in the document; the equal
    // volumes below show that the geometry is made again from the inputs.
    EXPECT_FALSE(document.contains("<TQDBC"));
    EXPECT_FALSE(document.contains("Korpus"));

    assistant = project();
    ASSERT_TRUE(assistant);
    ASSERT_EQ(assistant->parts().size(), 2);
    main = assistant->oGetBuildingPart(0);
    second = assistant->oGetBuildingPart(1);
    EXPECT_EQ(main->GeteGroundPlanType(), 1);
    EXPECT_EQ(main->GeteRoofType(), 1);
    EXPECT_EQ(main->GetnRoofStoryHeight(), mainRoofHeight);
    EXPECT_EQ(second->GeteRoofType(), 0);
    EXPECT_EQ(main->GetnVolume(), mainVolume);
    EXPECT_EQ(second->GetnVolume(), secondVolume);
    EXPECT_FALSE(main->GetbChanged());
    EXPECT_TRUE(second->GetbChanged());
    EXPECT_EQ(main->oGetSides()->iChildCount(), 6);
    EXPECT_EQ(side(main, "nB")->GetnValue(), TKXCurrency(12.0));
    EXPECT_EQ(side(main, "nA")->GetaLabel(), QStringLiteral("Seite A"));

    dormers = side(main, "nA")->oGetGaubenContainer();
    ASSERT_TRUE(dormers);
    ASSERT_EQ(dormers->dormers().size(), 1);
    dormer = dormers->dormers().constFirst();
    EXPECT_EQ(dormer->GetiGaubenAnzahl(), 2);
    EXPECT_EQ(dormer->GetiGaubenTyp(), 2);
    // The stored width has to win over the value the dormer type starts with when the dormer is
    // rebuilt.
    EXPECT_EQ(dormer->oGetDormer()->GetnWidthDown(), 3.0);
    EXPECT_EQ(dormer->nGetRoofCutOut(), cutOut);
    // Counts the models in the whole project, so a dormer created twice on opening would show up
    // here.
    EXPECT_EQ(all<TVLGaubenModel>().size(), 1);
    auto *chosen = qobject_cast<TVLConstruction *>(dormer->GetoConstructionFenster());
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->GetaName(), QStringLiteral("Dreifachverglasung"));

    b = side(main, "nB");
    ASSERT_TRUE(b->oGetWindowShapes());
    EXPECT_EQ(b->oGetWindowShapes()->nGetArea(), TKXCurrency(3.0));
    EXPECT_EQ(b->GetnWindowsArea(), TKXCurrency(3.0));

    // Opening must recognise the stored folders; adding the default ones again would give more
    // than 9.
    for (TVLBuildingPart *part : assistant->parts())
        EXPECT_EQ(part->oGetConstructions()->iChildCount(), 9);
    wall = main->oGetConstructions()->oGetConstructionOfGroup(AssistantGroup::ExternalWall);
    EXPECT_EQ(wall->GetaName(), QStringLiteral("Ziegel 36,5"));
    door = main->oGetConstructions()->oGetConstructionByTypeName(QStringLiteral("Aussentüren"));
    ASSERT_TRUE(door);
    EXPECT_EQ(door->GeteConstructionGroupType(), AssistantGroup::ExternalDoor);
}

} // namespace
