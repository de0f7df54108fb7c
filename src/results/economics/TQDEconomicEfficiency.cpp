#include "TQDEconomicEfficiency.h"

#include "TKXObjectFactory.h"
#include "TQDEERenewals.h"
#include "TQDEEResults.h"
#include "TQDEEUpgradingOffers.h"

TQDEconomicEfficiency::TQDEconomicEfficiency(QObject *owner) : EconomicsNode(owner, 0) {}

TKXBusinessObject *TQDEconomicEfficiency::oFindChild(const QMetaObject *meta) const
{
    for (TKXDBObject *child : children())
        if (child->metaObject() == meta)
            return qobject_cast<TKXBusinessObject *>(child);
    return nullptr;
}

TKXBusinessObject *TQDEconomicEfficiency::oChild(const QMetaObject *meta)
{
    if (TKXBusinessObject *found = oFindChild(meta))
        return found;
    if (TKXObjectFactory *factory = oGetFactory())
        return qobject_cast<TKXBusinessObject *>(factory->oCreateObject(meta, QString(), this));
    return nullptr;
}

TQDEERenewals *TQDEconomicEfficiency::oGetRenewals()
{
    return qobject_cast<TQDEERenewals *>(oChild(&TQDEERenewals::staticMetaObject));
}

TQDEEUpgradingOffers *TQDEconomicEfficiency::oGetUpgradingOffers()
{
    return qobject_cast<TQDEEUpgradingOffers *>(oChild(&TQDEEUpgradingOffers::staticMetaObject));
}

TQDEEUpgradingOffers *TQDEconomicEfficiency::oFindUpgradingOffers() const
{
    return qobject_cast<TQDEEUpgradingOffers *>(oFindChild(&TQDEEUpgradingOffers::staticMetaObject));
}

TQDEEResults *TQDEconomicEfficiency::oGetResults()
{
    return qobject_cast<TQDEEResults *>(oChild(&TQDEEResults::staticMetaObject));
}

TQDEconomicEfficiency *TQDEconomicEfficiency::oOf(const TKXDBObject *object)
{
    for (const TKXDBObject *o = object; o; o = o->oParent())
        if (auto *efficiency = qobject_cast<TQDEconomicEfficiency *>(const_cast<TKXDBObject *>(o)))
            return efficiency;
    return nullptr;
}

#include "moc_TQDEconomicEfficiency.cpp"
