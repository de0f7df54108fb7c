#include "ProjectEnergySources.h"

#include "ProjectServiceOf.h"
#include "TKXEnergySource.h"
#include "VariantRoles.h"

ProjectEnergySources *ProjectEnergySources::of(const TKXBusinessObject *object)
{
    return projectServiceOf<ProjectEnergySources>(object);
}

TKXEnergySources *ProjectEnergySources::oGetEnergySources() const
{
    BuildingRole *building = oGetBuilding();
    TKXBusinessObject *object = building ? building->oBuildingObject() : nullptr;
    return object ? object->oGetChildOfClass<TKXEnergySources>(true) : nullptr;
}

void ProjectEnergySources::pGetEnergySources(TKXEnergySources::EntryList &list, int category, bool master,
                                             const QSet<int> &calculations) const
{
    if (TKXEnergySources *sources = oGetEnergySources())
        sources->pGetEnergySourcesFiltered(list, category, calculations, master);
}

void ProjectEnergySources::pGetMasterEnergySources(TKXEnergySources::EntryList &list,
                                                   const QSet<int> &calculations) const
{
    if (TKXEnergySources *sources = oGetEnergySources())
        sources->pGetEnergySourcesByCalculation(list, calculations, true);
}

TKXEnergySource *ProjectEnergySources::oGetEnergySource(const QString &guid) const
{
    TKXEnergySources *sources = oGetEnergySources();
    return sources ? sources->oGetEnergySourceByGUID(guid) : nullptr;
}

TKXEnergySource *ProjectEnergySources::oGetEnergySourceByKernelID(const QString &kernelID) const
{
    TKXEnergySources *sources = oGetEnergySources();
    return sources ? sources->oGetEnergySourceByKernelID(kernelID) : nullptr;
}

QString ProjectEnergySources::strGetEnergySourceGUID(const QString &kernelID) const
{
    TKXEnergySource *source = oGetEnergySourceByKernelID(kernelID);
    return source ? source->GetaGUID() : QString();
}

TKXEnergySource *ProjectEnergySources::oGetProjectEnergySource(const QString &guid)
{
    TKXEnergySources *sources = oGetEnergySources();
    if (!sources)
        return nullptr;
    TKXEnergySource *source = sources->oGetEnergySourceByGUID(guid);
    return source ? sources->oGetProjectCopy(source) : nullptr;
}
