// The tables that turn the model's enumerations into the kernel's modes: every value the model knows has a
// row, and the rows say what the pages mean.
#include "KernelCodes.h"

#include <QMetaEnum>

#include <gtest/gtest.h>

using namespace din18599;
namespace E = KXEnums;

namespace {

// Every key of the model's enumeration finds a kernel mode.
template <typename Model, typename Lookup>
void everyValueHasARow(Lookup lookUp)
{
    const QMetaEnum meta = QMetaEnum::fromType<Model>();
    ASSERT_GT(meta.keyCount(), 0);
    for (int i = 0; i < meta.keyCount(); ++i)
        EXPECT_TRUE(lookUp(static_cast<Model>(meta.value(i))).has_value()) << meta.name() << "::" << meta.key(i);
}

} // namespace

TEST(KernelCodes, EveryModelValueHasARow)
{
    everyValueHasARow<E::QDCalculateCWirk>([](auto v) { return kernelcodes::kernelCode(v); });
    everyValueHasARow<E::QDThermalBridge>([](auto v) { return kernelcodes::kernelCode(v); });
    everyValueHasARow<E::QDThermalBridge>([](auto v) { return kernelcodes::elementBridgeCode(v); });
    everyValueHasARow<E::QDOperationMode>([](auto v) { return kernelcodes::kernelCode(v); });
    everyValueHasARow<E::QDOperationModeNonOperatingTimes>([](auto v) { return kernelcodes::kernelCode(v); });
    everyValueHasARow<E::QDVentilationType>([](auto v) { return kernelcodes::kernelCode(v); });
    everyValueHasARow<E::QDOrientations>([](auto v) { return kernelcodes::kernelCode(v); });
    everyValueHasARow<E::QDInclines>([](auto v) { return kernelcodes::kernelCode(v); });
    everyValueHasARow<E::QDAdjacentTo>([](auto v) { return kernelcodes::kernelCode(v); });
}

TEST(KernelCodes, RowsMeanWhatThePagesSay)
{
    EXPECT_EQ(kernelcodes::kernelCode(E::QDCalculateCWirk::UserDefined), CapacityMode::Entered);
    EXPECT_EQ(kernelcodes::kernelCode(E::QDCalculateCWirk::Heavy), CapacityMode::Heavy);
    EXPECT_EQ(kernelcodes::kernelCode(E::QDThermalBridge::Supplement2_005), ThermalBridgeMode::Reduced);
    EXPECT_EQ(kernelcodes::kernelCode(E::QDThermalBridge::ByElements), ThermalBridgeMode::ByElements);
    // For an element, "from the elements" is its own zone's surcharge.
    EXPECT_EQ(kernelcodes::elementBridgeCode(E::QDThermalBridge::ByElements), ElementBridgeMode::AsZone);
    EXPECT_EQ(kernelcodes::elementBridgeCode(E::QDThermalBridge::UserDefined), ElementBridgeMode::Entered);
    EXPECT_EQ(kernelcodes::kernelCode(E::QDOperationMode::SwitchOff), OperationMode::ShutDown);
    EXPECT_EQ(kernelcodes::kernelCode(E::QDOperationModeNonOperatingTimes::Setback), OperationMode::SetBack);
    EXPECT_EQ(kernelcodes::kernelCode(E::QDVentilationType::Supply), VentilationType::Supply);
    EXPECT_EQ(kernelcodes::kernelCode(E::QDVentilationType::SupplyExhaustPartial), VentilationType::SupplyExhaustPartial);
    // The pages count orientations from south ("Süd" 1 … "Nord" 8); the kernel clockwise from north.
    struct Compass { E::QDOrientations model; Orientation kernel; };
    for (const Compass &c : {Compass{E::QDOrientations::oSouth, Orientation::South}, Compass{E::QDOrientations::oNorth, Orientation::North},
                             Compass{E::QDOrientations::oEast, Orientation::East}, Compass{E::QDOrientations::oWest, Orientation::West},
                             Compass{E::QDOrientations::oNorthEast, Orientation::NorthEast},
                             Compass{E::QDOrientations::oSouthWest, Orientation::SouthWest},
                             Compass{E::QDOrientations::oNone, Orientation::None}})
        EXPECT_EQ(kernelcodes::kernelCode(c.model), c.kernel) << int(c.model);
    EXPECT_EQ(kernelcodes::kernelCode(E::QDInclines::Deg45), Incline::Deg45);
    EXPECT_EQ(kernelcodes::kernelCode(E::QDAdjacentTo::UnheatedSpace), AdjacencyCode::UnheatedSpace);
    // A number outside the enumeration (a damaged file) has no row; the bridge then sends the kernel's default.
    EXPECT_FALSE(kernelcodes::kernelCode(static_cast<E::QDVentilationType>(4)).has_value());
    EXPECT_FALSE(kernelcodes::kernelCode(static_cast<E::QDCalculateCWirk>(9)).has_value());
}
