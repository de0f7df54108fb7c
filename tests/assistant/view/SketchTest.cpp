#include "../geometry/GeometryFixture.h"
#include "KeptSvg.h"
#include "TQDBCBuildingContainer.h"
#include "tPicGrundriss.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPolygonF>

namespace {

QStringList texts(const QList<tPicGrundriss::Label> &labels)
{
    QStringList list;
    for (const auto &label : labels)
        list.append(label.text);
    return list;
}

tPicGrundriss rectangle(double a, double b)
{
    tPicGrundriss sketch;
    sketch.setShape(1);
    sketch.setSide(1, a);
    sketch.setSide(2, b);
    sketch.setSize(200, 150);
    return sketch;
}

// The picture played into an image of its size, on white.
QImage render(const QPicture &picture, int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.drawPicture(0, 0, picture);
    painter.end();
    return image;
}

QRectF boxOf(const QList<QPointF> &points)
{
    double left = points.first().x(), right = left, top = points.first().y(), bottom = top;
    for (const QPointF &p : points) {
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
    }
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

int countPixels(const QImage &image, const std::function<bool(QColor)> &test)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += test(image.pixelColor(x, y)) ? 1 : 0;
    return n;
}

} // namespace

TEST(SketchTest, ARectangleFillsTheSquareInsideItsMargin)
{
    tPicGrundriss sketch = rectangle(12, 8);
    sketch.setShowNames(true);
    sketch.setShowLengths(false);
    const QPicture picture = sketch.Draw();
    EXPECT_EQ(sketch.size(), 150);
    EXPECT_EQ(picture.boundingRect().size(), QSize(150, 150));
    EXPECT_EQ(sketch.margin(), 30);
    EXPECT_DOUBLE_EQ(sketch.scale(), 7.5);
    EXPECT_EQ(sketch.outlinePoints(),
              QList<QPointF>({{120, 45}, {30, 45}, {30, 105}, {120, 105}}));
    EXPECT_EQ(texts(sketch.labels()), QStringList({"A", "B", "C", "D"}));
    // Side A along the top, labelled above it; side B on the left, written upwards.
    EXPECT_LT(sketch.labels().at(0).anchor.y(), 45);
    EXPECT_TRUE(sketch.labels().at(1).vertical);
    EXPECT_LT(sketch.labels().at(1).anchor.x(), 30);
    const QImage image = render(picture, 150);
    const int black = countPixels(image, [](QColor c) { return c.lightness() < 60; });
    EXPECT_GE(black, 290);
    EXPECT_GT(countPixels(image, [](QColor c) { return c.blue() > 150 && c.red() < 150 && c.green() < 150; }), 5);

    sketch.setShowLengths(true);
    sketch.setAppendUnit(true);
    sketch.Draw();
    EXPECT_EQ(sketch.labels().at(0).text, QStringLiteral("A = 12,0 m"));
    sketch.setShowNames(false);
    sketch.setAppendUnit(false);
    sketch.Draw();
    EXPECT_EQ(sketch.labels().at(1).text, QStringLiteral("8,0"));
    sketch.setShowLengths(false);
    sketch.Draw();
    EXPECT_TRUE(sketch.labels().isEmpty());
}

TEST(SketchTest, NoLengthsGiveAnEmptyPicture)
{
    tPicGrundriss sketch = rectangle(0, 0);
    const QPicture picture = sketch.Draw();
    EXPECT_TRUE(sketch.outlinePoints().isEmpty());
    const QImage image = render(picture, 150);
    EXPECT_EQ(countPixels(image, [](QColor c) { return c != QColor(Qt::white); }), 0);
}

struct ShapeWalk
{
    int shape;
    QList<double> sides;
    int corners;
};

class SketchShapes : public ::testing::TestWithParam<ShapeWalk>
{
};

// Every shape closes: the walk from the start corner returns to it, and the outline is centred.
TEST_P(SketchShapes, TheWalkClosesAroundTheCentre)
{
    tPicGrundriss sketch;
    sketch.setShape(GetParam().shape);
    for (qsizetype i = 0; i < GetParam().sides.size(); ++i)
        sketch.setSide(int(i + 1), GetParam().sides.at(i));
    sketch.Draw();
    const QList<QPointF> points = sketch.outlinePoints();
    ASSERT_EQ(points.size(), GetParam().corners);
    const QRectF box = boxOf(points);
    EXPECT_NEAR(box.center().x(), 150, 1.0);
    EXPECT_NEAR(box.center().y(), 150, 1.0);
    // Every side runs along one axis.
    for (qsizetype i = 0; i < points.size(); ++i) {
        const QPointF d = points.at((i + 1) % points.size()) - points.at(i);
        EXPECT_TRUE(d.x() == 0 || d.y() == 0) << i;
    }
    EXPECT_EQ(sketch.labels().size(), GetParam().corners);
}

INSTANTIATE_TEST_SUITE_P(Shapes, SketchShapes,
                         ::testing::Values(ShapeWalk{1, {12, 8}, 4}, ShapeWalk{2, {6, 6, 6, 6}, 6},
                                           ShapeWalk{3, {4, 0, 0, 3, 5, 3}, 6},
                                           ShapeWalk{4, {0, 0, 4, 6, 4, 6, 4, 5}, 8},
                                           ShapeWalk{5, {0, 8, 4, 4, 4, 4, 4, 8}, 8}));

// The gable, hipped and half-hipped roofs draw a ridge along the middle of every wing of every shape, with
// its hips; every roof line lies inside the outline.
struct RoofCase
{
    ShapeWalk walk;
    int wings;
};

