// Classes of the libraries above the model (results, economic efficiency, assistant, technic helper, summer
// heat protection, structure viewer) are matched by name, the consumption survey and the offers by the role
// their registration gives them: their nodes appear as soon as their classes register and their objects exist.

#include "ProjectNavigator.h"

#include "ProjectGuidIndex.h"
#include "ProjectServices.h"
#include "ProjectServiceOf.h"

#include "ModelClassNames.h"
#include "VariantRoles.h"
#include "TQDConstructionElement.h"
#include "TQDZone.h"
#include "ClassIdentity.h"
#include "NodePathRules.h"

#include <initializer_list>

namespace {

using ModelClassNames::bInherits;
using ModelClassNames::bIsExactly;

// Classes that always get a node, also when they belong to no variant.
constexpr const char *kProjectWideClasses[] = {"TQDProjectGeneral", "TQDProjectData", "TQDConsumptionSurvey"};

// Classes that never get a node.
constexpr const char *kNeverClasses[] = {"TQDInfos", "TQDInfo", "TQDVariant"};

// Classes whose objects get a node (exactly these classes).
constexpr const char *kNavigableClasses[] = {
    "TQDBuilding",
    "TQDRefBuilding",
    "TQDZones",
    "TQDZone",
    "TQDConstructionElements",
    "TQDLightening",
    "TQDVentilation",
    "TQDZoneResults",
    "TKXWBGeometry",
    "TQDTechnic",
    "TQDCircuits",
    "TQDGenerationUnits",
    "TQDCircuitsTechnic",
    "TQDResults",
    "TQDDetailResults",
    "TQDStructurViewer",
    "TQDResultsGeneral",
    "TQDResultsGeneralEnEV",
    "TQDResultsGeneralOverview",
    "TQDResultsRefBuilding",
    "TQDBuildingResults",
    "TQDTechnicHelper",
    "TQDTechnicHelperGUHeating",
    "TQDTechnicHelperGUHeatingDHW",
    "TQDTechnicHelperGUDHW",
    "TQDTechnicHelperGUCooling",
    "TQDTechnicHelperGUACS",
    "TQDSolarProtectionSystem",
    "TQDEconomicEfficiency",
    "TQDEERenewals",
    "TQDEEUpgradingOffers",
    "TQDEEResults",
    "TVLProjectWizard",
    "TVLBuildingPart",
};

// Classes whose descendants get a node, the classes themselves included.
constexpr const char *kNavigableBases[] = {"TQDBasicCircuits", "TQDBasicCircuit", "TQDBasicGUs", "TQDBasicGU"};

template <std::size_t N>
bool bIsExactlyOneOf(const QObject *object, const char *const (&classNames)[N])
{
    for (const char *name : classNames)
        if (bIsExactly(object, name))
            return true;
    return false;
}

bool bIsNavigable(const TKXBusinessObject *object)
{
    if (bIsExactlyOneOf(object, kProjectWideClasses))
        return true;
    if (bIsExactlyOneOf(object, kNeverClasses))
        return false;
    if (bIsExactlyOneOf(object, kNavigableClasses))
        return true;
    for (const char *base : kNavigableBases)
        if (bInherits(object, base))
            return true;
    return false;
}

// The first child of exactly the class; nil without parent or child.
TKXBusinessObject *child(const TKXDBObject *parent, const char *className)
{
    if (!parent)
        return nullptr;
    for (TKXDBObject *candidate : parent->children())
        if (bIsExactly(candidate, className))
            return qobject_cast<TKXBusinessObject *>(candidate);
    return nullptr;
}

// The nearest object above the object whose class is or derives from one of the classes; nil for none.
TKXBusinessObject *ancestor(const TKXDBObject *object, std::initializer_list<const char *> classNames)
{
    for (TKXDBObject *above = object ? object->oParent() : nullptr; above; above = above->oParent())
        for (const char *name : classNames)
            if (bInherits(above, name))
                return qobject_cast<TKXBusinessObject *>(above);
    return nullptr;
}

bool bInheritsOneOf(const QObject *object, std::initializer_list<const char *> classNames)
{
    for (const char *name : classNames)
        if (bInherits(object, name))
            return true;
    return false;
}

// Every object of exactly the class below the object, depth first in child order.
void collect(const TKXDBObject *parent, const char *className, QList<TKXBusinessObject *> &found)
{
    if (!parent)
        return;
    for (TKXDBObject *candidate : parent->children()) {
        if (bIsExactly(candidate, className))
            if (auto *business = qobject_cast<TKXBusinessObject *>(candidate))
                found.append(business);
        collect(candidate, className, found);
    }
}

} // namespace

