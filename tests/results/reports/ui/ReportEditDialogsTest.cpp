// The option dialogs of the report window's editing groups, answered through the modal runner: what they
// change reaches the report document, survives "Übernehmen" and the template file, and wrong entries change
// nothing. Also the special-character marks and the thumbnails as pictures of the pages.
#include "ReportEditDialogs.h"
#include "ReportLayout.h"
#include "ReportTemplate.h"
#include "RtfReader.h"
#include "RtfWriter.h"
#include "ScriptedDialogs.h"
#include "TFormKXWPReportPreview.h"
#include "TKXBAFormObject.h"
#include "TestOutput.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextTable>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

ReportParagraph *paragraph(ReportParagraph &parent, const QString &text, const QString &name = {})
{
    ReportParagraph *added = parent.appendChild();
    added->name = name;
    added->inlines.append({ReportInline::Kind::Text, text, {}, {}, {}, {}, {}});
    return added;
}

// A title with shading, a chapter with a merge field and a child, a table of two rows whose columns are
// 3000 and 1000 twips wide, a last paragraph.
void fillDocument(ReportDocument &document)
{
    ReportParagraph &body = document.body();
    paragraph(body, QStringLiteral("Titel"))->background = QColor(QStringLiteral("#ffeecc"));
    ReportParagraph *chapter = paragraph(body, QStringLiteral("Kapitel "), QStringLiteral("kapitel"));
    chapter->parFormat = 2;
    ReportInline field{ReportInline::Kind::Field, QStringLiteral("1.234,50"), {}, {}, {}, {}, {}};
    field.object = {QStringLiteral("Object.aA_NGF"), {}, {}, 2};
    chapter->inlines.append(field);
    paragraph(*chapter, QStringLiteral("Im Kapitel"));
    ReportParagraph *table = body.appendChild();
    table->kind = ReportParagraph::Kind::Table;
    for (int r = 0; r < 2; ++r) {
        std::vector<std::unique_ptr<ReportParagraph>> cells;
        for (int c = 0; c < 2; ++c) {
            auto cell = std::make_unique<ReportParagraph>();
            cell->cellWidth = c == 0 ? 3000 : 1000;
            cell->inlines.append({ReportInline::Kind::Text, QStringLiteral("Z%1S%2").arg(r).arg(c), {}, {}, {}, {}, {}});
            table->appendCell(cells, std::move(cell));
        }
        table->rows.push_back(std::move(cells));
    }
    paragraph(body, QStringLiteral("Ende"));
}

// The window over the sample, every option dialog answered by `user` (the dialog is given with its controls
// loaded); error messages go to the scripted dialogs.
class EditDialogs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fillDocument(document);
        window.pShowDocument(document, {}, 0);
        TKXBAFormObject::installModalRunner([this](PageView *form) -> int {
            auto *dialog = dynamic_cast<ReportEditDialog *>(form);
            if (!dialog)
                return KXModalResult::Cancel;
            shown << dialog->objectName();
            return user ? user(*dialog) : KXModalResult::Cancel;
        });
    }
    void TearDown() override { TKXBAFormObject::installModalRunner({}); }

    QTextEdit &editor() { return *window.editor(); }
    // The cursor at the end of the block that holds `text` (in a table cell too).
    void putCursorAfter(const QString &text)
    {
        QTextCursor found = editor().document()->find(text);
        ASSERT_FALSE(found.isNull()) << text.toStdString();
        found.clearSelection();
        editor().setTextCursor(found);
    }
    void click(const char *name)
    {
        auto *button = window.findChild<QAbstractButton *>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        button->click();
    }
    // "Übernehmen", then the document through the template file into a fresh one.
    std::unique_ptr<ReportDocument> takeOverAndReload()
    {
        click("Button_TakeOver");
        window.pCommitToDocument();
        auto again = std::make_unique<ReportDocument>();
        QString error;
        EXPECT_TRUE(ReportTemplate::bRead(ReportTemplate::write(document), *again, &error)) << error.toStdString();
        return again;
    }
    template <typename T> static T *control(ReportEditDialog &dialog, const char *name)
    {
        T *found = dialog.findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    static const ReportParagraph &tableOf(const ReportDocument &doc)
    {
        for (const auto &child : doc.body().children)
            if (child->kind == ReportParagraph::Kind::Table)
                return *child;
        ADD_FAILURE() << "no table";
        return *doc.body().children.front();
    }

    ScriptedDialogs dialogs;
    ReportDocument document;
    TFormKXWPReportPreview window;
    std::function<int(ReportEditDialog &)> user;
    QStringList shown;
};

