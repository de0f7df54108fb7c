#pragma once

#include "KXProperty.h"
#include "TKXBPBasicObject.h"
#include "TKXCurrency.h"

// One building material of the catalogue: the values the U-value and the construction drawing use. The
// setters only store (the generated ones report to nobody at this level): a material is edited in its
// window and saved by it, and a layer saves its material with itself.
class TKXBPMaterial : public TKXBPBasicObject
{
    Q_OBJECT
    KX_PROPERTY(TKXCurrency, nLambda)
    KX_PROPERTY(qint32, iMaterialType_ID)
    KX_PROPERTY(TKXCurrency, nMy1)
    KX_PROPERTY(TKXCurrency, nMy2)
    KX_PROPERTY(TKXCurrency, nRho)
    KX_PROPERTY(TKXCurrency, nSD)
    KX_PROPERTY(bool, bCapillaries)
    KX_PROPERTY(QString, aDescription)
    KX_PROPERTY(QString, aNameAdditional)
    KX_PROPERTY(QString, aInfo)
    KX_PROPERTY(qint32, iCatalog_ID)
    KX_PROPERTY(qint32, iColor)
    KX_PROPERTY(bool, bReadOnly)
public:
    Q_INVOKABLE explicit TKXBPMaterial(QObject *owner = nullptr);

    // The air layers of the U-value calculation are materials of these fixed GUIDs: unventilated with heat
    // flow upwards, horizontal, downwards, then the same three slightly ventilated.
    static const QString kAirUpwards;
    static const QString kAirHorizontal;
    static const QString kAirDownwards;
    static const QString kAirUpwardsVentilated;
    static const QString kAirHorizontalVentilated;
    static const QString kAirDownwardsVentilated;
    static bool bIsAirLayer(const QString &guid);
    static bool bIsVentilatedAirLayer(const QString &guid);

protected:
    void pInit() override;
};

// Base of the catalogue entries a project copies (windows, sun protections, transparent constructions):
// whether the entry may be edited and the catalogue entry a copy was made from.
class TKXBPBasicObjectInstance : public TKXBPBasicObject
{
    Q_OBJECT
    KX_PROPERTY(bool, bReadOnly)
    KX_PROPERTY(QString, aGUID_DB)
public:
    Q_INVOKABLE explicit TKXBPBasicObjectInstance(QObject *owner = nullptr);
};
