#include "ReportLayout.h"

#include <QTextLayout>

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

namespace {

double px(double mm)
{
    return mm * ReportLayout::kDpi / 25.4;
}

// Lengths inside the text document (margins, tabs, column widths, images) are given at 96 per inch; its
// layout scales them to the device. Only the page size is in device units.
double formatPx(double mm)
{
    return mm * 96.0 / 25.4;
}

double twipsToPx(int twips)
{
    return twips * 96.0 / 1440.0;
}

QPageSize pageSizeOf(const ReportPageSetup &page)
{
    if (qAbs(page.widthMm - 210) < 0.5 && qAbs(page.heightMm - 297) < 0.5)
        return QPageSize(QPageSize::A4);
    return QPageSize(QSizeF(page.widthMm, page.heightMm), QPageSize::Millimeter);
}

QTextCharFormat charFormat(const ReportRunFormat &run)
{
    return ReportLayout::charFormat(run);
}

// Puts a paragraph tree into a text document: a block per paragraph that shows something, a table per
// table paragraph. An empty named paragraph (a chapter, section or row holding its children) shows nothing
// of its own; it begins where its first shown content begins.
class Builder
{
public:
    Builder(QTextDocument &document, const ReportLayout &layout, int page, QHash<const ReportParagraph *, int> *starts,
            QList<int> *chapterPositions)
        : m_document(document), m_cursor(&document), m_layout(layout), m_page(page), m_starts(starts),
          m_chapterPositions(chapterPositions)
    {
    }

    void paragraphs(const ReportParagraph &root)
    {
        for (const auto &child : root.children)
            paragraph(*child);
    }

private:
    void paragraph(const ReportParagraph &p)
    {
        if (p.kind == ReportParagraph::Kind::PageBreak) {
            m_breakBefore = true;
            return;
        }
        if (!p.name.isEmpty())
            m_pending.append(&p);
        if (p.newPageBefore)
            m_breakBefore = true;
        if (p.kind == ReportParagraph::Kind::Table) {
            table(p);
        } else if (!p.inlines.isEmpty() || (p.children.empty() && p.name.isEmpty())) {
            block(p);
            content(p);
        }
        for (const auto &child : p.children)
            paragraph(*child);
    }

    QTextBlockFormat blockFormat(const ReportParagraph &p)
    {
        QTextBlockFormat format;
        format.setAlignment(p.alignment);
        QList<QTextOption::Tab> tabs;
        for (int tab : p.rightTabs)
            tabs.append(QTextOption::Tab(twipsToPx(tab), QTextOption::RightTab));   // from the text area's left edge
        format.setTabPositions(tabs);
        if (p.background.isValid())
            format.setBackground(p.background);
        if (m_breakBefore)
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        m_breakBefore = false;
        return format;
    }

    void block(const ReportParagraph &p)
    {
        const QTextBlockFormat format = blockFormat(p);
        if (m_reuseBlock)
            m_cursor.setBlockFormat(format);
        else
            m_cursor.insertBlock(format);
        m_reuseBlock = false;
        began(m_cursor.block().position());
    }

    void began(int position)
    {
        if (m_starts)
            for (const ReportParagraph *named : std::as_const(m_pending))
                m_starts->insert(named, position);
        m_pending.clear();
    }

    void content(const ReportParagraph &p)
    {
        // Contents lines are indented by their level with blanks: a left margin would move the right tab.
        if (p.numberLevel > 1 && !p.inlines.isEmpty())
            m_cursor.insertText(QString(4 * (p.numberLevel - 1), QChar(0xA0)), charFormat(p.inlines.front().format));
        for (const ReportInline &piece : p.inlines) {
            switch (piece.kind) {
            case ReportInline::Kind::Text:
                m_cursor.insertText(piece.text, charFormat(piece.format));
                break;
            case ReportInline::Kind::Tab:
                m_cursor.insertText(QStringLiteral("\t"), charFormat(piece.format));
                break;
            case ReportInline::Kind::Field:
                m_cursor.insertText(m_layout.strFieldText(piece.object, piece.text, fieldPage(piece.object)),
                                    charFormat(piece.format));
                break;
            case ReportInline::Kind::Image:
                if (!piece.image.isNull()) {
                    const QString url = QStringLiteral("image-%1").arg(++m_images);
                    m_document.addResource(QTextDocument::ImageResource, QUrl(url), piece.image);
                    QTextImageFormat image;
                    image.setName(url);
                    const QSize size = piece.size.isEmpty() ? piece.image.size() : piece.size;
                    image.setWidth(size.width());
                    image.setHeight(size.height());
                    m_cursor.insertImage(image, ReportLayout::imageFloat(piece.placement));
                }
                break;
            }
        }
    }

