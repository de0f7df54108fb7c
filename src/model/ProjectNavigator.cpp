// Which objects get a node their classes' registrations say. The classes of the libraries above the model
// (results, economic efficiency, assistant) are found by name, the consumption survey and the offers by the
// role their registration gives them: their nodes appear as soon as their classes register and their objects
// exist.

#include "ProjectNavigator.h"

#include "EndRequest.h"
#include "ProjectGuidIndex.h"
#include "ProjectKind.h"
#include "ProjectServices.h"
#include "ProjectServiceOf.h"

#include "ModelClassNames.h"
#include "VariantRoles.h"
#include "TQDBuilding.h"
#include "TQDBuildingPart.h"
#include "TQDCircuit.h"
#include "TQDCircuitDistribution.h"
#include "TQDCircuitPipe.h"
#include "TQDCircuitPump.h"
#include "TQDConstructionElement.h"
#include "TQDGenerationUnit.h"
#include "TQDGenerator.h"
#include "TQDGeneratorParameters.h"
#include "TQDLighteningDomain.h"
#include "TQDRefBuilding.h"
#include "TQDSolarProtectionSystem.h"
#include "TQDStructurViewer.h"
#include "TQDTechnic.h"
#include "TQDTechnicHelper.h"
#include "TQDVentilation.h"
#include "TQDZone.h"
#include "TQDZoneResults.h"
#include "TQDZones.h"
#include "ClassIdentity.h"
#include "ClassRegistry.h"
#include "NodePathRules.h"

#include <initializer_list>

namespace {

// Whether an object gets a node is a fact of its class's registration (ClassFacts::navigable).
bool bIsNavigable(const TKXBusinessObject *object)
{
    return object && ClassRegistry::instance().bIsNavigable(object->metaObject());
}

// The first child of exactly the class (or a test's stand-in for it); nil without parent or child.
template <class T>
TKXBusinessObject *child(const TKXDBObject *parent)
{
    if (!parent)
        return nullptr;
    for (TKXDBObject *candidate : parent->children())
        if (bIsExactlyA<T>(candidate))
            return qobject_cast<TKXBusinessObject *>(candidate);
    return nullptr;
}

// The first child whose class has the role: a class of a library above the model, known by the role its
// registration gives it.
TKXBusinessObject *child(const TKXDBObject *parent, const char *role)
{
    if (!parent)
        return nullptr;
    for (TKXDBObject *candidate : parent->children())
        if (NodePathRules::bIs(candidate, role))
            return qobject_cast<TKXBusinessObject *>(candidate);
    return nullptr;
}

// The nearest object above the object whose class is or derives from the class; nil for none.
template <class T>
T *ancestor(const TKXDBObject *object)
{
    for (TKXDBObject *above = object ? object->oParent() : nullptr; above; above = above->oParent())
        if (auto *found = qobject_cast<T *>(above))
            return found;
    return nullptr;
}

template <class... Classes>
bool bIsOneOf(const QObject *object)
{
    return (... || qobject_cast<const Classes *>(object));
}

// Every object whose class has the role below the object, depth first in child order.
void collect(const TKXDBObject *parent, const char *role, QList<TKXBusinessObject *> &found)
{
    if (!parent)
        return;
    for (TKXDBObject *candidate : parent->children()) {
        if (NodePathRules::bIs(candidate, role))
            if (auto *business = qobject_cast<TKXBusinessObject *>(candidate))
                found.append(business);
        collect(candidate, role, found);
    }
}

// Each list of the classes below the parent with its entries, in that order.
template <class... Lists>
void addLists(ProjectNavigator &navigator, const TKXDBObject *parent, int variantIndex)
{
    (navigator.pAddListToNavigation(child<Lists>(parent), variantIndex), ...);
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
    m_navigationIndex.insert(variant, variant);
    m_options.navigation->pAddVariantNavigation(variant);
}

void ProjectNavigator::pRemoveVariantNavigation(TKXBusinessObject *variant)
{
    m_navigationVariants.removeAll(variant);
    m_navigationIndex.remove(variant);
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
    // The entry counts only while it still holds the variant: a freed variant's address may come again.
    return variant && m_navigationIndex.value(variant).data() == variant ? variant : nullptr;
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
    // Looked up once for all trees: a search of every object of the project per tree made the trees of many
    // variants grow with the square of their number.
    TKXBusinessObject *survey = oConsumptionSurvey();
    for (const auto &variant : list)
        if (variant) {
            // A program asked to end does not wait for the trees of a large project.
            EndRequest::pCheck("ProjectNavigator.pBuildNavigation");
            pBuildVariantTree(variant, survey);
        }
    pRefreshResultViews();
}

void ProjectNavigator::pBuildVariantNavigation(TKXBusinessObject *variantObject)
{
    pBuildVariantTree(variantObject, oConsumptionSurvey());
    pRefreshResultViews();
}

TKXBusinessObject *ProjectNavigator::oConsumptionSurvey() const
{
    for (TKXDataObject *object : m_context.projectObjects())
        if (NodePathRules::bIs(object, ModelRoles::ConsumptionSurvey))
            return qobject_cast<TKXBusinessObject *>(object);
    return nullptr;
}

void ProjectNavigator::pRefreshResultViews()
{
    if (m_options.resultViews) {
        m_options.resultViews->pRefreshResultInspector();
        m_options.resultViews->pRefreshResultDiagram();
    }
}

void ProjectNavigator::pBuildVariantTree(TKXBusinessObject *variantObject, TKXBusinessObject *survey)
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

