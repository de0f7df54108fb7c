// The report window over real report documents: report and template mode, edits that keep the report's
// structure, chapter commands, the "page" object, PDF and RTF export read back with pdftotext and unrtf,
// and the certificate's print options.
#include "ClassRegistry.h"
#include "ReportChartDrawing.h"
#include "ReportClasses.h"
#include "ReportDocument.h"
#include "ReportLayout.h"
#include "ReportTemplate.h"
#include "ReportPageView.h"
#include "ReportTextBridge.h"
#include "ReportWindowSupport.h"
#include "SampleProject.h"
#include "ScriptedDialogs.h"
#include "TFormKXWPReportPreview.h"
#include "TFrameKXReportOptionGUI.h"
#include "TKXDataProvider.h"
#include "TQDReportObjectFactory.h"
#include "ControlFaults.h"
#include "TestOutput.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QScrollBar>
#include <QProcess>
#include <QScreen>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextTable>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Appends a field whose visible text and text object are kept apart: the sample shows "1.234,50"
// while its object carries the name and the iParam 2. Tests can therefore check that one survives
// an edit without relying on the other.
void addField(ReportParagraph &paragraph, const ReportTextObject &object, const QString &shown)
{
    ReportInline field{ReportInline::Kind::Field, shown, {}, {}, {}, {}, {}};
    field.object = object;
    paragraph.inlines.append(field);
}

// A small report: a title, a chapter with a protected row paragraph holding a merge field, a table and a
// chapter with a check box and an edit field.
void fillSample(ReportDocument &document)
{
    ReportParagraph &body = document.body();
    addText(body, QStringLiteral("Energieausweis"));
    ReportParagraph *zones = addText(body, QStringLiteral("Zonen"), QStringLiteral("zones"));
    // parFormat 2 is what the chapter panel shows as a ticked CheckBox_Multiple, and 1 is what it
    // stores for an unticked one. The sample uses both values, so the chapter list has two
    // entries, "zones" and "reasons".
    zones->parFormat = 2;
    zones->parCommand = QStringLiteral("zones");
    ReportParagraph *row = addText(*zones, QStringLiteral("Fläche: "), QStringLiteral("row_1"));
    // The row starts protected, and no test types into it. It is the counterpart of the free
    // paragraph below, whose protection is lifted by typing, so the two together show that only
    // the edited paragraph changes.
    row->parProtected = 1;
    // Although it has a name, a paragraph with parFormat 3 inside a chapter is not listed as a
    // chapter; the tests expect two entries for this document, not three.
    row->parFormat = 3;
    // The braces fill the text object in the order name, source, params, iParam. Here source and
    // params stay empty and iParam is 2, the value the tests look for after a round trip.
    addField(*row, {QStringLiteral("Object.aA_NGF"), {}, {}, 2}, QStringLiteral("1.234,50"));
    ReportParagraph *table = zones->appendChild();
    table->kind = ReportParagraph::Kind::Table;
    table->borderFlags = BorderAll;
    for (int r = 0; r < 2; ++r) {
        // Cells are held by unique_ptr, so a row is filled on its own and then moved into the
        // table as a whole. Counting starts at zero: the last cell of the two by two table reads
        // "Z1S1".
        std::vector<std::unique_ptr<ReportParagraph>> cells;
        for (int c = 0; c < 2; ++c) {
            auto cell = std::make_unique<ReportParagraph>();
            cell->cellWidth = 2000;
            cell->inlines.append({ReportInline::Kind::Text, QStringLiteral("Z%1S%2").arg(r).arg(c), {}, {}, {}, {}, {}});
            table->appendCell(cells, std::move(cell));
        }
        table->rows.push_back(std::move(cells));
    }
    ReportParagraph *reasons = addText(body, QStringLiteral("Anlass: "), QStringLiteral("reasons"));
    reasons->parFormat = 1;
    // A check box keeps its state in params, as "true" or "false", and its identity in source. The
    // glyph is just the shown text. Clicking the box and the print options both work on params.
    addField(*reasons, {QStringLiteral("FORMCHECKBOX"), QStringLiteral("checkbox_neubau"), QStringLiteral("true"), 0},
             QStringLiteral("☒"));
    // An edit field works the other way round from the check box: its value is the inline's text,
    // and params stays empty.
    addField(*reasons, {QStringLiteral("EDITFIELD"), QStringLiteral("edit_mainusage"), {}, 0}, QStringLiteral("Wohngebäude"));
    ReportParagraph *free = addText(body, QStringLiteral("Freier Text"));
    // Protected, but without a name or a format, so this last body paragraph does not appear in
    // the chapter list. Tests that work at the end of the document rely on it being last.
    free->parProtected = 1;
}

QString editorText(const TFormKXWPReportPreview &window)
{
    return window.editor()->toPlainText();
}

// Answers the next colour dialog with the given colour.
void answerColourDialog(const QColor &colour)
{
    // Must be called before the click that opens the dialog, because the modal dialog blocks that
    // click until it is closed. The zero timer then fires inside the dialog's own event loop. The
    // colour is captured by value, since this function has returned by that time.
    QTimer::singleShot(0, [colour] {
        auto *dialog = qobject_cast<QColorDialog *>(QApplication::activeModalWidget());
        // Without this check a command that opens no dialog would crash here on a null pointer;
        // this way the test fails with a message and goes on.
        if (!dialog) {
            ADD_FAILURE() << "no colour dialog open";
            return;
        }
        dialog->setCurrentColor(colour);
        dialog->accept();
    });
}

// No data provider is set, and that is what makes this report mode: the template fixture further
// down sets one before pShowDocument and finds the text object panel shown instead of hidden.
TEST(ReportWindow, ReportModeHidesTheTemplatePagesAndOpensOnThumbnailsWithoutChapters)
{
    struct Case
    {
        bool chapters;
        int pagerPage;
        int listed;
    };
    // With chapters the pager opens on page 0, the chapter list. Without any, that page is hidden
    // and page 1, the thumbnails, is in front. The sample yields two chapters, the single plain
    // paragraph none.
    for (const Case &c : {Case{true, 0, 2}, Case{false, 1, 0}}) {
        ReportDocument document;
        if (c.chapters)
            fillSample(document);
        else
            addText(document.body(), QStringLiteral("Nur Text"));
        TFormKXWPReportPreview window;
        window.pShowDocument(document, QStringLiteral("Mein Bericht"), 2);
        const auto *ribbon = child<QTabWidget>(window, "Ribbon");
        QStringList visible;
        // count() includes hidden tabs, so the captions are gathered by visibility; comparing the
        // whole list also catches a template page that is still showing or a change of order.
        for (int k = 0; k < ribbon->count(); ++k)
            if (ribbon->isTabVisible(k))
                visible << ribbon->tabText(k);
        EXPECT_EQ(visible, (QStringList{QStringLiteral("Allgemein"), QStringLiteral("Bearbeiten")}));
        // The window has not been shown, so isVisible() would be false for every child. isHidden()
        // is true only for a widget that is hidden itself, which is what has to be proved here.
        EXPECT_TRUE(child<QWidget>(window, "Panel_TextObject")->isHidden());
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Mein Bericht"));
        const auto *pager = child<QTabWidget>(window, "Pager");
        EXPECT_EQ(pager->currentIndex(), c.pagerPage);
        EXPECT_EQ(pager->isTabVisible(0), c.chapters);
        EXPECT_EQ(child<QListWidget>(window, "ListWidget_Chapters")->count(), c.listed);
        EXPECT_GE(child<QListWidget>(window, "ListWidget_Thumbnails")->count(), 1);
    }
    // A window that was given no document keeps its default caption.
    EXPECT_EQ(TFormKXWPReportPreview().windowTitle(), TFormKXWPReportPreview::kDefaultCaption);
}

