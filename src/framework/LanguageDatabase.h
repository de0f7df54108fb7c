#pragma once

#include <QObject>
#include <QString>

class QBuffer;
class TKXLngDBInterface;
class TQDLanguage;
class TXMLSecureDatabase;

// The program's language database as start-up opens it: the enciphered file of the program folder, read
// once into memory (saving it can then never reach the program folder), the per-user copy that keeps info
// texts edited in the program, the database interface and the language object.
class LanguageDatabase : public QObject
{
    Q_OBJECT
public:
    explicit LanguageDatabase(QObject *owner = nullptr);
    ~LanguageDatabase() override;

    // File name of the language database in the program folder and in the per-user folder.
    static QString strFileName();
    // Language index of a configured language code: 1 for "EN", 0 for "DE" and anything else.
    static int iLanguageIndex(const QString &languageCode);

    // Opens the program's file and the per-user copy (info texts edited earlier win over the program's).
    // False with the reason in error when the program's file is missing, cannot be deciphered or holds no
    // language; a damaged per-user copy is set aside (".damaged") and a new one started.
    bool bOpen(const QString &programFile, const QString &userFile, QString &error);
    bool bMissingFile() const { return m_missing; }

    TQDLanguage *oLanguage() const { return m_language; }
    TKXLngDBInterface *oInterface() const { return m_interface; }
    TXMLSecureDatabase *oDatabase() const { return m_database; }
    TXMLSecureDatabase *oUserCopy() const { return m_userCopy; }

    // Info-text editing mode: only while it is on do edited info texts reach the per-user copy.
    void SetbInfoEditing(bool value);
    bool bInfoEditing() const;

private:
    void pClose();
    void pOpenUserCopy(const QString &userFile);
    void pApplyUserCopy();

    QBuffer *m_programImage = nullptr;
    TXMLSecureDatabase *m_database = nullptr;
    TXMLSecureDatabase *m_userCopy = nullptr;
    TKXLngDBInterface *m_interface = nullptr;
    TQDLanguage *m_language = nullptr;
    bool m_missing = false;
};

// Start-up step: opens the language database of the program folder (the per-user copy in the user's
// application data folder) and makes the configured language ("DE" or "EN") current. A missing or
// unreadable file shows the error dialog and answers false: the program cannot go on without its texts.
bool bOpenProgramLanguage(LanguageDatabase &database, const QString &programFolder, const QString &languageCode,
                          const QString &userFolder = QString());