class SketchRoofs : public ::testing::TestWithParam<RoofCase>
{
};

TEST_P(SketchRoofs, EveryWingGetsItsRidgeInsideTheOutline)
{
    const ShapeWalk &walk = GetParam().walk;
    const struct
    {
        int mode;
        int solidPerWing;
        int dottedPerWing;
    } modes[] = {{1, 1, 0}, {2, 5, 0}, {3, 3, 4}};
    for (const auto &m : modes) {
        SCOPED_TRACE(m.mode);
        tPicGrundriss sketch;
        sketch.setShape(walk.shape);
        sketch.setRoofMode(m.mode);
        for (qsizetype i = 0; i < walk.sides.size(); ++i)
            sketch.setSide(int(i + 1), walk.sides.at(i));
        sketch.Draw();
        const QPolygonF outline(sketch.outlinePoints());
        const QList<std::pair<QPointF, QPointF>> lines = sketch.roofLines();
        EXPECT_EQ(lines.size(), GetParam().wings * (m.solidPerWing + m.dottedPerWing));
        for (const auto &[a, b] : lines) {
            // On the outline counts as inside: the hips end at its corners.
            const QPointF middle = (a + b) / 2;
            EXPECT_TRUE(outline.containsPoint(middle, Qt::OddEvenFill) || outline.boundingRect().contains(middle))
                << middle.x() << "," << middle.y();
            EXPECT_TRUE(outline.boundingRect().adjusted(-1, -1, 1, 1).contains(a));
            EXPECT_TRUE(outline.boundingRect().adjusted(-1, -1, 1, 1).contains(b));
        }
        // Each ridge (the first line of each wing's set) runs inside the outline, not along its border.
        int ridges = 0;
        for (const auto &[a, b] : lines)
            if ((a.x() == b.x() || a.y() == b.y()) && a != b && outline.containsPoint((a + b) / 2, Qt::OddEvenFill))
                ++ridges;
        EXPECT_GE(ridges, GetParam().wings);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, SketchRoofs,
                         ::testing::Values(RoofCase{{1, {12, 8}, 4}, 1}, RoofCase{{2, {6, 6, 6, 6}, 6}, 2},
                                           RoofCase{{3, {4, 0, 0, 3, 5, 3}, 6}, 2},
                                           RoofCase{{4, {0, 0, 4, 6, 4, 6, 4, 5}, 8}, 2},
                                           RoofCase{{5, {0, 8, 4, 4, 4, 4, 4, 8}, 8}, 3}));

class AssistantSketch : public GeometryTest
{
};

// The assistant draws the part from the constructor's outline: the default L is 12 × 12 with side A on the
// south and side F on the west.
TEST_F(AssistantSketch, TheDefaultLFormAtItsRealPlaces)
{
    auto *container = make<TQDBCBuildingContainer>();
    container->SeteGroundPlanType(1);
    QList<QPointF> outline;
    for (const TQDBCPlanPoint &p : container->oGetGroundPlan()->outlinePoints())
        outline.append(QPointF(p.x.toDouble(), p.y.toDouble()));
    tPicGrundriss sketch;
    sketch.setOutline(outline);
    sketch.setSize(200, 200);
    sketch.setShowNames(true);
    sketch.setShowLengths(false);
    sketch.setAppendUnit(false);
    sketch.setRoofMode(5);
    const QPicture picture = sketch.Draw();
    const QList<QPointF> points = sketch.outlinePoints();
    ASSERT_EQ(points.size(), 6);
    const QRectF box = boxOf(points);
    EXPECT_EQ(box.width(), 120.0);   // 12 × 12 at 10 px/m
    EXPECT_EQ(box.height(), 120.0);
    EXPECT_EQ(texts(sketch.labels()), QStringList({"A", "B", "C", "D", "E", "F"}));
    const auto labels = sketch.labels();
    EXPECT_GT(labels.at(0).anchor.y(), box.bottom());   // A south
    EXPECT_LT(labels.at(5).anchor.x(), box.left());     // F west
    EXPECT_TRUE(labels.at(5).vertical);

    keepSvg(picture, 200, QStringLiteral("sketch-l-form.svg"));
}

struct TurnCase
{
    int rotation;
    QList<double> angles;   // text angles of the labels A to D
    bool aBelow;            // label A below the picture's centre
};

class SketchRotation : public ::testing::TestWithParam<TurnCase>
{
};

// The drawing turns about the centre; labels follow their sides and stay readable.
TEST_P(SketchRotation, LabelsFollowTheirSides)
{
    tPicGrundriss sketch = rectangle(12, 8);
    sketch.setRotation(GetParam().rotation);
    sketch.Draw();
    QList<double> angles;
    for (const auto &label : sketch.labels())
        angles.append(label.angle);
    EXPECT_EQ(angles, GetParam().angles);
    EXPECT_EQ(sketch.labels().at(0).anchor.y() > 75, GetParam().aBelow);
    // Turning keeps the corners on their circle around the centre.
    for (const QPointF &p : sketch.outlinePoints())
        EXPECT_NEAR(std::hypot(p.x() - 75, p.y() - 75), std::hypot(45.0, 30.0), 1.0);
}

INSTANTIATE_TEST_SUITE_P(Turns, SketchRotation,
                         ::testing::Values(TurnCase{0, {0, 90, 0, 90}, false}, TurnCase{90, {90, 0, 90, 0}, false},
                                           TurnCase{180, {0, 90, 0, 90}, true}, TurnCase{45, {315, 45, 315, 45}, false}));
