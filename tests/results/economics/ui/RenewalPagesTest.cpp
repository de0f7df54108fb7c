/*
 * Tests the tree of renewal measures with its price sums and one choice column per offer, together
 * with the entry page that follows the selected row. The fixture builds a small set of entries
 * before the page is shown, and the tests then act through tree cells, popup menu and entry
 * widgets. Each action is checked on both sides, in the offer or renewal object and in the tree
 * text. Choices are kept by GUID in the offers, so the same entry can be chosen in one column and
 * not in another.
 */
#include "EconomicsPageFixture.h"
#include "TBAEERenewal.h"
#include "TBAEERenewals.h"
#include "TQDBuilding.h"
#include "TQDConstructionElement.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeWidget>
#include <QtTest/QTest>

namespace {

// Holds two top-level entries: the package "Fassade" with the members "Dämmung" (2 at 50) and
// "Putz" (1 at 10), and the single measure "Fenster" (1 at 100). The raw pointers are set in SetUp
// and are not deleted here.
class RenewalPages : public EconomicsPageFixture
{
protected:
    void SetUp() override
    {
        // The base SetUp comes first because add, renewals and the page adapters depend on it. The
        // entries are made before pShow so that the tree already contains them when it is first
        // read. If the page is missing, the fatal assertion ends SetUp before tree is set, and
        // gtest then does not run the test body.
        EconomicsPageFixture::SetUp();
        package = add(nullptr, true);
        package->SetaName(QStringLiteral("Fassade"));
        first = add(package, false, 2, 50);
        first->SetaName(QStringLiteral("Dämmung"));
        add(package, false, 1, 10)->SetaName(QStringLiteral("Putz"));
        measure = add(nullptr, false, 1, 100);
        measure->SetaName(QStringLiteral("Fenster"));
        // A thickness of 4.0 appears in the tree as "d=40mm", ten times the stored number.
        measure->SetnCoverThickness(TKXCurrency(4.0));
        renewals->pShow();
        page = pageOf<TBAEERenewals>();
        ASSERT_NE(page, nullptr);
        tree = page->oGetTree();
    }

    // Finds the offer's column by the GUID in the header's tool tip, so the result depends neither
    // on the caption nor on the order of the offers. Returns -1 if no column matches, which
    // callers must check before using it as an index.
    int columnOf(const TQDEEUpgradingOffer *offer) const
    {
        for (int c = TFrameQDGuiEERenewals::FirstOfferColumn; c < tree->columnCount(); ++c)
            if (tree->headerItem()->toolTip(c) == offer->GetaGUID())
                return c;
        return -1;
    }

    // Goes through the tree's current item, as a user's selection would, so the page reacts to the
    // change of row.
    void select(const TQDEERenewal *renewal) { tree->setCurrentItem(page->oNodeOf(renewal)); }

    TQDEERenewal *package = nullptr;
    TQDEERenewal *first = nullptr;
    TQDEERenewal *measure = nullptr;
    TFrameQDGuiEERenewals *page = nullptr;
    QTreeWidget *tree = nullptr;
};

} // namespace

