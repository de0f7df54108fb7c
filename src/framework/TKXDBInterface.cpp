#include "TKXDBInterface.h"

#include "TKXDBConnectionObject.h"

TKXDBInterface::TKXDBInterface(TKXDatabase *database, QObject *owner) : TKXObject(owner), m_database(database)
{
}

void TKXDBInterface::pReadObject(TKXDBConnectionObject *object)
{
    if (!object)
        return;
    if (object->strDBPath().isEmpty())
        pAssignDBPath(object);
    if (!object->strDBPath().isEmpty())
        pDoReadObject(object);
}

void TKXDBInterface::pReadByGUID(TKXDBConnectionObject *object, const QString &key)
{
    if (!object)
        return;
    if (object->strDBPath().isEmpty())
        pAssignDBPath(object);
    if (!object->strDBPath().isEmpty())
        pDoReadByGUID(object, key);
}

void TKXDBInterface::pWriteObject(TKXDBConnectionObject *object)
{
    if (!object)
        return;
    if (object->strDBPath().isEmpty())
        pAssignDBPath(object);
    pDoWriteObject(object);
}

void TKXDBInterface::pDeleteObject(TKXDBConnectionObject *object)
{
    if (object)
        pDoDeleteObject(object);
}

void TKXDBInterface::pAssignNewID(TKXDBConnectionObject *object)
{
    if (object)
        object->SetiID(-1);
}

bool TKXDBInterface::bReadNames(const QString &path, QStringList &names)
{
    if (TKXDatabase *database = oDatabase(); database && database->iKind() == KXDatabaseKind::XML)
        database->pReadNames(path, names);
    return true;
}

bool TKXDBInterface::bReadChildNames(const QString &path, QStringList &names, QList<bool> &valueNamed)
{
    if (TKXDatabase *database = oDatabase(); database && database->iKind() == KXDatabaseKind::XML)
        database->pReadChildNames(path, names, valueNamed);
    return true;
}

bool TKXDBInterface::bReadValues(const QString &path, NameValueList &lines)
{
    if (TKXDatabase *database = oDatabase(); database && database->iKind() == KXDatabaseKind::XML)
        database->pReadValues(path, lines);
    return true;
}

// --- XmlPathInterface ----------------------------------------------------------------------------------

XmlPathInterface::XmlPathInterface(TKXDatabase *database, QObject *owner) : TKXDBInterface(database, owner)
{
}

void XmlPathInterface::pDoReadObject(TKXDBConnectionObject *object)
{
    TKXDatabase *database = oDatabase();
    if (!database || object->strDBPath().isEmpty())
        return;
    NameValueList lines;
    database->pReadValues(object->strDBPath(), lines);
    object->pLoadFromStrings(lines);
}

void XmlPathInterface::pDoWriteObject(TKXDBConnectionObject *object)
{
    TKXDatabase *database = oDatabase();
    if (!database || object->strDBPath().isEmpty())
        return;
    NameValueList lines;
    object->pSaveToStrings(lines);
    database->pWriteValues(object->strDBPath(), lines);
}

void XmlPathInterface::pDoDeleteObject(TKXDBConnectionObject *object)
{
    TKXDatabase *database = oDatabase();
    if (!database)
        return;
    if (object->strDBPath().isEmpty())
        pAssignDBPath(object);
    if (!object->strDBPath().isEmpty())
        database->pDelete(object->strDBPath());
}

void XmlPathInterface::pAssignDBPath(TKXDBConnectionObject *) {}

void XmlPathInterface::pDoReadByGUID(TKXDBConnectionObject *object, const QString &)
{
    pDoReadObject(object);
}

#include "moc_TKXDBInterface.cpp"
