// The report window's editor lays the text around a picture anchored to the page out as the PDF does: a
// long paragraph beside a picture at the page's left, right and middle, the editor's lines (read from its
// layout, and its picture on screen) against the PDF's (read back with pdftotext -bbox), also after typing
// and undoing.
#include "PagePictureRoom.h"
#include "PdfWords.h"
#include "ReportDocument.h"
#include "ReportLayout.h"
#include "ReportPageView.h"
#include "ReportWindowSupport.h"
#include "ScriptedDialogs.h"
#include "TFormKXWPReportPreview.h"
#include "TestOutput.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <optional>

namespace {

const QColor kPictureColour(0, 0, 230);
const QSize kPictureSize(220, 160);

// A word where it stands: page (from 1) and box on the page, in units of 96 per inch.
using Word = PdfWord;

// A line of words as it reads: the words of each run between the line's start, the picture and its end.
using Line = QStringList;

std::vector<std::string> readable(const QList<Line> &lines)
{
    std::vector<std::string> text;
    for (const Line &line : lines)
        text.push_back(line.join(QStringLiteral(" | ")).toStdString());
    return text;
}

// The words the editor shows, line by line; a piece of room in a line parts its runs.
QList<QList<Word>> editorLines(const QTextDocument &text, double pageHeight, QList<Line> *lines)
{
    QList<QList<Word>> result;
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        if (!layout)
            continue;
        const QRectF box = text.documentLayout()->blockBoundingRect(block);
        const QString chars = block.text();
        for (int k = 0; k < layout->lineCount(); ++k) {
            const QTextLine line = layout->lineAt(k);
            const double top = box.top() + line.y();
            const int page = int(top / pageHeight) + 1;
            QList<Word> words;
            Line runs{QString()};
            int start = -1;
            const auto endWord = [&](int end) {
                if (start < 0)
                    return;
                const double x1 = box.left() + line.cursorToX(start), x2 = box.left() + line.cursorToX(end);
                const QString word = chars.mid(start, end - start);
                words.append({page, word, QRectF(x1, top - (page - 1) * pageHeight, x2 - x1, line.height())});
                runs.last() += (runs.last().isEmpty() ? QString() : QStringLiteral(" ")) + word;
                start = -1;
            };
            for (int i = line.textStart(); i < line.textStart() + line.textLength(); ++i) {
                QTextCursor probe(const_cast<QTextDocument *>(&text));
                probe.setPosition(block.position() + i);
                probe.setPosition(block.position() + i + 1, QTextCursor::KeepAnchor);
                const bool room = PagePictureRoom::bIsRoom(probe.charFormat());
                if (chars.at(i).isSpace() || chars.at(i) == QChar::ObjectReplacementCharacter) {
                    endWord(i);
                    if (room && !probe.charFormat().hasProperty(QTextFormat::ObjectIndex))
                        runs.append(QString());
                    continue;
                }
                if (start < 0)
                    start = i;
            }
            endWord(line.textStart() + line.textLength());
            runs.removeAll(QString());
            if (!words.isEmpty()) {
                result.append(words);
                lines->append(runs);
            }
        }
    }
    return result;
}

// The words of the PDF, line by line (words whose tops lie within a point), a line parted where it passes the
// picture on page 1; nothing without pdftotext.
std::optional<QList<Line>> pdfLines(const QString &pdf, const QRectF &picture, QList<Word> *all)
{
    const auto words = pdfWords(pdf, ReportLayout::kUnitsPerInch / 72.0);
    if (!words)
        return std::nullopt;
    *all = *words;
    QList<Line> lines;
    const Word *previous = nullptr;
    for (const Word &word : std::as_const(*all)) {
        const bool sameLine = previous && previous->page == word.page && std::abs(previous->box.top() - word.box.top()) < 1.5;
        if (!sameLine)
            lines.append(Line{QString()});
        else if (word.page == 1 && previous->box.right() <= picture.left() && word.box.left() >= picture.right())
            lines.last().append(QString());
        lines.last().last() += (lines.last().last().isEmpty() ? QString() : QStringLiteral(" ")) + word.text;
        previous = &word;
    }
    return lines;
}

bool isText(QRgb pixel)
{
    return qBlue(pixel) < 150 && qGray(pixel) < 160;
}

