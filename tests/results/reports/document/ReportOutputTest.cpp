// The finished report as PDF and RTF, read back with pdfinfo, pdftotext, pdffonts and unrtf; the template
// format and the RTF table reader.
#include "FakeProviders.h"

#include "ReportContents.h"
#include "ReportLayout.h"
#include "ReportTemplate.h"
#include "RtfReader.h"
#include "RtfWriter.h"
#include "TestOutput.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Builds the report, its layout and both files once for the whole suite, since every test here
// just reads them. A test that changed the document would affect those that run after it.
class ReportOutput : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        data = new FixtureData;
        report = new TKXWPReport(nullptr);
        data->setUp(*report);
        report->pCreateWPReport(0);
        layout = new ReportLayout(report->document());
        pdf = QDir(testOutputDir()).filePath(QStringLiteral("fixture-report.pdf"));
        rtf = QDir(testOutputDir()).filePath(QStringLiteral("fixture-report.rtf"));
        QString error;
        // The results are kept as flags and asserted in each test that needs the file, so a failed
        // PDF does not take the RTF tests down with it.
        pdfWritten = layout->bWritePdf(pdf, &error);
        rtfWritten = RtfWriter::bWriteFile(report->document(), *layout, rtf, &error);
    }
    static void TearDownTestSuite()
    {
        // Reverse order of creation: the layout was made from the report's document, and the
        // report works with the data.
        delete layout;
        delete report;
        delete data;
    }
    static inline FixtureData *data = nullptr;
    static inline TKXWPReport *report = nullptr;
    static inline ReportLayout *layout = nullptr;
    static inline QString pdf, rtf;
    static inline bool pdfWritten = false, rtfWritten = false;

    // Texts that must turn up in the PDF and in the RTF alike. The version number itself is left
    // out.
    static const QStringList &expectedTexts()
    {
        static const QStringList texts = {QStringLiteral("Inhaltsverzeichnis"), QStringLiteral("Buero"),
                                          QStringLiteral("Flur"), QStringLiteral("1.234,50"),
                                          QStringLiteral("Durvik Kaltrex 18599 Version "),
                                          QStringLiteral("Variante A"), QStringLiteral("Zweite Tabelle")};
        return texts;
    }
};

TEST_F(ReportOutput, PdfIsA4WithEmbeddedFontsAndTheTexts)
{
    ASSERT_TRUE(pdfWritten);
    // An empty result means that the tool is not there; the test is then skipped, not failed.
    const auto info = toolOutput(QStringLiteral("pdfinfo"), {pdf});
    if (!info)
        GTEST_SKIP() << "pdfinfo is not installed";
    EXPECT_TRUE(info->contains(QStringLiteral("(A4)"))) << info->toStdString();
    const int pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(*info).captured(1).toInt();
    EXPECT_GE(pages, 2);
    // The layout's own count must agree with the written file, because page fields and headers are
    // worked out from the layout.
    EXPECT_EQ(pages, layout->pageCount());

    const QString text = toolOutput(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).value_or(QString());
    for (const QString &expected : expectedTexts())
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
    // "error" is what strPageField gives for an unknown chapter, so its absence shows that the
    // printed page numbers were resolved.
    EXPECT_FALSE(text.contains(QStringLiteral("error")));

    const QString fonts = toolOutput(QStringLiteral("pdffonts"), {pdf}).value_or(QString());
    for (const QString &family : {QStringLiteral("LiberationSans"), QStringLiteral("LiberationSerif")}) {
        // The pattern cannot cross a line feed, so the "yes" has to stand on the line of that same
        // font.
        const QRegularExpression line(family + QStringLiteral("[^\\n]*\\byes\\b"));
        EXPECT_TRUE(line.match(fonts).hasMatch()) << family.toStdString() << "\n" << fonts.toStdString();
    }
}

