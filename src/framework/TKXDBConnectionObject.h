#pragma once

#include "TKXDBObject.h"

class TKXDBInterface;

// Persistent object that reads, writes and deletes itself through a database interface (not owned).
// Without an interface nothing is read, written or deleted.
class TKXDBConnectionObject : public TKXDBObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKXDBConnectionObject(QObject *owner = nullptr);

    TKXDBInterface *oDBInterface() const;
    void SetoDBInterface(TKXDBInterface *dbInterface);

    // Removes the identity lines (iID, aName, iMaxChildID, eClassType, aGUID) from a Name=Value list, so
    // that the rest can be loaded into another object without changing that object's identity.
    virtual void pRemoveIdentityValues(NameValueList &lines) const;

protected:
    virtual void pBeforeRead();
    virtual void pAfterRead();
    virtual void pAfterWrite(bool rewrite);
    virtual void pBeforeWrite(bool &rewrite);
    virtual void pAfterDelete();
    virtual void pBeforeDelete();
    virtual void OnDBInterfaceChanged();

    void pDBRead() override;
    void pDBWrite(bool rewrite) override;
    void pDBDelete() override;

private:
    QPointer<TKXDBInterface> m_dbInterface;
};
