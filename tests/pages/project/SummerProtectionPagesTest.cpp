/*
 * Drives the tree page for summer heat protection as a user would and compares three things after
 * each step: the tree's rows, the hosted room or window page, and the objects behind them. The
 * fixture opens the page on the protection system of the first variant's building. Tests then
 * create rooms and windows through the context menu, which moves the focus to the new entry, and
 * fetch the page shown for it through its adapter. Values typed there have to come back in the
 * room's row. Answers to confirmation dialogs are set before the click that asks for them.
 */
#include "OpenProjectFixture.h"

#include "TBASPRoom.h"
#include "TBASPWindow.h"
#include "TBASolarProtectionSystem.h"
#include "TKXBPWindow.h"
#include "TQDBuilding.h"
#include "TQDSPRoom.h"
#include "TQDSPWindow.h"
#include "TQDSolarProtectionSystem.h"

#include <QTabWidget>
#include <QTreeWidget>

using namespace pagetest;

// GoogleTest builds a new fixture object for each test, so building and system are looked up
// afresh each time and no test sees rooms left by another.
class SummerProtectionPages : public OpenPage<TBASolarProtectionSystem>
{
protected:
    void SetUp() override
    {
        // The project has to be open before the variant and the objects below it can be searched
        // for.
        OpenPage::SetUp();
        building = qobject_cast<TQDBuilding *>(find(variant(0), "TQDBuilding"));
        // A failed ASSERT leaves SetUp at once, and GoogleTest then skips the test body, so the
        // tests can use building, system and page without checking them again.
        ASSERT_NE(building, nullptr);
        system = building->oGetChildOfClass<TQDSolarProtectionSystem>(true);
        ASSERT_NE(system, nullptr);
        ASSERT_NE(showSelected(system), nullptr);
    }
    QTreeWidget *treeView() const { return page->oGetTree(); }
    QTreeWidgetItem *focused() const { return treeView()->currentItem(); }
    // The menu item as the context menu offers it now; nil when it is not offered.
    bool enabled(const char *item)
    {
        // The menu is fetched on each call, so the answer follows the present focus. It is held in
        // a local because found is a pointer obtained from it.
        const KXPopupMenu menu = page->popupMenu();
        const KXPopupMenuItem *found = menu.find(QLatin1String(item));
        // An item that is listed but has no handler counts as not enabled, the same as one that is
        // missing.
        return found && found->handler;
    }
    // A trigger that finds nothing to run fails the test without ending it, and the item's name is
    // printed with the failure.
    void click(const char *item) { EXPECT_TRUE(page->popupMenu().trigger(QLatin1String(item))) << item; }
    // The hosted page of the adapter class, inside the tree page's panel.
    template <class Adapter> auto *hosted()
    {
        // Gives null when the context has no adapter of this class, so callers check the result
        // before using the page.
        auto *adapter = qobject_cast<Adapter *>(context->oGetAdapter(&Adapter::staticMetaObject));
        return adapter ? adapter->oGetPage() : nullptr;
    }
    // Creates the construction inside the building's own collection, the place from which the
    // window page's menu takes its entries. It has to exist before that menu is built.
    TKXBPTransparentConstruction *projectConstruction(const QString &name, double gTot)
    {
        auto *collection = building->oGetTransparentConstructionsDB();
        auto *made = context->oCreate<TKXBPTransparentConstruction>(QString(), collection);
        made->SetaName(name);
        made->SetbGValueUserDefined(true);   // the g values as entered, not those of the glazing
        made->SetnG_tot(TKXCurrency(gTot));
        return made;
    }

    // Both point into the open project and are not owned here. They stay null until SetUp has
    // found them.
    TQDBuilding *building = nullptr;
    TQDSolarProtectionSystem *system = nullptr;
};

