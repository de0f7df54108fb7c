#pragma once

#include "ElementKind.h"
#include "TKernelFamilies.h"

// The circuits of the plant: each becomes a circuit of its kind in the building model, the owner of its
// distributions and emissions. The circuit is looked up by its element identifier each time.
class TKernelCircuitBase : public TKernelCircuit
{
    Q_OBJECT
public:
    using TKernelCircuit::TKernelCircuit;

    din18599::KernelElement *oGetKernelElement() const override;
    void pCreateKernelObject() override;
    void pTransferData() override;
    // False without circuit; otherwise true exactly while no building-level emission names the circuit.
    bool bCanCalculate() override;
    void pRemoveFromKernel() override;

protected:
    enum class Temperatures { None, Before, After };
    virtual din18599::ElementKind circuitKind() const = 0;
    // Whether and when (around the geometry) the supply and return temperatures go.
    virtual Temperatures temperatures() const { return Temperatures::Before; }
};

#define KX_KERNEL_CIRCUIT(Name, Kind, Sends)                                                               \
    class Name : public TKernelCircuitBase                                                                 \
    {                                                                                                      \
        Q_OBJECT                                                                                           \
    public:                                                                                                \
        Q_INVOKABLE explicit Name(TKXBusinessObject *modelObject, QObject *owner = nullptr)                \
            : TKernelCircuitBase(modelObject, owner) {}                                                    \
                                                                                                           \
    protected:                                                                                             \
        din18599::ElementKind circuitKind() const override { return din18599::ElementKind::Kind; }         \
        Temperatures temperatures() const override { return Temperatures::Sends; }                         \
    };

KX_KERNEL_CIRCUIT(TKernelCircuitHeatWaterAC, HotWaterAcCircuit, Before)
KX_KERNEL_CIRCUIT(TKernelCircuitHeatWaterChiller, HotWaterChillerCircuit, Before)
KX_KERNEL_CIRCUIT(TKernelCircuitColdWaterAC, ColdWaterAcCircuit, Before)
KX_KERNEL_CIRCUIT(TKernelCircuitHeatAir, HeatAirCircuit, After)
KX_KERNEL_CIRCUIT(TKernelCircuitColdAir, ColdAirCircuit, After)

// The heating circuit sends its temperature level and dissolves its unit links before it goes.
class TKernelCircuitHeating : public TKernelCircuitBase
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKernelCircuitHeating(TKXBusinessObject *modelObject, QObject *owner = nullptr)
        : TKernelCircuitBase(modelObject, owner) {}
    void pTransferData() override;
    void pReadResultsInto(KernelResultLists *container) override;
    void pRemoveFromKernel() override;

protected:
    din18599::ElementKind circuitKind() const override { return din18599::ElementKind::HeatingCircuit; }
};

// The DHW circuit sends no temperatures.
class TKernelCircuitDHW : public TKernelCircuitBase
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKernelCircuitDHW(TKXBusinessObject *modelObject, QObject *owner = nullptr)
        : TKernelCircuitBase(modelObject, owner) {}
    void pReadResultsInto(KernelResultLists *container) override;

protected:
    din18599::ElementKind circuitKind() const override { return din18599::ElementKind::DhwCircuit; }
    Temperatures temperatures() const override { return Temperatures::None; }
};

// The cooling circuit never refuses its deletion.
class TKernelCircuitCooling : public TKernelCircuitBase
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKernelCircuitCooling(TKXBusinessObject *modelObject, QObject *owner = nullptr)
        : TKernelCircuitBase(modelObject, owner) {}
    bool bCanCalculate() override { return true; }
    void pReadResultsInto(KernelResultLists *container) override;

protected:
    din18599::ElementKind circuitKind() const override { return din18599::ElementKind::CoolingCircuit; }
};
