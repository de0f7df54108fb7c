// The project context's look-ups of the energy sources of the current building.

#include "TKXEnergySource.h"
#include "TKXEnergySources.h"
#include "TQDObjectFactory.h"
#include "VariantRoles.h"

TKXEnergySources *TQDObjectFactory::oGetEnergySources() const
{
    BuildingRole *building = oGetBuilding();
    TKXBusinessObject *object = building ? building->oBuildingObject() : nullptr;
    return object ? object->oGetChildOfClass<TKXEnergySources>(true) : nullptr;
}

void TQDObjectFactory::pGetEnergySources(TKXEnergySources::EntryList &list, int category, bool master,
                                         const QSet<int> &calculations) const
{
    if (TKXEnergySources *sources = oGetEnergySources())
        sources->pGetEnergySourcesFiltered(list, category, calculations, master);
}

void TQDObjectFactory::pGetMasterEnergySources(TKXEnergySources::EntryList &list, const QSet<int> &calculations) const
{
    if (TKXEnergySources *sources = oGetEnergySources())
        sources->pGetEnergySourcesByCalculation(list, calculations, true);
}

TKXEnergySource *TQDObjectFactory::oGetEnergySource(const QString &guid) const
{
    TKXEnergySources *sources = oGetEnergySources();
    return sources ? sources->oGetEnergySourceByGUID(guid) : nullptr;
}

TKXEnergySource *TQDObjectFactory::oGetEnergySourceByKernelID(const QString &kernelID) const
{
    TKXEnergySources *sources = oGetEnergySources();
    return sources ? sources->oGetEnergySourceByKernelID(kernelID) : nullptr;
}

QString TQDObjectFactory::strGetEnergySourceGUID(const QString &kernelID) const
{
    TKXEnergySource *source = oGetEnergySourceByKernelID(kernelID);
    return source ? source->GetaGUID() : QString();
}

TKXEnergySource *TQDObjectFactory::oGetProjectEnergySource(const QString &guid)
{
    TKXEnergySources *sources = oGetEnergySources();
    if (!sources)
        return nullptr;
    TKXEnergySource *source = sources->oGetEnergySourceByGUID(guid);
    return source ? sources->oGetProjectCopy(source) : nullptr;
}
