// The zone's context menu, its undo, its outside-air question and what it reads from its kernel counterpart.

#include "KernelCounterpart.h"
#include "TKXObjectFactory.h"
#include "TKXUndo.h"
#include "TQDBuilding.h"
#include "TQDKernelProfile.h"
#include "TQDPartialUse.h"
#include "TQDZone.h"
#include "TQDZones.h"

namespace {

const ZoneKernelReadOuts *readOutsOf(const TQDZone *zone)
{
    return dynamic_cast<const ZoneKernelReadOuts *>(zone->oGetKernelObject());
}

// The profile states an outside-air rate for the rule: 0 per person, 1 per area; other rules none.
bool statesOutsideAirRate(const TQDKernelProfile *profile, quint16 rule)
{
    if (!profile)
        return false;
    if (rule == 0)
        return profile->GetfV_dot_a_people() != TKXCurrency();
    if (rule == 1)
        return profile->GetfV_dot_a_area() != TKXCurrency();
    return false;
}

} // namespace

void TQDZone::pFillPopupMenu(KXPopupMenu &menu)
{
    TQDBuildingPart::pFillPopupMenu(menu);
    TQDZones *zones = oGetZones();
    if (zones)
        zones->pFillPopupMenu(menu);
    const QPointer<TQDZone> self(this);
    if (zones && zones->zones().size() > 1)
        pAddPopupItem(QStringLiteral("popMenuDelZone"), QStringLiteral("Zone löschen"), QString(), menu,
                      [self] {
                          if (self)
                              self->OnDelete(self);
                      })
            .tag = zones->iIndexOfChild(this);
    pAddPopupItem(QStringLiteral("mnItem") + QString::number(menu.count()), QStringLiteral("-"), QString(), menu, {});
    pAddPopupItem(QStringLiteral("CopyZone"), QStringLiteral("Zone kopieren"), QString(), menu, [self] {
        if (self)
            self->pCopyZone(self);
    });
}

bool TQDZone::bApplyUndo(TKXUndoRecord *record)
{
    if (!record || record->object() != this)
        return false;
    if (record->iKind() == TKXUndoRecord::ObjectAdded) {
        if (TKXDBObject *list = oParent())
            list->pRemoveChild(this);
        for (TKXDBObject *child : children())
            child->pUnlinkObservers();
        pUnlinkObservers();
        return true;
    }
    if (record->iKind() != TKXUndoRecord::ObjectDeleted)
        return false;
    TKXObjectFactory *factory = oGetFactory();
    if (!factory)
        return false;
    // The context puts the zone back into its list and its building's registry and offers it to the
    // navigation; the zone answers its GUID in the building again. Deleting it took it out of the document:
    // the list writes its zones again, so the zone is back in its place with all its parts.
    factory->bRestoreObject(record);
    if (TQDBuilding *building = oGetBuilding())
        building->pRegisterGUID(TQDBuildingContainer::GuidKind::Zone, GetaGUID(), this);
    if (TQDZones *zones = oGetZones())
        zones->pWriteAll();
    return true;
}

bool TQDZone::bHasOutsideAirRate()
{
    const quint16 rule = GeteMinExternalAirFlow();
    if (!statesOutsideAirRate(oGetProfile(), rule))
        return false;
    if (TKXDBObject *uses = oGetPartialUses())
        for (TKXDBObject *child : uses->children())
            if (auto *use = qobject_cast<TQDPartialUse *>(child))
                if (!statesOutsideAirRate(use->oGetProfile(), rule))
                    return false;
    return true;
}

TKXCurrency TQDZone::nGetKernelValue1() const
{
    const ZoneKernelReadOuts *kernel = readOutsOf(this);
    return kernel ? kernel->nGetFinalEnergy() : TKXCurrency();
}

TKXCurrency TQDZone::nGetKernelValue2() const
{
    const ZoneKernelReadOuts *kernel = readOutsOf(this);
    return kernel ? kernel->nGetNetEnergy() : TKXCurrency();
}

TKXCurrency TQDZone::nGetKernelValue3() const
{
    const ZoneKernelReadOuts *kernel = readOutsOf(this);
    return kernel ? kernel->nGetPrimaryEnergy() : TKXCurrency();
}

void TQDZone::pGetKernelValues(const TQDObject *other, TKXCurrency &supplyFlow, TKXCurrency &exhaustFlow,
                               qint32 &sharedElements, qint32 &coveredDhw) const
{
    if (const ZoneKernelReadOuts *kernel = readOutsOf(this))
        kernel->pGetPairValues(other, supplyFlow, exhaustFlow, sharedElements, coveredDhw);
}

void TQDZone::pGetRelatedZones(QStringList &lines) const
{
    if (const ZoneKernelReadOuts *kernel = readOutsOf(this))
        kernel->pReadResultArray(lines);
}