// The input log's chapters under their headings: the list names the chapters, not the headings' and generated
// sections' paragraph names.
TEST(ReportWindow, TheChapterListNamesTheChaptersWithoutTheirHeadingsAndSections)
{
    ReportDocument document;
    ReportParagraph &body = document.body();
    addText(body, QStringLiteral("Eingabeprotokoll"), QStringLiteral("Titel"));
    // Each chapter comes as a named heading, then the chapter itself with parFormat 2 and no text,
    // then a named child inside it. Of "Zonen_header", "Zonen" and "Zonen_detail" only the middle
    // one may reach the list.
    for (const QString &name : {QStringLiteral("Zonen"), QStringLiteral("Bauteile")}) {
        addText(body, name, name + QStringLiteral("_header"));
        ReportParagraph *chapter = addText(body, QString(), name);
        chapter->parFormat = 2;
        addText(*chapter, QStringLiteral("Zeile"), name + QStringLiteral("_detail"));
    }
    // A generated section at body level, after the last chapter: it is left out by its name, while
    // "Titel", which has no chapter format either, is listed.
    addText(body, QStringLiteral("Summe"), QStringLiteral("Bauteile_sum"));
    TFormKXWPReportPreview window;
    window.pShowDocument(document, QStringLiteral("Eingabeprotokoll"), 2);
    const auto *chapters = child<QListWidget>(window, "ListWidget_Chapters");
    QStringList listed;
    for (int k = 0; k < chapters->count(); ++k)
        listed << chapters->item(k)->text();
    EXPECT_EQ(listed, (QStringList{QStringLiteral("Titel"), QStringLiteral("Zonen"), QStringLiteral("Bauteile")}));
}

TEST(ReportWindow, EditsKeepParagraphAttributesAndTextObjects)
{
    ReportDocument document;
    fillSample(document);
    // The dump of the whole tree is taken before the window sees the document, so the later
    // comparison covers attributes that no single check below names.
    const QString before = document.strDumpTree();
    TFormKXWPReportPreview window;
    window.pShowDocument(document, {}, 0);
    // In the editor a field stands in square brackets. They belong to the display alone: the
    // stored text is still "1.234,50" after a commit, as checked further down.
    EXPECT_TRUE(editorText(window).contains(QStringLiteral("[1.234,50]")));

    // Untouched, the tree comes back as it went in.
    window.pCommitToDocument();
    EXPECT_EQ(document.strDumpTree().toStdString(), before.toStdString());

    // Typing into the free paragraph lifts its protection; Enter after a chapter's text makes a paragraph of
    // its own that does not take the chapter's name.
    QTextEdit *editor = window.editor();
    // The last block of the editor is the last body paragraph, "Freier Text". It is edited first;
    // typing inside a block adds none, so the block numbers used next still hold.
    const QTextBlock freeBlock = editor->document()->findBlockByNumber(editor->document()->blockCount() - 1);
    QTextCursor cursor(freeBlock);
    cursor.movePosition(QTextCursor::EndOfBlock);
    cursor.insertText(QStringLiteral(" mehr"));
    // Block 0 is the title and block 1 the chapter's own text, "Zonen". Splitting at its end puts
    // the new paragraph between that text and the chapter's first child.
    QTextCursor split(editor->document()->findBlockByNumber(1));
    split.movePosition(QTextCursor::EndOfBlock);
    split.insertBlock();
    split.insertText(QStringLiteral("Neu"));
    window.pCommitToDocument();

    const ReportParagraph &body = document.body();
    // Still four paragraphs in the body: "Neu" became a child of the chapter and not a fifth
    // paragraph beside it.
    ASSERT_EQ(body.children.size(), 4u);
    const ReportParagraph &zones = *body.children[1];
    EXPECT_EQ(zones.name, QStringLiteral("zones"));
    EXPECT_EQ(zones.parFormat, 2);
    EXPECT_EQ(zones.parCommand, QStringLiteral("zones"));
    // The children are now "Neu", the row and the table, so the row and the table have each moved
    // up by one index compared with fillSample.
    ASSERT_EQ(zones.children.size(), 3u);
    EXPECT_TRUE(zones.children[0]->name.isEmpty());
    EXPECT_EQ(zones.children[0]->plainText(), QStringLiteral("Neu"));
    const ReportParagraph &row = *zones.children[1];
    EXPECT_EQ(row.name, QStringLiteral("row_1"));
    // The row kept its protection although a paragraph was inserted right before it; compare the
    // edited free paragraph at the end of this test, which lost its own.
    EXPECT_EQ(row.parProtected, 1);
    ASSERT_EQ(row.inlines.size(), 2);
    EXPECT_EQ(row.inlines[1].object.name, QStringLiteral("Object.aA_NGF"));
    EXPECT_EQ(row.inlines[1].object.iParam, 2);
    EXPECT_EQ(row.inlines[1].text, QStringLiteral("1.234,50"));
    const ReportParagraph &table = *zones.children[2];
    ASSERT_EQ(table.kind, ReportParagraph::Kind::Table);
    ASSERT_EQ(table.rows.size(), 2u);
    // The table is checked at its far corner, text and width together, because the editor holds
    // tables as cell frames from which rows and cells have to be put together again.
    EXPECT_EQ(table.rows[1][1]->plainText(), QStringLiteral("Z1S1"));
    EXPECT_EQ(table.rows[1][1]->cellWidth, 2000);
    EXPECT_EQ(body.children[2]->inlines[1].object.source, QStringLiteral("checkbox_neubau"));
    EXPECT_EQ(body.children[3]->plainText(), QStringLiteral("Freier Text mehr"));
    EXPECT_EQ(body.children[3]->parProtected, 0);
}

TEST(ReportWindow, PageObjectsShowTheChaptersPageOrError)
{
    ReportDocument document;
    ReportParagraph &body = document.body();
    ReportParagraph *contents = addText(body, QStringLiteral("Inhalt "));
    // The source names the paragraph whose page is wanted. The shown text is left empty because
    // the number is known only once the window has laid out the document.
    addField(*contents, {QStringLiteral("page"), QStringLiteral("Ziel"), QStringLiteral("page"), 0}, QString());
    contents->inlines.append({ReportInline::Kind::Text, QStringLiteral(" / "), {}, {}, {}, {}, {}});
    addField(*contents, {QStringLiteral("page"), QStringLiteral("Fehlt"), QStringLiteral("page"), 0}, QString());
    // The contents line is on page 1, the loop starts pages 2 to 11, and the target starts one
    // more, so the first object must show 12. Two digits also rule out a number cut to one
    // character.
    for (int page = 2; page <= 11; ++page)
        addText(body, QStringLiteral("Seite %1").arg(page))->newPageBefore = true;
    addText(body, QStringLiteral("Ziel"), QStringLiteral("Ziel"))->newPageBefore = true;
    TFormKXWPReportPreview window;
    window.pShowDocument(document, {}, 0);
    // No paragraph is called "Fehlt", hence "error". One of the two blanks before 12 is the
    // paragraph's own, the other comes with the number. Page objects stand without the square
    // brackets of merge fields.
    EXPECT_EQ(window.editor()->document()->firstBlock().text(), QStringLiteral("Inhalt  12 / error"));
}

