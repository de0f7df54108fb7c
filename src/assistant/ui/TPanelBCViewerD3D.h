#pragma once

#include "SceneBuilder.h"
#include "Trackball.h"

#include <QImage>
#include <QPointer>
#include <QTimer>
#include <QWidget>

class QLabel;
class SceneGLWidget;
class TQDBCBuildingContainer;
class TQDBCDormer;

// The three-dimensional view of a building part or a dormer: lit faces and black edges, turned with the
// mouse like a trackball and, on request, continuously by a 33 ms timer. Each view keeps its own scene,
// box and camera, so the dormer dialog's view never disturbs the assistant's.
//
// Without OpenGL 2.0 / ES 2.0 the view shows a plain label where the scene would be and tells the user once
// per run; it never throws into its page.
class TPanelBCViewerD3D : public QWidget
{
    Q_OBJECT
public:
    explicit TPanelBCViewerD3D(QWidget *parent = nullptr);
    ~TPanelBCViewerD3D() override;

    // The title and instruction of the message shown once per run when the view cannot use OpenGL.
    static QString errorTitle();
    static QString errorInstruction();

    // Shows the container's levels (collected afresh) or the dormer's surfaces (rebuilt first). The view
    // does not own them; a shown body that is freed leaves the view empty at the next show.
    void pShowBuildingContainer(TQDBCBuildingContainer *container);
    void pShowDormer(TQDBCDormer *dormer);
    // Surfaces of that side of the named bodies stand out; the caller shows the container again.
    void setSelectedEdgeName(const QString &name);
    void setSelectedBodyClasses(const QString &classNames);
    // Mouse rotation; the automatic rotation turns only while this is on.
    void setRotationEnabled(bool enabled);
    bool rotationEnabled() const { return m_camera.rotationEnabled(); }
    // The 33 ms timer of the automatic rotation.
    void setAutoRotate(bool on);
    bool autoRotate() const { return m_timer.isActive(); }

    void zoomIn();
    void zoomOut();
    // "reset": the start rotation, zoom 0. "Ansicht wechseln": between that rotation and the view from above.
    void reset();
    void toggleView();

    const Trackball &camera() const { return m_camera; }
    // The narrowest width at which the scene, as the camera shows it now, lies whole in a view of this
    // height. The camera's angle is vertical: how far a body reaches sideways in pixels follows the height
    // alone, so a view narrower than this cuts the body at its sides.
    int iWidthForWholeScene(int height) const;
    const Scene &scene() const { return m_scene; }
    // Whether the scene is drawn with OpenGL (false: the label stands in its place).
    bool hasOpenGL() const;
    // The drawn scene; a null image without OpenGL.
    QImage grabScene();

    // Tests make the context fail to see the label in its place; applies to views created afterwards, and
    // the next failure is told again.
    static void setForceContextFailure(bool on);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Replaces the GL widget by the label and reports the reason (once per run).
    void pFallBack(const QString &reason);
    void pShowScene(Scene scene);
    void pUpdate();

    SceneBuilder m_builder;
    QString m_edgeName;
    QString m_bodyClasses;
    Scene m_scene;
    Trackball m_camera;
    QTimer m_timer;
    QPointer<TQDBCBuildingContainer> m_container;
    QPointer<TQDBCDormer> m_dormer;
    SceneGLWidget *m_gl = nullptr;
    QLabel *m_label = nullptr;
};
