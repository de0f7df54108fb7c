/*
 * Checks how a building part derives its volume, usable area, window areas and sides, and how its
 * project adds, selects and removes parts. Apart from one unattached part, the cases work on the
 * default part of a freshly opened project, so the expected figures rest on a plan of 8 m by 8 m
 * with a storey of 3 m. Edits go in through setters of the part, its sides or the project, and
 * several cases call pRebuild before they compare derived values. The fixture opens a new project
 * for each case, so no edit carries over.
 */
#include "AssistantFixture.h"

#include "TQDBCBuildingContainer.h"
#include "TVLConstruction.h"
#include "TVLGeometricParameter.h"

namespace {

using Part = AssistantFixture;

// Keeps the order of levels(), so comparing the result checks the sequence as well as the names.
QStringList levelNames(const TVLBuildingPart *part)
{
    QStringList names;
    for (TVLBuldingPartLevel *level : part->levels())
        names.append(level->GetaName());
    return names;
}

TEST_F(Part, NewProjectHasOneDefaultPartWithItsLevelsAndAreas)
{
    // Each variant holds its own assistant project, so the loop visits them all; the figures
    // further down come from the first variant, which is the one project() looks at.
    for (TQDVariant *variant : all<TQDVariant>()) {
        auto *wizard = qobject_cast<TVLProjectWizard *>(variant->oGetAssistantProject());
        ASSERT_TRUE(wizard);
        EXPECT_EQ(wizard->GetaName(), QStringLiteral("Geometrie Assistent"));
        EXPECT_EQ(wizard->iGetImageIndex(), 5);
        ASSERT_TRUE(wizard->oGetProject());
        EXPECT_EQ(wizard->oGetProject()->parts().size(), 1);
    }
    TVLProject *assistant = project();
    TVLBuildingPart *part = mainPart();
    ASSERT_TRUE(part);
    EXPECT_EQ(part->GetaName(), QStringLiteral("Gebäudeteil 1"));
    EXPECT_EQ(part->iGetImageIndex(), 1);
    EXPECT_EQ(part->strAdapterClass(), QStringLiteral("TBALumoraAssistent"));
    ASSERT_TRUE(part->oGetBuildingBody());
    EXPECT_EQ(levelNames(part), (QStringList{QStringLiteral("Korpus"), QStringLiteral("Dach")}));
    // The figures depend on each other: 64 × 3.2 = 204.8 for the volume, 0.32 × 204.8 = 65.536 for
    // the usable area and 65.536 / 1.35 = 48.5452 for nAW, rounded to four decimals.
    EXPECT_EQ(part->GetnBaseArea(), TKXCurrency(64.0));
    EXPECT_EQ(part->GetnVolume(), TKXCurrency(204.8));
    EXPECT_EQ(part->nGetA_N(), TKXCurrency(65.536));
    EXPECT_EQ(part->GetnAW(), TKXCurrency(48.5452));
    EXPECT_EQ(part->GetnPerimeter(), TKXCurrency(32.0));
    // The part's envelope is its levels' surface area.
    EXPECT_GT(part->GetnWallArea(), TKXCurrency(96.0));
    // Nothing has been edited up to here: an assistant just created on opening already counts as
    // changed.
    EXPECT_TRUE(assistant->bIsChanged());
    EXPECT_TRUE(assistant->bIsTypeChanged());

    // Building type 1 divides the usable area by 1.2 instead of 1.35, so 65.536 / 1.2 = 54.6133.
    // The type is set on the project, hence the rebuild of the part before nAW is read.
    assistant->SeteBuildingType(1);
    part->pRebuild();
    EXPECT_EQ(part->GetnAW(), TKXCurrency(54.6133));
}

// One combination of roof, storey and basement settings with the volume it must give; the name
// just labels a failure.
struct VolumeCase
{
    const char *name;
    qint32 roofCondition;
    qint32 storeys;
    qint32 basementCondition;
    double basement;
    double volume;
};

class PartVolume : public AssistantFixture, public ::testing::WithParamInterface<VolumeCase> {};

// The volume is read right after the setters, without pRebuild, so it has to be current without an
// explicit rebuild.
TEST_P(PartVolume, FollowsConditionsAndStoreys)
{
    const VolumeCase &c = GetParam();
    TVLBuildingPart *part = mainPart();
    ASSERT_TRUE(part);
    part->SetnBasement(TKXCurrency(c.basement));
    part->SeteBasementConditionType(c.basementCondition);
    part->SetiStorys(c.storeys);
    part->SeteRoofConditionType(c.roofCondition);
    EXPECT_EQ(part->GetnVolume(), TKXCurrency(c.volume)) << c.name;
}

// Measured against the default 204.8 over 64 m²: a second storey adds 64 × 3 = 192, a heated
// basement of 2.5 m adds 64 × 2.5 = 160 and the heated roof adds 32. Basement conditions 0 and 1
// add nothing, although a basement height of 3 m is set.
INSTANTIATE_TEST_SUITE_P(Cases, PartVolume, ::testing::Values(
    VolumeCase{"heated roof", 1, 1, 1, 3.0, 236.8},
    VolumeCase{"two storeys", 0, 2, 1, 3.0, 396.8},
    VolumeCase{"heated basement", 0, 1, 2, 2.5, 364.8},
    VolumeCase{"no basement", 0, 1, 0, 3.0, 204.8}));

// With roof condition 1 the part takes its roof storey height from the roof itself. Repeating the
// rebuild must give the same height and leave the changed flag alone, or a part nobody edited
// would look edited.
TEST_F(Part, HeatedRoofTakesTheRoofsHeightWithoutMarkingItself)
{
    TVLBuildingPart *part = mainPart();
    part->SeteRoofConditionType(1);
    const TKXCurrency accepted = part->GetnRoofStoryHeight();
    EXPECT_GT(accepted, TKXCurrency());
    EXPECT_LT(accepted, TKXCurrency(20.0));
    part->SetbChanged(false);
    part->pRebuild();
    EXPECT_FALSE(part->GetbChanged());
    EXPECT_EQ(part->GetnRoofStoryHeight(), accepted);
}

// The flat field says which formula applies at this storey height, not what shape the roof has.
struct UsableAreaCase
{
    double height;
    bool flat;
};

class UsableArea : public AssistantFixture, public ::testing::WithParamInterface<UsableAreaCase> {};

// From 2.5 m to 3.0 m, both included, the usable area is 0.32 × volume; outside it is volume × (1
// / height - 0.04). At 2.49 m that factor is about 0.3616, at 3.01 m about 0.2922.
TEST_P(UsableArea, FlatFactorOnlyBetweenTheBounds)
{
    const UsableAreaCase &c = GetParam();
    TVLBuildingPart *part = mainPart();
    part->SetnStoryHeight(TKXCurrency(c.height));
    // Read after the height is set, because the volume follows the storey height and the expected
    // area is built on it.
    const double volume = part->GetnVolume().toDouble();
    // The conditional evaluates one branch, so the case with height 0, which is marked flat, never
    // divides by zero.
    const TKXCurrency expected = c.flat ? TKXCurrency(0.32 * volume) : TKXCurrency(volume * (1.0 / c.height - 0.04));
    EXPECT_EQ(part->nGetA_N(), expected) << c.height;
}

INSTANTIATE_TEST_SUITE_P(Heights, UsableArea, ::testing::Values(
    UsableAreaCase{2.5, true}, UsableAreaCase{3.0, true}, UsableAreaCase{2.75, true}, UsableAreaCase{2.49, false},
    UsableAreaCase{3.01, false}, UsableAreaCase{1.9, false}, UsableAreaCase{0.0, true}));

TEST_F(Part, ShapeChangesRemakeTheSides)
{
    TVLBuildingPart *part = mainPart();
    // Ground plan 3 does not keep roof type 3: the part falls back to roof type 1 and passes both
    // types on to its body.
    part->SeteRoofType(3);
    part->SeteGroundPlanType(3);
    EXPECT_EQ(part->GeteRoofType(), 1);
    EXPECT_EQ(part->oGetBuildingBody()->GeteRoofType(), 1);
    EXPECT_EQ(part->oGetBuildingBody()->GeteGroundPlanType(), 3);

    // Plan 1 has six sides. Children are counted from 0 but IDs from 1, so child 5 is side F with
    // ID 6; edges are looked up by their parameter name, such as nB.
    part->SeteGroundPlanType(1);
    TVLParameterSides *sides = part->oGetSides();
    ASSERT_EQ(sides->iChildCount(), 6);
    auto *first = qobject_cast<TVLGroundPlanEdge *>(sides->oGetChild(0));
    auto *last = qobject_cast<TVLGroundPlanEdge *>(sides->oGetChild(5));
    EXPECT_EQ(first->GetaLabel(), QStringLiteral("Seite A"));
    EXPECT_EQ(first->GetaName(), QStringLiteral("nA"));
    EXPECT_EQ(first->GetiID(), 1);
    EXPECT_EQ(last->GetaLabel(), QStringLiteral("Seite F"));
    EXPECT_EQ(last->GetiID(), 6);
    EXPECT_EQ(part->oFindEdge(QStringLiteral("nB")), sides->oGetChild(1));

    // A side's value reaches the constructor and marks the part.
    part->SetbChanged(false);
    auto *b = qobject_cast<TVLGroundPlanEdge *>(part->oFindEdge(QStringLiteral("nB")));
    const TKXCurrency area = part->GetnBaseArea();
    b->SetnValue(b->GetnValue() + TKXCurrency(2.0));
    EXPECT_TRUE(part->GetbChanged());
    EXPECT_EQ(b->oGetConstructorParameter()->nGetValue(), b->GetnValue());
    // The new length reaches the constructor parameter at once; the base area is compared after
    // the rebuild.
    part->pRebuild();
    EXPECT_NE(part->GetnBaseArea(), area);
}

TEST_F(Part, WindowAreasFromLivingAreaAndByDirection)
{
    TVLBuildingPart *part = mainPart();
    auto side = [&](const char *name) { return qobject_cast<TVLGroundPlanEdge *>(part->oFindEdge(QLatin1String(name))); };
    side("nA")->SetnPercentCovered(TKXCurrency(50.0));
    part->SetbAW2WindowArea(true);
    part->pRebuild();
    // With bAW2WindowArea set, the window area is a fifth of nAW, about 9.71 m² for the default
    // part. The half that covered side A loses is not handed to side B, which still gets exactly a
    // quarter.
    const TKXCurrency total = part->GetnAW() * 0.2;
    EXPECT_EQ(part->GetnWindowsArea(), total);
    // Equal sides of 8 m: a quarter each, the covered one half of that.
    EXPECT_EQ(side("nB")->GetnWindowsArea(), TKXCurrency(total.toDouble() / 4));
    EXPECT_EQ(side("nA")->GetnWindowsArea(), TKXCurrency(total.toDouble() / 8));

    // By direction: "Sued" collects "Süd" and "Südwest", not "Südost".
    side("nA")->SetnValue(TKXCurrency(10.0));
    side("nB")->SetnValue(TKXCurrency(5.0));
    side("nA")->SetaDirection(QStringLiteral("Süd"));
    side("nB")->SetaDirection(QStringLiteral("Südwest"));
    side("nC")->SetaDirection(QStringLiteral("Südost"));
    side("nD")->SetaDirection(QStringLiteral("Nord"));
    side("nC")->SetnWindowsArea(TKXCurrency(1.0));
    // The 12 m² are split by side length: 12 × 10 / 15 = 8 for A and 12 × 5 / 15 = 4 for B. The 50
    // % cover still set on A plays no part here.
    part->oGetSides()->pDistributeWindowsArea(QStringLiteral("Sued"), TKXCurrency(12.0));
    EXPECT_EQ(side("nA")->GetnWindowsArea(), TKXCurrency(8.0));
    EXPECT_EQ(side("nB")->GetnWindowsArea(), TKXCurrency(4.0));
    EXPECT_EQ(side("nC")->GetnWindowsArea(), TKXCurrency(1.0));
    // No side facing west: nothing changes.
    part->oGetSides()->pDistributeWindowsArea(QStringLiteral("West"), TKXCurrency(12.0));
    EXPECT_EQ(side("nA")->GetnWindowsArea(), TKXCurrency(8.0));
}

TEST_F(Part, WithoutPerimeterTheWindowAreasStay)
{
    // A part never attached has no sides.
    auto *part = context->oCreate<TVLBuildingPart>(QString(), project()->oGetParts());
    ASSERT_TRUE(part);
    part->SetnAW(TKXCurrency(100.0));
    part->SetnWindowsArea(TKXCurrency(7.0));
    // A fifth of 100 would be 20, but without side lengths there is nothing to share it by, so the
    // 7 stays. The base area of such a part reads -1.
    part->pDistributeWindowsFromAW();
    EXPECT_EQ(part->GetnWindowsArea(), TKXCurrency(7.0));
    EXPECT_EQ(part->GetnBaseArea(), TKXCurrency(-1.0));
}

TEST_F(Part, PartsAreAddedSelectedAndRemoved)
{
    TVLProject *assistant = project();
    TVLBuildingPart *second = assistant->oAddBuildingPart();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->GetaName(), QStringLiteral("Gebäudeteil 2"));
    EXPECT_EQ(second->GetnVolume(), TKXCurrency(204.8));
    EXPECT_EQ(assistant->oGetBuildingPart(1), second);
    // Indexes count from 0 while the part names count from 1. An index past the end and -1 give
    // null; -2 asks for the selected part, which is the main part until another is selected.
    EXPECT_EQ(assistant->oGetBuildingPart(2), nullptr);
    EXPECT_EQ(assistant->oGetBuildingPart(-1), nullptr);
    EXPECT_EQ(assistant->oGetBuildingPart(-2), mainPart());

