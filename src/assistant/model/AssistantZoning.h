#pragma once

#include <QList>
#include <QPointer>
#include <QStringList>

class TQDBuilding;
class TQDZone;
class TVLBuildingPart;
class TVLProject;

// The zoning of the assistant's parts against the current building: the zone list to choose from (the
// building's zones and, last, an entry that adds one), and the translation of one part alone. A part
// and its levels are given their zone by the part's pSetZone.
class AssistantZoning
{
public:
    explicit AssistantZoning(TVLProject *project);

    // The building the assistant works on: its variant's, else the context's current one; nil without.
    TQDBuilding *oGetCurrentBuilding() const;

    // The zones' names in list order, then "Neue Zone".
    QStringList zoneNames() const;
    // The zone of the row; nil for the new-zone entry and rows outside the list.
    TQDZone *oZoneAt(int row) const;
    // Activating a row of the list: the new-zone entry adds a zone through the zones' own add command and
    // answers it; any other row answers its zone.
    TQDZone *oActivate(int row);

    // Translates the part alone into the current building's elements.
    void pTranslate(TVLBuildingPart *part) const;

    static QString strNewZoneText();

private:
    QList<TQDZone *> zones() const;

    QPointer<TVLProject> m_project;
};
