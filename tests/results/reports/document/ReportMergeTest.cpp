// Merge fields, check boxes, sub-documents and the table of contents of a finished report.
#include "FakeProviders.h"
#include "ReportContents.h"

#include <gtest/gtest.h>

namespace {

// The plain text of the body paragraph that begins with the given text, with its children's texts after it.
QString paragraphText(ReportDocument &document, const QString &begin)
{
    // The walk visits every paragraph and cannot be left early, so an empty result doubles as "not
    // found yet" and the first match wins. Without a match the result stays empty.
    QString found;
    document.body().walk([&](ReportParagraph &paragraph) {
        if (found.isEmpty() && paragraph.plainText().startsWith(begin))
            found = paragraph.plainText();
    });
    return found;
}

// Each test gets a full pCreateWPReport run and reads the merged document. The data stands before
// the report so that it outlives it.
class ReportMerge : public ::testing::Test
{
protected:
    void SetUp() override
    {
        data.setUp(report);
        report.pCreateWPReport(0);
    }
    FixtureData data;
    TKXWPReport report{nullptr};
};

TEST_F(ReportMerge, FieldTexts)
{
    // Each paragraph is found by the fixed text in front of its field, which the merge leaves
    // alone.
    struct Case { const char *begin; const char *expected; };
    for (const Case &c : {
             Case{"Programm:", "Programm: Durvik Kaltrex 18599 Version 1.2.3"},
             Case{"Rechenkern:", "Rechenkern: 26.12.01"},
             Case{"Datum:", "Datum: 09.03.2026"},
             Case{"Kennwert:", "Kennwert: 1.234,50 kWh"},     // two decimals with thousands separators
             Case{"Ohne Wert:", "Ohne Wert: [-]"},             // "nan" in any case
             Case{"Unbekannt:", "Unbekannt: [] Ohne Instanz: []"},   // unanswered and "InG" leave nothing
         }) {
        EXPECT_EQ(paragraphText(report.document(), QString::fromUtf8(c.begin)).toStdString(), c.expected);
    }
}

TEST_F(ReportMerge, RowFieldsAnswerFromTheirInstance)
{
    const ReportParagraph *detail = report.document().findByName(QStringLiteral("Zonen_detail"));
    ASSERT_NE(detail, nullptr);
    QStringList rows;
    for (const auto &row : detail->children) {
        // Each row paragraph holds one table with one line: the zone's name in the first cell, its
        // area in the second.
        const auto &cells = row->children.front()->rows.front();
        rows << cells[0]->plainText() + QLatin1Char('|') + cells[1]->plainText();
    }
    EXPECT_EQ(rows.join(QLatin1Char(' ')).toStdString(), "Buero|1.234,50 Flur|-");
    // The request carries the key from the row's command after the field name. That is how the
    // same field gives 1.234,50 in one row and "-" in the other.
    EXPECT_TRUE(data.general->requests.contains(QStringLiteral("nArea;{Z1}")));
    EXPECT_EQ(paragraphText(report.document(), QStringLiteral("Anzahl")).toStdString(), "Anzahl der Zonen: 2");
}

TEST_F(ReportMerge, CheckBoxesFollowYesAndNoWordsOnly)
{
    QStringList boxes;
    report.document().body().walk([&](ReportParagraph &paragraph) {
        for (const ReportInline &piece : paragraph.inlines)
            if (piece.object.name == QLatin1String("FORMCHECKBOX"))
                boxes << piece.object.source + QLatin1Char('=') + piece.object.params;
    });
    // A check box keeps its state as the text "true" or "false" in params, and source tells which
    // box it is.
    EXPECT_EQ(boxes.join(QLatin1Char(' ')).toStdString(), "checkNein=false checkVielleicht=true");
}

TEST_F(ReportMerge, VariantsRepeatTheSubDocumentForAllButTheMainVariant)
{
    QStringList variants;
    report.document().body().walk([&](ReportParagraph &paragraph) {
        if (paragraph.plainText().startsWith(QLatin1String("Variante:")))
            variants << paragraph.plainText();
    });
    // The copies follow the order of the instances, and the main variant has none.
    EXPECT_EQ(variants.join(QLatin1Char('|')).toStdString(), "Variante: Variante A|Variante: Variante B");

    // After the first pass the copies are bound to their variants and the main variant is current again.
    FixtureData fresh;
    // This report stops after the sub-document pass, before pMailMergeGetText, so the fields can
    // be checked by source: the provider, then the key of the instance that each copy will ask.
    TKXWPReport first(nullptr);
    fresh.setUp(first);
    first.pLoadTemplate();
    first.pMailMergeSubDocuments();
    QStringList sources;
    first.document().body().walk([&](ReportParagraph &paragraph) {
        for (const ReportInline &piece : paragraph.inlines)
            if (piece.object.name == QLatin1String("aVariantName"))
                sources << piece.object.source;
    });
    EXPECT_EQ(sources.join(QLatin1Char(' ')).toStdString(), "WohnbauMain;{V1} WohnbauMain;{V2}");
    EXPECT_EQ(fresh.factory.providers.at(QStringLiteral("WohnbauMain"))->iCurrent(), 0);
}

TEST_F(ReportMerge, ProjectPhotoFillsThePicturePlaceholders)
{
    // The provider is asked once and for 600 x 400, not for the placeholder's own size.
    EXPECT_EQ(data.general->pictureSizes, QList<QSize>{QSize(600, 400)});
    int photos = 0;
    report.document().body().walk([&](ReportParagraph &paragraph) {
        for (const ReportInline &piece : paragraph.inlines)
            if (piece.kind == ReportInline::Kind::Image) {
                // The fake photo is 40 x 20 and the placeholder 120 wide, so the height becomes
                // 120 * 20 / 40 = 60. The image itself keeps its pixels; the scaling lies in size.
                EXPECT_EQ(piece.image.size(), QSize(40, 20));
                EXPECT_EQ(piece.size, QSize(120, 60));   // the width stays, the height follows the photo
                ++photos;
            }
    });
    // Without this count the checks in the walk would pass on a document that has no image at all.
    EXPECT_EQ(photos, 1);
}

TEST(ReportPictures, ChartDrawingIsShownAtThePlaceholdersSize)
{
    FixtureData data;
    TKXWPReport report(nullptr);
    data.setUp(report);
    data.general->pictures.remove(QStringLiteral("Foto"));
    // No template is loaded, so this is the document's one paragraph and the one that
    // firstParagraph returns below.
    ReportInline chart{ReportInline::Kind::Field, {}, {}, {}, {}, {}, QSize(90, 30)};
    chart.object.name = QStringLiteral("Charts.Energie");
    report.document().body().appendChild()->inlines.append(chart);
    // Answers any field name with a red drawing of exactly the requested size. A red pixel at (45,
    // 15), the middle of 90 x 30, then shows that the drawing was really rendered and that the
    // placeholder's size reached the provider.
    struct ChartProvider : FakeProvider
    {
        using FakeProvider::FakeProvider;
        std::unique_ptr<TKXField> oGetField(const QString &, int width, int height) override
        {
            auto answer = std::make_unique<TKXField>();
            answer->bIsPicture = answer->bValid = true;
            answer->oVectorPicture = QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' width='%1' height='%2'>"
                                                    "<rect width='%1' height='%2' fill='red'/></svg>")
                                         .arg(width).arg(height).toUtf8();
            return answer;
        }
    } charts(QStringLiteral("charts"), {});
    data.factory.defaultProvider = &charts;
    report.pMailMergeGetText();
    const ReportInline &shown = report.document().firstParagraph()->inlines.front();
    ASSERT_EQ(shown.kind, ReportInline::Kind::Image);
    EXPECT_EQ(shown.size, QSize(90, 30));
    EXPECT_EQ(shown.image.size(), QSize(90, 30));
    EXPECT_EQ(shown.image.pixelColor(45, 15), QColor(Qt::red));
}

