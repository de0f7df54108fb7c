#pragma once

#include "ReportDocument.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QString>
#include <QTextFormat>

class QPagedPaintDevice;
class QPainter;
class QPdfWriter;
class QTextDocument;

// The report laid out on A4 pages: one text document for the body, broken into pages by a page loop of
// our own that draws header and footer around each page and fills the "page" and "CHAPTER" objects.
// The same layout serves the PDF and, for its page numbers, the RTF output.
class ReportLayout
{
public:
    static constexpr int kDpi = 300;

    explicit ReportLayout(const ReportDocument &document);
    ~ReportLayout();

    int pageCount() const { return m_pageCount; }
    // The page (from 1) on which the paragraph of that name (compared without regard to case) begins;
    // 0 when there is none or it shows nothing.
    int pageOf(const QString &name) const;
    // What a "page" object shows: the page right-aligned in three characters, "error" for a missing chapter.
    QString strPageField(const QString &chapter) const;
    // What a "CHAPTER" object on that page shows: the last named top-level paragraph that begins on or
    // before the page.
    QString strChapterOnPage(int page) const;
    // The page (from 1) of the body's n-th "CHAPTER" object; 0 before the body is measured.
    int bodyChapterPage(int index) const;

    // Writes the PDF (A4, fonts embedded). False with a message when the file cannot be written.
    bool bWritePdf(const QString &fileName, QString *error = nullptr) const;
    // Pictures of the pages as the PDF shows them, each `width` pixels wide (white paper, RGB).
    QList<QImage> pageImages(int width) const;

    // A run's character format as text documents take it.
    static QTextCharFormat charFormat(const ReportRunFormat &run);
    // Text documents cannot anchor a picture to the page: anchored pictures float at the left (automatic
    // wrapping, no wrapping) or at the right (text on both sides) of their paragraph.
    static QTextFrameFormat::Position imageFloat(ReportImagePlacement placement);

    // The text a text object shows in the output; page: the page it is drawn on (0: not known).
    QString strFieldText(const ReportTextObject &object, const QString &shown, int page) const;

private:
    // Builds the body for the device and records where the named paragraphs begin.
    std::unique_ptr<QTextDocument> build(QPagedPaintDevice &device, const ReportParagraph &root, int page,
                                         QHash<const ReportParagraph *, int> *starts) const;
    void pLayOut();
    void pSetUp(QPdfWriter &writer) const;
    // Draws one page (from 1) of the laid-out body with its header and footer; the painter's origin is the
    // page's top left corner in device units.
    void pDrawPage(QPainter &painter, QPagedPaintDevice &device, const QTextDocument &body, int page) const;

    const ReportDocument &m_document;
    int m_pageCount = 0;
    // Where the body's "CHAPTER" objects are, in document order: positions in the measured body, then pages.
    mutable QList<int> m_bodyChapterPositions;
    QList<int> m_bodyChapterPages;
    QHash<const ReportParagraph *, int> m_startPages;   // named paragraph -> page from 1
    bool m_measured = false;
};
