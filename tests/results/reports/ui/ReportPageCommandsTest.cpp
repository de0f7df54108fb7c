// The report window's page commands: page set-up, header and footer, and the table of contents, each run
// through its command with the dialogs scripted, kept by "Übernehmen" and the template file, and read back
// from the PDF (pdfinfo, pdftotext) and the RTF (unrtf).
#include "ReportDocument.h"
#include "ReportLayout.h"
#include "ReportTemplate.h"
#include "ReportWindowSupport.h"
#include "ScriptedDialogs.h"
#include "TKXBAFormObject.h"
#include "TFormKXWPReportPreview.h"
#include "TestOutput.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QFile>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

// Answers the tool windows the window runs, one script each; unscripted ones are cancelled. A script gets
// the dialog and answers the modal result.
class ScriptedForms
{
public:
    using Script = std::function<int(QDialog &)>;
    ScriptedForms()
        : m_previous(TKXBAFormObject::installModalRunner([this](PageView *view) {
              auto *dialog = dynamic_cast<QDialog *>(view);
              EXPECT_NE(dialog, nullptr);
              if (!dialog)
                  return KXModalResult::Cancel;
              m_shown.append(dialog->objectName());
              return m_scripts.isEmpty() ? KXModalResult::Cancel : m_scripts.takeFirst()(*dialog);
          }))
    {
    }
    ~ScriptedForms() { TKXBAFormObject::installModalRunner(m_previous); }
    void answer(Script script) { m_scripts.append(std::move(script)); }
    const QStringList &shown() const { return m_shown; }

private:
    QList<Script> m_scripts;
    QStringList m_shown;
    TKXBAFormObject::ModalRunner m_previous;
};

// Fills the form in and presses OK as the user would; the form may refuse to close.
ScriptedForms::Script acceptAfter(std::function<void(QDialog &)> fill)
{
    return [fill = std::move(fill)](QDialog &dialog) {
        fill(dialog);
        dialog.accept();
        return dialog.result() == QDialog::Accepted ? KXModalResult::Ok : KXModalResult::Cancel;
    };
}

// Two chapters, the second on a page of its own.
void fillChapters(ReportDocument &document)
{
    addText(document.body(), QStringLiteral("Titel"));
    ReportParagraph *intro = addText(document.body(), QStringLiteral("Einleitung"), QStringLiteral("Einleitung"));
    addText(*intro, QStringLiteral("Grundlagen"), QStringLiteral("Grundlagen"));
    ReportParagraph *results = addText(document.body(), QStringLiteral("Ergebnisse"), QStringLiteral("Ergebnisse"));
    results->newPageBefore = true;
    ReportParagraph *detail = addText(*results, {}, QStringLiteral("Ergebnisse_detail"));
    addText(*detail, QStringLiteral("Büro"), QStringLiteral("Büro"));
}

// One window over the chapters document, with its dialogs and tool windows scripted.
struct Session
{
    explicit Session(const std::function<void(ReportDocument &)> &prepare = {})
    {
        TFormKXWPReportPreview::pSetFileOpener([](const QString &) {});   // no viewer in tests
        fillChapters(document);
        if (prepare)
            prepare(document);
        window.pShowDocument(document, {}, 0);
    }
    ScriptedDialogs dialogs;
    ScriptedForms forms;
    ReportDocument document;
    TFormKXWPReportPreview window;
};

QString exportPdf(ScriptedDialogs &dialogs, TFormKXWPReportPreview &window, const QString &fileName)
{
    const QString pdf = QDir(testOutputDir()).filePath(fileName);
    QFile::remove(pdf);
    dialogs.answerFile(pdf);
    click(window, "Button_Pdf");
    return pdf;
}