TEST_F(ReportOutput, PageObjectsNameThePageOfTheirChapter)
{
    ASSERT_TRUE(pdfWritten);
    struct Case { const char *chapter; const char *shown; };
    // Pairs a chapter's name with a text printed on its page; the two can differ, as the page
    // lookup goes by name and not by heading.
    for (const Case &c : {Case{"Tabellen", "Tabellen"}, Case{"Buero", "Buero"}, Case{"Varianten", "Variante B"},
                          Case{"Allgemein", "Allgemeine Angaben"}}) {
        const int page = layout->pageOf(QString::fromLatin1(c.chapter));
        ASSERT_GT(page, 0) << c.chapter;
        // The number is padded on the left to three places: page 3 becomes "  3".
        EXPECT_EQ(layout->strPageField(QString::fromLatin1(c.chapter)), QStringLiteral("%1").arg(page, 3));
        const auto text = pdfPageText(pdf, page);
        if (!text)
            GTEST_SKIP() << "pdftotext is not installed";
        EXPECT_TRUE(text->contains(QString::fromLatin1(c.shown))) << c.chapter << " on page " << page;
    }
    // The contents start a page, the chapter after them another; the header names the page's chapter.
    EXPECT_EQ(layout->pageOf(QStringLiteral("Inhalt")), 2);
    EXPECT_EQ(layout->pageOf(QStringLiteral("Allgemein")), 3);
    EXPECT_EQ(layout->strPageField(QStringLiteral("gibtsnicht")), QStringLiteral("error"));
    EXPECT_EQ(layout->strChapterOnPage(2), QStringLiteral("Inhalt"));
}

// The header's "CHAPTER" names the first chapter that begins on its page: "Allgemein" on page 3, though
// "Zonen" to "Bauteile" begin on it as well, and "Tabellen" before "Varianten" on page 4.
TEST_F(ReportOutput, HeaderNamesTheChapterThePageBeginsWith)
{
    ASSERT_TRUE(pdfWritten);
    const char *expected[] = {"Titel", "Inhalt", "Allgemein", "Tabellen"};
    // An assertion and not an expectation, because the loop below uses the page number to index
    // the four names.
    ASSERT_EQ(layout->pageCount(), int(std::size(expected)));
    EXPECT_EQ(layout->pageOf(QStringLiteral("Bauteile")), 3);
    EXPECT_EQ(layout->pageOf(QStringLiteral("Varianten")), 4);
    for (int page = 1; page <= layout->pageCount(); ++page) {
        const QString header = QStringLiteral("Kapitel: ") + QString::fromLatin1(expected[page - 1]);
        EXPECT_EQ(layout->strHeaderText(page), header);
        const auto text = pdfPageText(pdf, page);
        if (!text)
            GTEST_SKIP() << "pdftotext is not installed";
        // The header comes first in the page's text. The line feed after it makes sure that the
        // name ends there and is not the start of a longer one.
        EXPECT_TRUE(text->startsWith(header + QLatin1Char('\n'))) << page << "\n" << text->toStdString();
    }
}

TEST_F(ReportOutput, TableTextPrintsRowByRow)
{
    ASSERT_TRUE(pdfWritten);
    // With -layout the cells of a row stay on one line, parted by blanks, which the patterns below
    // allow for with " +".
    const auto text = toolOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!text)
        GTEST_SKIP() << "pdftotext is not installed";
    for (const char *row : {"Bauteil +Fläche", "Außenwand Nord +120,50", "Dach +88,00", "Buero +1.234,50"})
        EXPECT_TRUE(QRegularExpression(QString::fromUtf8(row)).match(*text).hasMatch()) << row;
}

