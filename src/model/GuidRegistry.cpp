#include "GuidRegistry.h"

#include "TKXBusinessObject.h"

bool GuidRegistry::bAdd(const QString &guid, TKXBusinessObject *object)
{
    if (!object || iIndexOf(object) >= 0)
        return false;
    const int index = int(m_entries.size());
    m_entries.append({guid, object});
    m_byObject.insert(object, index);
    m_byGUID[guid].append(index);
    return true;
}

int GuidRegistry::iIndexOf(const TKXBusinessObject *object) const
{
    if (!object)
        return -1;
    const auto found = m_byObject.constFind(object);
    if (found == m_byObject.constEnd() || m_entries.at(*found).object.data() != object)
        return -1;
    return *found;
}

void GuidRegistry::removeAt(int index)
{
    m_entries.removeAt(index);
    // Removing is rare (a deletion by the user): the indexes are simply built again.
    m_byObject.clear();
    m_byGUID.clear();
    for (int i = 0; i < m_entries.size(); ++i) {
        const Entry &entry = m_entries.at(i);
        if (entry.object)
            m_byObject.insert(entry.object.data(), i);
        m_byGUID[entry.guid].append(i);
    }
}

bool GuidRegistry::bRemove(const TKXBusinessObject *object)
{
    const int index = iIndexOf(object);
    if (index < 0)
        return false;
    removeAt(index);
    return true;
}

bool GuidRegistry::bRemoveGUID(const QString &guid)
{
    if (guid.isEmpty())
        return false;
    const auto found = m_byGUID.constFind(guid);
    if (found == m_byGUID.constEnd() || found->isEmpty())
        return false;
    removeAt(found->first());
    return true;
}

TKXBusinessObject *GuidRegistry::oFind(const QString &guid) const
{
    if (guid.isEmpty())
        return nullptr;
    const auto found = m_byGUID.constFind(guid);
    if (found == m_byGUID.constEnd())
        return nullptr;
    for (int index : *found)
        if (TKXBusinessObject *object = m_entries.at(index).object.data())
            return object;
    return nullptr;
}

QList<TKXBusinessObject *> GuidRegistry::objects() const
{
    QList<TKXBusinessObject *> result;
    result.reserve(m_entries.size());
    for (const Entry &entry : m_entries)
        if (entry.object)
            result.append(entry.object.data());
    return result;
}

void GuidRegistry::clear()
{
    m_entries.clear();
    m_byObject.clear();
    m_byGUID.clear();
}
