#include "ResultGroups.h"

#include <algorithm>
#include <utility>

void ResultGroups::pFill(TQDObjectResults *group, const QString &name,
                         std::initializer_list<TKXBusinessObject *> entries)
{
    group->SetaName(name);
    for (TKXBusinessObject *entry : entries) {
        if (!entry)
            continue;
        // Listing a result must not make the group its parent; a group listed in another one gets it.
        const bool isGroup = std::find(m_all.cbegin(), m_all.cend(), entry) != m_all.cend();
        const bool keepsNoParent = !entry->oParent() && !isGroup;
        group->pAddChild(entry);
        if (keepsNoParent)
            entry->SetoParent(nullptr);
    }
    m_all.append(group);
}

void ResultGroups::pFree()
{
    m_topLevel.clear();
    const auto groups = std::exchange(m_all, {});
    for (TQDObjectResults *group : groups)
        group->Free();
}
