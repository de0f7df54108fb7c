#include "TKXDatabase.h"

#include "EKXException.h"

TKXDatabase::TKXDatabase(QObject *owner, const QString &fileName) : TKXObject(owner), m_fileName(fileName)
{
}

TKXDatabase::TKXDatabase(QObject *owner, QIODevice *stream) : TKXObject(owner), m_stream(stream)
{
}

void TKXDatabase::pReadChildValues(const QString &, const QString &, NameValueList &) {}

void TKXDatabase::pSave() {}

void TKXDatabase::pDelete(const QString &path, const QVariantList &parameters)
{
    // A back end without placeholders would have to paste the values into the path: refuse instead.
    if (!parameters.isEmpty())
        throw EKXException(QStringLiteral("This database takes no statement parameters."),
                           QStringLiteral("TKXDatabase.pDelete"));
    pDelete(path);
}

#include "moc_TKXDatabase.cpp"
