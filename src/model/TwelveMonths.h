#pragma once

#include "TKXCurrency.h"

// Twelve monthly fixed-point values, index 0 for January. Indexes outside the year read 0 and are not
// written, so callers never check the range themselves.
struct TwelveMonths
{
    static bool bInYear(int index) { return index >= 0 && index < 12; }
    TKXCurrency get(int index) const { return bInYear(index) ? values[index] : TKXCurrency(); }
    // False, and nothing stored, outside the year.
    bool set(int index, TKXCurrency value)
    {
        if (!bInYear(index))
            return false;
        values[index] = value;
        return true;
    }
    void clear()
    {
        for (TKXCurrency &value : values)
            value = TKXCurrency();
    }

    TKXCurrency values[12];
};

// Read and write accessors of one month of a class with GetByIndex/SetByIndex.
#define KX_MONTH_ACCESSORS(Name, Index) \
    TKXCurrency Get##Name() const { return GetByIndex(Index); } \
    void Set##Name(TKXCurrency value) { SetByIndex(Index, value); }
