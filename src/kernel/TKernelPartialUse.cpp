#include "TKernelPartialUse.h"

#include "BuildingModel.h"
#include "KernelTransferRules.h"
#include "KernelValues.h"
#include "TKernelZone.h"
#include "TQDKernelProfile.h"
#include "TQDPartialUse.h"
#include "TQDZone.h"

TKernelPartialUse::TKernelPartialUse(TKXBusinessObject *modelObject, QObject *owner) : TKernelObject(modelObject, owner)
{
}

din18599::Zone *TKernelPartialUse::oGetKernelZone() const
{
    const TQDObject *zone = kerneltransfer::oFindOwner<TQDZone>(oGetDomainObject());
    auto *transfer = zone ? dynamic_cast<TKernelZone *>(zone->oGetKernelObject()) : nullptr;
    return transfer ? transfer->oGetKernelZone() : nullptr;
}

din18599::KernelElement *TKernelPartialUse::oGetKernelElement() const
{
    din18599::Zone *zone = oGetKernelZone();
    return zone ? zone->usage().child(GetaElementID().toStdString()) : nullptr;
}

void TKernelPartialUse::pCreateKernelObject()
{
    auto *use = qobject_cast<TQDPartialUse *>(oGetModelObject());
    din18599::Zone *zone = oGetKernelZone();
    if (!use || !zone || oGetKernelElement())
        return;
    zone->createPartialUse(GetaElementID().toStdString(), use->GetaName().toStdString(),
                           kernelvalue::toKernel(use->GetnPartialUseArea()), use->GetaProfileID().toStdString());
}

void TKernelPartialUse::pTransferData()
{
    auto *use = qobject_cast<TQDPartialUse *>(oGetModelObject());
    if (!use)
        return;
    if (!oGetKernelElement())
        pCreateKernelObject();
    din18599::KernelElement *entry = oGetKernelElement();
    if (!entry)
        return;
    if (TQDKernelProfile *profile = use->oGetProfile())
        entry->setText(din18599::partialusekey::profile, profile->GetstrObjectID().toStdString());
    entry->setName(use->GetaName().toStdString());
    entry->setNumber(din18599::partialusekey::area, kernelvalue::toKernel(use->GetnPartialUseArea()));
}

void TKernelPartialUse::pRemoveFromKernel()
{
    TKernelObject::pRemoveFromKernel();
    if (din18599::Zone *zone = oGetKernelZone())
        zone->removePartialUse(GetaElementID().toStdString());
}

#include "moc_TKernelPartialUse.cpp"
