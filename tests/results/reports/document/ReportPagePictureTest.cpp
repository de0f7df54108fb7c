// Text around a picture anchored to the page: a template with such a picture and a long paragraph laid out
// and printed to PDF, where pdftotext -bbox reads back each word with its box.
#include "PdfWords.h"
#include "ReportLayout.h"
#include "ReportTemplate.h"
#include "TestOutput.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QTextDocumentFragment>

#include <gtest/gtest.h>

#include <optional>

namespace {

using Word = PdfWord;

std::optional<QList<Word>> pdfWords(const QString &pdf)
{
    return ::pdfWords(pdf, ReportLayout::kUnitsPerInch / 72.0);
}

QString pngBase64(const QImage &image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QString::fromLatin1(png.toBase64());
}

// A picture anchored to the page stands at its place; the text of the paragraph beside it runs on both of its
// sides when it lets the text wrap and stands clear of the text area's edges, on its wider side when the
// other is too narrow, else above and below it, and goes on below it: no line runs under it, and no word is
// lost.
TEST(ReportPagePicture, TheTextRunsBesideThePictureAndOnBelowItNeverUnderIt)
{
    struct Case
    {
        const char *name;
        ReportImagePlacement placement;
        QPoint at;          // on the page, in units
        int textSide;       // where the lines beside the picture stand: -1 left of it, 1 right of it, 2 both, 0 none
    };
    const QSize size(220, 160);
    QImage photo(44, 32, QImage::Format_RGB32);
    photo.fill(QColor(0, 0, 230));
    QStringList words;
    for (int k = 1; k <= 420; ++k)
        words << QStringLiteral("w%1").arg(k, 3, 10, QLatin1Char('0'));
    for (const Case &c : {Case{"middle", ReportImagePlacement::PageWrapBoth, QPoint(300, 220), 2},
                          Case{"right", ReportImagePlacement::PageWrapBoth, QPoint(500, 220), -1},
                          Case{"left", ReportImagePlacement::PageWrapBoth, QPoint(90, 220), 1},
                          Case{"alone", ReportImagePlacement::PageNoWrap, QPoint(300, 220), 0}}) {
        SCOPED_TRACE(c.name);
        const QString wpt = QStringLiteral(
                                "<report-template version=\"1\">"
                                "<page width=\"210\" height=\"297\" left=\"15\" right=\"12\" top=\"25\" bottom=\"20\" "
                                "header=\"10\" footer=\"10\"/><body><p size=\"14\">Lageplan</p>"
                                "<p><image name=\"Foto\" width=\"%1\" height=\"%2\" placement=\"%3\" x=\"%4\" y=\"%5\">"
                                "%6</image>%7</p><p>Schluss</p></body></report-template>")
                                .arg(size.width())
                                .arg(size.height())
                                .arg(int(c.placement))
                                .arg(c.at.x())
                                .arg(c.at.y())
                                .arg(pngBase64(photo), words.join(QLatin1Char(' ')));
        ReportDocument document;
        QString error;
        ASSERT_TRUE(ReportTemplate::bRead(wpt.toUtf8(), document, &error)) << error.toStdString();
        const ReportLayout layout(document);
        const QString pdf = QDir(testOutputDir()).filePath(QStringLiteral("page-picture-%1.pdf").arg(QLatin1String(c.name)));
        ASSERT_TRUE(layout.bWritePdf(pdf, &error)) << error.toStdString();
        const auto printed = pdfWords(pdf);
        if (!printed)
            GTEST_SKIP() << "pdftotext is not installed";

        const QRectF picture(c.at, size);
        QStringList found;
        int beside = 0, below = 0, left = 0, right = 0;
        for (const Word &word : *printed) {
            if (!word.text.startsWith(QLatin1Char('w')))
                continue;
            found << word.text;
            if (word.page != 1)
                continue;
            // A hair of overlap is the glyphs' side bearing, not a line under the picture.
            EXPECT_FALSE(word.box.adjusted(1, 1, -1, -1).intersects(picture))
                << word.text.toStdString() << " at " << word.box.x() << "," << word.box.y();
            if (word.box.bottom() > picture.top() && word.box.top() < picture.bottom()) {
                ++beside;
                ++(word.box.center().x() < picture.center().x() ? left : right);
            } else if (word.box.top() >= picture.bottom()) {
                ++below;
            }
        }
        EXPECT_EQ(found, words);
        EXPECT_EQ(left > 0, c.textSide == -1 || c.textSide == 2) << left << " words left of the picture";
        EXPECT_EQ(right > 0, c.textSide == 1 || c.textSide == 2) << right << " words right of the picture";
        if (c.textSide == 2)
            EXPECT_TRUE(left >= 10 && right >= 10) << left << " left, " << right << " right";
        if (c.textSide != 0)
            EXPECT_GE(beside, 20);
        else
            EXPECT_EQ(beside, 0);
        EXPECT_GE(below, 20);
    }
}

} // namespace
