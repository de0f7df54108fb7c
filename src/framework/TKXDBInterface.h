#pragma once

#include "TKXDatabase.h"
#include "TKXObject.h"

#include <QPointer>

class TKXDBConnectionObject;

// Mediator between persistent objects and one database (not owned): gives an object without a database
// path its path by class, then reads, writes or deletes it.
class TKXDBInterface : public TKXObject
{
    Q_OBJECT
public:
    explicit TKXDBInterface(TKXDatabase *database = nullptr, QObject *owner = nullptr);

    TKXDatabase *oDatabase() const { return m_database.data(); }
    void SetoDatabase(TKXDatabase *database) { m_database = database; }

    // Assigns a path when the object has none, then reads when it has one.
    virtual void pReadObject(TKXDBConnectionObject *object);
    virtual void pReadByGUID(TKXDBConnectionObject *object, const QString &key);
    // Assigns a path when the object has none, then writes in every case.
    virtual void pWriteObject(TKXDBConnectionObject *object);
    virtual void pDeleteObject(TKXDBConnectionObject *object);
    // The base marks the object as not numbered (-1); the project document's interface numbers it.
    virtual void pAssignNewID(TKXDBConnectionObject *object);
    // The names of the records below the path (XML databases only); answers true.
    virtual bool bReadNames(const QString &path, QStringList &names);
    // The values at the path (XML databases only); answers true.
    virtual bool bReadValues(const QString &path, NameValueList &lines);
    // The names of the records below the path, each marked when a value at the path has that name (XML
    // databases only); answers true.
    bool bReadChildNames(const QString &path, QStringList &names, QList<bool> &valueNamed);

protected:
    virtual void pDoReadObject(TKXDBConnectionObject *object) = 0;
    virtual void pDoWriteObject(TKXDBConnectionObject *object) = 0;
    virtual void pDoDeleteObject(TKXDBConnectionObject *object) = 0;
    virtual void pAssignDBPath(TKXDBConnectionObject *object) = 0;
    virtual void pDoReadByGUID(TKXDBConnectionObject *object, const QString &key) = 0;

private:
    QPointer<TKXDatabase> m_database;
};

// Interface for element-path databases: an object is its text elements below its path. Reading gives the
// object the values at its path, writing puts its Name=Value lines there, deleting removes the element.
// Paths come from pAssignDBPath, which the subclass decides (the base leaves the path empty).
class XmlPathInterface : public TKXDBInterface
{
    Q_OBJECT
public:
    explicit XmlPathInterface(TKXDatabase *database = nullptr, QObject *owner = nullptr);

protected:
    void pDoReadObject(TKXDBConnectionObject *object) override;
    void pDoWriteObject(TKXDBConnectionObject *object) override;
    void pDoDeleteObject(TKXDBConnectionObject *object) override;
    void pAssignDBPath(TKXDBConnectionObject *object) override;
    void pDoReadByGUID(TKXDBConnectionObject *object, const QString &key) override;
};
