#include "TQDEERenewals.h"

#include "CatalogueFactory.h"
#include "ProjectCatalogues.h"
#include "TKXObjectFactory.h"
#include "TQDEconomicEfficiency.h"
#include "TQDEERenewal.h"
#include "TQDEEUpgradingOffer.h"
#include "TQDEEUpgradingOffers.h"
#include "TQDVariant.h"
#include "TQDVariants.h"

TQDEERenewals::TQDEERenewals(QObject *owner) : EconomicsNode(owner, 1) {}

QList<TQDEERenewal *> TQDEERenewals::renewals() const
{
    QList<TQDEERenewal *> result;
    for (TKXDBObject *child : children())
        if (auto *renewal = qobject_cast<TQDEERenewal *>(child))
            result.append(renewal);
    return result;
}

TQDEERenewal *TQDEERenewals::oFindByGUID(const QString &guid) const
{
    if (guid.isEmpty())
        return nullptr;
    for (TQDEERenewal *renewal : renewals())
        if (TQDEERenewal *found = renewal->oFindByGUID(guid))
            return found;
    return nullptr;
}

TQDEERenewal *TQDEERenewals::oMake(TQDEERenewal *parent)
{
    TKXObjectFactory *factory = oGetFactory();
    if (!factory)
        return nullptr;
    TKXDBObject *owner = parent ? static_cast<TKXDBObject *>(parent) : this;
    return qobject_cast<TQDEERenewal *>(factory->oCreateObject(&TQDEERenewal::staticMetaObject, QString(), owner));
}

TQDEERenewal *TQDEERenewals::oAddRenewal(TQDEERenewal *parent)
{
    TQDEERenewal *renewal = oMake(parent);
    if (renewal) {
        renewal->pSave();
        pOfferToCurrentVariant(renewal);
    }
    return renewal;
}

TQDEERenewal *TQDEERenewals::oCopyInto(const TQDEERenewal *source, TQDEERenewal *parent)
{
    TQDEERenewal *copy = oMake(parent);
    if (!copy)
        return nullptr;
    copy->pCopyFrom(source);
    copy->pSave();
    for (const TQDEERenewal *member : source->members())
        oCopyInto(member, copy);
    return copy;
}

TQDEERenewal *TQDEERenewals::oCopyRenewal(const TQDEERenewal *source, TQDEERenewal *parent)
{
    if (!source)
        return nullptr;
    TQDEERenewal *copy = oCopyInto(source, parent);
    if (copy)
        pOfferToCurrentVariant(copy);
    return copy;
}

TQDEERenewal *TQDEERenewals::pImportFromCatalogue()
{
    ProjectCatalogues *catalogues = ProjectCatalogues::of(this);
    if (!catalogues)
        return nullptr;
    // The catalogue factory owns the picked entry: it is copied before the factory goes.
    const std::unique_ptr<CatalogueFactory> catalogue = catalogues->oMakeCatalogueFactory();
    if (!catalogue)
        return nullptr;
    const auto *picked = qobject_cast<const TQDEERenewal *>(catalogue->oSelectRenewal());
    return picked ? oCopyRenewal(picked, nullptr) : nullptr;
}

void TQDEERenewals::pOfferToCurrentVariant(TQDEERenewal *renewal)
{
    TQDEconomicEfficiency *efficiency = TQDEconomicEfficiency::oOf(this);
    TQDEEUpgradingOffers *offers = efficiency ? efficiency->oFindUpgradingOffers() : nullptr;
    TQDEEUpgradingOffer *offer = offers ? offers->oGetCurrentVariantOffer() : nullptr;
    if (offer && !offer->bBelongsToMainVariant())
        offer->pAddRenewal(renewal->GetaGUID());
}

#include "moc_TQDEERenewals.cpp"
