#include "DormerDialogFixture.h"

#include "ScriptedDialogs.h"
#include "SkipWithoutGl.h"
#include "TPanelBCViewerD3D.h"

#include <gtest/gtest.h>

namespace {

using DormerDialogView = DormerDialogFixture;

// The dialog's own view, drawn for real beside the view of the assistant's page: each keeps the box of what
// it shows, and the dialog's view stays still under the mouse.
TEST_F(DormerDialogView, TheDialogsViewAndThePagesViewKeepTheirOwnBoxes)
{
    ScriptedDialogs dialogs;
    TPanelBCViewerD3D page;
    page.setRotationEnabled(true);
    page.resize(300, 300);
    part->pRebuild();
    page.pShowBuildingContainer(part->oGetBuildingBody());
    const Scene building = page.scene();
    ASSERT_FALSE(building.triangles.empty());

    ASSERT_TRUE(show());
    TPanelBCViewerD3D *view = form->oGetView();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->parentWidget(), find<QWidget>("AdvPanel_View"));
    EXPECT_FALSE(view->rotationEnabled());
    EXPECT_TRUE(page.rotationEnabled());
    if (!view->hasOpenGL() || !page.hasOpenGL())
        SKIP_WITHOUT_GL("the views found no OpenGL");

    // The dormer is far smaller than the building: its box gives another scale and centre.
    EXPECT_NE(view->scene().scale, building.scale);
    EXPECT_NE(view->scene().boxMax, building.boxMax);
    EXPECT_EQ(page.scene().scale, building.scale);
    EXPECT_EQ(page.scene().boxMin, building.boxMin);
    EXPECT_EQ(page.scene().boxMax, building.boxMax);
    EXPECT_FALSE(view->grabScene().isNull());
    EXPECT_FALSE(page.grabScene().isNull());

    // A new type rebuilds the dormer: the dialog's box follows, the page's stays.
    const Scene gable = view->scene();
    form->findChild<QAction *>(QStringLiteral("mnItem_Spitzgaube"))->trigger();
    EXPECT_NE(view->scene().boxMax, gable.boxMax);
    EXPECT_EQ(page.scene().boxMax, building.boxMax);
    EXPECT_EQ(page.scene().scale, building.scale);
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

} // namespace
