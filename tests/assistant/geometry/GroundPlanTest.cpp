/*
 * Checks four ground plan shapes, from their default lengths to the triangles that fill their
 * outlines. Shapes come from the fixture's factory; lengths are written by property name, setter
 * or handle, and the derived lengths are read back. Where an outline is needed, pBuild creates the
 * level first, and pTriangulate must run on that level before its triangles are summed. Tables
 * feed the two parameterised suites, while the single tests cover write protection, scaling to a
 * floor area, handles, a folded outline and random shapes.
 */
#include "GeometryFixture.h"
#include "TQDBCGroundPlanLForm.h"
#include "TQDBCGroundPlanRectangle.h"
#include "TQDBCGroundPlanTForm.h"
#include "TQDBCGroundPlanUForm.h"
#include "TQDBCVector.h"

#include <QMetaProperty>

#include <array>
#include <cmath>
#include <functional>
#include <random>

namespace {

enum class Shape { Rectangle, L, U, T };

const char *shapeName(Shape shape)
{
    switch (shape) {
    case Shape::Rectangle: return "rectangle";
    case Shape::L: return "L form";
    case Shape::U: return "U form";
    case Shape::T: return "T form";
    }
    // Reached only for a value outside the enumerators. Without a default branch in the switch,
    // compilers can warn when a new shape is added but not handled here.
    return "";
}

struct ParamRow
{
    const char *name;
    const char *label;
    bool readOnly;
};

struct ShapeCase
{
    Shape shape;
    double groundArea;
    double length;
    double width;
    // Expected handles in list order: the test compares them by index, so reordering the rows
    // breaks it.
    QList<ParamRow> params;
    // One entry per edge; the test also takes the expected number of edges from this list's size.
    QList<int> offsets;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the same
// namespace as ShapeCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const ShapeCase &c, std::ostream *os)
{
    *os << shapeName(c.shape);
}

// An unknown property name gives an invalid QVariant and therefore reads as a default TKXCurrency
// instead of failing, so a misspelt name shows up only as a wrong number.
double value(const QObject *object, const char *property)
{
    return object->property(property).value<TKXCurrency>().toDouble();
}

void setValue(QObject *object, const char *property, double number)
{
    // setProperty returns false for a read-only property and also for an undeclared name, which Qt
    // would merely attach as a dynamic property. The assertion catches both, but it leaves only
    // this helper; the calling test runs on.
    ASSERT_TRUE(object->setProperty(property, QVariant::fromValue(TKXCurrency(number)))) << property;
}

// Adds up what the last pTriangulate left in the level, so callers triangulate first. A level
// without triangles gives 0.
double triangleSum(const TQDBCHorizontalLevel *level)
{
    double sum = 0;
    for (const T2DTriangle &triangle : level->triangles())
        sum += triangle.area();
    return sum;
}

} // namespace

class GroundPlanTest : public GeometryTest
{
protected:
    TQDBCGroundPlan *makeShape(Shape shape)
    {
        switch (shape) {
        case Shape::Rectangle: return make<TQDBCGroundPlanRectangle>();
        case Shape::L: return make<TQDBCGroundPlanLForm>();
        case Shape::U: return make<TQDBCGroundPlanUForm>();
        case Shape::T: return make<TQDBCGroundPlanTForm>();
        }
        // A null result is caught by the assertion that follows the call in the defaults test.
        return nullptr;
    }
};

class ShapeDefaults : public GroundPlanTest, public ::testing::WithParamInterface<ShapeCase> {};

// Made by the factory, a shape starts with its default lengths, one storey of 3 m and its parameter list.
TEST_P(ShapeDefaults, AreaLengthWidthParametersAndTriangles)
{
    const ShapeCase &c = GetParam();
    TQDBCGroundPlan *plan = makeShape(c.shape);
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(plan->GetnRoomHeight(), TKXCurrency(3.0));
    EXPECT_EQ(plan->GetiFloorQuantity(), 1);
    // No level exists until pBuild runs, so the top level is null here and may be used only after
    // the build.
    EXPECT_EQ(plan->oGetTopLevel(), nullptr);
    plan->pBuild();
    // Asserted rather than expected, because the lines below dereference the top level.
    ASSERT_EQ(plan->levels().size(), 1);
    TQDBCHorizontalLevel *level = plan->oGetTopLevel();
    // For each default shape, length times width gives the ground area: 18 × 6 = 108 for the L
    // form and 20 × 2 = 40 for the U form.
    EXPECT_EQ(plan->nGetGroundArea(), TKXCurrency(c.groundArea));
    EXPECT_EQ(level->nGetLength(), TKXCurrency(c.length));
    EXPECT_EQ(plan->nGetLength(), TKXCurrency(c.length));
    EXPECT_EQ(level->nGetWidth(), TKXCurrency(c.width));
    EXPECT_EQ(plan->edgeOffsets(), c.offsets);
    EXPECT_EQ(level->vectors().size(), c.offsets.size());

    // Edge k runs from point k and is as long as the property of its letter.
    for (int k = 0; k < level->vectors().size(); ++k) {
        // Edge 0 gives "nA", edge 1 "nB" and so on, which ties the order of the outline points to
        // the property letters.
        const QByteArray name = QByteArray("n") + char('A' + k);
        EXPECT_EQ(level->vectors().at(k)->nGetLength().toDouble(), value(plan, name.constData()))
            << "edge " << name.constData();
    }

    // The loop indexes the expected rows with the handle's number, so a differing count has to
    // stop the test first.
    ASSERT_EQ(plan->iParamCount(), c.params.size());
    for (int i = 0; i < c.params.size(); ++i) {
        const TQDBCGeometricParam *param = plan->oGetParam(i);
        EXPECT_EQ(param->aPropertyName(), QLatin1String(c.params.at(i).name));
        EXPECT_EQ(param->aLabel(), QLatin1String(c.params.at(i).label));
        EXPECT_EQ(param->bReadOnly(), c.params.at(i).readOnly) << c.params.at(i).name;
        EXPECT_EQ(param->oGetBody(), plan);
        EXPECT_EQ(param->nGetValue().toDouble(), value(plan, c.params.at(i).name));
        // Read-only handles stand for derived lengths, which have no setter.
        const int index = plan->metaObject()->indexOfProperty(c.params.at(i).name);
        ASSERT_GE(index, 0);
        EXPECT_EQ(plan->metaObject()->property(index).isWritable(), !c.params.at(i).readOnly);
    }

    // Corners that come to lie on one line while ears are cut leave without a triangle of their own.
    level->pTriangulate();
    EXPECT_GE(level->triangles().size(), 1);
    // A simple polygon with n corners splits into n - 2 triangles: at most 4 for the L form's six
    // corners and 6 for the eight of the U and T forms.
    EXPECT_LE(level->triangles().size(), c.offsets.size() - 2);
    EXPECT_NEAR(triangleSum(level), c.groundArea, 1e-9);
}

// The areas follow from the default lengths. L form: 12 × 6 + 6 × 6 = 108. U form: a bar of 16 × 2
// and two limbs of 2 × 2 give 40. T form: a bar of 15 × 5 and a stem of 5 × 5 give 100.
INSTANTIATE_TEST_SUITE_P(GroundPlan, ShapeDefaults, ::testing::Values(
    ShapeCase{Shape::Rectangle, 64, 8, 8,
              {{"nA", "A", false}, {"nB", "B", false}, {"nC", "C", true}, {"nD", "D", true}},
              {0, 6, 4, 2}},
    ShapeCase{Shape::L, 108, 18, 6,
              {{"nA", "A", true}, {"nB", "B", false}, {"nC", "C", false}, {"nD", "D", false},
               {"nE", "E", false}, {"nF", "F", true}},
              {0, 6, 4, 6, 4, 2}},
    ShapeCase{Shape::U, 40, 20, 2,
              {{"nA", "A", false}, {"nB", "B", false}, {"nC", "C", false}, {"nD", "D", false},
               {"nE", "E", true}, {"nF", "F", true}, {"nG", "G", false}, {"nH", "H", false}},
              {0, 6, 4, 2, 4, 6, 4, 2}},
    ShapeCase{Shape::T, 100, 20, 5,
              {{"nA", "A", false}, {"nB", "B", false}, {"nC", "C", false}, {"nD", "D", false},
               {"nE", "E", false}, {"nF", "F", true}, {"nG", "G", true}, {"nH", "H", true}},
              {0, 6, 4, 6, 4, 2, 4, 2}}));

struct DerivedCase
{
    Shape shape;
    // Applied in list order through the property setters. The list must not be empty, since
    // PrintTo names the case after its first entry.
    QList<std::pair<const char *, double>> writes;
    QList<std::pair<const char *, double>> expected;
};

void PrintTo(const DerivedCase &c, std::ostream *os)
{
    *os << shapeName(c.shape) << " setting " << c.writes.first().first;
}

class DerivedLengths : public GroundPlanTest, public ::testing::WithParamInterface<DerivedCase> {};

TEST_P(DerivedLengths, FollowTheSetters)
{
    const DerivedCase &c = GetParam();
    TQDBCGroundPlan *plan = makeShape(c.shape);
    for (const auto &[name, number] : c.writes)
        setValue(plan, name, number);
    // Exact comparison works because the expected lengths have few decimals and survive the
    // fixed-point round trip.
    for (const auto &[name, number] : c.expected)
        EXPECT_EQ(value(plan, name), number) << name;
}

// The rules behind the rows are: rectangle C = A and D = B; L form A = C + E and F = B + D; U form
// E = A - C - G and F = H - B + D; T form F = D, G = A - C - E and H = B. With C = 8 and G = 10
// the U form gives E = 16 - 18 = -2, so the setters accept limbs that overlap.
INSTANTIATE_TEST_SUITE_P(GroundPlan, DerivedLengths, ::testing::Values(
    DerivedCase{Shape::Rectangle, {{"nA", 10}}, {{"nA", 10}, {"nC", 10}, {"nD", 8}}},
    DerivedCase{Shape::Rectangle, {{"nB", 5.5}}, {{"nD", 5.5}, {"nC", 8}}},
    DerivedCase{Shape::L, {{"nC", 4}}, {{"nA", 10}, {"nF", 12}}},
    DerivedCase{Shape::L, {{"nE", 7}, {"nD", 2}}, {{"nA", 13}, {"nF", 8}}},
    DerivedCase{Shape::L, {{"nB", 3}}, {{"nF", 9}, {"nA", 12}}},
    DerivedCase{Shape::U, {{"nC", 8}, {"nG", 10}}, {{"nE", -2}}},
    DerivedCase{Shape::U, {{"nA", 20}}, {{"nE", 16}, {"nF", 2}}},
    DerivedCase{Shape::U, {{"nB", 6}, {"nH", 7}}, {{"nF", 3}, {"nE", 12}}},
    DerivedCase{Shape::U, {{"nD", 3}}, {{"nF", 3}}},
    DerivedCase{Shape::T, {{"nB", 7}}, {{"nH", 7}, {"nF", 5}, {"nG", 5}}},
    DerivedCase{Shape::T, {{"nD", 8}}, {{"nF", 8}, {"nH", 5}}},
    DerivedCase{Shape::T, {{"nA", 20}, {"nC", 6}}, {{"nG", 9}}},
    DerivedCase{Shape::T, {{"nE", 4}}, {{"nG", 6}}}));

TEST_F(GroundPlanTest, DerivedLengthsCannotBeWritten)
{
    TQDBCGroundPlan *plan = makeShape(Shape::U);
    EXPECT_FALSE(plan->setProperty("nE", QVariant::fromValue(TKXCurrency(99.0))));
    // The handle drops the write silently, whereas setProperty reports it by returning false.
    // Either way E stays at 16 - 2 - 2 = 12.
    plan->oFindParam(QStringLiteral("nE"))->SetnValue(TKXCurrency(99.0));
    EXPECT_EQ(value(plan, "nE"), 12.0);
}

TEST_F(GroundPlanTest, FloorAreaKeepsTheProportions)
{
    for (const Shape shape : {Shape::Rectangle, Shape::L, Shape::U, Shape::T}) {
        TQDBCGroundPlan *plan = makeShape(shape);
        plan->pSetFloorArea(TKXCurrency(300.0));
        plan->pBuild();
        // The tolerance absorbs the rounding of the sides to four decimals: five squares with a
        // side of 7.7460 cover 300.0026.
        EXPECT_NEAR(plan->nGetGroundArea().toDouble(), 300.0, 0.01) << shapeName(shape);
    }
    auto *u = make<TQDBCGroundPlanUForm>();
    u->pSetFloorArea(TKXCurrency(300.0));
    // Five squares of side d make up the floor area, so d² = 300 / 5 = 60.
    const double d = std::sqrt(60.0);
    EXPECT_EQ(u->GetnC(), TKXCurrency(d));
    // Adding the rounded side three times matters: 3 × 7.7460 is 23.2380, while rounding 3·√60
    // once would give 23.2379. The sum also leaves E exactly one side long.
    EXPECT_EQ(u->GetnA(), TKXCurrency(d) + TKXCurrency(d) + TKXCurrency(d));
    EXPECT_EQ(u->GetnE(), TKXCurrency(d));
    EXPECT_EQ(u->GetnF(), TKXCurrency(d));
}

// Handles read and write the body's properties through their setters, so derived lengths follow.
TEST_F(GroundPlanTest, HandlesGoThroughTheSetters)
{
    auto *plan = make<TQDBCGroundPlanUForm>();
    TQDBCGeometricParam *a = plan->oFindParam(QStringLiteral("nA"));
    ASSERT_NE(a, nullptr);
    a->SetnValue(TKXCurrency(20.0));
    EXPECT_EQ(plan->GetnA(), TKXCurrency(20.0));
    EXPECT_EQ(plan->GetnE(), TKXCurrency(16.0));
    EXPECT_EQ(plan->oFindParam(QStringLiteral("nE"))->nGetValue(), TKXCurrency(16.0));

    // Copying the values to the handles and back must change nothing, including the derived
    // lengths, whose handles are read-only.
    plan->pPropertiesToParams();
    plan->pParamsToProperties();
    EXPECT_EQ(plan->GetnA(), TKXCurrency(20.0));
    EXPECT_EQ(plan->GetnE(), TKXCurrency(16.0));
    EXPECT_EQ(plan->GetnF(), TKXCurrency(2.0));
    EXPECT_EQ(plan->paramNames(), (QStringList{"nA", "nB", "nC", "nD", "nE", "nF", "nG", "nH"}));

    // A handle on a property the body lacks reads 0 and ignores writes.
    TQDBCGeometricParam *missing = TQDBCGeometricParam::oCreate(plan);
    missing->SetaPropertyName(QStringLiteral("nZ"));
    EXPECT_EQ(missing->nGetValue(), TKXCurrency());
    missing->SetnValue(TKXCurrency(5.0));
    EXPECT_EQ(missing->nGetValue(), TKXCurrency());
    plan->pParamsToProperties();
    EXPECT_EQ(plan->GetnA(), TKXCurrency(20.0));

    // A handle on a plain number property converts to and from fixed point.
    TQDBCGeometricParam *floors = TQDBCGeometricParam::oCreate(plan);
    floors->SetaPropertyName(QStringLiteral("iFloorQuantity"));
    EXPECT_EQ(floors->nGetValue(), TKXCurrency(1.0));
    floors->SetnValue(TKXCurrency(3.0));
    EXPECT_EQ(plan->GetiFloorQuantity(), 3);
}

// A handle written from the outside (as the assistant does) ends in consistent derived lengths once the
// properties are written back through the handles.
TEST_F(GroundPlanTest, PropertiesToParamsReappliesDerivedLengths)
{
    auto *plan = make<TQDBCGroundPlanTForm>();
    plan->oFindParam(QStringLiteral("nB"))->SetnValue(TKXCurrency(7.0));
    plan->oFindParam(QStringLiteral("nD"))->SetnValue(TKXCurrency(4.0));
    plan->pPropertiesToParams();
    EXPECT_EQ(plan->GetnH(), TKXCurrency(7.0));
    EXPECT_EQ(plan->GetnF(), TKXCurrency(4.0));
    plan->pBuild();
    // The bar is A × B = 15 × 7 and the stem C-to-E gap times D = 5 × 4, together 125.
    EXPECT_EQ(plan->nGetGroundArea(), TKXCurrency(15.0 * 7 + 5 * 4));
}

TEST_F(GroundPlanTest, FoldedUFormGetsNoTriangles)
{
    auto *plan = make<TQDBCGroundPlanUForm>();
    plan->SetnA(16);
    plan->SetnC(8);
    plan->SetnG(10);
    plan->SetnH(5);
    // 16 - 8 - 10 = -2: the limbs are wider together than the whole plan, so the outline crosses
    // itself.
    EXPECT_EQ(plan->GetnE(), TKXCurrency(-2.0));
    plan->pBuild();
    TQDBCHorizontalLevel *level = plan->oGetTopLevel();
    level->pTriangulate();
    EXPECT_TRUE(level->triangles().isEmpty());

    // A later valid outline is triangulated again.
    plan->SetnC(2);
    plan->SetnG(2);
    // The old level still holds the folded outline, so it is cleared before the new build. H is
    // still 5, hence F = 5 - 4 + 2 = 3 and the area is 32 + 4 + 6 = 42.
    plan->pClearLevels();
    plan->pBuild();
    plan->oGetTopLevel()->pTriangulate();
    EXPECT_NEAR(triangleSum(plan->oGetTopLevel()), plan->nGetGroundArea().toDouble(), 1e-9);
}

// Random valid shapes from a fixed seed: the triangulation always ends, and its triangles cover the ground
// area exactly.
TEST_F(GroundPlanTest, TriangulationOfRandomShapesSumsToTheGroundArea)
{
    // The standard fixes the generator's numbers but not how uniform_real_distribution uses them,
    // so another standard library may draw other shapes from this seed.
    std::mt19937 random(18599);
    auto length = [&](double low, double high) {
        // Rounding to tenths keeps the drawn lengths exact in fixed point, so rounding of the
        // input adds nothing to the area difference.
        return std::round(std::uniform_real_distribution<double>(low, high)(random) * 10) / 10;
    };
    for (int round = 0; round < 200; ++round) {
        const Shape shape = std::array{Shape::L, Shape::U, Shape::T}[round % 3];
        TQDBCGroundPlan *plan = makeShape(shape);
        switch (shape) {
        case Shape::L:
            for (const char *name : {"nB", "nC", "nD", "nE"})
                setValue(plan, name, length(0.5, 25));
            break;
        case Shape::U: {
            // Later draws depend on these three. With b at least 1, the range for D below ends at
            // 0.5 or more and is never reversed.
            const double c = length(0.5, 10), g = length(0.5, 10), b = length(1, 15);
            setValue(plan, "nC", c);
            setValue(plan, "nG", g);
            // The addend becomes E and is at least 0.5, which keeps the limbs apart.
            setValue(plan, "nA", c + g + length(0.5, 20));
            setValue(plan, "nB", b);
            setValue(plan, "nD", length(0.2, b - 0.5));
            // H = B - D + x makes F = H - B + D = x, so F is at least 0.5. For B = 5, D = 2 and x
            // = 1.5, H is 4.5 and F is 1.5.
            setValue(plan, "nH", value(plan, "nB") - value(plan, "nD") + length(0.5, 15));
            break;
        }
        case Shape::T: {
            const double c = length(0.5, 10), e = length(0.5, 10);
            setValue(plan, "nC", c);
            setValue(plan, "nE", e);
            // As with the U form, the addend is the derived length, here G, and stays positive.
            setValue(plan, "nA", c + e + length(0.5, 20));
            setValue(plan, "nB", length(0.5, 15));
            setValue(plan, "nD", length(0.5, 15));
            break;
        }
        // Not drawn by the array above; the branch only keeps the switch complete.
        case Shape::Rectangle:
            break;
        }
        plan->pBuild();
        TQDBCHorizontalLevel *level = plan->oGetTopLevel();
        level->pTriangulate();
        EXPECT_LE(level->triangles().size(), level->outline().size() - 2) << shapeName(shape) << " round " << round;
        EXPECT_NEAR(triangleSum(level), plan->nGetGroundArea().toDouble(), 1e-6)
            << shapeName(shape) << " round " << round;
        // Released here so that the plans of 200 rounds do not pile up; level must not be used
        // after this.
        plan->Free();
    }
}
