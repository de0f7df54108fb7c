#pragma once

#include "KernelElement.h"

namespace din18599 {

// What lies on the other side of an opaque element.
enum class Adjacency : int { Outside = 0, Unheated = 1, Ground = 2, OtherZone = 3, Adiabatic = 4 };

// Kinds of temperature-correction factor. The values of the fixed kinds and the ground table are
// documented with their sources in the kernel documentation.
enum class FxKind : int {
    OutsideWall = 0,
    Roof = 1,
    CeilingToUnheatedAttic = 2,
    KneeWall = 3,
    ToUnheatedRoom = 4,
    ToLowHeatedRoom = 5,
    GlazedAnnexSingle = 6,
    GlazedAnnexDouble = 7,
    GlazedAnnexLowE = 8,
    LowerBoundaryFlat = 9,
    FloorOnGround = 10,
    HeatedCellarFloor = 11,
    HeatedCellarWall = 12,
    FloorEdgeInsulationHorizontal = 13,
    FloorEdgeInsulationVertical = 14,
};

namespace elementkey {
inline constexpr std::string_view fxKind = "fxKind";
inline constexpr std::string_view thermalResistance = "thermalResistance";        // R of a ground element, m²K/W
inline constexpr std::string_view characteristicDimension = "characteristicDimension"; // B' in m
inline constexpr std::string_view adjacency = "adjacency";
inline constexpr std::string_view adjacentZone = "adjacentZone";
inline constexpr std::string_view adjacentZoneB = "adjacentZoneB";
inline constexpr std::string_view netArea = "netArea";
inline constexpr std::string_view orientation = "orientation";   // azimuth in degrees, 0 north, 180 south
inline constexpr std::string_view inclination = "inclination";   // degrees, 0 horizontal, 90 vertical
inline constexpr std::string_view absorptance = "absorptance";
inline constexpr std::string_view emissivity = "emissivity";
inline constexpr std::string_view uValue = "uValue";
inline constexpr std::string_view thermalBridgeMode = "thermalBridgeMode"; // 0 as the zone, 1 entered
inline constexpr std::string_view thermalBridgeSurcharge = "thermalBridgeSurcharge";
inline constexpr std::string_view construction = "construction";
// results
inline constexpr std::string_view resultFx = "result.fx";
inline constexpr std::string_view resultArea = "result.area";
inline constexpr std::string_view resultCharacteristicLength = "result.characteristicLength";
inline constexpr std::string_view resultHeatTransferAdjacent = "result.heatTransferAdjacent";
inline constexpr std::string_view resultHeatTransferOther = "result.heatTransferOther";
} // namespace elementkey

namespace windowkey {
inline constexpr std::string_view area = "area";
inline constexpr std::string_view width = "width";
inline constexpr std::string_view height = "height";
inline constexpr std::string_view originX = "originX";
inline constexpr std::string_view originY = "originY";
inline constexpr std::string_view frameFactor = "frameFactor";       // transparent share F_F
inline constexpr std::string_view uValue = "uValue";
inline constexpr std::string_view gPerpendicular = "gPerpendicular";
inline constexpr std::string_view glazingClass = "glazingClass";
inline constexpr std::string_view lightTransmission = "lightTransmission";
inline constexpr std::string_view gTotal = "gTotal";
inline constexpr std::string_view sunProtectionType = "sunProtectionType";
inline constexpr std::string_view shadingControl = "shadingControl"; // 0 none, 1 manual, 2 automatic
inline constexpr std::string_view shadingType = "shadingType";
inline constexpr std::string_view shadingFactor = "shadingFactor";   // F_S, standard 0.9
inline constexpr std::string_view obstructionMode = "obstructionMode";
// 1: the glazing is solar-control glazing, 0: it is not; absent: solar control when g⊥ is 0.40 or less
inline constexpr std::string_view solarControlGlazing = "solarControlGlazing";
inline constexpr std::string_view resultArea = "result.area";
} // namespace windowkey

class Window;

// An opaque envelope element of a zone (or an outside door), with its windows, roof domes, flanked roof
// lights, curtain walls and glass roofs.
class OpaqueElement : public KernelElement
{
public:
    // Kinds OpaqueElement and Door.
    OpaqueElement(std::string id, std::string name = {}, ElementKind kind = ElementKind::OpaqueElement)
        : KernelElement(kind, std::move(id), std::move(name)) {}

    Adjacency adjacency() const { return static_cast<Adjacency>(integer(elementkey::adjacency)); }
    // The adjacency with the zone(s) on the other side (for other zones; the second zone is for elements
    // that separate two zones other than their owner).
    void setAdjacency(Adjacency code, std::string zoneId = {}, std::string secondZoneId = {});
    std::string adjacentZone() const { return text(elementkey::adjacentZone); }
    FxKind fxKind() const { return static_cast<FxKind>(integer(elementkey::fxKind)); }
    void setFxKind(FxKind kind) { setInteger(elementkey::fxKind, static_cast<int>(kind)); }
    double netArea() const { return number(elementkey::netArea); }
    void setNetArea(double area) { setNumber(elementkey::netArea, area); }
    double uValue() const { return number(elementkey::uValue); }
    void setUValue(double u) { setNumber(elementkey::uValue, u); }
    double orientation() const { return number(elementkey::orientation); }
    void setOrientation(double azimuth) { setNumber(elementkey::orientation, azimuth); }
    double inclination() const { return number(elementkey::inclination, 90.0); }
    void setInclination(double degrees) { setNumber(elementkey::inclination, degrees); }

    Window *createWindow(ElementKind kind, std::string id, std::string name = {});
    Window *window(std::string_view id) const;
    bool removeWindow(std::string_view id) { return removeChild(id); }
    std::vector<Window *> windows() const;
};

// A window, roof dome, flanked roof light, curtain wall or glass roof; it takes orientation and tilt from its
// opaque element.
class Window : public KernelElement
{
public:
    Window(ElementKind kind, std::string id, std::string name = {}) : KernelElement(kind, std::move(id), std::move(name)) {}

    // The entered area, or width x height when no area is entered.
    double area() const;
    void setArea(double area) { setNumber(windowkey::area, area); }
    double uValue() const { return number(windowkey::uValue); }
    void setUValue(double u) { setNumber(windowkey::uValue, u); }
    double gPerpendicular() const { return number(windowkey::gPerpendicular); }
    void setGPerpendicular(double g) { setNumber(windowkey::gPerpendicular, g); }
    double frameFactor() const { return number(windowkey::frameFactor, 0.7); }
    void setFrameFactor(double f) { setNumber(windowkey::frameFactor, f); }
    double shadingFactor() const { return number(windowkey::shadingFactor, 0.9); }
};

} // namespace din18599
