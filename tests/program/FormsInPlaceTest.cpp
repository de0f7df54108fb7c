// Forms a hand can work in: a field stays where it was while the user goes through a form, the navigation's
// edge moves where it is dragged, a new element starts with values that fit its kind.
#include "AssembledProgram.h"

#include <QDockWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QTreeWidget>

namespace {

class FormsInPlace : public AssembledProgram
{
protected:
    // The zone's element page with a new element on it.
    QWidget *pageWithNewElement()
    {
        QWidget *page = pick(QStringLiteral("Bauteile"));
        EXPECT_NE(page, nullptr);
        if (!page)
            return nullptr;
        QWidget *insert = control(page, "AdvToolBarButton_Insert");
        EXPECT_NO_FATAL_FAILURE(onscreen::pickFromMenuOf(insert, QStringLiteral("Neues Bauteil")));
        return page;
    }
    // The mouse pressed at the point of the window, moved by the offset and released there.
    void drag(QPoint from, QPoint by)
    {
        onscreen::pressAndMove(m_window.get(), from, by);
        settle();
    }
};

// Whatever type the user picks, the fields below the type keep their place: a value typed next goes into
// the field the pointer was on.
TEST_F(FormsInPlace, AnElementsFieldsStayInPlaceWhenItsTypeChanges)
{
    start();
    newProject();
    QWidget *page = pageWithNewElement();
    ASSERT_NE(page, nullptr);
    auto *type = control<QComboBox>(page, "AdvComboBox_ConstructionType");
    ASSERT_NE(type, nullptr);
    const char *const fields[] = {"AdvEdit_nUWert", "AdvEdit_nArea"};
    QList<int> places;
    for (const char *name : fields)
        places << onscreen::rectInWindow(control(page, name)).top();
    for (const char *kind : {"Bodenplatte gegen Erdreich", "Dach", "Wand zu anderer Zone", "Wand gegen Erdreich",
                             "Decke gegen Außenluft", "aufgeständerter Fußboden", "Außenwand"}) {
        ASSERT_NO_FATAL_FAILURE(onscreen::chooseFrom(type, QString::fromUtf8(kind)));
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(onscreen::rectInWindow(control(page, fields[i])).top(), places[i]) << kind << ": " << fields[i];
    }
    // What is typed after the type goes where it was aimed.
    ASSERT_NO_FATAL_FAILURE(onscreen::chooseFrom(type, QString::fromUtf8("Bodenplatte gegen Erdreich")));
    ASSERT_NO_FATAL_FAILURE(onscreen::fill(control<QLineEdit>(page, "AdvEdit_nArea"), QStringLiteral("120")));
    EXPECT_EQ(control<QLineEdit>(page, "AdvEdit_nArea")->text(), QStringLiteral("120,00"));
}

// A new element made a roof is shown lying flat, not upright like the new wall it was.
TEST_F(FormsInPlace, ANewRoofIsShownLyingFlat)
{
    start();
    newProject();
    QWidget *page = pageWithNewElement();
    ASSERT_NE(page, nullptr);
    auto *incline = control<QComboBox>(page, "AdvComboBox_eInclines");
    auto *orientation = control<QComboBox>(page, "AdvComboBox_eOrientations");
    EXPECT_EQ(incline->currentText(), QString::fromUtf8("senkrecht (90°)"));
    EXPECT_EQ(orientation->currentText(), QStringLiteral("Nord"));
    ASSERT_NO_FATAL_FAILURE(onscreen::chooseFrom(control<QComboBox>(page, "AdvComboBox_ConstructionType"),
                                                 QStringLiteral("Dach")));
    EXPECT_EQ(incline->currentText(), QString::fromUtf8("horizontal (0°)"));
    // A pitch the user gives stays, with the direction the coupling gives it.
    ASSERT_NO_FATAL_FAILURE(onscreen::chooseFrom(incline, QString::fromUtf8("geneigt 30°")));
    ASSERT_NO_FATAL_FAILURE(onscreen::chooseFrom(orientation, QString::fromUtf8("Süd")));
    for (const char *kind : {"Außenwand", "Dach"})
        ASSERT_NO_FATAL_FAILURE(onscreen::chooseFrom(control<QComboBox>(page, "AdvComboBox_ConstructionType"),
                                                     QString::fromUtf8(kind)));
    EXPECT_EQ(incline->currentText(), QString::fromUtf8("geneigt 30°"));
    EXPECT_EQ(orientation->currentText(), QString::fromUtf8("Süd"));
}

// An element laid flat faces no direction, however it got there: made a roof from the new wall (it kept the
// wall's "Nord", printed as "Dach, Nord" in the reports), or given the horizontal pitch by hand. Given a pitch
// again it faces north, as the coupling of the two choices has it.
TEST_F(FormsInPlace, AFlatElementFacesNoDirection)
{
    start();
    newProject();
    QWidget *page = pageWithNewElement();
    ASSERT_NE(page, nullptr);
    auto *type = control<QComboBox>(page, "AdvComboBox_ConstructionType");
    auto *incline = control<QComboBox>(page, "AdvComboBox_eInclines");
    auto *orientation = control<QComboBox>(page, "AdvComboBox_eOrientations");
    const struct
    {
        QComboBox *box;
        const char *choice, *incline, *orientation;
    } steps[] = {
        {type, "Dach", "horizontal (0°)", "keine Ausrichtung"},
        {incline, "geneigt 30°", "geneigt 30°", "Nord"},
        {orientation, "West", "geneigt 30°", "West"},
        {incline, "horizontal (0°)", "horizontal (0°)", "keine Ausrichtung"},
        {type, "Außenwand", "horizontal (0°)", "keine Ausrichtung"},
        {incline, "senkrecht (90°)", "senkrecht (90°)", "Nord"},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.choice);
        ASSERT_NO_FATAL_FAILURE(onscreen::chooseFrom(step.box, QString::fromUtf8(step.choice)));
        EXPECT_EQ(incline->currentText(), QString::fromUtf8(step.incline));
        EXPECT_EQ(orientation->currentText(), QString::fromUtf8(step.orientation));
    }
    // What the form shows is the element's: its row in the list says the same (the reports print it).
    ASSERT_NO_FATAL_FAILURE(onscreen::chooseFrom(type, QStringLiteral("Dach")));
    ASSERT_NO_FATAL_FAILURE(onscreen::chooseFrom(incline, QString::fromUtf8("horizontal (0°)")));
    auto *list = page->findChild<QTreeWidget *>();
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->currentItem(), nullptr);
    int column = 0;
    while (column < list->columnCount() && list->headerItem()->text(column) != QStringLiteral("Orientierung"))
        ++column;
    ASSERT_LT(column, list->columnCount());
    EXPECT_EQ(list->currentItem()->text(column), QStringLiteral("keine Ausrichtung"));
}

