// The zone's residential profile and the copy of a zone.

#include "CalculatorList.h"
#include "TKXBusinessObject.h"
#include "TKXObjectFactory.h"
#include "TKXWBKernelProfile.h"
#include "TQDCircuit.h"
#include "TQDVentilation.h"
#include "TQDZone.h"
#include "TQDZones.h"

void TQDZone::OnFactorySet()
{
    TQDBuildingPart::OnFactorySet();
    TKXObjectFactory *factory = oGetFactory();
    if (!factory)
        return;
    // The zone's links to the circuits that serve it.
    if (!oGetChildOfClass<TQDLinkedZones>(true))
        oCreateChild<TQDLinkedZones>();
    if (!oGetChildOfClass<TQDLinkedCircuits>(true))
        oCreateChild<TQDLinkedCircuits>();
    if (m_residentialProfile)
        return;
    // Owned by the zone but not one of its children: the tree and the zone's lists never show it.
    m_residentialProfile = factory->oCreate<TKXWBKernelProfile>();
    if (!m_residentialProfile)
        return;
    m_residentialProfile->SetoParent(this);
    m_residentialProfile->SetoZone(this);
    m_residentialProfile->SetoDBInterface(oDBInterface());
}

void TQDZone::OnDBInterfaceChanged()
{
    TQDBuildingPart::OnDBInterfaceChanged();
    if (m_residentialProfile)
        m_residentialProfile->SetoDBInterface(oDBInterface());
}

void TQDZone::OnDBPathChanged()
{
    TQDBuildingPart::OnDBPathChanged();
    // The profile's path builds on the zone's: it is found again from the new one when next read or written.
    if (m_residentialProfile)
        m_residentialProfile->pSetDBPath(QString());
}

void TQDZone::pCopyZone(QObject *)
{
    TQDZones *zones = oGetZones();
    TQDZone *copy = zones ? zones->AddNewZone() : nullptr;
    if (!copy)
        return;
    copy->pCopyFrom(this);
    // Becoming residential during the copy takes the residential standard profile: keep this zone's.
    copy->SetaProfileID(GetaProfileID());
    copy->SetaName(QStringLiteral("Kopie von ") + GetaName());
    if (TKXDBObject *demands = copy->oGetDHWDemands())
        demands->pCopyChildrenFrom(oGetDHWDemands());
    if (TKXDBObject *uses = copy->oGetPartialUses())
        uses->pCopyChildrenFrom(oGetPartialUses());
    TKXDBObject *elements = oGetConstructionElements();
    TKXDBObject *copiedElements = copy->oGetConstructionElements();
    if (elements && copiedElements)
        copiedElements->pCopyFrom(elements);
    auto *ventilation = qobject_cast<TQDVentilation *>(oGetVentilation());
    auto *copiedVentilation = qobject_cast<TQDVentilation *>(copy->oGetVentilation());
    if (ventilation && copiedVentilation)
        copiedVentilation->pCopyForZoneCopy(ventilation);
    if (m_residentialProfile && copy->m_residentialProfile)
        copy->m_residentialProfile->pCopyFrom(m_residentialProfile);
    // The area and volume lists with their rows: the copy's totals keep their reckoning.
    const struct
    {
        const char *className;
        const QString &node;
    } calculators[] = {{"TKXShapes", CalculatorLists::AreaNode},
                       {"TKXVolumes", CalculatorLists::GrossVolumeNode},
                       {"TKXVolumes", CalculatorLists::NetVolumeNode}};
    for (const auto &calculator : calculators) {
        TKXBusinessObject *source = CalculatorLists::oFind(this, calculator.className, calculator.node);
        CalculatorList *rows = CalculatorLists::asList(source);
        if (!rows || !rows->bHasRows())
            continue;
        if (TKXBusinessObject *target = CalculatorLists::oGetOrCreate(copy, calculator.className, calculator.node))
            target->pCopyChildrenFrom(source);
    }
    copy->pSave();
}