TEST_F(EditDialogs, EveryGroupsOptionButtonOpensItsDialogAndCancelChangesNothing)
{
    struct Case
    {
        const char *button;
        const char *dialog;
    };
    window.pCommitToDocument();
    const QByteArray before = ReportTemplate::write(document);
    putCursorAfter(QStringLiteral("Z0S0"));
    for (const Case &c : {Case{"Button_StandardOptions", "TFormReportBorders"}, Case{"Button_FontOptions", "TFormReportSymbol"},
                          Case{"Button_StyleOptions", "TFormReportStyle"}, Case{"Button_ParagraphOptions", "TFormReportParagraph"},
                          Case{"Button_TableOptions", "TFormReportTable"}, Case{"Button_BorderOptions", "TFormReportBorders"}}) {
        shown.clear();
        click(c.button);
        EXPECT_EQ(shown, QStringList{QString::fromLatin1(c.dialog)}) << c.button;
    }
    window.pCommitToDocument();
    EXPECT_EQ(ReportTemplate::write(document), before);
    EXPECT_EQ(dialogs.count(DialogKind::Error), 0);
}

TEST_F(EditDialogs, SymbolIsInsertedBesideTheFieldAndKeptInTheTemplate)
{
    struct Case
    {
        const char *after;     // the cursor stands at the end of this text
        const char *symbol;    // chosen in the grid; empty: none
        int answer;
        const char *paragraph; // the paragraph's text afterwards
        bool error;
    };
    for (const Case &c : {Case{"Ende", "²", KXModalResult::Ok, "Ende²", false},
                          Case{"[1.234,50]", "€", KXModalResult::Ok, "Kapitel 1.234,50€", false},
                          Case{"Ende", "", KXModalResult::Ok, "Ende", true},
                          Case{"Ende", "°", KXModalResult::Cancel, "Ende", false}}) {
        SCOPED_TRACE(c.symbol);
        ReportDocument fresh;
        fillDocument(fresh);
        window.pShowDocument(fresh, {}, 0);
        const int errors = dialogs.count(DialogKind::Error);
        user = [&](ReportEditDialog &dialog) {
            auto *grid = control<QTableWidget>(dialog, "Grid_Symbols");
            const auto items = grid->findItems(QString::fromUtf8(c.symbol), Qt::MatchExactly);
            if (*c.symbol) {
                EXPECT_EQ(items.size(), 1);
                grid->setCurrentItem(items.value(0));
            }
            return c.answer;
        };
        putCursorAfter(QString::fromUtf8(c.after));
        click("Button_FontOptions");
        EXPECT_EQ(dialogs.count(DialogKind::Error) - errors, c.error ? 1 : 0);
        // Beside a field the symbol is plain text, without the field's marking.
        if (const QTextCursor symbol = editor().document()->find(QString::fromUtf8(c.symbol)); *c.symbol && !symbol.isNull())
            EXPECT_FALSE(symbol.charFormat().hasProperty(QTextFormat::BackgroundBrush));
        click("Button_TakeOver");
        window.pCommitToDocument();
        ReportDocument again;
        ASSERT_TRUE(ReportTemplate::bRead(ReportTemplate::write(fresh), again));
        const ReportParagraph *changed = QString::fromUtf8(c.after) == QLatin1String("Ende")
                                             ? again.body().children.back().get()
                                             : again.findByName(QStringLiteral("kapitel"));
        EXPECT_EQ(changed->plainText(), QString::fromUtf8(c.paragraph));
        // The field keeps its own text; the symbol is a run of its own.
        if (const ReportParagraph *chapter = again.findByName(QStringLiteral("kapitel"))) {
            ASSERT_GE(chapter->inlines.size(), 2);
            EXPECT_EQ(chapter->inlines[1].kind, ReportInline::Kind::Field);
            EXPECT_EQ(chapter->inlines[1].text, QStringLiteral("1.234,50"));
            EXPECT_EQ(chapter->inlines[1].object.iParam, 2);
        }
    }
    window.pShowDocument(document, {}, 0);
}