TEST_F(RenewalPages, TheTreeShowsEntriesSumsAndOneStateColumnPerOffer)
{
    EXPECT_EQ(page->oGetPager()->tabText(0), QStringLiteral("Modernisierungsmaßnahmen"));
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    QTreeWidgetItem *packageNode = tree->topLevelItem(0);
    QTreeWidgetItem *measureNode = tree->topLevelItem(1);
    EXPECT_EQ(packageNode->text(0), QStringLiteral("Fassade"));
    EXPECT_EQ(packageNode->childCount(), 2);
    EXPECT_EQ(measureNode->text(0), QStringLiteral("Fenster, d=40mm"));
    // The sum of the members: 2 * 50 + 1 * 10 = 110.
    EXPECT_EQ(packageNode->text(1), QStringLiteral("110,00"));
    // Images: a package with members, a measure without.
    EXPECT_EQ(packageNode->data(0, Qt::UserRole + 1).toInt(), 1);
    EXPECT_EQ(measureNode->data(0, Qt::UserRole + 1).toInt(), 2);
    // The second top-level entry and all below it are light yellow.
    EXPECT_EQ(measureNode->background(0).color(), QColor(0xFF, 0xFF, 0xA0));
    EXPECT_NE(packageNode->background(0).color(), QColor(0xFF, 0xFF, 0xA0));

    // Two fixed columns for name and sum, followed by one for each of the two offers. That is why
    // the offer columns must be at index 2 or higher.
    ASSERT_EQ(tree->columnCount(), 4);
    const int current = columnOf(currentOffer);
    const int main = columnOf(mainOffer);
    ASSERT_GE(current, 2);
    ASSERT_GE(main, 2);
    EXPECT_EQ(tree->headerItem()->text(current), SampleProject::kCurrentName);
    // New entries went to the current variant's offer.
    EXPECT_EQ(packageNode->text(current), TFrameQDGuiEERenewals::kChecked);
    EXPECT_EQ(packageNode->child(0)->text(current), TFrameQDGuiEERenewals::kChecked);
    EXPECT_EQ(measureNode->text(main), TFrameQDGuiEERenewals::kUnchecked);

    // A click on an offer cell of the selected row chooses and un-chooses; a partly chosen package is grey.
    page->pToggleOfferCell(measureNode, main);
    EXPECT_TRUE(mainOffer->bHasChosen(measure->GetaGUID()));
    EXPECT_EQ(measureNode->text(main), TFrameQDGuiEERenewals::kChecked);
    // Takes "Dämmung" out while "Putz" stays chosen. The package keeps its check mark but turns
    // grey, so the colour and not the text tells a partial choice from a full one.
    page->pToggleOfferCell(packageNode->child(0), current);
    EXPECT_EQ(packageNode->text(current), TFrameQDGuiEERenewals::kChecked);
    EXPECT_EQ(packageNode->foreground(current).color(), QColor(Qt::gray));
    EXPECT_EQ(packageNode->child(0)->text(current), TFrameQDGuiEERenewals::kUnchecked);
    page->pToggleOfferCell(packageNode->child(0), current);
    EXPECT_EQ(packageNode->foreground(current).color(), QColor(Qt::black));
    // Choosing the member again completes the package, which is chosen anew.
    EXPECT_EQ(currentOffer->chosenGUIDs(), (QStringList{measure->GetaGUID(), package->GetaGUID()}));
}

TEST_F(RenewalPages, AClickOnAnOfferCellSelectsTheRowFirstAndChoosesOnlyOnTheSelectedRow)
{
    // The area is shown because the click below needs real row and column positions.
    pageArea.show();
    const int main = columnOf(mainOffer);
    select(package);
    QTreeWidgetItem *measureNode = page->oNodeOf(measure);
    // The row gives the vertical position and the header section the horizontal one. The 4 pixels
    // move the point off the border and into the cell.
    const QPoint cell = tree->visualItemRect(measureNode).topLeft() +
                        QPoint(tree->header()->sectionViewportPosition(main) + 4, 4);
    // The same cell is clicked three times: the first click only moves the selection from the
    // package to the measure, the second chooses it and the third takes the choice back.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, cell);
    EXPECT_EQ(tree->currentItem(), measureNode);
    EXPECT_FALSE(mainOffer->bHasChosen(measure->GetaGUID()));
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, cell);
    EXPECT_TRUE(mainOffer->bHasChosen(measure->GetaGUID()));
    EXPECT_EQ(measureNode->text(main), TFrameQDGuiEERenewals::kChecked);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, cell);
    EXPECT_FALSE(mainOffer->bHasChosen(measure->GetaGUID()));
}

TEST_F(RenewalPages, TheMenuMakesEntriesAtTopLevelOrInTheSelectedPackage)
{
    select(measure);
    KXPopupMenu menu = page->popupMenu();
    EXPECT_EQ(menu.names(), (QStringList{"mnItemImport", "mnItemNew", "mnItemNewPackage", "mnItemNewInPackage",
                                         "mnItemNewPackageInPackage", "mnItemDelete"}));
    // The selected entry is a measure and not a package, so the entry stays in the menu but has no
    // handler. Deleting works for it.
    EXPECT_FALSE(menu.find(QStringLiteral("mnItemNewInPackage"))->handler);
    EXPECT_TRUE(menu.find(QStringLiteral("mnItemDelete"))->handler);
    // A fresh menu is fetched for each trigger because the handlers depend on the selection. The
    // new package becomes the selected entry, and this is what makes "mnItemNewInPackage" usable
    // in the next step.
    ASSERT_TRUE(page->popupMenu().trigger(QStringLiteral("mnItemNewPackage")));
    TQDEERenewal *made = page->oGetSelected();
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->GetbGroup());
    EXPECT_EQ(made->oParent(), renewals);
    EXPECT_EQ(tree->topLevelItemCount(), 3);
    ASSERT_TRUE(page->popupMenu().trigger(QStringLiteral("mnItemNewInPackage")));
    TQDEERenewal *member = page->oGetSelected();
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(member->oParentRenewal(), made);
    EXPECT_FALSE(member->GetbGroup());
    // The package must open by itself, or the new, selected member would be out of sight.
    EXPECT_TRUE(page->oNodeOf(member)->parent()->isExpanded());
}

