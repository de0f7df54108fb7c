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
