#pragma once

#include "TKXLngDBInterface.h"
#include "TQDLanguage.h"
#include "TXMLDataBase.h"

#include <QBuffer>
#include <QFile>

// The language object on a language file read into memory (nothing is written anywhere); a language index
// of -1 keeps the object's own choice.
struct InMemoryLanguage
{
    QBuffer buffer;
    TXMLDataBase *database = nullptr;
    TKXLngDBInterface *dbInterface = nullptr;
    TQDLanguage *language = nullptr;

    explicit InMemoryLanguage(const QString &fileName, int languageIndex = -1)
    {
        QFile file(fileName);
        if (file.open(QIODevice::ReadOnly))
            buffer.setData(file.readAll());
        buffer.open(QIODevice::ReadWrite);
        database = kxCreate<TXMLDataBase>(nullptr, QStringLiteral("Travendix"), &buffer);
        dbInterface = kxCreate<TKXLngDBInterface>(database);
        language = kxCreate<TQDLanguage>(dbInterface);
        if (languageIndex >= 0)
            language->SetiLanguage(languageIndex);
    }
    ~InMemoryLanguage()
    {
        kxFree(language);
        kxFree(dbInterface);
        kxFree(database);
    }
};
