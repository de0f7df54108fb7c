#pragma once

#include "ElementKind.h"
#include "TKernelFamilies.h"

class TQDBasicGU;

// The generation units of the plant: each becomes a unit of its kind in the building model, the owner of
// its generators, storages and (cooling) pumps. The unit is looked up by its element identifier each time,
// so a unit the kernel dropped is never used.
class TKernelGenerationUnitBase : public TKernelGenerationUnit
{
    Q_OBJECT
public:
    using TKernelGenerationUnit::TKernelGenerationUnit;

    din18599::KernelElement *oGetKernelElement() const override;
    TQDBasicGU *oGetUnit() const;
    void pCreateKernelObject() override;
    // False without unit; otherwise true exactly while the unit supplies no circuit.
    bool bCanCalculate() override;
    void pRemoveFromKernel() override;

protected:
    virtual din18599::ElementKind unitKind() const = 0;
};

class TKernelGenerationUnitHeating : public TKernelGenerationUnitBase
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKernelGenerationUnitHeating(TKXBusinessObject *modelObject, QObject *owner = nullptr)
        : TKernelGenerationUnitBase(modelObject, owner) {}
    void pTransferData() override;
    void pReadResultsInto(KernelResultLists *container) override;

protected:
    din18599::ElementKind unitKind() const override { return din18599::ElementKind::HeatingUnit; }
};

class TKernelGenerationUnitDHW : public TKernelGenerationUnitBase
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKernelGenerationUnitDHW(TKXBusinessObject *modelObject, QObject *owner = nullptr)
        : TKernelGenerationUnitBase(modelObject, owner) {}
    void pTransferData() override;
    void pReadResultsInto(KernelResultLists *container) override;

protected:
    din18599::ElementKind unitKind() const override { return din18599::ElementKind::DhwUnit; }
};

class TKernelGenerationUnitCooling : public TKernelGenerationUnitBase
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKernelGenerationUnitCooling(TKXBusinessObject *modelObject, QObject *owner = nullptr)
        : TKernelGenerationUnitBase(modelObject, owner) {}
    void pTransferData() override;

protected:
    din18599::ElementKind unitKind() const override { return din18599::ElementKind::CoolingUnit; }
};

// The air-handling unit also holds its heat recovery and humidifiers, each while the unit needs it.
class TKernelGenerationUnitACS : public TKernelGenerationUnitBase
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKernelGenerationUnitACS(TKXBusinessObject *modelObject, QObject *owner = nullptr)
        : TKernelGenerationUnitBase(modelObject, owner) {}
    void pTransferData() override;
    void pReadKernelValues() override;

    // The unit's sub-elements; nil while the unit has none.
    din18599::KernelElement *oGetHeatRecovery() const;
    din18599::KernelElement *oGetWaterHumidifier() const;
    din18599::KernelElement *oGetSteamHumidifier() const;

protected:
    din18599::ElementKind unitKind() const override { return din18599::ElementKind::AirConditioningUnit; }

private:
    // The sub-element of the kind, made when needed and missing, dropped when not needed; nil then.
    din18599::KernelElement *oKeepPart(din18599::ElementKind kind, bool needed);
};
