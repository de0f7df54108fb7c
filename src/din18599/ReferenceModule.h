#pragma once

#include <memory>

namespace din18599 {

class BuildingModel;
class Calculator;

// The EnEV reference building. Its derivation (reference U- and g-values, lighting, plant) follows with
// the plant chains; until then make() answers an empty model and reports a non-zero step status, so
// that nobody reads reference results that were never calculated.
class ReferenceModule
{
public:
    void init(Calculator &calculator) { m_calculator = &calculator; }
    std::unique_ptr<BuildingModel> make(const BuildingModel &building);

    static constexpr short kStatusNotCalculated = 1;

private:
    Calculator *m_calculator = nullptr;
};

} // namespace din18599