TEST_F(ReportMerge, TableTextBecomesTablesInTheFieldsFont)
{
    const ReportParagraph *tables = report.document().findByName(QStringLiteral("Tabellen"));
    // The field's paragraph follows the heading. Its joined table text has become three children:
    // a table, a paragraph and another table.
    const ReportParagraph *holder = tables->next();
    ASSERT_EQ(holder->children.size(), 3u);
    const ReportParagraph &first = *holder->children[0];
    ASSERT_EQ(first.kind, ReportParagraph::Kind::Table);
    ASSERT_EQ(first.rows.size(), 2u);
    EXPECT_EQ(first.rows[1][0]->plainText(), QStringLiteral("Außenwand Nord"));
    EXPECT_EQ(first.rows[1][1]->alignment, Qt::AlignRight);
    EXPECT_EQ(first.rows[1][0]->inlines.front().format.pointSize, 8);
    EXPECT_EQ(first.rows[1][0]->inlines.front().format.family, QStringLiteral("Liberation Serif"));
    EXPECT_EQ(holder->children[1]->plainText(), QStringLiteral("Zweite Tabelle"));
    EXPECT_EQ(holder->children[2]->rows.size(), 1u);
}

TEST_F(ReportMerge, ContentsListChaptersFromTheThirdWithPageObjects)
{
    const ReportParagraph *contents = report.document().findByName(QStringLiteral("Inhalt"));
    ASSERT_NE(contents, nullptr);
    EXPECT_EQ(contents->plainText(), QStringLiteral("Inhaltsverzeichnis"));
    EXPECT_TRUE(contents->newPageBefore);
    // Together with the line above this keeps the contents on pages of their own.
    EXPECT_TRUE(contents->next()->newPageBefore);
    // The template gives 14 chapters. Leaving out "Titel" and "Inhalt" makes 12 lines, and the
    // empty line at the top makes 13.
    ASSERT_EQ(contents->children.size(), 13u);
    EXPECT_TRUE(contents->children[0]->isEmpty());
    // Index 3 because of the empty line, "Allgemein" and "Zonen" before it. "Buero" has chapter
    // level 2, and numbering starts at 1, so its numberLevel is 3.
    const ReportParagraph &zone = *contents->children[3];
    EXPECT_EQ(zone.numberLevel, 3);
    // 10205 twips are 18 cm: 18 / 2.54 * 1440, rounded.
    EXPECT_EQ(zone.rightTabs, QList<int>{10205});
    ASSERT_EQ(zone.inlines.size(), 3);
    EXPECT_EQ(zone.inlines[0].text, QStringLiteral("Buero"));
    // The page number is still an object here, since pages are known once the document is laid
    // out. Its source is the chapter's name, by which the layout looks the page up.
    EXPECT_EQ(zone.inlines[2].object.name, QStringLiteral("page"));
    EXPECT_EQ(zone.inlines[2].object.source, QStringLiteral("Buero"));
}

