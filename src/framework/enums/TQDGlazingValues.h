#pragma once

#include "TKXCurrency.h"
#include "TKXObject.h"

// The glazing value tables: total solar energy transmittance by glazing and sun protection, glazing factor
// and light transmittance by glazing. Construction elements and transparent constructions keep one each.
// A glazing or sun protection outside the tables answers 0.
class TQDGlazingValues : public TKXObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDGlazingValues(QObject *owner = nullptr) : TKXObject(owner) {}

    // iGlazing: ordinal of TQDGlazing (0 to 11); iSunProtection: ordinal of TQDSunProtection (0 to 13, 0 is
    // the glazing alone).
    static TKXCurrency nGetGValue(int iGlazing, int iSunProtection);
    static TKXCurrency nGetGlazingFactor(int iGlazing);
    static TKXCurrency nGetLightTransmittance(int iGlazing);
};