QByteArray exportRtf(ScriptedDialogs &dialogs, TFormKXWPReportPreview &window, const QString &fileName)
{
    dialogs.answerFile(fileName);
    click(window, "Button_Rtf");
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// "Übernehmen", then the template saved and read into a fresh document.
ReportDocument saveAndLoad(ScriptedDialogs &dialogs, TFormKXWPReportPreview &window, const QString &fileName)
{
    click(window, "Button_TakeOver");
    dialogs.answerFile(fileName);
    click(window, "Button_SaveTemplate");
    ReportDocument loaded;
    QString error;
    EXPECT_TRUE(ReportTemplate::bReadFile(fileName, loaded, &error)) << error.toStdString();
    return loaded;
}

int twips(double mm)
{
    return qRound(mm * 1440.0 / 25.4);
}

TEST(ReportPageSetup, PaperOrientationAndMarginsReachPdfRtfAndTemplate)
{
    struct Case
    {
        const char *paper;   // chosen in the list; nil: width and height typed in
        bool landscape;
        double typedWidth, typedHeight;
        double left;
        double width, height;   // the sheet that results, millimetres
        const char *shownPaper;
    };
    const Case cases[] = {
        {"A5", true, 0, 0, 10, 210, 148, "A5"},
        {"Letter", false, 0, 0, 20, 215.9, 279.4, "Letter"},
        {"A4", true, 0, 0, 15, 297, 210, "A4"},
        {nullptr, false, 250, 200, 12, 250, 200, "Benutzerdefiniert"},   // wider than high: landscape
    };
    QTemporaryDir folder;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.shownPaper);
        Session s;
        QString shownPaper;
        bool shownLandscape = false;
        s.forms.answer(acceptAfter([&](QDialog &dialog) {
            EXPECT_EQ(child<QComboBox>(dialog, "ComboBox_PaperSize")->currentText(), QStringLiteral("A4"));
            EXPECT_TRUE(child<QRadioButton>(dialog, "RadioButton_Portrait")->isChecked());
            if (c.paper) {
                child<QComboBox>(dialog, "ComboBox_PaperSize")->setCurrentText(QString::fromLatin1(c.paper));
                if (c.landscape)
                    child<QRadioButton>(dialog, "RadioButton_Landscape")->click();
            } else {
                child<QDoubleSpinBox>(dialog, "SpinEdit_Width")->setValue(c.typedWidth);
                child<QDoubleSpinBox>(dialog, "SpinEdit_Height")->setValue(c.typedHeight);
            }
            child<QDoubleSpinBox>(dialog, "SpinEdit_Left")->setValue(c.left);
            shownPaper = child<QComboBox>(dialog, "ComboBox_PaperSize")->currentText();
            shownLandscape = child<QRadioButton>(dialog, "RadioButton_Landscape")->isChecked();
        }));
        click(s.window, "Button_PageSetup");
        EXPECT_EQ(s.forms.shown(), QStringList{QStringLiteral("ReportPageDialog")});
        EXPECT_EQ(shownPaper, QString::fromLatin1(c.shownPaper));
        EXPECT_EQ(shownLandscape, c.width > c.height);
        EXPECT_NEAR(s.document.page.widthMm, c.width, 0.1);
        EXPECT_NEAR(s.document.page.heightMm, c.height, 0.1);
        EXPECT_DOUBLE_EQ(s.document.page.leftMm, c.left);
        EXPECT_EQ(s.dialogs.count(DialogKind::Error), 0);

        const QString pdf = exportPdf(s.dialogs, s.window, QStringLiteral("page-setup.pdf"));
        if (const auto info = toolOutput(QStringLiteral("pdfinfo"), {pdf})) {
            const auto size = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts")).match(*info);
            ASSERT_TRUE(size.hasMatch()) << info->toStdString();
            EXPECT_NEAR(size.captured(1).toDouble(), c.width * 72 / 25.4, 1.5);
            EXPECT_NEAR(size.captured(2).toDouble(), c.height * 72 / 25.4, 1.5);
        }
        const QByteArray rtf = exportRtf(s.dialogs, s.window, folder.filePath(QStringLiteral("seite.rtf")));
        EXPECT_TRUE(rtf.contains(QStringLiteral("\\paperw%1\\paperh%2\\margl%3")
                                     .arg(twips(c.width)).arg(twips(c.height)).arg(twips(c.left)).toLatin1()));
        EXPECT_EQ(rtf.contains("\\landscape"), c.width > c.height);
        if (const auto text = toolOutput(QStringLiteral("unrtf"), {QStringLiteral("--text"), folder.filePath(QStringLiteral("seite.rtf"))}))
            EXPECT_TRUE(text->contains(QStringLiteral("Ergebnisse")));

        const ReportDocument loaded = saveAndLoad(s.dialogs, s.window, folder.filePath(QStringLiteral("seite.wpt")));
        EXPECT_EQ(loaded.page, s.document.page);
    }
}

