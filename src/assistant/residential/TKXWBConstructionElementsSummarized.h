#pragma once

#include "TQDObject.h"

// The summarised construction elements of a residential zone: a place in the navigation with a page of
// its own, no values yet.
class TKXWBConstructionElementsSummarized : public TQDObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKXWBConstructionElementsSummarized(QObject *owner = nullptr);

protected:
    void pInit() override;
};
