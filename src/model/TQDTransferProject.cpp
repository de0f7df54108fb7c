/*
 * Brings a stored project up to the state the running program expects, by small conversions tied
 * to the build number it was last saved with. TQDObjectFactory::pUpgradeProject reads that number,
 * hands it to a short-lived TQDTransferProject and afterwards writes the running version into the
 * project. pUpgrade chooses the steps from a table and runs them in table order through pRun,
 * which records their numbers. The steps share m_context and change the model's objects in place.
 * Some rely on what an earlier step left, and some, such as the swap in step 18, would spoil data
 * that is already converted.
 */
#include "TQDTransferProject.h"

#include "ClassIdentity.h"
#include "EKXException.h"
#include "MessageDialogs.h"
#include "ModelClassNames.h"
#include "NameValueCodec.h"
#include "ProjectKind.h"
#include "TKXBPWindow.h"
#include "TKXEnergySource.h"
#include "TKXEnergySources.h"
#include "TQDBuilding.h"
#include "TQDBuildingPart.h"
#include "TQDCircuit.h"
#include "TQDCircuitDistribution.h"
#include "TQDCircuitEmission.h"
#include "TQDCircuitPipe.h"
#include "TQDConstructionElement.h"
#include "TQDConstructionElementDirs.h"
#include "TQDConstructionElementsDB.h"
#include "TQDGenerationUnit.h"
#include "TQDGenerator.h"
#include "TQDGeneratorParameters.h"
#include "TQDLighteningDomain.h"
#include "TQDObjectFactory.h"
#include "TQDProjectGeneral.h"
#include "TQDVariant.h"
#include "TQDVariants.h"
#include "TQDVentilation.h"
#include "TQDZone.h"
#include "TQDZones.h"
#include "enums/KXEnumClassesEnvelope.h"
#include "enums/KXEnumClassesLighting.h"

#include <QLocale>

#include <cmath>

const QString TQDTransferProject::kDamagedBuildInstruction = QStringLiteral("Die Projektdatei könnte Fehler aufweisen!");
// The %1 takes the support address from the context's options when step 11 shows the dialog.
const QString TQDTransferProject::kDamagedBuildText = QStringLiteral(
    "Diese Projektdatei wurde mit einer Programmversion gespeichert, die fehlerhafte Projektdateien erzeugen "
    "konnte. Bitte schließen Sie die Projektdatei, ohne sie zu speichern, und senden Sie das Projekt an %1. "
    "Der Support wird sich anschließend mit Ihnen in Verbindung setzen.");
const QString TQDTransferProject::kRemovedElementHeader = QStringLiteral("Bauteil ohne Bereich entfernt");
// The %1 takes the name of the element that step 8 deletes; the text goes into the variant's
// events.
const QString TQDTransferProject::kRemovedElementText = QStringLiteral(
    "Das Bauteil \"%1\" gehörte zu keinem Bereich seiner Zone und wurde beim Aktualisieren der Projektdatei "
    "entfernt.");

namespace {

using ModelClassNames::bIsExactly;

// Children that are a T or derive from it, in the parent's order. A null parent gives an empty
// list, so callers can pass on the result of a lookup without testing it. The result is a list of
// its own, which lets step 8 delete elements while it walks one.
template <class T> QList<T *> childrenOf(const TKXDBObject *parent)
{
    QList<T *> list;
    if (!parent)
        return list;
    for (TKXDBObject *child : parent->children())
        if (auto *typed = qobject_cast<T *>(child))
            list.append(typed);
    return list;
}

QList<TQDConstructionElement *> exactElementChildren(const TKXDBObject *parent)
{
    QList<TQDConstructionElement *> list;
    // qobject_cast also accepts derived classes; comparing the meta-object leaves just the objects
    // whose class is TQDConstructionElement itself.
    for (TQDConstructionElement *child : childrenOf<TQDConstructionElement>(parent))
        if (child->metaObject() == &TQDConstructionElement::staticMetaObject)
            list.append(child);
    return list;
}

// Looks objects up by kind in the building's GUID registry instead of walking the tree. A missing
// context or registry gives an empty list, and registered objects that are not a T are passed
// over, so a step can ask for one class within a broader kind.
template <class T> QList<T *> registered(TQDObjectFactory *context, TQDBuilding *building, GuidRegistry::Kind kind)
{
    QList<T *> list;
    GuidRegistry *registry = context ? context->guidIndex().oGetRegistryOf(building, kind) : nullptr;
    if (!registry)
        return list;
    for (TKXBusinessObject *object : registry->objects())
        if (auto *typed = qobject_cast<T *>(object))
            list.append(typed);
    return list;
}

// Generation types carry a marker bit above the kinds (128); the kind is what the steps compare.
int kindOf(KXEnums::QDGenerationType type)
{
    // The remainder drops the marker: a stored 141 is 128 + 13 and gives kind 13.
    return int(type) % 128;
}

KXEnums::QDGenerationType withKind(KXEnums::QDGenerationType type, int kind)
{
    // Replaces the low seven bits and leaves the marker alone: 141 with kind 7 becomes 128 | 7 =
    // 135. The kind must lie between 0 and 127, or it would spill into the marker bit.
    return KXEnums::QDGenerationType((int(type) & ~127) | kind);
}

// Shares stored as fractions become percentages, rounded to whole numbers.
TKXCurrency percentOf(TKXCurrency fraction)
{
    // For example 0.333 becomes 33.3 and then 33. nearbyint follows the current rounding mode, by
    // default halves to even, so 0.125 gives 12.5 and then 12. Rounded shares of one circuit
    // therefore need not add up to exactly 100.
    return TKXCurrency(std::nearbyint(fraction.toDouble() * 100.0));
}

// Appends the GUID to a comma list unless it is there.
QString withListedZone(const QString &list, const QString &guid)
{
    // Splitting an empty string yields one empty entry, which would turn the result into ",GUID";
    // hence the separate case. With "A,B" a further B leaves the list as it is, while C gives
    // "A,B,C".
    QStringList zones = list.isEmpty() ? QStringList() : list.split(QLatin1Char(','));
    if (!zones.contains(guid))
        zones.append(guid);
    return zones.join(QLatin1Char(','));
}

// The energy-source GUID of a carrier's kernel identifier; the present GUID when the master data has no
// such carrier, so that a missing master database loses no reference.
QString carrierGUID(TQDObjectFactory *context, int ordinal, const QString &present)
{
    const QString guid = context->energySources().strGetEnergySourceGUID(TQDEnergySource::strGetIdentOf(ordinal));
    return guid.isEmpty() ? present : guid;
}

} // namespace

