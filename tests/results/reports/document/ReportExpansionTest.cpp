// Chapter expansion of a template: sections and rows per provider instance, sub-templates, the settings file.
#include "FakeProviders.h"

#include "EKXException.h"
#include "TQDProjectContainer.h"

#include <QBuffer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Only the body paragraphs from the given name on, up to the next top-level paragraph.
QString dumpOf(const ReportDocument &document, const QString &chapter)
{
    QString out;
    bool inside = false;
    for (const QString &line : document.strDumpTree().split(QLatin1Char('\n'))) {
        // The dump indents nested paragraphs, so a line without a leading blank starts a new
        // top-level paragraph and decides afresh whether to copy. The blank added to the name
        // keeps "Zonen" from also matching a longer name that begins with it.
        if (!line.startsWith(QLatin1Char(' ')))
            inside = line.startsWith(chapter + QLatin1Char(' ')) || line == chapter;
        if (inside)
            out += line + QLatin1Char('\n');
    }
    return out;
}

// Runs the load and the chapter walk but not pCreateWPReport, so the tests see the sections and
// rows before sub-documents and field texts are merged.
class ReportExpansion : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Has to come first: it chooses the template that pLoadTemplate reads.
        data.setUp(report);
        report.pLoadTemplate();
        report.pCollectChapters(report.document().firstParagraph(), 0);
    }
    // Declared before the report and so destroyed after it, because the report gets its answers
    // from data.factory.
    FixtureData data;
    TKXWPReport report{nullptr};
};

TEST_F(ReportExpansion, DetailChapterGetsOneRowPerZoneNamedAfterItWithItsKey)
{
    // The chapter gets one generated section, and the section one paragraph per instance: its name
    // is the instance's caption, its command the instance's key, {Z1} or {Z2}. The table from the
    // row file hangs below that paragraph.
    EXPECT_EQ(dumpOf(report.document(), QStringLiteral("Zonen")).toStdString(),
              "Zonen name=zones;zones format=2 protected\n"
              "  Zonen_detail name=zones;zone_row.wpt;zones format=2\n"
              "    Buero name=zones command={Z1} format=3\n"
              "      [table]\n"
              "        row: | |\n"
              "    Flur name=zones command={Z2} format=3\n"
              "      [table]\n"
              "        row: | |\n");
    // The last row's table ends with a line below it; the first row's does not.
    const ReportParagraph *detail = report.document().findByName(QStringLiteral("Zonen_detail"));
    ASSERT_NE(detail, nullptr);
    for (const auto &cell : detail->children[1]->children[0]->rows.back())
        EXPECT_EQ(cell->borderFlags, BorderBottom | 7);
    for (const auto &cell : detail->children[0]->children[0]->rows.back())
        EXPECT_EQ(cell->borderFlags, 7);
}

TEST_F(ReportExpansion, SumChapterHoldsTheSubTemplateOnce)
{
    // There are two zones, yet the text stands once and directly in the section, with no paragraph
    // per instance between.
    EXPECT_EQ(dumpOf(report.document(), QStringLiteral("Uebersicht")).toStdString(),
              "Uebersicht name=zones;zones protected\n"
              "  Uebersicht_sum name=zones;zone_sum.wpt;zones format=4\n"
              "    - \"Anzahl der Zonen: \"\n");
}

TEST_F(ReportExpansion, ValueWithoutProviderProtectsAndEmptyProviderEmpties)
{
    // Both chapters end up protected, but the first keeps its text, while the second has no text
    // left after its name.
    EXPECT_EQ(dumpOf(report.document(), QStringLiteral("Geschuetzt")).toStdString(),
              "Geschuetzt protected \"Dieser Absatz bleibt, wie er ist.\"\n");
    EXPECT_EQ(dumpOf(report.document(), QStringLiteral("Leer")).toStdString(), "Leer protected\n");
}

