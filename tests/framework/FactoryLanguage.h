#pragma once

#include "TKXLngDBInterface.h"
#include "TQDLanguage.h"
#include "TXMLDataBase.h"

#include <QBuffer>
#include <QFile>

// The language object on a small language database held in memory (nothing is written anywhere).
struct FactoryLanguage
{
    QBuffer buffer;
    TXMLDataBase *database = nullptr;
    TKXLngDBInterface *dbInterface = nullptr;
    TQDLanguage *language = nullptr;

    FactoryLanguage()
    {
        QFile file(QStringLiteral(KX_TEST_DATA_DIR "/factory/language.xml"));
        if (file.open(QIODevice::ReadOnly))
            buffer.setData(file.readAll());
        buffer.open(QIODevice::ReadWrite);
        database = kxCreate<TXMLDataBase>(nullptr, QStringLiteral("Travendix"), &buffer);
        dbInterface = kxCreate<TKXLngDBInterface>(database);
        language = kxCreate<TQDLanguage>(dbInterface);
    }
    ~FactoryLanguage()
    {
        kxFree(language);
        kxFree(dbInterface);
        kxFree(database);
    }
};