ProjectNavigator::ProjectNavigator(const ProjectContextOptions &options, const Context &context,
                                   const ProjectGuidIndex &guidIndex)
    : m_options(options), m_context(context), m_guidIndex(guidIndex)
{
}

ProjectNavigator *ProjectNavigator::of(const TKXBusinessObject *object)
{
    return projectServiceOf<ProjectNavigator>(object);
}

void ProjectNavigator::pAddVariantNavigation(TKXBusinessObject *variant)
{
    m_navigationVariants.append(variant);
    m_options.navigation->pAddVariantNavigation(variant);
}

void ProjectNavigator::pRemoveVariantNavigation(TKXBusinessObject *variant)
{
    m_navigationVariants.removeAll(variant);
    m_options.navigation->pRemoveVariantNavigation(variant);
}

int ProjectNavigator::iVariantIndexOf(const TKXDBObject *object) const
{
    VariantsRole *variants = m_context.oGetVariants();
    if (!variants || !object)
        return -1;
    for (const TKXDBObject *above = object->oParent(); above; above = above->oParent())
        if (auto *variant = dynamic_cast<const VariantRole *>(above)) {
            for (int i = 0; i < variants->iVariantCount(); ++i)
                if (variants->oVariantAt(i) == variant)
                    return i;
            return -1;
        }
    return -1;
}

TKXBusinessObject *ProjectNavigator::oNavigationVariant(int variantIndex) const
{
    VariantsRole *variants = m_context.oGetVariants();
    if (!m_options.navigation || !variants || variantIndex < 0 || variantIndex >= variants->iVariantCount())
        return nullptr;
    VariantRole *role = variants->oVariantAt(variantIndex);
    TKXBusinessObject *variant = role ? role->oVariantObject() : nullptr;
    for (const auto &known : m_navigationVariants)
        if (variant && known.data() == variant)
            return variant;
    return nullptr;
}

void ProjectNavigator::pAddToNavigation(TKXBusinessObject *object, TKXBusinessObject *parent, int variantIndex,
                                        bool flag)
{
    if (!object || !m_options.navigation || m_navigationVariants.isEmpty())
        return;
    const int index = variantIndex == -1 ? iVariantIndexOf(object) : variantIndex;
    TKXBusinessObject *variant = oNavigationVariant(index);
    if (!variant || !bIsNavigable(object))
        return;
    m_options.navigation->pAddNavigationNode(variant, object, parent, flag);
}

void ProjectNavigator::pBuildNavigation()
{
    VariantsRole *variants = m_context.oGetVariants();
    if (!variants)
        return;
    // Collected first: a tree may be given nodes of objects it makes, but never a new variant.
    QList<QPointer<TKXBusinessObject>> list;
    for (int i = 0; i < variants->iVariantCount(); ++i)
        if (VariantRole *variant = variants->oVariantAt(i))
            list.append(variant->oVariantObject());
    for (const auto &variant : list)
        if (variant)
            pBuildVariantNavigation(variant);
}

