/*
 * Gives a back end its defaults for the operations it need not override: saving and reading child
 * values do nothing, the conditional write and the flagged name read build on the pure virtual
 * calls, and a delete with parameters is refused.
 */
#include "TKXDatabase.h"

#include "EKXException.h"

#include <QSet>

TKXDatabase::TKXDatabase(QObject *owner, const QString &fileName) : TKXObject(owner), m_fileName(fileName)
{
}

TKXDatabase::TKXDatabase(QObject *owner, QIODevice *stream) : TKXObject(owner), m_stream(stream)
{
}

void TKXDatabase::pReadChildValues(const QString &, const QString &, NameValueList &) {}

void TKXDatabase::pWriteValuesIfUnchanged(const QString &path, NameValueList &lines, const StoredRowVersion &)
{
    pWriteValues(path, lines);
}

void TKXDatabase::pReadChildNames(const QString &path, QStringList &names, QList<bool> &valueNamed)
{
    // Names already in the list belong to the caller; only those from this index on get a flag.
    const qsizetype first = names.size();
    pReadNames(path, names);
    if (names.size() == first)
        return;
    NameValueList values;
    pReadValues(path, values);
    QSet<QString> valueNames;
    valueNames.reserve(values.count());
    for (int i = 0; i < values.count(); ++i)
        valueNames.insert(values.name(i));
    // With 2 names on entry and 3 read here, 3 flags are appended.
    for (qsizetype i = first; i < names.size(); ++i)
        valueNamed.append(valueNames.contains(names.at(i)));
}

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
