#pragma once

#include "TKernelObject.h"

class TQDLighteningArtificialLight;
class TQDLighteningDomain;
class TQDZone;
namespace din18599 {
class Zone;
}

// A lighting domain of a zone: a lighting-domain element of the zone's element while the zone is conditioned, or
// unconditioned with its lighting calculated. It sends the domain's values, control, room index and the
// elements of its folders (those held as zone elements) as its window list, reads the installed power back and
// lists the domain's monthly lighting energy.
class TKernelLighteningDomain : public TKernelObject
{
    Q_OBJECT
public:
    explicit TKernelLighteningDomain(TKXBusinessObject *modelObject, QObject *owner = nullptr);

    TQDLighteningDomain *oGetDomain() const;
    din18599::KernelElement *oGetKernelElement() const override;

    void pCreateKernelObject() override;
    void pTransferData() override;
    bool bCanCalculate() override { return true; }
    void pReadResultsInto(KernelResultLists *container) override;
    void pReadKernelValues() override;
    void pRemoveFromKernel() override;

    // The domain deletes a listed artificial light: nothing changes in the kernel here (the light's own
    // transfer object takes its element out).
    void pRemoveArtificialLight(TQDLighteningArtificialLight *) {}

private:
    din18599::Zone *oGetKernelZone() const;
    TQDZone *oGetZone() const;
    void pTransferWindows(din18599::KernelElement &domain) const;

    bool m_removed = false;
};

// An artificial light of a lighting domain: a building-level element the domain names.
class TKernelArtificialLight : public TKernelObject
{
    Q_OBJECT
public:
    explicit TKernelArtificialLight(TKXBusinessObject *modelObject, QObject *owner = nullptr);

    TQDLighteningArtificialLight *oGetLight() const;
    din18599::KernelElement *oGetKernelElement() const override;

    void pCreateKernelObject() override;
    void pTransferData() override;
    bool bCanCalculate() override { return true; }
    // The element leaves the kernel with the model object, and the domain no longer names it.
    void pRemoveFromKernel() override;

private:
    bool m_removed = false;
};
