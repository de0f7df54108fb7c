#pragma once

#include "TKXBPMaterial.h"

// A window of the catalogue: U-value, frame factor, light transmittance and pollution factor.
class TKXBPWindow : public TKXBPBasicObjectInstance
{
    Q_OBJECT
    KX_PROPERTY(TKXCurrency, nUValue)
    KX_PROPERTY(TKXCurrency, nF_F)
    KX_PROPERTY(TKXCurrency, ntD65)
    KX_PROPERTY(TKXCurrency, nK2)
    KX_PROPERTY(QString, aDescription)
public:
    Q_INVOKABLE explicit TKXBPWindow(QObject *owner = nullptr);

protected:
    void pInit() override;
};

// A sun protection of the catalogue: its kind, activation, system and light factor.
class TKXBPSunProtection : public TKXBPBasicObjectInstance
{
    Q_OBJECT
    KX_PROPERTY(qint32, eTypeSolarProtection)
    KX_PROPERTY(qint32, eControlShadingDevice)
    KX_PROPERTY(qint32, eShadingType)
    KX_PROPERTY(TKXCurrency, nC_TL_Vers_SA)
    KX_PROPERTY(QString, aDescription)
public:
    Q_INVOKABLE explicit TKXBPSunProtection(QObject *owner = nullptr);

protected:
    void pInit() override;
};

// A transparent construction (glazing with frame and sun protection). The U-value is the stored one until
// its calculation is part of the class; the g-values are the entered ones.
class TKXBPTransparentConstruction : public TKXBPBasicObjectInstance
{
    Q_OBJECT
    KX_PROPERTY_READONLY(TKXCurrency, nC_TL_Vers_Sa)
    KX_PROPERTY(qint32, eGlazing)
    KX_PROPERTY_DEFAULT(TKXCurrency, nUR, TKXCurrency(2.2))
    KX_PROPERTY_DEFAULT(TKXCurrency, nK2, TKXCurrency(0.9))
    KX_PROPERTY_DEFAULT(TKXCurrency, nF_F, TKXCurrency(70))
    KX_PROPERTY(TKXCurrency, nUValue)
    KX_PROPERTY(qint32, eSunProtection)
    KX_PROPERTY(qint32, eTypeSolarProtection)
    KX_PROPERTY(qint32, eShadingType)
    KX_PROPERTY(qint32, eControlShadingDevice)
    KX_PROPERTY(TKXCurrency, nG_tot)
    KX_PROPERTY(TKXCurrency, nG_Perpendicular)
    KX_PROPERTY(bool, bUValueUserDefined)
    KX_PROPERTY(bool, bGValueUserDefined)
public:
    Q_INVOKABLE explicit TKXBPTransparentConstruction(QObject *owner = nullptr);
};