// The check box of that source, in a document or a read-only one.
template <typename Document> auto *checkBox(Document &document, const QString &source)
{
    // decltype does not evaluate its operand, so front() is not called on a possibly empty list.
    // It makes the pointer const for a read-only document. The result stays null if no box has
    // that source.
    decltype(&document.body().inlines.front()) found = nullptr;
    document.body().walk([&](auto &paragraph) {
        for (auto &piece : paragraph.inlines)
            if (piece.object.name == QLatin1String("FORMCHECKBOX") && piece.object.source == source)
                found = &piece;
    });
    return found;
}

// Logs the order in which the report calls the form. The list belongs to the test, because the
// form itself is handed over to the report.
struct RecordingOptionForm : ReportOptionForm
{
    QStringList *steps;
    explicit RecordingOptionForm(QStringList *log) : steps(log) {}
    // Logs the box's state at loading time, which shows whether the merge has already set the
    // check boxes.
    void pLoadFromDocument(const ReportDocument &document) override
    {
        *steps << QStringLiteral("load ") + checkBox(document, QStringLiteral("checkNein"))->object.params;
    }
    bool pShowModal() override
    {
        *steps << QStringLiteral("show");
        return !cancels;
    }
    bool cancels = false;
    void pStoreIntoDocument(ReportDocument &document) override
    {
        *steps << QStringLiteral("store");
        // The merge leaves this box at "true", so a "false" in the finished document can be traced
        // to this call.
        checkBox(document, QStringLiteral("checkVielleicht"))->object.params = QStringLiteral("false");
    }
};

TEST(ReportOptions, FormSeesTheSetCheckBoxesAndItsValuesReachTheDocument)
{
    QStringList steps;
    FixtureData data;
    TKXWPReport report(nullptr);
    data.setUp(report);
    report.oOptionForm = std::make_unique<RecordingOptionForm>(&steps);
    report.pCreateWPReport(0);
    // "load false" shows that the check boxes are merged before the form reads them. Storing comes
    // last, after the form was confirmed.
    EXPECT_EQ(steps.join(QLatin1Char(',')).toStdString(), "load false,show,store");
    EXPECT_EQ(checkBox(report.document(), QStringLiteral("checkVielleicht"))->object.params, QStringLiteral("false"));
}

// Cancelling the options makes no report: nothing is stored and no window opens.
TEST(ReportOptions, CancelledOptionsMakeNoReport)
{
    QStringList steps;
    FixtureData data;
    TKXWPReport report(nullptr);
    data.setUp(report);
    auto form = std::make_unique<RecordingOptionForm>(&steps);
    // Set before the move, after which the report owns the form and this pointer is empty.
    form->cancels = true;
    report.oOptionForm = std::move(form);
    EXPECT_EQ(report.pCreateWPReport(0), ReportWindow::Result::Cancel);
    EXPECT_EQ(steps.join(QLatin1Char(',')).toStdString(), "load false,show");
    // Still the value from the merge; the form's store would have made it "false".
    EXPECT_EQ(checkBox(report.document(), QStringLiteral("checkVielleicht"))->object.params, QStringLiteral("true"));
}