TEST_F(ReportExpansion, ElementRowsTakeTheRowFileOfTheirKind)
{
    // Both rows come from a section that names the same row file, yet the wall holds
    // "Außenwandzeile" and the roof "Opakzeile": the file is chosen per instance, and the section
    // keeps the general name.
    EXPECT_EQ(dumpOf(report.document(), QStringLiteral("Bauteile")).toStdString(),
              "Bauteile name=constelements;constelements format=2 protected\n"
              "  Bauteile_detail name=constelements;rep_prot_all_constele_row02.wpt;constelements format=2\n"
              "    Außenwand name=constelements command={E1} format=3\n"
              "      - \"Außenwandzeile \"\n"
              "    Dach name=constelements command={E2} format=3\n"
              "      - \"Opakzeile \"\n");
}

TEST_F(ReportExpansion, ChapterListSkipsGeneratedSections)
{
    // Each entry is level;name. "Zonen" has level 0 and "Buero" level 2, because the section
    // between them uses up level 1 without being listed.
    EXPECT_EQ(report.chapters().join(QLatin1Char(' ')).toStdString(),
              "0;Titel 0;Inhalt 0;Allgemein 0;Zonen 2;Buero 2;Flur 0;Uebersicht 0;Geschuetzt 0;Leer 0;Bauteile "
              "2;Außenwand 2;Dach 0;Tabellen 0;Varianten");
    EXPECT_TRUE(data.factory.keys.contains(QStringLiteral(";zones")));
}

TEST_F(ReportExpansion, ExpandedDetailChapterKeepsRowsOfExistingInstancesOnly)
{
    // A template saved after a run: the row of a zone that is gone is dropped, a new zone gets its row.
    ReportParagraph *chapter = report.document().findByName(QStringLiteral("Zonen"));
    // The section must survive the second expansion in place, as its rows are read through this
    // pointer afterwards.
    ReportParagraph *detail = chapter->children.front().get();
    detail->children[0]->parCommand = QStringLiteral("{GONE}");
    detail->children[1]->name = QStringLiteral("alter Name");
    // Row by row: {GONE} matches no instance and goes; {Z2} stays and gets its caption "Flur" back
    // in place of the old name; {Z1} has no row any more and gets a new one. Kept rows come before
    // new ones, hence Flur before Buero.
    report.pExpandParagraph(chapter, QStringLiteral("zone_row.wpt;zones"));
    QStringList rows;
    for (const auto &row : detail->children)
        rows << row->name + QLatin1Char('=') + row->parCommand;
    EXPECT_EQ(rows.join(QLatin1Char(' ')).toStdString(), "Flur={Z2} Buero={Z1}");
}

TEST(ReportSubTemplates, RowFileByElementKindAndAttributesKeptOnFailure)
{
    FixtureData data;
    TKXWPReport report(nullptr);
    data.setUp(report);
    struct Case { const char *kind; const char *text; };
    // The requested file is the same in all four cases and the kind alone changes the result.
    // "Innenwand" gets the "Opakzeile" text, as the roof does in the test above.
    for (const Case &c : {Case{"Fenster", "Fensterzeile "}, Case{"Außenwand", "Außenwandzeile "},
                          Case{"Lichtkuppel", "Lichtkuppelzeile "}, Case{"Innenwand", "Opakzeile "}}) {
        ReportParagraph row;
        row.name = QStringLiteral("Zeile");
        row.parCommand = QStringLiteral("{K}");
        report.pInsertSubTemplate(&row, QStringLiteral("rep_prot_all_constele_row02.wpt"), QString::fromUtf8(c.kind));
        // The sub-template's paragraph becomes a child, so the row keeps its own name.
        ASSERT_EQ(row.children.size(), 1u) << c.kind;
        EXPECT_EQ(row.children[0]->plainText().toStdString(), c.text);
        EXPECT_EQ(row.name, QStringLiteral("Zeile"));
    }

    ReportParagraph row;
    row.name = QStringLiteral("Zeile");
    row.parName = QStringLiteral("zones");
    row.parFormat = 3;
    row.inlines.append({ReportInline::Kind::Text, QStringLiteral("alt"), {}, {}, {}, {}, {}});
    // The missing file must leave the row's own attributes as they were, although a successful
    // insertion would have filled the row.
    EXPECT_THROW(report.pInsertSubTemplate(&row, QStringLiteral("fehlt.wpt"), QString()), EKXException);
    EXPECT_EQ(row.name, QStringLiteral("Zeile"));
    EXPECT_EQ(row.parName, QStringLiteral("zones"));
    EXPECT_EQ(row.parFormat, 3);
}

