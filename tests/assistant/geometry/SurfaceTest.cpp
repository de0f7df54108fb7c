/*
 * Checks how a surface derives its orientation and angle from its corner points, and how edges
 * lying on levels supply those points. One parameterised test runs a table of point triples
 * through the calculation. A second builds a sloping triangle from two edges at different heights
 * and follows it from the stored points to the orientation and the level's own lists.
 */
#include "GeometryFixture.h"
#include "TQDBCSurface.h"
#include "TQDBCVector.h"

// The order of the points matters: orientation is the compass direction of (p1 - p0) × (p2 - p0),
// with 0 along +y and 90 along +x. The south wall gives (8, 0, 0) × (8, 0, 3) = (0, -24, 0), hence
// 180.
struct NormalCase
{
    const char *what;
    TQDBCSpacePoint p0, p1, p2;
    double orientation;
    double angle;
};

class SurfaceNormal : public GeometryTest, public ::testing::WithParamInterface<NormalCase> {};

// The first three points fix orientation and inclination; a fourth changes neither.
TEST_P(SurfaceNormal, FromTheFirstThreePoints)
{
    const NormalCase &c = GetParam();
    TQDBCSurface surface;
    surface.pAddPoint(c.p0.x, c.p0.y, c.p0.z);
    surface.pAddPoint(c.p1.x, c.p1.y, c.p1.z);
    surface.pAddPoint(c.p2.x, c.p2.y, c.p2.z);
    EXPECT_EQ(surface.GetnOrientationHorizontal(), TKXCurrency(c.orientation)) << c.what;
    EXPECT_EQ(surface.GetnAngle(), TKXCurrency(c.angle)) << c.what;
    // Lies outside the plane of each case, and off the line of the last one, so the collinear case
    // must stay at 0 even when a usable point follows.
    surface.pAddPoint(100, -50, 7);
    EXPECT_EQ(surface.GetnOrientationHorizontal(), TKXCurrency(c.orientation)) << c.what;
    EXPECT_EQ(surface.GetnAngle(), TKXCurrency(c.angle)) << c.what;
    EXPECT_EQ(surface.points().size(), 4);
}

// Swapping the last two points of the floor turns its normal from +z to -z. Only the sign of the
// angle shows this, because a vertical normal has no compass direction.
INSTANTIATE_TEST_SUITE_P(Surface, SurfaceNormal, ::testing::Values(
    NormalCase{"south wall", {0, 0, 0}, {8, 0, 0}, {8, 0, 3}, 180, 90},
    NormalCase{"east wall", {8, 0, 0}, {8, 8, 0}, {8, 8, 3}, 90, 90},
    NormalCase{"north wall", {8, 8, 0}, {0, 8, 0}, {0, 8, 3}, 0, 90},
    NormalCase{"west wall", {0, 8, 0}, {0, 0, 0}, {0, 0, 3}, 270, 90},
    NormalCase{"south-east wall", {0, 0, 0}, {4, 4, 0}, {4, 4, 3}, 135, 90},
    // The normal is rounded to four decimals before the angle is taken: a 45° plane reads 45.0003.
    NormalCase{"roof plane pitched 45 to the south", {0, 0, 3}, {8, 0, 3}, {8, 4, 7}, 180, 45.0003},
    NormalCase{"floor seen from above", {0, 0, 0}, {4, 0, 0}, {4, 4, 0}, 0, 90},
    NormalCase{"floor seen from below", {0, 0, 0}, {4, 4, 0}, {4, 0, 0}, 0, -90},
    NormalCase{"three points on a line set nothing", {0, 0, 0}, {4, 0, 0}, {8, 0, 0}, 0, 0}));

using Surface = GeometryTest;

TEST_F(Surface, EdgesAddTheirPointsAtTheirLevelsHeight)
{
    auto *lower = kxCreate<TQDBCHorizontalLevel>();
    auto *upper = kxCreate<TQDBCHorizontalLevel>();
    lower->SetnHeight(3);
    upper->SetnHeight(4);
    auto *edge = new TQDBCVector(lower);
    edge->Setx2(8);
    auto *ridge = new TQDBCVector(upper);
    ridge->Setx1(4);
    ridge->Sety1(4);
    ridge->Setx2(4);
    ridge->Sety2(4);
    ASSERT_EQ(lower->vectors().size(), 1);
    EXPECT_EQ(edge->GetoParentLevel(), lower);

    auto *surface = new TQDBCSurface(lower);
    surface->SetoVector1(edge);
    surface->SetoVector2(ridge);   // shrunk to a point: one point only
    ASSERT_EQ(surface->points().size(), 3);
    EXPECT_EQ(surface->points().at(1).x, TKXCurrency(8.0));
    EXPECT_EQ(surface->points().at(1).z, TKXCurrency(3.0));
    EXPECT_EQ(surface->points().at(2).y, TKXCurrency(4.0));
    EXPECT_EQ(surface->points().at(2).z, TKXCurrency(4.0));
    // The points (0, 0, 3), (8, 0, 3) and (4, 4, 4) give the normal (0, -8, 32), which leans
    // towards -y.
    EXPECT_EQ(surface->GetnOrientationHorizontal(), TKXCurrency(180.0));
    EXPECT_EQ(surface->GetoParentLevel(), lower);

    // Named only after it has joined the level, so the level's list has to pick up the later name.
    surface->SetaName(QStringLiteral("gable"));
    EXPECT_EQ(lower->surfaceNames(), QStringList{QStringLiteral("gable")});
    lower->Free();
    upper->Free();
}
