/*
 * Checks the grid that shows which zones of a variant are related to each other, and the hints on
 * its cells. No calculation is run: a small kernel object is attached to each zone and hands out
 * prepared relations and pair values, which the page turns into marked cells and hint texts. These
 * objects must be attached before show(), because the grid is filled then. They are locals of the
 * tests, so TearDown detaches them from the zones before the project is closed.
 */
#include "OpenProjectFixture.h"

#include "KernelCounterpart.h"
#include "TBAZones30ZoneMatrix.h"
#include "TKXCurrency.h"
#include "TQDZones.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QLabel>
#include <QMouseEvent>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolTip>

using namespace pagetest;

namespace {

// What one zone reports about one other zone. The values belong to a direction, so A towards B and
// B towards A are two separate entries.
struct PairValues
{
    double supply = 0, exhaust = 0;
    qint32 shared = 0, covered = 0;
};

// A zone's counterpart in the calculation kernel: the related elements it names and its pair values.
struct RelationKernel : KernelCounterpart, ZoneKernelReadOuts
{
    // The calculating side stays empty, since the tests need nothing but the two read-outs that
    // follow.
    void pTransferData() override {}
    void pRemoveFromKernel() override {}
    bool bCanCalculate() override { return true; }
    void pReadResults() override {}
    TKXCurrency nGetNetEnergy() const override { return {}; }
    TKXCurrency nGetFinalEnergy() const override { return {}; }
    TKXCurrency nGetPrimaryEnergy() const override { return {}; }
    // Adds to the caller's list and leaves what is already in it.
    void pReadResultArray(QStringList &lines) const override { lines += related; }
    void pGetPairValues(const TQDObject *other, TKXCurrency &supplyFlow, TKXCurrency &exhaustFlow,
                        qint32 &sharedElements, qint32 &coveredDhw) const override
    {
        // QHash::value gives a default PairValues for a zone that was not entered, so an unknown
        // pair reads as four zeros.
        const PairValues values = pairs.value(other);
        supplyFlow = TKXCurrency(values.supply);
        exhaustFlow = TKXCurrency(values.exhaust);
        sharedElements = values.shared;
        coveredDhw = values.covered;
    }

    // One text per related element, its ID followed by "=" and a number.
    QStringList related;
    // Keyed by the address of the other zone, which is not owned.
    QHash<const TQDObject *, PairValues> pairs;
};

class ZoneMatrixPage : public OpenPage<TBAZones30ZoneMatrix>
{
protected:
    void SetUp() override
    {
        OpenProject::SetUp();
        context->variants().oGetVariantsObject()->pSetCurrentVariant(0);
        zones = qobject_cast<TQDZones *>(find(variant(0), "TQDZones"));
        ASSERT_NE(zones, nullptr);
        first = zone(0, 0);
        second = zone(0, 1);
        ASSERT_NE(second, nullptr);
    }
    void TearDown() override
    {
        // By now the test body has ended and its kernel objects are gone, so the zones must drop
        // their pointers before the project is taken down. The null check is needed because
        // TearDown also runs after a SetUp that stopped early.
        for (TQDZone *zone : {first, second})
            if (zone)
                zone->pSetKernelObject(nullptr);
        OpenProject::TearDown();
    }
    TFrameZones30ZoneMatrix *show() { return showSelected(zones); }
    QTableWidget *grid() const { return page->oGetGrid(); }
    // Row 0 and column 0 hold the zone names. The cell must exist, as its item is used unchecked.
    QString text(int row, int column) const { return grid()->item(row, column)->text(); }
    // Every data cell that is marked, as "row,column".
    QStringList marked() const
    {
        // A cell counts as marked when it has any text. Counting starts at 1 to leave the names
        // out.
        QStringList cells;
        for (int row = 1; row < grid()->rowCount(); ++row)
            for (int column = 1; column < grid()->columnCount(); ++column)
                if (!text(row, column).isEmpty())
                    cells << QStringLiteral("%1,%2").arg(row).arg(column);
        return cells;
    }