TEST_F(EditDialogs, ParagraphSettingsReachTheParagraphAndALineSplitOffBecomesItsOwn)
{
    // The dialog shows what the paragraph has.
    document.body().children.back()->rightTabs = {7087};
    document.body().children.back()->alignment = Qt::AlignHCenter;
    window.pShowDocument(document, {}, 0);
    putCursorAfter(QStringLiteral("Ende"));
    user = [](ReportEditDialog &dialog) {
        EXPECT_EQ(control<QComboBox>(dialog, "ComboBox_Alignment")->currentText(), QStringLiteral("Zentriert"));
        EXPECT_EQ(control<QLineEdit>(dialog, "Edit_RightTabs")->text(), QStringLiteral("12,5"));
        control<QComboBox>(dialog, "ComboBox_Alignment")->setCurrentText(QStringLiteral("Rechts"));
        control<QSpinBox>(dialog, "SpinEdit_Level")->setValue(2);
        control<QCheckBox>(dialog, "CheckBox_NewPage")->setChecked(true);
        control<QLineEdit>(dialog, "Edit_RightTabs")->setText(QStringLiteral("2,5; 18"));
        return KXModalResult::Ok;
    };
    click("Button_ParagraphOptions");
    // Enter at the end of the chapter's own line: the new line belongs to the chapter, has none of its
    // structure and takes the dialog's settings alone.
    putCursorAfter(QStringLiteral("[1.234,50]"));
    QTextCursor cursor = editor().textCursor();
    cursor.insertBlock();
    cursor.insertText(QStringLiteral("Zusatz"), QTextCharFormat());
    editor().setTextCursor(cursor);
    user = [](ReportEditDialog &dialog) {
        control<QLineEdit>(dialog, "Edit_RightTabs")->setText(QStringLiteral("5"));
        return KXModalResult::Ok;
    };
    click("Button_ParagraphOptions");
    // A wrong tab position is named and changes nothing.
    putCursorAfter(QStringLiteral("Titel"));
    user = [](ReportEditDialog &dialog) {
        control<QComboBox>(dialog, "ComboBox_Alignment")->setCurrentText(QStringLiteral("Rechts"));
        control<QLineEdit>(dialog, "Edit_RightTabs")->setText(QStringLiteral("zwei"));
        return KXModalResult::Ok;
    };
    click("Button_ParagraphOptions");
    ASSERT_EQ(dialogs.count(DialogKind::Error), 1);
    EXPECT_TRUE(dialogs.last().instruction.contains(QStringLiteral("zwei")));

    const auto reloaded = takeOverAndReload();
    for (const ReportDocument *doc : {&document, reloaded.get()}) {
        const ReportParagraph &last = *doc->body().children.back();
        EXPECT_EQ(last.plainText(), QStringLiteral("Ende"));
        EXPECT_EQ(last.alignment, Qt::AlignRight);
        EXPECT_EQ(last.numberLevel, 2);
        EXPECT_TRUE(last.newPageBefore);
        EXPECT_EQ(last.rightTabs, (QList<int>{1417, 10205}));
        const ReportParagraph *chapter = doc->findByName(QStringLiteral("kapitel"));
        ASSERT_NE(chapter, nullptr);
        EXPECT_TRUE(chapter->rightTabs.isEmpty());
        EXPECT_EQ(chapter->parFormat, 2);
        ASSERT_EQ(chapter->children.size(), 2u);
        const ReportParagraph &added = *chapter->children.front();
        EXPECT_EQ(added.plainText(), QStringLiteral("Zusatz"));
        EXPECT_TRUE(added.name.isEmpty());
        EXPECT_EQ(added.parFormat, 0);
        EXPECT_EQ(added.rightTabs, QList<int>{2835});
        const ReportParagraph &title = *doc->body().children.front();
        EXPECT_EQ(title.alignment, Qt::AlignLeft);
        EXPECT_TRUE(title.rightTabs.isEmpty());
    }
    // The outline level shows its number in the editor.
    const QTextBlock ende = editor().document()->find(QStringLiteral("Ende")).block();
    EXPECT_FALSE(ende.blockFormat().stringProperty(ReportLayout::kNumberLabelProperty).isEmpty());
}

