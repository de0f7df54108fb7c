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
using namespace reportpreview;

constexpr int kTableWidthTwips = 9638;
constexpr int kFrameWidthTwips = 45;
constexpr double kTwipsPerPixel = 15.0;

} // namespace

void TFormKXWPReportPreview::pNewChapter()
{
    pCommitToDocument();
    ReportParagraph &body = m_document->body();
    ReportParagraph *start = nullptr;
    if (m_chapters->currentItem())
        start = chapter(*m_document, m_chapters->currentItem()->text());
    if (!start && m_chapters->count() > 0)
        start = chapter(*m_document, m_chapters->item(0)->text());
    if (!start)
        start = m_document->firstParagraph();
    if (!start)
        start = body.appendChild();
    while (start->parent())
        start = start->parent();
    if (!start->name.isEmpty())
        start = body.insertChild(indexOf(body, start) + 1, std::make_unique<ReportParagraph>());
    start->name = m_chapterName->text();
    start->parFormat = m_multiple->isChecked() ? 2 : 1;
    start->newPageBefore = m_newPage->isChecked();
    pFillEditor();
    pBuildChapterList();
}

ReportParagraph *TFormKXWPReportPreview::oFocusedChapter()
{
    if (!m_chapters->currentItem())
        return nullptr;
    pCommitToDocument();
    return chapter(*m_document, m_chapters->currentItem()->text());
}

void TFormKXWPReportPreview::pRenameChapter()
{
    ReportParagraph *paragraph = oFocusedChapter();
    if (!paragraph)
        return;
    paragraph->newPageBefore = m_newPage->isChecked();
    paragraph->parFormat = m_multiple->isChecked() ? 2 : 1;
    paragraph->name = m_chapterName->text();
    pFillEditor();
    pBuildChapterList();
}

void TFormKXWPReportPreview::pDeleteChapter()
{
    if (!m_chapters->currentItem())
        return;
    if (ReportParagraph *paragraph = oFocusedChapter())
        m_document->body().removeChild(paragraph);
    pFillEditor();
    pBuildChapterList();
}

void TFormKXWPReportPreview::pInsertBookmark()
{
    const QString name = m_chapterName->text();
    if (name.isEmpty())
        return;
    QTextCursor cursor = m_editor->textCursor();
    QTextCharFormat format = cursor.charFormat();
    format.setAnchor(true);
    format.setAnchorNames({name});
    cursor.insertText(QStringLiteral(" "), format);
}

void TFormKXWPReportPreview::pInsertDataField(bool asCheckBox)
{
    const QTreeWidgetItem *item = m_fields->currentItem();
    if (!item)
        return;
    QTextCursor cursor = m_editor->textCursor();
    if (asCheckBox)
        {
        const ReportTextObject box{QStringLiteral("FORMCHECKBOX"), item->text(0), QStringLiteral("true"), 0};
        pInsertField(cursor, box, strCheckBoxText(box), true);
    }
    else
        pInsertField(cursor, {item->text(0), {}, {}, m_decimals->value()}, item->text(1), true);
    m_editor->setTextCursor(cursor);
}

void TFormKXWPReportPreview::pInsertInputField(bool asCheckBox)
{
    const QString name = m_inputName->text().trimmed();
    if (name.isEmpty())
        return;
    QTextCursor cursor = m_editor->textCursor();
    const QString source = QStringLiteral("edit_") + name;
    if (asCheckBox)
    {
        const ReportTextObject box{QStringLiteral("FORMCHECKBOX"), source, QStringLiteral("true"), 0};
        pInsertField(cursor, box, strCheckBoxText(box), true);
    }
    else
        pInsertField(cursor, {QStringLiteral("EDITFIELD"), source, {}, 0}, name, true);
    m_editor->setTextCursor(cursor);
}

