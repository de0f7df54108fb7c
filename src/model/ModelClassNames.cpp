#include "ModelClassNames.h"

#include "TQDObject.h"

#include <QMetaObject>

namespace {

bool sameName(const QMetaObject *meta, const char *className)
{
    const QLatin1StringView full(meta->className());
    const QLatin1StringView wanted(className);
    if (full == wanted)
        return true;
    // Namespaced classes keep their unqualified name.
    return full.size() > wanted.size() + 2 && full.endsWith(wanted)
        && full.sliced(full.size() - wanted.size() - 2, 2) == QLatin1StringView("::");
}

} // namespace

bool ModelClassNames::bIsExactly(const QObject *object, const char *className)
{
    return object && className && sameName(object->metaObject(), className);
}

bool ModelClassNames::bInherits(const QObject *object, const char *className)
{
    if (!object || !className)
        return false;
    for (const QMetaObject *meta = object->metaObject(); meta; meta = meta->superClass())
        if (sameName(meta, className))
            return true;
    return false;
}

bool ModelClassNames::bIsInReferenceBuilding(const TKXDBObject *object)
{
    for (const TKXDBObject *node = object; node; node = node->oParent())
        if (bIsExactly(node, RefBuilding))
            return true;
    return false;
}

bool bIsDomainObject(const QObject *object)
{
    return qobject_cast<const TQDObject *>(object) != nullptr;
}
