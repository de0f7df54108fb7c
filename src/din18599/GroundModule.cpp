#include "GroundModule.h"

#include "BuildingModel.h"

#include <algorithm>

namespace din18599 {

namespace {
bool isGroundFloor(FxKind kind)
{
    switch (kind) {
    case FxKind::FloorOnGround:
    case FxKind::FloorOnGroundGroundWater:
    case FxKind::HeatedCellarFloor:
    case FxKind::FloorEdgeInsulationHorizontal:
    case FxKind::FloorEdgeInsulationHorizontalGroundWater:
    case FxKind::FloorEdgeInsulationVertical:
    case FxKind::FloorEdgeInsulationVerticalGroundWater:
        return true;
    default:
        return false;
    }
}

// Kinds whose factor depends on B' (and on the floor's resistance): the ground floors and the cellar ceilings.
bool dependsOnDimension(FxKind kind)
{
    return isGroundFloor(kind) || kind == FxKind::ToUnheatedCellarInsulated || kind == FxKind::ToUnheatedCellar;
}

// The three values of a row for B' below 5 m, from 5 m to 10 m, above 10 m.
double byBand(double bPrime, double a, double b, double c)
{
    if (bPrime <= 0.0 || bPrime < 5.0)
        return a;
    return bPrime <= 10.0 ? b : c;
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
    case FxKind::GlazedAnnexSingle:
        return 0.8;
    case FxKind::GlazedAnnexDouble:
        return 0.7;
    case FxKind::ToUnheatedRoom:
    case FxKind::GlazedAnnexLowE:
        return 0.5;
    case FxKind::ToLowHeatedRoom:
        return 0.35;
    case FxKind::ElevatedFloor:
        return 0.9;
    case FxKind::ToUnheatedCellarInsulated:
    case FxKind::ToUnheatedCellar:
    case FxKind::HeatedCellarWall:
    case FxKind::HeatedCellarFloor:
        return groundFactor(kind, 0.0, 0.0);
    default:
        break;
    }
    // Kinds that do not name the adjacency: to unheated rooms 0.5, to the ground the flat lower boundary 0.6.
    if (isGroundFloor(kind))
        return groundFactor(kind, 0.0, 0.0);
    return adjacency == Adjacency::Unheated ? 0.5 : 0.6;
}

double GroundModule::groundFactor(FxKind kind, double bPrime, double resistance)
{
    const bool insulated = resistance > 1.0;
    switch (kind) {
    case FxKind::FloorOnGround:
        return insulated ? byBand(bPrime, 0.60, 0.50, 0.35) : byBand(bPrime, 0.45, 0.40, 0.25);
    case FxKind::FloorOnGroundGroundWater:
    case FxKind::FloorEdgeInsulationHorizontalGroundWater:
    case FxKind::FloorEdgeInsulationVerticalGroundWater:
        // Ground water raises the factor by 15 % (DIN V 18599-2, Tabelle 5, footnote).
        return 1.15 * groundFactor(static_cast<FxKind>(static_cast<int>(kind) - 1), bPrime, resistance);
    case FxKind::HeatedCellarFloor:
        return insulated ? byBand(bPrime, 0.45, 0.40, 0.35) : byBand(bPrime, 0.30, 0.25, 0.20);
    case FxKind::HeatedCellarWall:
        return insulated ? 0.60 : 0.40;
    case FxKind::FloorEdgeInsulationHorizontal:
        return byBand(bPrime, 0.30, 0.25, 0.20);
    case FxKind::FloorEdgeInsulationVertical:
        return byBand(bPrime, 0.25, 0.20, 0.15);
    case FxKind::ToUnheatedCellarInsulated:
        return byBand(bPrime, 0.55, 0.50, 0.45);
    case FxKind::ToUnheatedCellar:
        return byBand(bPrime, 0.70, 0.65, 0.55);
    case FxKind::ElevatedFloor:
        return 0.9;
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
    if (element.adjacency() == Adjacency::Ground ||
        (element.adjacency() == Adjacency::Unheated && dependsOnDimension(element.fxKind()))) {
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