TEST_F(ReportOutput, RtfShowsTheSameTexts)
{
    ASSERT_TRUE(rtfWritten);
    const auto text = toolOutput(QStringLiteral("unrtf"), {QStringLiteral("--text"), rtf});
    if (!text)
        GTEST_SKIP() << "unrtf is not installed";
    for (const QString &expected : expectedTexts())
        EXPECT_TRUE(text->contains(expected)) << expected.toStdString();
    // The plain text does not tell a table from tabbed lines, so the table is looked for in the
    // HTML form.
    const auto html = toolOutput(QStringLiteral("unrtf"), {QStringLiteral("--html"), rtf}).value_or(QString());
    EXPECT_TRUE(html.contains(QStringLiteral("<table"))) << "no table in the RTF";
    QFile file(rtf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Looks for the words themselves: picture, header, footer, bottom cell border, section break,
    // and the A4 width, 210 / 25.4 * 1440 = 11906 twips.
    for (const char *word : {"\\pngblip", "\\header", "\\footer", "\\clbrdrb", "\\sect", "\\paperw11906"})
        EXPECT_TRUE(bytes.contains(word)) << word;
}

// RTF gives a header to a section, not to a page: each run of pages a forced page break starts is a section
// of its own, and its header names its chapter as the PDF's header does on those pages.
TEST_F(ReportOutput, RtfHeadersNameTheChapterOfTheirSection)
{
    ASSERT_TRUE(rtfWritten);
    QFile file(rtf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray joined = file.readAll();
    QList<QByteArray> bySection;
    qsizetype from = 0;
    // Cuts the file at its section breaks. Going on from at + 1 steps past the backslash just
    // found, or the same break would be found again. Three breaks give three parts here, and the
    // text after the last one is added below as the fourth.
    for (qsizetype at = joined.indexOf("\\sect\\sectd"); at >= 0; at = joined.indexOf("\\sect\\sectd", from)) {
        bySection << joined.mid(from, at - from);
        from = at + 1;
    }
    bySection << joined.mid(from);
    const char *expected[] = {"Titel", "Inhalt", "Allgemein", "Tabellen"};
    ASSERT_EQ(bySection.size(), qsizetype(std::size(expected)));
    for (qsizetype k = 0; k < bySection.size(); ++k) {
        const QByteArray &part = bySection[k];
        // Every section needs a header group of its own here, or there is nothing to compare its
        // chapter with.
        const qsizetype header = part.indexOf("{\\header ");
        ASSERT_GE(header, 0) << k;
        // The header's one line, up to the end of its paragraph.
        const QByteArray headerText = part.mid(header, part.indexOf("}\\par\n", header) + 1 - header);
        // The label and the chapter name are separate runs, hence "}{" between them. The blank
        // before the name ends the last control word of its run, and the brace after it shows that
        // the name is complete.
        EXPECT_TRUE(headerText.contains(QByteArray("Kapitel: }{")) && headerText.endsWith(QByteArray(" ") + expected[k] + "}"))
            << k << ": " << headerText.toStdString();
    }
}

// The zone rows of the chapter "Zonen" lie in its generated section, two levels below it: the contents
// number them right under the chapter ("2.1."), never with a "0" for the section, in PDF and RTF alike.
TEST_F(ReportOutput, ContentsNumberGeneratedRowsRightUnderTheirChapter)
{
    ASSERT_TRUE(pdfWritten && rtfWritten);
    const ReportParagraph *contents = report->document().findByName(QStringLiteral("Inhalt"));
    ASSERT_NE(contents, nullptr);
    // Gives the label for each numbered paragraph, keyed by the paragraph's address; the loop
    // below re-keys it by the chapter name that the contents line shows.
    const auto labels = ReportContents::numberLabels(report->document().body());
    QHash<QString, QString> byName;
    for (const auto &line : contents->children)
        if (!line->inlines.isEmpty())
            byName.insert(line->inlines.front().text, labels.value(line.get()));
    const QString chapter = byName.value(QStringLiteral("Zonen"));
    // The chapter must have a one-place number such as "2."; the checks for "2.1." and "2.2." are
    // built on it.
    ASSERT_TRUE(QRegularExpression(QStringLiteral("^\\d+\\.$")).match(chapter).hasMatch()) << chapter.toStdString();
    EXPECT_EQ(byName.value(QStringLiteral("Buero")), chapter + QStringLiteral("1."));
    EXPECT_EQ(byName.value(QStringLiteral("Flur")), chapter + QStringLiteral("2."));

    // A line that begins with a number with a "0" level in it, "2.0.1." as the section once gave.
    const QRegularExpression zero(QStringLiteral("^\\s*(\\d+\\.)*0\\.(\\d+\\.)*\\s"), QRegularExpression::MultilineOption);
    const auto pdfText = toolOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!pdfText)
        GTEST_SKIP() << "pdftotext is not installed";
    const auto rtfText = toolOutput(QStringLiteral("unrtf"), {QStringLiteral("--text"), rtf});
    if (!rtfText)
        GTEST_SKIP() << "unrtf is not installed";
    for (const QString &text : {*pdfText, *rtfText}) {
        for (const char *zone : {"Buero", "Flur"}) {
            // The label's dots are escaped, since unescaped they would match any character. The
            // line has to read label, zone, page number, with blanks between.
            const QString line = QRegularExpression::escape(byName.value(QString::fromLatin1(zone))) + QStringLiteral("\\s+")
                + QString::fromLatin1(zone) + QStringLiteral("\\s+\\d+");
            EXPECT_TRUE(QRegularExpression(line).match(text).hasMatch()) << zone << "\n" << text.toStdString();
        }
        // In "2.0.1." the pattern takes "2.", then "0.", then "1.". A number such as "10." does
        // not match, because the 0 has to be a whole level.
        EXPECT_FALSE(zero.match(text).hasMatch()) << zero.match(text).captured().toStdString();
    }
}

TEST(ReportTemplateFormat, WrittenTemplateReadsBackTheSameAndBadInputIsRefused)
{
    ReportDocument document;
    QString error;
    ASSERT_TRUE(ReportTemplate::bReadFile(QStringLiteral(KX_TEST_DATA_DIR "/reports/originals/fixture-report.wpt"),
                                          document, &error))
        << error.toStdString();
    ReportDocument again;
    ASSERT_TRUE(ReportTemplate::bRead(ReportTemplate::write(document), again, &error)) << error.toStdString();
    // The tree dump leaves out details such as cell borders, so the written bytes are compared as
    // well on the next line.
    EXPECT_EQ(again.strDumpTree(), document.strDumpTree());
    EXPECT_EQ(ReportTemplate::write(again), ReportTemplate::write(document));

    struct Case { const char *bytes; const char *message; };
    for (const Case &c : {
             Case{"<report-template><body><p>offen</body>", "line 1"},
             Case{"<anderes/>", "report-template"},
             // An external entity is neither fetched nor expanded.
             Case{"<!DOCTYPE r [<!ENTITY x SYSTEM \"file:///etc/hostname\">]><report-template><body><p>&x;</p></body></report-template>", nullptr},
         }) {
        ReportDocument bad;
        const bool read = ReportTemplate::bRead(QByteArray(c.bytes), bad, &error);
        // A case without a message may be refused or read. If it is read, the paragraph must be
        // empty, which the dump shows as a bare "-".
        if (c.message) {
            EXPECT_FALSE(read);
            EXPECT_TRUE(error.contains(QLatin1String(c.message))) << error.toStdString();
        } else {
            EXPECT_TRUE(!read || bad.strDumpTree() == QStringLiteral("-\n")) << bad.strDumpTree().toStdString();
        }
    }
    for (const char *format : {"WPT-complete", "WPT", "WPTOOLS", "AUTO"})
        EXPECT_TRUE(ReportTemplate::bIsTemplateFormat(QString::fromLatin1(format)));
    // Shows that the check does not simply accept every name.
    EXPECT_FALSE(ReportTemplate::bIsTemplateFormat(QStringLiteral("RTF")));
}

TEST(ReportRtfReader, RunsAlignmentBordersAndJoinedDocuments)
{
    // Supplies what the text does not set: the third case has no \fs, and its 10 points come from
    // here.
    const ReportRunFormat base;
    struct Case { const char *rtf; const char *dump; };
    for (const Case &c : {
             Case{"{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1 Courier New;}}{\\colortbl;\\red255\\green0\\blue0;}"
                  "\\f1\\fs28\\b fett\\b0  \\i kursiv\\i0  \\ul unter\\ulnone \\cf1 rot\\tab\\u-4051\\'3f\\u228\\'3f\\par}",
                  "Courier New 14 b:fett| Courier New 14 : | Courier New 14 i:kursiv| Courier New 14 : | "
                  "Courier New 14 u:unter| Courier New 14 red:rot| tab| Courier New 14 red:\xef\x80\xad\xc3\xa4"},
             Case{"{\\rtf1\\trowd\\clbrdrb\\brdrs\\clbrdrl\\brdrs\\cellx1000\\cellx2500\\pard\\intbl\\qc a\\cell\\qr b\\cell\\row"
                  "\\pard\\intbl x\\cell y\\cell\\row\\pard\\par}}}",
                  "table 2 rows; 1000/9/center:a 1500/0/right:b; 1000/9/left:x 1500/0/left:y"},
             Case{"{\\rtf1{\\fonttbl{\\f0 Eins;}}\\f0 A\\par{\\rtf1{\\fonttbl{\\f0 Zwei;}}\\f0 B\\par}\\f0 C\\par}",
                  "Eins 10 :A|Zwei 10 :B|Eins 10 :C"},
             // Joined table texts: a table whose columns differ from the one before is a table of its own,
             // one with the same columns goes on the one before.
             Case{"{\\rtf1\\trowd\\cellx1000\\cellx2000\\pard\\intbl a\\cell b\\cell\\row"
                  "{\\rtf1\\trowd\\cellx500\\cellx1500\\cellx3000\\pard\\intbl c\\cell d\\cell e\\cell\\row"
                  "{\\rtf1\\trowd\\cellx500\\cellx1500\\cellx3000\\pard\\intbl f\\cell g\\cell h\\cell\\row}}}",
                  "table 1 rows; 1000/0/left:a 1000/0/left:b|table 2 rows; 500/0/left:c 1000/0/left:d 1500/0/left:e; "
                  "500/0/left:f 1000/0/left:g 1500/0/left:h"},
         }) {
        // The second case also has a row without a \trowd, which takes over the cells of the row
        // before, and more closing braces than opening ones. In the third, the inner document's
        // font table holds up to its closing brace, after which \f0 is "Eins" again.
        const auto paragraphs = RtfReader::read(QString::fromUtf8(c.rtf), base);
        QStringList parts;
        for (const auto &paragraph : paragraphs) {
            if (paragraph->kind == ReportParagraph::Kind::Table) {
                QStringList rows;
                for (const auto &row : paragraph->rows) {
                    QStringList cells;
                    for (const auto &cell : row) {
                        // Alignment is a set of flags, so single bits are tested; whatever is
                        // neither right nor centred counts as left.
                        const char *align = cell->alignment & Qt::AlignRight ? "right"
                            : cell->alignment & Qt::AlignHCenter             ? "center" : "left";
                        cells << QStringLiteral("%1/%2/%3:%4").arg(cell->cellWidth).arg(cell->borderFlags)
                                     .arg(QLatin1String(align), cell->plainText());
                    }
                    rows << cells.join(QLatin1Char(' '));
                }
                parts << QStringLiteral("table %1 rows; ").arg(paragraph->rows.size()) + rows.join(QStringLiteral("; "));
                continue;
            }
            QStringList runs;
            for (const ReportInline &run : paragraph->inlines) {
                // A tab is a piece of its own and has no text or format to show.
                if (run.kind == ReportInline::Kind::Tab) {
                    runs << QStringLiteral("tab");
                    continue;
                }
                QString flags = QString(run.format.bold ? "b" : "") + (run.format.italic ? "i" : "")
                    + (run.format.underline ? "u" : "") + (run.format.colour == Qt::red ? "red" : "");
                runs << QStringLiteral("%1 %2 %3:%4").arg(run.format.family).arg(run.format.pointSize).arg(flags, run.text);
            }
            parts << runs.join(QStringLiteral("| "));
        }
        EXPECT_EQ(parts.join(QLatin1Char('|')).toStdString(), c.dump);
    }
}

// The contents' page numbers stand at a right tab 18 cm from the text's left edge; on a page whose margins
// leave less room the tab stands at the text's right edge, and each number stays on its entry's line.
TEST(ReportLayoutTabs, ARightTabBeyondTheTextAreaStandsAtItsEdge)
{
    // On paper 210 mm wide these margins leave 183, 175 and 150 mm. The tab at 180 mm fits the
    // first and lies beyond the text in the other two.
    for (const double margins : {27.0, 35.0, 60.0}) {
        ReportDocument document;
        document.page.leftMm = margins - 15;
        document.page.rightMm = 15;
        for (int level : {1, 2}) {
            ReportParagraph *line = document.body().appendChild();
            line->numberStyle = 1;
            line->numberLevel = level;
            line->rightTabs = {10205};
            line->inlines.append({ReportInline::Kind::Text, QStringLiteral("Eintrag %1").arg(level), {}, {}, {}, {}, {}});
            line->inlines.append({ReportInline::Kind::Tab, {}, {}, {}, {}, {}, {}});
            // Padded to three places, as strPageField gives it.
            line->inlines.append({ReportInline::Kind::Text, QStringLiteral("  3"), {}, {}, {}, {}, {}});
        }
        const ReportLayout layout(document);
        const QString pdf = QDir(testOutputDir()).filePath(QStringLiteral("tabs-%1.pdf").arg(margins));
        QString error;
        ASSERT_TRUE(layout.bWritePdf(pdf, &error)) << error.toStdString();
        const auto text = toolOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        if (!text)
            GTEST_SKIP() << "pdftotext is not installed";
        // The line feed right after the 3 shows that the number ends its entry's line and was not
        // wrapped to the next.
        for (const char *entry : {"1\\. +Eintrag 1 +3\\n", "1\\.1\\. +Eintrag 2 +3\\n"})
            EXPECT_TRUE(QRegularExpression(QString::fromLatin1(entry)).match(*text).hasMatch())
                << margins << " mm: " << entry << "\n" << text->toStdString();
    }
}

TEST(ReportRtfWriter, ShadingAndBorderColoursReferToTheColourTable)
{
    ReportDocument document;
    ReportParagraph *shaded = document.body().appendChild();
    shaded->background = QColor(51, 102, 153);
    shaded->inlines.append({ReportInline::Kind::Text, QStringLiteral("Hinterlegt"), {}, {}, {}, {}, {}});
    ReportParagraph *table = document.body().appendChild();
    table->kind = ReportParagraph::Kind::Table;
    // Set on the table and not on the cell: the cell has borders but no colour of its own and must
    // take this one.
    table->frameColour = QColor(170, 0, 0);
    std::vector<std::unique_ptr<ReportParagraph>> cells;
    auto cell = std::make_unique<ReportParagraph>();
    cell->borderFlags = BorderAll;
    cell->background = QColor(0, 200, 0);
    cell->inlines.append({ReportInline::Kind::Text, QStringLiteral("Zelle"), {}, {}, {}, {}, {}});
    table->appendCell(cells, std::move(cell));
    table->rows.push_back(std::move(cells));
    const ReportLayout layout(document);
    const QString rtf = QString::fromLatin1(RtfWriter::write(document, layout));

    // The colour table, entry 0 being the automatic colour.
    const QRegularExpressionMatch colourTable = QRegularExpression(QStringLiteral("\\{\\\\colortbl;([^}]*)\\}")).match(rtf);
    ASSERT_TRUE(colourTable.hasMatch()) << rtf.toStdString();
    // The pattern consumes the semicolon of the automatic entry, so an empty string is put in
    // front to make list positions equal colour numbers: \cbpat1 is then entries[1].
    const QStringList entries = QStringList{QString()} + colourTable.captured(1).split(QLatin1Char(';'));
    const auto colourOf = [&](const QString &word) {
        // The backslash must stand directly before the word, so "cbpat" does not match inside
        // "\clcbpat". A word that is absent, or one that points to colour 0 or past the table,
        // comes back as "missing".
        const QRegularExpressionMatch match = QRegularExpression(QLatin1String("\\\\") + word + QStringLiteral("(\\d+)")).match(rtf);
        const int index = match.hasMatch() ? match.captured(1).toInt() : -1;
        return index > 0 && index < entries.size() ? entries[index] : QStringLiteral("missing");
    };
    EXPECT_EQ(colourOf(QStringLiteral("cbpat")), QStringLiteral("\\red51\\green102\\blue153"));
    EXPECT_EQ(colourOf(QStringLiteral("clcbpat")), QStringLiteral("\\red0\\green200\\blue0"));
    EXPECT_EQ(colourOf(QStringLiteral("brdrcf")), QStringLiteral("\\red170\\green0\\blue0"));
    // One cell with all borders has four sides, and each names the colour once.
    EXPECT_EQ(rtf.count(QStringLiteral("\\brdrcf")), 4);
}

// A picture anchored to the page stands at its place on the page in the RTF, the text running around it on
// both sides or above and below it; in the line it would push the text apart.
TEST(ReportRtfWriter, PicturesAnchoredToThePageArePlacedOnThePage)
{
    for (const auto placement : {ReportImagePlacement::PageWrapBoth, ReportImagePlacement::PageNoWrap}) {
        ReportDocument document;
        ReportParagraph *paragraph = document.body().appendChild();
        ReportInline picture{ReportInline::Kind::Image, {}, {}, {}, QStringLiteral("Foto"), {}, {}};
        picture.image = QImage(4, 3, QImage::Format_RGB32);
        picture.image.fill(Qt::red);
        // The shape's edges come from position plus size: (100 + 120) * 15 = 3300 on the right and
        // (200 + 80) * 15 = 4200 at the bottom. The 4 x 3 pixels of the image play no part.
        picture.size = QSize(120, 80);
        picture.placement = placement;
        picture.pagePosition = QPoint(100, 200);
        paragraph->inlines.append(picture);
        paragraph->inlines.append({ReportInline::Kind::Text, QStringLiteral("Text daneben"), {}, {}, {}, {}, {}});
        const ReportLayout layout(document);
        const QByteArray rtf = RtfWriter::write(document, layout);
        // 15 twips a pixel: 1500, 3000, 120 x 80 pixels.
        for (const char *word : {"\\shp{", "\\shpleft1500", "\\shptop3000", "\\shpright3300", "\\shpbottom4200",
                                 "\\shpbxpage", "\\shpbypage", "{\\sn pib}", "\\shprslt"})
            EXPECT_TRUE(rtf.contains(word)) << word << "\n" << rtf.left(600).toStdString();
        // \shpwr2 lets the text run around the shape, \shpwr1 keeps it above and below.
        EXPECT_TRUE(rtf.contains(placement == ReportImagePlacement::PageWrapBoth ? "\\shpwr2" : "\\shpwr1"));
    }
}

// What the writer writes of shading, borders and their colours comes back from the reader: paragraphs with
// and without them, and table cells whose frame colour is their own or the table's.
TEST(ReportRtfReader, ReadsBackTheShadingAndBorderColoursTheWriterWrites)
{
    struct Para
    {
        const char *text;
        QColor background;
        int borders;
        QColor frame;
    };
    // Covers shading alone, borders with a colour, both with no frame colour given, and neither. A
    // colour that was not set must come back as an invalid one, not as black.
    const Para paragraphs[] = {
        {"Hinterlegt", QColor(51, 102, 153), 0, {}},
        {"Umrandet", {}, BorderTop | BorderBottom, QColor(170, 0, 0)},
        {"Beides", QColor(255, 238, 204), BorderAll, {}},
        {"Schlicht", {}, 0, {}},
    };
    ReportDocument document;
    for (const Para &p : paragraphs) {
        ReportParagraph *paragraph = document.body().appendChild();
        paragraph->background = p.background;
        paragraph->borderFlags = p.borders;
        paragraph->frameColour = p.frame;
        paragraph->inlines.append({ReportInline::Kind::Text, QString::fromUtf8(p.text), {}, {}, {}, {}, {}});
    }
    struct Cell
    {
        QColor background;
        int borders;
        QColor frame;   // invalid: the table's
    };
    // One cell that takes the table's colour, one with its own, and one with shading but no
    // borders.
    const Cell cells[] = {{QColor(0, 200, 0), BorderAll, {}},
                          {{}, BorderLeft | BorderBottom, QColor(0, 0, 255)},
                          {QColor(10, 20, 30), 0, {}}};
    const QColor tableFrame(170, 0, 0);
    ReportParagraph *table = document.body().appendChild();
    table->kind = ReportParagraph::Kind::Table;
    table->frameColour = tableFrame;
    std::vector<std::unique_ptr<ReportParagraph>> row;
    for (const Cell &c : cells) {
        auto cell = std::make_unique<ReportParagraph>();
        cell->background = c.background;
        cell->borderFlags = c.borders;
        cell->frameColour = c.frame;
        // The RTF holds right edges, 1500, 3000 and 4500, so the reader must take differences to
        // get 1500 back for each cell.
        cell->cellWidth = 1500;
        cell->inlines.append({ReportInline::Kind::Text, QStringLiteral("Zelle"), {}, {}, {}, {}, {}});
        table->appendCell(row, std::move(cell));
    }
    table->rows.push_back(std::move(row));
    const ReportLayout layout(document);
    const QString rtf = QString::fromLatin1(RtfWriter::write(document, layout));

    const auto read = RtfReader::read(rtf, ReportRunFormat());
    // Four paragraphs and the table. Asserted because the loop below indexes the list, and because
    // a stray empty paragraph around the table would shift it.
    ASSERT_EQ(read.size(), std::size(paragraphs) + 1) << rtf.toStdString();
    for (size_t k = 0; k < std::size(paragraphs); ++k) {
        const Para &p = paragraphs[k];
        EXPECT_EQ(read[k]->plainText(), QString::fromUtf8(p.text));
        EXPECT_EQ(read[k]->background, p.background) << p.text;
        EXPECT_EQ(read[k]->borderFlags, p.borders) << p.text;
        EXPECT_EQ(read[k]->frameColour, p.frame) << p.text;
    }
    const ReportParagraph &readTable = *read.back();
    ASSERT_EQ(readTable.kind, ReportParagraph::Kind::Table);
    ASSERT_EQ(readTable.rows.size(), 1u);
    ASSERT_EQ(readTable.rows[0].size(), std::size(cells));
    for (size_t k = 0; k < std::size(cells); ++k) {
        const ReportParagraph &cell = *readTable.rows[0][k];
        EXPECT_EQ(cell.background, cells[k].background) << k;
        EXPECT_EQ(cell.borderFlags, cells[k].borders) << k;
        // A frame colour comes with the cell's borders; a cell without borders has none to carry it.
        const QColor frame = cells[k].borders == 0 ? QColor() : cells[k].frame.isValid() ? cells[k].frame : tableFrame;
        // The first cell must show the table's (170, 0, 0), the second its own (0, 0, 255), the
        // third an invalid colour.
        EXPECT_EQ(cell.frameColour, frame) << k;
        EXPECT_EQ(cell.cellWidth, 1500) << k;
    }
}

} // namespace