TEST_F(SummerProtectionPages, TheRegionListOffersTheThreeRegionsAndWritesTheChosenOne)
{
    QComboBox *regions = combo("AdvComboBox_enumSummerClimateRegion");
    ASSERT_NE(regions, nullptr);
    ASSERT_EQ(regions->count(), 3);
    EXPECT_EQ(regions->currentData().toInt(), 1);
    EXPECT_EQ(regions->findData(3), -1);   // the user-defined region of the list is no choice here
    // The box stood at 1, so the object is first set to 0. Otherwise the last check would also
    // hold if the choice wrote nothing.
    system->SeteSPSummerClimateRegion(0);
    // The object was changed behind the page's back, so the page has to load it again before the
    // choice is made.
    page->pLoadFromObject();
    regions->setCurrentIndex(1);
    // Qt emits activated for a user's choice but not for setCurrentIndex, so the signal is sent by
    // hand to reach the code that writes the region.
    emit regions->activated(1);
    EXPECT_EQ(system->GeteSPSummerClimateRegion(), 1);
    EXPECT_EQ(page->oGetPager()->tabText(0), QStringLiteral("Sommerlicher Wärmeschutz"));
    EXPECT_EQ(page->oGetPager()->tabText(1), QStringLiteral("Sommer-Klimaregion"));
    auto *hints = field<QTabWidget>(QStringLiteral("AdvOfficePager_Hint"));
    ASSERT_NE(hints, nullptr);
    EXPECT_EQ(hints->tabText(0), QStringLiteral("Hinweis"));
}

TEST_F(SummerProtectionPages, ANewRoomIsFocusedWithItsValuesAndItsPageInThePanel)
{
    // With an empty tree nothing is focused, so there is nothing to delete and no room to put a
    // window into.
    EXPECT_EQ(treeView()->topLevelItemCount(), 0);
    EXPECT_FALSE(enabled("mnItemDelete"));
    EXPECT_FALSE(enabled("mnItemNewWindow"));
    EXPECT_FALSE(button(QStringLiteral("AdvToolBarButton_Delete"))->isEnabled());

    click("mnItemNewRoom");
    ASSERT_EQ(treeView()->topLevelItemCount(), 1);
    QTreeWidgetItem *node = focused();
    ASSERT_NE(node, nullptr);
    // The row is traced back to its object through the page, which proves that the focus went to
    // the new room and not just to some row.
    auto *room = qobject_cast<TQDSPRoom *>(page->oObjectOf(node));
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(node->text(TFrameQDGuiSolarProtectionSystem::NameColumn), room->GetaName());
    // A fresh room has no area yet and already counts as meeting the requirement. Numbers are
    // shown with a decimal comma.
    EXPECT_EQ(node->text(TFrameQDGuiSolarProtectionSystem::AreaColumn), QStringLiteral("0,00"));
    EXPECT_EQ(node->text(TFrameQDGuiSolarProtectionSystem::MetColumn), QStringLiteral("ja"));
    EXPECT_TRUE(button(QStringLiteral("AdvToolBarButton_Delete"))->isEnabled());
    EXPECT_TRUE(enabled("mnItemNewWindow"));

    // The room's page is shown inside the tree page.
    TFrameQDGuiSPRoom *roomPage = hosted<TBASPRoom>();
    ASSERT_NE(roomPage, nullptr);
    EXPECT_EQ(roomPage->oGetRoom(), room);
    EXPECT_TRUE(page->oGetObjectPanel()->isAncestorOf(roomPage));
    // isVisibleTo asks whether the room page would be visible if the tree page were, so the check
    // does not depend on a window being open on the screen.
    EXPECT_TRUE(roomPage->isVisibleTo(page));
    EXPECT_EQ(roomPage->oGetPager()->tabText(0), QStringLiteral("Raum"));
    EXPECT_EQ(roomPage->findChild<QLabel *>(QStringLiteral("Label_AdvEdit_nGroungFloorArea"))->text(),
              QStringLiteral("Nettogrungfläche des Räumes"));
    EXPECT_EQ(treeView()->headerItem()->text(TFrameQDGuiSolarProtectionSystem::MetColumn), QStringLiteral("Erfült"));
}

