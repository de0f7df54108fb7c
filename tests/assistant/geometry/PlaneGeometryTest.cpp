#include "GeometryFixture.h"
#include "PlaneGeometry.h"
#include "TQDBCSurface.h"
#include "TQDBCVector.h"

#include <cmath>
#include <limits>

using namespace PlaneGeometry;

TEST(PlaneGeometry, PointsAndLines)
{
    EXPECT_DOUBLE_EQ(T2DPoint({0, 0}).distanceTo({3, 4}), 5.0);
    EXPECT_TRUE((T2DPoint{1.5, 2} == T2DPoint{1.5, 2}));
    EXPECT_FALSE((T2DPoint{1.5, 2} == T2DPoint{1.5, 2.0001}));

    T2DLine line;
    line.setThrough({0, 0}, {4, 0});
    EXPECT_DOUBLE_EQ(line.distance({2, 3}), -3.0);   // a = 0, b = -4: the sign follows the coefficients
    EXPECT_DOUBLE_EQ(std::abs(line.distance({7, -2})), 2.0);
    // Equal points leave the line as it was.
    line.setThrough({5, 5}, {5, 5});
    EXPECT_DOUBLE_EQ(line.a, 0.0);
    EXPECT_DOUBLE_EQ(line.b, -4.0);
}

struct SignedDistanceCase
{
    T2DPoint p, q, r;
    double expected;
};

class SignedDistance : public ::testing::TestWithParam<SignedDistanceCase> {};