TEST(ReportWindow, ChapterCommandsUpdateDocumentAndList)
{
    ReportDocument document;
    fillSample(document);
    TFormKXWPReportPreview window;
    window.pSetDataProvider(nullptr);
    window.pShowDocument(document, {}, 0);
    auto *chapters = child<QListWidget>(window, "ListWidget_Chapters");
    auto *name = child<QLineEdit>(window, "Edit_ChapterName");
    auto *multiple = child<QCheckBox>(window, "CheckBox_Multiple");
    auto *newPage = child<QCheckBox>(window, "CheckBox_NewPage");

    // Selecting a row loads the chapter's name and settings into the controls. The commands below
    // act on the current row, so the row is always chosen first and the controls are filled
    // afterwards.
    chapters->setCurrentRow(0);
    EXPECT_EQ(name->text(), QStringLiteral("zones"));
    EXPECT_TRUE(multiple->isChecked());
    EXPECT_FALSE(newPage->isChecked());

    name->setText(QStringLiteral("varianten"));
    multiple->setChecked(true);
    newPage->setChecked(true);
    click(window, "Button_NewChapter");
    // The new chapter goes directly after the selected one, between "zones" at index 1 and
    // "reasons", which moves to 3. It is read without a commit, so the command itself has to bring
    // the document up to date.
    const ReportParagraph *added = document.body().children[2].get();
    EXPECT_EQ(added->name, QStringLiteral("varianten"));
    EXPECT_EQ(added->parFormat, 2);
    EXPECT_TRUE(added->newPageBefore);
    // Reads the list widget again at each call, so every command is checked against what the user
    // would see at that moment.
    const auto listed = [&] {
        QStringList names;
        for (int k = 0; k < chapters->count(); ++k)
            names << chapters->item(k)->text();
        return names;
    };
    EXPECT_EQ(listed(), (QStringList{QStringLiteral("zones"), QStringLiteral("varianten"), QStringLiteral("reasons")}));

    // Row 2 is "reasons" now that "varianten" was inserted. Changing the row reloads the controls,
    // which is why the name and the tick are set after it.
    chapters->setCurrentRow(2);
    name->setText(QStringLiteral("anlass"));
    multiple->setChecked(false);
    click(window, "Button_RenameChapter");
    EXPECT_EQ(listed(), (QStringList{QStringLiteral("zones"), QStringLiteral("varianten"), QStringLiteral("anlass")}));
    // The list shows the new name at once; the document is read after a commit, and paragraphs are
    // then looked up by name again instead of through a pointer taken earlier.
    window.pCommitToDocument();
    EXPECT_EQ(document.findByName(QStringLiteral("anlass"))->parFormat, 1);

    chapters->setCurrentRow(0);
    click(window, "Button_DeleteChapter");
    EXPECT_EQ(listed(), (QStringList{QStringLiteral("varianten"), QStringLiteral("anlass")}));
    window.pCommitToDocument();
    // Deleting a chapter takes everything inside it along: "row_1" was a child of "zones" and must
    // be gone too.
    EXPECT_EQ(document.findByName(QStringLiteral("row_1")), nullptr);
}

TEST(ReportWindow, ClickOnCheckBoxTogglesItAndDoubleClickReadsTheObject)
{
    ReportDocument document;
    fillSample(document);
    TFormKXWPReportPreview window;
    window.pShowDocument(document, {}, 0);
    // The clicks are aimed with cursor rectangles in viewport coordinates, so the window is shown
    // before any of them is worked out.
    window.show();
    QTextEdit *editor = window.editor();
    // Finds the paragraph afresh on every call, so that no block is kept across the toggles and
    // commits. An invalid block means it was not found, which the assertion below turns into a
    // stop.
    const auto reasons = [&] {
        for (QTextBlock block = editor->document()->begin(); block.isValid(); block = block.next())
            if (block.text().startsWith(QStringLiteral("Anlass")))
                return block;
        return QTextBlock();
    };
    ASSERT_TRUE(reasons().isValid());
    // Aims at the middle of the box glyph: halfway between the cursor's place before and after it.
    // With left edges at 60 and 74 the click lands at 67. Either glyph is looked for, because the
    // box changes between them during the test.
    const auto boxPoint = [&] {
        const QTextBlock block = reasons();
        const int offset = int(block.text().indexOf(QStringLiteral("☒")) >= 0 ? block.text().indexOf(QStringLiteral("☒"))
                                                                               : block.text().indexOf(QStringLiteral("☐")));
        QTextCursor cursor(block);
        // indexOf counts from the start of the block, a cursor position from the start of the
        // document, so the block's own position is added.
        cursor.setPosition(block.position() + offset);
        const QRect before = editor->cursorRect(cursor);
        cursor.movePosition(QTextCursor::NextCharacter);
        return QPoint((before.left() + editor->cursorRect(cursor).left()) / 2, before.center().y());
    };
    // QTextEdit gets its mouse events through the viewport, so the event is sent there. The point
    // is worked out anew each time. No release follows, so a press alone has to toggle the box.
    const auto press = [&](QEvent::Type type) {
        const QPoint point = boxPoint();
        QMouseEvent event(type, point, editor->viewport()->mapToGlobal(point), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(editor->viewport(), &event);
    };
    // The sample starts at "true", so three presses give false, true, false. This proves switching
    // in both directions and leaves the box unchecked for the glyph check after the loop.
    for (const char *expected : {"false", "true", "false"}) {
        press(QEvent::MouseButtonPress);
        window.pCommitToDocument();
        // Looked up after each commit and not held across one. Index 1 is the box, after the text
        // "Anlass: ". The source must stay as it was, since the print options find the box by it.
        const ReportInline &box = document.findByName(QStringLiteral("reasons"))->inlines[1];
        EXPECT_EQ(box.object.params, QString::fromLatin1(expected));
        EXPECT_EQ(box.object.source, QStringLiteral("checkbox_neubau"));
    }
    EXPECT_TRUE(reasons().text().contains(QStringLiteral("☐")));
    // A double click reads the object under the mouse into the panel, which is filled even though
    // this window is in report mode and the panel is hidden.
    press(QEvent::MouseButtonDblClick);
    EXPECT_EQ(child<QLineEdit>(window, "Edit_ObjectSource")->text(), QStringLiteral("checkbox_neubau"));
}

TEST(ReportWindow, TableWidthAndNewPageReachTheDocument)
{
    ReportDocument document;
    fillSample(document);
    TFormKXWPReportPreview window;
    window.pShowDocument(document, {}, 0);
    QTextEdit *editor = window.editor();
    QTextCursor inTable(editor->document());
    // Steps from block to block until the cursor is inside a table. It also stops when there is no
    // next block, and the assertion below tells the two endings apart.
    while (!inTable.currentTable() && inTable.movePosition(QTextCursor::NextBlock)) {
    }
    ASSERT_NE(inTable.currentTable(), nullptr);
    // The button works on the table at the editor's cursor, so the cursor has to be placed there
    // before the click.
    editor->setTextCursor(inTable);
    click(window, "Button_TableWidth");
    QTextCursor last(editor->document());
    last.movePosition(QTextCursor::End);
    editor->setTextCursor(last);
    click(window, "Button_NewPage");
    // After the command the editor's cursor is in the paragraph that starts the new page, so the
    // typed text becomes that paragraph's text.
    editor->textCursor().insertText(QStringLiteral("Anhang"));
    window.pCommitToDocument();

    const ReportParagraph *table = document.findByName(QStringLiteral("zones"))->children[1].get();
    ASSERT_EQ(table->kind, ReportParagraph::Kind::Table);
    // The total is shared evenly between the two columns: 9638 / 2 = 4819 for every cell in both
    // rows, in place of the 2000 they started with.
    for (const auto &row : table->rows)
        for (const auto &cell : row)
            EXPECT_EQ(cell->cellWidth, 9638 / 2);
    const ReportParagraph &appendix = *document.body().children.back();
    EXPECT_EQ(appendix.plainText(), QStringLiteral("Anhang"));
    EXPECT_TRUE(appendix.newPageBefore);
    // The new paragraph is a plain one and takes no name over, so it can't turn up as a second
    // chapter of the same name.
    EXPECT_TRUE(appendix.name.isEmpty());
}

TEST(ReportWindow, ClosingCommandsAnswerTheirResult)
{
    struct Case
    {
        const char *button;
        ReportWindow::Result result;
    };
    // Each command gets a window and document of its own, since a result is the end of a window's
    // use. The case without a button stands for closing the window, done through reject().
    for (const Case &c : {Case{"Button_Save", ReportWindow::Result::Ok}, Case{"Button_Reload", ReportWindow::Result::Retry},
                          Case{nullptr, ReportWindow::Result::Cancel}}) {
        ReportDocument document;
        fillSample(document);
        TFormKXWPReportPreview window;
        window.pShowDocument(document, {}, 0);
        if (c.button)
            click(window, c.button);
        else
            window.reject();
        EXPECT_EQ(window.result(), c.result) << (c.button ? c.button : "closed");
    }
}

// Setting a data provider is what puts the report window into template mode, and this fixture
// supplies one with real data behind it. The factory belongs to the fixture and is freed in
// TearDown, when the sample whose context it was created with still exists, because members are
// destroyed later. The provider comes from the factory and is not freed here.
class TemplateMode : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Registration and the chart painter come first, before the factory is created and asked
        // for a provider whose charts the tests then use.
        registerReportClasses(ClassRegistry::instance());
        ReportChartDrawing::pInstallReportPainter();
        factory = kxCreate<TQDReportObjectFactory>(sample.context());
        provider = factory->oGetDataProvider(QStringLiteral("WohnbauMain"));
        ASSERT_NE(provider, nullptr);
    }
    void TearDown() override { kxFree(factory); }

    SampleProject sample;
    TQDReportObjectFactory *factory = nullptr;
    TKXDataProvider *provider = nullptr;
};

