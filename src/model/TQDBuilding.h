#pragma once

#include "TQDBuildingContainer.h"

// The building the user models, below its variant.
class TQDBuilding : public TQDBuildingContainer
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDBuilding(QObject *owner = nullptr) : TQDBuildingContainer(owner) {}
};
