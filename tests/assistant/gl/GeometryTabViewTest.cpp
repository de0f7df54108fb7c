#include "AssistantFixture.h"

#include "LumoraGeometryTab.h"
#include "SkipWithoutGl.h"
#include "TKXPropertyTree.h"
#include "TPanelBCViewerD3D.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

bool isGreen(QColor c)
{
    return c.green() > 150 && c.red() < 120 && c.blue() < 120;
}

int greenPixels(const QImage &image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += isGreen(QColor(image.pixel(x, y))) ? 1 : 0;
    return n;
}

} // namespace

// The geometry tab with the real view, drawn: the side chosen in the ground-plan tree shows as green walls.
class GeometryTabView : public AssistantFixture
{
};

TEST_F(GeometryTabView, SelectingSideBInTheGroundPlanTreeHighlightsWallB)
{
    TPanelBCViewerD3D view;
    if (!view.hasOpenGL())
        SKIP_WITHOUT_GL("the view found no OpenGL");
    view.resize(300, 300);
    view.show();
    TVLBuildingPart *part = mainPart();
    ASSERT_NE(part, nullptr);
    part->SeteGroundPlanType(1);
    LumoraGeometryTab tab;
    tab.setView(&view);
    tab.show();
    tab.pLoad(project(), part);
    view.pShowBuildingContainer(part->oGetBuildingBody());
    const QImage plain = view.grabScene().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(plain.isNull());
    EXPECT_EQ(greenPixels(plain), 0);

    // Turned by the mouse from right to left, so that the east wall of the wing faces the viewer.
    view.setRotationEnabled(true);
    const QPointF from(240, 150), to(60, 150);
    QMouseEvent press(QEvent::MouseButtonPress, from, from, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&view, &press);
    QMouseEvent move(QEvent::MouseMove, to, to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&view, &move);
    view.setRotationEnabled(false);
    TKXPropertyTree *tree = tab.tree(LumoraGeometryTab::GroundPlan);
    tree->setCurrentIndex(tree->model()->index(1, 0));
    QApplication::processEvents();
    const QImage marked = view.grabScene().convertToFormat(QImage::Format_RGB32);
    ASSERT_TRUE(view.hasOpenGL()) << "the view fell back to its label";
    ASSERT_GT(view.scene().materialCount(SceneMaterial::Highlight), 0);
    // The highlighted faces are wall B's (the L's east wall, on the scene's largest x), drawn green.
    float east = view.scene().triangles.constFirst().a.x();
    for (const SceneTriangle &t : view.scene().triangles)
        east = std::max({east, t.a.x(), t.b.x(), t.c.x()});
    int shown = 0;
    for (const SceneTriangle &t : view.scene().triangles) {
        if (t.material != SceneMaterial::Highlight)
            continue;
        EXPECT_NEAR(std::min({t.a.x(), t.b.x(), t.c.x()}), east, 1e-4);
        const QPointF centre = view.camera().project((t.a + t.b + t.c) / 3);
        shown += isGreen(QColor(marked.pixel(centre.toPoint()))) ? 1 : 0;
    }
    EXPECT_GT(shown, 0);
    EXPECT_GT(greenPixels(marked), 100);
}