TQDTransferProject::TQDTransferProject(QObject *owner) : TQDObject(owner) {}

QString TQDTransferProject::strTransparentConstructionName(const QString &glazingText, double uValue, double gValue)
{
    // The first word of the glazing's text; the numbers with the decimal comma, like every number shown.
    const QString word = glazingText.section(QLatin1Char(' '), 0, 0).trimmed();
    const auto number = [](double value) {
        return NameValueCodec::strFormatNotation(value, NameValueCodec::Notation::Shortest);
    };
    return word + QStringLiteral(" U=") + number(uValue) + QStringLiteral(" g=") + number(gValue);
}

void TQDTransferProject::pUpgrade(TQDObjectFactory *context, quint16 build)
{
    // Set before any step runs, because the steps take no parameters and reach the project through
    // this member. Several of them use it without a test and rely on the return below for a null
    // context.
    m_context = context;
    m_steps.clear();
    if (!context)
        return;
    TKXBusinessObject *general = context->oGetProjectGeneral();
    // Read from the project itself, not derived from the build argument: an empty version is what
    // marks the oldest files for step 0. The caller must therefore not write the new version
    // before this call.
    m_storedVersion = general ? general->property("aBuildVersion").toString() : QString();

    // The conditions are evaluated while the table is built, before the first step runs, so no
    // step can influence whether a later one is chosen.
    struct Step
    {
        int number;
        bool runs;
        void (TQDTransferProject::*function)();
    };
    // Table order is running order, and the limits do not rise evenly: step 16 reaches up to build
    // 195, step 17 only to 190. A project stored with build 200 runs steps 18 to 22; one with
    // build 175 runs 11 and then 15 to 22. A new step belongs at the end, with the first build
    // that no longer needs it as its limit.
    const Step steps[] = {
        {0, m_storedVersion.isEmpty(), &TQDTransferProject::pConvertCombinedGenerators},
        {2, build < 123, &TQDTransferProject::pRenumberOrientations},
        {3, build < 126, &TQDTransferProject::pFixIDsAndPositions},
        {4, build < 135, &TQDTransferProject::pSetLightingOperationModes},
        {5, build < 140, &TQDTransferProject::pTakeOverRoomIndexes},
        {6, build < 142, &TQDTransferProject::pSetGeneratorEnergySources},
        {7, build < 143, &TQDTransferProject::pSetBuildingType},
        {8, build < 144, &TQDTransferProject::pAssignElementsToDomains},
        {9, build < 145, &TQDTransferProject::pCopyGeneratorEnergySources},
        {10, build < 148, &TQDTransferProject::pListPipeAmbientZones},
        {11, build == 175 || build == 176, &TQDTransferProject::pWarnDamagedBuild},
        {12, build < 157, &TQDTransferProject::pSharesToPercent},
        {13, build < 167, &TQDTransferProject::pListHeatPumpAmbientZones},
        {14, build < 172, &TQDTransferProject::pSetSteamHumidifierSources},
        {15, build < 180, &TQDTransferProject::pMatchTransparentConstructions},
        {16, build < 196, &TQDTransferProject::pSetNonResidentialProjectType},
        {17, build < 191, &TQDTransferProject::pJoinUserDefinedFlags},
        {18, build < 204, &TQDTransferProject::pSwapEdgeInsulation},
        {19, build < 204, &TQDTransferProject::pAlignChildOrientations},
        {20, build < 210, &TQDTransferProject::pMapVentilationKinds},
        {21, build < 215, &TQDTransferProject::pAlignChildOrientations},
        {22, build < 216, &TQDTransferProject::pAssignDomainsAndSources},
    };
    // Step 1 (builds before 117) changes nothing and is not listed.
    for (const Step &step : steps)
        if (step.runs)
            pRun(step.number, step.function);
}

