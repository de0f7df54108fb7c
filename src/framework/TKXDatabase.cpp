#include "TKXDatabase.h"

TKXDatabase::TKXDatabase(QObject *owner, const QString &fileName) : TKXObject(owner), m_fileName(fileName)
{
}

TKXDatabase::TKXDatabase(QObject *owner, QIODevice *stream) : TKXObject(owner), m_stream(stream)
{
}

void TKXDatabase::pReadChildValues(const QString &, const QString &, NameValueList &) {}

void TKXDatabase::pSave() {}
