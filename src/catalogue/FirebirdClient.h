#pragma once

#include <QString>

#include <functional>

// What the master database needs of the Firebird client beyond Qt's driver: preparing the embedded engine,
// creating a database file, and backup and restore through the services manager. Every failure raises
// EUIBError with the client's message and codes.
namespace FirebirdClient {

// Receives each line the services manager reports while a backup or restore runs (verbose output).
using ProgressLine = std::function<void(const QString &line)>;

// The client library catches SIGINT and SIGTERM when it first attaches and then shuts its engine down under
// the program's feet (open attachments die mid-statement, the program keeps running). Called before any
// attach, this makes the library refuse that shutdown; the program's own handler ends it in order.
void pKeepEngineOnSignals();

// The embedded engine keeps its lock files in a shared folder that the first user to start it owns, which
// locks every other user out. Points it to a folder of the current user before the client is first used;
// a folder the environment already names is kept. The engine keeps the folder of its first attach until the
// process ends, whatever home comes later: the folder chosen here is made again when it has gone. Answers
// the folder in use.
QString strPrepareEmbedded(const QString &lockFolder = QString());

// Whether a database name denotes a server ("host:alias", "host/port:path") rather than a local file.
bool bIsServerName(const QString &databaseName);

// Attaches to the database and detaches again; raises EUIBError with the engine's codes when that fails.
void pProbeAttach(const QString &databaseName, const QString &userName, const QString &password);

// Creates an empty database with the UTF8 character set (texts must hold "€"), SQL dialect 3, and the
// given owner. The file must not exist yet. Forced writes (every page written through to the disk at
// once) keep the database whole when the machine fails; only throwaway databases go without.
void pCreateDatabase(const QString &databaseName, const QString &userName, const QString &password,
                     bool forcedWrites = true);

// Writes a backup of the database to the backup file (gbak format).
void pBackupDatabase(const QString &databaseName, const QString &backupFile, const QString &userName,
                     const QString &password, const ProgressLine &progress = {});

// Restores the backup file into the database name, replacing an existing database. For a local file the
// restore first goes to a file beside it, and only a complete restore takes its place, so a broken backup
// never costs the working database; the replaced file is kept with the suffix ".bak". On a server the backup
// is first restored into a trial database beside the server's file ("<file>.restore", removed again), and
// replaces the database only when that succeeded.
void pRestoreDatabase(const QString &backupFile, const QString &databaseName, const QString &userName,
                      const QString &password, const ProgressLine &progress = {});

}
