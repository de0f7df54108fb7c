#pragma once

#include "TKXDBConnectionObject.h"
#include "TQDBuildingContainer.h"
#include "TQDObject.h"

// Stand-ins for classes of other libraries, named like them: they take the node paths registered under
// their names, and a stand-in whose class the test programs do not register registers as it with its row.
// The namespace keeps them apart from the real classes and the other stand-ins; a class in a namespace
// answers to its unqualified name.
#define PATH_CLASS(Name, Base)                                                        \
    class Name : public Base                                                          \
    {                                                                                 \
        Q_OBJECT                                                                      \
    public:                                                                           \
        Q_INVOKABLE explicit Name(QObject *owner = nullptr) : Base(owner) {}          \
    };

namespace paths {
PATH_CLASS(TQDRefBuilding, TQDBuildingContainer)
PATH_CLASS(TQDGUDHW, TQDObject)
PATH_CLASS(TQDGenerators, TQDObject)
PATH_CLASS(TQDGenerator, TQDObject)
PATH_CLASS(TQDGeneratorDHW, TQDGenerator)
PATH_CLASS(TQDProjectData, TQDObject)
PATH_CLASS(TQDConsumptionHeating, TQDObject)
PATH_CLASS(TKXShapes, TKXDBConnectionObject)
PATH_CLASS(TKXBPMaterial, TKXDBConnectionObject)
} // namespace paths

#undef PATH_CLASS
