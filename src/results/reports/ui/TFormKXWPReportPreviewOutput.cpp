#include "TFormKXWPReportPreview.h"

#include "DisplayStyles.h"
#include "FileOperations.h"
#include "MessageDialogs.h"
#include "ReportEditDialogs.h"
#include "ReportChartDrawing.h"
#include "ReportContents.h"
#include "ReportEntries.h"
#include "ReportHeaderFooterDialog.h"
#include "ReportLayout.h"
#include "ReportPageDialog.h"
#include "ReportPageView.h"
#include "ReportTemplate.h"
#include "ReportTextBridge.h"
#include "RtfWriter.h"
#include "ScreenPlacement.h"
#include "SystemErrorText.h"
#include "TKXBAFormObject.h"
#include "TKXChart.h"
#include "TKXDataProvider.h"
#include "TKXField.h"
#include "TFrameKXReportOptionGUI.h"
#include "TFormKXWPReportPreviewParts.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLoggingCategory>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextTable>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using namespace ReportTextBridge;

std::function<void(const QString &)> &fileOpener()
{
    static std::function<void(const QString &)> opener = [](const QString &fileName) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(fileName));
    };
    return opener;
}

} // namespace

void TFormKXWPReportPreview::pExportRtf()
{
    const QString fileName = strShowFileDialog({FileDialogRequest::Mode::Save, QStringLiteral("Als RTF-Datei exportieren"),
                                                QStringLiteral("RTF|*.rtf"), 1, QStringLiteral(".rtf"), m_fileFolder, {}});
    if (fileName.isEmpty())
        return;
    pCommitToDocument();
    const ReportLayout layout(*m_document);
    QString error;
    if (!RtfWriter::bWriteFile(*m_document, layout, fileName, &error))
        pShowErrorDialog(QStringLiteral("Halvek18599"), QStringLiteral("Die RTF-Datei konnte nicht geschrieben werden"),
                         error);
}

void TFormKXWPReportPreview::pExportPdf()
{
    const QString fileName = strShowFileDialog({FileDialogRequest::Mode::Save, QStringLiteral("PDF exportieren"),
                                                QStringLiteral("PDF|*.PDF"), 1, QStringLiteral(".pdf"), m_fileFolder, {}});
    if (fileName.isEmpty())
        return;
    // The brackets are the editor's marks of merge fields: reading the editor back takes them off, so the
    // exported document shows the bare texts while the editor keeps its text, its room and its undo steps.
    pCommitToDocument();
    QString error;
    const bool written = ReportLayout(*m_document).bWritePdf(fileName, &error);
    if (!written) {
        qCWarning(lcReportWindow) << "PDF export failed:" << fileName << error;
        pShowErrorDialog(QStringLiteral("Halvek18599"), QStringLiteral("Beim Erstellen des PDFs ist ein Fehler aufgetreten"),
                         QStringLiteral("Setzen Sie sich bitte mit dem Support in Verbindung"));
        return;
    }
    fileOpener()(fileName);
}

void TFormKXWPReportPreview::pPrint()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    bPrintTo(printer);
}

bool TFormKXWPReportPreview::bPrintTo(QPrinter &printer)
{
    // The printer prints the pages the editor shows, header, footer and all, as the PDF has them.
    pCommitToDocument();
    printer.setFullPage(true);
    if (m_layout->bPrint(printer))
        return true;
    qCWarning(lcReportWindow) << "printing failed:" << printer.printerName();
    pShowErrorDialog(QStringLiteral("Halvek18599"), QStringLiteral("Der Bericht konnte nicht gedruckt werden"),
                     printer.printerName());
    return false;
}

bool TFormKXWPReportPreview::bToggleCheckBoxAt(const QPoint &viewportPosition)
{
    const QTextCursor cursor = m_editor->cursorForPosition(viewportPosition);
    ReportTextObject object;
    int start = 0, end = 0;
    // The click lands before or after the box's character; both count.
    QTextCursor after = cursor;
    after.movePosition(QTextCursor::NextCharacter);
    const QTextCursor &hit = bFieldAt(after, object, &start, &end) ? after : cursor;
    if (!bFieldAt(hit, object, &start, &end) || object.name != QLatin1String("FORMCHECKBOX"))
        return false;
    const bool checked = object.params.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    object.params = checked ? QStringLiteral("false") : QStringLiteral("true");
    QTextCursor range(m_editor->document());
    range.setPosition(start);
    range.setPosition(end, QTextCursor::KeepAnchor);
    const QTextCharFormat format = range.charFormat();
    range.insertText(strCheckBoxText(object), format);
    range.setPosition(start);
    range.movePosition(QTextCursor::NextCharacter);
    bStoreFieldAt(range, object);
    return true;
}

bool TFormKXWPReportPreview::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_editor->viewport()) {
        if (event->type() == QEvent::MouseButtonPress) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() == Qt::LeftButton && bToggleCheckBoxAt(mouse->position().toPoint()))
                return true;
        } else if (event->type() == QEvent::MouseButtonDblClick) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            ReportTextObject object;
            if (bFieldAt(m_editor->cursorForPosition(mouse->position().toPoint()), object)) {
                m_objectName->setText(object.name);
                m_objectSource->setText(object.source);
                m_objectParams->setText(object.params);
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TFormKXWPReportPreview::pSetFileOpener(std::function<void(const QString &)> opener)
{
    fileOpener() = std::move(opener);
}

std::unique_ptr<ReportWindow> makeReportPreviewWindow(QWidget *owner, int style)
{
    return std::make_unique<TFormKXWPReportPreview>(owner, style);
}

std::unique_ptr<ReportOptionForm> makeReportOptionForm(QWidget *owner)
{
    return std::make_unique<TFrameKXReportOptionGUI>(owner);
}

namespace {

// The certificate's print options with the current building's name offered as its main usage.
class MainUsageOptionForm : public TFrameKXReportOptionGUI
{
public:
    MainUsageOptionForm(QWidget *owner, QString mainUsage) : TFrameKXReportOptionGUI(owner), m_mainUsage(std::move(mainUsage)) {}
    void pLoadFromDocument(const ReportDocument &document) override
    {
        TFrameKXReportOptionGUI::pLoadFromDocument(document);
        if (QLineEdit *usage = edit(QStringLiteral("edit_mainusage")); usage && !m_mainUsage.isEmpty())
            usage->setText(m_mainUsage);
    }

private:
    QString m_mainUsage;
};

} // namespace

void installReportWindows()
{
    ReportEntries::pSetWindowMaker([] { return makeReportPreviewWindow(QApplication::activeWindow(), 0); });
    ReportEntries::pSetOptionFormMaker([](const QString &mainUsage) -> std::unique_ptr<ReportOptionForm> {
        return std::make_unique<MainUsageOptionForm>(QApplication::activeWindow(), mainUsage);
    });
    ReportEntries::pSetEditorOpener([](TKXDataProvider &provider, const QString &caption, int style) {
        TFormKXWPReportPreview window(QApplication::activeWindow(), style);
        window.pSetDataProvider(&provider);
        ReportDocument document;
        window.exec(document, caption, style);
    });
}
