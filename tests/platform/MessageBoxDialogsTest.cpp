/*
 * Checks the message boxes, the file dialog and the dialog functions as the user meets them:
 * German captions, answers, detail texts and file patterns. A modal dialog does not return until
 * it is closed, so the tests that open one queue their button press or inspection beforehand and
 * let the dialog's own event loop run it. Other tests avoid the modal call: they look at a box
 * that was only created, or let ScriptedDialogs give prepared answers.
 */
#include "MessageBoxDialogs.h"
#include "QtTranslations.h"
#include "ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QListView>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

namespace {

// Presses a button of whichever message box is open once the event loop runs.
void pressLater(QMessageBox::StandardButton which)
{
    // The timer cannot fire before an event loop runs, and that is the loop of the box opened
    // after this call. The button is captured by value because this function has returned by then.
    QTimer::singleShot(0, [which] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible())
                box->button(which)->click();
    });
}

TEST(MessageBoxDialogs, QuestionAnswersTheModalResultOfThePressedButton)
{
    MessageBoxDialogs dialogs;
    pressLater(QMessageBox::Yes);
    // The answer for Yes is compared with the plain number 6, so the enumeration's value is fixed
    // and not just its name.
    EXPECT_EQ(dialogs.show({DialogKind::Question, "Objekt löschen", "Wollen Sie das Objekt wirklich löschen?",
                            "", "", KXButtons::YesNo}),
              6);
    // The timer fires once, so each box needs a press queued of its own; without it show() would
    // wait for a user.
    pressLater(QMessageBox::No);
    EXPECT_EQ(dialogs.show({DialogKind::Question, "t", "i", "c", "", KXButtons::YesNo}), KXModalResult::No);
}

TEST(MessageBoxDialogs, ButtonsSpeakGerman)
{
    // The caller owns the returned box. It is never shown here, as the captions are already set on
    // creation.
    std::unique_ptr<QMessageBox> box(MessageBoxDialogs::oCreateTaskDialog(
        {DialogKind::Question, "t", "Es sind Änderungen vorhanden.", "", "", KXButtons::YesNoCancel}));
    QStringList captions;
    // The "&" that marks a shortcut letter is removed, so the test does not depend on which letter
    // is marked.
    for (QMessageBox::StandardButton which : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
        captions << box->button(which)->text().remove(QLatin1Char('&'));
    EXPECT_EQ(captions, (QStringList{"Ja", "Nein", "Abbrechen"}));
}

TEST(MessageBoxDialogs, TaskDialogCarriesTextsAndDetailCaptions)
{
    // Title, instruction, content and details, in this order, arrive as window title, text,
    // informative text and detailed text.
    std::unique_ptr<QMessageBox> box(MessageBoxDialogs::oCreateTaskDialog(
        {DialogKind::Error, "Titel", "Anweisung", "Inhalt", "Details", KXButtons::Ok}));
    EXPECT_EQ(box->windowTitle(), "Titel");
    EXPECT_EQ(box->text(), "Anweisung");
    EXPECT_EQ(box->informativeText(), "Inhalt");
    EXPECT_EQ(box->detailedText(), "Details");
    EXPECT_EQ(box->icon(), QMessageBox::Critical);
    // Widths mean something only after the box has been laid out, hence showing it and running the
    // events first.
    box->show();
    QApplication::processEvents();
    QAbstractButton *toggle = nullptr;
    // Qt adds the button for the details by itself and gives it the action role, which the OK
    // button does not have.
    for (QAbstractButton *b : box->buttons())
        if (box->buttonRole(b) == QMessageBox::ActionRole)
            toggle = b;
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(toggle->text(), "Zusatzinformationen einblenden");
    // Wide enough for the whole caption, not elided to the box's own, shorter one.
    const auto fits = [toggle] {
        // Measures the caption of the moment, so the same check serves again after the click has
        // changed it.
        return toggle->width() >= toggle->fontMetrics().horizontalAdvance(toggle->text());
    };
    EXPECT_TRUE(fits()) << toggle->width();
    // The click opens the details and switches the caption; the German text must replace Qt's own
    // in this state too.
    toggle->click();
    QApplication::processEvents();
    EXPECT_EQ(toggle->text(), "Zusatzinformationen ausblenden");
    EXPECT_TRUE(fits()) << toggle->width();
}

TEST(DialogService, ScriptedFakeRecordsAndAnswersWithoutBlocking)
{
    // The functions below are not given this object, yet their calls reach it: creating it is
    // enough to put it in place.
    ScriptedDialogs fake;
    // One answer for two questions: the first gets Yes, the second falls back to No.
    fake.answer(KXModalResult::Yes);
    EXPECT_EQ(iShowQuestionDialog("t", "i", "c", KXButtons::YesNo), 6);
    EXPECT_EQ(iShowQuestionDialog("t", "i", "c", KXButtons::YesNo), KXModalResult::No);   // script used up
    pShowErrorDialog("Fehler", "Zugriffsfehler auf die Datenbank!", "");
    // The error dialog is recorded under its own kind, so the count stays at two while last() is
    // the error.
    EXPECT_EQ(fake.count(DialogKind::Question), 2);
    EXPECT_EQ(fake.last().instruction, "Zugriffsfehler auf die Datenbank!");
}

} // namespace