// Fields on one line keep the blanks and commas between them (an address is not run together), also
// through writing and reading.
TEST(ReportTemplateText, BlanksBetweenFieldsStay)
{
    const QByteArray source = R"(<?xml version="1.0" encoding="UTF-8"?>
<report-template version="1">
  <body>
    <p><field name="Street"/>, <field name="PostCode"/> <field name="City"/></p>
  </body>
</report-template>)";
    ReportDocument first;
    ASSERT_TRUE(ReportTemplate::bRead(source, first));
    const QByteArray written = ReportTemplate::write(first);
    // The first pass reads the source, the second what the writer made of it; both must give the
    // same pieces.
    for (int pass = 0; pass < 2; ++pass) {
        ReportDocument document;
        QString error;
        ASSERT_TRUE(ReportTemplate::bRead(pass == 0 ? source : written, document, &error)) << error.toStdString();
        const ReportParagraph &address = *document.body().children.at(0);
        QStringList pieces;
        for (const ReportInline &piece : address.inlines)
            pieces << (piece.kind == ReportInline::Kind::Field ? "[" + piece.object.name + "]" : piece.text);
        // The piece between PostCode and City is a single blank. A reader that dropped text made
        // of blanks alone would give "[PostCode][City]" here.
        EXPECT_EQ(pieces.join(QString()), "[Street], [PostCode] [City]") << pass;
    }
}

