/*
 * Pins down the arithmetic and the formula text of the calculator's area and volume rows, without
 * a window or a project. Single rows are filled through their setters and then asked for a size
 * and a formula text, which must describe the same calculation. The evaluator is tested on its own
 * for values and failures, since free formula rows depend on such text. The last test builds whole
 * lists through a factory and checks how counts, notes and empty rows enter the total and the
 * joined formula.
 */
#include "FormulaEvaluator.h"
#include "TKXCalculatorRows.h"
#include "TKXObjectFactory.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct ShapeCase
{
    int type;
    double a, b, c;
    double area;
    const char *formula; // nullptr: not checked
};

TEST(AreaRows, EachShapeGivesItsAreaAndFormulaText)
{
    // Areas are compared after rounding to four decimals, so pi becomes 3.1416. Sides 3, 4, 5 give
    // sqrt(12 * 4 * 2 * 6) / 4 = 24 / 4 = 6. Sides 1, 1, 3 cannot close a triangle and must give
    // 0, as must the unknown type 9.
    const ShapeCase cases[] = {
        {0, 12.5, 0, 0, 12.5, "12,5"},
        {1, 2, 0, 0, 3.1416, "2^2 * pi / 4"},
        {2, 2.5, 4, 0, 10, "2,5 * 4"},
        {3, 3, 4, 0, 6, "3 * 4 / 2"},
        {4, 3, 4, 5, 6, "sqrt((3 + 4 + 5) * (3 - 4 + 5) * (3 + 4 - 5) * (4 - 3 + 5)) / 4"},
        {4, 1, 1, 3, 0, nullptr},
        {5, 3, 5, 2, 8, "(3 + 5) / 2 * 2"},
        {9, 3, 5, 2, 0, nullptr},
    };
    for (const ShapeCase &c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " sizes " << c.a << ", " << c.b << ", " << c.c);
        TKXShape shape;
        shape.SeteShapeType(c.type);
        shape.SetnSize1(c.a);
        shape.SetnSize2(c.b);
        shape.SetnSize3(c.c);
        EXPECT_EQ(shape.nGetArea(), TKXCurrency(c.area));
        if (c.formula)
            EXPECT_EQ(shape.GetaFormula(), QString::fromUtf8(c.formula));
    }
}

TEST(VolumeRows, EachBodyGivesItsVolumeAndFormulaText)
{
    TKXVolume cuboid;
    cuboid.SeteVolumeType(2);
    cuboid.SetnSize1(2);
    cuboid.SetnSize2(3);
    cuboid.SetnSize3(4);
    EXPECT_EQ(cuboid.nGetVolume(), TKXCurrency(24.0));
    EXPECT_EQ(cuboid.GetaFormula(), QStringLiteral("2 * 3 * 4"));

    // The base is the 3-4-5 triangle with area 6, and the fourth size is the height: 6 * 2 = 12.
    // Just the end of the text is compared, where the height follows the triangle formula.
    TKXVolume prism;
    prism.SeteVolumeType(3);
    prism.SetnSize1(3);
    prism.SetnSize2(4);
    prism.SetnSize3(5);
    prism.SetnSize4(2);
    EXPECT_EQ(prism.nGetVolume(), TKXCurrency(12.0));
    EXPECT_TRUE(prism.GetaFormula().endsWith(QStringLiteral(") / 4 * 2")));
}

TEST(FormulaEvaluation, ValuesAndFailures)
{
    struct Case
    {
        const char *formula;
        bool ok;
        double value;
    };
    // A failure must carry the value 0. 1e300*1e300 overflows a double, while 1e20 is a finite
    // double and must still be refused.
    const Case cases[] = {
        {"2,5*4", true, 10},   {"2^2 * pi / 4", true, 3.1416}, {"10*2,5", true, 25},
        {"sqrt(16) + (1 - 3)", true, 2}, {"1/0", false, 0}, {"2*(3", false, 0},
        {"x+1", false, 0},     {"1e300*1e300", false, 0},      {"1e20", false, 0},
    };
    const FormulaEvaluator evaluator;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.formula);
        const FormulaResult result = evaluator.evaluate(QString::fromUtf8(c.formula));
        EXPECT_EQ(result.ok, c.ok);
        EXPECT_EQ(result.value, TKXCurrency(c.value));
        EXPECT_EQ(result.message.isEmpty(), c.ok);
    }
    // Blank input stands apart from the table because it fails without a message, while the loop
    // expects a message with each failure.
    const FormulaResult blank = evaluator.evaluate(QStringLiteral("  "));
    EXPECT_FALSE(blank.ok);
    EXPECT_TRUE(blank.message.isEmpty());
    EXPECT_GE(evaluator.evaluate(QStringLiteral("2*(3")).position, 0);
}

TEST(AreaRows, FormulaRowOutsideAProjectCountsNothing)
{
    TKXShape shape;
    shape.SeteShapeType(6);
    shape.SetaFormula(QStringLiteral("2,5*4"));
    // The row keeps its text but yields zero, although 2,5*4 evaluates to 10.
    EXPECT_EQ(shape.nGetArea(), TKXCurrency());
    EXPECT_EQ(shape.GetaFormula(), QStringLiteral("2,5*4"));
}

TKXShape *addShape(TKXShapes &list, int type, int count, double a, double b, const QString &note = {})
{
    list.OnAddChild(nullptr);
    // OnAddChild appends, so the new row is the last child.
    auto *row = qobject_cast<TKXShape *>(list.children().constLast());
    row->SeteShapeType(type);
    row->SetiMultiplicator(count);
    row->SetnSize1(a);
    row->SetnSize2(b);
    row->SetaNotice(note);
    return row;
}

TEST(AreaLists, TotalAndJoinedFormula)
{
    TKXObjectFactory factory;
    auto newList = [&] { return factory.oCreate<TKXShapes>(QString(), nullptr); };
    TKXShapes &list = *newList();
    list.OnAddChild(nullptr);
    ASSERT_EQ(list.children().size(), 1);
    auto *first = qobject_cast<TKXShape *>(list.children().constFirst());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetiMultiplicator(), 1);
    EXPECT_EQ(first->GeteShapeType(), 0);

    TKXShapes &rows = *newList();
    addShape(rows, 2, 2, 2, 3, QStringLiteral("Flur"));
    addShape(rows, 0, 1, 5, 0);
    EXPECT_EQ(rows.nGetArea(), TKXCurrency(17.0));
    // A count of 1 is left out of the text. The note brings its own trailing space, hence two
    // spaces before the plus.
    EXPECT_EQ(rows.strGetFormula(), QStringLiteral("2 * (2 * 3) /*Flur*/  + (5)"));

    TKXShapes &withEmptyFirst = *newList();
    addShape(withEmptyFirst, 0, 1, 0, 0);
    addShape(withEmptyFirst, 0, 1, 5, 0);
    addShape(withEmptyFirst, 2, -1, 1, 2);
    // The empty first row adds no term, but the separator after it stays. The total is 5 + -1 * 2
    // = 3.
    EXPECT_EQ(withEmptyFirst.strGetFormula(), QStringLiteral(" + (5) + -1 * (1 * 2)"));
    EXPECT_EQ(withEmptyFirst.nGetArea(), TKXCurrency(3.0));

    TKXShapes &copy = *newList();
    copy.pCopyChildrenFrom(&rows);
    EXPECT_EQ(copy.nGetArea(), TKXCurrency(17.0));
    EXPECT_EQ(copy.strGetFormula(), rows.strGetFormula());
}

} // namespace