void ProjectNavigator::pBuildVariantNavigation(TKXBusinessObject *variantObject)
{
    VariantsRole *variants = m_context.oGetVariants();
    if (!variants)
        return;
    int index = -1;
    if (!variantObject) {
        index = variants->iGetCurrentIndex();
    } else {
        for (int i = 0; i < variants->iVariantCount(); ++i)
            if (VariantRole *candidate = variants->oVariantAt(i); candidate && candidate->oVariantObject() == variantObject)
                index = i;
    }
    TKXBusinessObject *variant = oNavigationVariant(index);
    if (!variant)
        return;
    m_options.navigation->pClearNavigation(variant);

    const int kind = m_context.GeteProjectType(0);
    if (kind >= 3 && kind <= 5 && m_options.desktop && !m_kindCommandsHidden) {
        m_kindCommandsHidden = true;
        m_options.desktop->pHideImportAndReportCommands();
    }

    TKXBusinessObject *building = child(variant, "TQDBuilding");
    TKXBusinessObject *zones = child(building, "TQDZones");
    TKXBusinessObject *refBuilding = child(variant, "TQDRefBuilding");
    TKXBusinessObject *generalResults = child(variant, "TQDResultsGeneral");
    const bool withAssistant = m_context.GeteAssistentType(0) == 2;
    const auto add = [&](TKXBusinessObject *object, TKXBusinessObject *parent = nullptr) {
        if (object)
            pAddToNavigation(object, parent, index, true);
    };

    const auto commonHead = [&] {
        add(m_context.oGetProjectGeneral());
        add(m_context.oGetProjectData());
        for (TKXDataObject *object : m_context.projectObjects())
            if (NodePathRules::bIs(object, ModelRoles::ConsumptionSurvey)) {
                add(qobject_cast<TKXBusinessObject *>(object));
                break;
            }
        add(building);
    };
    const auto assistant = [&] {
        if (!withAssistant)
            return;
        TKXBusinessObject *wizard = child(variant, "TVLProjectWizard");
        add(wizard, building);
        QList<TKXBusinessObject *> parts;
        collect(wizard, "TVLBuildingPart", parts);
        for (TKXBusinessObject *part : parts)
            add(part);
    };
    const auto technicHelper = [&] { pAddTechnicHelperToNavigation(child(building, "TQDTechnicHelper"), index); };
    const auto resultsBelowDetails = [&] {
        TKXBusinessObject *details = child(building, "TQDDetailResults");
        add(details);
        add(refBuilding);
        add(child(generalResults, "TQDResultsGeneralOverview"), details);
        add(child(generalResults, "TQDResultsGeneralEnEV"), details);
    };
    const auto generalResultNodes = [&] {
        add(generalResults);
        add(child(generalResults, "TQDResultsGeneralOverview"));
        add(child(generalResults, "TQDResultsGeneralEnEV"));
    };

    switch (kind) {
    case 1:
    case 2: {
        commonHead();
        assistant();
        TKXBusinessObject *firstZone = nullptr;
        if (zones)
            for (TKXDBObject *candidate : zones->children())
                if (bIsExactlyA<TQDZone>(candidate)) {
                    firstZone = qobject_cast<TKXBusinessObject *>(candidate);
                    break;
                }
        add(child(firstZone, "TQDConstructionElements"), building);
        // The zone is not listed: its simple geometry stands below the building as well.
        add(child(firstZone, "TKXWBGeometry"), building);
        technicHelper();
        pAddEconomicEfficiencyToNavigation(index);
        generalResultNodes();
        break;
    }
    case 3:
        commonHead();
        assistant();
        pAddZonesToNavigation(zones, index, true);
        if (withAssistant)
            technicHelper();
        pAddTechnicsToNavigation(variant, index);
        add(child(building, "TQDDetailResults"));
        add(refBuilding);
        add(child(refBuilding, "TQDResultsRefBuilding"));
        generalResultNodes();
        break;
    case 4:
        commonHead();
        add(child(building, "TQDStructurViewer"));
        add(child(building, "TQDSolarProtectionSystem"));
        pAddZonesToNavigation(zones, index, true);
        pAddTechnicsToNavigation(variant, index);
        resultsBelowDetails();
        break;
    case 5:
        commonHead();
        add(child(building, "TQDStructurViewer"));
        assistant();
        pAddZonesToNavigation(zones, index, false);
        pAddTechnicsToNavigation(variant, index);
        resultsBelowDetails();
        break;
    default:
        break;
    }
    if (m_options.resultViews) {
        m_options.resultViews->pRefreshResultInspector();
        m_options.resultViews->pRefreshResultDiagram();
    }
}

