#include "MasterDataFixture.h"
#include "TKXBPFactory.h"

namespace {

using CatalogueFactoryHandleTest = MasterDataFixture;

// The main window's catalogue commands reach the factory through the handle: the style goes on to the
// factory's adapters, out-of-range styles leave it as it was.
TEST_F(CatalogueFactoryHandleTest, StyleGoesOnToTheFactoryAndWindowsWithoutAdaptersShowNothing)
{
    CatalogueFactoryHandle handle(kxCreate<TKXBPFactory>(db));
    for (const auto &[given, kept] : {std::pair{4, 4}, {6, 6}, {7, 6}, {-1, 6}, {0, 0}}) {
        handle.pSetStyle(given);
        EXPECT_EQ(handle.factory()->iGetStyle(), kept) << given;
    }
    // No catalogue windows are registered in this library's tests: every entry point returns quietly.
    handle.pShowMaterials();
    handle.pShowConstructions(nullptr);
    handle.pShowWindows();
    handle.pShowSunProtections();
    EXPECT_EQ(handle.oSelectRenewal(), nullptr);
    handle.pShowContacts();

    CatalogueFactoryHandle empty(nullptr);
    empty.pSetStyle(2);
    empty.pShowMaterials();
    EXPECT_EQ(empty.oSelectRenewal(), nullptr);
}

} // namespace
