#pragma once

#include "EconomicsNode.h"

class TQDEEUpgradingOffer;

// The upgrading offers of a project, one per variant that is assessed.
class TQDEEUpgradingOffers : public EconomicsNode
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDEEUpgradingOffers(QObject *owner = nullptr);

    QList<TQDEEUpgradingOffer *> offers() const;
    // A new offer; a sender that is a menu item with a hint binds it to the variant of that GUID.
    TQDEEUpgradingOffer *oAddUppgradingOffer(QObject *sender);
    // The first offer bound to the project's current variant.
    TQDEEUpgradingOffer *oGetCurrentVariantOffer() const;
    TQDEEUpgradingOffer *oFindOfferByVariant(const QString &variantGUID) const;
    TQDEEUpgradingOffer *oFindOfferByGUID(const QString &guid) const;
};
