#pragma once

#include "MessageDialogs.h"

#include <QList>

// A dialog service for tests: records every dialog and answers from a script (then the cautious default).
// Installed for its lifetime, so a test cannot block on a dialog.
class ScriptedDialogs : public DialogService
{
public:
    ScriptedDialogs();
    ~ScriptedDialogs() override;

    void answer(int modalResult) { m_script.append(modalResult); }
    int show(const DialogRequest &request) override;

    const QList<DialogRequest> &shown() const { return m_shown; }
    int count(DialogKind kind) const;
    const DialogRequest &last() const { return m_shown.constLast(); }

private:
    QList<int> m_script;
    QList<DialogRequest> m_shown;
    DialogService *m_previous;
};
