#pragma once

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>

class TKXBusinessObject;

// GUID text -> model object (not owned), in registration order. A building keeps one per kind; links
// between the objects of a building are resolved through them. An empty or unknown GUID finds nothing, and
// an object freed meanwhile reads as absent. Look-ups by GUID and by object are keyed, so registering and
// finding cost the same in a building of thousands of objects.
class GuidRegistry
{
public:
    enum Kind { Zones, Domains, Circuits, GenerationUnits, Generators, CombinedGenerators, KindCount };

    // Adds the object under its GUID unless the object is there already; false then.
    bool bAdd(const QString &guid, TKXBusinessObject *object);
    // Index of the object, -1 when absent.
    int iIndexOf(const TKXBusinessObject *object) const;
    bool bRemove(const TKXBusinessObject *object);
    bool bRemoveGUID(const QString &guid);
    TKXBusinessObject *oFind(const QString &guid) const;
    // The registered objects that still exist, in order.
    QList<TKXBusinessObject *> objects() const;
    int iCount() const { return int(m_entries.size()); }
    void clear();

private:
    struct Entry
    {
        QString guid;
        QPointer<TKXBusinessObject> object;
    };
    void removeAt(int index);

    QList<Entry> m_entries;
    // Index in m_entries by object address; an entry counts only while its object is alive (an address may
    // be reused once the object is freed).
    QHash<const TKXBusinessObject *, int> m_byObject;
    // Indexes in m_entries by GUID, ascending.
    QHash<QString, QList<int>> m_byGUID;
};
