#pragma once

#include "TQDObject.h"

// The technic configuration of a residential building: a place with a page of its own, no values yet.
class TKXWBTechnicConfiguration : public TQDObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKXWBTechnicConfiguration(QObject *owner = nullptr);

protected:
    void pInit() override;
};
