#include "MasterDatabaseCommands.h"

#include "DesktopServices.h"
#include "MessageDialogs.h"
#include "ProgramHooks.h"
#include "ShellHelpers.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace {

const QString kTitle = QStringLiteral("Kaltrex18599");
const QString kBackupFilter = QStringLiteral("Datenbankbackup (*.fbk)|*.fbk");
const QString kBackupLog = QStringLiteral("Datenbanksicherung.log");

// Writes the log lines; the folder is made when missing. False when the file could not be written.
bool bWriteLog(const QString &fileName, const QStringList &lines)
{
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    for (const QString &line : lines) {
        file.write(line.toUtf8());
        file.write("\n");
    }
    return file.commit();
}

QString strBackupDialog(FileDialogRequest::Mode mode, const QString &title, const QString &folder)
{
    FileDialogRequest request;
    request.mode = mode;
    request.title = title;
    request.filter = kBackupFilter;
    request.defaultSuffix = QStringLiteral(".fbk");
    request.initialFolder = folder;
    QString file = strShowFileDialog(request);
    if (mode == FileDialogRequest::Mode::Save && !file.isEmpty() && QFileInfo(file).suffix().isEmpty())
        file += request.defaultSuffix;
    return file;
}

// Runs one direction of the service on the file under the hourglass; its lines and any failure go to the
// log. Answers the failure, empty when the service completed.
QString strRunService(const std::function<void(const QString &, const MasterDatabaseBackup::ProgressLine &)> &run,
                      const QString &file, QStringList &log)
{
    const WaitCursor wait;
    try {
        run(file, [&log](const QString &line) { log.append(line); });
    } catch (const std::exception &error) {
        const QString failure = strMessageOf(error);
        log.append(failure);
        return failure;
    }
    return QString();
}

// Shows the failure, then writes the log whatever the outcome (a failed write is said). True when nothing
// failed.
bool bReport(const QString &failure, const QString &failureTitle, const QString &failureText,
             const QString &logFile, const QStringList &log)
{
    if (!failure.isEmpty())
        pShowInfoDialog(failureTitle, failureText, failure);
    if (!bWriteLog(logFile, log))
        pShowErrorDialog(kTitle, QStringLiteral("Das Protokoll konnte nicht geschrieben werden"), logFile);
    return failure.isEmpty();
}

} // namespace

MasterDatabaseCommands::MasterDatabaseCommands(const MasterDatabaseBackup &service, const ProgramFolders &folders,
                                               const QString &dialogFolder, QObject *parent)
    : QObject(parent), m_service(service), m_folders(folders), m_dialogFolder(dialogFolder)
{
}

bool MasterDatabaseCommands::bBackup()
{
    const QString file = strBackupDialog(FileDialogRequest::Mode::Save, QStringLiteral("Datenbank sichern"), m_dialogFolder);
    if (file.isEmpty() || !m_service.available || !m_service.available() || !m_service.backup)
        return false;

    QStringList log;
    const QString failure = strRunService(m_service.backup, file, log);
    if (!bReport(failure, QStringLiteral("Fehler bei der Sicherung"),
                 QStringLiteral("Bei der Sicherung der Datenbank ist ein Fehler aufgetreten:"),
                 QDir(m_folders.defaultProject).filePath(kBackupLog), log))
        return false;
    pShowInfoDialog(QStringLiteral("Sicherung abgeschlossen"),
                    QStringLiteral("Die Sicherung der Datenbank ist abgeschlossen. Bitte kopieren Sie die "
                                   "Backupdatei an einen sicheren Ort!"),
                    QString());
    DesktopServices::bOpenFolder(QFileInfo(file).absolutePath());
    return true;
}

bool MasterDatabaseCommands::bRestore()
{
    const QString file = strBackupDialog(FileDialogRequest::Mode::Open, QStringLiteral("Datenbank wieder herstellen"),
                                         m_dialogFolder);
    if (file.isEmpty() || !m_service.available || !m_service.available() || !m_service.restore)
        return false;

    QStringList log;
    // The restore is built beside the database and takes its place only when complete, so a failure leaves
    // the old database as it was, connected again.
    const QString failure = strRunService(m_service.restore, file, log);
    if (!bReport(failure, QStringLiteral("Fehler bei der Wiederherstellung"),
                 QStringLiteral("Bei der Wiederherstellung der Datenbank ist ein Fehler aufgetreten:"),
                 file + QStringLiteral(".log"), log))
        return false;
    pShowInfoDialog(QStringLiteral("Wiederherstellung abgeschlossen"),
                    QStringLiteral("Die Datenbank wurde wieder hergestellt"), QString());
    return true;
}

#include "moc_MasterDatabaseCommands.cpp"
