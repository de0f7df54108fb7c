#pragma once

#include "TQDBuildingPart.h"

// The result node of a zone in the navigation: the page below it shows the zone's results of the last
// calculation. It holds no data of its own; its name is the language's constant of its class name.
class TQDZoneResults : public TQDZonePart
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDZoneResults(QObject *owner = nullptr);

protected:
    void pInit() override;
    void pAfterRead() override;
};
