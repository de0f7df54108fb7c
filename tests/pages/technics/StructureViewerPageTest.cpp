#include "StructureFixture.h"

#include "PrinterService.h"
#include "StructureDiagramScene.h"
#include "TBAStructurViewer.h"

#include <QApplication>
#include <QFile>
#include <QGraphicsView>
#include <QImage>
#include <QMouseEvent>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>

using namespace structuretest;

namespace {

// Prints into a PDF file in place of a printer, or cancels.
class ScriptedPrinter : public PrinterService
{
public:
    ScriptedPrinter() { m_previous = PrinterService::install(this); }
    ~ScriptedPrinter() override { PrinterService::install(m_previous); }
    bool bSetUpPrinter(QPrinter &printer, QWidget *) override
    {
        ++asked;
        if (fileName.isEmpty())
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(fileName);
        return true;
    }
    QString fileName;
    int asked = 0;

private:
    PrinterService *m_previous = nullptr;
};

// The pages of a PDF file, counted by its page objects.
int pdfPages(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    return int(QString::fromLatin1(file.readAll()).count(page));
}

class StructureViewerPage : public StructureProject
{
protected:
    void SetUp() override
    {
        StructureProject::SetUp();
        if (HasFatalFailure())
            return;
        chiller = coolingUnit("Kompressionskälte");
        ceiling = newCircuit("TQDCircuitCold", "Kühldecke");
        room = newZone("Serverraum", 2, 0);
        ASSERT_TRUE(chiller && ceiling && room);
        link(ceiling, chiller);
        emission(ceiling, room);
    }
    TFrameQDGuiStructurViewer *show()
    {
        // The page that opened with the project stays in the test's page area: the diagram gets its room.
        for (QWidget *other : desktop.pageArea->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            other->hide();
        tree(0)->pSelectObject(viewer);
        auto *adapter = qobject_cast<TBAStructurViewer *>(context->oGetAdapter(&TBAStructurViewer::staticMetaObject));
        page = adapter ? adapter->oGetPage() : nullptr;
        return page;
    }
    QToolButton *button(const char *name) const { return page->findChild<QToolButton *>(QLatin1String(name)); }
    int pageNode(const QObject *object) const { return page->diagram().iNodeOf(object); }
    bool pageShows(const QObject *object) const { return page->diagram().nodes().at(pageNode(object)).visible; }
    bool everyNodeShown() const
    {
        for (const DiagramNode &node : page->diagram().nodes())
            if (!node.visible)
                return false;
        return true;
    }
    void doubleClick(QPointF scenePoint)
    {
        QWidget *viewport = page->oGetView()->viewport();
        const QPointF at = page->oGetView()->mapFromScene(scenePoint);
        QMouseEvent event(QEvent::MouseButtonDblClick, at, viewport->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    }

    TQDGUCooling *chiller = nullptr;
    TQDBasicCircuit *ceiling = nullptr;
    TQDZone *room = nullptr;
    TFrameQDGuiStructurViewer *page = nullptr;
    QTemporaryDir dir;
};

TEST_F(StructureViewerPage, ShowsThePlantWithItsTogglesDownInColumnsOfTheViewsWidth)
{
    ASSERT_NE(show(), nullptr);
    EXPECT_EQ(page->objectName(), "FrameQDGuiStructurViewer");
    EXPECT_EQ(page->oGetPager()->tabText(0), "Verknüpfung der Anlagetechnik");
    const struct
    {
        const char *name;
        const char *caption;
    } toggles[] = {
        {"AdvToolBarButtonHeat", " Wärme "},
        {"AdvToolBarButtonDHW", " Warmwasser "},
        {"AdvToolBarButtonCold", " Kälte "},
        {"AdvToolBarButtonACS", " RLT - Versorgung "},
        {"AdvToolBarButtonACSTechnic", " RLT -Technik"},
    };
    auto *filters = page->findChild<QToolBar *>("AdvToolBar6");
    ASSERT_NE(filters, nullptr);
    for (const auto &toggle : toggles) {
        QToolButton *b = button(toggle.name);
        ASSERT_NE(b, nullptr) << toggle.name;
        EXPECT_EQ(b->text(), QString::fromUtf8(toggle.caption));
        EXPECT_TRUE(b->isCheckable());
        EXPECT_TRUE(b->isChecked());
        EXPECT_TRUE(filters->isAncestorOf(b));
    }
    auto *output = page->findChild<QToolBar *>("AdvToolBar_Grid");
    ASSERT_NE(output, nullptr);
    ASSERT_NE(button("AdvToolBarButton2"), nullptr);
    ASSERT_NE(button("AdvToolBarButton_Print"), nullptr);
    EXPECT_EQ(button("AdvToolBarButton2")->toolTip(), "als Bild speichern");
    EXPECT_EQ(button("AdvToolBarButton_Print")->toolTip(), "Drucken");
    EXPECT_TRUE(output->isAncestorOf(button("AdvToolBarButton2")));

    QGraphicsView *view = page->findChild<QGraphicsView *>("Tree1");
    ASSERT_EQ(view, page->oGetView());
    ASSERT_GT(view->width(), 200);
    EXPECT_EQ(page->diagram().iColumnWidth(),
              StructureDiagram::iColumnWidth(view->width(), view->style()->pixelMetric(QStyle::PM_ScrollBarExtent)));
    // Every zone of the building has its box, and the scene draws every box and line.
    for (TQDZone *zone : zones->zones())
        EXPECT_GE(pageNode(zone), 0) << zone->GetaName().toStdString();
    EXPECT_EQ(page->diagram().connectionsBetween(pageNode(chiller), pageNode(ceiling)).size(), 1);
    EXPECT_EQ(page->oGetScene()->items().size(), page->diagram().nodes().size() + page->diagram().connections().size());
    // The viewer's own zone list was filled before the page showed.
    EXPECT_EQ(viewer->zones(), zones->zones());
}

TEST_F(StructureViewerPage, CaptionsFollowTheLanguageWithTheirBlanks)
{
    ASSERT_NE(show(), nullptr);
    german.language->SetiLanguage(1);
    EXPECT_EQ(button("AdvToolBarButtonHeat")->text(), " Heating ");
    EXPECT_EQ(button("AdvToolBarButtonACSTechnic")->text(), " Air handling - technics");
    EXPECT_EQ(button("AdvToolBarButton_Print")->text(), "Print");
    german.language->SetiLanguage(0);
    EXPECT_EQ(button("AdvToolBarButtonHeat")->text(), " Wärme ");
    EXPECT_EQ(button("AdvToolBarButtonACS")->text(), " RLT - Versorgung ");
    EXPECT_EQ(button("AdvToolBarButton2")->text(), "als Bild speichern");
    // The toggles keep their state through the change.
    EXPECT_TRUE(button("AdvToolBarButtonCold")->isChecked());
}

TEST_F(StructureViewerPage, TogglesFilterStayBetweenShowingsAndARebuiltDiagramShowsEveryNode)
{
    ASSERT_NE(show(), nullptr);
    button("AdvToolBarButtonCold")->click();
    EXPECT_FALSE(button("AdvToolBarButtonCold")->isChecked());
    EXPECT_FALSE(pageShows(chiller));
    EXPECT_FALSE(pageShows(ceiling));
    EXPECT_FALSE(pageShows(room));
    EXPECT_FALSE(page->oGetScene()->items().isEmpty());

    // Another page, then the diagram again: the toggle is still up, yet every node is shown.
    tree(0)->pSelectObject(zones);
    ASSERT_EQ(show(), page);
    EXPECT_FALSE(button("AdvToolBarButtonCold")->isChecked());
    EXPECT_TRUE(everyNodeShown());

    // Clicking it down again with all others down shows everything.
    button("AdvToolBarButtonCold")->click();
    button("AdvToolBarButtonHeat")->click();
    EXPECT_FALSE(everyNodeShown());
    button("AdvToolBarButtonHeat")->click();
    EXPECT_TRUE(everyNodeShown());
}

TEST_F(StructureViewerPage, DoubleClicksSwitchANodesLinesOrResetTheView)
{
    ASSERT_NE(show(), nullptr);
    const int node = pageNode(chiller);
    const auto line = page->diagram().connectionsBetween(node, pageNode(ceiling)).first();
    ASSERT_TRUE(page->diagram().bDrawn(*line));
    page->oGetView()->ensureVisible(page->diagram().nodes().at(node).rect);
    doubleClick(page->diagram().nodes().at(node).rect.center());
    EXPECT_FALSE(page->diagram().bDrawn(*line));
    doubleClick(page->diagram().nodes().at(node).rect.center());
    EXPECT_TRUE(page->diagram().bDrawn(*line));

    // Elsewhere: zoom and offsets go back.
    page->oGetView()->scale(2, 2);
    page->oGetView()->verticalScrollBar()->setValue(page->oGetView()->verticalScrollBar()->maximum());
    // Between the zones' and the circuits' columns.
    const QRectF roomBox = page->diagram().nodes().at(pageNode(room)).rect;
    doubleClick(QPointF(roomBox.right() + 10, roomBox.center().y()));
    EXPECT_TRUE(page->oGetView()->transform().isIdentity());
    EXPECT_EQ(page->oGetView()->verticalScrollBar()->value(), page->oGetView()->verticalScrollBar()->minimum());
    EXPECT_TRUE(page->diagram().bDrawn(*line));
}

TEST_F(StructureViewerPage, SavesTheDiagramAsSvgPdfOrPngOfTheNameAskedFor)
{
    ASSERT_NE(show(), nullptr);
    ASSERT_TRUE(dir.isValid());

    dialogs.answerFile(dir.filePath("Strukturviewer.svg"));
    button("AdvToolBarButton2")->click();
    ASSERT_EQ(dialogs.fileDialogs().size(), 1);
    const FileDialogRequest &request = dialogs.fileDialogs().first();
    EXPECT_EQ(request.mode, FileDialogRequest::Mode::Save);
    EXPECT_EQ(request.proposedName, "Strukturviewer");
    EXPECT_TRUE(request.filter.contains("*.svg") && request.filter.contains("*.pdf") && request.filter.contains("*.png"))
        << request.filter.toStdString();

    // The SVG is well-formed XML and holds every text of the diagram.
    QProcess lint;
    lint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), dir.filePath("Strukturviewer.svg")});
    ASSERT_TRUE(lint.waitForFinished(30000));
    EXPECT_EQ(lint.exitCode(), 0) << lint.readAllStandardError().toStdString();
    QFile svg(dir.filePath("Strukturviewer.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    const QString picture = QString::fromUtf8(svg.readAll());
    for (const DiagramNode &node : page->diagram().nodes())
        for (const QString &text : node.lines)
            EXPECT_TRUE(picture.contains(text.toHtmlEscaped())) << text.toStdString();

    dialogs.answerFile(dir.filePath("Strukturviewer.pdf"));
    button("AdvToolBarButton2")->click();
    EXPECT_EQ(pdfPages(dir.filePath("Strukturviewer.pdf")), 1);

    dialogs.answerFile(dir.filePath("Strukturviewer.png"));
    button("AdvToolBarButton2")->click();
    const QImage image(dir.filePath("Strukturviewer.png"));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), page->oGetScene()->pictureArea().size().toSize());
    EXPECT_EQ(dialogs.count(DialogKind::Error), 0);

    // Cancelled: nothing is written; a kind the page cannot write: a message, and no file.
    dialogs.answerFile(QString());
    button("AdvToolBarButton2")->click();
    dialogs.answerFile(dir.filePath("Strukturviewer.emf"));
    button("AdvToolBarButton2")->click();
    EXPECT_FALSE(QFile::exists(dir.filePath("Strukturviewer.emf")));
    EXPECT_EQ(dialogs.count(DialogKind::Error), 1);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 3);
}

TEST_F(StructureViewerPage, PrintsOnThePrinterTheServiceSetsUpOrNothingWhenCancelled)
{
    ASSERT_NE(show(), nullptr);
    ASSERT_TRUE(dir.isValid());
    ScriptedPrinter printer;
    button("AdvToolBarButton_Print")->click();
    EXPECT_EQ(printer.asked, 1);
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());

    printer.fileName = dir.filePath("gedruckt.pdf");
    button("AdvToolBarButton_Print")->click();
    EXPECT_EQ(printer.asked, 2);
    EXPECT_EQ(pdfPages(printer.fileName), 1);
}

} // namespace