TEST_F(TemplateMode, InsertedMergeFieldSurvivesTakeOverSaveAndLoad)
{
    ScriptedDialogs dialogs;
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("vorlage.wpt"));
    ReportDocument document;
    addText(document.body(), QStringLiteral("Nutzfläche: "));
    TFormKXWPReportPreview window;
    // The provider is set before the document is shown, as in the other template tests; the panel
    // that report mode hides is then available.
    window.pSetDataProvider(provider);
    window.pShowDocument(document, {}, 0);
    EXPECT_FALSE(child<QWidget>(window, "Panel_TextObject")->isHidden());

    auto *fields = child<QTreeWidget>(window, "TreeWidget_Fields");
    EXPECT_EQ(fields->columnCount(), 2);
    // An exact search in column 0, so a longer name that merely contains this one doesn't count.
    // Exactly one hit is needed, because that item is selected below.
    const auto found = fields->findItems(QStringLiteral("Object.aA_NGF"), Qt::MatchExactly, 0);
    ASSERT_EQ(found.size(), 1);
    EXPECT_FALSE(found.first()->text(1).isEmpty());
    auto *decimals = child<QSpinBox>(window, "SpinEdit_Decimals");
    // The decimals are set to 3 on another item first. Selecting the wanted field must bring the
    // value back to 0, so a setting made for one field does not slip into the next.
    fields->setCurrentItem(fields->topLevelItem(0));
    decimals->setValue(3);
    fields->setCurrentItem(found.first());
    EXPECT_EQ(decimals->value(), 0);
    // This number travels with the inserted field as its iParam; the saved file and the object
    // panel are both expected to give back 2.
    decimals->setValue(2);
    QTextCursor end(window.editor()->document());
    end.movePosition(QTextCursor::End);
    window.editor()->setTextCursor(end);
    click(window, "Button_InsertDataText");
    click(window, "Button_TakeOver");
    // The answer has to be waiting before the click, since the file dialog is asked for while the
    // click is still running.
    dialogs.answerFile(file);
    click(window, "Button_SaveTemplate");

    // The saved file is read directly by ReportTemplate into a second document, so the check
    // doesn't depend on the window's own loading, which is tried afterwards.
    ReportDocument loaded;
    ASSERT_TRUE(ReportTemplate::bReadFile(file, loaded));
    ASSERT_EQ(loaded.body().children.size(), 1u);
    // The field was inserted at the end, so it is the last inline of the one paragraph, after
    // "Nutzfläche: ".
    const ReportInline &field = loaded.body().children[0]->inlines.last();
    EXPECT_EQ(field.object.name, QStringLiteral("Object.aA_NGF"));
    EXPECT_TRUE(field.object.source.isEmpty());
    EXPECT_EQ(field.object.iParam, 2);

    // Loaded again into the window, the text-object panel reads it.
    dialogs.answerFile(file);
    click(window, "Button_Load");
    QTextCursor onField(window.editor()->document()->firstBlock());
    // The end of the block lies behind the field's last character. One step to the left brings the
    // cursor into the field, where Button_ReadObject can find the object.
    onField.movePosition(QTextCursor::EndOfBlock);
    onField.movePosition(QTextCursor::Left);
    window.editor()->setTextCursor(onField);
    click(window, "Button_ReadObject");
    EXPECT_EQ(child<QLineEdit>(window, "Edit_ObjectName")->text(), QStringLiteral("Object.aA_NGF"));
    EXPECT_EQ(child<QLineEdit>(window, "Edit_ObjectIParam")->text(), QStringLiteral("2"));
    child<QLineEdit>(window, "Edit_ObjectIParam")->setText(QStringLiteral("1"));
    click(window, "Button_WriteObject");
    window.pCommitToDocument();
    // The window still writes into the document it was shown with, also after a template was
    // loaded over it. The 2 from the file has become the 1 written through the panel.
    EXPECT_EQ(document.body().children[0]->inlines.last().object.iParam, 1);
}

TEST_F(TemplateMode, ChartPickerAndInputFields)
{
    ReportDocument document;
    addText(document.body(), QStringLiteral("Diagramm: "));
    TFormKXWPReportPreview window;
    window.pSetDataProvider(provider);
    window.pShowDocument(document, {}, 0);
    auto *charts = child<QListWidget>(window, "ListWidget_Charts");
    // The list must offer as many charts as the provider has, and at least one, because row 0 is
    // used below.
    ASSERT_EQ(charts->count(), provider->oGetCharts().count());
    ASSERT_GT(charts->count(), 0);
    EXPECT_EQ(charts->iconSize(), QSize(32, 32));
    // value(0) gives an invalid size when the icon has no picture, so a missing preview fails the
    // comparison and doesn't read past the end of the list.
    EXPECT_EQ(charts->item(0)->icon().availableSizes().value(0), QSize(32, 32));

    // All three inserts below happen at the editor's cursor, one after the other, so the order of
    // the clicks is the order of the inlines checked at the end.
    QTextCursor end(window.editor()->document());
    end.movePosition(QTextCursor::End);
    window.editor()->setTextCursor(end);
    charts->setCurrentRow(0);
    child<QSpinBox>(window, "SpinEdit_ChartWidth")->setValue(300);
    child<QSpinBox>(window, "SpinEdit_ChartHeight")->setValue(150);
    click(window, "Button_InsertChart");
    child<QLineEdit>(window, "Edit_InputName")->setText(QStringLiteral("aussteller"));
    click(window, "Button_InsertInputCheck");
    click(window, "Button_InsertInputText");
    window.pCommitToDocument();

    const QList<ReportInline> &inlines = document.body().children[0]->inlines;
    // The list is written out as kind, text and object name, because a wrong count alone would not
    // tell which insert went missing or was split in two.
    QString kinds;   // for the failure message
    for (const ReportInline &item : inlines)
        kinds += QStringLiteral("%1:%2:%3|").arg(int(item.kind)).arg(item.text, item.object.name);
    ASSERT_EQ(inlines.size(), 5) << kinds.toStdString();
    // Inline 0 is the label. A chart then takes two inlines: its object, named "Charts." plus the
    // key kept in the list item's user data, and after it the picture.
    EXPECT_EQ(inlines[1].object.name, QStringLiteral("Charts.") + charts->item(0)->data(Qt::UserRole).toString());
    EXPECT_EQ(inlines[2].kind, ReportInline::Kind::Image);
    // The entered 300 by 150 become tenfold in twips, and 15 twips make a pixel at 96 per inch:
    // 3000 / 15 = 200 and 1500 / 15 = 100.
    EXPECT_EQ(inlines[2].size, QSize(200, 100));   // 3000 × 1500 twips
    EXPECT_EQ(inlines[3].object.name, QStringLiteral("FORMCHECKBOX"));
    // Both input kinds get the prefix "edit_" before the entered name, the check box too. A new
    // box starts as "true", and a new edit field shows the bare name as its text.
    EXPECT_EQ(inlines[3].object.source, QStringLiteral("edit_aussteller"));
    EXPECT_EQ(inlines[3].object.params, QStringLiteral("true"));
    EXPECT_EQ(inlines[4].object.name, QStringLiteral("EDITFIELD"));
    EXPECT_EQ(inlines[4].object.source, QStringLiteral("edit_aussteller"));
    EXPECT_EQ(inlines[4].text, QStringLiteral("aussteller"));
}

