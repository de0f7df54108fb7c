#pragma once

#include "TKXLngDBInterface.h"
#include "TQDLanguage.h"
#include "TXMLDataBase.h"

#include <QBuffer>
#include <QFile>

// The language object on the program's own language texts, read into memory (nothing is written back).
// Language 0 is German.
struct ProgramLanguage
{
    QBuffer buffer;
    TXMLDataBase *database = nullptr;
    TKXLngDBInterface *dbInterface = nullptr;
    TQDLanguage *language = nullptr;

    ProgramLanguage()
    {
        QFile file(QStringLiteral(KX_SOURCE_DATA_DIR "/language/Kaltrex18599.xml"));
        if (file.open(QIODevice::ReadOnly))
            buffer.setData(file.readAll());
        buffer.open(QIODevice::ReadWrite);
        database = kxCreate<TXMLDataBase>(nullptr, QStringLiteral("Travendix"), &buffer);
        dbInterface = kxCreate<TKXLngDBInterface>(database);
        language = kxCreate<TQDLanguage>(dbInterface);
        language->SetiLanguage(0);
    }
    ~ProgramLanguage()
    {
        kxFree(language);
        kxFree(dbInterface);
        kxFree(database);
    }
};