// Another element's form starts at its top: the form of the element before, scrolled down to its area,
// left the new one scrolled there, and the area was typed into the surface class that then stood under the
// pointer. The same element keeps its place while its type changes (see above).
TEST_F(FormsInPlace, ANewElementsFormStartsAtItsTop)
{
    startOn(QSize(1280, 800));
    newProject();
    QWidget *page = pageWithNewElement();
    ASSERT_NE(page, nullptr);
    auto *area = control<QLineEdit>(page, "AdvEdit_nArea");
    auto *name = control<QLineEdit>(page, "AdvEdit_aNameOpak");
    QScrollArea *pane = nullptr;
    for (QWidget *p = name->parentWidget(); p && !pane; p = p->parentWidget())
        pane = qobject_cast<QScrollArea *>(p);
    ASSERT_NE(pane, nullptr);
    // At this size the form is taller than its pane: the area lies below.
    ASSERT_GT(pane->verticalScrollBar()->maximum(), 0);
    // From a wall's form to a new wall's, to its new window's, and from the window's to a new wall's.
    for (const char *command : {"Neues Bauteil", "Fenster erfassen", "Neues Bauteil"}) {
        SCOPED_TRACE(command);
        // The user scrolls the form down with the wheel, to its last fields.
        ASSERT_NO_FATAL_FAILURE(onscreen::wheel(pane->viewport(), -20));
        onscreen::settle();
        ASSERT_GT(pane->verticalScrollBar()->value(), 0);
        ASSERT_NO_FATAL_FAILURE(onscreen::pickFromMenuOf(control(page, "AdvToolBarButton_Insert"),
                                                         QString::fromUtf8(command)));
        EXPECT_EQ(pane->verticalScrollBar()->value(), 0);
    }
    // The new wall's name is where the eye starts, wholly in view, and the area typed goes into the area.
    EXPECT_EQ(onscreen::shownPart(name), name->rect());
    onscreen::bringIntoView(area);
    ASSERT_NO_FATAL_FAILURE(onscreen::fill(area, QStringLiteral("42")));
    EXPECT_EQ(area->text(), QStringLiteral("42,00"));
}

// The navigation widens when its edge is dragged, so that the names in its tree can be read whole.
TEST_F(FormsInPlace, TheNavigationWidensWhenItsEdgeIsDragged)
{
    start();
    newProject();
    ASSERT_NE(pick(QStringLiteral("Bauteile")), nullptr);
    QDockWidget *navigation = navigationDock();
    const int narrow = navigation->width();
    // The edge between the navigation and the page, half way down.
    const QRect dock = onscreen::rectInWindow(navigation);
    ASSERT_NO_FATAL_FAILURE(drag(QPoint(dock.right() + 3, dock.center().y()), QPoint(120, 0)));
    EXPECT_GE(navigation->width(), narrow + 100);
}

} // namespace
