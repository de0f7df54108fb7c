#include "AssistantZoning.h"

#include "TQDBuilding.h"
#include "TQDZone.h"
#include "TQDZones.h"
#include "TVLBuildingPart.h"
#include "TVLConstruction.h"
#include "TVLProject.h"

AssistantZoning::AssistantZoning(TVLProject *project) : m_project(project) {}

QString AssistantZoning::strNewZoneText()
{
    return QStringLiteral("Neue Zone");
}

TQDBuilding *AssistantZoning::oGetCurrentBuilding() const
{
    return assistantBuildingOf(m_project);
}

QList<TQDZone *> AssistantZoning::zones() const
{
    TQDBuilding *building = oGetCurrentBuilding();
    TQDZones *list = building ? building->oGetZones() : nullptr;
    return list ? list->zones() : QList<TQDZone *>();
}

QStringList AssistantZoning::zoneNames() const
{
    QStringList names;
    for (TQDZone *zone : zones())
        names.append(zone->GetaName());
    names.append(strNewZoneText());
    return names;
}

TQDZone *AssistantZoning::oZoneAt(int row) const
{
    const QList<TQDZone *> list = zones();
    return row >= 0 && row < list.size() ? list.at(row) : nullptr;
}

TQDZone *AssistantZoning::oActivate(int row)
{
    const QList<TQDZone *> before = zones();
    if (row != before.size())
        return oZoneAt(row);
    TQDBuilding *building = oGetCurrentBuilding();
    TQDZones *list = building ? building->oGetZones() : nullptr;
    if (!list)
        return nullptr;
    // The add command may refuse (one zone only in the simplified procedure); it tells the user why.
    list->OnAddChild(nullptr);
    const QList<TQDZone *> after = list->zones();
    return after.size() > before.size() ? after.constLast() : nullptr;
}

void AssistantZoning::pTranslate(TVLBuildingPart *part) const
{
    if (part)
        part->pTranslatePart(oGetCurrentBuilding());
}