// A window over a report whose second paragraph holds a picture anchored to the first page and 420 words.
struct PictureReport
{
    PictureReport(ReportImagePlacement placement, QPoint at) : place(at, kPictureSize)
    {
        TFormKXWPReportPreview::pSetFileOpener([](const QString &) {});
        addText(document.body(), QStringLiteral("Lageplan"));
        ReportParagraph *paragraph = document.body().appendChild();
        ReportInline picture{ReportInline::Kind::Image, {}, {}, {}, QStringLiteral("Foto"), {}, {}};
        picture.image = QImage(44, 32, QImage::Format_RGB32);
        picture.image.fill(kPictureColour);
        picture.size = kPictureSize;
        picture.placement = placement;
        picture.pagePosition = at;
        paragraph->inlines.append(picture);
        for (int k = 1; k <= 420; ++k)
            words << QStringLiteral("w%1").arg(k, 3, 10, QLatin1Char('0'));
        paragraph->inlines.append({ReportInline::Kind::Text, words.join(QLatin1Char(' ')), {}, {}, {}, {}, {}});
        addText(document.body(), QStringLiteral("Schluss"));
        window.resize(1100, 800);
        window.show();
        window.pShowDocument(document, {}, 0);
        QApplication::processEvents();
    }
    QString exportPdf(const QString &name)
    {
        const QString pdf = QDir(testOutputDir()).filePath(name);
        QFile::remove(pdf);
        dialogs.answerFile(pdf);
        click(window, "Button_Pdf");
        // The export shows the merge fields without brackets for a moment: the editor makes its room anew.
        QApplication::processEvents();
        return pdf;
    }
    QList<QList<Word>> lines(QList<Line> *runs) const
    {
        return editorLines(*window.editor()->document(), window.pageView()->pageHeight(), runs);
    }
    // No word of the editor and none of the PDF under the picture, and the same lines in both.
    void expectTheSameLinesAsThePdf(const QString &name, int textSide)
    {
        QList<Line> shownLines;
        const QList<QList<Word>> shown = lines(&shownLines);
        int left = 0, right = 0;
        QStringList found;
        for (const QList<Word> &line : shown)
            for (const Word &word : line) {
                if (!word.text.startsWith(QLatin1Char('w')))
                    continue;
                found << word.text;
                if (word.page != 1)
                    continue;
                EXPECT_FALSE(word.box.adjusted(1, 1, -1, -1).intersects(place))
                    << name.toStdString() << ": " << word.text.toStdString() << " at " << word.box.x() << "," << word.box.y();
                if (word.box.bottom() > place.top() && word.box.top() < place.bottom())
                    ++(word.box.center().x() < place.center().x() ? left : right);
            }
        EXPECT_EQ(found, words) << name.toStdString() << ": every word once, in order";
        EXPECT_EQ(left > 0, textSide == -1 || textSide == 2) << name.toStdString() << ": words left of the picture";
        EXPECT_EQ(right > 0, textSide == 1 || textSide == 2) << name.toStdString() << ": words right of the picture";
        if (textSide == 2)
            EXPECT_TRUE(left >= 10 && right >= 10) << left << " left, " << right << " right";

        const QString pdf = exportPdf(QStringLiteral("editor-page-picture-%1.pdf").arg(name));
        QList<Word> printed;
        const auto printedLines = pdfLines(pdf, place, &printed);
        if (!printedLines)
            GTEST_SKIP() << "pdftotext is not installed";
        for (const Word &word : printed)
            if (word.page == 1)
                EXPECT_FALSE(word.box.adjusted(1, 1, -1, -1).intersects(place)) << name.toStdString() << ": PDF " << word.text.toStdString();
        EXPECT_EQ(readable(*printedLines), readable(shownLines)) << name.toStdString();
    }
    // The pixels of text drawn inside the picture on screen, with the first page in view.
    int textPixelsOnThePicture()
    {
        window.pScrollToPage(1);
        QApplication::processEvents();
        const ReportPageView::PageFrame frame = window.pageView()->visiblePages().front();
        const QRect shown = QRectF(frame.sheet.topLeft() + place.topLeft(), place.size()).toRect().adjusted(2, 2, -2, -2);
        const QImage screen = window.editor()->viewport()->grab().toImage();
        EXPECT_TRUE(screen.rect().contains(shown));
        int text = 0, picture = 0;
        for (int y = shown.top(); y <= shown.bottom(); ++y)
            for (int x = shown.left(); x <= shown.right(); ++x) {
                const QRgb pixel = screen.pixel(x, y);
                text += isText(pixel) ? 1 : 0;
                picture += QColor(pixel) == kPictureColour ? 1 : 0;
            }
        EXPECT_GT(picture, shown.width() * shown.height() / 2) << "the picture is shown at its place";
        return text;
    }