void TQDTransferProject::pRun(int step, void (TQDTransferProject::*stepFunction)())
{
    // Recorded before the call, so the list names a step even when it raises halfway.
    m_steps.append(step);
    (this->*stepFunction)();
}

QList<TQDBuilding *> TQDTransferProject::buildings() const
{
    // One building for each variant that has one, so the steps using this list convert all
    // variants and not just the one being worked on.
    QList<TQDBuilding *> list;
    TQDVariants *variants = m_context ? m_context->variants().oGetVariantsObject() : nullptr;
    for (TQDVariant *variant : childrenOf<TQDVariant>(variants))
        if (TQDBuilding *building = variant->oGetBuilding())
            list.append(building);
    return list;
}

TQDBuilding *TQDTransferProject::oCurrentBuilding() const
{
    // Steps 0, 7, 13 and 14 work on this building alone; it may be null, which they have to allow
    // for.
    return m_context ? m_context->oGetCurrentBuilding() : nullptr;
}

QList<TQDConstructionElement *> TQDTransferProject::topLevelElements(TQDBuilding *building) const
{
    // Elements held directly by the building's collection. Windows and other parts nested in an
    // element are not included; steps that need them go through exactElementChildren.
    auto *elements = building ? building->oGetChildOfClass<TQDConstructionElementsDB>(true) : nullptr;
    return elements ? exactElementChildren(elements) : QList<TQDConstructionElement *>();
}

// 0: combined boilers of the oldest files carried generation types that later meant something else.
void TQDTransferProject::pConvertCombinedGenerators()
{
    // Applies to units that are exactly TQDGUHeating, and there to generators that serve both
    // heating and hot water.
    for (TQDBasicGU *unit : registered<TQDBasicGU>(m_context, oCurrentBuilding(), GuidRegistry::GenerationUnits)) {
        if (!bIsExactlyA<TQDGUHeating>(unit))
            continue;
        for (TQDGeneratorHeat *generator : childrenOf<TQDGeneratorHeat>(unit->oGetGenerators())) {
            if (!generator->GetbHeatingAndDHW())
                continue;
            // Kind 0 becomes 12 and kind 13 becomes 7, with the marker bit kept: 128 turns into
            // 140, 141 into 135. The two changes cannot chain, since 12 is not a kind the second
            // test looks for.
            if (kindOf(generator->GeteGenerationType()) == 0)
                generator->SeteGenerationType(withKind(generator->GeteGenerationType(), 12));
            if (kindOf(generator->GeteGenerationType()) == 13)
                generator->SeteGenerationType(withKind(generator->GeteGenerationType(), 7));
        }
    }
}

// 2: orientations were stored as compass positions.
void TQDTransferProject::pRenumberOrientations()
{
    // The stored number is read as a position and replaced by the matching ordinal. The result
    // looks like any other stored number, so a second run would translate an ordinal as if it were
    // a position; the build limit prevents that. It also has to come before step 3, which writes
    // ordinals directly.
    for (TQDBuilding *building : buildings())
        for (TQDConstructionElement *element : topLevelElements(building)) {
            const int stored = int(element->GeteOrientation());
            element->SeteOrientation(KXEnums::QDOrientations(TQDOrientations::iOrdinalOfPosition(stored)));
        }
}

// 3: children numbered above their holder's counter, and positions fixed by the element's type.
void TQDTransferProject::pFixIDsAndPositions()
{
    for (TQDBuilding *building : buildings()) {
        for (TQDZone *zone : registered<TQDZone>(m_context, building, GuidRegistry::Zones)) {
            TKXDBObject *holder = zone->oGetConstructionElements();
            if (!holder)
                continue;
            // Raises the counter to the highest child ID, so that a child added later does not
            // receive a number already in use. With a counter of 3 and children 2, 5 and 4, child
            // 5 lifts it to 5 and child 4 changes nothing. The holder is saved on each raise.
            for (TKXDBObject *child : holder->children())
                if (child->GetiID() > holder->GetiMaxChildID()) {
                    holder->SetiMaxChildID(child->GetiID());
                    holder->pSave();
                }
        }
        for (TQDConstructionElement *element : topLevelElements(building)) {
            // For the listed types incline and orientation follow from the type, whatever was
            // stored: the first group gets 0 and 0, the second incline 4 and orientation 1. Other
            // types keep their values.
            switch (int(element->GeteConstructionType())) {
            case 1: case 15: case 21: case 22: case 23:
                element->SeteInclines(KXEnums::QDInclines(0));
                element->SeteOrientation(KXEnums::QDOrientations(0));
                break;
            case 10: case 11:
                element->SeteInclines(KXEnums::QDInclines(4));
                element->SeteOrientation(KXEnums::QDOrientations(1));
                break;
            default:
                break;
            }
        }
    }
}

// 4
void TQDTransferProject::pSetLightingOperationModes()
{
    // Sets mode 1 on each registered lighting domain, replacing what it held.
    for (TQDBuilding *building : buildings())
        for (TQDLighteningDomain *domain : registered<TQDLighteningDomain>(m_context, building, GuidRegistry::Domains))
            domain->SeteOperationMode(1);
}