TEST_F(SummerProtectionPages, ValuesEnteredOnTheRoomAndWindowPagesChangeTheRoomsRowAtOnce)
{
    click("mnItemNewRoom");
    auto *room = qobject_cast<TQDSPRoom *>(page->oGetCurrentObject());
    ASSERT_NE(room, nullptr);
    TFrameQDGuiSPRoom *roomPage = hosted<TBASPRoom>();
    ASSERT_NE(roomPage, nullptr);
    user::typeInto(roomPage->findChild<QLineEdit *>(QStringLiteral("AdvEdit_nGroungFloorArea")), QStringLiteral("20"));
    // Each typed value is followed by leaving its field, as a user would do, before the room is
    // read.
    user::leave(roomPage->findChild<QLineEdit *>(QStringLiteral("AdvEdit_nGroungFloorArea")));
    user::typeInto(roomPage->findChild<QLineEdit *>(QStringLiteral("AdvEdit_nOutsideWallArea")), QStringLiteral("15"));
    user::leave(roomPage->findChild<QLineEdit *>(QStringLiteral("AdvEdit_nOutsideWallArea")));
    user::choose(roomPage->findChild<QComboBox *>(QStringLiteral("AdvComboBox_enumSPConstructionType")), 1);
    EXPECT_EQ(room->GetnGroungFloorArea(), TKXCurrency(20));
    EXPECT_EQ(room->GeteSPConstructionType(), 1);
    QTreeWidgetItem *roomNode = page->oNodeOf(room);
    ASSERT_NE(roomNode, nullptr);
    EXPECT_EQ(roomNode->text(TFrameQDGuiSolarProtectionSystem::AreaColumn), QStringLiteral("20,00"));

    click("mnItemNewWindow");
    auto *window = qobject_cast<TQDSPWindow *>(page->oGetCurrentObject());
    ASSERT_NE(window, nullptr);
    // The window hangs two levels below the room, with a collection object between them.
    EXPECT_EQ(window->oParent()->oParent(), room);
    EXPECT_FALSE(enabled("mnItemNewWindow"));   // a window is focused
    EXPECT_TRUE(enabled("mnItemDelete"));
    TFrameQDGuiSPWindow *windowPage = hosted<TBASPWindow>();
    ASSERT_NE(windowPage, nullptr);
    EXPECT_EQ(windowPage->oGetWindow(), window);
    // Either outcome is right here: the room's page may be gone, or it may still exist but be
    // hidden.
    EXPECT_FALSE(hosted<TBASPRoom>() && hosted<TBASPRoom>()->isVisibleTo(page));   // one page at a time
    QComboBox *orientations = windowPage->findChild<QComboBox *>(QStringLiteral("AdvComboBox_enumOrientation"));
    EXPECT_EQ(orientations->count(), 8);
    // The value 0 is not among the eight orientations offered.
    EXPECT_EQ(orientations->findData(0), -1);
    user::choose(orientations, 5);
    user::typeInto(windowPage->findChild<QLineEdit *>(QStringLiteral("AdvEdit_nG_tot")), QStringLiteral("0,6"));
    user::leave(windowPage->findChild<QLineEdit *>(QStringLiteral("AdvEdit_nG_tot")));
    QLineEdit *area = windowPage->findChild<QLineEdit *>(QStringLiteral("AdvEdit_nArea"));
    user::typeInto(area, QStringLiteral("4"));
    user::leave(area);

    // The worked example: 0,12 against 0,0725, shown to two decimals.
    roomNode = page->oNodeOf(room);
    // The row is looked up again because the tree reloads after an entry, and a node fetched
    // before that may no longer exist.
    ASSERT_NE(roomNode, nullptr);
    // The room has 20 of floor area and the window 4 of area with a g value of 0,6, so 0,6 × 4 /
    // 20 = 0,12. That is above the permitted 0,0725, hence "nein" in the last column.
    EXPECT_EQ(roomNode->text(TFrameQDGuiSolarProtectionSystem::SVorhColumn), QStringLiteral("0,12"));
    EXPECT_EQ(roomNode->text(TFrameQDGuiSolarProtectionSystem::SZulColumn), QStringLiteral("0,07"));
    EXPECT_EQ(roomNode->text(TFrameQDGuiSolarProtectionSystem::MetColumn), QStringLiteral("nein"));
    ASSERT_EQ(roomNode->childCount(), 1);
    EXPECT_EQ(roomNode->child(0)->text(TFrameQDGuiSolarProtectionSystem::AreaColumn), QStringLiteral("4,00"));
    // The window page stays on its window while the tree reloads.
    EXPECT_EQ(page->oGetCurrentObject(), window);
    // The reload has to put the focus back on the window's new node, or the panel and the tree
    // would disagree about the current object.
    EXPECT_EQ(focused(), roomNode->child(0));

    // The same edit is still usable because the window page was not rebuilt. With an area of 1 the
    // figure falls to 0,6 × 1 / 20 = 0,03 and the verdict turns.
    user::typeInto(area, QStringLiteral("1"));
    user::leave(area);
    EXPECT_EQ(page->oNodeOf(room)->text(TFrameQDGuiSolarProtectionSystem::MetColumn), QStringLiteral("ja"));
}

