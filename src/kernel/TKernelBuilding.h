#pragma once

#include "TKernelObject.h"

#include <memory>

class TQDEnEVHTResults;

namespace din18599 {
class BuildingModel;
struct TransmissionResult;
} // namespace din18599

// The building's transfer object: holds the kernel's building model, in which the elements of every other
// transfer object of the building live. The values it transfers come with the building's own transfer.
class TKernelBuilding : public TKernelObject
{
    Q_OBJECT
public:
    explicit TKernelBuilding(TKXBusinessObject *modelObject, QObject *owner = nullptr);
    ~TKernelBuilding() override;

    din18599::BuildingModel *oGetModel() const { return m_model.get(); }
    din18599::BuildingModel *oGetBuildingModel() const override { return m_model.get(); }
    din18599::KernelElement *oGetKernelElement() const override;

    void pCreateKernelObject() override;
    // Only while the building model holds no zone may the building go.
    bool bCanCalculate() override;
    void pTransferData() override;
    void pReadKernelValues() override;
    void pReadResults() override;

    // Every generation unit of the building is announced to the building model's supply links; then every
    // circuit's link to a unit passes with its share (nRate in percent as a fraction).
    void pTransferSupplyLinks();
    // The announcement alone; the building calls it after one of its circuits dropped a unit.
    void pTransferGenerationUnits();

    // Year values of the building model's results.
    TKXCurrency nGetPrimaryEnergy() const;
    TKXCurrency nGetFinalEnergy() const;
    TKXCurrency nGetNetEnergy() const;

protected:
    void pDone() override;
    // Net, final and primary energy and the carriers from a building model into a holder's results; the
    // building lists only carriers of the project's energy sources, the reference building every one.
    void pReadEnergyResults(const din18599::BuildingModel &model, bool everyCarrier);
    // The four sizes of the model into the container.
    void pReadSizes(const din18599::BuildingModel &model);
    std::unique_ptr<din18599::BuildingModel> m_model;
};

// The reference building's transfer object: holds the reference model the last run made from the building.
class TKernelRefBuilding : public TKernelBuilding
{
    Q_OBJECT
public:
    explicit TKernelRefBuilding(TKXBusinessObject *modelObject, QObject *owner = nullptr);

    void pSetModel(std::unique_ptr<din18599::BuildingModel> model);
    // Its model comes from the reference step, never made here.
    void pCreateKernelObject() override {}
    bool bCanCalculate() override { return true; }
    void pTransferData() override {}
    void pReadKernelValues() override;
    void pReadResults() override;
    // H'T with f_a, A_AW and A_W of one group of zones.
    static void pReadHTResults(TQDEnEVHTResults *target, const din18599::TransmissionResult *kernel);
};
