/*
 * Tests the 3D view of a building part at three depths: the renderer alone in an offscreen
 * framebuffer, the widget with OpenGL, and the widget when no context can be made. The fixture
 * builds one default part and a top-view camera, and both drawing tests pass their picture and
 * scene to the same pixel check. That check projects scene points through the fixture's camera, so
 * the picture must have been drawn at the same size and from the same direction. The last test
 * sends mouse events and runs the event loop to see when a view turns.
 */
#include "AssistantGeometryClasses.h"
#include "ClassRegistry.h"
#include "ScriptedDialogs.h"
#include "SceneRenderer.h"
#include "SkipWithoutGl.h"
#include "TestOutput.h"
#include "TKXObjectFactory.h"
#include "TPanelBCViewerD3D.h"
#include "TQDBCBuildingContainer.h"
#include "TQDBCDormer.h"
#include "Trackball.h"

#include <QApplication>
#include <QMouseEvent>
#include <QEventLoop>
#include <QTimer>
#include <QLabel>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The bounds leave room for shading. The roof colour worked out in the renderer test has a green
// part of about 0.52, or 133 of 255, well inside 60 to 160.
bool isOrange(QColor c)
{
    return c.red() > 200 && c.blue() < 80 && c.green() > 60 && c.green() < 160;
}

// Runs an event loop instead of sleeping, so that the views' timers can fire during the wait.
void wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Counts dark pixels by lightness, the mean of the largest and smallest channel. A roof orange of
// (255, 133, 0) comes to about 127 and is not counted.
int blackPixels(const QImage &image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += QColor(image.pixel(x, y)).lightness() < 40 ? 1 : 0;
    return n;
}

} // namespace

// The assistant's default part (an 8 × 8 rectangle, one storey of 3 m, a gable roof 1 m high, no basement)
// seen from above in a 200 × 200 picture.
class ViewerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The classes are registered before the factory is asked to create one of them.
        registerAssistantGeometryClasses(ClassRegistry::instance());
        factory = kxCreate<TKXObjectFactory>();
        part = factory->oCreate<TQDBCBuildingContainer>();
        part->SeteGroundPlanType(0);
        part->SeteRoofType(1);
        part->oGetBasement()->SetnBasementHeight(0.0);
        // Rebuilt after the types and the basement height are set, so that the geometry reflects
        // them.
        part->pRebuild();
        // Must equal the size of the tested pictures, since project() returns pixel positions that
        // checkPicture reads directly.
        camera.setViewport(QSize(200, 200));
        camera.toggleTopView();
    }
    void TearDown() override { factory->Free(); }

    // The picture must be white at the corners, orange in the middle of a roof face and black on edges.
    void checkPicture(const QImage &image, const Scene &scene)
    {
        // A failed ASSERT leaves only this helper, not the calling test, but it does keep the
        // pixel reads below from running on an image of the wrong size.
        ASSERT_EQ(image.size(), QSize(200, 200));
        for (const QPoint corner : {QPoint(0, 0), QPoint(199, 0), QPoint(0, 199), QPoint(199, 199)})
            EXPECT_EQ(QColor(image.pixel(corner)), QColor(Qt::white)) << corner.x() << "," << corner.y();
        int roofFaces = 0;
        for (const SceneTriangle &t : scene.triangles) {
            if (t.material != SceneMaterial::Roof)
                continue;
            // The centroid lies inside the triangle, away from the black lines along its edges.
            const QPointF p = camera.project((t.a + t.b + t.c) / 3);
            const QColor c(image.pixel(p.toPoint()));
            EXPECT_TRUE(isOrange(c)) << c.red() << " " << c.green() << " " << c.blue();
            ++roofFaces;
        }
        // Two roof slopes of two triangles each. Without this count, a scene lacking roof
        // triangles would pass the loop unchecked.
        EXPECT_EQ(roofFaces, 4);
        EXPECT_GT(blackPixels(image), 100);
    }

    TKXObjectFactory *factory = nullptr;
    TQDBCBuildingContainer *part = nullptr;
    Trackball camera;
};

TEST_F(ViewerTest, TheRendererDrawsThePartIntoAFramebuffer)
{
    QOpenGLContext context;
    QOffscreenSurface surface;
    surface.create();
    if (!context.create() || !context.makeCurrent(&surface))
        SKIP_WITHOUT_GL("no OpenGL context can be made here");
    Scene scene = SceneBuilder().build(part);
    // The same normalised scene goes to the renderer and later to checkPicture, so projected
    // points and drawn pixels agree.
    scene.normalise();
    QImage image;
    {
        // The inner block destroys the renderer and the framebuffer while the context is still
        // current; doneCurrent() comes only afterwards. The image is declared outside because it
        // is needed after both are gone.
        QOpenGLFramebufferObject fbo(200, 200, QOpenGLFramebufferObject::Depth);
        ASSERT_TRUE(fbo.bind());
        SceneRenderer renderer;
        QString reason;
        ASSERT_TRUE(renderer.initialize(&reason)) << reason.toStdString();
        renderer.setScene(scene);
        renderer.render(camera, QSize(200, 200));
        image = fbo.toImage();
        fbo.release();
    }
    context.doneCurrent();
    checkPicture(image, scene);
    keepPicture(image, QStringLiteral("view-default-part.png"));
    // The light the shader computes at the model's centre, 7 away from the spot and in its inner cone: the
    // roof's ambient colour times 15/255 + 1 / (0.1 + 0.7), clamped.
    const QVector3D orange = SceneRenderer::shade(SceneMaterial::Roof, QVector3D());
    // The factor is 0.0588 + 1.25 = 1.3088, so red is clamped to 1, green becomes 0.4 × 1.3088 =
    // 0.5235 and blue stays 0.
    EXPECT_FLOAT_EQ(orange.x(), 1.0f);
    EXPECT_NEAR(orange.y(), 0.4f * (15.0f / 255 + 1.25f), 1e-5);
    EXPECT_FLOAT_EQ(orange.z(), 0.0f);
}

