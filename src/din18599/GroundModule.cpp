#include "GroundModule.h"

#include "BuildingModel.h"

#include <algorithm>

namespace din18599 {

namespace {
bool isGroundFloor(FxKind kind)
{
    return kind == FxKind::FloorOnGround || kind == FxKind::HeatedCellarFloor || kind == FxKind::LowerBoundaryFlat ||
           kind == FxKind::FloorEdgeInsulationHorizontal || kind == FxKind::FloorEdgeInsulationVertical;
}
} // namespace

double GroundModule::fixedFactor(FxKind kind, Adjacency adjacency)
{
    if (adjacency == Adjacency::Outside || adjacency == Adjacency::OtherZone)
        return 1.0;
    if (adjacency == Adjacency::Adiabatic)
        return 0.0;
    switch (kind) {
    case FxKind::CeilingToUnheatedAttic:
    case FxKind::KneeWall:
    case FxKind::GlazedAnnexSingle:
        return 0.8;
    case FxKind::GlazedAnnexDouble:
        return 0.7;
    case FxKind::ToUnheatedRoom:
    case FxKind::GlazedAnnexLowE:
        return 0.5;
    case FxKind::ToLowHeatedRoom:
        return 0.35;
    case FxKind::LowerBoundaryFlat:
        return 0.6;
    default:
        break;
    }
    // Kinds that do not name the adjacency: to unheated rooms 0.5, to the ground the flat lower boundary.
    return adjacency == Adjacency::Unheated ? 0.5 : 0.6;
}

double GroundModule::groundFactor(FxKind kind, double bPrime, double resistance)
{
    const bool insulated = resistance > 1.0;
    const int band = bPrime <= 0.0 || bPrime < 5.0 ? 0 : bPrime <= 10.0 ? 1 : 2;
    switch (kind) {
    case FxKind::FloorOnGround: {
        static constexpr double table[3][2] = {{0.45, 0.60}, {0.40, 0.50}, {0.25, 0.35}};
        return table[band][insulated ? 1 : 0];
    }
    case FxKind::HeatedCellarFloor: {
        static constexpr double table[3][2] = {{0.30, 0.45}, {0.25, 0.40}, {0.20, 0.35}};
        return table[band][insulated ? 1 : 0];
    }
    case FxKind::HeatedCellarWall:
        return insulated ? 0.60 : 0.40;
    case FxKind::FloorEdgeInsulationHorizontal:
        return 0.30;
    case FxKind::FloorEdgeInsulationVertical:
        return 0.25;
    default:
        return fixedFactor(kind, Adjacency::Ground);
    }
}

double GroundModule::characteristicDimension(const Zone &zone)
{
    const double perimeter = zone.ground().number("floorPerimeter");
    if (perimeter <= 0.0)
        return 0.0;
    double floorArea = 0.0;
    for (const OpaqueElement *e : zone.elements())
        if (e->adjacency() == Adjacency::Ground && isGroundFloor(e->fxKind()))
            floorArea += e->netArea();
    return floorArea / (0.5 * perimeter);
}

double GroundModule::resolve(OpaqueElement &element, const Zone &zone)
{
    double fx = fixedFactor(element.fxKind(), element.adjacency());
    if (element.adjacency() == Adjacency::Ground) {
        double bPrime = element.number(elementkey::characteristicDimension);
        if (bPrime <= 0.0)
            bPrime = characteristicDimension(zone);
        double resistance = element.number(elementkey::thermalResistance);
        if (resistance <= 0.0 && element.uValue() > 0.0) {
            // Inner surface resistance downwards for floors, horizontal for walls; none on the ground side.
            const double inner = element.fxKind() == FxKind::HeatedCellarWall ? 0.13 : 0.17;
            resistance = std::max(0.0, 1.0 / element.uValue() - inner);
        }
        fx = groundFactor(element.fxKind(), bPrime, resistance);
        element.setNumber(elementkey::resultCharacteristicLength, bPrime);
    }
    element.setNumber(elementkey::resultFx, fx);
    return fx;
}

void GroundModule::run(BuildingModel &building, bool /*certificationMode*/)
{
    for (Zone *zone : building.zones())
        for (OpaqueElement *element : zone->elements())
            resolve(*element, *zone);
}

} // namespace din18599
