#pragma once

#include <QObject>

// Class tests by type, for classes the caller links: an object is exactly of class T when its class is T
// itself, not a class derived from it (qobject_cast answers for those too).
template <class T>
bool bIsExactlyA(const QObject *object)
{
    return object && object->metaObject() == &T::staticMetaObject;
}
