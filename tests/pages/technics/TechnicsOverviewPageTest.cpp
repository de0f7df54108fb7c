/*
 * Checks the overview page of the technic node and the text pages of its circuit and unit nodes,
 * reaching them by selecting nodes in the tree as a user does. The fixture builds a project with
 * two units and one circuit, linked to the boiler with a share of 60. Selecting the technic loads
 * the matrices from the model, so a share changed afterwards appears only at the next show().
 * Cells are looked up by the model objects behind their headers and then read from the grid, which
 * ties matrix, grid and model together. The remaining tests cover the switch of language in open
 * pages and the fixed header rows and columns while a matrix scrolls.
 */
#include "StructureFixture.h"

#include "TBACircu51CircuitData.h"
#include "TFrameTechn50Technics.h"
#include "TechnicsTextPages.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>

using namespace structuretest;

namespace {

class TechnicsOverviewPage : public StructureProject
{
protected:
    // Only the boiler is linked to the radiators. The pump stays without a link, so the tests also
    // have a cell that exists but is empty.
    void SetUp() override
    {
        StructureProject::SetUp();
        // A fatal assertion in the base SetUp() leaves only that function, so without this check
        // the lines below would go on with a project that was not built.
        if (HasFatalFailure())
            return;
        technic = qobject_cast<TQDTechnic *>(find(variant(0), "TQDTechnic"));
        boiler = heatingUnit("Kessel");
        pump = heatingUnit("Wärmepumpe");
        radiators = newCircuit("TQDCircuitHeat", "Heizkörper");
        // A null ends SetUp() with a fatal failure, and Google Test then does not run the test
        // body. That is why the tests use these members without checking them again.
        ASSERT_TRUE(technic && boiler && pump && radiators);
        first = link(radiators, boiler);
        ASSERT_NE(first, nullptr);
        first->SetnRate(TKXCurrency(60.0));
    }
    // Hides what the page area holds and then selects the technic, so a page found visible
    // afterwards was shown by this selection. Returns null when the context gives no adapter of
    // this class, and callers assert on that before using the page.
    TFrameTechn50Technics *show()
    {
        // Direct children only: a widget hidden explicitly stays hidden when its parent is shown,
        // so hiding deeper levels would bring the pages back without their content.
        for (QWidget *other : desktop.pageArea->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            other->hide();
        tree(0)->pSelectObject(technic);
        auto *adapter = qobject_cast<TBATechn50Technics *>(context->oGetAdapter(&TBATechn50Technics::staticMetaObject));
        return adapter ? adapter->oGetPage() : nullptr;
    }
    // The text the grid shows in the cell of the row of the unit and the column of the circuit.
    static QString shown(const TFrameTechn50Technics *page, const QObject *unit, const QObject *circuit)
    {
        QTableView *grid = page->oGetGrid(QStringLiteral("AdvStringGrid_CircuitGu"));
        const CoverageMatrix &matrix = page->matrix(QStringLiteral("AdvStringGrid_CircuitGu"));
        int row = -1;
        int column = -1;
        // The unit is looked for in column 1 and the circuit in row 2, where the matrix keeps the
        // objects behind its headers. The result therefore does not depend on the order of units
        // or circuits.
        for (int r = 0; r < matrix.iRows(); ++r)
            if (matrix.object(r, 1) == unit)
                row = r;
        for (int c = 0; c < matrix.iColumns(); ++c)
            if (matrix.object(2, c) == circuit)
                column = c;
        if (row < 0 || column < 0)
            return QStringLiteral("<none>");
        // Matrix positions serve directly as grid positions. This holds because both have the same
        // number of rows and columns, header cells included, which the first test checks.
        return grid->model()->index(row, column).data().toString();
    }

    TQDTechnic *technic = nullptr;
    TQDGUHeating *boiler = nullptr;
    TQDGUHeating *pump = nullptr;
    TQDBasicCircuit *radiators = nullptr;
    TQDLinkedGenerator *first = nullptr;
};

// One page is followed through first show, leaving, return and a change while it is shown. The
// steps build on each other: the later checks need the tab and the shares the earlier ones left
// behind.
TEST_F(TechnicsOverviewPage, OpensOnTheFirstTabOnceAndShowsTheModelAsItIsAtEveryShow)
{
    TFrameTechn50Technics *page = show();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isVisible());
    QTabWidget *pager = page->oGetPager();
    ASSERT_EQ(pager->count(), 3);
    EXPECT_EQ(pager->tabText(0), "Erzeugungseinheit - Kreis");
    EXPECT_EQ(pager->tabText(1), "Kreis - Zone");
    EXPECT_EQ(pager->tabText(2), "Technikkreis - RLT");
    EXPECT_EQ(pager->currentIndex(), 0);
    EXPECT_EQ(pager->currentWidget()->objectName(), "AdvOfficePageFirstPage");
    // Object names of a grid and of its title label, with the German caption that label must show.
    struct Grid
    {
        const char *grid;
        const char *title;
        const char *caption;
    };
    for (const Grid &g : {Grid{"AdvStringGrid_CircuitGu", "AdvPanel_CircuitGu", "Kreis-Erzeugereinheiten-Matrix"},
                          Grid{"AdvStringGridCircuitsZones", "AdvPanel_CircuitsZones", "Kreis-Zonen-Matrix"},
                          Grid{"AdvStringGridCircuit_ACS", "AdvPanel_Circuit_ACS", "Kreis-RLT-Matrix"}}) {
        SCOPED_TRACE(g.grid);
        QTableView *grid = page->oGetGrid(QLatin1String(g.grid));
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(page->findChild<QLabel *>(QLatin1String(g.title))->text(), g.caption);
        EXPECT_EQ(grid->selectionMode(), QAbstractItemView::NoSelection);
        EXPECT_EQ(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
        EXPECT_EQ(grid->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        EXPECT_EQ(grid->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        // The edit triggers belong to the view; this checks that the model, too, marks the cell as
        // not editable.
        EXPECT_EQ(grid->model()->flags(grid->model()->index(3, 2)) & Qt::ItemIsEditable, Qt::NoItemFlags);
        const CoverageMatrix &matrix = page->matrix(QLatin1String(g.grid));
        EXPECT_EQ(grid->model()->rowCount(), matrix.iRows());
        EXPECT_EQ(grid->model()->columnCount(), matrix.iColumns());
        EXPECT_EQ(grid->rowHeight(matrix.iRows() - 1), 21);
        // The row of turned names is at least its own height and grows with a longer name.
        EXPECT_GE(grid->rowHeight(matrix.iFixedRows() - 1), 100);
        // A cell without a span reports 1 for both sizes, so a larger span of the matrix that was
        // not handed to the grid is noticed here.
        for (const CoverageSpan &span : matrix.spans()) {
            EXPECT_EQ(grid->rowSpan(span.row, span.column), span.rows);
            EXPECT_EQ(grid->columnSpan(span.row, span.column), span.columns);
        }
    }
    // The share 60.0 appears with a decimal comma and one decimal place. The pump has no link to
    // the circuit, so its cell stays empty and does not read "0,0".
    EXPECT_EQ(shown(page, boiler, radiators), "60,0");
    EXPECT_EQ(shown(page, pump, radiators), "");
    // Every tab paints, its turned captions included.
    for (int tab = 0; tab < 3; ++tab) {
        // grab() paints only the current tab of the pager, so each tab has to be made current
        // first.
        pager->setCurrentIndex(tab);
        EXPECT_FALSE(page->grab().isNull()) << tab;
    }
    pager->setCurrentIndex(0);

    // The user goes to the third tab and on to the circuit's page, where a share is changed and one added.
    pager->setCurrentIndex(2);
    radiators->pShow();
    auto *circuitAdapter = qobject_cast<TBACircu51CircuitData *>(radiators->oGetAdapter());
    ASSERT_TRUE(circuitAdapter && circuitAdapter->oGetPage());
    first->SetnRate(TKXCurrency(70.0));
    link(radiators, pump)->SetnRate(TKXCurrency(30.0));

    // The same page object must come back. Its pager is therefore still the one taken above, and
    // it must still stand on the third tab, index 2.
    TFrameTechn50Technics *again = show();
    ASSERT_EQ(again, page);
    EXPECT_EQ(pager->currentIndex(), 2);
    EXPECT_EQ(shown(page, boiler, radiators), "70,0");
    EXPECT_EQ(shown(page, pump, radiators), "30,0");
    QTableView *grid = page->oGetGrid(QStringLiteral("AdvStringGrid_CircuitGu"));
    // The last row holds the sum of the circuit's shares: 70.0 from the boiler and 30.0 from the
    // pump give "100,0", which is written in green.
    const int lastRow = grid->model()->rowCount() - 1;
    int column = -1;
    for (int c = 0; c < grid->model()->columnCount(); ++c)
        if (page->matrix(QStringLiteral("AdvStringGrid_CircuitGu")).object(2, c) == radiators)
            column = c;
    const QModelIndex coverage = grid->model()->index(lastRow, column);
    EXPECT_EQ(coverage.data().toString(), "100,0");
    EXPECT_EQ(coverage.data(Qt::ForegroundRole).value<QColor>(), QColor(0x00, 0x80, 0x00));

    // While shown, the page follows no change.
    first->SetnRate(TKXCurrency(10.0));
    // The model now holds 10.0, but the cell keeps the 70.0 loaded by the last show().
    EXPECT_EQ(shown(page, boiler, radiators), "70,0");
}

// Each node is selected in the tree, and the adapter, page, tab and labels it leads to are
// compared with its table row. The last two nodes are the parents of the radiators and the boiler;
// their pages have one label where the other three have two.
TEST_F(TechnicsOverviewPage, TheCircuitAndUnitNodesShowTheirTexts)
{
    // The opening is compared as a prefix only, while texts is the exact number of labels in the
    // first tab.
    struct Case
    {
        TKXBusinessObject *node;
        const char *adapterName;
        const char *tab;
        QString opening;
        int texts;
    };
    const Case cases[] = {
        {circuits, "TBATechn50DistributionCircuits", "Kreise", "Kreise verbinden die Erzeuger und die Verbraucher.", 2},
        {technicCircuits, "TBATechn50DistributionCircuits", "Kreise", "Kreise verbinden die Erzeuger und die Verbraucher.", 2},
        {units, "TBATechn50GeneratorUnits", "Erzeugereinheiten", "Die Erzeugereinheiten fassen Erzeuger und Speicher", 2},
        {qobject_cast<TKXBusinessObject *>(radiators->oParent()), "TBACircu50ZoneCircuitMatrix", "Kreise",
         "Kreise verbinden die Erzeuger und die Verbraucher.", 1},
        {qobject_cast<TKXBusinessObject *>(boiler->oParent()), "TBAGener60CircuitGUMatrix", "Erzeugereinheit",
         "Die Erzeugereinheiten fassen Erzeuger und Speicher", 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.adapterName);
        // Two of the nodes come from a cast that yields null for another class, so this is checked
        // before the node is selected.
        ASSERT_NE(c.node, nullptr);
        tree(0)->pSelectObject(c.node);
        TKXBAObject *adapter = c.node->oGetAdapter();
        ASSERT_NE(adapter, nullptr);
        // className() names the object's actual class, so an adapter of a base class would not
        // pass.
        EXPECT_STREQ(adapter->metaObject()->className(), c.adapterName);
        auto *page = dynamic_cast<TFramesNorFrameDesktopPageControl *>(adapter->oGetPage());
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(page->isVisible());
        EXPECT_EQ(page->objectName(), adapter->strGetGUIName());
        EXPECT_EQ(page->oGetPager()->count(), 1);
        EXPECT_EQ(page->oGetPager()->tabText(0), c.tab);
        const QList<QLabel *> labels = page->oGetFirstTabContent()->findChildren<QLabel *>();
        // Fatal on purpose, because first() and last() below must not be called on an empty list.
        ASSERT_EQ(labels.size(), c.texts);
        EXPECT_TRUE(labels.first()->text().startsWith(c.opening)) << labels.first()->text().toStdString();
        for (QLabel *label : labels)
            EXPECT_TRUE(label->wordWrap());
        // Where there are two labels, the second is the instruction, such as "Um Erzeugereinheiten
        // zu erfassen".
        if (c.texts == 2)
            EXPECT_TRUE(labels.last()->text().startsWith("Um ")) << labels.last()->text().toStdString();
    }
}

// The label pointers are taken before the language changes, so the captions have to change in
// place in a page that is already open. Language 1 gives the English texts and 0 the German ones,
// and both directions are checked.
TEST_F(TechnicsOverviewPage, TheCaptionsFollowTheLanguage)
{
    TFrameTechn50Technics *overview = show();
    ASSERT_NE(overview, nullptr);
    auto *title = overview->findChild<QLabel *>(QStringLiteral("AdvPanel_CircuitsZones"));
    ASSERT_NE(title, nullptr);
    german.language->SetiLanguage(1);
    EXPECT_EQ(overview->oGetPager()->tabText(1), "Circuit - zone");
    EXPECT_EQ(title->text(), "Circuit-zone matrix");
    german.language->SetiLanguage(0);
    EXPECT_EQ(overview->oGetPager()->tabText(1), "Kreis - Zone");
    EXPECT_EQ(title->text(), "Kreis-Zonen-Matrix");

    // The same round trip on a text page, opened after the language is back to German.
    tree(0)->pSelectObject(units);
    auto *page = dynamic_cast<TFrameTechn50GeneratorUnits *>(units->oGetAdapter()->oGetPage());
    ASSERT_NE(page, nullptr);
    auto *howTo = page->findChild<QLabel *>(QStringLiteral("Label2"));
    ASSERT_NE(howTo, nullptr);
    german.language->SetiLanguage(1);
    EXPECT_EQ(page->oGetPager()->tabText(0), "Generation units");
    EXPECT_TRUE(howTo->text().startsWith("To enter generation units")) << howTo->text().toStdString();
    german.language->SetiLanguage(0);
    EXPECT_EQ(page->oGetPager()->tabText(0), "Erzeugereinheiten");
    EXPECT_TRUE(howTo->text().startsWith("Um Erzeugereinheiten zu erfassen")) << howTo->text().toStdString();
}

} // namespace

// The names of circuits, units and zones stay in sight while the shares scroll: the fixed rows follow the
// body sideways, the fixed columns up and down, on every matrix.
TEST_F(TechnicsOverviewPage, TheHeaderRowsAndColumnsStayWhileTheSharesScroll)
{
    // Enough circuits and units that every matrix scrolls both ways in a small page.
    for (int i = 0; i < 12; ++i) {
        TQDBasicCircuit *circuit = newCircuit("TQDCircuitHeat", QStringLiteral("Kreis %1").arg(i));
        ASSERT_NE(circuit, nullptr);
        // With the radiators of the fixture this makes 13 circuits, all linked to the boiler.
        link(circuit, boiler);
    }
    TFrameTechn50Technics *page = show();
    ASSERT_NE(page, nullptr);
    page->resize(420, 420);
    QTabWidget *pager = page->oGetPager();
    for (const char *name : {"AdvStringGrid_CircuitGu", "AdvStringGridCircuitsZones", "AdvStringGridCircuit_ACS"}) {
        SCOPED_TRACE(name);
        QTableView *grid = page->oGetGrid(QLatin1String(name));
        ASSERT_NE(grid, nullptr);
        // Widgets on a tab that is not current are not visible, so the tab must be switched before
        // the visibility checks. setCurrentWidget() expects the tab's own widget, which here is
        // the grid's parent.
        pager->setCurrentWidget(grid->parentWidget());
        grid->resize(300, 300);
        // Lets pending layout and resize events run, so that the sizes read below are final.
        QApplication::processEvents();
        const CoverageMatrix &matrix = page->matrix(QLatin1String(name));
        // The fixed parts are three further table views inside the grid, found by the grid's name
        // plus a suffix.
        auto *rows = grid->findChild<QTableView *>(QLatin1String(name) + "_FixedRows");
        auto *columns = grid->findChild<QTableView *>(QLatin1String(name) + "_FixedColumns");
        auto *corner = grid->findChild<QTableView *>(QLatin1String(name) + "_FixedCorner");
        ASSERT_TRUE(rows && columns && corner);
        int headerHeight = 0;
        for (int r = 0; r < matrix.iFixedRows(); ++r)
            headerHeight += grid->rowHeight(r);
        int headerWidth = 0;
        for (int c = 0; c < matrix.iFixedColumns(); ++c)
            headerWidth += grid->columnWidth(c);
        EXPECT_TRUE(rows->isVisible());
        EXPECT_TRUE(columns->isVisible());
        // The fixed rows are as high as the header but never higher than the viewport: a header of
        // 340 pixels over a viewport of 280 gives 280. The width of the fixed columns is capped
        // the same way.
        EXPECT_EQ(rows->height(), std::min(headerHeight, grid->viewport()->height()));
        EXPECT_EQ(columns->width(), std::min(headerWidth, grid->viewport()->width()));
        EXPECT_EQ(rows->geometry().topLeft(), grid->viewport()->geometry().topLeft());
        // The fixed columns begin below the fixed rows, where nothing but the corner lies over them.
        EXPECT_EQ(columns->geometry().top(), grid->viewport()->geometry().top() + rows->height());

        // Scrolled to the far end both ways: the body moved, the fixed rows moved sideways only and the
        // fixed columns down only, so the header cells still stand in the viewport's top rows and left
        // columns.
        grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum());
        grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum());
        QApplication::processEvents();
        const int sideways = grid->horizontalScrollBar()->value();
        const int down = grid->verticalScrollBar()->value();
        // A matrix with few columns may fit into the width, so sideways movement is demanded only
        // above 8 columns.
        if (matrix.iColumns() > 8) {
            EXPECT_GT(sideways, 0);
        }
        EXPECT_EQ(rows->horizontalScrollBar()->value(), sideways);
        EXPECT_EQ(rows->verticalScrollBar()->value(), 0);
        // The view of the fixed columns starts lower than the body by the height of the fixed
        // rows, so it has to be scrolled further by that height to keep its rows level. With the
        // body at 100 and fixed rows 150 high, it stands at 250.
        EXPECT_EQ(columns->verticalScrollBar()->value(), down + rows->height());
        EXPECT_EQ(columns->horizontalScrollBar()->value(), 0);
        EXPECT_EQ(corner->horizontalScrollBar()->value(), 0);
        EXPECT_EQ(corner->verticalScrollBar()->value(), 0);
        // What the fixed rows show at their left edge after the corner is a header cell of the matrix.
        const QModelIndex top = rows->indexAt(QPoint(headerWidth + 2, 2));
        // An invalid index has row -1, which would pass the comparison below, so validity comes
        // first.
        ASSERT_TRUE(top.isValid());
        EXPECT_LT(top.row(), matrix.iFixedRows());
        EXPECT_TRUE(matrix.bIsHeader(top.row(), top.column()));
        const QModelIndex left = columns->indexAt(QPoint(2, 2));
        if (left.isValid()) {
            EXPECT_LT(left.column(), matrix.iFixedColumns());
        }
        EXPECT_FALSE(page->grab().isNull());
    }
}