namespace {

// The open dialog as the program shows it, with Qt's German texts installed as the program installs them:
// its captions are German, its file-type line shows the pattern as written, and the pattern finds files
// in any case.
TEST(MessageBoxDialogs, FileDialogSpeaksGermanAndShowsThePlainPattern)
{
    // Needed before the dialog is created, since the captions checked below come from Qt's own
    // texts.
    ASSERT_TRUE(QtTranslations::bInstallGerman(*QCoreApplication::instance()));
    QTemporaryDir folder;
    // Upper and lower case for the same ending, and a text file that the first pattern must hide.
    for (const char *name : {"Buero.HAL", "lager.hal", "notiz.txt"}) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // Folders stay visible whatever the pattern is, or the user could not move into them.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Archiv")));
    QStringList labels, fileTypes, shown, buttons, dates;
    // Capturing by reference is sound because strChooseFile() does not return until the dialog is
    // closed, and the lists outlive it.
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // These are the object names inside Qt's own dialog. A desktop's native dialog has no such
        // children; the lists would stay empty and the comparisons below fail.
        for (const char *name : {"lookInLabel", "fileNameLabel", "fileTypeLabel"})
            if (auto *label = dialog->findChild<QLabel *>(QString::fromLatin1(name)))
                labels << label->text().remove(QLatin1Char('&'));
        if (auto *types = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo")))
            for (int i = 0; i < types->count(); ++i)
                fileTypes << types->itemText(i);
        if (auto *box = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox")))
            for (QAbstractButton *button : box->buttons())
                buttons << button->text().remove(QLatin1Char('&'));
        // The folder is read in the background: wait for its entries.
        auto *view = dialog->findChild<QListView *>(QStringLiteral("listView"));
        // The number of passes is limited: if the entries never arrive, "shown" stays empty and
        // the test fails instead of hanging.
        for (int k = 0; view && k < 200; ++k) {
            QApplication::processEvents(QEventLoop::AllEvents, 10);
            QStringList names;
            for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row)
                names << view->model()->index(row, 0, view->rootIndex()).data().toString();
            // Three are expected: the folder and the two project files.
            if (names.size() >= 3) {
                shown = names;
                break;
            }
        }
        // The detail view's dates of change, as the program writes dates.
        if (auto *details = dialog->findChild<QTreeView *>(QStringLiteral("treeView")))
            for (int row = 0; view && row < details->model()->rowCount(view->rootIndex()); ++row)
                dates << details->model()->index(row, 3, view->rootIndex()).data().toString();
        // Ends the modal loop, so that strChooseFile() returns, with an empty name as for a user
        // who cancels.
        dialog->reject();
    });
    MessageBoxDialogs dialogs;
    FileDialogRequest request;
    request.title = QStringLiteral("Projekt öffnen");
    request.initialFolder = folder.path();
    // Captions and patterns alternate, separated by "|"; the first pair is the one in force when
    // the dialog opens.
    request.filter = QStringLiteral("Projekte|*.hal|Alle Dateien|*.*");
    EXPECT_TRUE(dialogs.strChooseFile(request).isEmpty());

    EXPECT_EQ(labels, (QStringList{QStringLiteral("Suchen in:"), QStringLiteral("Dateiname:"),
                                   QStringLiteral("Dateien des Typs:")}));
    EXPECT_EQ(fileTypes, (QStringList{QStringLiteral("Projekte (*.hal)"), QStringLiteral("Alle Dateien (*.*)")}));
    EXPECT_TRUE(buttons.contains(QStringLiteral("Öffnen"))) << buttons.join(QLatin1Char(',')).toStdString();
    EXPECT_TRUE(buttons.contains(QStringLiteral("Abbrechen"))) << buttons.join(QLatin1Char(',')).toStdString();
    // Sorted because the order in the view is not what is tested here.
    shown.sort();
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Archiv"), QStringLiteral("Buero.HAL"), QStringLiteral("lager.hal")}));
    // One date for each visible entry. Without this check an empty list would pass the loop below.
    ASSERT_EQ(dates.size(), 3);
    // Day, month, four-digit year and time to the minute, such as 05.03.2024 14:07.
    const QRegularExpression german(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d$"));
    for (const QString &date : dates)
        EXPECT_TRUE(german.match(date).hasMatch()) << date.toStdString();
}

// A caption that already names its patterns, as the program's project filters do, shows them once; one
// without them, or naming others, gets them added.
TEST(MessageBoxDialogs, FilterCaptionNamesItsPatternsOnce)
{
    // Five pairs. "Alle Projekte" and "PDF" name no pattern and get theirs; "Zwei (*.a;*.b)"
    // already names both, so only the semicolon becomes the blank Qt expects. "Andere (*.x)" names
    // a pattern other than its *.y, so its own bracket stays as text and (*.y) follows.
    const QStringList filters = MessageBoxDialogs::nameFilters(
        QStringLiteral("Alle Projekte|*.qve;*.halvek18599|Halvek18599 Projekte (*.halvek18599)|*.halvek18599|"
                       "Zwei (*.a;*.b)|*.a;*.b|PDF|*.PDF|Andere (*.x)|*.y"));
    EXPECT_EQ(filters, (QStringList{QStringLiteral("Alle Projekte (*.qve *.halvek18599)"),
                                    QStringLiteral("Halvek18599 Projekte (*.halvek18599)"),
                                    QStringLiteral("Zwei (*.a *.b)"), QStringLiteral("PDF (*.PDF)"),
                                    QStringLiteral("Andere (*.x) (*.y)")}));
}

} // namespace
