#include "TBAStructurViewer.h"

#include "MessageDialogs.h"
#include "PageClassOf.h"
#include "PrinterService.h"
#include "StructureDiagramScene.h"
#include "TQDStructurViewer.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QLayout>
#include <QLoggingCategory>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QStyle>
#include <QSvgGenerator>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

Q_LOGGING_CATEGORY(lcStructure, "kx.pages.structure")

const QString kPictureName = QStringLiteral("Strukturviewer");
const QString kPictureTitle = QStringLiteral("als Bild speichern");

} // namespace

// ---- adapter ------------------------------------------------------------------------------------------

TBAStructurViewer::TBAStructurViewer(QObject *owner) : TBAQDBasicFrameObject(owner) {}

void TBAStructurViewer::pInit()
{
    TBAQDBasicFrameObject::pInit();
    SetPageClass(pageClassOf<TFrameQDGuiStructurViewer>());
}

QString TBAStructurViewer::strGetGUIName() const
{
    return QStringLiteral("FrameQDGuiStructurViewer");
}

TFrameQDGuiStructurViewer *TBAStructurViewer::oGetPage() const
{
    return dynamic_cast<TFrameQDGuiStructurViewer *>(oGetFrame());
}

// ---- page ---------------------------------------------------------------------------------------------

TFrameQDGuiStructurViewer::TFrameQDGuiStructurViewer(QWidget *parent, TKXBAObject *adapter)
    : TFrameQDParent(parent, adapter), m_scene(new StructureDiagramScene(m_diagram, this)),
      m_view(new StructureDiagramView)
{
    pOpenInParent(parent, "FrameQDGuiStructurViewer");
    oGetPager()->setTabText(0, QStringLiteral("Verknüpfung der Anlagetechnik"));

    auto *layout = new QVBoxLayout(oGetFirstTabContent());
    auto *tools = new QWidget;
    tools->setObjectName(QStringLiteral("AdvToolPanel"));
    auto *toolLayout = new QHBoxLayout(tools);
    toolLayout->setContentsMargins(0, 0, 0, 0);
    auto *filters = new QToolBar;
    filters->setObjectName(QStringLiteral("AdvToolBar6"));
    addToggle(filters, "AdvToolBarButtonHeat", QStringLiteral(" Wärme "));
    addToggle(filters, "AdvToolBarButtonDHW", QStringLiteral(" Warmwasser "));
    addToggle(filters, "AdvToolBarButtonCold", QStringLiteral(" Kälte "));
    addToggle(filters, "AdvToolBarButtonACS", QStringLiteral(" RLT - Versorgung "));
    addToggle(filters, "AdvToolBarButtonACSTechnic", QStringLiteral(" RLT -Technik"));
    toolLayout->addWidget(filters);
    toolLayout->addStretch(1);

    auto *output = new QToolBar;
    output->setObjectName(QStringLiteral("AdvToolBar_Grid"));
    auto *save = new QToolButton;
    save->setObjectName(QStringLiteral("AdvToolBarButton2"));
    save->setText(kPictureTitle);
    save->setToolTip(kPictureTitle);
    save->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    connect(save, &QToolButton::clicked, this, &TFrameQDGuiStructurViewer::AdvToolBarButton2Click);
    output->addWidget(save);
    auto *print = new QToolButton;
    print->setObjectName(QStringLiteral("AdvToolBarButton_Print"));
    print->setText(QStringLiteral("Drucken"));
    print->setToolTip(QStringLiteral("Drucken"));
    connect(print, &QToolButton::clicked, this, &TFrameQDGuiStructurViewer::AdvToolBarButton_PrintClick);
    output->addWidget(print);
    toolLayout->addWidget(output);
    layout->addWidget(tools);

    m_view->setObjectName(QStringLiteral("Tree1"));
    m_view->setScene(m_scene);
    connect(m_view, &StructureDiagramView::nodeDoubleClicked, this, &TFrameQDGuiStructurViewer::TreeNodeShapeDblClick);
    layout->addWidget(m_view, 1);
}

QToolButton *TFrameQDGuiStructurViewer::addToggle(QToolBar *bar, const char *name, const QString &caption)
{
    auto *button = new QToolButton;
    button->setObjectName(QLatin1String(name));
    button->setText(caption);
    button->setCheckable(true);
    button->setChecked(true);
    connect(button, &QToolButton::clicked, this, &TFrameQDGuiStructurViewer::AdvToolBarButtonHeatClick);
    bar->addWidget(button);
    m_toggles.append(button);
    return button;
}

QToolButton *TFrameQDGuiStructurViewer::oGetToggle(const QString &name) const
{
    for (QToolButton *button : m_toggles)
        if (button->objectName() == name)
            return button;
    return nullptr;
}