// The report window, its close box with it, fits on every screen the main window fits on: a ribbon page
// wider than that scrolls.
TEST(ReportWindow, FitsWhereTheMainWindowFits)
{
    ReportDocument document;
    fillSample(document);
    TFormKXWPReportPreview window;
    window.pShowDocument(document, {}, 0);
    // A widget can be limited by its layout's hint or by a fixed minimum, so the larger of the two
    // counts in each direction.
    const QSize needed = window.minimumSizeHint().expandedTo(window.minimumSize());
    EXPECT_LE(needed.width(), 1000);
    EXPECT_LE(needed.height(), 705);
}

// Opened over a main window that fills a screen, the window lies inside that screen's free area, title bar
// and frame counted: on 1280 x 800 it gives up height, on 1600 x 1000 it keeps its working size.
TEST(ReportWindow, OpensInsideTheScreenOfItsOwner)
{
    // An empty size is an invalid QSize and means that only the position inside the screen is
    // checked; the second case also demands the exact working size.
    const struct {
        QSize screen;
        QSize opened;
    } cases[] = {{{1280, 800}, {}}, {{1600, 1000}, {1100, 800}}};
    for (const auto &each : cases) {
        SCOPED_TRACE(each.screen.width());
        QScreen *screen = nullptr;
        // The test needs a platform set up with screens of both sizes. They are found by size, not
        // by index, and a missing one stops the test with a message.
        for (QScreen *candidate : QGuiApplication::screens())
            if (candidate->size() == each.screen)
                screen = candidate;
        ASSERT_NE(screen, nullptr) << "no screen of that size";
        QWidget owner;
        // The owner fills the screen's free area and is shown and settled first, so that
        // owner.screen() is the wanted screen before the report window is opened over it.
        owner.setGeometry(screen->availableGeometry());
        owner.show();
        onscreen::settle();
        ASSERT_EQ(owner.screen(), screen);

        ReportDocument document;
        fillSample(document);
        TFormKXWPReportPreview window(&owner);
        window.pShowDocument(document, {}, 0);
        window.show();
        onscreen::settle();
        const QRect free = screen->availableGeometry();
        // frameGeometry() includes the title bar and borders, while size() below is the inside of
        // the window alone. That is why one is held against the screen and the other against the
        // working size.
        EXPECT_TRUE(free.contains(window.frameGeometry()))
            << window.frameGeometry().x() << "," << window.frameGeometry().y() << " " << window.frameGeometry().width()
            << " x " << window.frameGeometry().height();
        if (each.opened.isValid())
            EXPECT_EQ(window.size(), each.opened);
    }
}

TEST(ReportWindow, ExportsPdfWithoutBracketsAndRtfAndReportsFailure)
{
    ScriptedDialogs dialogs;
    QStringList opened;
    // The opener is static, so it is shared by all windows and outlives this test. It writes into
    // a local list here, and for that reason the last line of the test puts an empty function in
    // its place.
    TFormKXWPReportPreview::pSetFileOpener([&opened](const QString &file) { opened << file; });
    ReportDocument document;
    fillSample(document);
    TFormKXWPReportPreview window;
    window.resize(900, 700);
    window.pShowDocument(document, {}, 0);

    // The exports open in the folder the window is given (the project's), not where the program started.
    window.pSetFileFolder(testOutputDir());
    const QString pdf = QDir(testOutputDir()).filePath(QStringLiteral("report-window.pdf"));
    // Removes the result of an earlier run, so that pdftotext can't read an old file and hide an
    // export that wrote nothing.
    QFile::remove(pdf);
    dialogs.answerFile(pdf);
    click(window, "Button_Pdf");
    EXPECT_EQ(dialogs.fileDialogs().last().title, QStringLiteral("PDF exportieren"));
    EXPECT_EQ(dialogs.fileDialogs().last().filter, QStringLiteral("PDF|*.PDF"));
    EXPECT_EQ(dialogs.fileDialogs().last().initialFolder, testOutputDir());
    EXPECT_EQ(opened, QStringList{pdf});
    // toolOutput may give no text, and the content checks are then skipped. With text, the value
    // must be there without its brackets, and a table cell must have been printed as well.
    if (const auto text = toolOutput(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")})) {
        EXPECT_TRUE(text->contains(QStringLiteral("1.234,50"))) << text->toStdString();
        EXPECT_FALSE(text->contains(QStringLiteral("[1.234,50]")));
        EXPECT_TRUE(text->contains(QStringLiteral("Z1S1")));
    }
    // The brackets are left out for the export alone; the editor has to show them again
    // afterwards.
    EXPECT_TRUE(editorText(window).contains(QStringLiteral("[1.234,50]")));
    window.grab().save(QDir(testOutputDir()).filePath(QStringLiteral("report-window.png")));

    QTemporaryDir folder;
    const QString rtf = folder.filePath(QStringLiteral("bericht.rtf"));
    dialogs.answerFile(rtf);
    click(window, "Button_Rtf");
    EXPECT_EQ(dialogs.fileDialogs().last().title, QStringLiteral("Als RTF-Datei exportieren"));
    EXPECT_EQ(dialogs.fileDialogs().last().filter, QStringLiteral("RTF|*.rtf"));
    EXPECT_EQ(dialogs.fileDialogs().last().initialFolder, testOutputDir());
    // RTF content is again checked only when the tool gives a text; the dialog's title, filter and
    // folder are checked in any case.
    if (const auto text = toolOutput(QStringLiteral("unrtf"), {QStringLiteral("--text"), rtf}))
        EXPECT_TRUE(text->contains(QStringLiteral("Energieausweis"))) << text->toStdString();

    // The folders in this path don't exist, so the PDF can't be written. That leads to the failure
    // branch without any change to the window.
    dialogs.answerFile(folder.filePath(QStringLiteral("fehlt/nicht/da.pdf")));
    click(window, "Button_Pdf");
    ASSERT_EQ(dialogs.count(DialogKind::Error), 1);
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Halvek18599"));
    EXPECT_EQ(dialogs.last().instruction, QStringLiteral("Beim Erstellen des PDFs ist ein Fehler aufgetreten"));
    EXPECT_EQ(dialogs.last().content, QStringLiteral("Setzen Sie sich bitte mit dem Support in Verbindung"));
    // Still the one PDF from the beginning: neither the RTF export nor the failed PDF was handed
    // to the opener.
    EXPECT_EQ(opened.size(), 1);
    // A failed export has to bring the brackets back too, just like a successful one.
    EXPECT_TRUE(editorText(window).contains(QStringLiteral("[1.234,50]")));
    TFormKXWPReportPreview::pSetFileOpener([](const QString &) {});
}

// The main usage, a building's name or category, shows whole from its beginning, not as "bäude Lindenweg".
TEST(ReportOptions, TheMainUsageShowsABuildingsNameWhole)
{
    TFrameKXReportOptionGUI form;
    form.show();
    // The width of the field is known only after the form was shown and laid out, so both steps
    // come before the measurement.
    onscreen::settle();
    auto *usage = form.findChild<QLineEdit *>(QStringLiteral("edit_mainusage"));
    ASSERT_NE(usage, nullptr);
    // An empty answer means that the text fits; otherwise the answer itself appears in the failure
    // message.
    EXPECT_EQ(onscreen::tooNarrow(usage, QString::fromUtf8("Bürogebäude Verwaltung Lindenweg 12")), "");
}

TEST(ReportOptions, ChecksAndEditsAreMatchedByName)
{
    ReportDocument document;
    fillSample(document);
    TFrameKXReportOptionGUI form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Druckoptionen-Energieausweis"));
    // These names tie the form to the document: a box is matched with the object that has the same
    // source. A renamed control would therefore no longer be filled or stored.
    for (const char *name : {"checkbox_neubau", "checkbox_vermietung", "checkbox_modernisierung", "checkbox_aushang",
                             "checkbox_sonstiges", "checkbox_alt_en_s", "checkbox_alt_en_heiz", "checkbox_alt_en_dhw",
                             "checkbox_alt_en_light", "checkbox_alt_en_vent", "checkbox_alt_en_cooling",
                             "checkbox_vent_window", "checkbox_vent_schacht", "checkbox_vent_wrg", "checkbox_vent_no_wrg"})
        EXPECT_NE(form.checkBox(QString::fromLatin1(name)), nullptr) << name;
    ASSERT_NE(form.edit(QStringLiteral("edit_validdate")), nullptr);

    form.pLoadFromDocument(document);
    EXPECT_TRUE(form.checkBox(QStringLiteral("checkbox_neubau"))->isChecked());
    // The sample has no object for this box, so loading leaves it unchecked; the one before it is
    // checked by the "true" in the document.
    EXPECT_FALSE(form.checkBox(QStringLiteral("checkbox_vermietung"))->isChecked());
    EXPECT_EQ(form.edit(QStringLiteral("edit_mainusage"))->text(), QStringLiteral("Wohngebäude"));

    form.checkBox(QStringLiteral("checkbox_neubau"))->setChecked(false);
    form.edit(QStringLiteral("edit_mainusage"))->setText(QStringLiteral("Mehrfamilienhaus"));
    // Storing writes directly into the paragraph tree: the box into params, the edit field into
    // the inline's text. Inlines 1 and 2 are these two, after the text "Anlass: ".
    form.pStoreIntoDocument(document);
    const ReportParagraph *reasons = document.findByName(QStringLiteral("reasons"));
    EXPECT_EQ(reasons->inlines[1].object.params, QStringLiteral("false"));
    EXPECT_EQ(reasons->inlines[2].text, QStringLiteral("Mehrfamilienhaus"));

    // Back the other way: an empty edit field leaves the dialog's text; "false" unchecks.
    TFrameKXReportOptionGUI again;
    // The second form starts with values that differ from the document. Only so can one see that
    // "false" really clears a box and that an empty text really changes nothing.
    again.edit(QStringLiteral("edit_mainusage"))->setText(QStringLiteral("vorher"));
    again.checkBox(QStringLiteral("checkbox_neubau"))->setChecked(true);
    reasons = document.findByName(QStringLiteral("reasons"));
    // The cast removes the const of the local pointer only. The document itself is not const, so
    // the write is allowed.
    const_cast<ReportParagraph *>(reasons)->inlines[2].text.clear();
    again.pLoadFromDocument(document);
    EXPECT_FALSE(again.checkBox(QStringLiteral("checkbox_neubau"))->isChecked());
    EXPECT_EQ(again.edit(QStringLiteral("edit_mainusage"))->text(), QStringLiteral("vorher"));
}

} // namespace