void ProjectNavigator::pAddZonesToNavigation(TKXBusinessObject *zones, int variantIndex, bool withFolder)
{
    if (!zones)
        return;
    if (withFolder)
        pAddToNavigation(zones, nullptr, variantIndex);
    for (TKXDBObject *candidate : QList<TKXDBObject *>(zones->children())) {
        auto *zone = qobject_cast<TKXBusinessObject *>(candidate);
        if (!zone || !bIsExactlyA<TQDZone>(zone))
            continue;
        pAddToNavigation(zone, nullptr, variantIndex);
        pAddToNavigation(child(zone, "TQDConstructionElements"), nullptr, variantIndex);
        // Residential zones have no lighting of their own; their simple geometry stands below them.
        if (!zone->property("bIsResidental").toBool())
            pAddToNavigation(child(zone, "TQDLightening"), nullptr, variantIndex);
        pAddToNavigation(child(zone, "TKXWBGeometry"), nullptr, variantIndex);
        pAddToNavigation(child(zone, "TQDVentilation"), nullptr, variantIndex);
        pAddToNavigation(child(zone, "TQDZoneResults"), nullptr, variantIndex);
    }
}

void ProjectNavigator::pAddTechnicsToNavigation(TKXBusinessObject *variant, int variantIndex)
{
    TKXBusinessObject *technic = child(child(variant, "TQDBuilding"), "TQDTechnic");
    if (!technic)
        return;
    pAddToNavigation(technic, nullptr, variantIndex);
    TKXBusinessObject *units = child(technic, "TQDGenerationUnits");
    pAddToNavigation(units, nullptr, variantIndex);
    for (const char *list : {"TQDGUsHeating", "TQDGUsDHW", "TQDGUsCooling", "TQDGUsACS"})
        pAddListToNavigation(child(units, list), variantIndex);
    TKXBusinessObject *circuits = child(technic, "TQDCircuits");
    pAddToNavigation(circuits, nullptr, variantIndex);
    for (const char *list : {"TQDCircuitsHeat", "TQDCircuitsDHW", "TQDCircuitsCold", "TQDCircuitsHeatAir", "TQDCircuitsColdAir"})
        pAddListToNavigation(child(circuits, list), variantIndex);
    TKXBusinessObject *technicCircuits = child(technic, "TQDCircuitsTechnic");
    pAddToNavigation(technicCircuits, nullptr, variantIndex);
    for (const char *list : {"TQDCircuitsHeatWaterAC", "TQDCircuitsColdWaterAC", "TQDCircuitsHeatWaterChiller"})
        pAddListToNavigation(child(technicCircuits, list), variantIndex);
}

void ProjectNavigator::pAddTechnicHelperToNavigation(TKXBusinessObject *helper, int variantIndex)
{
    if (!helper)
        return;
    pAddToNavigation(helper, nullptr, variantIndex);
    for (TKXDBObject *list : QList<TKXDBObject *>(helper->children())) {
        pAddToNavigation(qobject_cast<TKXBusinessObject *>(list), nullptr, variantIndex);
        for (TKXDBObject *entry : QList<TKXDBObject *>(list->children()))
            pAddToNavigation(qobject_cast<TKXBusinessObject *>(entry), nullptr, variantIndex);
    }
}

void ProjectNavigator::pAddEconomicEfficiencyToNavigation(int variantIndex)
{
    TKXBusinessObject *efficiency = m_context.oGetEconomicEfficiency();
    if (!efficiency)
        return;
    pAddToNavigation(efficiency, nullptr, variantIndex);
    if (TKXBusinessObject *offers = child(efficiency, "TQDEEUpgradingOffers")) {
        pAddToNavigation(offers, nullptr, variantIndex);
        // Offered one by one; the single offers have no node of their own (their class is not navigable).
        for (TKXDBObject *offer : QList<TKXDBObject *>(offers->children()))
            if (NodePathRules::bIs(offer, ModelRoles::UpgradingOffer))
                pAddToNavigation(qobject_cast<TKXBusinessObject *>(offer), nullptr, variantIndex);
    }
    pAddToNavigation(child(efficiency, "TQDEERenewals"), nullptr, variantIndex);
    pAddToNavigation(child(efficiency, "TQDEEResults"), nullptr, variantIndex);
}

