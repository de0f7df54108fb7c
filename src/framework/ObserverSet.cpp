#include "ObserverSet.h"

#include "TKXObject.h"

qsizetype ObserverSet::slotOf(const TKXObject *object) const
{
    if (!object)
        return -1;
    const auto found = m_slots.constFind(object);
    if (found == m_slots.constEnd())
        return -1;
    // The address of an object freed without leaving the set may have been given to a new one.
    return m_entries[std::size_t(*found)].data() == object ? *found : -1;
}

bool ObserverSet::add(TKXObject *object)
{
    if (!object || contains(object))
        return false;
    // A stale slot under this address (its object was freed without leaving) becomes a hole.
    if (const auto stale = m_slots.constFind(object); stale != m_slots.constEnd()) {
        m_entries[std::size_t(*stale)] = nullptr;
        ++m_holes;
    }
    m_slots.insert(object, qsizetype(m_entries.size()));
    m_entries.emplace_back(object);
    return true;
}

bool ObserverSet::remove(const TKXObject *object)
{
    const qsizetype slot = slotOf(object);
    if (slot < 0)
        return false;
    m_entries[std::size_t(slot)] = nullptr;
    m_slots.remove(object);
    ++m_holes;
    if (m_holes > 16 && m_holes * 2 > qsizetype(m_entries.size()))
        compact();
    return true;
}

void ObserverSet::compact()
{
    std::vector<QPointer<TKXObject>> live;
    live.reserve(m_entries.size() - std::size_t(m_holes));
    m_slots.clear();
    for (QPointer<TKXObject> &entry : m_entries)
        if (entry) {
            m_slots.insert(entry.data(), qsizetype(live.size()));
            live.push_back(std::move(entry));
        }
    m_entries = std::move(live);
    m_holes = 0;
}

int ObserverSet::indexOf(const TKXObject *object) const
{
    const qsizetype slot = slotOf(object);
    if (slot < 0)
        return -1;
    int index = 0;
    for (qsizetype i = 0; i < slot; ++i)
        if (m_entries[std::size_t(i)])
            ++index;
    return index;
}

QList<TKXObject *> ObserverSet::objects() const
{
    QList<TKXObject *> result;
    result.reserve(qsizetype(m_entries.size()) - m_holes);
    for (const QPointer<TKXObject> &entry : m_entries)
        if (entry)
            result.append(entry.data());
    return result;
}

QList<QPointer<TKXObject>> ObserverSet::snapshot() const
{
    QList<QPointer<TKXObject>> result;
    result.reserve(qsizetype(m_entries.size()) - m_holes);
    for (const QPointer<TKXObject> &entry : m_entries)
        if (entry)
            result.append(entry);
    return result;
}

int ObserverSet::count() const
{
    int live = 0;
    for (const QPointer<TKXObject> &entry : m_entries)
        live += entry ? 1 : 0;
    return live;
}

void ObserverSet::clear()
{
    m_entries.clear();
    m_slots.clear();
    m_holes = 0;
}