TEST(ReportWindow, OutlineLevelsShowHierarchicalNumbersAndKeepTheirLevels)
{
    struct Case
    {
        int level;
        const char *number;   // the marker shown before the text; empty for none
    };
    // Every level counts on and starts the deeper ones anew. Level 0 gives no number and leaves
    // the counters alone. Level 9 after "1.2.1." gives "1.2.1.1.", because levels 4 to 8 have no
    // count yet and are left out. The next level 1 gives "2.", level 10 is out of range and shows
    // nothing, and level 2 then begins again at "2.1.".
    const Case cases[] = {{1, "1."}, {2, "1.1."}, {2, "1.2."}, {3, "1.2.1."}, {0, ""},
                          {9, "1.2.1.1."}, {1, "2."}, {10, ""}, {2, "2.1."}};
    ReportDocument document;
    for (const Case &c : cases)
        addText(document.body(), QStringLiteral("Abschnitt"))->numberLevel = c.level;
    TFormKXWPReportPreview window;
    window.pShowDocument(document, {}, 0);
    QTextDocument *text = window.editor()->document();
    QTextBlock block = text->begin();
    for (const Case &c : cases) {
        ASSERT_TRUE(block.isValid());
        // The number is a property of the block format and not part of the block's text, so the
        // user can't edit it and a commit can't pick it up.
        const QString shown = block.blockFormat().stringProperty(ReportLayout::kNumberLabelProperty);
        EXPECT_EQ(shown, QString::fromUtf8(c.number)) << "level " << c.level;
        // Indented by 360 twips a level, at 96 per inch.
        EXPECT_DOUBLE_EQ(block.blockFormat().leftMargin(), shown.isEmpty() ? 0.0 : c.level * 360.0 / 15.0);
        block = block.next();
    }
    // The numbers are shown, never stored: the paragraphs come back with their levels and bare texts.
    window.pCommitToDocument();
    ASSERT_EQ(document.body().children.size(), std::size(cases));
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        // Also the levels that show no number, 0 and 10, come back as they were and are not forced
        // into the valid range.
        EXPECT_EQ(document.body().children[k]->numberLevel, cases[k].level);
        EXPECT_EQ(document.body().children[k]->plainText(), QStringLiteral("Abschnitt"));
    }
}

TEST(ReportWindow, ZoomPresetsAndPageFit)
{
    ReportDocument document;
    fillSample(document);
    TFormKXWPReportPreview window;
    // The window gets its size and is shown before the zoom is tried, because the two page fits
    // depend on the size of the editor's viewport.
    window.resize(1200, 900);
    window.show();
    window.pShowDocument(document, {}, 0);
    // The font size before any zoom command is the base for all steps. Each preset is measured
    // from it and not from the step before, so "150 %" after "200 %" has to give 1.5 times this
    // size.
    const double normal = window.editor()->document()->defaultFont().pointSizeF();
    auto *menu = child<QMenu>(window, "Menu_Zoom");
    ASSERT_NE(menu, nullptr);
    QStringList captions;
    for (QAction *action : menu->actions())
        captions << action->text();
    EXPECT_EQ(captions, (QStringList{"200 %", "150 %", "100 %", "75 %", "50 %", "25 %", "Seitenbreite", "Seitenhöhe"}));
    // The first six entries are percentages, and the number before the blank is the expected zoom.
    // The last two fit the page and are handled separately.
    for (QAction *action : menu->actions().mid(0, 6)) {
        action->trigger();
        const int percent = action->text().section(QLatin1Char(' '), 0, 0).toInt();
        EXPECT_EQ(window.zoom(), percent);
        EXPECT_NEAR(window.editor()->document()->defaultFont().pointSizeF(), normal * percent / 100.0, 0.01);
    }
    const QSize room = window.editor()->viewport()->size();
    // An A4 sheet of 210 by 297 mm at 96 pixels per inch, about 793.7 by 1122.5 pixels.
    const double pageWidth = 210 * 96 / 25.4;
    const double pageHeight = 297 * 96 / 25.4;
    menu->actions()[6]->trigger();
    // The percentage is cut to a whole number, not rounded, and kept within 10 to 500. A viewport
    // 900 pixels wide gives 113.39 and so 113. Rounding up would make the page wider than the
    // room.
    EXPECT_EQ(window.zoom(), std::clamp(int(100.0 * room.width() / pageWidth), 10, 500));
    menu->actions()[7]->trigger();
    EXPECT_EQ(window.zoom(), std::clamp(int(100.0 * room.height() / pageHeight), 10, 500));
    // Zoom changes the view only.
    window.pCommitToDocument();
    EXPECT_EQ(document.findByName(QStringLiteral("zones"))->plainText(), QStringLiteral("Zonen"));
}

