#pragma once

#include "TKXBusinessObject.h"
#include "TQDObjectFactory.h"

#include <type_traits>

// The service of the object's project: the one its project context holds, else nil. Asked for many values
// an object takes: the program's own context is found by its meta-object, far cheaper than the cross-cast,
// which the other factories that stand in for a project context (tests) still take.
template <class Service>
Service *projectServiceOf(const TKXBusinessObject *object)
{
    TKXObjectFactory *factory = object ? object->oGetFactory() : nullptr;
    auto *context = qobject_cast<TQDObjectFactory *>(factory);
    if constexpr (std::is_base_of_v<Service, TQDObjectFactory>)
        return context ? context : dynamic_cast<Service *>(factory);
    else
        return context ? &context->template service<Service>() : nullptr;
}
