#pragma once

#include "KXProperty.h"
#include "TKXBusinessObject.h"

// A reference to another model object by its GUID, stored as a small child object. The referenced object is
// looked up on first reading and cached; the owner of a referenced object unlinks references before it
// deletes it, since the cache is not cleared when the target goes away.
class TKXLinkedObject : public TKXBusinessObject
{
    Q_OBJECT
    // The linked object, looked up on first reading.
    KX_PROPERTY_READONLY(TKXBusinessObject *, oLink)
    // A new GUID drops the cached object, looks the new one up and tells the subclass before and after.
    KX_PROPERTY_SETTER(QString, aLinkedGuid)
public:
    Q_INVOKABLE explicit TKXLinkedObject(QObject *owner = nullptr);

    // Reports the change to the factory and saves at once (not while loading, reading or being created).
    void pChanged() override;
    bool bApplyUndo(TKXUndoRecord *record) override;

protected:
    // Looks the GUID up and caches the object found (nil for none). The base searches the objects of the
    // factory; subclasses look in the dictionary of their target class in the current building.
    virtual void pResolveLink();
    virtual void OnLinkChanged() {}
    virtual void OnLinkGuidChanging(const QString &newGuid, const QString &oldGuid) {}
    void SetoLinkCache(TKXBusinessObject *object) { m_link = object; }

private:
    QPointer<TKXBusinessObject> m_link;
};

// A container of references; it does not pass notifications on.
class TKXLinkedObjects : public TKXBusinessObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKXLinkedObjects(QObject *owner = nullptr);

    // The last entry that refers to the object; nil when none does.
    TKXLinkedObject *oFindLinkTo(const TKXBusinessObject *object) const;
    void OnNotify(TKXObject *sender, quint8 code) override {}

protected:
    // A new entry is stored at once: the parent first, when it has no place in the document yet.
    void OnChildAdded(TKXDBObject *child) override;
};