TEST_F(RenewalPages, TheEntryPageFollowsTheKindOfEntryAndRefreshesTheSums)
{
    select(package);
    auto *entry = pageOf<TBAEERenewal>();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->oGetPager()->tabText(0), QStringLiteral("Modernisierungsmaßnahme"));
    EXPECT_TRUE(page->isAncestorOf(entry));
    auto *price = entry->findChild<QLineEdit *>(QStringLiteral("AdvEdit_nPrice"));
    ASSERT_NE(price, nullptr);
    // isHidden is used because the page area is not shown in this test. isVisible would be false
    // for every widget, while isHidden tells whether the widget itself was hidden.
    EXPECT_TRUE(price->isHidden());
    EXPECT_TRUE(entry->findChild<QCheckBox *>(QStringLiteral("CheckBox_bCalcServiceLife"))->isHidden());

    select(measure);
    // The same page object is expected to switch to the newly selected entry, so the widget
    // pointers fetched for the package stay in use.
    EXPECT_EQ(entry->oGetRenewal(), measure);
    EXPECT_FALSE(price->isHidden());
    EXPECT_FALSE(entry->findChild<QSpinBox *>(QStringLiteral("SpinEdit_iCalcServiceLife"))->isEnabled());
    EXPECT_TRUE(entry->findChild<QLineEdit *>(QStringLiteral("AdvEdit_aEEUpgradingArea"))->isHidden());
    price->setText(QStringLiteral("150"));
    emit price->textEdited(price->text());
    // One edit must reach three places after pLeave: the price of the object, the sum on the entry
    // page and the sum column of the tree. With a quantity of 1 the sum equals the price of 150.
    entry->pLeave();
    EXPECT_EQ(measure->GetnPrice(), TKXCurrency(150.0));
    EXPECT_EQ(entry->findChild<QLabel *>(QStringLiteral("Label_nSum"))->text(), QStringLiteral("150,00"));
    EXPECT_EQ(page->oNodeOf(measure)->text(1), QStringLiteral("150,00"));
}

TEST_F(RenewalPages, TheQuantityMenuTakesTheAreaOfTheOffersVariant)
{
    double windows = 0;
    // A std::function, because the lambda calls itself through the captured name. It adds up the
    // net areas of the windows at every depth of the current building.
    std::function<void(const TKXDBObject *)> walk = [&](const TKXDBObject *object) {
        for (const TKXDBObject *child : object->children()) {
            if (const auto *element = qobject_cast<const TQDConstructionElement *>(child);
                element && element->GeteConstructionType() == KXEnums::QDConstructionType::Window)
                windows += element->GetnAreaNetto().toDouble();
            walk(child);
        }
    };
    walk(project->currentBuilding());
    measure->SeteEEUpgradingArea(static_cast<int>(KXEnums::QDConstructionType::Window));
    // Moving to another entry and back makes the page load the measure again with the area type
    // just set on it.
    select(first);
    select(measure);
    auto *entry = pageOf<TBAEERenewal>();
    ASSERT_NE(entry, nullptr);
    QList<QAction *> entries = entry->oGetQuantityMenu()->actions();
    // The measure is chosen only in the current variant's offer, so only that variant offers its
    // area.
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0]->text(), QStringLiteral("Übernehmen von \"Sanierung\" (%1 m²)")
                                      .arg(QLocale(QLocale::German).toString(windows, 'f', 2)));
    entries[0]->trigger();
    // The quantity comes from the full area and not from the two decimals shown in the menu text.
    EXPECT_EQ(measure->GetnQuantity(), TKXCurrency(windows));

    // Chosen in no offer: only the hidden entry.
    currentOffer->pToggleRenewal(measure->GetaGUID());
    select(first);
    select(measure);
    entries = entry->oGetQuantityMenu()->actions();
    // The toggle took the measure out of its last offer. The menu still holds one action as a
    // placeholder, so its visibility has to be checked and not just the count.
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0]->text(), QStringLiteral("nichts zu übernehmen"));
    EXPECT_FALSE(entries[0]->isVisible());
}