TEST_F(SummerProtectionPages, ALinkedConstructionShowsItsGValueAndDeletingTheLinkGivesTheWindowItsOwnBack)
{
    click("mnItemNewRoom");
    click("mnItemNewWindow");
    auto *window = qobject_cast<TQDSPWindow *>(page->oGetCurrentObject());
    ASSERT_NE(window, nullptr);
    // The window's own g value differs from the construction's 0,35, so the field's text tells
    // which of the two is shown.
    window->SetnG_tot(TKXCurrency(0.6));
    TKXBPTransparentConstruction *construction = projectConstruction(QStringLiteral("Sonnenschutzglas"), 0.35);
    TFrameQDGuiSPWindow *windowPage = hosted<TBASPWindow>();
    ASSERT_NE(windowPage, nullptr);
    QLineEdit *gTot = windowPage->findChild<QLineEdit *>(QStringLiteral("AdvEdit_nG_tot"));
    QLabel *link = windowPage->oGetConstructionLabel();
    windowPage->pLoadFromObject();
    EXPECT_EQ(link->text(), QStringLiteral("-"));
    EXPECT_TRUE(gTot->isEnabled());

    // The menu lists the project's constructions by name, their GUIDs as hints; no delete item yet.
    KXPopupMenu menu = windowPage->constructionMenu();
    EXPECT_EQ(menu.find(QStringLiteral("mnItemDeleteBPTransparentConstruction")), nullptr);
    // The entry is picked by its caption and its handler is called directly. The pointer leads
    // into this menu's items, so it must be used before menu is assigned again below.
    const KXPopupMenuItem *entry = nullptr;
    for (const KXPopupMenuItem &item : menu.items())
        if (item.caption == QStringLiteral("Sonnenschutzglas"))
            entry = &item;
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->hint, construction->GetaGUID());
    entry->handler();

    EXPECT_EQ(window->GetaBPTransparentConstructionGUID(), construction->GetaGUID());
    EXPECT_EQ(link->text(), QStringLiteral("Sonnenschutzglas"));
    // While a construction is linked its value is shown and the field is closed, so the window's
    // own value cannot be edited.
    EXPECT_FALSE(gTot->isEnabled());
    EXPECT_EQ(gTot->text(), QStringLiteral("0,35"));

    // The menu has to be built again: the one from before the link has no delete item.
    menu = windowPage->constructionMenu();
    ASSERT_TRUE(menu.trigger(QStringLiteral("mnItemDeleteBPTransparentConstruction")));
    EXPECT_TRUE(window->GetaBPTransparentConstructionGUID().isEmpty());
    EXPECT_EQ(link->text(), QStringLiteral("-"));
    EXPECT_TRUE(gTot->isEnabled());
    // The 0,6 set at the start comes back, so linking must not lose the window's own value.
    EXPECT_EQ(gTot->text(), QStringLiteral("0,60"));
}

TEST_F(SummerProtectionPages, DeletingAskedAndConfirmedRemovesTheEntryFromTheTree)
{
    click("mnItemNewRoom");
    click("mnItemNewRoom");
    ASSERT_EQ(treeView()->topLevelItemCount(), 2);
    auto *second = page->oGetCurrentObject();
    // The question is asked during the click, so the answer has to be ready beforehand. After No
    // both rooms must still be there.
    dialogs.answer(KXModalResult::No);
    click("mnItemDelete");
    EXPECT_EQ(treeView()->topLevelItemCount(), 2);
    dialogs.answer(KXModalResult::Yes);
    click("mnItemDelete");
    EXPECT_EQ(treeView()->topLevelItemCount(), 1);
    // The room has to leave the object tree as well, not just the widget that shows it.
    EXPECT_EQ(system->oGetChildOfClass<TQDSPRooms>(true)->children().size(), 1);
    // The deleted room's pointer is compared but not followed, as the object may no longer exist.
    EXPECT_NE(page->oObjectOf(focused()), second);
}
