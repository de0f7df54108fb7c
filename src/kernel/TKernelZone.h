#pragma once

#include "TKernelObject.h"

#include <QStringList>

#include <string>

class TQDZone;
class TQDZoneResultP3;

namespace din18599 {
class Zone;
struct AirHandlingResult;
struct ZoneResults;
} // namespace din18599

// A zone's transfer object: makes the zone element in the building model, pushes the zone's geometry,
// conditioning, operation, profile reference, holidays and ground data, and reads the zone's energy, balance,
// EnEV and air-handling results back after a run. It also answers the zone's read-outs (energy year values,
// the related zones and pairs).
class TKernelZone : public TKernelObject, public ZoneKernelReadOuts
{
    Q_OBJECT
public:
    explicit TKernelZone(TKXBusinessObject *modelObject, QObject *owner = nullptr);

    TQDZone *oGetZone() const;
    // The zone element, looked up in the building model each time: nil before creation and after removal.
    din18599::Zone *oGetKernelZone() const;
    din18599::KernelElement *oGetKernelElement() const override;

    void pCreateKernelObject() override;
    void pTransferData() override;
    // False without zone element or while emission components still serve it.
    bool bCanCalculate() override;
    void pRemoveFromKernel() override;
    void pReadResults() override;
    void pReadKernelValues() override;

    // Year values of the zone's results; 0 without zone element.
    TKXCurrency nGetNetEnergy() const override;
    TKXCurrency nGetFinalEnergy() const override;
    TKXCurrency nGetPrimaryEnergy() const override;
    // The related elements the last run found for the zone, as "identifier=value" lines.
    void pReadResultArray(QStringList &lines) const override;
    // The building model's entry for the pair (other object, this zone); all 0 without one.
    void pGetPairValues(const TQDObject *other, TKXCurrency &supplyFlow, TKXCurrency &exhaustFlow,
                        qint32 &sharedElements, qint32 &coveredDhw) const override;

    // The air-handling results into the zone's P3 result object.
    static void pReadP3Results(TQDZoneResultP3 *target, const din18599::AirHandlingResult &kernel);

protected:
    void pDone() override;

private:
    void pTransferGround(din18599::Zone &kernel, const TQDZone &zone) const;
    void pReadEnEVResults(const din18599::ZoneResults &results);

    std::string m_zoneId;
    bool m_removed = false; // taken out of the kernel: a later transfer must not bring it back
};