    void table(const ReportParagraph &p)
    {
        if (p.rows.empty())
            return;
        int columns = 0;
        for (const auto &row : p.rows)
            columns = qMax(columns, int(row.size()));
        if (columns == 0)
            return;
        QTextTableFormat format;
        format.setBorder(0);
        format.setBorderCollapse(true);
        format.setCellSpacing(0);
        format.setCellPadding(formatPx(0.8));
        QList<QTextLength> widths;
        for (int k = 0; k < columns; ++k) {
            const int twips = k < int(p.rows.front().size()) ? p.rows.front()[k]->cellWidth : 0;
            widths.append(twips > 0 ? QTextLength(QTextLength::FixedLength, twipsToPx(twips))
                                    : QTextLength(QTextLength::VariableLength, 0));
        }
        format.setColumnWidthConstraints(widths);
        if (m_breakBefore)
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        m_breakBefore = false;
        QTextTable *table = m_cursor.insertTable(int(p.rows.size()), columns, format);
        began(table->cellAt(0, 0).firstPosition());
        for (int r = 0; r < int(p.rows.size()); ++r) {
            for (int c = 0; c < int(p.rows[r].size()); ++c) {
                const ReportParagraph &cellParagraph = *p.rows[r][c];
                QTextTableCell cell = table->cellAt(r, c);
                QTextTableCellFormat cellFormat = cell.format().toTableCellFormat();
                const double line = formatPx(0.25);
                // A cell's own border colour, else the table's, else black.
                const QBrush black(cellParagraph.frameColour.isValid() ? cellParagraph.frameColour
                                   : p.frameColour.isValid()           ? p.frameColour
                                                                       : QColor(Qt::black));
                const int flags = cellParagraph.borderFlags;
                cellFormat.setLeftBorder(flags & BorderLeft ? line : 0);
                cellFormat.setTopBorder(flags & BorderTop ? line : 0);
                cellFormat.setRightBorder(flags & BorderRight ? line : 0);
                cellFormat.setBottomBorder(flags & BorderBottom ? line : 0);
                cellFormat.setBorderBrush(black);
                cellFormat.setLeftBorderStyle(QTextFrameFormat::BorderStyle_Solid);
                cellFormat.setTopBorderStyle(QTextFrameFormat::BorderStyle_Solid);
                cellFormat.setRightBorderStyle(QTextFrameFormat::BorderStyle_Solid);
                cellFormat.setBottomBorderStyle(QTextFrameFormat::BorderStyle_Solid);
                if (cellParagraph.background.isValid())
                    cellFormat.setBackground(cellParagraph.background);
                cell.setFormat(cellFormat);
                QTextCursor saved = m_cursor;
                m_cursor = cell.firstCursorPosition();
                m_reuseBlock = true;
                if (!cellParagraph.name.isEmpty())
                    m_pending.append(&cellParagraph);
                block(cellParagraph);
                content(cellParagraph);
                for (const auto &child : cellParagraph.children)
                    paragraph(*child);
                m_cursor = saved;
            }
        }
        m_cursor.movePosition(QTextCursor::End);
        m_reuseBlock = true;
    }

    // The page a text object is drawn on: a header's or footer's page, or for a "CHAPTER" object in the
    // body the page the measuring pass found it on (0 while measuring).
    int fieldPage(const ReportTextObject &object)
    {
        if (m_page > 0 || object.name != QLatin1String("CHAPTER"))
            return m_page;
        if (m_chapterPositions)
            m_chapterPositions->append(m_cursor.position());
        return m_layout.bodyChapterPage(m_chapterIndex++);
    }

