#pragma once

#include "TKXBPBasicObject.h"
#include "TKXDBInterface.h"
#include "TKXObjectFactory.h"

// Helpers of the catalogue lists that build their entries from rows.
namespace CatalogueEntries {

// Made through the parent's factory where it has one, else owned by the parent's owner; bound like the
// parent either way.
template <class T> T *oMakeEntry(TKXBPBasicObject *parent)
{
    if (TKXObjectFactory *factory = parent->oGetFactory()) {
        T *entry = factory->oCreate<T>(QString(), nullptr);
        if (entry)
            entry->SetoDBInterface(parent->oDBInterface());
        return entry;
    }
    T *entry = kxCreate<T>(parent->parent());
    entry->SetoDBInterface(parent->oDBInterface());
    entry->pSetLanguage(parent->oGetLanguage());
    entry->SetbCreating(false);
    return entry;
}

// Freed, not removed: a reload is no removal by the user.
inline void pFreeChildren(TKXDBObject *parent)
{
    const QList<TKXDBObject *> old = parent->children();
    for (TKXDBObject *child : old)
        kxFree(child);
}

// The entry "Alle": number 0, which adding would replace by the next free number.
template <class T> T *oAddAll(TKXBPBasicObject *parent)
{
    T *all = oMakeEntry<T>(parent);
    if (!all)
        return nullptr;
    all->SetaName(QStringLiteral("Alle"));
    parent->pAddCatalogueChild(all);
    all->SetiID(0);
    return all;
}

// One entry per row, made under the parent and loaded from its row.
template <class T> void pAddRows(TKXBPBasicObject *parent, const NameValueList &lines, bool loadEach = false)
{
    for (const NameValueList::Line &line : lines.lines()) {
        if (!line.list)
            continue;
        T *entry = oMakeEntry<T>(parent);
        if (!entry)
            continue;
        entry->pLoadFromStrings(*line.list);
        parent->pAddCatalogueChild(entry);
        if (loadEach)
            entry->pLoad();
    }
}

} // namespace CatalogueEntries