TEST_F(ViewerTest, TheWidgetShowsThePart)
{
    TPanelBCViewerD3D view;
    if (!view.hasOpenGL())
        SKIP_WITHOUT_GL("the view found no OpenGL");
    view.resize(200, 200);
    view.pShowBuildingContainer(part);
    // Brings the widget's own camera to the top view, matching the fixture's camera that
    // checkPicture projects with.
    view.toggleView();
    const QImage image = view.grabScene().convertToFormat(QImage::Format_RGB32);
    // Asked again after drawing, because the check at the start says nothing about a failure
    // during the grab.
    ASSERT_TRUE(view.hasOpenGL()) << "the view fell back to its label";
    checkPicture(image, view.scene());
}

TEST_F(ViewerTest, WithoutAContextTheViewShowsALabelAndTellsOnce)
{
    ScriptedDialogs dialogs;
    // The switch is static and so shared by all views. It is on only while the two views are
    // constructed, and they must still report no OpenGL after it is turned off.
    TPanelBCViewerD3D::setForceContextFailure(true);
    auto first = std::make_unique<TPanelBCViewerD3D>();
    auto second = std::make_unique<TPanelBCViewerD3D>();
    TPanelBCViewerD3D::setForceContextFailure(false);
    for (TPanelBCViewerD3D *view : {first.get(), second.get()}) {
        EXPECT_FALSE(view->hasOpenGL());
        EXPECT_NE(view->findChild<QLabel *>(QStringLiteral("Label_NoOpenGL")), nullptr);
        // Everything else still works without drawing.
        view->setRotationEnabled(true);
        view->pShowBuildingContainer(part);
        view->zoomIn();
        view->reset();
        EXPECT_TRUE(view->grabScene().isNull());
        EXPECT_EQ(view->scene().triangles.size(), 16);
    }
    // Two views failed, yet only one message may appear.
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Fehler beim erstellen der 3D-Ansicht"));
    EXPECT_EQ(dialogs.last().instruction, QStringLiteral("Bitte prüfen Sie, ob OpenGL (Mesa) installiert ist."));
    EXPECT_FALSE(dialogs.last().content.isEmpty());
}

// Each view holds its own scene and camera; the mouse turns a view only with rotation on, and the timer
// only then too. Needs no drawing, so the views stand without OpenGL here.
TEST_F(ViewerTest, EachViewTurnsAndKeepsItsOwnScene)
{
    ScriptedDialogs dialogs;
    TPanelBCViewerD3D::setForceContextFailure(true);
    TPanelBCViewerD3D building;
    TPanelBCViewerD3D dormerView;
    TPanelBCViewerD3D::setForceContextFailure(false);
    building.resize(500, 400);
    building.pShowBuildingContainer(part);
    auto *dormer = factory->oCreate<TQDBCDormer>();
    dormerView.pShowDormer(dormer);
    // The longest side of the part is 8, which is scaled to 1.
    EXPECT_FLOAT_EQ(building.scene().scale, 1.0f / 8);
    EXPECT_NE(dormerView.scene().scale, building.scene().scale);
    EXPECT_EQ(dormerView.scene().materialCount(SceneMaterial::Roof), 4);

    // sendEvent() delivers at once, so the rotation can be compared straight after a drag. The
    // move names no button of its own but reports the left one as held, as Qt does during a real
    // drag.
    const auto drag = [&building](QPointF from, QPointF to) {
        QMouseEvent press(QEvent::MouseButtonPress, from, from, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&building, &press);
        QMouseEvent move(QEvent::MouseMove, to, to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&building, &move);
    };
    const QQuaternion start = building.camera().rotation();
    drag({250, 200}, {300, 200});
    EXPECT_EQ(building.camera().rotation(), start);   // rotation is off
    // Auto-rotation alone must not turn the view while rotation is off, even when the timer is
    // given time to fire.
    building.setAutoRotate(true);
    wait(120);
    EXPECT_EQ(building.camera().rotation(), start);
    building.setRotationEnabled(true);
    drag({250, 200}, {300, 200});
    // No event loop has run since rotation was enabled, so this change comes from the drag and not
    // from the timer.
    EXPECT_NE(building.camera().rotation(), start);
    const QQuaternion dragged = building.camera().rotation();
    wait(120);
    EXPECT_NE(building.camera().rotation(), dragged);   // the timer turns it on
    building.setAutoRotate(false);
    building.reset();
    EXPECT_EQ(building.camera().rotation(), start);
    // The dormer's view kept its start rotation.
    EXPECT_EQ(dormerView.camera().rotation(), start);
}
