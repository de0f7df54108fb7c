#include "KernelCodes.h"

#include <cstddef>

namespace kernelcodes {

namespace {

using namespace din18599;
namespace E = KXEnums;

template <typename Model, typename Kernel>
struct Row
{
    Model model;
    Kernel kernel;
};

template <typename Model, typename Kernel, std::size_t N>
std::optional<Kernel> lookUp(const Row<Model, Kernel> (&rows)[N], Model value)
{
    for (const Row<Model, Kernel> &row : rows)
        if (row.model == value)
            return row.kernel;
    return std::nullopt;
}

constexpr Row<E::QDCalculateCWirk, CapacityMode> kCapacity[] = {
    {E::QDCalculateCWirk::UserDefined, CapacityMode::Entered},
    {E::QDCalculateCWirk::Light, CapacityMode::Light},
    {E::QDCalculateCWirk::Medium, CapacityMode::Medium},
    {E::QDCalculateCWirk::Heavy, CapacityMode::Heavy},
};

constexpr Row<E::QDThermalBridge, ThermalBridgeMode> kZoneBridge[] = {
    {E::QDThermalBridge::NotConsidered, ThermalBridgeMode::None},
    {E::QDThermalBridge::Standard010, ThermalBridgeMode::Standard},
    {E::QDThermalBridge::InnerInsulation015, ThermalBridgeMode::InnerInsulation},
    {E::QDThermalBridge::Supplement2_005, ThermalBridgeMode::Reduced},
    {E::QDThermalBridge::UserDefined, ThermalBridgeMode::Entered},
    {E::QDThermalBridge::Detailed, ThermalBridgeMode::Detailed},
    {E::QDThermalBridge::ByElements, ThermalBridgeMode::ByElements},
};

constexpr Row<E::QDThermalBridge, ElementBridgeMode> kElementBridge[] = {
    {E::QDThermalBridge::NotConsidered, ElementBridgeMode::None},
    {E::QDThermalBridge::Standard010, ElementBridgeMode::Standard},
    {E::QDThermalBridge::InnerInsulation015, ElementBridgeMode::InnerInsulation},
    {E::QDThermalBridge::Supplement2_005, ElementBridgeMode::Reduced},
    {E::QDThermalBridge::UserDefined, ElementBridgeMode::Entered},
    {E::QDThermalBridge::Detailed, ElementBridgeMode::Detailed},
    {E::QDThermalBridge::ByElements, ElementBridgeMode::AsZone},
};

constexpr Row<E::QDOperationMode, OperationMode> kOperation[] = {
    {E::QDOperationMode::Continuous, OperationMode::Continuous},
    {E::QDOperationMode::Setback, OperationMode::SetBack},
    {E::QDOperationMode::SwitchOff, OperationMode::ShutDown},
};

constexpr Row<E::QDOperationModeNonOperatingTimes, OperationMode> kOperationOutside[] = {
    {E::QDOperationModeNonOperatingTimes::Continuous, OperationMode::Continuous},
    {E::QDOperationModeNonOperatingTimes::Setback, OperationMode::SetBack},
    {E::QDOperationModeNonOperatingTimes::SwitchOff, OperationMode::ShutDown},
};

constexpr Row<E::QDVentilationType, VentilationType> kVentilation[] = {
    {E::QDVentilationType::SupplyPartial, VentilationType::SupplyPartial},
    {E::QDVentilationType::Exhaust, VentilationType::Exhaust},
    {E::QDVentilationType::SupplyExhaustPartial, VentilationType::SupplyExhaustPartial},
    {E::QDVentilationType::SupplyExhaust, VentilationType::SupplyExhaust},
    {E::QDVentilationType::Other, VentilationType::Other},
    {E::QDVentilationType::Supply, VentilationType::Supply},
};

constexpr Row<E::QDOrientations, Orientation> kOrientation[] = {
    {E::QDOrientations::oNone, Orientation::None},
    {E::QDOrientations::oSouth, Orientation::South},
    {E::QDOrientations::oSouthEast, Orientation::SouthEast},
    {E::QDOrientations::oSouthWest, Orientation::SouthWest},
    {E::QDOrientations::oEast, Orientation::East},
    {E::QDOrientations::oWest, Orientation::West},
    {E::QDOrientations::oNorthWest, Orientation::NorthWest},
    {E::QDOrientations::oNorthEast, Orientation::NorthEast},
    {E::QDOrientations::oNorth, Orientation::North},
};

constexpr Row<E::QDInclines, Incline> kIncline[] = {
    {E::QDInclines::Horizontal, Incline::Horizontal},
    {E::QDInclines::Deg30, Incline::Deg30},
    {E::QDInclines::Deg45, Incline::Deg45},
    {E::QDInclines::Deg60, Incline::Deg60},
    {E::QDInclines::Vertical, Incline::Vertical},
};

constexpr Row<E::QDAdjacentTo, AdjacencyCode> kAdjacency[] = {
    {E::QDAdjacentTo::ZoneToZoneWall, AdjacencyCode::ZoneToZoneWall},
    {E::QDAdjacentTo::OutsideAir, AdjacencyCode::OutsideAir},
    {E::QDAdjacentTo::ZoneToZoneCeiling, AdjacencyCode::ZoneToZoneCeiling},
    {E::QDAdjacentTo::Ground, AdjacencyCode::Ground},
    {E::QDAdjacentTo::ZoneToUnconditionedZone, AdjacencyCode::ZoneToUnconditionedZone},
    {E::QDAdjacentTo::UnheatedSpace, AdjacencyCode::UnheatedSpace},
};

} // namespace

std::optional<Orientation> kernelCode(E::QDOrientations value)
{
    return lookUp(kOrientation, value);
}

std::optional<Incline> kernelCode(E::QDInclines value)
{
    return lookUp(kIncline, value);
}

std::optional<AdjacencyCode> kernelCode(E::QDAdjacentTo value)
{
    return lookUp(kAdjacency, value);
}

std::optional<CapacityMode> kernelCode(E::QDCalculateCWirk value)
{
    return lookUp(kCapacity, value);
}

std::optional<ThermalBridgeMode> kernelCode(E::QDThermalBridge value)
{
    return lookUp(kZoneBridge, value);
}

std::optional<OperationMode> kernelCode(E::QDOperationMode value)
{
    return lookUp(kOperation, value);
}

std::optional<OperationMode> kernelCode(E::QDOperationModeNonOperatingTimes value)
{
    return lookUp(kOperationOutside, value);
}

std::optional<VentilationType> kernelCode(E::QDVentilationType value)
{
    return lookUp(kVentilation, value);
}

std::optional<ElementBridgeMode> elementBridgeCode(E::QDThermalBridge value)
{
    return lookUp(kElementBridge, value);
}

} // namespace kernelcodes
