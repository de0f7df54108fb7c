#pragma once

#include "KernelData.h"
#include "KernelEvents.h"

#include <filesystem>
#include <string>

namespace din18599 {

class BuildingModel;

// The calculator: owns the kernel data and the event source and calculates building models.
// One calculator serves any number of building models.
class Calculator
{
public:
    // Loads the data folder. The password is accepted for interface compatibility: our data are not secret.
    void init(const std::filesystem::path &dataFolder, const std::string &unused = {}, const std::string &password = {});
    // Forgets the state of the previous run (message numbering, reference status).
    void reset();
    // Calculates the zone balances of the building and fills its results; throws KernelError when the
    // calculator is not initialised. Problems of the model are posted as events.
    void calculate(BuildingModel &building);
    // Completes a run: building sums and geometry read-back.
    void finish(BuildingModel &building);
    void shutdown();

    std::string version() const;
    bool isInitialised() const { return m_initialised; }

    KernelEventSource &events() { return m_events; }
    const KernelData &library() const { return m_data; }
    // A standard profile of the library by identifier, or nullptr.
    const UsageProfile *profile(std::string_view id) const { return m_data.profile(id); }

    // At most this many passes of the system-gain iteration, and the relative change that ends it.
    static constexpr int kMaxIterations = 10;
    static constexpr double kIterationTolerance = 1e-3;

private:
    void post(EventKind kind, std::string code, std::string elementId, std::string objectName, std::string header,
              std::string message);
    void checkSupplyLinks(BuildingModel &building);
    void fillDhwReferences(BuildingModel &building);
    void fillRequirementFigures(BuildingModel &building);

    KernelData m_data;
    KernelEventSource m_events;
    bool m_initialised = false;
    int m_errors = 0; // errors posted by the running calculation
};

} // namespace din18599
