// The lists the user reads show what the model holds after every edit, wherever it was made: the zone
// matrix after a zone was added while it is on show, the navigation tree on screen after a zone was renamed
// on its page, the generator grid after a generator was added (its year of construction is the building's),
// and the generator grid's name column after the project was saved and opened again.
#include "AssembledProgram.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QScreen>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>

namespace {

class ViewsFollowTheModel : public AssembledProgram
{
protected:
    void SetUp() override
    {
        AssembledProgram::SetUp();
        start();
        ASSERT_NO_FATAL_FAILURE(
            onscreen::click(m_window->oGetWelcome()->findChild<QPushButton *>(QStringLiteral("Button_NewProject"))));
        ASSERT_NE(project(), nullptr);
    }
    // Long enough for the window to paint what changed.
    static void letPaint()
    {
        for (int i = 0; i < 5; ++i) {
            settle();
            QTest::qWait(10);
        }
    }
    // What the screen shows of the widget now, against what the widget would draw from the model now.
    static bool bShowsItsModel(QWidget *widget)
    {
        QWidget *window = widget->window();
        const QRect place(widget->mapTo(window, QPoint(0, 0)), widget->size());
        const QImage onScreen = window->screen()
                                    ->grabWindow(window->winId(), place.x(), place.y(), place.width(), place.height())
                                    .toImage()
                                    .convertToFormat(QImage::Format_RGB32);
        const QImage drawn = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
        return onScreen.size() == drawn.size() && onScreen == drawn;
    }
    static QString cell(const QTableWidget *grid, int row, int column)
    {
        const QTableWidgetItem *item = grid->item(row, column);
        return item ? item->text() : QString();
    }
    static int columnOf(const QTableWidget *grid, const QString &caption)
    {
        for (int column = 0; column < grid->columnCount(); ++column)
            if (grid->horizontalHeaderItem(column) && grid->horizontalHeaderItem(column)->text() == caption)
                return column;
        return -1;
    }
    // A new heating unit's page: the context menu of "Erzeugung" adds it below "Heizungserzeugung".
    QWidget *newHeatingUnit()
    {
        QTreeWidgetItem *units = node(QStringLiteral("Erzeugung"));
        EXPECT_NE(units, nullptr);
        if (!units)
            return nullptr;
        pickFromNodeMenu(units, QStringLiteral("Neue Erzeugereinheit Heizung"));
        return openNode(heatingUnit());
    }
    QTreeWidgetItem *heatingUnit() const
    {
        QTreeWidgetItem *units = node(QStringLiteral("Heizungserzeugung"));
        EXPECT_TRUE(units && units->childCount() == 1);
        return units && units->childCount() > 0 ? units->child(units->childCount() - 1) : nullptr;
    }
    // The tab "Erzeuger" of the unit's page, then its insert button.
    static void insertGenerator(QWidget *page)
    {
        ASSERT_NE(page, nullptr);
        QTabWidget *tabs = nullptr;
        for (QTabWidget *candidate : page->findChildren<QTabWidget *>())
            for (int i = 0; i < candidate->count() && !tabs; ++i)
                if (candidate->tabText(i) == QLatin1String("Erzeuger"))
                    tabs = candidate;
        ASSERT_NO_FATAL_FAILURE(onscreen::pickTab(tabs, QStringLiteral("Erzeuger")));
        ASSERT_NO_FATAL_FAILURE(onscreen::click(page->findChild<QToolButton *>(QStringLiteral("AdvToolBarButton_InsertGenerator"))));
    }
    static QTableWidget *generatorGrid(QWidget *page)
    {
        return page ? page->findChild<QTableWidget *>(QStringLiteral("AdvStringGridErzeuger")) : nullptr;
    }
};

TEST_F(ViewsFollowTheModel, ZoneMatrixShowsAZoneAddedWhileItIsOnShow)
{
    QWidget *matrixPage = openNode(QStringLiteral("Zonen"));
    ASSERT_NE(matrixPage, nullptr);
    auto *matrix = matrixPage->findChild<QTableWidget *>(QStringLiteral("AdvStringGridZoneMatrix"));
    ASSERT_NE(matrix, nullptr);
    EXPECT_EQ(matrix->rowCount(), 2);
    ASSERT_NO_FATAL_FAILURE(pickFromNodeMenu(node(QStringLiteral("Zonen")), QStringLiteral("Neue Zone")));
    ASSERT_EQ(node(QStringLiteral("Zonen"))->childCount(), 2);
    ASSERT_TRUE(matrix->isVisible());
    EXPECT_EQ(matrix->rowCount(), 3);
    EXPECT_EQ(matrix->columnCount(), 3);
    for (int k = 1; k <= 2; ++k) {
        EXPECT_EQ(cell(matrix, 0, k), zoneName(k - 1));
        EXPECT_EQ(cell(matrix, k, 0), zoneName(k - 1));
    }
}

TEST_F(ViewsFollowTheModel, TreeShowsAZoneRenamedOnItsPageAtOnce)
{
    QTreeWidgetItem *zone = node(QStringLiteral("Zonen"))->child(0);
    QWidget *page = openNode(zone);
    ASSERT_NE(page, nullptr);
    auto *name = page->findChild<QLineEdit *>(QStringLiteral("AdvEditaBezeichnung"));
    letPaint();
    ASSERT_TRUE(bShowsItsModel(tree()->viewport()));
    ASSERT_NO_FATAL_FAILURE(onscreen::fill(name, QStringLiteral("Büro")));
    letPaint();
    EXPECT_TRUE(bShowsItsModel(tree()->viewport())) << "the tree on screen still shows the old name";
    // Asked only now: looking the node up opens every branch, which draws the tree anew.
    EXPECT_EQ(zoneName(0), QStringLiteral("Büro"));
}

TEST_F(ViewsFollowTheModel, GeneratorGridShowsTheYearTheFormShows)
{
    QWidget *page = newHeatingUnit();
    ASSERT_NE(page, nullptr);
    ASSERT_NO_FATAL_FAILURE(insertGenerator(page));
    QTableWidget *grid = generatorGrid(page);
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->rowCount(), 1);
    auto *age = page->findChild<QLineEdit *>(QStringLiteral("AdvEdit_dGeneratorAge"));
    ASSERT_NE(age, nullptr);
    const int ageColumn = columnOf(grid, QStringLiteral("Baujahr"));
    ASSERT_GE(ageColumn, 0);
    EXPECT_EQ(cell(grid, 0, ageColumn), age->text());
    // A year typed in the form reaches the grid as well.
    ASSERT_NO_FATAL_FAILURE(onscreen::fill(age, QStringLiteral("2001")));
    EXPECT_EQ(cell(grid, 0, ageColumn), QStringLiteral("2001"));
    // The project closed with the focus still in the field after the year: the page goes without running
    // that field's exit for parts of itself already gone (it crashed).
    ASSERT_TRUE(page->isAncestorOf(QApplication::focusWidget()));
    m_dialogs.answer(KXModalResult::No);
    ASSERT_NO_FATAL_FAILURE(press(QStringLiteral("AdvToolBarButton_New")));
    EXPECT_EQ(project(), nullptr);
    EXPECT_TRUE(m_window->oGetWelcome()->isVisible());
}

