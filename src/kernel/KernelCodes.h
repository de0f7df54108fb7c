#pragma once

// The model's enumerations as the kernel's input modes. The tables are in KernelCodes.cpp, one row per model
// value; the kernel's modes are enum types of their own, so a changed code shows at compile time or in the
// tables' test, never as another building computed without warning.

#include "Envelope.h"
#include "enums/KXEnums.h"
#include "Zone.h"

#include <optional>

namespace kernelcodes {

// Each answers the kernel's mode of a model value, nothing for a value the table does not know (a number
// outside the enumeration, read from a damaged file).
std::optional<din18599::CapacityMode> kernelCode(KXEnums::QDCalculateCWirk value);
std::optional<din18599::ThermalBridgeMode> kernelCode(KXEnums::QDThermalBridge value);
std::optional<din18599::OperationMode> kernelCode(KXEnums::QDOperationMode value);
std::optional<din18599::OperationMode> kernelCode(KXEnums::QDOperationModeNonOperatingTimes value);
std::optional<din18599::VentilationType> kernelCode(KXEnums::QDVentilationType value);
// An element's orientation (the model counts south first, the kernel clockwise from north), inclination and
// adjacency.
std::optional<din18599::Orientation> kernelCode(KXEnums::QDOrientations value);
std::optional<din18599::Incline> kernelCode(KXEnums::QDInclines value);
std::optional<din18599::AdjacencyCode> kernelCode(KXEnums::QDAdjacentTo value);
// An element's own thermal-bridge mode ("from the elements" means the zone's surcharge for an element).
std::optional<din18599::ElementBridgeMode> elementBridgeCode(KXEnums::QDThermalBridge value);

} // namespace kernelcodes