TEST_F(EditDialogs, BordersAndShadingOfParagraphsAndCellsReachTemplateAndRtf)
{
    putCursorAfter(QStringLiteral("Titel"));
    user = [](ReportEditDialog &dialog) {
        EXPECT_EQ(control<QLineEdit>(dialog, "Edit_Shading")->text(), QStringLiteral("#ffeecc"));
        EXPECT_TRUE(control<QLineEdit>(dialog, "Edit_FrameColour")->text().isEmpty());
        control<QCheckBox>(dialog, "CheckBox_Top")->setChecked(true);
        control<QCheckBox>(dialog, "CheckBox_Bottom")->setChecked(true);
        control<QLineEdit>(dialog, "Edit_FrameColour")->setText(QStringLiteral("#aa0000"));
        control<QLineEdit>(dialog, "Edit_Shading")->clear();
        return KXModalResult::Ok;
    };
    click("Button_BorderOptions");
    putCursorAfter(QStringLiteral("Z1S1"));
    user = [](ReportEditDialog &dialog) {
        control<QToolButton>(dialog, "Button_AllSides")->click();
        control<QLineEdit>(dialog, "Edit_Shading")->setText(QStringLiteral("#00c800"));
        return KXModalResult::Ok;
    };
    click("Button_StandardOptions");
    putCursorAfter(QStringLiteral("Ende"));
    user = [](ReportEditDialog &dialog) {
        control<QCheckBox>(dialog, "CheckBox_Left")->setChecked(true);
        control<QLineEdit>(dialog, "Edit_Shading")->setText(QStringLiteral("grünlich"));
        return KXModalResult::Ok;
    };
    click("Button_BorderOptions");
    EXPECT_EQ(dialogs.count(DialogKind::Error), 1);

    const auto reloaded = takeOverAndReload();
    for (const ReportDocument *doc : {&document, reloaded.get()}) {
        const ReportParagraph &title = *doc->body().children.front();
        EXPECT_EQ(title.borderFlags, BorderTop | BorderBottom);
        EXPECT_EQ(title.frameColour, QColor(QStringLiteral("#aa0000")));
        EXPECT_FALSE(title.background.isValid());
        const ReportParagraph &cell = *tableOf(*doc).rows[1][1];
        EXPECT_EQ(cell.borderFlags, int(BorderAll));
        EXPECT_EQ(cell.background, QColor(QStringLiteral("#00c800")));
        EXPECT_FALSE(tableOf(*doc).rows[0][0]->background.isValid());
        EXPECT_EQ(doc->body().children.back()->borderFlags, 0);
    }
    // The RTF carries them and reads back the same.
    const QString rtf = QString::fromLatin1(RtfWriter::write(document, ReportLayout(document)));
    const auto read = RtfReader::read(rtf, ReportRunFormat());
    ASSERT_FALSE(read.empty());
    EXPECT_EQ(read.front()->plainText(), QStringLiteral("Titel"));
    EXPECT_EQ(read.front()->borderFlags, BorderTop | BorderBottom);
    EXPECT_EQ(read.front()->frameColour, QColor(QStringLiteral("#aa0000")));
}

