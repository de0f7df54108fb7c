/*
 * Checks single horizontal levels and what arises between two stacked ones: wall and roof strips,
 * their angles and orientations, and the enclosed volume. The fixture stacks a lower and an upper
 * outline without a building, so each strip can be worked out by hand; the storey tests let a
 * rectangle plan build its own stack. A level needs a stack to find its neighbour, and vectors
 * must be created from the bottom up, because strips join edges with the same index on both
 * levels.
 */
#include "GeometryFixture.h"
#include "TQDBCGroundPlanLForm.h"
#include "TQDBCGroundPlanRectangle.h"
#include "TQDBCSurface.h"
#include "TQDBCVector.h"

#include <cmath>

using Outline = QList<std::pair<double, double>>;

class LevelTest : public GeometryTest
{
protected:
    // Two levels of a roof body, stacked in a plain list, with their vectors (and thereby the strips).
    std::pair<TQDBCHorizontalLevel *, TQDBCHorizontalLevel *> stackTwo(double lowerHeight, const Outline &lower,
                                                                       double upperHeight, const Outline &upper)
    {
        // Made outside the factory, so TearDown frees it. The pointer holds one roof only: call
        // stackTwo once per test.
        roof = kxCreate<TestRoof>();
        TQDBCHorizontalLevel *bottom = addLevel(roof, lowerHeight, lower);
        TQDBCHorizontalLevel *top = addLevel(roof, upperHeight, upper);
        stack.levels = {bottom, top};
        // Both levels must know the stack before any vectors are created, since that is how they
        // find each other.
        bottom->pSetLevelStack(&stack);
        top->pSetLevelStack(&stack);
        bottom->pCreateVectors();
        // The top level comes last: its vectors complete the pairs of edges, and the strips are
        // stored in the level below.
        top->pCreateVectors();
        return {bottom, top};
    }

    void TearDown() override
    {
        // Null in tests that did not call stackTwo. The roof goes first, while the recording sink
        // is still installed and the stack its levels point to still exists.
        if (roof)
            roof->Free();
        GeometryTest::TearDown();
    }

    TestRoof *roof = nullptr;
    // Its plan stays null unless a test sets one; the L form case needs it for the volume.
    TestStack stack;
};

// Counterclockwise from the south-west corner, so edges A to D face south, east, north and west.
const Outline kSquare = {{0, 0}, {8, 0}, {8, 8}, {0, 8}};

TEST_F(LevelTest, OutlineAndPlanPointsStayInStep)
{
    auto *level = kxCreate<TQDBCHorizontalLevel>();
    level->SetnHeight(2.5);
    for (const auto &[x, y] : kSquare)
        level->pAddPoint(x, y);
    ASSERT_EQ(level->outline().size(), level->points2D().size());
    EXPECT_EQ(level->outline().at(2).x, TKXCurrency(8.0));
    EXPECT_DOUBLE_EQ(level->points2D().at(2).y, 8.0);
    EXPECT_EQ(level->nGetGroundArea(), TKXCurrency(64.0));
    // The diagonal 8·√2 = 11.3137, rounded to four decimals.
    EXPECT_EQ(level->nGetDiameter(), TKXCurrency(11.3137));

    auto *copy = kxCreate<TQDBCHorizontalLevel>();
    level->pAssignTo(copy);
    EXPECT_EQ(copy->nGetHeight(), TKXCurrency(2.5));
    EXPECT_EQ(copy->outline().size(), 4);
    EXPECT_EQ(copy->nGetGroundArea(), TKXCurrency(64.0));
    // Without a stack the level has no neighbours: no volume, no characteristic length.
    EXPECT_EQ(level->nGetVolume(), TKXCurrency());
    EXPECT_EQ(level->nGetLength(), TKXCurrency());
    EXPECT_EQ(level->nGetWidth(), TKXCurrency());
    // Neither level came from the factory, so the test frees both itself.
    level->Free();
    copy->Free();
}