    KXPopupMenu menu;
    // The main part offers no deletion, and neither does any part while the project is locked. The
    // same menu is filled repeatedly, so each filling has to replace the former entries, or the
    // item would still be found after locking.
    mainPart()->pFillPopupMenu(menu);
    EXPECT_EQ(menu.find(QStringLiteral("deleteBuildingPart")), nullptr);
    second->pFillPopupMenu(menu);
    const KXPopupMenuItem *item = menu.find(QStringLiteral("deleteBuildingPart"));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->caption, QStringLiteral("Gebäudeteil löschen"));
    assistant->SetbLocked(true);
    second->pFillPopupMenu(menu);
    EXPECT_EQ(menu.find(QStringLiteral("deleteBuildingPart")), nullptr);
    assistant->SetbLocked(false);

    assistant->pSelectBuildingPart(second);
    EXPECT_EQ(assistant->oGetBuildingPart(-2), second);
    // Once the selected part is removed, the selection falls back to the main part.
    assistant->pRemoveSelectedPart();
    EXPECT_EQ(assistant->parts().size(), 1);
    EXPECT_EQ(assistant->oGetBuildingPart(-2), mainPart());
}

TEST_F(Part, AddedFromTheListMenuTheExtensionUsesTheMainConstructions)
{
    TVLProject *assistant = project();
    // An extension added this way still owns a construction container; it merely uses that of the
    // main part. The main part uses its own.
    assistant->oGetParts()->OnAddChild(nullptr);
    ASSERT_EQ(assistant->parts().size(), 2);
    TVLBuildingPart *extension = assistant->oGetBuildingPart(1);
    EXPECT_TRUE(extension->GetbUseMainPartConstructions());
    EXPECT_EQ(extension->oGetUsedConstructions(), mainPart()->oGetConstructions());
    EXPECT_NE(extension->oGetConstructions(), mainPart()->oGetConstructions());
    EXPECT_EQ(mainPart()->oGetUsedConstructions(), mainPart()->oGetConstructions());
    EXPECT_TRUE(extension->oGetBuildingBody());
}

TEST_F(Part, ChangingTheYearMovesTheConstructionsOfTheOldYear)
{
    TVLBuildingPart *part = mainPart();
    const qint32 year = part->GetiBuildingAge();
    TVLConstructionContainer *constructions = part->oGetConstructions();
    TVLConstruction *wall = constructions->oGetConstructionOfGroup(AssistantGroup::ExternalWall);
    TVLConstruction *roof = constructions->oGetConstructionOfGroup(AssistantGroup::Roof);
    ASSERT_TRUE(wall && roof);
    // The wall is given the part's own year and the roof a different one. Changing the part's year
    // carries along constructions that still have the old year, so the wall moves to 2001, in age
    // class 7, and the roof keeps 1950.
    wall->SetiBuildingAge(year);
    roof->SetiBuildingAge(1950);
    part->SetiBuildingAge(2001);
    EXPECT_EQ(wall->GetiBuildingAge(), 2001);
    EXPECT_EQ(wall->GeteBuildingAgeClass(), 7);
    EXPECT_EQ(roof->GetiBuildingAge(), 1950);
}

} // namespace
