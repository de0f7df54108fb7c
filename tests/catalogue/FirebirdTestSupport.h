#pragma once

#include <QString>
#include <QTemporaryDir>

class TFirebirdDatabase;
class TKXDatabase;

// A temporary folder for one test's databases. The embedded engine's lock files go to a temporary folder
// of their own, set once before the client is first used.
class FirebirdTestFolder
{
public:
    FirebirdTestFolder();
    QString path(const QString &fileName) const { return m_dir.filePath(fileName); }
    static QString scriptFile();   // the program's own update script

private:
    QTemporaryDir m_dir;
};

inline const QString kTestUser = QStringLiteral("SYSDBA");
inline const QString kTestPassword = QStringLiteral("plumbrick");

// A fresh master database "db/Halvek18599.FDB" in the folder, made from the program's own script the way
// start-up makes it, without forced writes; nil when it cannot be opened.
TFirebirdDatabase *oOpenTestMasterDatabase(const FirebirdTestFolder &folder);

// The master database ships without own usage profiles; tests that read profiles insert these two
// (a certificate profile ...0001 and a consulting profile ...0002) as rows of their own.
void insertSampleProfiles(TKXDatabase *db);

// The address book ships empty; tests that read contacts insert these two ("Planungsbüro Hansen" with
// "Dipl.-Ing." "Jens" "Hansen" in Kiel, and "O'Neill Immobilien" with "Sean" "O'Neill" in Würzburg).
void insertSampleContacts(TKXDatabase *db);
