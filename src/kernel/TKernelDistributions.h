#pragma once

#include "ElementKind.h"
#include "TKernelFamilies.h"
#include "TKernelOwnedElement.h"
#include "TQDCircuit.h"

using TKernelDistributionElement =
    TKernelOwnedElement<TKernelDistribution, OwnedShape::Alone, din18599::ElementKind::Distribution>;
using TKernelPipeElement = TKernelOwnedElement<TKernelPipe, OwnedShape::ComponentFirst, din18599::ElementKind::Pipe>;
using TKernelPumpElement = TKernelOwnedElement<TKernelPump, OwnedShape::ComponentFirst, din18599::ElementKind::HeatingPump>;

// A circuit's distribution: a distribution element of the owner circuit's element.
class TKernelDistributionBase : public TKernelDistributionElement
{
    Q_OBJECT
public:
    using TKernelDistributionElement::TKernelDistributionElement;

    void pTransferData() override;

protected:
    virtual void pTransferValues(din18599::KernelElement &d, const QObject &model) = 0;
};

#define KX_KERNEL_DISTRIBUTION(Name, Circuit)                                                              \
    class Name : public TKernelDistributionBase                                                            \
    {                                                                                                      \
        Q_OBJECT                                                                                           \
    public:                                                                                                \
        Q_INVOKABLE explicit Name(TKXBusinessObject *modelObject, QObject *owner = nullptr)                \
            : TKernelDistributionBase(modelObject, owner) {}                                               \
        din18599::KernelElement *oGetOwnerElement() const override                                         \
        {                                                                                                  \
            return kerneltransfer::oOwnerElement<Circuit>(oGetDomainObject());                             \
        }                                                                                                  \
                                                                                                           \
    protected:                                                                                             \
        void pTransferValues(din18599::KernelElement &d, const QObject &model) override;                   \
    };

KX_KERNEL_DISTRIBUTION(TKernelDistributionHeating, TQDCircuitHeat)
KX_KERNEL_DISTRIBUTION(TKernelDistributionHeatWaterAC, TQDCircuitHeatWaterAC)
KX_KERNEL_DISTRIBUTION(TKernelDistributionHeatWaterChiller, TQDCircuitHeatWaterChiller)
KX_KERNEL_DISTRIBUTION(TKernelDistributionCooling, TQDCircuitCold)
KX_KERNEL_DISTRIBUTION(TKernelDistributionColdWaterAC, TQDCircuitColdWaterAC)
KX_KERNEL_DISTRIBUTION(TKernelDistributionHeatAir, TQDCircuitHeatAir)
KX_KERNEL_DISTRIBUTION(TKernelDistributionColdAir, TQDCircuitColdAir)

// The DHW distribution also reads the kernel's circulation hours back.
class TKernelDistributionDHW : public TKernelDistributionBase
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKernelDistributionDHW(TKXBusinessObject *modelObject, QObject *owner = nullptr)
        : TKernelDistributionBase(modelObject, owner) {}
    void pReadKernelValues() override;
    din18599::KernelElement *oGetOwnerElement() const override;

protected:
    void pTransferValues(din18599::KernelElement &d, const QObject &model) override;
};

// A pipe section of a heating or DHW distribution, with its building-level pipe component.
class TKernelPipeHeating : public TKernelPipeElement
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKernelPipeHeating(TKXBusinessObject *modelObject, QObject *owner = nullptr)
        : TKernelPipeElement(modelObject, owner) {}

    din18599::KernelElement *oGetOwnerElement() const override;
    void pTransferData() override;
    void pReadKernelValues() override;
};

// Pumps: a pump of the owner's element (a distribution, or the cooling unit for its primary-circuit and
// re-cooling pumps) with its building-level pump component.
class TKernelPumpBase : public TKernelPumpElement
{
    Q_OBJECT
public:
    using TKernelPumpElement::TKernelPumpElement;
};

class TKernelPumpHeating : public TKernelPumpBase
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKernelPumpHeating(TKXBusinessObject *modelObject, QObject *owner = nullptr)
        : TKernelPumpBase(modelObject, owner) {}
    din18599::KernelElement *oGetOwnerElement() const override;
    void pTransferData() override;
    void pReadKernelValues() override;
};

class TKernelPumpColdWater : public TKernelPumpBase
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKernelPumpColdWater(TKXBusinessObject *modelObject, QObject *owner = nullptr)
        : TKernelPumpBase(modelObject, owner) {}
    din18599::KernelElement *oGetOwnerElement() const override;
    void pTransferData() override;
    void pReadKernelValues() override;

protected:
    din18599::ElementKind elementKind() const override { return din18599::ElementKind::ColdWaterPump; }
};

class TKernelPumpPrimaryCircuit : public TKernelPumpColdWater
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKernelPumpPrimaryCircuit(TKXBusinessObject *modelObject, QObject *owner = nullptr)
        : TKernelPumpColdWater(modelObject, owner) {}
    din18599::KernelElement *oGetOwnerElement() const override;

protected:
    din18599::ElementKind elementKind() const override { return din18599::ElementKind::PrimaryCircuitPump; }
};

// The re-cooling pump also tells the chiller above it how it is re-cooled.
class TKernelPumpReCooling : public TKernelPumpColdWater
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKernelPumpReCooling(TKXBusinessObject *modelObject, QObject *owner = nullptr)
        : TKernelPumpColdWater(modelObject, owner) {}
    din18599::KernelElement *oGetOwnerElement() const override;
    void pTransferData() override;

protected:
    din18599::ElementKind elementKind() const override { return din18599::ElementKind::RecoolingPump; }
};