void TFormKXWPReportPreview::pInsertChart()
{
    const QListWidgetItem *item = m_charts->currentItem();
    if (!item || !m_provider)
        return;
    const QString name = item->data(Qt::UserRole).toString();
    QTextCursor cursor = m_editor->textCursor();
    pInsertField(cursor, {QStringLiteral("Charts.") + name, {}, {}, 0}, name, true);
    const int width = m_chartWidth->value(), height = m_chartHeight->value();
    const std::unique_ptr<TKXField> field(m_provider->oGetField(QStringLiteral("Charts.") + name, width, height));
    if (field && field->bIsPicture && !field->oPicture.isNull()) {
        QTextDocument *text = m_editor->document();
        static int charts = 0;
        const QString resource = QStringLiteral("kxchart:%1/%2").arg(++charts).arg(name);
        text->addResource(QTextDocument::ImageResource, QUrl(resource), field->oPicture);
        QTextImageFormat image;
        image.setName(resource);
        // The picture is placed at width × 10 by height × 10 twips.
        image.setWidth(width * 10 / kTwipsPerPixel);
        image.setHeight(height * 10 / kTwipsPerPixel);
        image.setProperty(ImageName, name);
        cursor.insertImage(image);
        cursor.setCharFormat(QTextCharFormat());
    }
    m_editor->setTextCursor(cursor);
}

void TFormKXWPReportPreview::pInsertPageBreak()
{
    QTextCursor cursor = m_editor->textCursor();
    QTextBlockFormat format;
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    cursor.insertBlock(format);
    m_editor->setTextCursor(cursor);
}

void TFormKXWPReportPreview::pInsertChapterField()
{
    QTextCursor cursor = m_editor->textCursor();
    pInsertField(cursor, {QStringLiteral("CHAPTER"), {}, {}, 0}, QStringLiteral("CHAPTER"), true);
    m_editor->setTextCursor(cursor);
}

void TFormKXWPReportPreview::pInsertContents()
{
    // The cursor's paragraph is found in the document by a mark put at the cursor and taken out again.
    static const QString kMark = QStringLiteral("kx-contents-here");
    QTextCursor cursor = m_editor->textCursor();
    const int position = cursor.position();
    cursor.clearSelection();
    pInsertField(cursor, {kMark, {}, {}, 0}, QStringLiteral("#"), false);
    pCommitToDocument();
    ReportParagraph *marked = nullptr;
    m_document->body().walk([&](ReportParagraph &paragraph) {
        const auto found = std::find_if(paragraph.inlines.begin(), paragraph.inlines.end(), [](const ReportInline &piece) {
            return piece.kind == ReportInline::Kind::Field && piece.object.name == kMark;
        });
        if (found == paragraph.inlines.end())
            return;
        paragraph.inlines.erase(found);
        marked = &paragraph;
    });
    if (!marked) {
        qCWarning(lcReportWindow) << "no paragraph at the cursor; the contents are not inserted";
        pFillEditor();
        return;
    }
    auto contents = std::make_unique<ReportParagraph>();
    ReportRunFormat caption;
    caption.bold = true;
    caption.pointSize = 12;
    ReportContents::pFill(*contents, ReportContents::outline(*m_document), caption);
    // Right below the paragraph: before its children, or after it among its siblings; a table cell keeps
    // the contents inside.
    ReportParagraph *container = marked->container();
    if (!marked->children.empty() || !container || container->kind == ReportParagraph::Kind::Table)
        marked->insertChild(0, std::move(contents));
    else
        container->insertChild(indexOf(*container, marked) + 1, std::move(contents));
    pFillEditor();
    pFillThumbnails();
    cursor = QTextCursor(m_editor->document());
    cursor.setPosition(std::min(position, m_editor->document()->characterCount() - 1));
    m_editor->setTextCursor(cursor);
}

void TFormKXWPReportPreview::pEditHeaderFooter()
{
    pCommitToDocument();
    ReportHeaderFooterDialog dialog(this);
    dialog.pLoad(*m_document);
    if (TKXBAFormObject::iRunModalWindow(&dialog) != KXModalResult::Ok)
        return;
    dialog.pStore(*m_document);
    pRefreshPages();
    pFillThumbnails();
}

void TFormKXWPReportPreview::pEditPageSetup()
{
    ReportPageDialog dialog(m_document->page, this);
    if (TKXBAFormObject::iRunModalWindow(&dialog) != KXModalResult::Ok)
        return;
    // A runner other than the dialog's own loop may confirm what the dialog would refuse.
    const ReportPageSetup setup = dialog.setup();
    if (!ReportPageDialog::bAcceptable(setup))
        return;
    // The pages the "page" objects show follow the new page size.
    pCommitToDocument();
    m_document->page = setup;
    pFillEditor();
    pFillThumbnails();
}

