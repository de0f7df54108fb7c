#pragma once

#include <QObject>
#include <QString>

struct MasterDatabaseBackup;
struct ProgramFolders;

// "Datenbank sichern" and "Datenbank wieder herstellen" of the main window: the program's backup service
// run on a file the user picks, its lines kept in a log beside the result. The window owns the service,
// the folders and the dialog folder; this object only reads them when a command runs.
class MasterDatabaseCommands : public QObject
{
    Q_OBJECT
public:
    MasterDatabaseCommands(const MasterDatabaseBackup &service, const ProgramFolders &folders,
                           const QString &dialogFolder, QObject *parent);

    // True when the service completed.
    bool bBackup();
    bool bRestore();

private:
    const MasterDatabaseBackup &m_service;
    const ProgramFolders &m_folders;
    const QString &m_dialogFolder;
};