    const auto kind = ProjectKind(m_context.GeteProjectType(0));
    if (bIsZonedKind(kind) && m_options.desktop && !m_kindCommandsHidden) {
        m_kindCommandsHidden = true;
        m_options.desktop->pHideImportAndReportCommands();
    }

    TKXBusinessObject *building = child<TQDBuilding>(variant);
    TKXBusinessObject *zones = child<TQDZones>(building);
    TKXBusinessObject *refBuilding = child<TQDRefBuilding>(variant);
    TKXBusinessObject *generalResults = child(variant, ModelRoles::GeneralResults);
    const bool withAssistant = m_context.GeteAssistentType(0) == 2;
    const auto add = [&](TKXBusinessObject *object, TKXBusinessObject *parent = nullptr) {
        if (object)
            pAddToNavigation(object, parent, index, true);
    };

    const auto commonHead = [&] {
        add(m_context.oGetProjectGeneral());
        add(m_context.oGetProjectData());
        add(survey);
        add(building);
    };
    const auto assistant = [&] {
        if (!withAssistant)
            return;
        TKXBusinessObject *wizard = child(variant, ModelRoles::Assistant);
        add(wizard, building);
        QList<TKXBusinessObject *> parts;
        collect(wizard, ModelRoles::AssistantPart, parts);
        for (TKXBusinessObject *part : parts)
            add(part);
    };
    const auto technicHelper = [&] { pAddTechnicHelperToNavigation(child<TQDTechnicHelper>(building), index); };
    const auto resultsBelowDetails = [&] {
        TKXBusinessObject *details = child(building, ModelRoles::DetailResults);
        add(details);
        add(refBuilding);
        add(child(generalResults, ModelRoles::ResultsOverview), details);
        add(child(generalResults, ModelRoles::EnEVResults), details);
    };
    const auto generalResultNodes = [&] {
        add(generalResults);
        add(child(generalResults, ModelRoles::ResultsOverview));
        add(child(generalResults, ModelRoles::EnEVResults));
    };

    switch (kind) {
    case ProjectKind::Dwelling:
    case ProjectKind::DwellingByKernel: {
        commonHead();
        assistant();
        TKXBusinessObject *firstZone = nullptr;
        if (zones)
            for (TKXDBObject *candidate : zones->children())
                if (bIsExactlyA<TQDZone>(candidate)) {
                    firstZone = qobject_cast<TKXBusinessObject *>(candidate);
                    break;
                }
        add(child<TQDConstructionElements>(firstZone), building);
        // The zone is not listed: its simple geometry stands below the building as well.
        add(child(firstZone, ModelRoles::Geometry), building);
        technicHelper();
        pAddEconomicEfficiencyToNavigation(index);
        generalResultNodes();
        break;
    }
    case ProjectKind::MixedUse:
        commonHead();
        assistant();
        pAddZonesToNavigation(zones, index, true);
        if (withAssistant)
            technicHelper();
        pAddTechnicsToNavigation(variant, index);
        add(child(building, ModelRoles::DetailResults));
        add(refBuilding);
        add(child(refBuilding, ModelRoles::ReferenceResults));
        generalResultNodes();
        break;
    case ProjectKind::NonResidential:
        commonHead();
        add(child<TQDStructurViewer>(building));
        add(child<TQDSolarProtectionSystem>(building));
        pAddZonesToNavigation(zones, index, true);
        pAddTechnicsToNavigation(variant, index);
        resultsBelowDetails();
        break;
    case ProjectKind::NonResidentialOneZone:
        commonHead();
        add(child<TQDStructurViewer>(building));
        assistant();
        pAddZonesToNavigation(zones, index, false);
        pAddTechnicsToNavigation(variant, index);
        resultsBelowDetails();
        break;
    default:
        break;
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
        pAddToNavigation(child<TQDConstructionElements>(zone), nullptr, variantIndex);
        // Residential zones have no lighting of their own; their simple geometry stands below them.
        if (!zone->property("bIsResidental").toBool())
            pAddToNavigation(child<TQDLightening>(zone), nullptr, variantIndex);
        pAddToNavigation(child(zone, ModelRoles::Geometry), nullptr, variantIndex);
        pAddToNavigation(child<TQDVentilation>(zone), nullptr, variantIndex);
        pAddToNavigation(child<TQDZoneResults>(zone), nullptr, variantIndex);
    }
}

