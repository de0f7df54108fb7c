#pragma once

#include "TKXBusinessObject.h"
#include "TQDObjectFactory.h"

// The service of the object's project: its factory when that offers the service, else nil. Asked for many
// values an object takes: the program's own context is found by its meta-object, far cheaper than the
// cross-cast, which the other factories (stand-ins) still take.
template <class Service>
Service *projectServiceOf(const TKXBusinessObject *object)
{
    TKXObjectFactory *factory = object ? object->oGetFactory() : nullptr;
    if (auto *context = qobject_cast<TQDObjectFactory *>(factory))
        return context;
    return dynamic_cast<Service *>(factory);
}