void ProjectNavigator::pAddListToNavigation(TKXBusinessObject *list, int variantIndex)
{
    if (!list || list->children().isEmpty())
        return;
    pAddToNavigation(list, nullptr, variantIndex);
    for (TKXDBObject *entry : QList<TKXDBObject *>(list->children()))
        pAddToNavigation(qobject_cast<TKXBusinessObject *>(entry), nullptr, variantIndex);
}

// ---- selection ----------------------------------------------------------------------------------------------

TKXBusinessObject *ProjectNavigator::oNavigationTarget(TKXBusinessObject *object) const
{
    if (bIsExactlyA<TQDConstructionElement>(object)) {
        // The folder of the zone the element borders on; an element of no zone selects nothing.
        const QString guid = object->property("aAdjacentToZoneGUID").toString();
        for (const TKXDBObject *above = object->oParent(); above; above = above->oParent()) {
            const auto *registries = m_guidIndex.oRegistriesOf(qobject_cast<const TKXBusinessObject *>(above));
            if (!registries)
                continue;
            TKXBusinessObject *zone = (*registries)[GuidRegistry::Zones].oFind(guid);
            return child(zone, "TQDConstructionElements");
        }
        return nullptr;
    }
    if (bInheritsOneOf(object, {"TQDGenerator", "TQDGeneratorTypeBasic"}))
        if (TKXBusinessObject *unit = ancestor(object, {"TQDBasicGU"}))
            return unit;
    if (bInheritsOneOf(object, {"TQDCircuitDistribution", "TQDCircuitDistributionBasic"}))
        if (TKXBusinessObject *circuit = ancestor(object, {"TQDBasicCircuit"}))
            return circuit;
    if (bInheritsOneOf(object, {"TQDCircuitPump", "TQDCircuitPumpBasic"})) {
        if (TKXBusinessObject *circuit = ancestor(object, {"TQDBasicCircuit"}))
            return circuit;
        if (TKXBusinessObject *unit = ancestor(object, {"TQDBasicGU"}))
            return unit;
    }
    if (bInheritsOneOf(object, {"TQDCircuitPipe", "TQDCircuitPipeBasic"}))
        if (TKXBusinessObject *circuit = ancestor(object, {"TQDBasicCircuit"}))
            return circuit;
    return object;
}

void ProjectNavigator::pSelectNavigationNode(TKXBusinessObject *object)
{
    if (!object)
        return;
    VariantsRole *variants = m_context.oGetVariants();
    TKXBusinessObject *variant = variants ? oNavigationVariant(variants->iGetCurrentIndex()) : nullptr;
    if (!variant)
        return;
    if (TKXBusinessObject *target = oNavigationTarget(object))
        m_options.navigation->pSelectNavigationNode(variant, target);
}

TKXBusinessObject *ProjectNavigator::oFirstOfClassForCurrentVariant(const char *className) const
{
    VariantsRole *variants = m_context.oGetVariants();
    const int current = variants ? variants->iGetCurrentIndex() : -1;
    TKXBusinessObject *ofNoVariant = nullptr;
    for (TKXDataObject *object : m_context.projectObjects()) {
        if (!bIsExactly(object, className))
            continue;
        auto *business = qobject_cast<TKXBusinessObject *>(object);
        if (!business)
            continue;
        const int index = iVariantIndexOf(business);
        if (index == current && index >= 0)
            return business;
        if (index < 0 && !ofNoVariant)
            ofNoVariant = business;
    }
    return ofNoVariant;
}

void ProjectNavigator::pSelectResults()
{
    pSelectNavigationNode(oFirstOfClassForCurrentVariant("TQDResults"));
}

void ProjectNavigator::pSelectRefBuilding()
{
    pSelectNavigationNode(oFirstOfClassForCurrentVariant("TQDRefBuilding"));
}

void ProjectNavigator::pShowNavigationInfoAt(int x, int y)
{
    VariantsRole *variants = m_context.oGetVariants();
    if (TKXBusinessObject *variant = variants ? oNavigationVariant(variants->iGetCurrentIndex()) : nullptr)
        m_options.navigation->pShowInfoAt(variant, x, y);
}
