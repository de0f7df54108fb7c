#include "Envelope.h"

namespace din18599 {

bool isLowerBoundary(FxKind kind)
{
    switch (kind) {
    case FxKind::HeatedCellarFloor:
    case FxKind::FloorOnGround:
    case FxKind::FloorOnGroundGroundWater:
    case FxKind::FloorEdgeInsulationHorizontal:
    case FxKind::FloorEdgeInsulationHorizontalGroundWater:
    case FxKind::FloorEdgeInsulationVertical:
    case FxKind::FloorEdgeInsulationVerticalGroundWater:
    case FxKind::ToUnheatedCellarInsulated:
    case FxKind::ToUnheatedCellar:
    case FxKind::ElevatedFloor:
        return true;
    default:
        return false;
    }
}

bool namesUnheatedSpace(FxKind kind)
{
    switch (kind) {
    case FxKind::CeilingToUnheatedAttic:
    case FxKind::ToUnheatedRoom:
    case FxKind::ToLowHeatedRoom:
    case FxKind::GlazedAnnexSingle:
    case FxKind::GlazedAnnexDouble:
    case FxKind::GlazedAnnexLowE:
    case FxKind::ToUnheatedCellarInsulated:
    case FxKind::ToUnheatedCellar:
        return true;
    default:
        return false;
    }
}

Adjacency OpaqueElement::adjacency() const
{
    // Unset reads as outside air, the model's default.
    switch (static_cast<AdjacencyCode>(integer(elementkey::adjacency, static_cast<int>(AdjacencyCode::OutsideAir)))) {
    case AdjacencyCode::OutsideAir:
        // A separation whose F_x applies arrives as outside air with the F_x kind of the space behind it.
        return namesUnheatedSpace(fxKind()) ? Adjacency::Unheated : Adjacency::Outside;
    case AdjacencyCode::Ground: return Adjacency::Ground;
    case AdjacencyCode::UnheatedSpace: return Adjacency::Unheated;
    case AdjacencyCode::ZoneToZoneWall:
    case AdjacencyCode::ZoneToZoneCeiling:
    case AdjacencyCode::ZoneToUnconditionedZone:
        return adjacentZone().empty() ? Adjacency::Adiabatic : Adjacency::OtherZone;
    default: return Adjacency::Adiabatic;
    }
}

std::string OpaqueElement::adjacentZone() const
{
    const std::string own = parent() ? parent()->id() : std::string();
    for (std::string_view key : {elementkey::adjacentZoneB, elementkey::adjacentZone}) {
        std::string zone = text(key);
        if (!zone.empty() && zone != own)
            return zone;
    }
    return {};
}

double OpaqueElement::orientation() const
{
    const int o = integer(elementkey::orientation, 0);
    return o >= 1 && o <= 8 ? 45.0 * (o - 1) : 0.0;
}

double OpaqueElement::inclination() const
{
    static constexpr double tilt[] = {0.0, 30.0, 45.0, 60.0, 90.0};
    const int i = integer(elementkey::inclination, static_cast<int>(Incline::Vertical));
    return i >= 0 && i <= 4 ? tilt[i] : 90.0;
}

namespace {
constexpr std::string_view kThermalBridgeMode = "thermalBridgeMode";
}

ElementBridgeMode OpaqueElement::thermalBridgeMode() const
{
    const int stored = integer(kThermalBridgeMode, static_cast<int>(ElementBridgeMode::AsZone));
    return stored >= 0 && stored <= static_cast<int>(ElementBridgeMode::AsZone) ? static_cast<ElementBridgeMode>(stored)
                                                                                : ElementBridgeMode::AsZone;
}

void OpaqueElement::setThermalBridgeMode(ElementBridgeMode mode)
{
    setInteger(kThermalBridgeMode, static_cast<int>(mode));
}

void OpaqueElement::clearThermalBridgeMode()
{
    erase(kThermalBridgeMode);
}

double OpaqueElement::thermalBridge(double zoneValue) const
{
    switch (thermalBridgeMode()) {
    case ElementBridgeMode::None:
    case ElementBridgeMode::Detailed: return 0.0;
    case ElementBridgeMode::Standard: return 0.10;
    case ElementBridgeMode::InnerInsulation: return 0.15;
    case ElementBridgeMode::Reduced: return 0.05;
    case ElementBridgeMode::Entered: return number(elementkey::thermalBridgeSurcharge);
    case ElementBridgeMode::AsZone: break;
    }
    return zoneValue;
}

void OpaqueElement::setAdjacency(AdjacencyCode code, std::string zoneId, std::string secondZoneId)
{
    setInteger(elementkey::adjacency, static_cast<int>(code));
    setText(elementkey::adjacentZone, std::move(zoneId));
    if (secondZoneId.empty())
        erase(elementkey::adjacentZoneB);
    else
        setText(elementkey::adjacentZoneB, std::move(secondZoneId));
}

Window *OpaqueElement::createWindow(ElementKind kind, std::string id, std::string name)
{
    if (!isTransparent(kind))
        return nullptr;
    return dynamic_cast<Window *>(createChild(kind, std::move(id), std::move(name)));
}

Window *OpaqueElement::window(std::string_view id) const
{
    KernelElement *c = child(id);
    return c && isTransparent(c->kind()) ? static_cast<Window *>(c) : nullptr;
}

std::vector<Window *> OpaqueElement::windows() const
{
    std::vector<Window *> result;
    for (const auto &c : children())
        if (isTransparent(c->kind()))
            result.push_back(static_cast<Window *>(c.get()));
    return result;
}

double Window::area() const
{
    const double entered = number(windowkey::area);
    if (entered > 0.0)
        return entered;
    return number(windowkey::width) * number(windowkey::height);
}

} // namespace din18599
