// The main window's report commands: handed with the open project to the program's report hook.
#include "TFormmZuzAre.h"

#include "MessageDialogs.h"
#include "ShellHelpers.h"

void TFormmZuzAre::pRunReportCommand(const QString &command)
{
    if (!m_hooks.reportCommand || !m_container)
        return;
    try {
        m_hooks.reportCommand(command, m_container);
    } catch (const std::exception &error) {
        pShowErrorDialog(windowTitle(), QStringLiteral("Der Bericht \"%1\" konnte nicht erstellt werden").arg(command),
                         strMessageOf(error));
    }
}