// An upper edge set back 4 m and raised 1 m: a sloped strip of 8 × √17.
TEST_F(LevelTest, StripsBetweenTwoLevels)
{
    auto [bottom, top] = stackTwo(3, {{0, 0}, {8, 0}}, 4, {{0, 4}, {8, 4}});
    // Two points give two edges, because the outline is closed by an edge back to the first point.
    ASSERT_EQ(bottom->vectors().size(), 2);
    EXPECT_EQ(TQDBCHorizontalLevel::nStripArea(bottom->vectors().at(0), top->vectors().at(0), TKXCurrency(1.0)),
              TKXCurrency(32.9848));   // 8·√17
    ASSERT_FALSE(bottom->surfaces().isEmpty());
    const TQDBCSurface *strip = bottom->surfaces().first();
    EXPECT_EQ(strip->GetnArea(), TKXCurrency(32.9848));
    EXPECT_EQ(strip->GetaName(), QStringLiteral("0"));
    EXPECT_EQ(strip->GetaEdgeName(), QStringLiteral("nA"));
    EXPECT_EQ(strip->GetnAngle(), TKXCurrency(14.0362));   // arctan(1 / 4)
    // The edge runs east, direction 90, and its outer side lies 90 degrees further clockwise:
    // south, 180.
    EXPECT_EQ(strip->GetnOrientationHorizontal(), TKXCurrency(180.0));
    EXPECT_EQ(strip->points().size(), 4);
    EXPECT_TRUE(sink.messages.isEmpty());
}

TEST_F(LevelTest, EdgesThatAreNotParallelGetNoSurfaceAndOneMessage)
{
    // Upper edges A and C run between (0, 4) and (8, 6) and so are turned against the lower ones.
    // B and D shrink to a point, which has no direction to disagree with, so they add no message.
    auto [bottom, top] = stackTwo(3, {{0, 0}, {8, 0}, {8, 8}, {0, 8}}, 4, {{0, 4}, {8, 6}, {8, 6}, {0, 4}});
    for (const TQDBCSurface *surface : bottom->surfaces())
        EXPECT_NE(surface->GetaEdgeName(), QStringLiteral("nA"));
    EXPECT_EQ(sink.messages.count(QStringLiteral("Vektoren liegen nicht in der selben Ebene")), 2)
        << "edges A and C are both turned";
    // Cleared so that the direct call below is seen to post exactly one message and to return 0.
    sink.messages.clear();
    EXPECT_EQ(TQDBCHorizontalLevel::nStripArea(bottom->vectors().at(0), top->vectors().at(0), TKXCurrency(1.0)),
              TKXCurrency());
    EXPECT_EQ(sink.messages, QStringList{QStringLiteral("Vektoren liegen nicht in der selben Ebene")});
}

TEST_F(LevelTest, EqualOutlinesAtEqualHeightsGiveNothing)
{
    // No rise and no setback leaves strips of zero width; they are dropped without a message,
    // unlike edges that are not parallel.
    auto [bottom, top] = stackTwo(3, kSquare, 3, kSquare);
    EXPECT_TRUE(bottom->surfaces().isEmpty());
    EXPECT_EQ(bottom->nGetVolume(), TKXCurrency());
    EXPECT_EQ(roof->nGetVolume(), TKXCurrency());
    EXPECT_TRUE(sink.messages.isEmpty());
}

struct RoofVolumeCase
{
    const char *what;
    Outline lower;
    // Has as many points as the lower outline, with ridge points repeated, so that edges pair up
    // by index.
    Outline ridge;
    bool lForm;
    double volume;
};

class RoofVolume : public LevelTest, public ::testing::WithParamInterface<RoofVolumeCase> {};

TEST_P(RoofVolume, PrismWedgesAndCornerPieces)
{
    const RoofVolumeCase &c = GetParam();
    // The plan has to be in the stack before the levels are built and asked for their volume.
    if (c.lForm)
        stack.plan = make<TQDBCGroundPlanLForm>();
    auto [bottom, top] = stackTwo(3, c.lower, 4, c.ridge);
    // The gable fills half of 8 × 8 × 1 = 32. The hipped roof has a middle part of 4 × 8 / 2 = 16
    // and two ends of together 32 × 0.3333 = 10.6656; the third is rounded to four decimals, hence
    // 26.6656 and not 26.6667. The L form gives half of its area of 108.
    EXPECT_EQ(bottom->nGetVolume(), TKXCurrency(c.volume)) << c.what;
    EXPECT_EQ(top->nGetVolume(), TKXCurrency()) << "the last level has nothing above it";
    EXPECT_TRUE(sink.messages.isEmpty()) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Level, RoofVolume, ::testing::Values(
    RoofVolumeCase{"gable roof", kSquare, {{0, 4}, {8, 4}, {8, 4}, {0, 4}}, false, 32},
    RoofVolumeCase{"hipped roof", kSquare, {{2, 4}, {6, 4}, {6, 4}, {2, 4}}, false, 26.6656},
    RoofVolumeCase{"L form, reflex corner weighs two thirds", {{0, 0}, {12, 0}, {12, 6}, {6, 6}, {6, 12}, {0, 12}},
                   {{3, 3}, {12, 3}, {12, 3}, {3, 3}, {3, 12}, {3, 12}}, true, 54}));