// 5: the room index moved from the light to its domain; the perimeter insulation became a kind.
void TQDTransferProject::pTakeOverRoomIndexes()
{
    for (TQDBuilding *building : buildings()) {
        for (TQDLighteningDomain *domain : registered<TQDLighteningDomain>(m_context, building, GuidRegistry::Domains)) {
            // The light may hang directly below the domain or below the domain's TQDLight; the
            // direct place is tried first. A domain with neither keeps its present room index.
            auto *light = domain->oGetChildOfClass<TQDLighteningArtificialLight>(true);
            if (!light)
                if (TQDLight *holder = domain->oGetLight())
                    light = holder->oGetChildOfClass<TQDLighteningArtificialLight>(true);
            if (!light)
                continue;
            domain->SeteRoomIndex(light->GeteRoomIndex());
            domain->Setnk_R(light->Getnk_R());
        }
        // The stored yes or no becomes kind 1 or 0. This concerns the elements, not the lights,
        // and so runs even for a building without lighting domains.
        for (TQDConstructionElement *element : topLevelElements(building))
            element->SetePerimeterInsualtion(element->bStoredPerimeterInsulation() ? 1 : 0);
    }
}

// 6: generators named their carrier only by its kind.
void TQDTransferProject::pSetGeneratorEnergySources()
{
    // Turns the carrier's ordinal into a GUID for units that are exactly TQDGUDHW or TQDGUHeating.
    // Step 9 starts from the GUIDs written here, so this step must stay ahead of it.
    for (TQDBuilding *building : buildings())
        for (TQDBasicGU *unit : registered<TQDBasicGU>(m_context, building, GuidRegistry::GenerationUnits)) {
            if (!bIsExactlyA<TQDGUDHW>(unit) && !bIsExactlyA<TQDGUHeating>(unit))
                continue;
            for (TQDGeneratorHeat *generator : childrenOf<TQDGeneratorHeat>(unit->oGetGenerators()))
                // The setter keeps the project's copy of the carrier.
                generator->SetaEnergySourceID(
                    carrierGUID(m_context, int(generator->GeteEnergySource()), generator->GetaEnergySourceID()));
        }
}

// 7: the new-building flag became a building type. Only a file that stored the flag has one to convert.
void TQDTransferProject::pSetBuildingType()
{
    TQDBuilding *building = oCurrentBuilding();
    // A negative value means that the file never stored the flag; the building type is then left
    // alone.
    if (!building || building->iReadUseValuesForNewBuilding() < 0)
        return;
    // Flag 1 gives building type 0, any other stored value type 1.
    building->SeteBuildingType(building->iReadUseValuesForNewBuilding() == 1 ? 0 : 1);
}

// 8: elements name the lighting domain they border; one whose zone lists it in no domain goes.
void TQDTransferProject::pAssignElementsToDomains()
{
    for (TQDBuilding *building : buildings()) {
        // Each element of the listed types ends in one of three ways: it keeps its reference, gets
        // the domain that lists it, or is deleted. The list was collected beforehand, so deleting
        // an element does not disturb the loop.
        for (TQDConstructionElement *element : topLevelElements(building)) {
            const int type = int(element->GeteConstructionType());
            if (type != 0 && type != 1 && type != 20 && type != 21 && type != 22)
                continue;
            // The references to the other side are cleared first, so they are gone even for
            // elements the following test passes over.
            element->SetaOtherAdjacentToZoneGUID(QString());
            element->SetaOtherAdjacentToDomainGUID(QString());
            auto *zone = qobject_cast<TQDZone *>(building->oGetZoneByGUID(element->GetaAdjacentToZoneGUID()));
            // An element whose zone cannot be found stays, since there are no domains to search.
            // One whose domain reference already leads to a domain needs no new one.
            if (!zone || building->oGetDomainByGUID(element->GetaAdjacentToDomainGUID()))
                continue;
            QString domainGUID;
            // There is no early exit: when several domains of the zone list the element, the last
            // one wins.
            for (TQDLighteningDomain *domain : childrenOf<TQDLighteningDomain>(zone->oGetConstructionElements()))
                if (domain->bContainsElement(element))
                    domainGUID = domain->GetaGUID();
            if (!domainGUID.isEmpty()) {
                element->SetaAdjacentToDomainGUID(domainGUID);
                element->pSave();
                continue;
            }
            // The name is taken before the deletion, because the element must not be touched
            // afterwards and the event text still needs it.
            const QString name = element->GetaName();
            element->pDeleteAsChild();
            if (TQDVariant *variant = qobject_cast<TQDVariant *>(building->oParent()))
                variant->pAddEvent(0, kRemovedElementHeader, kRemovedElementText.arg(name));
        }
        auto *elements = building->oGetChildOfClass<TQDConstructionElementsDB>(true);
        // Second pass: the domains' lists may still name elements that are gone, among them those
        // deleted above, so the set of present GUIDs is gathered only now.
        QSet<QString> present;
        for (TQDConstructionElement *element : elements ? elements->allElements() : QList<TQDConstructionElement *>())
            if (element->metaObject() == &TQDConstructionElement::staticMetaObject)
                present.insert(element->GetaGUID());
        for (TQDLighteningDomain *domain : registered<TQDLighteningDomain>(m_context, building, GuidRegistry::Domains)) {
            TQDElementList *list = domain->oGetFirstList();
            if (!list)
                continue;
            // Copied before the list is cleared, so that it can be refilled in the old order. A
            // list of A, B, C with B gone is rewritten as A, C.
            const QStringList listed = list->guids();
            QStringList kept;
            for (const QString &guid : listed)
                if (present.contains(guid))
                    kept.append(guid);
            // Entries are only ever dropped, so equal sizes mean nothing was lost and the list
            // need not be rewritten or saved.
            if (kept.size() == listed.size())
                continue;
            list->pClear();
            for (const QString &guid : std::as_const(kept))
                list->pAddGUID(guid);
            list->pSave();
        }
    }
}

