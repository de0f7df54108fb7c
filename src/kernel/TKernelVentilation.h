#pragma once

#include "TKernelObject.h"

class TQDVentilation;
namespace din18599 {
class Zone;
}

// A zone's ventilation: writes air tightness, wind, the air exchange with a neighbour and the mechanical system
// into the ventilation and air-conditioning parts of the zone's element. It makes no element of its own; the
// zone element is the zone's transfer object's, looked up each time.
class TKernelVentilation : public TKernelObject
{
    Q_OBJECT
    // The outside-air flow of the last run per m² of net floor area; the ventilation's nVDot_a reads it.
    Q_PROPERTY(TKXCurrency nVDot_a READ nGetVDot_a)
public:
    explicit TKernelVentilation(TKXBusinessObject *modelObject, QObject *owner = nullptr);

    TQDVentilation *oGetVentilation() const;
    // The zone element of the zone that owns the ventilation; nil without zone or element.
    din18599::Zone *oGetKernelZone() const;
    din18599::KernelElement *oGetKernelElement() const override;

    // Nothing is made: the zone element is the zone's, and the values follow with the first transfer.
    void pCreateKernelObject() override {}
    void pTransferData() override;
    bool bCanCalculate() override { return true; }
    // No value goes back: which kernel value is the standard exhaust flow is not settled.
    void pReadKernelValues() override {}

    // The zone's outside-air volume flow of the last run (m³/h); 0 without zone element.
    TKXCurrency nGetVDot_a() const;

private:
    void pTransferAirExchange(din18599::Zone &zone, TQDVentilation &ventilation) const;
    void pTransferSystem(din18599::Zone &zone, TQDVentilation &ventilation) const;
};