TEST_F(LevelTest, StoreyVolumeIsAreaTimesHeight)
{
    auto *plan = make<TQDBCGroundPlanRectangle>();
    // Storeys and room height are set before pBuild, which creates one level per storey.
    plan->SetiFloorQuantity(3);
    plan->SetnRoomHeight(2.75);
    plan->pBuild();
    ASSERT_EQ(plan->levels().size(), 3);
    EXPECT_EQ(plan->levels().at(0)->nGetVolume(), TKXCurrency(176.0));
    EXPECT_EQ(plan->levels().at(2)->nGetVolume(), TKXCurrency());
    // Two gaps of 64 × 2.75 = 176 each. The third level has nothing above it and adds nothing
    // until a roof follows.
    EXPECT_EQ(plan->nGetVolume(), TKXCurrency(352.0));
    EXPECT_EQ(plan->levels().at(2)->nGetHeight(), TKXCurrency(5.5));
}

TEST_F(LevelTest, TwoStoreyRectangleWalls)
{
    auto *plan = make<TQDBCGroundPlanRectangle>();
    plan->SetiFloorQuantity(2);
    plan->pBuild();
    ASSERT_EQ(plan->levels().size(), 2);
    EXPECT_EQ(plan->levels().at(0)->nGetHeight(), TKXCurrency());
    EXPECT_EQ(plan->levels().at(1)->nGetHeight(), TKXCurrency(3.0));
    EXPECT_EQ(plan->oGetTopLevel(), plan->levels().at(1));

    TQDBCHorizontalLevel *ground = plan->levels().at(0);
    ASSERT_EQ(ground->surfaces().size(), 4);
    const double orientations[] = {180, 90, 0, 270};
    // Each orientation is the edge's direction plus 90, modulo 360: 90 gives 180 and 270 gives 0.
    const double directions[] = {90, 0, 270, 180};
    for (int i = 0; i < 4; ++i) {
        const TQDBCSurface *wall = ground->surfaces().at(i);
        // Each wall is 8 m long and 3 m high, and the four of them make the 96 below.
        EXPECT_EQ(wall->GetnArea(), TKXCurrency(24.0));
        EXPECT_EQ(wall->GetnAngle(), TKXCurrency(90.0));
        // The sum of a char16_t and an int is an int, so it is cast back before it becomes a
        // QChar.
        EXPECT_EQ(wall->GetaEdgeName(), QStringLiteral("n") + QChar(char16_t(u'A' + i)));
        EXPECT_EQ(wall->GetnOrientationHorizontal(), TKXCurrency(orientations[i])) << "wall " << i;
        EXPECT_EQ(ground->vectors().at(i)->nGetDirection(), TKXCurrency(directions[i])) << "vector " << i;
        EXPECT_EQ(wall->GetoParentLevel(), ground);
    }
    EXPECT_EQ(ground->vectors().at(0)->GetaName(), QStringLiteral("nA"));
    // The top storey's walls come with the roof's base level.
    EXPECT_TRUE(plan->levels().at(1)->surfaces().isEmpty());
    EXPECT_EQ(ground->nGetArea(), TKXCurrency(96.0));
    EXPECT_EQ(plan->nGetArea(), TKXCurrency(96.0));
    EXPECT_EQ(plan->nGetVolume(), TKXCurrency(192.0));
    EXPECT_EQ(plan->nGetGroundArea(), TKXCurrency(64.0));

    // A rebuild after a clear makes the same walls again.
    plan->pClearLevels();
    // From here on only the plan is asked, because ground belonged to the levels just cleared.
    EXPECT_EQ(plan->nGetGroundArea(), TKXCurrency());
    plan->pBuild();
    EXPECT_EQ(plan->nGetArea(), TKXCurrency(96.0));
    EXPECT_TRUE(sink.messages.isEmpty());
}
