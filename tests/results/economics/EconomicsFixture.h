#pragma once

#include "ClassRegistry.h"
#include "EconomicsClasses.h"
#include "SampleProject.h"
#include "TKXEnergySource.h"
#include "TQDEconomicEfficiency.h"
#include "TQDEEEnergySource.h"
#include "TQDEERenewal.h"
#include "TQDEERenewals.h"
#include "TQDEEUpgradingOffer.h"
#include "TQDEEUpgradingOffers.h"
#include "TQDObjectFactory.h"
#include "TQDVariant.h"

#include <gtest/gtest.h>

#include <memory>

// Frees a framework object made by hand.
struct Freer
{
    void operator()(TKXObject *object) const { kxFree(object); }
};

// The sample project (two calculated variants) with an economic evaluation made through its context: the
// renewal list, and one offer for each variant.
class EconomicsFixture : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { registerEconomicsClasses(ClassRegistry::instance()); }

    void SetUp() override
    {
        project = std::make_unique<SampleProject>();
        beforeEconomics();
        efficiency = project->context()->oCreate<TQDEconomicEfficiency>(QString(), nullptr);
        ASSERT_NE(efficiency, nullptr);
        renewals = efficiency->oGetRenewals();
        offers = efficiency->oGetUpgradingOffers();
        ASSERT_NE(renewals, nullptr);
        ASSERT_NE(offers, nullptr);
        currentOffer = offerFor(project->current());
        mainOffer = offerFor(project->mainVariant());
    }

    void TearDown() override { project.reset(); }
    // Called between the making of the project and of its evaluation.
    virtual void beforeEconomics() {}

    TQDEEUpgradingOffer *offerFor(TQDVariant *variant)
    {
        if (TQDEEUpgradingOffer *existing = offers->oFindOfferByVariant(variant->GetaGUID()))
            return existing;
        TQDEEUpgradingOffer *offer = offers->oAddUppgradingOffer(nullptr);
        offer->SetaHalvekVariantGUID(variant->GetaGUID());
        return offer;
    }

    // A renewal made as the renewals page makes it (offered to the current variant's offer).
    TQDEERenewal *add(TQDEERenewal *package, bool group, double quantity = 1, double price = 0)
    {
        TQDEERenewal *renewal = renewals->oAddRenewal(package);
        renewal->SetbGroup(group);
        renewal->SetnQuantity(TKXCurrency(quantity));
        renewal->SetnPrice(TKXCurrency(price));
        return renewal;
    }

    // Prices for the sample's carriers, which come without any.
    void priceCarriers(double unitPrice = 0.25)
    {
        for (TQDEEUpgradingOffer *offer : {currentOffer, mainOffer}) {
            offer->pFillEnergySources();
            for (const TQDEEEnergySource *carrier : offer->energySources())
                if (TKXEnergySource *source = carrier->oGetEnergySource()) {
                    source->SetnHi(TKXCurrency(1.0));
                    source->SetnUnitPrice(TKXCurrency(unitPrice));
                }
        }
    }

    // The chosen renewals of the offer by name, in the order of the choice.
    static QStringList chosenNames(const TQDEEUpgradingOffer *offer)
    {
        QStringList names;
        for (const TQDEERenewal *renewal : offer->chosenRenewals())
            names.append(renewal->GetaName());
        return names;
    }

    std::unique_ptr<SampleProject> project;
    TQDEconomicEfficiency *efficiency = nullptr;
    TQDEERenewals *renewals = nullptr;
    TQDEEUpgradingOffers *offers = nullptr;
    TQDEEUpgradingOffer *currentOffer = nullptr;
    TQDEEUpgradingOffer *mainOffer = nullptr;
};