namespace {

// A "CHAPTER" object in the body prints the chapter of the page it lands on, not the text it was stored with;
// the chapters follow each other on new pages and one runs over two pages.
TEST(ReportChapterObjects, BodyObjectShowsThePagesChapter)
{
    ReportDocument document;
    const auto addChapter = [&](const QString &name, int lines) {
        ReportParagraph *heading = document.body().appendChild();
        heading->name = name;
        // The heading is already in the list at this point, so a size of 1 means the first
        // chapter, which needs no page break.
        heading->newPageBefore = document.body().children.size() > 1;
        heading->inlines.append({ReportInline::Kind::Text, name + QStringLiteral(" Kapitelanfang"), {}, {}, {}, {}, {}});
        for (int k = 0; k < lines; ++k) {
            ReportParagraph *line = document.body().appendChild();
            // Carries a stored text that must not be printed; the search for "gespeichert" below
            // depends on it.
            ReportInline chapter{ReportInline::Kind::Field, QStringLiteral("gespeichert"), {}, {}, {}, {}, {}};
            chapter.object.name = QStringLiteral("CHAPTER");
            line->inlines.append({ReportInline::Kind::Text, QStringLiteral("Zeile %1 in ").arg(k), {}, {}, {}, {}, {}});
            line->inlines.append(chapter);
        }
    };
    addChapter(QStringLiteral("Einleitung"), 2);
    addChapter(QStringLiteral("Ergebnisse"), 80);   // runs on to the next page
    addChapter(QStringLiteral("Anhang"), 1);
    ReportLayout layout(document);
    // One page for "Einleitung", two for "Ergebnisse" and one for "Anhang". The expected names are
    // indexed by page and rely on this.
    ASSERT_EQ(layout.pageCount(), 4);
    const QString pdf = QDir(testOutputDir()).filePath(QStringLiteral("chapter-objects.pdf"));
    QString error;
    ASSERT_TRUE(layout.bWritePdf(pdf, &error)) << error.toStdString();

    const QStringList expected = {QStringLiteral("Einleitung"), QStringLiteral("Ergebnisse"),
                                  QStringLiteral("Ergebnisse"), QStringLiteral("Anhang")};
    for (int page = 1; page <= 4; ++page) {
        const auto text = pdfPageText(pdf, page);
        if (!text)
            GTEST_SKIP() << "pdftotext is not installed";
        EXPECT_FALSE(text->contains(QStringLiteral("gespeichert"))) << page;
        const QRegularExpression line(QStringLiteral("Zeile \\d+ in (\\S+)"));
        // No chapter begins on page 3, so its lines must show "Ergebnisse", the chapter still
        // running from page 2.
        for (auto match = line.globalMatch(*text); match.hasNext();)
            EXPECT_EQ(match.next().captured(1), expected[page - 1]) << "page " << page;
    }
}

} // namespace
