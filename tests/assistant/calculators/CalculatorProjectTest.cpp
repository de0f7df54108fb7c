/*
 * Checks that the area and volume lists of a zone reckon their totals correctly and keep their
 * rows when the project is saved and reopened or the zone is copied. The project lives in a memory
 * buffer: the fixture fills it from a test file, pSaveAll() writes into it, and open() reads the
 * saved bytes back as a new project. Reopening replaces all objects, so the tests look lists and
 * zones up again and recognise them by class and path.
 */
#include "CalculatorClasses.h"
#include "ClassRegistry.h"
#include "ModelClasses.h"
#include "ProjectServices.h"
#include "TKXCalculatorRows.h"
#include "TQDObjectFactory.h"
#include "TQDProjectTree.h"
#include "TQDZone.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>

#include <memory>

namespace {

// A project of two zones; a zone gets an area list whose rows must come back after save and reopen, and
// whose formula rows are evaluated because they belong to a project.
class CalculatorProjectTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        registerModelClasses(ClassRegistry::instance());
        registerCalculatorClasses(ClassRegistry::instance());
        QFile file(QStringLiteral(KX_TEST_DATA_DIR "/model/tree/hand-written-project.xml"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        open(file.readAll());
    }
    void open(const QByteArray &bytes)
    {
        // The old project goes first, because it was opened on this buffer. The buffer must then
        // be closed before it gets new data, since QBuffer does not accept data while it is open.
        opened.reset();
        stream.close();
        stream.setData(bytes);
        // Writable, because saving goes back into the same buffer, from which the tests then
        // reopen.
        stream.open(QIODevice::ReadWrite);
        opened = OpenedProject::open(&stream, ProjectContextOptions{});
        ASSERT_NE(opened, nullptr);
        context = opened->context;
    }
    // Finds the objects of exactly class T. The cast alone would also accept derived classes, so
    // the class name is compared as well.
    template <class T> QList<T *> all() const
    {
        QList<T *> list;
        for (TKXDataObject *object : context->objects())
            if (auto *found = qobject_cast<T *>(object); found && ClassRegistry::bIsExactly(found, T::staticMetaObject.className()))
                list.append(found);
        return list;
    }

    // Declared before the project, so it is destroyed after it and the project never outlives the
    // device it works on.
    QBuffer stream;
    std::unique_ptr<OpenedProject> opened;
    TQDObjectFactory *context = nullptr;
};

TEST_F(CalculatorProjectTest, ZoneAreaListIsEvaluatedAndSurvivesReopening)
{
    const QList<TQDZone *> zones = all<TQDZone>();
    ASSERT_FALSE(zones.isEmpty());
    TQDZone *zone = zones.constFirst();
    // The list is addressed by the zone's path and a node name. The same path must come back after
    // reopening.
    const QString listPath = zone->strDBPath() + QStringLiteral(",KXShapes");
    auto *list = context->oCreate<TKXShapes>(listPath, nullptr);
    ASSERT_TRUE(list);
    list->SetoParent(zone);
    list->OnAddChild(nullptr);
    list->OnAddChild(nullptr);
    ASSERT_EQ(list->children().size(), 2);
    auto *rectangle = qobject_cast<TKXShape *>(list->children().at(0));
    // This row counts 2 * (2 * 3) = 12.
    rectangle->SeteShapeType(2);
    rectangle->SetiMultiplicator(2);
    rectangle->SetnSize1(2);
    rectangle->SetnSize2(3);
    rectangle->SetaNotice(QStringLiteral("Flur"));
    auto *formula = qobject_cast<TKXShape *>(list->children().at(1));
    // This type takes its area from the formula, which is written with a decimal comma: 2,5*4 =
    // 10. Together with the rectangle's 12 the list has 22.
    formula->SeteShapeType(6);
    formula->SetaFormula(QStringLiteral("2,5*4"));
    EXPECT_EQ(list->nGetArea(), TKXCurrency(22.0));

    // A failing formula counts nothing and says why.
    formula->SetaFormula(QStringLiteral("2*(3"));
    EXPECT_EQ(formula->nGetArea(), TKXCurrency());
    EXPECT_FALSE(formula->strFormulaError().isEmpty());
    formula->SetaFormula(QStringLiteral("2^2 * pi / 4"));
    // 2^2 * pi / 4 is pi itself, rounded to the four decimals of the currency type.
    EXPECT_EQ(formula->nGetArea(), TKXCurrency(3.1416));
    // The valid formula is put back before saving, as the reopened list is expected to have 22
    // again.
    formula->SetaFormula(QStringLiteral("2,5*4"));
    list->pSave();

    ASSERT_TRUE(context->pSaveAll());
    open(stream.data());
    const QList<TKXShapes *> lists = all<TKXShapes>();
    ASSERT_EQ(lists.size(), 1);
    EXPECT_EQ(lists.constFirst()->strDBPath(), listPath);
    EXPECT_EQ(lists.constFirst()->nGetArea(), TKXCurrency(22.0));
    // The multiplier stands in front of its row and the notice follows as a comment. The second
    // row has no multiplier set and shows none.
    EXPECT_EQ(lists.constFirst()->strGetFormula(), QStringLiteral("2 * (2 * 3) /*Flur*/  + (2,5*4)"));
}

TEST_F(CalculatorProjectTest, ZoneVolumeListsAreEvaluatedAndSurviveReopening)
{
    TQDZone *zone = all<TQDZone>().value(0);
    ASSERT_TRUE(zone);
    const QString netPath = zone->strDBPath() + QStringLiteral(",KXNettoVolumes");
    auto *list = context->oCreate<TKXVolumes>(netPath, nullptr);
    ASSERT_TRUE(list);
    list->SetoParent(zone);
    list->OnAddChild(nullptr);
    list->OnAddChild(nullptr);
    auto *cuboid = qobject_cast<TKXVolume *>(list->children().at(0));
    cuboid->SeteVolumeType(2);
    cuboid->SetnSize1(2);
    cuboid->SetnSize2(3);
    cuboid->SetnSize3(4);
    auto *formula = qobject_cast<TKXVolume *>(list->children().at(1));
    formula->SeteVolumeType(1);
    // The multiplier belongs to the list's sum and not to the row's own volume: the row gives 25,
    // the list 2 * 3 * 4 - 25 = -1. A negative total is kept and not cut off at zero.
    formula->SetiMultiplicator(-1);
    formula->SetaFormula(QStringLiteral("10*2,5"));
    EXPECT_EQ(formula->nGetVolume(), TKXCurrency(25.0));
    EXPECT_EQ(list->nGetVolume(), TKXCurrency(-1.0));
    list->pSave();

    ASSERT_TRUE(context->pSaveAll());
    open(stream.data());
    const QList<TKXVolumes *> lists = all<TKXVolumes>();
    ASSERT_EQ(lists.size(), 1);
    EXPECT_EQ(lists.constFirst()->strDBPath(), netPath);
    EXPECT_EQ(lists.constFirst()->nGetVolume(), TKXCurrency(-1.0));
    EXPECT_EQ(lists.constFirst()->strGetFormula(), QStringLiteral("(2 * 3 * 4) + -1 * (10*2,5)"));
}

} // namespace