TEST(ReportWindow, ThumbnailsFollowTheCursorAndScrollOnClick)
{
    ReportDocument document;
    for (int k = 0; k < 240; ++k)
        addText(document.body(), QStringLiteral("Zeile %1").arg(k))->newPageBefore = k > 0 && k % 60 == 0;
    TFormKXWPReportPreview window;
    window.resize(900, 600);
    window.show();
    window.pShowDocument(document, {}, 0);
    auto *thumbnails = child<QListWidget>(window, "ListWidget_Thumbnails");
    ASSERT_GE(thumbnails->count(), 4);
    // A document without chapters opens on the thumbnails, so the list under test is the one in
    // front.
    ASSERT_EQ(child<QTabWidget>(window, "Pager")->currentWidget(), thumbnails);
    QTextEdit *editor = window.editor();

    editor->moveCursor(QTextCursor::Start);
    EXPECT_EQ(thumbnails->currentRow(), 0);
    editor->moveCursor(QTextCursor::End);
    // Pages count from 1 and list rows from 0, so the last page number equals the number of
    // thumbnails and the current row is one less.
    EXPECT_EQ(window.iCursorPage(), thumbnails->count());
    EXPECT_EQ(thumbnails->currentRow(), thumbnails->count() - 1);

    // A click on the third page scrolls to the top of its sheet; the cursor put at the top of the view is then
    // on that page.
    emit thumbnails->itemClicked(thumbnails->item(2));
    EXPECT_EQ(window.pageView()->pageCount(), thumbnails->count());
    // Two full pages lie above the third sheet. Their height is rounded up, so that no strip of
    // page 2 remains at the top: with a page height of 1122.4 the offset 2244.8 becomes 2245.
    EXPECT_EQ(editor->verticalScrollBar()->value(), int(std::ceil(window.pageView()->pageHeight() * 2)));
    // Scrolling alone doesn't move the cursor. It is set a little inside the top left corner of
    // the view, and the thumbnail and page number have to follow it.
    editor->setTextCursor(editor->cursorForPosition(QPoint(5, 5)));
    EXPECT_EQ(thumbnails->currentRow(), 2);
    EXPECT_EQ(window.iCursorPage(), 3);
}

TEST(ReportWindow, ShadingAndFrameColourSurviveTakeOverAndTheTemplate)
{
    ReportDocument document;
    fillSample(document);
    // This shade is in the document from the start, while the next one is set through the window;
    // both ways must lead to the same stored attribute.
    document.body().children[0]->background = QColor(QStringLiteral("#ffeecc"));
    TFormKXWPReportPreview window;
    window.pShowDocument(document, {}, 0);
    QTextEdit *editor = window.editor();
    EXPECT_EQ(editor->document()->firstBlock().blockFormat().background().color(), QColor(QStringLiteral("#ffeecc")));

    // Shade the last paragraph and frame the table through the window's commands.
    QTextCursor last(editor->document());
    last.movePosition(QTextCursor::End);
    editor->setTextCursor(last);
    // The answer is queued before the click, which does not return until the dialog is closed. The
    // cursor is placed even earlier, as the command shades the paragraph it is in.
    answerColourDialog(QColor(QStringLiteral("#336699")));
    click(window, "Button_ParBackground");
    QTextCursor inTable(editor->document());
    while (!inTable.currentTable() && inTable.movePosition(QTextCursor::NextBlock)) {
    }
    ASSERT_NE(inTable.currentTable(), nullptr);
    editor->setTextCursor(inTable);
    answerColourDialog(QColor(QStringLiteral("#aa0000")));
    click(window, "Button_FrameTable");
    // "Übernehmen" writes the template text, clears the document and reads it back.
    click(window, "Button_TakeOver");
    window.pCommitToDocument();

    // The same checks run on the committed document and on the one read from the template, and the
    // stage names the failing one. The assertion inside leaves this function only, not the whole
    // test.
    const auto check = [](const ReportDocument &doc, const char *stage) {
        const ReportParagraph &body = doc.body();
        EXPECT_EQ(body.children[0]->background, QColor(QStringLiteral("#ffeecc"))) << stage;
        EXPECT_FALSE(body.children[0]->frameColour.isValid()) << stage;
        EXPECT_EQ(body.children.back()->background, QColor(QStringLiteral("#336699"))) << stage;
        const ReportParagraph &zones = *body.children[1];
        // The chapter and the first cell must stay without a shade: colours belong to the one
        // paragraph or table they were given to and don't spread to a parent, a neighbour or a
        // cell.
        EXPECT_FALSE(zones.background.isValid()) << stage;
        const ReportParagraph &table = *zones.children[1];
        ASSERT_EQ(table.kind, ReportParagraph::Kind::Table) << stage;
        EXPECT_EQ(table.frameColour, QColor(QStringLiteral("#aa0000"))) << stage;
        // Giving the frame a colour must leave all borders of the table switched on, as fillSample
        // set them.
        EXPECT_EQ(table.borderFlags, int(BorderAll)) << stage;
        EXPECT_FALSE(table.rows[0][0]->background.isValid()) << stage;
    };
    check(document, "after take-over");
    // The written text is checked as well as the document read from it, because a wrong attribute
    // name used by both writing and reading would pass the second check alone.
    const QByteArray xml = ReportTemplate::write(document);
    EXPECT_TRUE(xml.contains("background=\"#336699\"")) << xml.constData();
    EXPECT_TRUE(xml.contains("frame-colour=\"#aa0000\"")) << xml.constData();
    ReportDocument again;
    ASSERT_TRUE(ReportTemplate::bRead(xml, again));
    check(again, "template file");
}

TEST(ReportWindow, DocumentColoursFromEntryFourteenAreTheDialogsCustomColours)
{
    QByteArray xml = "<report-template><colours>";
    // These fill the entries 0 to 13, so the two colours added below are entries 14 and 15 and
    // become the first two custom colours.
    for (int n = 0; n < 14; ++n)
        xml += "<colour value=\"#000000\"/>";
    xml += "<colour value=\"#112233\"/><colour value=\"#ABCDEF\"/></colours>"
           "<body><p background=\"kein\">Text</p></body></report-template>";
    ReportDocument document;
    ASSERT_TRUE(ReportTemplate::bRead(xml, document));
    // The names count on from the character "@", so the second is "ColorA". The value is two zeros
    // and then red, green and blue in capital hex digits.
    EXPECT_EQ(document.customColourLines(), (QStringList{QStringLiteral("Color@=00112233"), QStringLiteral("ColorA=00ABCDEF")}));
    // A value that is no colour is no shading; the paragraph is kept.
    EXPECT_FALSE(document.body().children[0]->background.isValid());
    EXPECT_EQ(document.body().children[0]->plainText(), QStringLiteral("Text"));
    // Fourteen entries or fewer give no colours of the user's own.
    ReportDocument few;
    // Exactly fourteen entries is the limit: the last one has index 13, so nothing is left for the
    // user's own colours.
    few.colourTable = QList<QColor>(14, Qt::red);
    EXPECT_TRUE(few.customColourLines().isEmpty());

    TFormKXWPReportPreview window;
    window.pShowDocument(document, {}, 0);
    // Qt keeps these colours for all colour dialogs of the program, so they can be read without
    // opening one. Showing the document is enough to set them, in the order of the table.
    EXPECT_EQ(QColorDialog::customColor(0), QColor(QStringLiteral("#112233")));
    EXPECT_EQ(QColorDialog::customColor(1), QColor(QStringLiteral("#abcdef")));

    ReportDocument again;
    ASSERT_TRUE(ReportTemplate::bRead(ReportTemplate::write(document), again));
    // The whole table survives writing and reading, including the fourteen equal entries at its
    // start. Merging them would move the custom colours to other places.
    EXPECT_EQ(again.colourTable, document.colourTable);
}

