/*
 * Walks through the page of one offer inside the list of offers: its name, its variant, its
 * carrier grid with the menu, and the subsidy. The list page and the offer page come from separate
 * adapters, and a single pShow on the offers must bring up both, one inside the other. The steps
 * build on each other, since binding the offer to another variant replaces the carriers that the
 * earlier checks counted.
 */
#include "EconomicsPageFixture.h"
#include "TBAEEUpgradingOffers.h"
#include "TKXPropertyTree.h"
#include "TQDEEEnergySource.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

using OfferPages = EconomicsPageFixture;

TEST_F(OfferPages, TheOffersPageHoldsTheCurrentVariantsOfferWithItsCarriers)
{
    offers->pShow();
    auto *list = pageOf<TBAEEUpgradingOffers>();
    auto *page = pageOf<TBAEEUpgradingOffer>();
    ASSERT_NE(list, nullptr);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(list->isAncestorOf(page));
    EXPECT_EQ(page->oGetOffer(), currentOffer);
    // An assertion, because the two tab texts below are read by index.
    ASSERT_EQ(page->oGetPager()->count(), 2);
    EXPECT_EQ(page->oGetPager()->tabText(0), QStringLiteral("Modernisierungsvariante"));
    EXPECT_EQ(page->oGetPager()->tabText(1), QStringLiteral("Energieträger"));
    EXPECT_EQ(page->findChild<QLineEdit *>(QStringLiteral("AdvEdit_aName"))->text(), SampleProject::kCurrentName);
    auto *variants = page->findChild<QComboBox *>(QStringLiteral("AdvComboBox_Variant"));
    ASSERT_NE(variants, nullptr);
    ASSERT_EQ(variants->count(), 2);
    EXPECT_EQ(variants->currentText(), SampleProject::kCurrentName);
    TKXPropertyTree *grid = page->oGetCarrierGrid();
    // Without this check an empty grid would match an empty carrier list and the row count would
    // prove nothing.
    EXPECT_GT(currentOffer->energySources().size(), 0);
    EXPECT_EQ(grid->model()->rowCount(), currentOffer->energySources().size());

    // The carrier menu needs a selected row.
    EXPECT_FALSE(page->carrierMenu().find(QStringLiteral("mnItemEditEnergySource"))->handler);
    grid->setCurrentIndex(grid->model()->index(0, 0));
    // The menu is fetched again after the row is selected, because its handlers reflect the
    // selection at the time of the call. The entry itself exists in both cases and only its
    // handler is missing without a row.
    const KXPopupMenu menu = page->carrierMenu();
    EXPECT_EQ(menu.find(QStringLiteral("mnItemEditEnergySource"))->caption, QStringLiteral("Energieträger bearbeiten"));
    EXPECT_TRUE(menu.find(QStringLiteral("mnItemEditEnergySource"))->handler);

    // Another variant: the offer is bound to it and shows its carriers.
    const int other = variants->findText(SampleProject::kMainName);
    variants->setCurrentIndex(other);
    // QComboBox sends activated only when the user picks an entry, so setCurrentIndex alone would
    // not stand for a choice.
    emit variants->activated(other);
    EXPECT_EQ(currentOffer->GetaHalvekVariantGUID(), project->mainVariant()->GetaGUID());
    // The main offer's carriers are filled here to have something to compare with. Both offers now
    // use the main variant, so their energy sums must agree pair by pair and in the same order.
    mainOffer->pFillEnergySources();
    const QList<TQDEEEnergySource *> carriers = currentOffer->energySources();
    const QList<TQDEEEnergySource *> mains = mainOffer->energySources();
    ASSERT_FALSE(carriers.isEmpty());
    ASSERT_EQ(carriers.size(), mains.size());
    for (int i = 0; i < carriers.size(); ++i)
        EXPECT_EQ(carriers[i]->GetnSum_kWh(), mains[i]->GetnSum_kWh()) << i;

    auto *subsidy = page->findChild<QLineEdit *>(QStringLiteral("AdvEdit_nAllowanceSum"));
    subsidy->setText(QStringLiteral("1500,5"));
    emit subsidy->textEdited(subsidy->text());
    // The subsidy is read after pLeave, and "1500,5" must arrive as 1500.5.
    page->pLeave();
    EXPECT_EQ(currentOffer->GetnAllowanceSum(), TKXCurrency(1500.5));
}
