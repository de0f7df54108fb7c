#pragma once

#include <memory>
#include <string_view>

namespace din18599 {

class BuildingModel;
class Calculator;
class KernelElement;
class UsageProfile;
class Window;

// The EnEV reference building of a non-residential building: the same geometry, zones, profiles, usage and
// areas with the reference values of the envelope, the lighting and the plant (only for systems the building
// has), calculated by the same calculator. Its values and their sources: docs/din18599/kernel-reference.md.
class ReferenceModule
{
public:
    void init(Calculator &calculator) { m_calculator = &calculator; }
    // Makes and calculates the reference model of a building that has just been calculated, and writes its
    // figures into the building (qP max, each zone's H_T,ref). Step status 0 on success; 1 when no reference
    // model can be made (no zone with a profile and floor area): the answer is then an empty model and the
    // building keeps no reference figures.
    std::unique_ptr<BuildingModel> make(BuildingModel &building);

    static constexpr short kStatusCalculated = 0;
    static constexpr short kStatusNotCalculated = 1;

    // U, g⊥ and τ_D65 of a reference glazing.
    struct Glazing
    {
        double u = 0, g = 0, tau = 0;
    };
    // The reference values of the envelope (Anlage 2 Tabelle 1), by set-point class.
    struct Envelope
    {
        double wall, roof, groundOrUnheated, window, roofWindow, thermalBridge, door;
        Glazing curtainWall;
    };
    static constexpr Envelope kFrom19 = {0.28, 0.20, 0.35, 1.30, 1.40, 0.05, 1.80, {1.40, 0.48, 0.72}};
    static constexpr Envelope kBelow19 = {0.35, 0.35, 0.35, 1.90, 1.90, 0.10, 2.90, {1.90, 0.60, 0.78}};

    // Whether a window's glazing is solar-control glazing: as the window says, else by g⊥ ≤ 0.40 (the bound
    // the program's summer heat protection uses for solar-control glazing).
    static constexpr double kSolarControlG = 0.40;
    static bool hasSolarControlGlazing(const Window &window);

private:
    Calculator *m_calculator = nullptr;
};

// Profile codes (1 for "u01") of the standard profiles, 0 for any other identifier.
int standardProfileNumber(std::string_view profileId);

} // namespace din18599
