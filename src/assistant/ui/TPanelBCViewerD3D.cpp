#include "TPanelBCViewerD3D.h"

#include "MessageDialogs.h"
#include "SceneRenderer.h"
#include "TQDBCBuildingContainer.h"
#include "TQDBCDormer.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

bool g_forceFailure = false;
bool g_reported = false;

// Whether this run can make an OpenGL 2.0 / ES 2.0 context at all; asked once, the answer kept.
bool openGLAvailable(QString *reason)
{
    static int available = -1;
    static QString why;
    const QString platform = QGuiApplication::platformName();
    if (available < 0 && (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))) {
        // These platforms make contexts for framebuffers but no OpenGL widgets.
        why = QStringLiteral("Die Plattform \"%1\" bietet keine OpenGL-Fenster.").arg(platform);
        available = 0;
    }
    if (available < 0) {
        QOpenGLContext context;
        QOffscreenSurface surface;
        surface.create();
        if (!context.create()) {
            why = QStringLiteral("Es lässt sich kein OpenGL-Kontext erzeugen.");
            available = 0;
        } else if (!context.makeCurrent(&surface)) {
            why = QStringLiteral("Der OpenGL-Kontext lässt sich nicht aktivieren.");
            available = 0;
        } else {
            const QSurfaceFormat format = context.format();
            available = format.majorVersion() >= 2 ? 1 : 0;
            if (!available)
                why = QStringLiteral("OpenGL %1.%2 ist älter als 2.0.").arg(format.majorVersion()).arg(format.minorVersion());
            context.doneCurrent();
        }
    }
    if (reason)
        *reason = why;
    return available == 1;
}

} // namespace

// The GL surface of a view: draws the view's scene with its camera; the view handles the mouse.
class SceneGLWidget : public QOpenGLWidget
{
public:
    SceneGLWidget(QWidget *parent, std::function<void(const QString &)> failed)
        : QOpenGLWidget(parent), m_failed(std::move(failed))
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    ~SceneGLWidget() override
    {
        // The renderer's shader belongs to this widget's context.
        makeCurrent();
        m_renderer.reset();
        doneCurrent();
    }

    void setScene(const Scene &scene)
    {
        m_scene = scene;
        m_dirty = true;
        update();
    }
    void setCamera(const Trackball *camera) { m_camera = camera; }

protected:
    void initializeGL() override
    {
        QString reason;
        m_renderer = std::make_unique<SceneRenderer>();
        if (!m_renderer->initialize(&reason)) {
            m_renderer.reset();
            m_failed(reason);
        }
        m_dirty = true;
    }
    void paintGL() override
    {
        if (!m_renderer || !m_camera)
            return;
        if (m_dirty)
            m_renderer->setScene(m_scene);
        m_dirty = false;
        Trackball camera = *m_camera;
        const QSize pixels = size() * devicePixelRatioF();
        camera.setViewport(pixels);
        m_renderer->render(camera, pixels);
    }

private:
    std::function<void(const QString &)> m_failed;
    std::unique_ptr<SceneRenderer> m_renderer;
    const Trackball *m_camera = nullptr;
    Scene m_scene;
    bool m_dirty = true;
};

TPanelBCViewerD3D::TPanelBCViewerD3D(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_timer.setInterval(33);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        m_camera.setViewport(size());
        if (m_camera.tick())
            pUpdate();
    });
    QString reason;
    if (g_forceFailure) {
        pFallBack(QStringLiteral("Der OpenGL-Kontext wurde abgeschaltet."));
    } else if (!openGLAvailable(&reason)) {
        pFallBack(reason);
    } else {
        m_gl = new SceneGLWidget(this, [this](const QString &why) {
            // Not from within the GL widget's own set-up: the swap deletes it.
            QMetaObject::invokeMethod(this, [this, why] { pFallBack(why); }, Qt::QueuedConnection);
        });
        m_gl->setCamera(&m_camera);
        layout->addWidget(m_gl);
    }
}

TPanelBCViewerD3D::~TPanelBCViewerD3D() = default;

QString TPanelBCViewerD3D::errorTitle()
{
    return QStringLiteral("Fehler beim erstellen der 3D-Ansicht");
}

QString TPanelBCViewerD3D::errorInstruction()
{
    return QStringLiteral("Bitte prüfen Sie, ob OpenGL (Mesa) installiert ist.");
}

void TPanelBCViewerD3D::setForceContextFailure(bool on)
{
    g_forceFailure = on;
    g_reported = false;
}

