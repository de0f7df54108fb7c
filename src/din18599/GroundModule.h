#pragma once

#include "Envelope.h"

namespace din18599 {

class BuildingModel;
class Zone;

// Temperature-correction factors of elements against the ground and unheated spaces. The ground
// factors follow the B'-table (characteristic dimension B' = A_G / (0.5 P) and thermal resistance).
class GroundModule
{
public:
    // Writes Fx and B' back into every ground element of the building.
    void run(BuildingModel &building, bool certificationMode);

    // Fx for an element kind against its adjacency; bPrime <= 0 means unknown (treated as B' < 5 m).
    static double fixedFactor(FxKind kind, Adjacency adjacency);
    static double groundFactor(FxKind kind, double bPrime, double resistance);
    // B' of a zone's floor against the ground, 0 when the zone gives no perimeter.
    static double characteristicDimension(const Zone &zone);
    // The factor of one element, writing Fx and B' into its results.
    static double resolve(OpaqueElement &element, const Zone &zone);
};

} // namespace din18599
