#pragma once

#include "KXProperty.h"
#include "TKXBPBasicObject.h"
#include "TKXCurrency.h"

class TKXBPMaterial;

// One layer of a layered construction (or a sub-layer of an inhomogeneous layer): its own material, a
// thickness, an orientation and a width share beside its siblings. Its children are its sub-layers.
class TKXBPConstructionLayer : public TKXBPBasicObject
{
    Q_OBJECT
    KX_PROPERTY(qint32, iMaterials_ID)
    KX_PROPERTY_DEFAULT(TKXCurrency, nThickness, TKXCurrency(1.0))
    KX_PROPERTY(TKXCurrency, nOrientation)
    KX_PROPERTY_DEFAULT(TKXCurrency, nWidth, TKXCurrency(1.0))
public:
    Q_INVOKABLE explicit TKXBPConstructionLayer(QObject *owner = nullptr);

    TKXBPMaterial *oGetMaterial() const { return m_material; }
    QList<TKXBPConstructionLayer *> subLayers() const;
    // Published values and an own copy of the source's material; sub-layers are the caller's.
    void AssignTo(TKXBPConstructionLayer *target) const;

protected:
    void pInit() override;
    void pDone() override;

private:
    TKXBPMaterial *m_material = nullptr;
};

// A layered construction ("Aufbau"): an ordered stack of layers from the inside to the outside.
class TKXBPConstruction : public TKXBPBasicObject
{
    Q_OBJECT
    KX_PROPERTY(qint32, iConstructionType_ID)
    KX_PROPERTY(qint32, iCatalog_ID)
    KX_PROPERTY(TKXCurrency, nRho)
    KX_PROPERTY(TKXCurrency, nRsi)
    KX_PROPERTY(TKXCurrency, nRse)
    // The stored value until the calculation from the layers is part of the construction.
    KX_PROPERTY(TKXCurrency, nUValue)
    KX_PROPERTY(TKXCurrency, nRValue)
    KX_PROPERTY(TKXCurrency, nFG)
    KX_PROPERTY(TKXCurrency, nFS)
    KX_PROPERTY(TKXCurrency, nFRahmen)
    KX_PROPERTY(QString, aDescription)
    KX_PROPERTY(qint32, iBuildingArea)
    KX_PROPERTY(qint32, iSourceID)
    KX_PROPERTY(bool, bReadOnly)
    KX_PROPERTY(QString, aGUID_DB)
public:
    Q_INVOKABLE explicit TKXBPConstruction(QObject *owner = nullptr);

    QList<TKXBPConstructionLayer *> layers() const;
    // A new layer (or sub-layer below parentLayer) of thickness and width 1.0, bound like the construction.
    TKXBPConstructionLayer *oAddLayer(TKXBPConstructionLayer *parentLayer = nullptr);
    // Published values, then for every layer and sub-layer a new one of the target with an own material.
    void AssignTo(TKXBPConstruction *target) const;
    void Assign(const TKXBPConstruction *source)
    {
        if (source)
            source->AssignTo(this);
    }

protected:
    void pInit() override;
};