TEST_F(EditDialogs, TableDialogSetsWidthLinesColourAndCellShading)
{
    putCursorAfter(QStringLiteral("Z0S0"));
    user = [](ReportEditDialog &dialog) {
        EXPECT_EQ(control<QLineEdit>(dialog, "Edit_TableWidth")->text(), QStringLiteral("7,06"));   // 4000 twips
        control<QLineEdit>(dialog, "Edit_TableWidth")->setText(QStringLiteral("17"));
        control<QComboBox>(dialog, "ComboBox_Lines")->setCurrentText(QStringLiteral("Außenrahmen"));
        control<QLineEdit>(dialog, "Edit_FrameColour")->setText(QStringLiteral("#0000ff"));
        control<QLineEdit>(dialog, "Edit_Shading")->setText(QStringLiteral("#dddddd"));
        return KXModalResult::Ok;
    };
    click("Button_TableOptions");
    // Too narrow a table is refused.
    user = [](ReportEditDialog &dialog) {
        control<QLineEdit>(dialog, "Edit_TableWidth")->setText(QStringLiteral("0,5"));
        control<QComboBox>(dialog, "ComboBox_Lines")->setCurrentText(QStringLiteral("Keine Linien"));
        return KXModalResult::Ok;
    };
    click("Button_TableOptions");
    EXPECT_EQ(dialogs.count(DialogKind::Error), 1);
    // Outside a table there is nothing to edit.
    putCursorAfter(QStringLiteral("Ende"));
    shown.clear();
    click("Button_TableOptions");
    EXPECT_TRUE(shown.isEmpty());

    const auto reloaded = takeOverAndReload();
    for (const ReportDocument *doc : {&document, reloaded.get()}) {
        const ReportParagraph &table = tableOf(*doc);
        EXPECT_EQ(table.frameColour, QColor(QStringLiteral("#0000ff")));
        // The columns keep their 3 : 1 share of 17 cm.
        const int widths[] = {7229, 2410};
        const int flags[2][2] = {{BorderTop | BorderLeft, BorderTop | BorderRight},
                                 {BorderBottom | BorderLeft, BorderBottom | BorderRight}};
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 2; ++c) {
                const ReportParagraph &cell = *table.rows[r][c];
                EXPECT_EQ(cell.cellWidth, widths[c]) << r << c;
                EXPECT_EQ(cell.borderFlags, flags[r][c]) << r << c;
                EXPECT_EQ(cell.background.isValid(), r == 0 && c == 0) << r << c;
            }
        EXPECT_EQ(table.rows[0][0]->background, QColor(QStringLiteral("#dddddd")));
    }
}

TEST_F(EditDialogs, StyleGivesTheSelectionItsFormatAndHeadingsTheirLevel)
{
    // Without a selection the style takes the cursor's paragraph, field included.
    putCursorAfter(QStringLiteral("[1.234,50]"));
    user = [](ReportEditDialog &dialog) {
        control<QListWidget>(dialog, "ListWidget_Styles")->setCurrentRow(1);   // "Überschrift 1"
        EXPECT_EQ(control<QLineEdit>(dialog, "Edit_FontSize")->text(), QStringLiteral("14"));
        EXPECT_TRUE(control<QCheckBox>(dialog, "CheckBox_Bold")->isChecked());
        control<QLineEdit>(dialog, "Edit_FontColour")->setText(QStringLiteral("#123456"));
        return KXModalResult::Ok;
    };
    click("Button_StyleOptions");
    // A selection: only the selected word changes, the paragraph keeps its level.
    QTextCursor word = editor().document()->find(QStringLiteral("Ende"));
    editor().setTextCursor(word);
    user = [](ReportEditDialog &dialog) {
        EXPECT_EQ(control<QLineEdit>(dialog, "Edit_FontSize")->text(), QStringLiteral("10"));
        control<QListWidget>(dialog, "ListWidget_Styles")->setCurrentRow(4);   // "Hervorgehoben"
        control<QCheckBox>(dialog, "CheckBox_Italic")->setChecked(true);
        control<QLineEdit>(dialog, "Edit_FontSize")->setText(QStringLiteral("11,5"));
        return KXModalResult::Ok;
    };
    click("Button_StyleOptions");
    user = [](ReportEditDialog &dialog) {
        control<QLineEdit>(dialog, "Edit_FontSize")->setText(QStringLiteral("200"));
        return KXModalResult::Ok;
    };
    click("Button_StyleOptions");
    EXPECT_EQ(dialogs.count(DialogKind::Error), 1);

    const auto reloaded = takeOverAndReload();
    for (const ReportDocument *doc : {&document, reloaded.get()}) {
        const ReportParagraph *chapter = doc->findByName(QStringLiteral("kapitel"));
        ASSERT_NE(chapter, nullptr);
        EXPECT_EQ(chapter->numberLevel, 1);
        ASSERT_EQ(chapter->inlines.size(), 2);
        for (const ReportInline &run : chapter->inlines) {
            EXPECT_EQ(run.format.pointSize, 14);
            EXPECT_TRUE(run.format.bold);
            EXPECT_EQ(run.format.colour, QColor(QStringLiteral("#123456")));
        }
        EXPECT_EQ(chapter->inlines[1].object.name, QStringLiteral("Object.aA_NGF"));
        EXPECT_EQ(chapter->inlines[1].object.iParam, 2);
        const ReportParagraph &last = *doc->body().children.back();
        EXPECT_EQ(last.numberLevel, 0);
        ASSERT_EQ(last.inlines.size(), 1);
        EXPECT_EQ(last.inlines[0].format.pointSize, 11.5);
        EXPECT_TRUE(last.inlines[0].format.bold);
        EXPECT_TRUE(last.inlines[0].format.italic);
        EXPECT_FALSE(doc->body().children.front()->inlines[0].format.bold);
    }
}

