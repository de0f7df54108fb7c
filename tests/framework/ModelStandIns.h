#pragma once

#include "TKXDBConnectionObject.h"

// Stand-ins named like the model classes: the rules match by class name along the class chain.
#define PATH_CLASS(Name, Base)                                                        \
    class Name : public Base                                                          \
    {                                                                                 \
        Q_OBJECT                                                                      \
    public:                                                                           \
        Q_INVOKABLE explicit Name(QObject *owner = nullptr) : Base(owner) {}          \
    };

PATH_CLASS(TQDObject, TKXDBConnectionObject)
PATH_CLASS(TQDVariant, TQDObject)
PATH_CLASS(TQDBuildingContainer, TQDObject)
PATH_CLASS(TQDBuilding, TQDBuildingContainer)
PATH_CLASS(TQDRefBuilding, TQDBuildingContainer)
PATH_CLASS(TQDZones, TQDObject)
PATH_CLASS(TQDZone, TQDObject)
PATH_CLASS(TQDZonePart, TQDObject)
PATH_CLASS(TQDVentilation, TQDZonePart)
PATH_CLASS(TQDLighteningDomain, TQDZonePart)
PATH_CLASS(TQDConstructionElementDirs, TQDZonePart)
PATH_CLASS(TQDLight, TQDZonePart)
PATH_CLASS(TQDConstructionElement, TQDObject)
PATH_CLASS(TQDElementList, TQDObject)
PATH_CLASS(TQDGUDHW, TQDObject)
PATH_CLASS(TQDGenerators, TQDObject)
PATH_CLASS(TQDGenerator, TQDObject)
PATH_CLASS(TQDGeneratorDHW, TQDGenerator)
PATH_CLASS(TQDCircuitHeat, TQDObject)
PATH_CLASS(TQDCircuitDistributions, TQDObject)
PATH_CLASS(TQDProjectData, TQDObject)
PATH_CLASS(TQDConsumptionHeating, TQDObject)
PATH_CLASS(TQDLinkedZones, TKXDBConnectionObject)
PATH_CLASS(TKXShapes, TKXDBConnectionObject)
PATH_CLASS(TKXBPMaterial, TKXDBConnectionObject)

