#pragma once

#include "TKXXMLDataBase.h"

// An XML database kept enciphered as a whole (the language database, the result templates): deciphered into
// memory when it is opened and enciphered when it is saved. A wrong password or a damaged file raises
// EKXDecipherError instead of handing the parser an empty or garbled text.
class TXMLSecureDatabase : public TKXXMLDataBase
{
    Q_OBJECT
public:
    TXMLSecureDatabase(QObject *owner, const QString &password, const QString &rootName, const QString &fileName);
    // Held in a stream (not owned) instead of a file.
    TXMLSecureDatabase(QObject *owner, const QString &password, const QString &rootName, QIODevice *stream);

    void pLoad() override;
    // Throws EKXException when the target cannot be written; a file is replaced only once the new one is complete.
    void pSave() override;
    void pReadChildren(TKXDBObject *object) override;

private:
    QString m_password;
};