bool TPanelBCViewerD3D::hasOpenGL() const
{
    return m_gl != nullptr;
}

void TPanelBCViewerD3D::pFallBack(const QString &reason)
{
    if (m_gl) {
        m_gl->hide();
        m_gl->deleteLater();
        m_gl = nullptr;
    }
    if (!m_label) {
        m_label = new QLabel(QStringLiteral("Die 3D-Ansicht ist nicht verfügbar."), this);
        m_label->setObjectName(QStringLiteral("Label_NoOpenGL"));
        m_label->setAlignment(Qt::AlignCenter);
        m_label->setWordWrap(true);
        layout()->addWidget(m_label);
    }
    if (!g_reported) {
        g_reported = true;
        pShowErrorDialog(errorTitle(), errorInstruction(), reason);
    }
}

void TPanelBCViewerD3D::pShowBuildingContainer(TQDBCBuildingContainer *container)
{
    m_container = container;
    m_dormer = nullptr;
    m_builder.setSelection(m_edgeName, m_bodyClasses);
    pShowScene(m_builder.build(container));
}

void TPanelBCViewerD3D::pShowDormer(TQDBCDormer *dormer)
{
    m_dormer = dormer;
    m_container = nullptr;
    if (dormer)
        dormer->pBuildSurfaces();
    pShowScene(m_builder.build(dormer));
}

void TPanelBCViewerD3D::pShowScene(Scene scene)
{
    scene.normalise();
    m_scene = std::move(scene);
    if (m_gl)
        m_gl->setScene(m_scene);
}

void TPanelBCViewerD3D::setSelectedEdgeName(const QString &name)
{
    m_edgeName = name;
}

void TPanelBCViewerD3D::setSelectedBodyClasses(const QString &classNames)
{
    m_bodyClasses = classNames;
}

void TPanelBCViewerD3D::setRotationEnabled(bool enabled)
{
    m_camera.setRotationEnabled(enabled);
}

void TPanelBCViewerD3D::setAutoRotate(bool on)
{
    if (on)
        m_timer.start();
    else
        m_timer.stop();
}

int TPanelBCViewerD3D::iWidthForWholeScene(int height) const
{
    // A little room beside the body on either side.
    constexpr int kMargin = 8;
    Trackball camera = m_camera;
    camera.setViewport(QSize(height, height));
    const qreal centre = height / 2.0;
    qreal reach = 0;
    const auto widen = [&](const QVector3D &corner) { reach = std::max(reach, std::abs(camera.project(corner).x() - centre)); };
    for (const SceneTriangle &t : m_scene.triangles) {
        widen(t.a);
        widen(t.b);
        widen(t.c);
    }
    for (const SceneLine &line : m_scene.lines) {
        widen(line.a);
        widen(line.b);
    }
    return int(std::ceil(2 * reach)) + 2 * kMargin;
}

void TPanelBCViewerD3D::zoomIn()
{
    m_camera.zoomIn();
    pUpdate();
}

void TPanelBCViewerD3D::zoomOut()
{
    m_camera.zoomOut();
    pUpdate();
}

void TPanelBCViewerD3D::reset()
{
    m_camera.reset();
    pUpdate();
}

void TPanelBCViewerD3D::toggleView()
{
    m_camera.toggleTopView();
    pUpdate();
}

void TPanelBCViewerD3D::pUpdate()
{
    if (m_gl)
        m_gl->update();
}

QImage TPanelBCViewerD3D::grabScene()
{
    if (!m_gl)
        return QImage();
    // A view not shown yet has not laid out its surface.
    if (m_gl->size() != size())
        m_gl->setGeometry(rect());
    return m_gl->grabFramebuffer();
}

void TPanelBCViewerD3D::mousePressEvent(QMouseEvent *event)
{
    // The size, not the last resize event: a view not shown yet has had none.
    m_camera.setViewport(size());
    if (event->button() == Qt::LeftButton)
        m_camera.press(event->position());
    QWidget::mousePressEvent(event);
}

void TPanelBCViewerD3D::mouseMoveEvent(QMouseEvent *event)
{
    m_camera.setViewport(size());
    if ((event->buttons() & Qt::LeftButton) && m_camera.drag(event->position()))
        pUpdate();
    QWidget::mouseMoveEvent(event);
}

void TPanelBCViewerD3D::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_camera.setViewport(size());
}

#include "moc_TPanelBCViewerD3D.cpp"