// 9: every carrier a generator uses is the project's own copy.
void TQDTransferProject::pCopyGeneratorEnergySources()
{
    for (TQDBuilding *building : buildings())
        for (TQDBasicGU *unit : registered<TQDBasicGU>(m_context, building, GuidRegistry::GenerationUnits)) {
            // The unit's exact class decides which generators are treated: heat generators in
            // heating and hot-water units, chillers in cooling units. The two classes keep the
            // GUID in differently named properties, hence the two branches.
            const bool heat = bIsExactlyA<TQDGUHeating>(unit) || bIsExactlyA<TQDGUDHW>(unit);
            const bool cooling = bIsExactlyA<TQDGUCooling>(unit);
            for (TKXDBObject *child : unit->oGetGenerators() ? unit->oGetGenerators()->children() : QList<TKXDBObject *>()) {
                if (auto *generator = qobject_cast<TQDGeneratorHeat *>(child); generator && heat) {
                    const QString guid = generator->GetaEnergySourceID();
                    // An empty GUID is not looked up, and when no project copy comes back the
                    // generator keeps the reference it had.
                    if (TKXEnergySource *copy =
                            guid.isEmpty() ? nullptr : m_context->energySources().oGetProjectEnergySource(guid))
                        generator->SetaEnergySourceID(copy->GetaGUID());
                } else if (auto *chiller = qobject_cast<TQDGeneratorCooling *>(child); chiller && cooling) {
                    const QString guid = chiller->GetaEnergySource();
                    if (TKXEnergySource *copy =
                            guid.isEmpty() ? nullptr : m_context->energySources().oGetProjectEnergySource(guid))
                        chiller->SetaEnergySource(copy->GetaGUID());
                }
            }
        }
}

// 10: a pipe's single ambient zone became a list.
void TQDTransferProject::pListPipeAmbientZones()
{
    for (TQDBuilding *building : buildings())
        for (TQDBasicCircuit *circuit : registered<TQDBasicCircuit>(m_context, building, GuidRegistry::Circuits)) {
            if (!bIsExactlyA<TQDCircuitHeat>(circuit))
                continue;
            auto *distributions = circuit->oGetChildOfClass<TQDCircuitDistributions>(true);
            // Only the first distribution of a heating circuit is looked at. If any link of the
            // chain is missing, pipes is null and the loop below has nothing to do.
            TKXDBObject *first = distributions ? distributions->oGetChild(0) : nullptr;
            auto *pipes = first ? first->oGetChildOfClass<TQDCircuitPipes>(true) : nullptr;
            for (TQDCircuitPipeHeatDHW *pipe : childrenOf<TQDCircuitPipeHeatDHW>(pipes))
                if (!pipe->GetaAmbientZone().isEmpty())
                    pipe->SetaAmbientZones(withListedZone(pipe->GetaAmbientZones(), pipe->GetaAmbientZone()));
        }
}

// 11
void TQDTransferProject::pWarnDamagedBuild()
{
    // Changes nothing in the project; it tells the user that a file saved with build 175 or 176
    // may be faulty, and the remaining steps run afterwards.
    const ProjectContextOptions &options = m_context->options();
    pShowInfoDialog(options.applicationName, kDamagedBuildInstruction, kDamagedBuildText.arg(options.supportAddress));
}

// 12: shares were stored as fractions.
void TQDTransferProject::pSharesToPercent()
{
    for (TQDBuilding *building : buildings())
        for (TQDBasicCircuit *circuit : registered<TQDBasicCircuit>(m_context, building, GuidRegistry::Circuits)) {
            // Covers circuits of all classes, both their emissions and their linked generators.
            // The values carry no sign of being converted: a second run would make 50 percent into
            // 5000, so the build limit alone protects them.
            for (TQDCircuitEmission *emission : childrenOf<TQDCircuitEmission>(circuit->oGetChildOfClass<TQDCircuitEmissions>(true)))
                emission->SetnContribution(percentOf(emission->GetnContribution()));
            for (TQDLinkedGenerator *link : childrenOf<TQDLinkedGenerator>(circuit->oGetChildOfClass<TQDLinkedGUs>(true)))
                link->SetnRate(percentOf(link->GetnRate()));
        }
}

