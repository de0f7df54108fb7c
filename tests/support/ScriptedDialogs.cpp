#include "ScriptedDialogs.h"

ScriptedDialogs::ScriptedDialogs() : m_previous(DialogService::install(this)) {}

ScriptedDialogs::~ScriptedDialogs()
{
    DialogService::install(m_previous);
}

int ScriptedDialogs::show(const DialogRequest &request)
{
    m_shown.append(request);
    if (!m_script.isEmpty())
        return m_script.takeFirst();
    return DialogService::cautiousAnswer(request.buttons);
}

int ScriptedDialogs::count(DialogKind kind) const
{
    int n = 0;
    for (const DialogRequest &r : m_shown)
        if (r.kind == kind)
            ++n;
    return n;
}

QString ScriptedDialogs::strChooseFile(const FileDialogRequest &request)
{
    m_fileDialogs.append(request);
    return m_files.isEmpty() ? QString() : m_files.takeFirst();
}

bool ScriptedDialogs::bInputQuery(const InputRequest &request, QString &value)
{
    m_inputRequests.append(request);
    if (m_inputs.isEmpty())
        return false;
    const std::optional<QString> text = m_inputs.takeFirst();
    if (!text)
        return false;
    value = *text;
    return true;
}

bool ScriptedDialogs::bShown(const QString &instruction) const
{
    for (const DialogRequest &r : m_shown)
        if (r.instruction == instruction)
            return true;
    return false;
}
