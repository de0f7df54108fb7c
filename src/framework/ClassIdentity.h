#pragma once

#include <QObject>

// A test's stand-in for a class counts as exactly that class once it is registered as it; the program
// registers none. Kept out of line so that the registry of stand-ins stays out of every caller's header.
bool bStandsInFor(const QMetaObject *standIn, const QMetaObject *real);
void registerStandIn(const QMetaObject *standIn, const QMetaObject *real);

// Class tests by type, for classes the caller links: an object is exactly of class T when its class is T
// itself (or a stand-in registered as T), not a class derived from it (qobject_cast answers for those too).
inline bool bIsExactlyOf(const QObject *object, const QMetaObject *meta)
{
    return object && (object->metaObject() == meta || bStandsInFor(object->metaObject(), meta));
}

template <class T>
bool bIsExactlyA(const QObject *object)
{
    return bIsExactlyOf(object, &T::staticMetaObject);
}

// An object is of class T or of a class derived from it: qobject_cast's answer, with a test's stand-in
// registered as T (or as a class between) counted as T.
inline bool bInheritsOf(const QObject *object, const QMetaObject *base)
{
    for (const QMetaObject *meta = object ? object->metaObject() : nullptr; meta; meta = meta->superClass())
        if (meta == base || bStandsInFor(meta, base))
            return true;
    return false;
}

template <class T>
bool bInheritsA(const QObject *object)
{
    return bInheritsOf(object, &T::staticMetaObject);
}

// The object's nearest owner up the chain of a parent function (the object itself first) that is exactly of
// class T; nil when there is none.
template <class T, class Object, class Parent>
Object *nearestExactlyA(Object *object, Parent parent)
{
    for (Object *up = object; up; up = (up->*parent)())
        if (bIsExactlyA<T>(up))
            return up;
    return nullptr;
}

// Registers the test class StandIn as exactly the class Real (see bIsExactlyA).
template <class StandIn, class Real>
void registerStandIn()
{
    registerStandIn(&StandIn::staticMetaObject, &Real::staticMetaObject);
}
