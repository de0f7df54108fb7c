#include "NullCatalogueFactory.h"
#include "EconomicsFixture.h"
#include "TQDBuilding.h"
#include "TQDConstructionElement.h"

#include <QSet>

#include <functional>

namespace {

// An offer of no variant: nothing is offered to it when renewals are made.
TQDEEUpgradingOffer *freeOffer(TQDEEUpgradingOffers *offers)
{
    return offers->oAddUppgradingOffer(nullptr);
}

// A renewal catalogue with one package of two measures; its entries live as long as the stand-in.
class CatalogueStandIn : public NullCatalogueFactory
{
public:
    explicit CatalogueStandIn(TQDEERenewal *picked) : m_picked(picked) {}
    TKXBusinessObject *oSelectRenewal() override { return m_picked; }

private:
    TQDEERenewal *m_picked;
};

} // namespace

TEST_F(EconomicsFixture, PackageStatesInAnOffer)
{
    TQDEERenewal *package = add(nullptr, true);
    TQDEERenewal *first = add(package, false);
    TQDEERenewal *second = add(package, false);
    TQDEEUpgradingOffer *offer = freeOffer(offers);
    EXPECT_EQ(package->iGetOfferState(offer), 0);
    offer->pAddRenewal(first->GetaGUID());
    EXPECT_EQ(package->iGetOfferState(offer), 2);
    EXPECT_EQ(first->iGetOfferState(offer), 1);
    EXPECT_EQ(second->iGetOfferState(offer), 0);
    offer->pToggleRenewal(first->GetaGUID());
    offer->pAddRenewal(package->GetaGUID());
    for (const TQDEERenewal *renewal : {package, first, second})
        EXPECT_EQ(renewal->iGetOfferState(offer), 1) << renewal->GetaName().toStdString();
    // A new renewal is offered to the offer of the current variant, which is not the main variant's.
    EXPECT_TRUE(currentOffer->bHasChosen(package->GetaGUID()));
    EXPECT_TRUE(mainOffer->chosenGUIDs().isEmpty());
}

TEST_F(EconomicsFixture, ChoosingClimbsToPackagesAndUnchoosingSplitsThem)
{
    TQDEERenewal *pair = add(nullptr, true);
    TQDEERenewal *a = add(pair, false);
    TQDEERenewal *b = add(pair, false);
    TQDEERenewal *triple = add(nullptr, true);
    TQDEERenewal *inner = add(triple, true);
    TQDEERenewal *x = add(inner, false);
    TQDEERenewal *y = add(inner, false);
    TQDEERenewal *z = add(triple, false);
    for (auto [renewal, name] : {std::pair{pair, "pair"}, {a, "a"}, {b, "b"}, {triple, "triple"}, {inner, "inner"},
                                 {x, "x"}, {y, "y"}, {z, "z"}})
        renewal->SetaName(QString::fromLatin1(name));

    TQDEEUpgradingOffer *offer = freeOffer(offers);
    // Both members of a two-member package leave only the package.
    offer->pAddRenewal(a->GetaGUID());
    offer->pAddRenewal(b->GetaGUID());
    EXPECT_EQ(chosenNames(offer), QStringList{"pair"});
    // A member of a chosen package is chosen already.
    offer->pAddRenewal(a->GetaGUID());
    EXPECT_EQ(chosenNames(offer), QStringList{"pair"});
    // Un-choosing one measure of a chosen package of three leaves the other two, at the highest level.
    offer->pAddRenewal(triple->GetaGUID());
    offer->pToggleRenewal(x->GetaGUID());
    EXPECT_EQ(chosenNames(offer), (QStringList{"pair", "y", "z"}));
    // Un-choosing a package member of a chosen package keeps the other member.
    offer->pToggleRenewal(pair->GetaGUID());
    offer->pAddRenewal(pair->GetaGUID());
    offer->pToggleRenewal(b->GetaGUID());
    EXPECT_EQ(chosenNames(offer), (QStringList{"y", "z", "a"}));
    // The rule climbs: x completes the inner package, which completes the triple.
    offer->pAddRenewal(x->GetaGUID());
    EXPECT_EQ(chosenNames(offer), (QStringList{"a", "triple"}));
    // Choosing a package with two chosen members replaces them by the package.
    TQDEEUpgradingOffer *second = freeOffer(offers);
    second->pAddRenewal(y->GetaGUID());
    second->pAddRenewal(z->GetaGUID());
    EXPECT_EQ(chosenNames(second), (QStringList{"y", "z"}));
    second->pAddRenewal(triple->GetaGUID());
    EXPECT_EQ(chosenNames(second), QStringList{"triple"});
    // An empty GUID and one of no renewal choose nothing.
    offer->pAddRenewal(QString());
    offer->pAddRenewal(QStringLiteral("{00000000-0000-0000-0000-000000000000}"));
    EXPECT_EQ(offer->chosenGUIDs().size(), 2);
    EXPECT_EQ(offer->oChooseRenewal(QStringLiteral("{00000000-0000-0000-0000-000000000000}")), nullptr);
}

