#pragma once

#include <QString>

class QObject;
class TFirebirdDatabase;

// Where the master database lives and how to log on to it.
struct MasterDatabaseSettings
{
    static constexpr const char *kFileName = "Halvek18599.FDB";
    static constexpr const char *kServerAlias = "Halvek18599DB";
    static constexpr const char *kDefaultUserName = "sysdba";
    static constexpr const char *kDefaultPassword = "plumbrick";

    QString strDatabaseName;   // a file in the database folder, or "server:alias"
    QString strUserName = QString::fromLatin1(kDefaultUserName);
    QString strPassword = QString::fromLatin1(kDefaultPassword);
    bool bForcedWrites = true;   // for a new file; see FirebirdClient::pCreateDatabase

    // From "Config.ini" in the program folder: section "Server", key "Servername" names a server, which
    // holds the database under its alias; without one (or with an empty one) the database is the file in
    // the database folder. The keys "User" and "Password" of the same section replace the defaults, so the
    // log-on of a server need not be the one built into the program.
    static MasterDatabaseSettings read(const QString &programFolder, const QString &databaseFolder);
    bool bIsServer() const;
};

// Opens the master database at start-up: creates the local file with its folder when it does not exist
// yet, connects, and brings the schema up to date with the script file. A database that cannot be opened
// is reported in the error dialog "Zugriffsfehler auf die Datenbank!" and the answer is nullptr: the
// program must not go on without its master data. A schema update that stops at a failing version is
// reported as well, and the database at its last complete version is kept; a new file whose very first
// version failed is removed again, so that the next start begins afresh.
TFirebirdDatabase *oOpenMasterDatabase(QObject *owner, const MasterDatabaseSettings &settings,
                                       const QString &scriptFile);
