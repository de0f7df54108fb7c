#pragma once

#include "CurrentBuilding.h"
#include "TKXEnergySources.h"

#include <QSet>

class BuildingRole;
class TKXBusinessObject;
class TKXEnergySource;

// The energy sources of the open project's current building: the carriers its list offers by category and
// calculation kind, look-ups by GUID and kernel identifier, and the project's own copies of master carriers.
// A service of the project context; everything answers nil or nothing without a building or a list.
class ProjectEnergySources
{
public:
    // The sources are those of the building the context names current.
    explicit ProjectEnergySources(const CurrentBuilding &context) : m_context(context) {}
    ProjectEnergySources(const ProjectEnergySources &) = delete;
    ProjectEnergySources &operator=(const ProjectEnergySources &) = delete;

    // The service of the object's project; nil for an object outside an open project.
    static ProjectEnergySources *of(const TKXBusinessObject *object);

    TKXEnergySources *oGetEnergySources() const;
    // Lists are name and carrier pairs; calculation kinds 0 to 7 can match.
    void pGetEnergySources(TKXEnergySources::EntryList &list, int category, bool master,
                           const QSet<int> &calculations) const;
    void pGetMasterEnergySources(TKXEnergySources::EntryList &list, const QSet<int> &calculations) const;
    TKXEnergySource *oGetEnergySource(const QString &guid) const;
    TKXEnergySource *oGetEnergySourceByKernelID(const QString &kernelID) const;
    QString strGetEnergySourceGUID(const QString &kernelID) const;
    // The project's copy of the carrier with the GUID, made when the project has none; nil when no carrier
    // has the GUID. The caller points its reference to the copy's aGUID, so the next call finds the copy.
    TKXEnergySource *oGetProjectEnergySource(const QString &guid);

private:
    // The building whose sources are meant: the current variant's.
    BuildingRole *oGetBuilding() const { return m_context.oGetBuilding(); }

    const CurrentBuilding &m_context;
};
