#pragma once

#include <QString>

class TKXDBObject;

// Where an object of the project document lives: the node path built from its class, its iID and the IDs
// of the objects above it (Variants,Variant2,Building,Zones,Zone3,Condition). The rules are one table;
// classes are matched by name along the object's own class chain, so rules for classes that a library
// registers later apply as soon as such an object exists.
class NodePathRules
{
public:
    // Asked for the path of the parent when a rule builds on it and the parent has none yet.
    using ParentPathHook = void (*)(void *context, TKXDBObject *parent);

    struct Outcome
    {
        bool matched = false;   // some rule matched (the path may still be empty)
        QString path;
    };

    static Outcome resolve(TKXDBObject *object, ParentPathHook assignParent, void *context);

    // Class tests by name along the class chain.
    static bool isExactly(const TKXDBObject *object, const char *className);
    static bool inherits(const TKXDBObject *object, const char *className);
    // The nearest object up the parent chain, the object itself included, whose class is exactly className.
    static TKXDBObject *nearestOfClass(TKXDBObject *object, const char *className);
    // True for the reference building and everything below it: they are calculated, never stored.
    static bool bBelongsToReferenceBuilding(const TKXDBObject *object);
};
