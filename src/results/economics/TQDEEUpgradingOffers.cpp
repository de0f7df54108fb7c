#include "TQDEEUpgradingOffers.h"

#include "ProjectContext.h"
#include "TKXObjectFactory.h"
#include "TQDEconomicEfficiency.h"
#include "TQDEEUpgradingOffer.h"
#include "TQDVariant.h"


TQDEEUpgradingOffers::TQDEEUpgradingOffers(QObject *owner) : EconomicsNode(owner, 1) {}

QList<TQDEEUpgradingOffer *> TQDEEUpgradingOffers::offers() const
{
    QList<TQDEEUpgradingOffer *> result;
    for (TKXDBObject *child : children())
        if (auto *offer = qobject_cast<TQDEEUpgradingOffer *>(child))
            result.append(offer);
    return result;
}

TQDEEUpgradingOffer *TQDEEUpgradingOffers::oAddUppgradingOffer(QObject *sender)
{
    TKXObjectFactory *factory = oGetFactory();
    if (!factory)
        return nullptr;
    auto *offer = qobject_cast<TQDEEUpgradingOffer *>(
        factory->oCreateObject(&TQDEEUpgradingOffer::staticMetaObject, QString(), this));
    if (!offer)
        return nullptr;
    // A menu item's hint is its tool tip; an item without one answers its caption there.
    const QString hint = sender ? sender->property("toolTip").toString() : QString();
    if (!hint.isEmpty() && hint != sender->property("text").toString())
        offer->SetaHalvekVariantGUID(hint);
    offer->pSave();
    return offer;
}

TQDEEUpgradingOffer *TQDEEUpgradingOffers::oGetCurrentVariantOffer() const
{
    const ProjectContext *context = ProjectContext::of(this);
    const TQDVariant *current = context ? context->oGetCurrentVariant() : nullptr;
    return current ? oFindOfferByVariant(current->GetaGUID()) : nullptr;
}

TQDEEUpgradingOffer *TQDEEUpgradingOffers::oFindOfferByVariant(const QString &variantGUID) const
{
    for (TQDEEUpgradingOffer *offer : offers())
        if (offer->GetaHalvekVariantGUID() == variantGUID)
            return offer;
    return nullptr;
}

TQDEEUpgradingOffer *TQDEEUpgradingOffers::oFindOfferByGUID(const QString &guid) const
{
    for (TQDEEUpgradingOffer *offer : offers())
        if (offer->GetaGUID() == guid)
            return offer;
    return nullptr;
}

#include "moc_TQDEEUpgradingOffers.cpp"