// The outline numbers of paragraphs by their levels: a level that no paragraph between uses shows no "0";
// the rows of a generated section lie two levels below their chapter.
TEST(ReportContents, NumbersCountOnlyTheLevelsInUse)
{
    struct Case
    {
        QList<int> levels;
        const char *labels;   // the numbers, blank-separated; "-" for a paragraph without number
    };
    // Take {1, 2, 5, 3, 5, 1}: the 5 below the 2 opens a third place, 1.1.1.; the 3 is still
    // deeper than the 2 and counts on in that place, 1.1.2.; the next 5 lies below the 3 and opens
    // a fourth, 1.1.2.1.; the 1 goes back to the top, 2. Levels 1 to 9 take a number; 0, 10 and -1
    // do not.
    const Case cases[] = {
        {{1, 2, 3, 2, 1, 2}, "1. 1.1. 1.1.1. 1.2. 2. 2.1."},   // the plain outline
        {{1, 3, 3, 1, 3}, "1. 1.1. 1.2. 2. 2.1."},                // rows of a "_detail" section under chapters
        {{1, 1, 3, 3, 2}, "1. 2. 2.1. 2.2. 2.3."},                // a heading after the rows counts on with them
        {{1, 2, 5, 3, 5, 1}, "1. 1.1. 1.1.1. 1.1.2. 1.1.2.1. 2."},
        {{1, 9, 9}, "1. 1.1. 1.2."},
        {{2, 2, 1, 2}, "1. 2. 3. 3.1."},                          // a document that begins below the top level
        {{1, 0, 3, 10, 3, -1, 1}, "1. - 1.1. - 1.2. - 2."},       // unnumbered levels leave the count alone
    };
    for (const Case &c : cases) {
        // Paragraphs without a number come back as empty strings; the "-" keeps their place
        // visible in the joined text.
        QStringList shown = ReportContents::numberLabels(c.levels);
        for (QString &label : shown)
            if (label.isEmpty())
                label = QStringLiteral("-");
        EXPECT_EQ(shown.join(QLatin1Char(' ')).toStdString(), c.labels);
    }
}

TEST(ReportContents, TwoChaptersGiveAnEmptyListAndDeepLevelsAreLeftOut)
{
    FixtureData data;
    TKXWPReport report(nullptr);
    data.setUp(report);
    ReportParagraph &body = report.document().body();
    body.appendChild()->name = QStringLiteral("Titel");
    // Written in capitals here and looked up in small letters below: the contents chapter is found
    // whatever its case.
    body.appendChild()->name = QStringLiteral("INHALT");
    // Must run before pBuildContents, which lists the chapters collected here.
    report.pCollectChapters(report.document().firstParagraph(), 0);
    report.pBuildContents();
    const ReportParagraph *contents = report.document().findByName(QStringLiteral("inhalt"));
    EXPECT_EQ(contents->plainText(), QStringLiteral("Inhaltsverzeichnis"));
    // The list begins with the third chapter, so two chapters leave just the empty line.
    ASSERT_EQ(contents->children.size(), 1u);
    EXPECT_TRUE(contents->children[0]->isEmpty());

    // Levels 0 to 4 are listed, 5 and deeper are not.
    ReportParagraph *parent = report.document().body().appendChild();
    parent->name = QStringLiteral("E0");
    // Each paragraph goes below the one before, so the name E0 to E6 also gives the level.
    for (int level = 1; level <= 6; ++level) {
        parent = parent->appendChild();
        parent->name = QStringLiteral("E%1").arg(level);
    }
    TKXWPReport deep(nullptr);
    data.setUp(deep);
    // "A" and "Inhalt" take the first two places, which makes E0 the third chapter and the first
    // one listed.
    deep.document().body().appendChild()->name = QStringLiteral("A");
    deep.document().body().appendChild()->name = QStringLiteral("Inhalt");
    // A clone is needed because the first document keeps owning the original.
    deep.document().body().appendChild(report.document().body().children.back()->clone());
    deep.pCollectChapters(deep.document().firstParagraph(), 0);
    deep.pBuildContents();
    QStringList listed;
    for (const auto &line : deep.document().findByName(QStringLiteral("Inhalt"))->children)
        if (!line->isEmpty())
            listed << line->inlines.front().text;
    EXPECT_EQ(listed.join(QLatin1Char(' ')).toStdString(), "E0 E1 E2 E3 E4");
}

} // namespace