void ProjectNavigator::pAddTechnicsToNavigation(TKXBusinessObject *variant, int variantIndex)
{
    TKXBusinessObject *technic = child<TQDTechnic>(child<TQDBuilding>(variant));
    if (!technic)
        return;
    pAddToNavigation(technic, nullptr, variantIndex);
    TKXBusinessObject *units = child<TQDGenerationUnits>(technic);
    pAddToNavigation(units, nullptr, variantIndex);
    addLists<TQDGUsHeating, TQDGUsDHW, TQDGUsCooling, TQDGUsACS>(*this, units, variantIndex);
    TKXBusinessObject *circuits = child<TQDCircuits>(technic);
    pAddToNavigation(circuits, nullptr, variantIndex);
    addLists<TQDCircuitsHeat, TQDCircuitsDHW, TQDCircuitsCold, TQDCircuitsHeatAir, TQDCircuitsColdAir>(*this, circuits,
                                                                                                     variantIndex);
    TKXBusinessObject *technicCircuits = child<TQDCircuitsTechnic>(technic);
    pAddToNavigation(technicCircuits, nullptr, variantIndex);
    addLists<TQDCircuitsHeatWaterAC, TQDCircuitsColdWaterAC, TQDCircuitsHeatWaterChiller>(*this, technicCircuits,
                                                                                            variantIndex);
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
    if (TKXBusinessObject *offers = child(efficiency, ModelRoles::UpgradingOffers)) {
        pAddToNavigation(offers, nullptr, variantIndex);
        // Offered one by one; the single offers have no node of their own (their class is not navigable).
        for (TKXDBObject *offer : QList<TKXDBObject *>(offers->children()))
            if (NodePathRules::bIs(offer, ModelRoles::UpgradingOffer))
                pAddToNavigation(qobject_cast<TKXBusinessObject *>(offer), nullptr, variantIndex);
    }
    pAddToNavigation(child(efficiency, ModelRoles::Renewals), nullptr, variantIndex);
    pAddToNavigation(child(efficiency, ModelRoles::EconomicResults), nullptr, variantIndex);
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
            return child<TQDConstructionElements>(zone);
        }
        return nullptr;
    }
    if (bIsOneOf<TQDGenerator, TQDGeneratorTypeBasic>(object))
        if (TQDBasicGU *unit = ancestor<TQDBasicGU>(object))
            return unit;
    if (bIsOneOf<TQDCircuitDistribution, TQDCircuitDistributionBasic>(object))
        if (TQDBasicCircuit *circuit = ancestor<TQDBasicCircuit>(object))
            return circuit;
    if (bIsOneOf<TQDCircuitPump, TQDCircuitPumpBasic>(object)) {
        if (TQDBasicCircuit *circuit = ancestor<TQDBasicCircuit>(object))
            return circuit;
        if (TQDBasicGU *unit = ancestor<TQDBasicGU>(object))
            return unit;
    }
    if (bIsOneOf<TQDCircuitPipe, TQDCircuitPipeBasic>(object))
        if (TQDBasicCircuit *circuit = ancestor<TQDBasicCircuit>(object))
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

TKXBusinessObject *ProjectNavigator::oFirstWithRoleForCurrentVariant(const char *role) const
{
    VariantsRole *variants = m_context.oGetVariants();
    const int current = variants ? variants->iGetCurrentIndex() : -1;
    TKXBusinessObject *ofNoVariant = nullptr;
    for (TKXDataObject *object : m_context.projectObjects()) {
        if (!NodePathRules::bIs(object, role))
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
    pSelectNavigationNode(oFirstWithRoleForCurrentVariant(ModelRoles::Results));
}

void ProjectNavigator::pSelectRefBuilding()
{
    pSelectNavigationNode(oFirstWithRoleForCurrentVariant(KXRole::ReferenceBuilding));
}

void ProjectNavigator::pShowNavigationInfoAt(int x, int y)
{
    VariantsRole *variants = m_context.oGetVariants();
    if (TKXBusinessObject *variant = variants ? oNavigationVariant(variants->iGetCurrentIndex()) : nullptr)
        m_options.navigation->pShowInfoAt(variant, x, y);
}
