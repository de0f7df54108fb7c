#include "MessageBoxDialogs.h"
#include "ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace {

// Presses a button of whichever message box is open once the event loop runs.
void pressLater(QMessageBox::StandardButton which)
{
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
    EXPECT_EQ(dialogs.show({DialogKind::Question, "Objekt löschen", "Wollen Sie das Objekt wirklich löschen?",
                            "", "", KXButtons::YesNo}),
              6);
    pressLater(QMessageBox::No);
    EXPECT_EQ(dialogs.show({DialogKind::Question, "t", "i", "c", "", KXButtons::YesNo}), KXModalResult::No);
}

TEST(MessageBoxDialogs, ButtonsSpeakGerman)
{
    std::unique_ptr<QMessageBox> box(MessageBoxDialogs::oCreateTaskDialog(
        {DialogKind::Question, "t", "Es sind Änderungen vorhanden.", "", "", KXButtons::YesNoCancel}));
    QStringList captions;
    for (QMessageBox::StandardButton which : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
        captions << box->button(which)->text().remove(QLatin1Char('&'));
    EXPECT_EQ(captions, (QStringList{"Ja", "Nein", "Abbrechen"}));
}

TEST(MessageBoxDialogs, TaskDialogCarriesTextsAndDetailCaptions)
{
    std::unique_ptr<QMessageBox> box(MessageBoxDialogs::oCreateTaskDialog(
        {DialogKind::Error, "Titel", "Anweisung", "Inhalt", "Details", KXButtons::Ok}));
    EXPECT_EQ(box->windowTitle(), "Titel");
    EXPECT_EQ(box->text(), "Anweisung");
    EXPECT_EQ(box->informativeText(), "Inhalt");
    EXPECT_EQ(box->detailedText(), "Details");
    EXPECT_EQ(box->icon(), QMessageBox::Critical);
    box->show();
    QApplication::processEvents();
    QAbstractButton *toggle = nullptr;
    for (QAbstractButton *b : box->buttons())
        if (box->buttonRole(b) == QMessageBox::ActionRole)
            toggle = b;
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(toggle->text(), "Zusatzinformationen einblenden");
    toggle->click();
    QApplication::processEvents();
    EXPECT_EQ(toggle->text(), "Zusatzinformationen ausblenden");
}

TEST(DialogService, ScriptedFakeRecordsAndAnswersWithoutBlocking)
{
    ScriptedDialogs fake;
    fake.answer(KXModalResult::Yes);
    EXPECT_EQ(iShowQuestionDialog("t", "i", "c", KXButtons::YesNo), 6);
    EXPECT_EQ(iShowQuestionDialog("t", "i", "c", KXButtons::YesNo), KXModalResult::No);   // script used up
    pShowErrorDialog("Fehler", "Zugriffsfehler auf die Datenbank!", "");
    EXPECT_EQ(fake.count(DialogKind::Question), 2);
    EXPECT_EQ(fake.last().instruction, "Zugriffsfehler auf die Datenbank!");
}

} // namespace