TEST_F(ViewsFollowTheModel, GeneratorGridKeepsItsNameColumnAfterReopening)
{
    QWidget *page = newHeatingUnit();
    ASSERT_NE(page, nullptr);
    ASSERT_NO_FATAL_FAILURE(insertGenerator(page));
    const QString file = path(QStringLiteral("units.halvek18599"));
    m_dialogs.answerFile(file);
    ASSERT_NO_FATAL_FAILURE(press(QStringLiteral("acProjectSave")));
    m_dialogs.answerFile(file);
    ASSERT_NO_FATAL_FAILURE(press(QStringLiteral("acProjectLoad")));
    ASSERT_NE(project(), nullptr);
    page = openNode(heatingUnit());
    QTableWidget *grid = generatorGrid(page);
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->rowCount(), 1);
    const int nameColumn = columnOf(grid, QStringLiteral("Bezeichnung"));
    ASSERT_GE(nameColumn, 0);
    EXPECT_GE(grid->columnWidth(nameColumn), 80);
    // The name stands in view: its column lies inside the grid's visible width.
    const int left = grid->horizontalHeader()->sectionViewportPosition(nameColumn);
    EXPECT_LT(left + 40, grid->viewport()->width());
    EXPECT_FALSE(cell(grid, 0, nameColumn).isEmpty());
}

} // namespace
