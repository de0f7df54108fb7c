#pragma once

#include <QList>
#include <QPointer>

class TKXDBObject;

// The objects of a building whose data changed since their last transfer to the kernel, each once, in the
// order of their first change. An object freed meanwhile drops out.
class PendingTransfers
{
public:
    // False for nil or an object already waiting.
    bool bAdd(TKXDBObject *object);
    bool bRemove(const TKXDBObject *object);
    bool bContains(const TKXDBObject *object) const;
    int iCount() const;
    // Takes the first waiting object out; nil when none is left. Objects added while a caller drains the
    // list are taken in the same pass.
    TKXDBObject *oTakeFirst();
    void clear() { m_objects.clear(); }

private:
    QList<QPointer<TKXDBObject>> m_objects;
};