    QTextDocument &m_document;
    QTextCursor m_cursor;
    const ReportLayout &m_layout;
    int m_page;
    QHash<const ReportParagraph *, int> *m_starts;
    QList<const ReportParagraph *> m_pending;
    bool m_breakBefore = false;
    bool m_reuseBlock = true;   // the document's first block is there already
    int m_images = 0;
    int m_chapterIndex = 0;
    QList<int> *m_chapterPositions;
};

} // namespace

ReportLayout::ReportLayout(const ReportDocument &document) : m_document(document)
{
    pLayOut();
}

ReportLayout::~ReportLayout() = default;

std::unique_ptr<QTextDocument> ReportLayout::build(QPagedPaintDevice &device, const ReportParagraph &root, int page,
                                                   QHash<const ReportParagraph *, int> *starts) const
{
    auto text = std::make_unique<QTextDocument>();
    text->documentLayout()->setPaintDevice(&device);
    text->setDocumentMargin(0);
    text->setDefaultFont(QFont(ReportRunFormat().family, int(ReportRunFormat().pointSize)));
    const ReportPageSetup &setup = m_document.page;
    const double width = px(setup.widthMm - setup.leftMm - setup.rightMm);
    const double height = px(setup.heightMm - setup.topMm - setup.bottomMm);
    if (root.isRoot() && &root == &m_document.body())
        text->setPageSize(QSizeF(width, height));
    else
        text->setTextWidth(width);
    // The measuring pass (the one that records where paragraphs begin) also records the chapter objects.
    Builder(*text, *this, page, starts, starts ? &m_bodyChapterPositions : nullptr).paragraphs(root);
    return text;
}

void ReportLayout::pSetUp(QPdfWriter &writer) const
{
    writer.setResolution(kDpi);
    writer.setPageSize(pageSizeOf(m_document.page));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
}

void ReportLayout::pLayOut()
{
    QBuffer scratch;
    scratch.open(QIODevice::WriteOnly);
    QPdfWriter writer(&scratch);
    pSetUp(writer);
    QHash<const ReportParagraph *, int> starts;
    m_bodyChapterPositions.clear();
    m_bodyChapterPages.clear();
    const auto text = build(writer, m_document.body(), 0, &starts);
    m_pageCount = text->pageCount();
    const double pageHeight = text->pageSize().height();
    QAbstractTextDocumentLayout *layout = text->documentLayout();
    for (auto it = starts.cbegin(); it != starts.cend(); ++it) {
        const QTextBlock block = text->findBlock(it.value());
        // A block moved to a new page may begin a hair above its top edge.
        m_startPages.insert(it.key(), int((layout->blockBoundingRect(block).top() + 1.0) / pageHeight) + 1);
    }
    for (const int position : std::as_const(m_bodyChapterPositions)) {
        const QTextBlock block = text->findBlock(position);
        const QTextLine line = block.layout()->lineForTextPosition(position - block.position());
        const double top = layout->blockBoundingRect(block).top() + (line.isValid() ? line.y() : 0.0);
        m_bodyChapterPages.append(int((top + 1.0) / pageHeight) + 1);
    }
    m_measured = true;
}

int ReportLayout::bodyChapterPage(int index) const
{
    return index < m_bodyChapterPages.size() ? m_bodyChapterPages.at(index) : 0;
}

int ReportLayout::pageOf(const QString &name) const
{
    const ReportParagraph *found = m_document.findByName(name);
    return found ? m_startPages.value(found, 0) : 0;
}

QString ReportLayout::strPageField(const QString &chapter) const
{
    if (!m_measured)
        return QStringLiteral("  0");   // as wide as the number it stands for
    const int page = pageOf(chapter);
    return page > 0 ? QStringLiteral("%1").arg(page, 3) : QStringLiteral("error");
}

QString ReportLayout::strChapterOnPage(int page) const
{
    // The chapter that began last on or before the page: a page in the middle of a long chapter belongs to
    // it, not to the chapter that follows it.
    QString chapter;
    for (const auto &paragraph : m_document.body().children) {
        if (paragraph->name.isEmpty())
            continue;
        const int start = m_startPages.value(paragraph.get(), 0);
        if (start > page)
            break;
        if (start > 0 || chapter.isEmpty())
            chapter = paragraph->name;
    }
    return chapter;
}

