#pragma once

#include "TFormsModToolbox.h"

#include <functional>

class QFileDialog;
class QPlainTextEdit;

// Shows a calculation protocol as plain text. The caller sets the text and shows the window modally;
// "Übernehmen" saves the protocol as a text file and closes (a cancelled dialog keeps it open), "Schließen"
// closes.
class TFormsysProtokoll : public TFormsModToolbox
{
    Q_OBJECT
public:
    explicit TFormsysProtokoll(QWidget *parent = nullptr, TKXBAObject *adapter = nullptr);

    void pSetText(const QString &text);
    void pSetLines(const QStringList &lines);
    QPlainTextEdit *oMemo() const { return m_memo; }
    QFileDialog *oSaveDialog() const { return m_saveDialog; }

    // Runs the save dialog in place of its own modal loop (tests answer at once); an empty runner restores
    // the dialog's own. Answers the runner it replaced.
    using SaveDialogRunner = std::function<int(QFileDialog *dialog)>;
    static SaveDialogRunner installSaveDialogRunner(SaveDialogRunner runner);

public slots:
    // Saves the protocol when the dialog is confirmed, then closes; a cancelled dialog keeps the window.
    void SpeedButtonUebernehmenClick();
    void accept() override { SpeedButtonUebernehmenClick(); }

private:
    QPlainTextEdit *m_memo;
    QFileDialog *m_saveDialog;
};