TEST_P(SignedDistance, PositiveLeftOfTheDirection)
{
    const SignedDistanceCase &c = GetParam();
    EXPECT_NEAR(signedDistance(c.p, c.q, c.r), c.expected, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Plane, SignedDistance, ::testing::Values(
    SignedDistanceCase{{0, 0}, {8, 0}, {3, 4}, 4.0},     // left of an edge running east: north
    SignedDistanceCase{{0, 0}, {8, 0}, {3, -2}, -2.0},
    SignedDistanceCase{{8, 8}, {0, 8}, {8, 4}, 4.0},     // left of an edge running west: south
    SignedDistanceCase{{0, 0}, {0, 5}, {-1, 9}, 1.0},    // left of an edge running north: west
    SignedDistanceCase{{0, 0}, {4, 4}, {4, 0}, -std::sqrt(8.0)},
    SignedDistanceCase{{2, 2}, {2, 2}, {5, 6}, 5.0}));   // coincident p and q: distance from p

struct CrossCase
{
    T2DPoint p1, p2, p3, p4;
    bool crosses;
};

class SegmentsCross : public ::testing::TestWithParam<CrossCase> {};

TEST_P(SegmentsCross, OnlyWhenBothPairsLieStrictlyOnOppositeSides)
{
    const CrossCase &c = GetParam();
    EXPECT_EQ(segmentsCross(c.p1, c.p2, c.p3, c.p4), c.crosses);
    EXPECT_EQ(segmentsCross(c.p3, c.p4, c.p1, c.p2), c.crosses);
}

INSTANTIATE_TEST_SUITE_P(Plane, SegmentsCross, ::testing::Values(
    CrossCase{{0, 0}, {4, 4}, {0, 4}, {4, 0}, true},
    CrossCase{{0, 0}, {4, 0}, {2, -1}, {2, 1}, true},
    CrossCase{{0, 0}, {4, 0}, {4, 0}, {4, 3}, false},    // shared end point
    CrossCase{{0, 0}, {4, 0}, {2, 0}, {2, 3}, false},    // touching
    CrossCase{{0, 0}, {4, 0}, {0, 1}, {4, 1}, false},    // parallel
    CrossCase{{0, 0}, {4, 0}, {5, -1}, {5, 1}, false},   // beyond the end
    CrossCase{{0, 0}, {4, 0}, {1, 0}, {3, 0}, false},    // overlapping on one line
    CrossCase{{0, 0}, {0, 0}, {-1, -1}, {1, 1}, false}));   // a segment without length

TEST(PlaneGeometry, PointInTriangleWhateverTheOrientation)
{
    const T2DPoint p{0, 0}, q{4, 0}, r{0, 4};
    for (const bool counterclockwise : {true, false}) {
        const T2DPoint &b = counterclockwise ? q : r;
        const T2DPoint &c = counterclockwise ? r : q;
        EXPECT_TRUE(pointInTriangle({1, 1}, p, b, c));
        EXPECT_TRUE(pointInTriangle({2, 0}, p, b, c));   // on the border
        EXPECT_TRUE(pointInTriangle({0, 0}, p, b, c));   // a corner
        EXPECT_FALSE(pointInTriangle({3, 3}, p, b, c));
        EXPECT_FALSE(pointInTriangle({-0.1, 1}, p, b, c));
    }
}

TEST(PlaneGeometry, SignedAreas)
{
    EXPECT_DOUBLE_EQ(triangleArea({0, 0}, {4, 0}, {0, 3}), 6.0);
    EXPECT_DOUBLE_EQ(triangleArea({0, 0}, {0, 3}, {4, 0}), -6.0);
    EXPECT_DOUBLE_EQ(triangleArea({0, 0}, {1, 1}, {2, 2}), 0.0);
    EXPECT_DOUBLE_EQ(outlineArea({{0, 0}, {8, 0}, {8, 8}, {0, 8}}), 64.0);
    EXPECT_DOUBLE_EQ(outlineArea({{0, 0}, {0, 8}, {8, 8}, {8, 0}}), -64.0);
    EXPECT_DOUBLE_EQ(outlineArea({{0, 4}, {8, 4}, {8, 4}, {0, 4}}), 0.0);   // a ridge line
    EXPECT_DOUBLE_EQ(outlineArea({{0, 0}, {8, 0}}), 0.0);
}

// Outlines that hold no proper polygon: the triangulation ends on each and never covers more than the
// outline's area.
TEST(PlaneGeometry, TriangulationEndsOnDegenerateOutlines)
{
    const QList<QList<T2DPoint>> outlines = {
        {{0, 0}, {4, 0}, {4, 2}, {2, 2}, {2, 0}},                 // an edge folded back onto the first
        {{0, 0}, {4, 0}, {4, 0}, {4, 4}, {4, 4}, {0, 4}},         // repeated points
        {{0, 0}, {2, 0}, {4, 0}, {6, 0}},                         // all on one line
        {{0, 0}, {0, 4}, {4, 4}, {4, 0}},                         // clockwise
        {{0, 0}, {4, 4}, {4, 0}, {0, 4}},                         // a bow tie
        {},
    };
    for (const QList<T2DPoint> &outline : outlines) {
        double sum = 0;
        for (const T2DTriangle &triangle : triangulate(outline))
            sum += triangle.area();
        EXPECT_LE(sum, std::max(0.0, outlineArea(outline)) + 1e-9);
    }
    EXPECT_TRUE(triangulate({{0, 0}, {4, 4}, {4, 0}, {0, 4}}).isEmpty());
    EXPECT_EQ(triangulate({{0, 0}, {4, 0}, {4, 0}, {4, 4}, {4, 4}, {0, 4}}).size(), 2);
}

TEST(GeometryValues, NotFiniteBecomesZeroNeverTheClampedLimit)
{
    EXPECT_EQ(GeometryMath::fixed(std::numeric_limits<double>::infinity()), TKXCurrency());
    EXPECT_EQ(GeometryMath::fixed(-std::numeric_limits<double>::infinity()), TKXCurrency());
    EXPECT_EQ(GeometryMath::fixed(std::nan("")), TKXCurrency());
    EXPECT_EQ(GeometryMath::fixed(32.98484500494), TKXCurrency(32.9848));
    EXPECT_EQ(GeometryMath::fixed(-1.23456), TKXCurrency(-1.2346));
}

struct DirectionCase
{
    double x1, y1, x2, y2;
    double length;
    double direction;
};

class VectorDirection : public GeometryTest, public ::testing::WithParamInterface<DirectionCase> {};

TEST_P(VectorDirection, ClockwiseFromNorth)
{
    const DirectionCase &c = GetParam();
    TQDBCVector vector(nullptr);
    vector.Setx1(c.x1);
    vector.Sety1(c.y1);
    vector.Setx2(c.x2);
    vector.Sety2(c.y2);
    EXPECT_EQ(vector.nGetDx(), TKXCurrency(c.x2 - c.x1));
    EXPECT_EQ(vector.nGetDy(), TKXCurrency(c.y2 - c.y1));
    EXPECT_EQ(vector.nGetLength(), TKXCurrency(c.length));
    EXPECT_EQ(vector.nGetDirection(), TKXCurrency(c.direction));
}

INSTANTIATE_TEST_SUITE_P(Plane, VectorDirection, ::testing::Values(
    DirectionCase{0, 0, 8, 0, 8, 90},          // east
    DirectionCase{8, 0, 8, 8, 8, 0},           // north
    DirectionCase{8, 8, 0, 8, 8, 270},         // west
    DirectionCase{0, 8, 0, 0, 8, 180},         // south
    // The direction comes from the rounded length, so a diagonal is a little off 45 and 225.
    DirectionCase{0, 0, 3, 3, 4.2426, 44.9995},
    DirectionCase{0, 0, -3, -3, 4.2426, 224.9995},
    DirectionCase{1, 1, 1, 1, 0, 0}));         // no length: direction 0, not a clamped NaN

TEST(GeometryValues, PlanDistancesInFixedPoint)
{
    EXPECT_EQ(TQDBCSurface::nDistance(0, 0, 3, 4), TKXCurrency(5.0));
    EXPECT_EQ(TQDBCSurface::nDistance(0, 0, 1, 1), TKXCurrency(1.4142));
    EXPECT_EQ(TQDBCSurface::nSignedDistance(0, 0, 8, 0, 3, 4), TKXCurrency(4.0));
    EXPECT_EQ(TQDBCSurface::nSignedDistance(0, 0, 8, 0, 3, -4), TKXCurrency(-4.0));
    EXPECT_EQ(TQDBCSurface::nSignedDistance(0, 0, 3, 3, 0, 1), TKXCurrency(0.7071));
}

// Rebuilds run on every keystroke: a message never opens a dialog, it goes to the log or to a sink.
TEST(GeometryMessages, GoToTheLogUnlessASinkIsInstalled)
{
    ScriptedDialogs dialogs;
    GeometryMath::postMessage(QStringLiteral("to the log"));
    EXPECT_TRUE(dialogs.shown().isEmpty());

    RecordingSink sink;
    GeometryMath::MessageSink *previous = GeometryMath::installMessageSink(&sink);
    GeometryMath::postMessage(QStringLiteral("to the sink"));
    EXPECT_EQ(GeometryMath::installMessageSink(previous), &sink);
    EXPECT_EQ(sink.messages, QStringList{QStringLiteral("to the sink")});
    EXPECT_TRUE(dialogs.shown().isEmpty());
}
