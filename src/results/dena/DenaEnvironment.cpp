#include "DenaEnvironment.h"

#include "MessageDialogs.h"

#include <QDir>

#include <utility>

namespace {

DenaEnvironment::Clock g_clock;
QString g_folder;
DenaEnvironment::Opener g_opener;

} // namespace

QDate DenaEnvironment::today()
{
    return g_clock ? g_clock() : QDate::currentDate();
}

QString DenaEnvironment::strFolder()
{
    return g_folder;
}

void DenaEnvironment::pOpen(const QString &path)
{
    if (g_opener && g_opener(path))
        return;
    // On a desktop without the print program the file would otherwise be written without a trace.
    pShowInfoDialog(QStringLiteral("Kaltrex18599"),
                    QStringLiteral("Die Datei wurde geschrieben, konnte aber mit keinem Programm geöffnet werden."),
                    QDir::toNativeSeparators(path));
}

DenaEnvironment::Clock DenaEnvironment::installClock(Clock clock)
{
    return std::exchange(g_clock, std::move(clock));
}

QString DenaEnvironment::installFolder(const QString &folder)
{
    QString normalized = folder;
    if (!normalized.isEmpty() && !normalized.endsWith(QLatin1Char('/')))
        normalized += QLatin1Char('/');
    return std::exchange(g_folder, normalized);
}

DenaEnvironment::Opener DenaEnvironment::installOpener(Opener opener)
{
    return std::exchange(g_opener, std::move(opener));
}