// 13: a heat pump's air-source zone joins its list of ambient zones.
void TQDTransferProject::pListHeatPumpAmbientZones()
{
    for (TQDGUHeat *unit : registered<TQDGUHeat>(m_context, oCurrentBuilding(), GuidRegistry::GenerationUnits))
        for (TQDGeneratorHeat *generator : childrenOf<TQDGeneratorHeat>(unit->oGetGenerators())) {
            const int kind = kindOf(generator->GeteGenerationType());
            // Of the generation kinds, only 5 and 15 are handled here; the marker bit has already
            // been removed, so marked and unmarked types are treated alike.
            if (kind != 5 && kind != 15)
                continue;
            // The heat pump's data are expected as the generator's first child. If that is missing
            // or of another class, the generator is skipped.
            auto *pump = qobject_cast<TQDGeneratorTypeHeatPump *>(generator->oGetChild(0));
            if (pump && !pump->GetaAirSourceZoneGUID().isEmpty())
                pump->SetaAmbientZones(withListedZone(pump->GetaAmbientZones(), pump->GetaAirSourceZoneGUID()));
        }
}

// 14: steam humidifiers named their carrier only by its kind.
void TQDTransferProject::pSetSteamHumidifierSources()
{
    // Uses the same translation as step 6, but only for units that need a steam humidifier; the
    // others keep their stored reference.
    for (TQDGUACS *unit : registered<TQDGUACS>(m_context, oCurrentBuilding(), GuidRegistry::GenerationUnits))
        if (unit->bNeedsSteamHumidifier())
            unit->SetaEnergySource_SteamMoistener(carrierGUID(m_context, int(unit->GeteEnergySource_SteamMoistener()),
                                                              unit->GetaEnergySource_SteamMoistener()));
}

// 15: windows kept their glazing values themselves; now they refer to a transparent construction.
void TQDTransferProject::pMatchTransparentConstructions()
{
    for (TQDBuilding *building : buildings()) {
        auto *catalogue = qobject_cast<TQDObject *>(building->oGetTransparentConstructionsDB());
        // Without a catalogue there is nothing to refer to, and without an element collection
        // there is nothing to convert.
        if (!catalogue || !building->oGetChildOfClass<TQDConstructionElementsDB>(true))
            continue;
        for (TQDConstructionElement *element : topLevelElements(building))
            pMatchTransparentConstruction(catalogue, element);
    }
}

void TQDTransferProject::pMatchTransparentConstruction(TQDObject *catalogue, TQDConstructionElement *element)
{
    if (!catalogue || !element)
        return;
    // Only type 50 is matched. Elements of other types are merely passed through, so that the
    // recursion at the end reaches the windows nested in them.
    if (int(element->GeteConstructionType()) == 50) {
        // An entry fits only if all compared properties are equal, the numbers exactly, without a
        // tolerance; the first fit is taken. The user-defined flags are not compared. The
        // catalogue is read anew for each window, so an entry added for one window can serve later
        // ones with the same values.
        for (TKXBPTransparentConstruction *entry : childrenOf<TKXBPTransparentConstruction>(catalogue)) {
            if (entry->GeteGlazing() == element->GeteGlazing() && entry->GeteSunProtection() == element->GeteSunProtection()
                && entry->GeteTypeSolarProtection() == element->GeteTypeSolarProtection()
                && entry->GeteShadingType() == element->GeteShadingType()
                && entry->GeteControlShadingDevice() == element->GeteControlShadingDevice()
                && entry->GetnF_F() == element->GetnF_F() && entry->GetnUValue() == element->GetnU_Transparent()
                && entry->GetnG_Perpendicular() == element->GetnG_perpendicular()
                && entry->GetnG_tot() == element->Getng_tot() && entry->GetnUR() == element->GetnUR()
                && entry->GetnK2() == element->nStoredK2()) {
                element->SetaBPTransparentConstructionGUID(entry->GetaGUID());
                break;
            }
        }
        // A new entry is made only when the window has no reference at all. A window that already
        // had one but fits no entry keeps it.
        if (element->GetaBPTransparentConstructionGUID().isEmpty()) {
            // Older documents may keep no counter for the collection: the new entry is numbered above every
            // present one, so that it cannot take the node of an entry already stored.
            qint32 highest = catalogue->GetiMaxChildID();
            for (TKXDBObject *child : catalogue->children())
                highest = qMax(highest, child->GetiID());
            if (highest != catalogue->GetiMaxChildID())
                catalogue->SetiMaxChildID(highest);
            TKXObjectFactory *factory = m_context ? m_context->oGetObjectFactory() : nullptr;
            auto *entry = factory ? factory->oCreate<TKXBPTransparentConstruction>(QString(), catalogue) : nullptr;
            if (entry) {
                entry->SeteGlazing(element->GeteGlazing());
                entry->SeteSunProtection(element->GeteSunProtection());
                entry->SeteTypeSolarProtection(element->GeteTypeSolarProtection());
                entry->SeteShadingType(element->GeteShadingType());
                entry->SeteControlShadingDevice(element->GeteControlShadingDevice());
                entry->SetnF_F(element->GetnF_F());
                entry->SetnUValue(element->GetnU_Transparent());
                entry->SetnG_Perpendicular(element->GetnG_perpendicular());
                entry->SetnG_tot(element->Getng_tot());
                entry->SetnUR(element->GetnUR());
                entry->SetnK2(element->nStoredK2());
                entry->SetbGValueUserDefined(element->GetbGValueUserDefined());
                // The window records whether its U-value is the standard one, the entry whether it
                // was entered by the user, hence the negation. Step 17 later joins this flag with
                // the one for the g-value.
                entry->SetbUValueUserDefined(!element->GetbU_Transparent_Standard());
                QString glazingText;
                if (TKXLanguageObject *language = element->oGetLanguage()) {
                    // Needed just to turn the glazing's ordinal into text, and freed at once.
                    // Without a language the text stays empty.
                    auto *glazing = kxCreate<TQDGlazing>(this);
                    glazing->pSetLanguage(language);
                    glazingText = glazing->strGetText(element->GeteGlazing());
                    kxFree(glazing);
                }
                // The g in the name is g_tot, not the perpendicular value that the entry also
                // holds.
                entry->SetaName(strTransparentConstructionName(glazingText, element->GetnU_Transparent().toDouble(),
                                                               element->Getng_tot().toDouble()));
                element->SetaBPTransparentConstructionGUID(entry->GetaGUID());
                entry->pSave();
            }
        }
        element->pSave();
    }
    // Applies to elements of any type and goes down through all levels of nesting.
    for (TQDConstructionElement *child : exactElementChildren(element))
        pMatchTransparentConstruction(catalogue, child);
}

