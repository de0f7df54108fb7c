#include "CalculatorList.h"

#include "ClassRegistry.h"
#include "TKXBusinessObject.h"
#include "TKXObjectFactory.h"

#include <QHash>
#include <QPointer>

namespace CalculatorLists {

namespace {

// The lists noted under each owner. An entry whose list is gone, or has another owner by now, is passed over.
QHash<const TKXBusinessObject *, QList<QPointer<TKXBusinessObject>>> &owners()
{
    static QHash<const TKXBusinessObject *, QList<QPointer<TKXBusinessObject>>> noted;
    return noted;
}

} // namespace

void pNoteOwner(TKXBusinessObject *list)
{
    auto *owner = list ? qobject_cast<TKXBusinessObject *>(list->oParent()) : nullptr;
    if (!owner)
        return;
    QList<QPointer<TKXBusinessObject>> &lists = owners()[owner];
    lists.removeAll(nullptr);
    if (!lists.contains(list))
        lists.append(list);
}

void pSaveOwned(const TKXBusinessObject *owner)
{
    for (const QPointer<TKXBusinessObject> &list : owners().value(owner))
        if (list && list->oParent() == owner)
            list->pSave();
}

TKXBusinessObject *oFind(const TKXBusinessObject *owner, const char *className, const QString &node)
{
    // The node tells the lists of one class apart (a zone's gross- and net-volume lists).
    for (const QPointer<TKXBusinessObject> &list : owners().value(owner))
        if (list && list->oParent() == owner && ClassRegistry::bIsExactly(list, className) &&
            list->strDBPath().endsWith(node))
            return list;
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