TEST(ReportPageSetup, RefusedOrCancelledSetUpLeavesThePageAlone)
{
    struct Case
    {
        const char *box;
        double value;
        bool accept;
        bool refused;   // the dialog stays open with a message
    };
    const Case cases[] = {
        {"SpinEdit_Left", 180, true, true},     // no room left for the text
        {"SpinEdit_Header", 30, true, true},    // header below the top margin
        {"SpinEdit_Bottom", 5, true, true},     // footer below the bottom margin
        {"SpinEdit_Top", 40, false, false},     // cancelled
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.box);
        Session s;
        const auto fill = [&c](QDialog &dialog) { child<QDoubleSpinBox>(dialog, c.box)->setValue(c.value); };
        if (c.accept)
            s.forms.answer(acceptAfter(fill));
        else
            s.forms.answer([fill](QDialog &dialog) {
                fill(dialog);
                return KXModalResult::Cancel;
            });
        click(s.window, "Button_PageSetup");
        EXPECT_EQ(s.document.page, ReportPageSetup());
        EXPECT_EQ(s.dialogs.count(DialogKind::Error), c.refused ? 1 : 0);
        if (c.refused)
            EXPECT_EQ(s.dialogs.last().instruction, QStringLiteral("Die Seiteneinstellungen können nicht übernommen werden"));
    }
}

TEST(ReportHeaderFooter, TextsAndObjectsShowOnEveryPageAndSurviveTheTemplate)
{
    QTemporaryDir folder;
    // A footer as the shipped templates have it: small print with a merge field.
    Session s([](ReportDocument &document) {
        ReportRunFormat small;
        small.pointSize = 8;
        ReportInline date{ReportInline::Kind::Field, QStringLiteral("15.12.2026"), small, {}, {}, {}, {}};
        date.object.name = QStringLiteral("DATUMHEUTE");
        document.footer().appendChild()->inlines.append(date);
    });

    QString shownFooter;
    s.forms.answer(acceptAfter([&](QDialog &dialog) {
        auto *header = child<QTextEdit>(dialog, "Edit_Header");
        auto *footerEdit = child<QTextEdit>(dialog, "Edit_Footer");
        shownFooter = footerEdit->toPlainText();
        header->insertPlainText(QStringLiteral("Bericht - "));
        click(dialog, "Button_HeaderChapter");
        footerEdit->moveCursor(QTextCursor::Start);
        footerEdit->insertPlainText(QStringLiteral("Seite "));
        click(dialog, "Button_FooterPageNumber");
        footerEdit->insertPlainText(QStringLiteral(" - "));
    }));
    click(s.window, "Button_HeaderFooter");
    EXPECT_EQ(shownFooter, QStringLiteral("[15.12.2026]"));
    ASSERT_EQ(s.document.header().children.size(), 1u);
    EXPECT_EQ(s.document.header().children[0]->inlines.last().object.name, QStringLiteral("CHAPTER"));
    ASSERT_EQ(s.document.footer().children.size(), 1u);
    const QList<ReportInline> &footerLine = s.document.footer().children[0]->inlines;
    ASSERT_EQ(footerLine.size(), 4);
    EXPECT_EQ(footerLine[0].text, QStringLiteral("Seite "));
    EXPECT_EQ(footerLine[1].object.name, ReportTextObject::kPageNumber);
    EXPECT_EQ(footerLine[2].text, QStringLiteral(" - "));
    // The merge field kept its text without the editor's brackets and its small print.
    EXPECT_EQ(footerLine[3].text, QStringLiteral("15.12.2026"));
    EXPECT_EQ(footerLine[3].format.pointSize, 8);

    const QString pdf = exportPdf(s.dialogs, s.window, QStringLiteral("report-header-footer.pdf"));
    for (const auto &[page, chapter] : {std::pair{1, "Einleitung"}, std::pair{2, "Ergebnisse"}}) {
        const auto text = toolOutput(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(page),
                                                                   QStringLiteral("-l"), QString::number(page), pdf,
                                                                   QStringLiteral("-")});
        if (!text)
            break;
        EXPECT_TRUE(text->contains(QStringLiteral("Bericht - ") + QString::fromUtf8(chapter))) << text->toStdString();
        EXPECT_TRUE(text->contains(QStringLiteral("Seite %1 - 15.12.2026").arg(page))) << text->toStdString();
    }
    const QString rtfFile = folder.filePath(QStringLiteral("kopf.rtf"));
    const QByteArray rtf = exportRtf(s.dialogs, s.window, rtfFile);
    // The header group holds its text, the footer group the page number for the reader to fill in; unrtf
    // leaves both out of its text but reads the file.
    const qsizetype header = rtf.indexOf("{\\header "), footer = rtf.indexOf("{\\footer ");
    ASSERT_GE(header, 0) << rtf.left(600).constData();
    ASSERT_GT(footer, header);
    EXPECT_TRUE(rtf.mid(header, footer - header).contains("Bericht - "));
    EXPECT_TRUE(rtf.mid(footer).contains("\\chpgn}"));
    if (const auto text = toolOutput(QStringLiteral("unrtf"), {QStringLiteral("--text"), rtfFile}))
        EXPECT_TRUE(text->contains(QStringLiteral("Ergebnisse"))) << text->toStdString();

    const ReportDocument loaded = saveAndLoad(s.dialogs, s.window, folder.filePath(QStringLiteral("kopf.wpt")));
    ASSERT_EQ(loaded.header().children.size(), 1u);
    EXPECT_EQ(loaded.header().children[0]->plainText(), QStringLiteral("Bericht - CHAPTER"));
    ASSERT_EQ(loaded.footer().children.size(), 1u);
    EXPECT_EQ(loaded.footer().children[0]->inlines[1].object.name, ReportTextObject::kPageNumber);

    // Cancelled, nothing changes; an emptied footer leaves none behind.
    s.forms.answer([](QDialog &dialog) {
        child<QTextEdit>(dialog, "Edit_Header")->clear();
        return KXModalResult::Cancel;
    });
    click(s.window, "Button_HeaderFooter");
    EXPECT_EQ(s.document.header().children.size(), 1u);
    s.forms.answer(acceptAfter([](QDialog &dialog) { child<QTextEdit>(dialog, "Edit_Footer")->clear(); }));
    click(s.window, "Button_HeaderFooter");
    EXPECT_EQ(s.document.header().children.size(), 1u);
    EXPECT_TRUE(s.document.footer().children.empty());
    EXPECT_FALSE(exportRtf(s.dialogs, s.window, rtfFile).contains("{\\footer"));
}