// A copied zone takes the rows of its three lists along, so its area and volumes keep their reckoning,
// and they are in the saved project.
TEST_F(CalculatorProjectTest, ACopiedZoneKeepsTheRowsOfItsThreeLists)
{
    TQDZone *zone = all<TQDZone>().value(0);
    ASSERT_TRUE(zone);
    struct Case
    {
        TKXBusinessObject *list;
        const char *node;
        int rows;
        TKXCurrency total;
    };
    // Sets the values by property name, so that one function serves both area and volume rows. The
    // sizes are 10, 20, 30 and so on, and each notice carries its row number.
    const auto fill = [](TKXBusinessObject *list, int rows) {
        for (int i = 0; i < rows; ++i) {
            list->OnAddChild(nullptr);
            TKXDBObject *row = list->children().constLast();
            row->setProperty("nSize1", QVariant::fromValue(TKXCurrency(10.0 * (i + 1))));
            row->setProperty("aNotice", QStringLiteral("Zeile %1").arg(i + 1));
        }
    };
    // The totals are the sums of the sizes: 10 + 20 = 30, 10 + 20 + 30 = 60, and 10. Each list has
    // a different number of rows, so lists that were swapped in copying would be noticed.
    const Case cases[] = {{zone->oGetAreaCalculator(), ",KXShapes", 2, TKXCurrency(30.0)},
                          {zone->oGetGrossVolumeCalculator(), ",KXBruttoVolumes", 3, TKXCurrency(60.0)},
                          {zone->oGetNetVolumeCalculator(), ",KXNettoVolumes", 1, TKXCurrency(10.0)}};
    for (const Case &c : cases) {
        ASSERT_NE(c.list, nullptr) << c.node;
        fill(c.list, c.rows);
        c.list->pSave();
    }

    zone->pCopyZone();
    const QList<TQDZone *> zones = all<TQDZone>();
    TQDZone *copy = nullptr;
    // The copy is recognised by its name, the source's name with a prefix.
    for (TQDZone *candidate : zones)
        if (candidate->GetaName() == QStringLiteral("Kopie von ") + zone->GetaName())
            copy = candidate;
    ASSERT_NE(copy, nullptr);
    // Kept as text, because it must find the copy again among the new objects after reopening.
    const QString copyPath = copy->strDBPath();
    const auto check = [&](TQDZone *owner, const char *when) {
        const TKXBusinessObject *lists[] = {CalculatorLists::oFind(owner, "TKXShapes", CalculatorLists::AreaNode),
                                            CalculatorLists::oFind(owner, "TKXVolumes", CalculatorLists::GrossVolumeNode),
                                            CalculatorLists::oFind(owner, "TKXVolumes", CalculatorLists::NetVolumeNode)};
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(std::string(cases[i].node) + " " + when);
            ASSERT_NE(lists[i], nullptr);
            // The copy must have lists of its own, not share those of the source.
            EXPECT_NE(lists[i], cases[i].list);
            ASSERT_EQ(lists[i]->children().size(), cases[i].rows);
            // The last row's notice shows that the contents came along in their order, which the
            // number of rows alone would not.
            EXPECT_EQ(lists[i]->children().constLast()->property("aNotice").toString(),
                      QStringLiteral("Zeile %1").arg(cases[i].rows));
            EXPECT_EQ(CalculatorLists::asList(const_cast<TKXBusinessObject *>(lists[i]))->nGetTotal(), cases[i].total);
        }
    };
    check(copy, "copied");
    // The source keeps its own rows.
    EXPECT_EQ(cases[0].list->children().size(), 2);

    ASSERT_TRUE(context->pSaveAll());
    open(stream.data());
    TQDZone *reopened = nullptr;
    for (TQDZone *candidate : all<TQDZone>())
        if (candidate->strDBPath() == copyPath)
            reopened = candidate;
    ASSERT_NE(reopened, nullptr);
    check(reopened, "reopened");
}