TEST(ReportSubTemplates, NameOutsideTheTemplateFolderIsRefused)
{
    // The file has to exist one level above the originals folder. Otherwise "../x.wpt" could fail
    // just for being absent, and the refusal would not be tested.
    ASSERT_TRUE(QFileInfo::exists(QStringLiteral(KX_TEST_DATA_DIR "/reports/x.wpt")));
    FixtureData data;
    TKXWPReport report(nullptr);
    data.setUp(report, QStringLiteral("refused.wpt"));
    for (const char *name : {"../x.wpt", "..\\x.wpt", "sub/zone_row.wpt", "/etc/passwd"})
        EXPECT_TRUE(report.strOriginalsFile(QString::fromLatin1(name)).isEmpty()) << name;
    try {
        report.pCreateWPReport(0);
        FAIL() << "a sub-template outside the folder was loaded";
    } catch (const EKXException &error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("../x.wpt"))) << error.message().toStdString();
    }
    EXPECT_FALSE(report.document().strDumpTree().contains(QStringLiteral("[table]")));
}

TEST(ReportRun, MissingTemplateIsReportedAndNeuLadenDropsTheEntryWithoutSaving)
{
    FixtureData data;
    {
        TKXWPReport report(nullptr);
        data.setUp(report, QStringLiteral("gibtsnicht.wpt"));
        EXPECT_THROW(report.pCreateWPReport(0), EKXException);
    }

    // Takes the place of the report window: it returns a preset answer and notes what the
    // container holds at that moment. The entry is read inside exec because it is emptied or
    // dropped by the time pCreateWPReport returns.
    struct Window : ReportWindow
    {
        Result answer = Result::Ok;
        QByteArray entryWhileShown;
        TQDProjectContainer *container = nullptr;
        Result exec(ReportDocument &, const QString &, int) override
        {
            entryWhileShown = container->oGetReportStream(QStringLiteral("fixture-report.wpt"), false)->data();
            return answer;
        }
    };
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("projekt.kxp"));
    TQDProjectContainer container(fileName, QStringLiteral("pw"), true);
    // The project file's bytes before both runs. The comparison at the end shows that neither
    // answer writes the project to disk.
    const QByteArray fileBefore = [&] { QFile f(fileName); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    Window window;
    window.container = &container;
    // Both runs share one container. Ok leaves the entry in place but empty and reports no change;
    // Retry then starts from that empty entry, shows a filled one, removes it and reports one
    // change.
    for (const auto answer : {ReportWindow::Result::Ok, ReportWindow::Result::Retry}) {
        int changed = 0;
        TKXWPReport report(&container);
        data.setUp(report);
        report.oWindow = &window;
        report.onProjectChanged = [&] { ++changed; };
        window.answer = answer;
        EXPECT_EQ(report.pCreateWPReport(0), answer);
        EXPECT_TRUE(window.entryWhileShown.contains("report-template"));
        QBuffer *entry = container.oGetReportStream(QStringLiteral("fixture-report.wpt"), false);
        if (answer == ReportWindow::Result::Retry) {
            EXPECT_EQ(entry, nullptr);
            EXPECT_EQ(changed, 1);
        } else {
            ASSERT_NE(entry, nullptr);
            EXPECT_TRUE(entry->data().isEmpty());
            EXPECT_EQ(changed, 0);
        }
    }
    QFile after(fileName);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), fileBefore);
}

} // namespace
