// Entering a project through the model the way the pages do: what "new" adds to a list, a circuit of a class
// from the circuits' menu, a zone's lighting domain. Shared by the sample and the tutorial project.
#pragma once

#include "TKXLanguageObject.h"
#include "TQDCircuit.h"
#include "TQDLighteningDomain.h"
#include "TQDTechnic.h"
#include "TQDZone.h"

namespace modelentry {

// What "new" adds to a list, with the language set; nil when nothing was added.
inline TKXDBObject *added(TKXDBObject *list, TKXLanguageObject *language)
{
    if (!list)
        return nullptr;
    const qsizetype before = list->children().size();
    list->OnAddChild(nullptr);
    if (list->children().size() == before)
        return nullptr;
    auto *made = qobject_cast<TKXDataObject *>(list->children().last());
    if (made && !made->oGetLanguage())
        made->pSetLanguage(language);
    return made;
}

inline TQDBasicCircuit *addCircuit(TQDCircuits *circuits, const char *className)
{
    for (const CircuitMenuItem &item : circuits->menuItems())
        if (qstrcmp(item.circuitClass, className) == 0)
            return qobject_cast<TQDBasicCircuit *>(circuits->AddCircuitOfClass(item.listClass, item.circuitClass));
    return nullptr;
}

inline TQDLighteningDomain *domainOf(TQDZone *zone)
{
    for (TKXDBObject *child : zone->oGetConstructionElements()->children())
        if (auto *domain = qobject_cast<TQDLighteningDomain *>(child))
            return domain;
    return nullptr;
}

} // namespace modelentry
