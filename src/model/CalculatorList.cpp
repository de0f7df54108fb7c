#include "CalculatorList.h"

#include "ClassRegistry.h"
#include "TKXBusinessObject.h"
#include "TKXObjectFactory.h"

namespace CalculatorLists {

TKXBusinessObject *oFind(const TKXBusinessObject *owner, const char *className, const QString &node)
{
    TKXObjectFactory *factory = owner ? owner->oGetFactory() : nullptr;
    if (!factory)
        return nullptr;
    // The node tells the lists of one class apart (a zone's gross- and net-volume lists).
    for (TKXDataObject *object : factory->objects()) {
        auto *list = qobject_cast<TKXBusinessObject *>(object);
        if (list && list->oParent() == owner && ClassRegistry::bIsExactly(list, className) &&
            list->strDBPath().endsWith(node))
            return list;
    }
    return nullptr;
}

TKXBusinessObject *oGetOrCreate(TKXBusinessObject *owner, const char *className, const QString &node)
{
    if (TKXBusinessObject *found = oFind(owner, className, node))
        return found;
    TKXObjectFactory *factory = owner ? owner->oGetFactory() : nullptr;
    const QMetaObject *meta = ClassRegistry::instance().find(QLatin1String(className));
    if (!factory || !meta)
        return nullptr;
    auto *list = qobject_cast<TKXBusinessObject *>(factory->oCreateObject(meta, owner->strDBPath() + node, nullptr));
    // Owned by the owner, not one of its children.
    if (list)
        list->SetoParent(owner);
    return list;
}

CalculatorList *asList(TKXBusinessObject *list)
{
    return dynamic_cast<CalculatorList *>(list);
}

} // namespace CalculatorLists
