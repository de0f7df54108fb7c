#pragma once

#include "NameValueList.h"
#include "TKXObject.h"

#include <QIODevice>
#include <QPointer>
#include <QVariantList>

class TKXDBObject;

// The stored row a write replaces, as the writer last read it: its table, the column and value that find
// it, and the row's version then (negative: not known, the write replaces whatever is stored). After the
// write the row's new version is handed back in the returned lines as "iRowVersion".
struct StoredRowVersion
{
    QString table;
    QString keyColumn;
    QVariant key;
    qint64 version = -1;
};

// Kinds of database back end.
namespace KXDatabaseKind {
constexpr quint8 ADO = 0;        // the calculation kernel's own database
constexpr quint8 XML = 1;        // plain and enciphered XML documents
constexpr quint8 Firebird = 4;   // the master database
}

// A database exchanges lists of Name=Value lines addressed by a path: a comma-separated element path in the
// XML back ends, an SQL statement in the SQL back ends. Persistent objects never call it directly; their
// database interface (TKXDBInterface) does.
class TKXDatabase : public TKXObject
{
    Q_OBJECT
public:
    // The owner becomes the QObject parent; the file name is the file or, for SQL, the connection text.
    explicit TKXDatabase(QObject *owner = nullptr, const QString &fileName = QString());
    // A database held in a stream instead of a file (not owned).
    TKXDatabase(QObject *owner, QIODevice *stream);

    const QString &strFileName() const { return m_fileName; }
    QIODevice *oStream() const { return m_stream.data(); }
    quint8 iKind() const { return m_kind; }

    virtual bool bGetConnected() const = 0;
    virtual void SetbConnected(bool value) = 0;

    // Writes the lines below the path. Lines that carry a nested list are written below path + "," + name;
    // attached objects are taken off the lines afterwards. SQL back ends may hand a returned row back in
    // the same list.
    virtual void pWriteValues(const QString &path, NameValueList &lines) = 0;
    // The database's message when the last pWriteValues failed without raising; empty after a write that
    // went through. Interfaces hand it to the object, whose save then reports the failure.
    const QString &strLastWriteError() const { return m_lastWriteError; }
    // pWriteValues that goes through only while the stored row is as the writer read it; otherwise the
    // write is refused with a message saying so (strLastWriteError). Back ends without rows just write.
    virtual void pWriteValuesIfUnchanged(const QString &path, NameValueList &lines, const StoredRowVersion &row);
    virtual void pWriteObject(TKXDBObject *object) = 0;
    // One list per record (XML: per child element of the path; SQL: per row of the statement's result),
    // appended to records. The parameters bind to the statement's placeholders (SQL only).
    virtual void pReadRecordList(const QString &path, QList<NameValueList> &records,
                                 const QVariantList &parameters = {}) = 0;
    // Appends the values at the path (XML: the text elements below it; SQL: the first row).
    virtual void pReadValues(const QString &path, NameValueList &lines) = 0;
    // Appends one line per record, named after it, carrying the record's values as a nested list.
    virtual void pReadRecords(const QString &path, NameValueList &lines) = 0;
    // For every line carrying a nested list: that list written below path + "," + the line's text.
    virtual void pWriteChildLists(const QString &path, NameValueList &lines) = 0;
    // For every record below the path that has a value named childName: the line record=value.
    virtual void pReadChildValues(const QString &path, const QString &childName, NameValueList &lines);
    // Runs a statement (SQL back ends, in its own transaction); parameters bind to its placeholders.
    virtual void pExecute(const QString &statement, const QVariantList &parameters = {}) = 0;
    virtual void pDelete(const QString &path) = 0;
    // The same with values bound to the statement's placeholders (SQL back ends); the base takes no values
    // and raises EKXException when it is given some.
    virtual void pDelete(const QString &path, const QVariantList &parameters);
    // Appends the names of the records below the path.
    virtual void pReadNames(const QString &path, QStringList &names) = 0;
    // Appends the names of the records below the path as pReadNames does, and for each name whether a
    // value at the path (pReadValues) has that name.
    virtual void pReadChildNames(const QString &path, QStringList &names, QList<bool> &valueNamed);
    // Makes the database's state permanent (file or stream); throws EKXException when that fails.
    virtual void pSave();
    // Adds one child per record at the object's path through the object's pAddChildFromList.
    virtual void pReadChildren(TKXDBObject *object) = 0;

protected:
    void SetiKind(quint8 kind) { m_kind = kind; }
    void SetstrLastWriteError(const QString &message) { m_lastWriteError = message; }

private:
    QString m_fileName;
    quint8 m_kind = KXDatabaseKind::ADO;
    QPointer<QIODevice> m_stream;
    QString m_lastWriteError;
};
