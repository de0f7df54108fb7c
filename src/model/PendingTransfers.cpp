/*
 * Keeps a first-in, first-out queue of weak pointers without duplicates, in which a destroyed
 * object leaves a null entry until oTakeFirst discards it.
 */
#include "PendingTransfers.h"

#include "TKXDBObject.h"

bool PendingTransfers::bAdd(TKXDBObject *object)
{
    if (!object || bContains(object))
        return false;
    m_objects.append(object);
    return true;
}

bool PendingTransfers::bRemove(const TKXDBObject *object)
{
    // Without the null test, a null argument would match the entry of a destroyed object.
    for (int i = 0; i < m_objects.size(); ++i)
        if (object && m_objects.at(i).data() == object) {
            m_objects.removeAt(i);
            return true;
        }
    return false;
}

bool PendingTransfers::bContains(const TKXDBObject *object) const
{
    for (const auto &entry : m_objects)
        if (object && entry.data() == object)
            return true;
    return false;
}

int PendingTransfers::iCount() const
{
    int count = 0;
    // Three entries with one object destroyed count as 2.
    for (const auto &entry : m_objects)
        if (entry)
            ++count;
    return count;
}

TKXDBObject *PendingTransfers::oTakeFirst()
{
    // The entry leaves the list before the caller sees it, so bAdd can queue the same object
    // again, at the end.
    while (!m_objects.isEmpty()) {
        QPointer<TKXDBObject> first = m_objects.takeFirst();
        if (first)
            return first.data();
    }
    return nullptr;
}