    TQDZones *zones = nullptr;
    TQDZone *first = nullptr;
    TQDZone *second = nullptr;
};

} // namespace

TEST_F(ZoneMatrixPage, OneRowAndColumnPerZoneWithoutKernelNothingIsMarked)
{
    ASSERT_NE(show(), nullptr);
    EXPECT_EQ(page->oGetPager()->tabText(0), "Beziehung Zone -> Zone");
    EXPECT_EQ(page->findChild<QLabel *>("LabelZoneMatrix")->text(), "Zonenmatrix");
    EXPECT_EQ(grid()->objectName(), "AdvStringGridZoneMatrix");
    // Two zones and one line for the names make three rows and three columns.
    ASSERT_EQ(grid()->rowCount(), 3);
    ASSERT_EQ(grid()->columnCount(), 3);
    EXPECT_EQ(grid()->rowHeight(0), 100);
    EXPECT_EQ(grid()->columnWidth(0), 100);
    EXPECT_EQ(grid()->rowHeight(1), 21);
    EXPECT_EQ(grid()->columnWidth(2), 21);
    EXPECT_EQ(grid()->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(text(0, 1), first->GetaName());
    EXPECT_EQ(text(2, 0), second->GetaName());
    // Grid positions include the name line, so position 2 belongs to the second zone and position
    // 1 to the first.
    EXPECT_EQ(page->oGetColumnZone(2), second);
    EXPECT_EQ(page->oGetRowZone(1), first);
    EXPECT_TRUE(marked().isEmpty());
    for (int row = 1; row < 3; ++row)
        for (int column = 1; column < 3; ++column)
            EXPECT_TRUE(page->strGetHint(row, column).isEmpty()) << row << ',' << column;
    EXPECT_EQ(grid()->item(1, 2)->background().color(), QColor(Qt::white));
}

TEST_F(ZoneMatrixPage, OneZoneGivesATwoByTwoGridWithAGreyDiagonal)
{
    // The zone is taken out but not destroyed. It goes back in at the end, so the project is whole
    // again when it is closed.
    zones->pRemoveChild(second);
    show();
    ASSERT_EQ(grid()->rowCount(), 2);
    ASSERT_EQ(grid()->columnCount(), 2);
    EXPECT_EQ(grid()->item(1, 1)->background().color(), QColor(Qt::gray));
    EXPECT_EQ(grid()->item(1, 1)->font().pointSize(), 7);
    zones->pAddChild(second);
}

TEST_F(ZoneMatrixPage, ARelationNamedFromOneSideMarksBothCellsAndEachHintShowsItsDirection)
{
    RelationKernel kernelA, kernelB;
    // Zone A names B, an element that is no zone and itself; B names nothing.
    kernelA.related = {second->strGetElementID() + QStringLiteral("=3.5"), QStringLiteral("id0000=1"),
                       first->strGetElementID() + QStringLiteral("=1")};
    // The two directions get different numbers, so a hint that read the wrong side would be
    // noticed.
    kernelA.pairs.insert(second, {1234.5, 80.0, 2, 1});
    kernelB.pairs.insert(first, {10.0, 20.25, 2, 0});
    first->pSetKernelObject(&kernelA);
    second->pSetKernelObject(&kernelB);
    show();
    // Only A names B, yet both cells are marked. The unknown ID and A's mention of itself leave no
    // mark.
    EXPECT_EQ(marked(), (QStringList{"1,2", "2,1"}));
    // The text is a mere marker: the 3.5 from the relation does not appear in the cell.
    EXPECT_EQ(text(1, 2), "0");
    // The hint for row 1, column 2 reads from the first zone to the second and takes its numbers
    // from the first zone's kernel. 1234.5 is written with a thousands point and two decimals.
    EXPECT_EQ(page->strGetHint(1, 2),
              first->GetaName() + " -> " + second->GetaName()
                  + "\nZuluftvolumenstrom 1.234,50\nAbluftvolumenstrom 80,00\nAnzahl gemeinsamer Bauteile 2"
                    "\nAnzahl gedeckter Warmwasserbedarfe 1");
    EXPECT_EQ(page->strGetHint(2, 1),
              second->GetaName() + " -> " + first->GetaName()
                  + "\nZuluftvolumenstrom 10,00\nAbluftvolumenstrom 20,25\nAnzahl gemeinsamer Bauteile 2"
                    "\nAnzahl gedeckter Warmwasserbedarfe 0");
    EXPECT_TRUE(page->strGetHint(1, 1).isEmpty());
    // Marked cells take the page colour, text and all; the header row hides its own text.
    EXPECT_EQ(grid()->item(1, 2)->background().color(), page->markedColour());
    // Text and background have the same colour, so the "0" cannot be seen although it is there.
    EXPECT_EQ(grid()->item(1, 2)->foreground().color(), page->markedColour());
    EXPECT_EQ(grid()->item(0, 1)->foreground().color(), page->headerColour());
    EXPECT_EQ(grid()->item(2, 2)->background().color(), QColor(Qt::gray));
}

TEST_F(ZoneMatrixPage, TheGridTimesItsOwnHintsAndLeavesTheProgramsTooltipTimingAlone)
{
    // Read before the page is shown, so that the last check can tell whether the page changed the
    // setting for the whole program.
    const int wakeUp = QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay);
    RelationKernel kernelA, kernelB;
    kernelA.related = {second->strGetElementID() + QStringLiteral("=1")};
    first->pSetKernelObject(&kernelA);
    second->pSetKernelObject(&kernelB);
    show();
    QTimer *timer = page->oGetHintTimer();
    EXPECT_EQ(timer->interval(), TFrameZones30ZoneMatrix::kHintDelay);
    EXPECT_EQ(TFrameZones30ZoneMatrix::kHintDelay, 1000);
    EXPECT_EQ(TFrameZones30ZoneMatrix::kHintDuration, 10000);

    // Resting on a marked cell starts the hint's clock; an empty cell has no hint to wait for.
    QWidget *viewport = grid()->viewport();
    // Sends a mouse move to the centre of a cell. It goes to the viewport because that is the
    // widget which receives a table's mouse events, and visualRect is given in its coordinates.
    const auto moveTo = [&](int row, int column) {
        const QPoint at = grid()->visualRect(grid()->model()->index(row, column)).center();
        QMouseEvent move(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
    };
    moveTo(1, 2);
    EXPECT_TRUE(timer->isActive());
    // Moving on to an empty cell has to stop the clock, or the hint of the cell just left would
    // still appear.
    moveTo(1, 1);
    EXPECT_FALSE(timer->isActive());

    // When the clock runs out the hint shows the pair's values (the wait itself shortened here).
    // The hint is read right when it shows: the platform may close it on the next event.
    bool shown = false;
    QString hint;
    // Qt calls slots in the order of their connection. The page connected its own earlier, so the
    // hint is already up when this one looks.
    QObject::connect(timer, &QTimer::timeout, page, [&] {
        shown = QToolTip::isVisible();
        hint = QToolTip::text();
    });
    // Set before the mouse moves, so the clock starts with the short interval.
    timer->setInterval(0);
    moveTo(1, 2);
    QElapsedTimer waited;
    waited.start();
    // Ends when the timer has fired, or after two seconds, so a timer that stays active cannot
    // hang the test.
    while (timer->isActive() && waited.elapsed() < 2000)
        QApplication::processEvents();
    EXPECT_TRUE(shown);
    EXPECT_EQ(hint, page->strGetHint(1, 2));
    // Tooltips are shared by the whole program, so this one is closed before going on.
    QToolTip::hideText();

    tree(0)->pHideSelected();
    EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), wakeUp);
}
