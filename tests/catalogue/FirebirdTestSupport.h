#pragma once

#include <QString>
#include <QTemporaryDir>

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