// 16
void TQDTransferProject::pSetNonResidentialProjectType()
{
    auto *general = qobject_cast<TQDProjectGeneral *>(m_context->oGetProjectGeneral());
    // Only a project whose type was never set becomes non-residential; a type already chosen is
    // kept.
    if (general && ProjectKind(general->GeteProjectType()) == ProjectKind::Unset)
        general->SeteProjectType(int(ProjectKind::NonResidential));
}

// 17: the two flags of entered values are one choice.
void TQDTransferProject::pJoinUserDefinedFlags()
{
    for (TQDBuilding *building : buildings())
        for (TKXBPTransparentConstruction *entry : childrenOf<TKXBPTransparentConstruction>(building->oGetTransparentConstructionsDB()))
            if (entry->GetbUValueUserDefined() || entry->GetbGValueUserDefined()) {
                entry->SetbUValueUserDefined(true);
                entry->SetbGValueUserDefined(true);
            }
}

// 18: the two edge-insulation values of a floor on the ground were stored the other way round.
void TQDTransferProject::pSwapEdgeInsulation()
{
    for (TQDBuilding *building : buildings())
        for (TQDZone *zone : registered<TQDZone>(m_context, building, GuidRegistry::Zones)) {
            // Only zones with a floor on the ground have the values exchanged; in other zones they
            // stay as stored.
            if (!zone->GetbFloorToGround())
                continue;
            // Both values are held back before anything is overwritten. Stored values of 5 for
            // ndn_horizontal and 8 for nDn2_horizontal come out as 8 and 5. Running this twice
            // would restore the old order.
            const TKXCurrency horizontal = zone->Getndn_horizontal();
            const TKXCurrency vertical = zone->Getndn_vertical();
            zone->Setndn_horizontal(zone->GetnDn2_horizontal());
            zone->SetnDn2_horizontal(horizontal);
            zone->Setndn_vertical(zone->GetnDn2_vertical());
            zone->SetnDn2_vertical(vertical);
        }
}

// 19 and 21
void TQDTransferProject::pAlignChildOrientations()
{
    // Children of type 50 or 51 take over the orientation of the top-level element they sit in;
    // deeper levels are not visited. Repeating it does no harm, so projects before build 204 may
    // run it both as step 19 and as step 21.
    for (TQDBuilding *building : buildings())
        for (TQDConstructionElement *element : topLevelElements(building))
            for (TQDConstructionElement *child : exactElementChildren(element)) {
                const int type = int(child->GeteConstructionType());
                if (type == 50 || type == 51)
                    child->SeteOrientation(element->GeteOrientation());
            }
}

// 20: the ventilation kind was split into the kind shown and the coverage of the volume flow.
void TQDTransferProject::pMapVentilationKinds()
{
    struct Kinds
    {
        int gui;
        int coverage;
    };
    // Keyed by the stored kind, giving the kind shown and the coverage. A stored 6 becomes kind 3
    // with coverage 0.
    static const QHash<int, Kinds> table = {{0, {1, 1}}, {1, {2, 0}}, {2, {0, 1}},
                                            {3, {0, 0}}, {6, {3, 0}}, {7, {1, 0}}};
    for (TQDBuilding *building : buildings()) {
        TQDZones *zones = building->oGetZones();
        for (TQDZone *zone : zones ? zones->zones() : QList<TQDZone *>()) {
            // Zones whose air conditioning is 0 are passed over, together with their ventilation.
            if (int(zone->GeteAirConditioning()) == 0)
                continue;
            auto *ventilation = qobject_cast<TQDVentilation *>(zone->oGetVentilation());
            if (!ventilation)
                continue;
            // A stored kind that is not in the table, such as 4 or 5, leaves both properties
            // unchanged. The settings after this block are made either way.
            if (const auto kinds = table.constFind(ventilation->iStoredVentilationType()); kinds != table.cend()) {
                ventilation->SeteGuiVentilationType(quint16(kinds->gui));
                ventilation->SeteCoverageVolumeFlow(KXEnums::QDCoverageVolumeFlow(kinds->coverage));
            }
            ventilation->SeteAirTransportMode(KXEnums::QDAirTransportMode(1));
            ventilation->SetbVdot_ac_Design(true);
            ventilation->SetbVdot_mech_min_design(true);
            ventilation->SetbN_mech_ZUL_design(true);
            // The exhaust value is filled from the supply value only if the flag is set and no
            // exhaust value was entered. The flag must be read here, because it is cleared right
            // after.
            if (ventilation->GetbVdot_Abl() && ventilation->GetnVdot_ac_ABL_Design() == TKXCurrency())
                ventilation->SetnVdot_ac_ABL_Design(ventilation->GetnVdot_ac_ZUL_Design());
            ventilation->SetbVdot_Abl(false);
        }
    }
}