DiagramFilter TFrameQDGuiStructurViewer::currentFilter() const
{
    auto down = [this](const char *name) {
        const QToolButton *button = oGetToggle(QLatin1String(name));
        return button && button->isChecked();
    };
    DiagramFilter filter;
    filter.heat = down("AdvToolBarButtonHeat");
    filter.dhw = down("AdvToolBarButtonDHW");
    filter.cold = down("AdvToolBarButtonCold");
    filter.acs = down("AdvToolBarButtonACS");
    filter.acsTechnic = down("AdvToolBarButtonACSTechnic");
    return filter;
}

void TFrameQDGuiStructurViewer::pPrepare()
{
    TFrameQDParent::pPrepare();
    // The columns follow the view's width, so the page is laid out before it is measured.
    if (!isVisible())
        setVisible(true);
    for (QWidget *widget = m_view; widget; widget = widget->parentWidget())
        if (widget->layout())
            widget->layout()->activate();
    const int width = m_view->width();
    m_diagram.pPrepare(StructureDiagram::iColumnWidth(width, m_view->style()->pixelMetric(QStyle::PM_ScrollBarExtent)));
    m_view->pResetView();
    m_scene->pBuild();
}

void TFrameQDGuiStructurViewer::pLoadFromObject()
{
    TFrameQDParent::pLoadFromObject();
    m_diagram.pLoadFromObject(qobject_cast<TQDStructurViewer *>(oGetBusinessObject()));
    m_scene->pBuild();
}

void TFrameQDGuiStructurViewer::AdvToolBarButtonHeatClick()
{
    m_diagram.pFilter(currentFilter());
    m_scene->pRefresh();
}

void TFrameQDGuiStructurViewer::TreeNodeShapeDblClick(int node)
{
    m_diagram.pToggleConnectionsOf(node);
    m_scene->pRefresh();
}

bool TFrameQDGuiStructurViewer::bSavePicture(const QString &fileName)
{
    const QString kind = QFileInfo(fileName).suffix().toLower();
    const QRectF area = m_scene->pictureArea();
    const QSize size = area.size().toSize();
    if (kind == QLatin1String("svg")) {
        QSvgGenerator generator;
        generator.setFileName(fileName);
        generator.setSize(size);
        generator.setViewBox(QRect(QPoint(0, 0), size));
        generator.setTitle(kPictureName);
        QPainter painter;
        if (!painter.begin(&generator))
            return false;
        m_scene->pRenderPicture(painter, QRectF(QPointF(0, 0), area.size()));
        painter.end();
    } else if (kind == QLatin1String("pdf")) {
        // One page of the diagram's own size.
        QPdfWriter writer(fileName);
        writer.setTitle(kPictureName);
        writer.setPageSize(QPageSize(area.size(), QPageSize::Point));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter;
        if (!painter.begin(&writer))
            return false;
        m_scene->pRenderPicture(painter);
        painter.end();
    } else if (kind == QLatin1String("png")) {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        m_scene->pRenderPicture(painter);
        painter.end();
        if (!image.save(fileName, "PNG"))
            return false;
    } else {
        return false;
    }
    const QFileInfo written(fileName);
    return written.exists() && written.size() > 0;
}

void TFrameQDGuiStructurViewer::AdvToolBarButton2Click()
{
    FileDialogRequest request;
    request.mode = FileDialogRequest::Mode::Save;
    request.title = kPictureTitle;
    request.filter = QStringLiteral("SVG-Grafik|*.svg|PDF-Dokument|*.pdf|PNG-Bild|*.png");
    request.defaultSuffix = QStringLiteral(".svg");
    request.proposedName = kPictureName;
    const QString fileName = strShowFileDialog(request);
    if (fileName.isEmpty())
        return;
    if (!bSavePicture(fileName)) {
        qCWarning(lcStructure) << "the diagram could not be written to" << fileName;
        pShowErrorDialog(kPictureTitle, QStringLiteral("Das Bild konnte nicht gespeichert werden."),
                         QStringLiteral("Die Datei \"%1\" konnte nicht geschrieben werden. Wählen Sie eine Datei "
                                        "mit der Endung .svg, .pdf oder .png in einem beschreibbaren Ordner.")
                             .arg(fileName));
    }
}

void TFrameQDGuiStructurViewer::AdvToolBarButton_PrintClick()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(kPictureName);
    if (!PrinterService::current().bSetUpPrinter(printer, this))
        return;
    QPainter painter;
    if (!painter.begin(&printer)) {
        qCWarning(lcStructure) << "the printer could not be started";
        pShowErrorDialog(QStringLiteral("Drucken"), QStringLiteral("Der Drucker konnte nicht gestartet werden."),
                         QStringLiteral("Prüfen Sie die Einstellungen des Druckers und versuchen Sie es erneut."));
        return;
    }
    m_scene->pRenderPicture(painter);
    painter.end();
}

#include "moc_TBAStructurViewer.cpp"
