#include "ReferenceModule.h"

#include "BuildingModel.h"
#include "Calculator.h"
#include "KernelError.h"

namespace din18599 {

std::unique_ptr<BuildingModel> ReferenceModule::make(const BuildingModel &building)
{
    if (!m_calculator)
        throw KernelError("The reference module is not initialised");
    auto reference = std::make_unique<BuildingModel>(building.id() + "#reference", building.name());
    m_calculator->events().setRefStepStatus(kStatusNotCalculated);
    return reference;
}

} // namespace din18599
