// Entering a project through the model the way the pages do: what "new" adds to a list, a circuit of a class
// from the circuits' menu, a zone's lighting domain, elements, carriers, generators and what joins circuits to
// units and zones. Shared by the sample and the tutorial project; each helper answers nil where the model
// refused, and the caller says what failed.
#pragma once

#include "TKXEnergySource.h"
#include "TKXEnergySources.h"
#include "TKXLanguageObject.h"
#include "TQDBuilding.h"
#include "TQDBuildingPart.h"
#include "TQDCircuit.h"
#include "TQDCircuitEmission.h"
#include "TQDConstructionElement.h"
#include "TQDConstructionElementsDB.h"
#include "TQDGenerationUnit.h"
#include "TQDGenerator.h"
#include "TQDLighteningDomain.h"
#include "TQDObjectFactory.h"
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

inline TQDBasicCircuit *addCircuit(TQDCircuitContainer *circuits, const char *className)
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

// The artificial light of the zone's lighting domain, where the lamps are entered.
inline TQDLighteningArtificialLight *artificialLightOf(TQDLighteningDomain *domain)
{
    TQDLight *lights = domain ? domain->oGetLight() : nullptr;
    return lights ? lights->oGetChildOfClass<TQDLighteningArtificialLight>(true) : nullptr;
}

// A zone heated by static systems, its volumes from the floor area and the storey height: the gross volume
// takes half a metre of ceiling more.
inline void setHeatedZoneSize(TQDZone *zone, double area, double storeyHeight)
{
    zone->SetnA_NGF(TKXCurrency(area));
    zone->SetnV(TKXCurrency(area * storeyHeight));
    zone->SetnV_e(TKXCurrency(area * (storeyHeight + 0.5)));
    zone->SeteConditioningByStaticSystems(KXEnums::QDConditioning::Heated);
}

// An element of the building bounding the zone, with its area and U-value; it borders the outside air unless
// it is a floor slab on the ground. The name, when given, comes first, as the element page takes it.
inline TQDConstructionElement *addElement(TQDBuilding *building, TQDZone *zone, KXEnums::QDConstructionType type,
                                          double area, double u, const QString &name = QString())
{
    auto *element = TQDConstructionElementsDB::oAddConstructionElement(building, nullptr);
    if (!element)
        return nullptr;
    if (!name.isEmpty())
        element->SetaName(name);
    element->SeteConstructionType(type);
    element->SetaAdjacentToZoneGUID(zone->GetaGUID());
    if (type != KXEnums::QDConstructionType::FloorSlabOnGround)
        element->SeteAdjacentTo(KXEnums::QDAdjacentTo::OutsideAir);
    element->SetnArea(TKXCurrency(area));
    element->SetnUWert(TKXCurrency(u));
    return element;
}

// A carrier of the building with its kernel identity, primary energy factors (total and non-renewable, the
// latter also the one the calculation takes) and calorific ratio.
inline TKXEnergySource *addCarrier(TQDObjectFactory *context, TKXEnergySources *sources, const QString &name,
                                   const char *kernelId, double fpTotal, double fpNonRenewable, double hsHi)
{
    auto *source = context->oCreate<TKXEnergySource>(QString(), sources);
    if (!source)
        return nullptr;
    source->SetaName(name);
    source->SetaKernelIDConst(QString::fromLatin1(kernelId));
    source->SetnF_p_Total(TKXCurrency(fpTotal));
    source->SetnF_p_notRenewable(TKXCurrency(fpNonRenewable));
    source->SetnF_p(TKXCurrency(fpNonRenewable));
    source->SetnF_HS_HI(TKXCurrency(hsHi));
    // A source made in its list gets no kernel counterpart by itself (the condition is checked before the
    // list holds it), so it is announced once it stands there.
    if (!source->oGetKernelObject())
        context->pCreateKernelObject(source);
    return source;
}

// What "new" adds to the unit's generators, of that kind.
inline TQDGeneratorHeat *addGenerator(TQDBasicGU *unit, KXEnums::QDGenerationType type, TKXLanguageObject *language)
{
    auto *made = qobject_cast<TQDGeneratorHeat *>(added(unit->oGetGenerators(), language));
    if (made)
        made->SeteGenerationType(type);
    return made;
}

// The circuit fed by the unit alone.
inline TQDLinkedGenerator *linkUnit(TQDObjectFactory *context, TQDBasicCircuit *circuit, TQDBasicGU *unit)
{
    auto *made = context->oCreate<TQDLinkedGenerator>(QString(), circuit->oGetChildOfClass<TQDLinkedGUs>(true));
    if (made) {
        made->SetaLinkedGuid(unit->GetaGUID());
        made->SetnRate(TKXCurrency(100.0));
    }
    return made;
}

// What "new" adds to the circuit's emissions, covering the zone's whole demand.
inline TQDCircuitEmission *addEmission(TQDBasicCircuit *circuit, TQDZone *zone, TKXLanguageObject *language)
{
    auto *made = qobject_cast<TQDCircuitEmission *>(added(circuit->oGetChildList("TQDCircuitEmissions"), language));
    if (made) {
        made->SetaDemandZone(zone->GetaGUID());
        made->SetnContribution(TKXCurrency(100.0));
    }
    return made;
}

} // namespace modelentry
