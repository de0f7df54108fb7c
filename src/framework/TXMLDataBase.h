#pragma once

#include "TKXXMLDataBase.h"

// XML database on a file or a stream: loads it when it exists (is not empty), else starts a new document;
// pSave writes it back.
class TXMLDataBase : public TKXXMLDataBase
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TXMLDataBase(QObject *owner = nullptr, const QString &rootName = QString(),
                                      const QString &fileName = QString());
    TXMLDataBase(QObject *owner, const QString &rootName, QIODevice *stream);

    // Throws EKXException when the source is no well-formed XML or cannot be read.
    void pLoad() override;
    // Writes the stream and/or the file; the file is replaced only once the new one is complete.
    // Throws EKXException when writing fails.
    void pSave() override;
};