TEST(ReportWindowContents, InsertedBelowTheCursorWithTheChaptersAndTheirPages)
{
    Session s;
    // The cursor in the title, before its last letter.
    QTextCursor cursor(s.window.editor()->document()->firstBlock());
    cursor.movePosition(QTextCursor::EndOfBlock);
    cursor.movePosition(QTextCursor::Left);
    s.window.editor()->setTextCursor(cursor);
    click(s.window, "Button_Contents");

    s.window.pCommitToDocument();
    ASSERT_EQ(s.document.body().children.size(), 4u);
    EXPECT_EQ(s.document.body().children[0]->plainText(), QStringLiteral("Titel"));
    const ReportParagraph &contents = *s.document.body().children[1];
    EXPECT_EQ(contents.plainText(), QStringLiteral("Inhaltsverzeichnis"));
    struct Line
    {
        const char *name;
        int level;
    };
    // The generated part "Ergebnisse_detail" carries structure, no heading; its row is one level further.
    const Line expected[] = {{"Einleitung", 1}, {"Grundlagen", 2}, {"Ergebnisse", 1}, {"Büro", 3}};
    ASSERT_EQ(contents.children.size(), std::size(expected) + 1);
    const ReportLayout layout(s.document);
    EXPECT_EQ(layout.pageOf(QStringLiteral("Ergebnisse")), 2);
    for (std::size_t k = 0; k < std::size(expected); ++k) {
        const ReportParagraph &line = *contents.children[k + 1];
        const QString name = QString::fromUtf8(expected[k].name);
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(line.numberLevel, expected[k].level);
        ASSERT_EQ(line.inlines.size(), 3);
        EXPECT_EQ(line.inlines[0].text, name);
        EXPECT_EQ(line.inlines[1].kind, ReportInline::Kind::Tab);
        EXPECT_EQ(line.inlines[2].object.name, QStringLiteral("page"));
        EXPECT_EQ(line.inlines[2].object.source, name);
        // The editor shows the page the layout gives.
        EXPECT_TRUE(s.window.editor()->toPlainText().contains(name + QLatin1Char('\t') + layout.strPageField(name)));
    }
    EXPECT_EQ(layout.strPageField(QStringLiteral("Einleitung")), QStringLiteral("  1"));

    const QString pdf = exportPdf(s.dialogs, s.window, QStringLiteral("report-contents.pdf"));
    if (const auto text = toolOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})) {
        EXPECT_TRUE(text->contains(QStringLiteral("Inhaltsverzeichnis")));
        EXPECT_TRUE(QRegularExpression(QStringLiteral("Ergebnisse\\s+2\\n")).match(*text).hasMatch()) << text->toStdString();
        EXPECT_FALSE(text->contains(QStringLiteral("error")));
    }
}

} // namespace
