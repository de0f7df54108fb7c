#pragma once

#include "ElementKind.h"
#include "KernelTransferRules.h"
#include "TKernelFamilies.h"
#include "TQDCircuit.h"

// An emission: an emission of its circuit's element, paired with a building-level emission component of
// the same identifier. It tells the kernel the zone (or air-handling unit) it serves and with which share.
class TKernelEmissionBase : public TKernelEmission
{
    Q_OBJECT
public:
    using TKernelEmission::TKernelEmission;

    // The element of the owner circuit; nil without circuit or element.
    virtual din18599::KernelElement *oGetCircuitElement() const = 0;
    din18599::KernelElement *oGetKernelElement() const override;
    din18599::KernelElement *oGetComponent() const;
    void pCreateKernelObject() override;
    void pTransferData() override;
    // The emission and its component leave the kernel (the component also stops serving its zones).
    void pRemoveFromKernel() override;

protected:
    // The kind of the emission and its component; Count for none.
    virtual din18599::ElementKind emissionKind() const = 0;
    virtual void pTransferValues(din18599::KernelElement &e, din18599::KernelElement *component) {}
    // The served zone's share: the zone named by aDemandZone.
    void pSendZoneShare();
    // Drops the emission and its component.
    void pDropEmission();
    void pMakeEmission();
};

#define KX_KERNEL_EMISSION(Name, Circuit, Kind)                                                            \
    class Name : public TKernelEmissionBase                                                                \
    {                                                                                                      \
        Q_OBJECT                                                                                           \
    public:                                                                                                \
        Q_INVOKABLE explicit Name(TKXBusinessObject *modelObject, QObject *owner = nullptr)                \
            : TKernelEmissionBase(modelObject, owner) {}                                                   \
        void pReadKernelValues() override;                                                                 \
                                                                                                           \
    protected:                                                                                             \
        din18599::KernelElement *oGetCircuitElement() const override                                       \
        {                                                                                                  \
            return kerneltransfer::oOwnerElement<Circuit>(oGetDomainObject());                             \
        }                                                                                                  \
        din18599::ElementKind emissionKind() const override { return din18599::ElementKind::Kind; }        \
        void pTransferValues(din18599::KernelElement &e, din18599::KernelElement *component) override;     \
    };

KX_KERNEL_EMISSION(TKernelEmissionCooling, TQDCircuitCold, CoolingEmission)
KX_KERNEL_EMISSION(TKernelEmissionHeatAir, TQDCircuitHeatAir, HeatAirEmission)
KX_KERNEL_EMISSION(TKernelEmissionColdAir, TQDCircuitColdAir, ColdAirEmission)
KX_KERNEL_EMISSION(TKernelEmissionDHW, TQDCircuitDHW, DhwEmission)
KX_KERNEL_EMISSION(TKernelEmissionColdWaterAC, TQDCircuitColdWaterAC, ColdWaterAcEmission)
KX_KERNEL_EMISSION(TKernelEmissionHeatWaterAC, TQDCircuitHeatWaterAC, HotWaterAcEmission)
KX_KERNEL_EMISSION(TKernelEmissionHeatWaterChiller, TQDCircuitHeatWaterChiller, HotWaterChillerEmission)

// The heating emission's kind follows its emission type and hall type; a change makes it anew.
class TKernelEmissionHeating : public TKernelEmissionBase
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKernelEmissionHeating(TKXBusinessObject *modelObject, QObject *owner = nullptr)
        : TKernelEmissionBase(modelObject, owner) {}
    // Drops the emission and makes it anew for the current emission and hall type.
    void pCreateKernelEmission() override;
    // The kernel's kind of a heating emission of that type and hall type (TQDEmissionType, TQDHallEmissionType
    // ordinals); Count for none.
    static din18599::ElementKind kindOf(int emissionType, int hallType);

protected:
    din18599::KernelElement *oGetCircuitElement() const override
    {
        return kerneltransfer::oOwnerElement<TQDCircuitHeat>(oGetDomainObject());
    }
    din18599::ElementKind emissionKind() const override;
    void pTransferValues(din18599::KernelElement &e, din18599::KernelElement *component) override;
};