QTextFrameFormat::Position ReportLayout::imageFloat(ReportImagePlacement placement)
{
    switch (placement) {
    case ReportImagePlacement::AsCharacter:
        return QTextFrameFormat::InFlow;
    case ReportImagePlacement::ParagraphAutoWrap:
    case ReportImagePlacement::PageNoWrap:
        return QTextFrameFormat::FloatLeft;
    case ReportImagePlacement::ParagraphWrapBoth:
    case ReportImagePlacement::PageWrapBoth:
        return QTextFrameFormat::FloatRight;
    }
    return QTextFrameFormat::InFlow;
}

QTextCharFormat ReportLayout::charFormat(const ReportRunFormat &run)
{
    QTextCharFormat format;
    format.setFontFamilies({run.family});
    format.setFontPointSize(run.pointSize);
    format.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(run.italic);
    format.setFontUnderline(run.underline);
    format.setForeground(run.colour);
    return format;
}

QString ReportLayout::strFieldText(const ReportTextObject &object, const QString &shown, int page) const
{
    if (object.name == QLatin1String("page"))
        return strPageField(object.source);
    if (object.name == QLatin1String("CHAPTER"))
        return page > 0 ? strChapterOnPage(page) : shown;
    if (object.name == ReportTextObject::kPageNumber)
        return page > 0 ? QString::number(page) : shown;
    if (object.name == QLatin1String("FORMCHECKBOX"))
        return object.params == QLatin1String("true") ? QStringLiteral("[X]") : QStringLiteral("[ ]");
    return shown;
}

bool ReportLayout::bWritePdf(const QString &fileName, QString *error) const
{
    QPdfWriter writer(fileName);
    pSetUp(writer);
    writer.setCreator(QStringLiteral("Durvik Kaltrex 18599"));
    QPainter painter;
    if (!painter.begin(&writer)) {
        if (error)
            *error = QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden.").arg(fileName);
        return false;
    }
    const auto body = build(writer, m_document.body(), 0, nullptr);
    for (int page = 1; page <= body->pageCount(); ++page) {
        if (page > 1)
            writer.newPage();
        pDrawPage(painter, writer, *body, page);
    }
    if (!painter.end()) {
        if (error)
            *error = QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden.").arg(fileName);
        return false;
    }
    return true;
}

void ReportLayout::pDrawPage(QPainter &painter, QPagedPaintDevice &device, const QTextDocument &body, int page) const
{
    const ReportPageSetup &setup = m_document.page;
    const QSizeF pageSize = body.pageSize();
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);
    painter.save();
    painter.translate(px(setup.leftMm), px(setup.topMm) - (page - 1) * pageSize.height());
    // Just short of the next page, whose first line begins at this page's bottom edge.
    context.clip = QRectF(0, (page - 1) * pageSize.height(), pageSize.width(), pageSize.height() - 1.0);
    painter.setClipRect(context.clip);
    body.documentLayout()->draw(&painter, context);
    painter.restore();

    const auto header = build(device, m_document.header(), page, nullptr);
    const auto footer = build(device, m_document.footer(), page, nullptr);
    QAbstractTextDocumentLayout::PaintContext plain;
    plain.palette.setColor(QPalette::Text, Qt::black);
    painter.save();
    painter.translate(px(setup.leftMm), px(setup.headerMm));
    header->documentLayout()->draw(&painter, plain);
    painter.restore();
    painter.save();
    painter.translate(px(setup.leftMm), px(setup.heightMm - setup.footerMm) - footer->size().height());
    footer->documentLayout()->draw(&painter, plain);
    painter.restore();
}

QList<QImage> ReportLayout::pageImages(int width) const
{
    QBuffer scratch;
    scratch.open(QIODevice::WriteOnly);
    QPdfWriter writer(&scratch);
    pSetUp(writer);
    const auto body = build(writer, m_document.body(), 0, nullptr);
    const double scale = width / px(m_document.page.widthMm);
    const QSize size(width, qRound(px(m_document.page.heightMm) * scale));
    QList<QImage> images;
    for (int page = 1; page <= body->pageCount(); ++page) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        painter.scale(scale, scale);
        pDrawPage(painter, writer, *body, page);
        painter.end();
        images.append(image);
    }
    return images;
}