void TFormKXWPReportPreview::pReadTextObject()
{
    ReportTextObject object;
    if (!bFieldAt(m_editor->textCursor(), object))
        return;
    m_objectName->setText(object.name);
    m_objectSource->setText(object.source);
    m_objectParams->setText(object.params);
    m_objectIParam->setText(QString::number(object.iParam));
}

void TFormKXWPReportPreview::pWriteTextObject()
{
    bStoreFieldAt(m_editor->textCursor(), {m_objectName->text(), m_objectSource->text(), m_objectParams->text(),
                                           m_objectIParam->text().toInt()});
}

QColor TFormKXWPReportPreview::chooseColour(const QString &title)
{
    return QColorDialog::getColor(Qt::black, this, title);
}

void TFormKXWPReportPreview::pFrameTable()
{
    QTextTable *table = m_editor->textCursor().currentTable();
    if (!table)
        return;
    const QColor colour = chooseColour(QStringLiteral("Rahmenfarbe"));
    if (!colour.isValid())
        return;
    QTextTableFormat format = table->format();
    format.setBorder(kFrameWidthTwips / kTwipsPerPixel);
    format.setBorderBrush(colour);
    format.setProperty(BlockBorders, int(BorderAll));
    table->setFormat(format);
}

void TFormKXWPReportPreview::pSetTableWidth()
{
    if (QTextTable *table = m_editor->textCursor().currentTable())
        ReportEditCommands::pSetTableWidth(*table, kTableWidthTwips);
}

void TFormKXWPReportPreview::pSetParagraphBackground()
{
    const QColor colour = chooseColour(QStringLiteral("Hintergrundfarbe"));
    if (!colour.isValid())
        return;
    QTextBlockFormat format;
    format.setBackground(colour);
    m_editor->textCursor().mergeBlockFormat(format);
}

void TFormKXWPReportPreview::pTakeOver()
{
    pCommitToDocument();
    const QByteArray bytes = ReportTemplate::write(*m_document);
    m_document->clear();
    QString error;
    if (!ReportTemplate::bRead(bytes, *m_document, &error))
        qCWarning(lcReportWindow) << "template read back failed:" << error;
    pFillEditor();
}

void TFormKXWPReportPreview::pReset()
{
    pTakeOver();
    pBuildChapterList();
}

void TFormKXWPReportPreview::pLoadTemplate()
{
    const QString fileName = strShowFileDialog(
        {FileDialogRequest::Mode::Open, QStringLiteral("Vorlage laden"), QStringLiteral("Vorlage|*.wpt"), 1, {}, {}, {}});
    if (fileName.isEmpty())
        return;
    m_chapters->clear();
    m_document->clear();
    QString error;
    if (!ReportTemplate::bReadFile(fileName, *m_document, &error))
        pShowErrorDialog(QStringLiteral("Halvek18599"), QStringLiteral("Die Vorlage konnte nicht geladen werden"), error);
    pFillEditor();
    pRefreshChapters();
}

void TFormKXWPReportPreview::pSaveTemplate()
{
    const QString fileName = strShowFileDialog({FileDialogRequest::Mode::Save, QStringLiteral("Vorlage speichern"),
                                                QStringLiteral("Vorlage|*.wpt"), 1, QStringLiteral(".wpt"), {}, {}});
    if (fileName.isEmpty())
        return;
    pCommitToDocument();
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(ReportTemplate::write(*m_document)) < 0)
        pShowErrorDialog(QStringLiteral("Halvek18599"), QStringLiteral("Die Vorlage konnte nicht gespeichert werden"),
                         strFileErrorText(file));
}

void TFormKXWPReportPreview::pNewTemplate()
{
    m_chapters->clear();
    m_document->clear();
    pFillEditor();
    pRefreshChapters();
}

void TFormKXWPReportPreview::pSaveChapter()
{
    ReportParagraph *paragraph = oFocusedChapter();
    if (!paragraph)
        return;
    const QString fileName = strShowFileDialog({FileDialogRequest::Mode::Save, QStringLiteral("Kapitel speichern"),
                                                QStringLiteral("Vorlage|*.wpt"), 1, QStringLiteral(".wpt"), {}, {}});
    if (fileName.isEmpty())
        return;
    ReportDocument part;
    part.body().appendChild(paragraph->clone());
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(ReportTemplate::write(part)) < 0)
        qCWarning(lcReportWindow) << "chapter not saved:" << fileName << file.errorString();
}
