#include "PageComponents.h"

namespace PageComponents {

namespace {

bool bIsPage(const QObject *object)
{
    return object->property(PageMark).toBool();
}

QObject *oFindOwn(const QObject *parent, const QString &name, const QMetaObject &type)
{
    const QObjectList &children = parent->children();
    for (QObject *child : children)
        if (child->objectName() == name && type.cast(child))
            return child;
    for (QObject *child : children)
        if (!bIsPage(child))
            if (QObject *found = oFindOwn(child, name, type))
                return found;
    return nullptr;
}

QObject *oFindAny(const QObject *parent, const QString &name, const QMetaObject &type)
{
    for (QObject *child : parent->findChildren<QObject *>(name))
        if (type.cast(child))
            return child;
    return nullptr;
}

} // namespace

QObject *oFind(const QObject *root, const QString &name, const QMetaObject &type)
{
    if (!root)
        return nullptr;
    if (QObject *own = oFindOwn(root, name, type))
        return own;
    return oFindAny(root, name, type);
}

} // namespace PageComponents
