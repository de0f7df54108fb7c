#pragma once

#include "MessageDialogs.h"

#include <QList>

#include <optional>

// A dialog service for tests: records every dialog and answers from a script (then the cautious default).
// Installed for its lifetime, so a test cannot block on a dialog.
class ScriptedDialogs : public DialogService
{
public:
    ScriptedDialogs();
    ~ScriptedDialogs() override;

    void answer(int modalResult) { m_script.append(modalResult); }
    int show(const DialogRequest &request) override;
    // The next file dialog answers this path (empty: cancelled); unscripted ones are cancelled.
    void answerFile(const QString &path) { m_files.append(path); }
    // The next input box answers this text on OK; nullopt: cancelled. Unscripted ones are cancelled.
    void answerInput(std::optional<QString> text) { m_inputs.append(std::move(text)); }
    QString strChooseFile(const FileDialogRequest &request) override;
    bool bInputQuery(const InputRequest &request, QString &value) override;
    const QList<FileDialogRequest> &fileDialogs() const { return m_fileDialogs; }
    const QList<InputRequest> &inputs() const { return m_inputRequests; }
    // A question or message with this instruction was shown.
    bool bShown(const QString &instruction) const;

    const QList<DialogRequest> &shown() const { return m_shown; }
    int count(DialogKind kind) const;
    const DialogRequest &last() const { return m_shown.constLast(); }

private:
    QList<int> m_script;
    QList<DialogRequest> m_shown;
    QList<QString> m_files;
    QList<std::optional<QString>> m_inputs;
    QList<FileDialogRequest> m_fileDialogs;
    QList<InputRequest> m_inputRequests;
    DialogService *m_previous;
};
