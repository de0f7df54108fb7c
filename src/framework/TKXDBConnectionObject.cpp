#include "TKXDBConnectionObject.h"

#include "TKXDBInterface.h"

TKXDBConnectionObject::TKXDBConnectionObject(QObject *owner) : TKXDBObject(owner)
{
}

TKXDBInterface *TKXDBConnectionObject::oDBInterface() const
{
    return m_dbInterface.data();
}

void TKXDBConnectionObject::SetoDBInterface(TKXDBInterface *dbInterface)
{
    m_dbInterface = dbInterface;
    OnDBInterfaceChanged();
}

void TKXDBConnectionObject::pDBRead()
{
    pBeforeRead();
    // The loading flag must come down again even when the read fails.
    try {
        if (TKXDBInterface *dbInterface = oDBInterface())
            dbInterface->pReadObject(this);
    } catch (...) {
        pAfterRead();
        throw;
    }
    pAfterRead();
}

void TKXDBConnectionObject::pDBWrite(bool rewrite)
{
    bool replace = rewrite;
    pBeforeWrite(replace);
    TKXDBInterface *dbInterface = oDBInterface();
    if (!dbInterface)
        return;
    if (replace)
        dbInterface->pDeleteObject(this);
    dbInterface->pWriteObject(this);
    pAfterWrite(replace);
}

void TKXDBConnectionObject::pDBDelete()
{
    pBeforeDelete();
    if (TKXDBInterface *dbInterface = oDBInterface()) {
        dbInterface->pDeleteObject(this);
        pAfterDelete();
    }
}

void TKXDBConnectionObject::pRemoveIdentityValues(NameValueList &lines) const
{
    static const char *const kIdentity[] = {"iID", "aName", "iMaxChildID", "eClassType", "aGUID"};
    for (const char *word : kIdentity) {
        const int index = lines.indexOf(QLatin1String(word));
        if (index >= 0)
            lines.removeAt(index);
    }
    for (const char *word : kIdentity) {
        const int index = lines.indexOfName(QLatin1String(word));
        if (index >= 0)
            lines.removeAt(index);
    }
}

void TKXDBConnectionObject::pBeforeRead() { SetbLoading(true); }
void TKXDBConnectionObject::pAfterRead() { SetbLoading(false); }
void TKXDBConnectionObject::pAfterWrite(bool) {}
void TKXDBConnectionObject::pBeforeWrite(bool &) {}
void TKXDBConnectionObject::pAfterDelete() {}
void TKXDBConnectionObject::pBeforeDelete() {}
void TKXDBConnectionObject::OnDBInterfaceChanged() {}

#include "moc_TKXDBConnectionObject.cpp"
