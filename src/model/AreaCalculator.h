#pragma once

#include "TKXCurrency.h"

class TQDConstructionElement;

// What the model asks of the area calculator: the list of partial areas an element's area is summed from.
// The program installs one through the project context's options; without one no element has a list.
class AreaCalculator
{
public:
    virtual ~AreaCalculator() = default;
    // Shows the element's list for editing (modal); the element's area may have been set from it afterwards.
    virtual void pShow(TQDConstructionElement *element) = 0;
    // Whether the element's area comes from the calculator: its list has at least one row.
    virtual bool bHasRows(const TQDConstructionElement *element) const = 0;
    // The total area of the element's list.
    virtual TKXCurrency nGetArea(const TQDConstructionElement *element) const = 0;
};