// 22: carriers without a calorific ratio, and elements whose domain does not list them.
void TQDTransferProject::pAssignDomainsAndSources()
{
    for (TQDBuilding *building : buildings()) {
        // The ratio is a factor, so a missing one is set to the neutral 1.0; ratios already
        // present are kept.
        auto *sources = building->oGetChildOfClass<TKXEnergySources>(true);
        for (TKXEnergySource *source : childrenOf<TKXEnergySource>(sources))
            if (source->GetnF_HS_HI() == TKXCurrency())
                source->SetnF_HS_HI(TKXCurrency(1.0));

        for (TQDConstructionElement *element : topLevelElements(building)) {
            auto *domain = qobject_cast<TQDLighteningDomain *>(building->oGetDomainByGUID(element->GetaAdjacentToDomainGUID()));
            auto *other = qobject_cast<TQDLighteningDomain *>(building->oGetDomainByGUID(element->GetaOtherAdjacentToDomainGUID()));
            // If either side already leads to a lighting domain, the references stay as they are
            // and no zone is searched. The answers of bContainsElement are dropped on purpose; the
            // calls are made for their side effect.
            if (domain || other) {
                // Asking makes the domain's first folder when it has none.
                if (domain)
                    domain->bContainsElement(element);
                if (other)
                    other->bContainsElement(element);
                continue;
            }
            TQDZone *zone = nullptr;
            TQDZone *otherZone = nullptr;
            TQDZones *zones = building->oGetZones();
            // Finds the zones on both sides in one pass. Empty GUIDs are left out, or an element
            // without a zone would match a zone without a GUID.
            for (TQDZone *candidate : zones ? zones->zones() : QList<TQDZone *>()) {
                if (!candidate->GetaGUID().isEmpty() && candidate->GetaGUID() == element->GetaAdjacentToZoneGUID())
                    zone = candidate;
                if (!candidate->GetaGUID().isEmpty() && candidate->GetaGUID() == element->GetaOtherAdjacentToZoneGUID())
                    otherZone = candidate;
            }
            // Only the first domain found in a zone is considered. The element is assigned to it
            // when the domain lists it; otherwise the reference remains unresolved. Unlike in step
            // 8, nothing is deleted.
            const auto firstDomain = [](TQDZone *z) {
                TKXDBObject *holder = z ? z->oGetConstructionElements() : nullptr;
                return holder ? holder->oGetChildOfClass<TQDLighteningDomain>(false) : nullptr;
            };
            if (TQDLighteningDomain *first = firstDomain(zone); first && first->bContainsElement(element))
                element->SetaAdjacentToDomainGUID(first->GetaGUID());
            if (TQDLighteningDomain *first = firstDomain(otherZone); first && first->bContainsElement(element))
                element->SetaOtherAdjacentToDomainGUID(first->GetaGUID());
        }
    }
}

// ---- the project context's side --------------------------------------------------------------------------

void TQDObjectFactory::pUpgradeProject()
{
    // Cleared first, so that after an early return or an exception the list does not show the
    // steps of a previous upgrade.
    m_upgradeSteps.clear();
    TKXBusinessObject *general = m_projectGeneral.data();
    // Without the running version the context cannot tell how old the project is: it stays as stored.
    if (!general || m_programVersion.isEmpty())
        return;
    // As TQDProjectGeneral::bNeedsUpgrade, read through the published value. Raises for a stored version
    // whose build is not a number, before anything is changed.
    const QString stored = general->property("aBuildVersion").toString();
    const quint16 build = TQDProjectGeneral::iGetBuildNumber(stored);
    // An empty version counts as old whatever its build number comes out as; this is also the case
    // in which step 0 runs.
    if (stored.isEmpty() || build < TQDProjectGeneral::iGetBuildNumber(m_programVersion)) {
        auto *upgrade = kxCreate<TQDTransferProject>(this);
        try {
            upgrade->pUpgrade(this, build);
        } catch (...) {
            // The helper is freed by hand and the exception passed on. The version is not written
            // then, so the project does not claim to be converted after a failed step.
            kxFree(upgrade);
            throw;
        }
        // The step numbers are taken over before the helper that holds them is freed.
        m_upgradeSteps = upgrade->steps();
        kxFree(upgrade);
    }
    // Written last, and also when no step was needed. pUpgrade reads this property to decide on
    // step 0, so setting it earlier would hide a project without a version.
    general->setProperty("aBuildVersion", m_programVersion);
    general->pSave();
}

#include "moc_TQDTransferProject.cpp"