TEST_F(EditDialogs, SpecialCharacterMarksFollowTheButtonAcrossTakeOver)
{
    const auto marked = [this] {
        return bool(editor().document()->defaultTextOption().flags() & QTextOption::ShowTabsAndSpaces)
            && bool(editor().document()->defaultTextOption().flags() & QTextOption::ShowLineAndParagraphSeparators);
    };
    EXPECT_FALSE(marked());
    click("Button_SpecialChars");
    EXPECT_TRUE(marked());
    click("Button_TakeOver");
    EXPECT_TRUE(marked());
    click("Button_SpecialChars");
    EXPECT_FALSE(marked());
}

// The thumbnails are small pictures of the laid-out pages: one per page, paper white with dark print, each
// page its own; a click still scrolls (see the window's tests).
TEST(ReportThumbnails, ArePicturesOfThePages)
{
    ReportDocument document;
    for (int page = 1; page <= 3; ++page) {
        ReportParagraph *heading = paragraph(document.body(), QStringLiteral("Seite %1").arg(page));
        heading->newPageBefore = page > 1;
        heading->inlines.front().format.pointSize = 28 + 8 * page;
        heading->inlines.front().format.bold = true;
    }
    TFormKXWPReportPreview window;
    window.pShowDocument(document, {}, 0);
    auto *thumbnails = window.findChild<QListWidget *>(QStringLiteral("ListWidget_Thumbnails"));
    ASSERT_NE(thumbnails, nullptr);
    ASSERT_EQ(thumbnails->count(), 3);
    QList<QImage> pictures;
    for (int k = 0; k < thumbnails->count(); ++k) {
        const QImage picture = thumbnails->item(k)->icon().pixmap(thumbnails->iconSize()).toImage();
        ASSERT_FALSE(picture.isNull()) << k;
        int dark = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                dark += qGray(picture.pixel(x, y)) < 128;
        EXPECT_GT(dark, 10) << k;
        EXPECT_EQ(qGray(picture.pixel(picture.width() - 2, picture.height() - 2)), 255) << k;
        pictures << picture;
    }
    EXPECT_NE(pictures[0], pictures[1]);
    EXPECT_NE(pictures[1], pictures[2]);
    EXPECT_EQ(ReportLayout(document).pageImages(150).size(), 3);
    window.resize(900, 700);
    window.grab().save(QDir(testOutputDir()).filePath(QStringLiteral("report-thumbnails.png")));
}

} // namespace