TEST(ReportWindow, ImagePlacementMenuFloatsThePictureAndKeepsThePlacement)
{
    ReportDocument document;
    ReportParagraph *paragraph = addText(document.body(), QStringLiteral("Foto: "));
    ReportInline picture{ReportInline::Kind::Image, {}, {}, {}, QStringLiteral("Object.oObjectPicture1_Image"), {}, {}};
    // The picture needs real pixels here, since a place without them is shown as an empty frame,
    // which the last test of this file covers.
    picture.image = QImage(40, 30, QImage::Format_RGB32);
    picture.image.fill(Qt::darkGreen);
    picture.size = QSize(40, 30);
    paragraph->inlines.append(picture);
    addText(document.body(), QStringLiteral("Danach"));
    TFormKXWPReportPreview window;
    window.pShowDocument(document, {}, 0);
    QTextEdit *editor = window.editor();

    // Text without a picture gives the editor's own menu.
    std::unique_ptr<QMenu> plain(window.createEditorMenu(QTextCursor(editor->document()->lastBlock())));
    EXPECT_NE(plain->objectName(), QStringLiteral("Menu_ImagePlacement"));

    QTextCursor atPicture(editor->document()->firstBlock());
    atPicture.movePosition(QTextCursor::EndOfBlock);   // just after the picture
    struct Case
    {
        int action;
        ReportImagePlacement placement;
        QTextFrameFormat::Position shown;
    };
    // The action is the index in the menu. Placement at the page and as a character look alike in
    // the editor, both in the text flow, so only the document tells them apart. The last case also
    // shows that a picture can be brought back from the page into the line.
    for (const Case &c : {Case{2, ReportImagePlacement::ParagraphWrapBoth, QTextFrameFormat::FloatRight},
                          Case{3, ReportImagePlacement::PageNoWrap, QTextFrameFormat::InFlow},
                          Case{0, ReportImagePlacement::AsCharacter, QTextFrameFormat::InFlow}}) {
        std::unique_ptr<QMenu> menu(window.createEditorMenu(atPicture));
        ASSERT_EQ(menu->objectName(), QStringLiteral("Menu_ImagePlacement"));
        const QList<QAction *> actions = menu->actions();
        ASSERT_EQ(actions.size(), 5);
        EXPECT_EQ(actions[1]->text(), QString::fromUtf8("Am Absatz – Text links oder rechts daneben"));
        actions[c.action]->trigger();

        // Changing the placement replaces the picture's format, and the cursor behind it must
        // still find the picture afterwards.
        ASSERT_TRUE(ReportTextBridge::bImageAt(atPicture)) << c.action;
        // A cursor's format leaves out the floating object; the text fragment holds it.
        QTextCharFormat format;
        for (auto it = editor->document()->firstBlock().begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                format = it.fragment().charFormat();
        ASSERT_TRUE(format.isImageFormat()) << c.action;
        auto *frame = qobject_cast<QTextFrame *>(editor->document()->objectForFormat(format));
        // A picture in the text flow belongs to no frame, so objectForFormat gives null, which is
        // counted as InFlow. A frame is needed only for the floating case.
        EXPECT_EQ(frame ? frame->frameFormat().position() : QTextFrameFormat::InFlow, c.shown) << c.action;
        EXPECT_TRUE(window.createEditorMenu(atPicture)->actions()[c.action]->isChecked()) << c.action;

        // Through "Übernehmen" (template text and back) the picture keeps its placement, name and size.
        click(window, "Button_TakeOver");
        window.pCommitToDocument();
        ASSERT_EQ(document.body().children.size(), 2u);
        const auto &inlines = document.body().children[0]->inlines;
        // Exactly the label and one picture: the placement change and the take-over must neither
        // double the picture nor lose it.
        ASSERT_EQ(inlines.size(), 2) << c.action;
        EXPECT_EQ(inlines[1].kind, ReportInline::Kind::Image);
        EXPECT_EQ(inlines[1].placement, c.placement) << c.action;
        EXPECT_EQ(inlines[1].imageName, QStringLiteral("Object.oObjectPicture1_Image"));
        EXPECT_EQ(inlines[1].size, QSize(40, 30));
        EXPECT_EQ(document.body().children[1]->plainText(), QStringLiteral("Danach"));
        // The take-over emptied the editor's document and filled it again, so the cursor no longer
        // stands behind the picture and is made anew for the next case.
        atPicture = QTextCursor(editor->document()->firstBlock());
        atPicture.movePosition(QTextCursor::EndOfBlock);
    }
}

// The certificate's building photo where none was given: the window shows an empty frame of the picture's size
// in place of the editor's broken-image sign, and the place stays without a picture through "Übernehmen", so
// that a photo given later still takes it.
TEST(ReportWindow, APicturePlaceWithoutAPictureShowsAnEmptyFrameAndStaysEmpty)
{
    ReportDocument document;
    ReportParagraph *paragraph = addText(document.body(), QStringLiteral("Gebäudefoto (freiwillig)"));
    ReportInline picture{ReportInline::Kind::Image, {}, {}, {}, QStringLiteral("Object.oObjectPicture1_Image"), {}, {}};
    // The inline has a name and a size, but its image stays null. The size alone decides how large
    // the frame is drawn.
    picture.size = QSize(160, 110);
    paragraph->inlines.append(picture);
    TFormKXWPReportPreview window;
    window.pShowDocument(document, {}, 0);
    QTextDocument *text = window.editor()->document();
    QTextImageFormat format;
    for (auto it = text->firstBlock().begin(); !it.atEnd(); ++it)
        if (it.fragment().charFormat().isImageFormat())
            format = it.fragment().charFormat().toImageFormat();
    ASSERT_TRUE(format.isValid());
    // The editor draws a picture by looking up its name among the document's resources, so this
    // reads the very image that is shown.
    const QImage shown = text->resource(QTextDocument::ImageResource, QUrl(format.name())).value<QImage>();
    ASSERT_FALSE(shown.isNull()) << "no image: the editor draws its broken-image sign";
    EXPECT_EQ(shown.size(), QSize(160, 110));
    // The point (80, 55) is the middle of 160 by 110 and must be blank, while the corner must
    // belong to the drawn border.
    EXPECT_EQ(shown.pixelColor(80, 55), QColor(Qt::white));
    EXPECT_NE(shown.pixelColor(0, 0), QColor(Qt::white));

    click(window, "Button_TakeOver");
    window.pCommitToDocument();
    const auto &inlines = document.body().children[0]->inlines;
    ASSERT_EQ(inlines.size(), 2);
    EXPECT_EQ(inlines[1].kind, ReportInline::Kind::Image);
    // The frame must not be taken over as if it were a photo: the image is still null after the
    // round trip, and the size is kept for the picture that may come later.
    EXPECT_TRUE(inlines[1].image.isNull());
    EXPECT_EQ(inlines[1].size, QSize(160, 110));
}