    ScriptedDialogs dialogs;
    ReportDocument document;
    TFormKXWPReportPreview window;
    QStringList words;
    QRectF place;
};

// The lines beside a picture anchored to the page: no word under it, on both of its sides when it stands
// clear of the text area's edges and lets the text wrap, on its wider side when one side is too narrow,
// below it when it does not let the text wrap; the same lines in the editor as in the PDF.
TEST(ReportPagePictureEditor, TheEditorRunsTheTextBesideThePictureAsThePdf)
{
    struct Case
    {
        const char *name;
        ReportImagePlacement placement;
        QPoint at;
        int textSide;   // beside the picture: -1 left of it only, 1 right of it only, 2 on both sides, 0 none
    };
    for (const Case &c : {Case{"middle", ReportImagePlacement::PageWrapBoth, QPoint(300, 220), 2},
                          Case{"right", ReportImagePlacement::PageWrapBoth, QPoint(500, 220), -1},
                          Case{"left", ReportImagePlacement::PageWrapBoth, QPoint(90, 220), 1},
                          Case{"alone", ReportImagePlacement::PageNoWrap, QPoint(300, 220), 0}}) {
        SCOPED_TRACE(c.name);
        PictureReport report(c.placement, c.at);
        EXPECT_EQ(report.textPixelsOnThePicture(), 0);
        report.expectTheSameLinesAsThePdf(QString::fromLatin1(c.name), c.textSide);
    }
}

// Typing before the picture moves the lines beside it, and the room follows: still no word under it and the
// same lines as the PDF of the edited report; undone, the text and its lines are as before, and the report
// read back holds the text only.
TEST(ReportPagePictureEditor, TheRoomFollowsTypingAndUndo)
{
    PictureReport report(ReportImagePlacement::PageWrapBoth, QPoint(300, 220));
    QTextEdit *editor = report.window.editor();
    QList<Line> before;
    report.lines(&before);
    QTextCursor cursor(editor->document()->find(QStringLiteral("w001")));
    cursor.setPosition(cursor.selectionStart());
    editor->setTextCursor(cursor);
    editor->setFocus();
    QTest::keyClicks(editor, QStringLiteral("Neu eingetragen "));
    QApplication::processEvents();
    QList<Line> typed;
    report.lines(&typed);
    EXPECT_NE(readable(typed), readable(before));
    EXPECT_EQ(report.textPixelsOnThePicture(), 0);
    report.expectTheSameLinesAsThePdf(QStringLiteral("typed"), 2);
    report.window.pCommitToDocument();
    const ReportParagraph &paragraph = *report.document.body().children.at(1);
    // The picture and the text, no room.
    ASSERT_FALSE(paragraph.inlines.isEmpty());
    EXPECT_EQ(paragraph.inlines.at(0).kind, ReportInline::Kind::Image);
    QString kept;
    for (qsizetype k = 1; k < paragraph.inlines.size(); ++k) {
        EXPECT_EQ(paragraph.inlines.at(k).kind, ReportInline::Kind::Text);
        kept += paragraph.inlines.at(k).text;
    }
    EXPECT_EQ(kept, QStringLiteral("Neu eingetragen ") + report.words.join(QLatin1Char(' ')));

    // Backspace at the start of a line's run right of the picture takes the blank before the picture, as it
    // would without the picture: the two words become one.
    QList<Line> now;
    report.lines(&now);
    const auto parted = std::find_if(now.cbegin(), now.cend(), [](const Line &line) { return line.size() == 2; });
    ASSERT_NE(parted, now.cend());
    const QString firstRight = parted->at(1).section(QLatin1Char(' '), 0, 0);
    const QString lastLeft = parted->at(0).section(QLatin1Char(' '), -1);
    cursor = editor->document()->find(firstRight);
    cursor.setPosition(cursor.selectionStart());
    editor->setTextCursor(cursor);
    QTest::keyClick(editor, Qt::Key_Backspace);
    QApplication::processEvents();
    EXPECT_TRUE(editor->toPlainText().remove(QChar::ObjectReplacementCharacter).contains(lastLeft + firstRight))
        << lastLeft.toStdString() << " / " << firstRight.toStdString();

    for (int k = 0; k < 40 && editor->document()->isUndoAvailable(); ++k)
        editor->undo();
    QApplication::processEvents();
    QList<Line> undone;
    report.lines(&undone);
    EXPECT_EQ(readable(undone), readable(before));
    EXPECT_EQ(report.textPixelsOnThePicture(), 0);
    EXPECT_FALSE(report.window.bHasEdits());
}

} // namespace