TEST_F(EconomicsFixture, TheChoiceIsStoredAsNumberedLinesAfterTheOffersOwn)
{
    TQDEERenewal *first = add(nullptr, false);
    TQDEERenewal *second = add(nullptr, false);
    TQDEEUpgradingOffer *offer = freeOffer(offers);
    offer->SetnAllowanceSum(TKXCurrency(250.0));
    offer->pAddRenewal(second->GetaGUID());
    offer->pAddRenewal(first->GetaGUID());
    NameValueList lines;
    offer->pSaveToStrings(lines);
    ASSERT_GE(lines.count(), 3);
    EXPECT_EQ(lines.name(lines.count() - 2), "Renewal0");
    EXPECT_EQ(lines.valueFromIndex(lines.count() - 2), second->GetaGUID());
    EXPECT_EQ(lines.name(lines.count() - 1), "Renewal1");
    EXPECT_EQ(lines.valueFromIndex(lines.count() - 1), first->GetaGUID());
    EXPECT_LT(lines.indexOfName(QStringLiteral("nAllowanceSum")), lines.count() - 2);
}

TEST_F(EconomicsFixture, CopiesAndCatalogueEntriesArriveWithNewGUIDsAndTheirMembers)
{
    TQDEERenewal *package = add(nullptr, true, 2);
    add(package, false, 3, 12.5)->SetnCoverThickness(TKXCurrency(0.0));
    TQDEERenewal *member = add(package, false, 1, 10);
    member->SetnPriceUnitThickness(TKXCurrency(2.0));
    member->SetnCoverThickness(TKXCurrency(10.0));
    const TKXCurrency memberPrice = member->GetnPrice();

    // The catalogue's package is copied through the picker of a project whose context offers one.
    ProjectContextOptions options;
    options.makeCatalogueFactory = [package](TQDObjectFactory *) { return std::make_unique<CatalogueStandIn>(package); };
    std::unique_ptr<TQDObjectFactory, Freer> other(kxCreate<TQDObjectFactory>(options));
    auto *otherEfficiency = other->oCreate<TQDEconomicEfficiency>(QString(), nullptr);
    ASSERT_NE(otherEfficiency, nullptr);
    TQDEERenewals *otherRenewals = otherEfficiency->oGetRenewals();
    TQDEERenewal *copy = otherRenewals->pImportFromCatalogue();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->oParent(), otherRenewals);
    EXPECT_TRUE(copy->GetbGroup());
    EXPECT_EQ(copy->GetnSum(), package->GetnSum());
    ASSERT_EQ(copy->members().size(), 2);
    EXPECT_EQ(copy->members().at(1)->GetnPrice(), memberPrice);
    EXPECT_EQ(copy->members().at(1)->GetnCoverThickness(), TKXCurrency(10.0));
    QSet<QString> guids;
    QList<TQDEERenewal *> all{package, copy};
    package->pCollectDescendants(all);
    copy->pCollectDescendants(all);
    for (const TQDEERenewal *renewal : all)
        guids.insert(renewal->GetaGUID());
    EXPECT_EQ(guids.size(), 6);
    EXPECT_EQ(otherRenewals->oFindByGUID(copy->members().at(0)->GetaGUID()), copy->members().at(0));
    // Without a picker nothing is imported.
    EXPECT_EQ(renewals->pImportFromCatalogue(), nullptr);
}

TEST_F(EconomicsFixture, TheAreaOfAConstructionTypeIsSummedOverTheOffersVariant)
{
    TQDEERenewal *renewal = add(nullptr, false);
    TQDBuilding *building = project->currentBuilding();
    double windows = 0;
    int windowType = -1;
    std::function<void(const TKXDBObject *)> walk = [&](const TKXDBObject *object) {
        for (const TKXDBObject *child : object->children()) {
            if (const auto *element = qobject_cast<const TQDConstructionElement *>(child))
                if (element->GeteConstructionType() == KXEnums::QDConstructionType::Window) {
                    windowType = static_cast<int>(element->GeteConstructionType());
                    windows += element->GetnAreaNetto().toDouble();
                }
            walk(child);
        }
    };
    walk(building);
    ASSERT_GT(windows, 0);
    renewal->SeteEEUpgradingArea(windowType);
    EXPECT_EQ(renewal->nGetAreaFromVariant(currentOffer), TKXCurrency(windows));
    // The user-defined area and an offer without variant give 0.
    EXPECT_EQ(renewal->nGetAreaFromVariant(freeOffer(offers)), TKXCurrency());
    renewal->SeteEEUpgradingArea(TQDEERenewal::kUserDefinedArea);
    EXPECT_EQ(renewal->nGetAreaFromVariant(currentOffer), TKXCurrency());
}
