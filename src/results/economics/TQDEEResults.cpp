#include "TQDEEResults.h"

#include "ProjectVariants.h"
#include "TKXObjectFactory.h"
#include "TQDEconomicEfficiency.h"
#include "TQDEEUpgradingOffer.h"
#include "TQDEEUpgradingOffers.h"
#include "TQDVariants.h"

#include <cmath>

TQDEEResults::TQDEEResults(QObject *owner) : EconomicsNode(owner, 1) {}

TQDEEResultAmortization *TQDEEResults::oGetAmortization()
{
    if (auto *found = oGetChildOfClass<TQDEEResultAmortization>(true))
        return found;
    TKXObjectFactory *factory = oGetFactory();
    return factory ? factory->oCreate<TQDEEResultAmortization>(QString(), this) : nullptr;
}

TQDEEAmortizationRow::TQDEEAmortizationRow(QObject *owner) : TQDObjectResult(owner) {}

TKXCurrency TQDEEAmortizationRow::GetnAmortization() const
{
    return m_nInvestCost - m_nSavingEnergyCost;
}

TQDEEResultAmortization::TQDEEResultAmortization(QObject *owner) : EconomicsNode(owner, 3) {}

void TQDEEResultAmortization::pInit()
{
    EconomicsNode::pInit();
    m_rows = kxCreate<TQDObjectResult>();
}

void TQDEEResultAmortization::pDone()
{
    pFreeRows();
    kxFree(m_rows);
    m_rows = nullptr;
    EconomicsNode::pDone();
}

void TQDEEResultAmortization::pFreeRows()
{
    if (!m_rows)
        return;
    const QList<TKXDBObject *> old = m_rows->children();
    for (TKXDBObject *row : old) {
        m_rows->pRemoveChild(row);
        kxFree(row);
    }
}

QList<TQDEEAmortizationRow *> TQDEEResultAmortization::rows() const
{
    QList<TQDEEAmortizationRow *> result;
    if (m_rows)
        for (TKXDBObject *child : m_rows->children())
            if (auto *row = qobject_cast<TQDEEAmortizationRow *>(child))
                result.append(row);
    return result;
}

TQDEEUpgradingOffers *TQDEEResultAmortization::oGetUpgradingOffers() const
{
    TQDEconomicEfficiency *efficiency = TQDEconomicEfficiency::oOf(this);
    return efficiency ? efficiency->oGetUpgradingOffers() : nullptr;
}

TQDEEUpgradingOffer *TQDEEResultAmortization::oGetMainVariantOffer() const
{
    TQDEEUpgradingOffers *offers = oGetUpgradingOffers();
    const ProjectVariants *project = ProjectVariants::of(this);
    const TQDVariants *variants = project ? project->oGetVariantsObject() : nullptr;
    if (!offers || !variants)
        return nullptr;
    const QString mainVariant = variants->GetaMainVariant();
    for (TQDEEUpgradingOffer *offer : offers->offers()) {
        if (offer->GetaHalvekVariantGUID() == mainVariant)
            return offer;
        if (!offer->oGetVariant()) {
            offer->SetaHalvekVariantGUID(mainVariant);
            return offer;
        }
    }
    return nullptr;
}

TQDEEUpgradingOffer *TQDEEResultAmortization::oGetSelectedOffer() const
{
    TQDEEUpgradingOffers *offers = oGetUpgradingOffers();
    return offers && !m_selectedOffer.isEmpty() ? offers->oFindOfferByGUID(m_selectedOffer) : nullptr;
}

bool TQDEEResultAmortization::bCalculateForVariant(const QString &variantGUID)
{
    TQDEEUpgradingOffers *offers = oGetUpgradingOffers();
    TQDEEUpgradingOffer *offer = offers && !variantGUID.isEmpty() ? offers->oFindOfferByVariant(variantGUID) : nullptr;
    if (!offer)
        return false;
    SetSelectedOfferGUID(offer->GetaGUID());
    pRefreshRows();
    return true;
}

void TQDEEResultAmortization::pRefreshRows()
{
    for (TQDEEUpgradingOffer *offer : {oGetSelectedOffer(), oGetMainVariantOffer()})
        if (offer)
            offer->pFillEnergySources();
    pCalculateAmortisationRows();
}

void TQDEEResultAmortization::pCalculateAmortisationRows()
{
    pFreeRows();
    const TQDEconomicEfficiency *efficiency = TQDEconomicEfficiency::oOf(this);
    TQDEEUpgradingOffer *selected = oGetSelectedOffer();
    const TQDEEUpgradingOffer *main = oGetMainVariantOffer();
    if (!efficiency || !selected || !main || selected == main || !m_rows)
        return;
    selected->SetbAmortized(false);
    const double q = 1.0 + efficiency->GetnCapitalInterest().toDouble() / 100.0;
    const bool pure = efficiency->GetbPureEnergy();
    const TKXCurrency subsidies = selected->GetnAllowanceSum() - main->GetnAllowanceSum();
    TKXCurrency saving;
    int paidBack = 0;
    for (int year = 0; year < kMaxYears; ++year) {
        auto *row = kxCreate<TQDEEAmortizationRow>();
        row->SetiYear(year);
        m_rows->pAddChild(row);
        const TKXCurrency difference = selected->nCalcInvestment(year, pure) - main->nCalcInvestment(year, pure);
        row->SetnInvestCost(TKXCurrency((difference - subsidies).toDouble() * std::pow(q, year)));
        saving = TKXCurrency(saving.toDouble() * q - selected->nCalcEnergyCost(year).toDouble() +
                             main->nCalcEnergyCost(year).toDouble());
        row->SetnSavingEnergyCost(saving);
        if (row->GetnAmortization() < TKXCurrency())
            selected->SetbAmortized(true);
        // A few rows past the pay-back year show that it lasts.
        if (year > 7 && row->GetnAmortization() < TKXCurrency() && ++paidBack == 4)
            break;
    }
}

#include "moc_TQDEEResults.cpp"
