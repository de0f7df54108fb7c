#include "PageListTab.h"
#include "TFrameQDParent.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

namespace {

// A page with one list tab of rooms in its pager.
class ListTab : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto *tab = new QWidget;
        tab->setObjectName(QStringLiteral("AdvOfficePage_Room"));
        page.oGetPager()->addTab(tab, QStringLiteral("Räume"));
        parts = oBuildListTab(&page, tab,
                              {QStringLiteral("Room"), QStringLiteral("AdvToolBarButton_popUpRoom"),
                               QStringLiteral("AdvPopupMenu_Room"), QStringLiteral("Räume")},
                              [this] { ++shown; });
        parts.grid->setColumnCount(2);
    }
    void addRows(int count)
    {
        for (int i = 0; i < count; ++i)
            parts.grid->insertRow(parts.grid->rowCount());
    }

    TFrameQDParent page{nullptr, nullptr};
    PageListTab parts;
    int shown = 0;
};

TEST_F(ListTab, TheCommandsAreThePagesActionsOfTheCategoryBehindTheToolBarAndItsMenu)
{
    EXPECT_EQ(page.findChild<QTableWidget *>("AdvStringGrid_Room"), parts.grid);
    EXPECT_EQ(page.findChild<QTabWidget *>("AdvOfficePager_Room"), parts.details);
    EXPECT_EQ(parts.grid->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_EQ(parts.grid->selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(parts.grid->editTriggers(), QAbstractItemView::NoEditTriggers);
    const struct
    {
        QAction *action;
        const char *name;
        const char *button;
        const char *caption;
        bool enabled;
    } commands[] = {
        {parts.insert, "Action_RoomInsert", "AdvToolBarButton_InsertRoom", "Neu", true},
        {parts.post, "Action_RoomPost", "AdvToolBarButton_PostRoom", "Speichern", false},
        {parts.remove, "Action_RoomDelete", "AdvToolBarButton_DeleteRoom", "Löschen", false},
    };
    for (const auto &c : commands) {
        EXPECT_EQ(c.action->parent(), &page) << c.name;
        EXPECT_EQ(c.action->objectName(), c.name);
        EXPECT_EQ(c.action->text(), c.caption) << c.name;
        EXPECT_EQ(c.action->isEnabled(), c.enabled) << c.name;
        EXPECT_EQ(c.action->property("category").toString(), "Room") << c.name;
        EXPECT_EQ(page.findChild<QToolButton *>(c.button)->defaultAction(), c.action) << c.name;
    }
    auto *menuButton = page.findChild<QToolButton *>("AdvToolBarButton_popUpRoom");
    ASSERT_NE(menuButton, nullptr);
    ASSERT_EQ(menuButton->menu(), page.findChild<QMenu *>("AdvPopupMenu_Room"));
    EXPECT_EQ(menuButton->menu()->actions(), (QList<QAction *>{parts.insert, parts.post, parts.remove}));
}

TEST_F(ListTab, MovingToAnotherRowShowsItsObjectUnlessThePageSuppressesItsEvents)
{
    addRows(3);
    shown = 0;
    parts.grid->setCurrentCell(0, 0);
    EXPECT_EQ(shown, 1);
    parts.grid->setCurrentCell(0, 1);   // the same row
    EXPECT_EQ(shown, 1);
    parts.grid->setCurrentCell(2, 0);
    EXPECT_EQ(shown, 2);
    page.bSuppressEvents = true;
    parts.grid->setCurrentCell(1, 0);
    EXPECT_EQ(shown, 2);
}

TEST_F(ListTab, EditingOpensSaveAndClosesNewAndDeleteFollowsTheRowsAndTheTabsRule)
{
    const struct
    {
        bool deleteWhileEditing;
        int rows;
        bool editing;
        bool remove;
    } cases[] = {
        {false, 0, true, false}, {false, 0, false, false}, {false, 2, true, false}, {false, 2, false, true},
        {true, 0, true, false},  {true, 0, false, false},  {true, 2, true, true},   {true, 2, false, true},
    };
    for (const auto &c : cases) {
        parts.grid->setRowCount(c.rows);
        parts.deleteWhileEditing = c.deleteWhileEditing;
        parts.pSetEditing(c.editing);
        const std::string which = "delete while editing " + std::to_string(c.deleteWhileEditing) + ", rows "
                                  + std::to_string(c.rows) + ", editing " + std::to_string(c.editing);
        EXPECT_EQ(parts.insert->isEnabled(), !c.editing) << which;
        EXPECT_EQ(parts.post->isEnabled(), c.editing) << which;
        EXPECT_EQ(parts.remove->isEnabled(), c.remove) << which;
    }
}

TEST(FieldExit, LeavingTheFieldRunsTheHandlerButAPopupOfTheFieldDoesNot)
{
    QWidget form;
    auto *field = new QLineEdit(&form);
    int exits = 0;
    pOnFieldExit(field, [&exits] { ++exits; });
    const struct
    {
        Qt::FocusReason reason;
        int exits;
    } cases[] = {{Qt::TabFocusReason, 1}, {Qt::MouseFocusReason, 2}, {Qt::PopupFocusReason, 2}, {Qt::OtherFocusReason, 3}};
    for (const auto &c : cases) {
        QFocusEvent out(QEvent::FocusOut, c.reason);
        QApplication::sendEvent(field, &out);
        EXPECT_EQ(exits, c.exits) << int(c.reason);
    }
    // Entering is no exit.
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(field, &in);
    EXPECT_EQ(exits, 3);
}

} // namespace
