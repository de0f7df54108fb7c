#include "GuidRegistry.h"

#include "TKXBusinessObject.h"

bool GuidRegistry::bAdd(const QString &guid, TKXBusinessObject *object)
{
    if (!object || iIndexOf(object) >= 0)
        return false;
    m_entries.append({guid, object});
    return true;
}

int GuidRegistry::iIndexOf(const TKXBusinessObject *object) const
{
    for (int i = 0; i < m_entries.size(); ++i)
        if (m_entries.at(i).object.data() == object)
            return i;
    return -1;
}

bool GuidRegistry::bRemove(const TKXBusinessObject *object)
{
    const int index = object ? iIndexOf(object) : -1;
    if (index < 0)
        return false;
    m_entries.removeAt(index);
    return true;
}

bool GuidRegistry::bRemoveGUID(const QString &guid)
{
    if (guid.isEmpty())
        return false;
    for (int i = 0; i < m_entries.size(); ++i)
        if (m_entries.at(i).guid == guid) {
            m_entries.removeAt(i);
            return true;
        }
    return false;
}

TKXBusinessObject *GuidRegistry::oFind(const QString &guid) const
{
    if (guid.isEmpty())
        return nullptr;
    for (const Entry &entry : m_entries)
        if (entry.guid == guid && entry.object)
            return entry.object.data();
    return nullptr;
}

QList<TKXBusinessObject *> GuidRegistry::objects() const
{
    QList<TKXBusinessObject *> result;
    for (const Entry &entry : m_entries)
        if (entry.object)
            result.append(entry.object.data());
    return result;
}
