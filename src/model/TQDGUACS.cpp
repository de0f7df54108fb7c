// The air-handling unit: the zones it supplies, the humidifiers their conditions ask for, the energy source
// of its steam humidifier and the checks of its input.

#include "TQDGenerationUnit.h"

#include "KernelCounterpart.h"
#include "ProjectContext.h"
#include "ProjectEnergySources.h"
#include "ProjectGuidIndex.h"
#include "TKXEnergySource.h"
#include "TQDBuilding.h"
#include "TQDBuildingContainer.h"
#include "TQDCircuit.h"
#include "TQDCircuitEmission.h"
#include "TQDVentilation.h"
#include "TQDZone.h"
#include "TQDKernelProfile.h"
#include "enums/KXEnumClassesCircuit.h"
#include "enums/KXEnumClassesGeneration.h"
#include "enums/KXEnumClassesLighting.h"

#include <QDate>

namespace {

// The zones a circuit supplies: those its emissions name, each once, in emission order.
void addServedZones(const TKXDBObject *circuit, QList<TQDObject *> &zones)
{
    auto *part = qobject_cast<const TQDBuildingPart *>(circuit);
    if (!part)
        return;
    for (const TKXDBObject *child : circuit->children()) {
        if (!bIsExactlyA<TQDCircuitEmissions>(child))
            continue;
        for (const TKXDBObject *emission : child->children()) {
            const QString guid = emission->property("aDemandZone").toString();
            if (guid.isEmpty())
                continue;
            if (TQDObject *zone = part->oGetZoneByGUID(guid); zone && !zones.contains(zone))
                zones.append(zone);
        }
    }
}

TQDVentilation *ventilationOf(TQDObject *zone)
{
    auto *realZone = qobject_cast<TQDZone *>(zone);
    return realZone ? qobject_cast<TQDVentilation *>(realZone->oGetVentilation()) : nullptr;
}

int airConditioningOf(TQDObject *zone)
{
    auto *realZone = qobject_cast<TQDZone *>(zone);
    return realZone ? int(realZone->GeteAirConditioning()) : 0;
}

} // namespace

// --- air-handling unit ------------------------------------------------------------------------------------

void TQDGUACS::pInit()
{
    TQDBasicGU::pInit();
    SetAdapterClass(QStringLiteral("TBAGener61RLT"));
    m_bHeatRecoveryDetailed = false;
    m_bWaterMoistenerDetailed = false;
    m_btheta_h_ac = true;
    m_ntheta_VA = TKXCurrency(70.0);
    m_ntheta_RA = TKXCurrency(55.0);
    m_iGUAge = quint16(QDate::currentDate().year());
}

void TQDGUACS::pStartAsNew()
{
    if (TQDBuildingContainer *building = oGetBuildingContainer(); building && building->GetiBuildingAge() > 0)
        SetiGUAge(building->GetiBuildingAge());
}

void TQDGUACS::OnLanguageSet()
{
    TQDBasicGU::OnLanguageSet();
    m_enumerations.pCreate<TQDEnergySource, TQDHeatRecovery, TQDSteamGeneration, TQDTypeWaterMoistener,
                           TQDWaterMoistenerControlType>(this, oGetLanguage());
    m_eEnergySource_SteamMoistener = KXEnums::QDEnergySource(8);
}

TQDObject *TQDGUACS::oGetFirstSuppliedZone() const
{
    TQDBuilding *building = oCurrentBuilding();
    if (!building)
        return nullptr;
    QList<TQDObject *> zones;
    for (const auto &entry : building->linkedGenerators()) {
        auto *link = qobject_cast<TKXLinkedObject *>(entry.data());
        if (!link || link->GetaLinkedGuid() != GetaGUID())
            continue;
        for (TKXDBObject *o = link->oParent(); o; o = o->oParent())
            if (qobject_cast<TQDBasicCircuit *>(o)) {
                addServedZones(o, zones);
                break;
            }
        if (!zones.isEmpty())
            break;
    }
    return zones.value(0);
}

bool TQDGUACS::bFirstZoneNeedsHumidification() const
{
    auto *zone = qobject_cast<TQDZone *>(oGetFirstSuppliedZone());
    TQDKernelProfile *profile = zone ? zone->oGetProfile() : nullptr;
    TKXEnumObject *requirement = profile ? profile->GetoHumidificationRequirement() : nullptr;
    return requirement && requirement->GeteValue() == 2;
}

bool TQDGUACS::bFirstZoneHasHeatRecovery() const
{
    TQDObject *zone = oGetFirstSuppliedZone();
    TQDVentilation *ventilation = zone ? ventilationOf(zone) : nullptr;
    if (!ventilation || airConditioningOf(zone) == 0)
        return false;
    return int(ventilation->GeteTypeHeatRecovery()) != 0;
}

bool TQDGUACS::bNeedsHumidifier(bool steam) const
{
    bool result = false;
    QList<TKXBusinessObject *> circuits;
    if (const ProjectGuidIndex *index = ProjectGuidIndex::of(this)) {
        index->pGetCircuits(circuits);
    } else if (TQDBuilding *building = oCurrentBuilding()) {
        for (TQDObject *circuit : building->objectsOf(TQDBuildingContainer::GuidKind::Circuit))
            circuits.append(circuit);
    }
    for (TKXBusinessObject *object : circuits) {
        auto *circuit = qobject_cast<TQDBasicCircuit *>(object);
        if (!circuit || !circuit->bIsLinkedToUnit(this))
            continue;
        QList<TQDObject *> zones;
        addServedZones(circuit, zones);
        for (TQDObject *zone : zones) {
            TQDVentilation *ventilation = ventilationOf(zone);
            if (!ventilation)
                continue;
            if (airConditioningOf(zone) == 0) {
                result = false;
                continue;
            }
            const int type = int(ventilation->GeteTypeHumidification());
            if (steam && type == 2)
                result = true;
            else if (!steam && (type == 0 || type == 1))
                result = true;
        }
    }
    return result;
}

bool TQDGUACS::bNeedsWaterHumidifier() const
{
    return !bLoading() && bNeedsHumidifier(false);
}

TKXEnergySource *TQDGUACS::oGetSteamMoistenerEnergySource() const
{
    const ProjectEnergySources *sources = ProjectEnergySources::of(this);
    return sources && !m_aEnergySource_SteamMoistener.isEmpty()
               ? sources->oGetEnergySource(m_aEnergySource_SteamMoistener)
               : nullptr;
}

void TQDGUACS::pFillSteamEnergySourceLists(TKXEnergySources::EntryList *master,
                                           TKXEnergySources::EntryList *project) const
{
    const ProjectEnergySources *sources = ProjectEnergySources::of(this);
    if (!master || !project || !sources)
        return;
    QList<int> categories;
    switch (int(m_eSteamGeneration)) {
    case 0: categories = {3}; break;
    case 1: categories = {6}; break;
    case 2: categories = {5}; break;
    case 3:
    case 4: categories = {1, 2}; break;
    default: break;
    }
    for (int category : categories) {
        sources->pGetEnergySources(*master, category, true, {0, 2});
        sources->pGetEnergySources(*project, category, false, {0, 2});
    }
}

void TQDGUACS::pCheckSteamEnergySource()
{
    TKXEnergySource *chosen = oGetSteamMoistenerEnergySource();
    TKXEnergySources::EntryList master, project;
    pFillSteamEnergySourceLists(&master, &project);
    bool admissible = false;
    for (const auto &entry : master + project)
        admissible = admissible || (chosen && entry.source == chosen);
    if (!admissible)
        pSetDefaultSteamEnergySource();
}

void TQDGUACS::pSetDefaultSteamEnergySource()
{
    if (!bNeedsSteamHumidifier())
        return;
    const char *kernelID = nullptr;
    switch (int(m_eSteamGeneration)) {
    case 0: kernelID = "id_Electrical"; break;
    case 1: kernelID = "id_NaturalGas"; break;
    case 2: kernelID = "id_FuelOil"; break;
    case 3:
    case 4: kernelID = "id_CoGen_Fossil"; break;
    default: return;
    }
    const ProjectEnergySources *sources = ProjectEnergySources::of(this);
    SetaEnergySource_SteamMoistener(sources ? sources->strGetEnergySourceGUID(QString::fromLatin1(kernelID))
                                            : QString());
}

void TQDGUACS::SetaEnergySource_SteamMoistener(const QString &value)
{
    QString guid = value;
    // The unit keeps the project's copy of a carrier, so the project keeps its factors.
    ProjectEnergySources *sources = ProjectEnergySources::of(this);
    if (sources && !guid.isEmpty() && !bReading() && !bLoading() && !ProjectContext::of(this)->bBuildingTree())
        if (TKXEnergySource *copy = sources->oGetProjectEnergySource(guid))
            guid = copy->GetaGUID();
    pSetValue(m_aEnergySource_SteamMoistener, guid);
}

void TQDGUACS::pSetStandardValues(TKXCurrency back, TKXCurrency supply)
{
    if (!m_btheta_h_ac)
        return;
    m_ntheta_VA = supply;
    m_ntheta_RA = back;
}

void TQDGUACS::pCheckInput(bool &ok)
{
    TQDBasicGU::pCheckInput(ok);
    QList<TQDObject *> zones;
    if (const TKXDBObject *list = oGetChildList("TQDLinkedCircuits"))
        for (TKXDBObject *child : list->children())
            if (auto *entry = qobject_cast<TKXLinkedObject *>(child))
                if (auto *circuit = qobject_cast<TQDBasicCircuit *>(entry->GetoLink()))
                    addServedZones(circuit, zones);
    struct Conditions
    {
        TKXCurrency rate;
        int recovery = 0;
        int humidification = 0;
        int requirement = 0;
        bool operator==(const Conditions &) const = default;
    };
    bool haveReference = false;
    Conditions reference;
    for (TQDObject *zone : zones) {
        TQDVentilation *ventilation = bIsExactlyA<TQDZone>(zone) ? ventilationOf(zone) : nullptr;
        if (!ventilation || int(ventilation->GeteTypeHumidification()) == 9999)
            continue;
        const Conditions conditions{ventilation->GetnHeatRecoveryRate(), int(ventilation->GeteTypeHeatRecovery()),
                                    int(ventilation->GeteTypeHumidification()),
                                    int(ventilation->GeteHumidificationRequirement())};
        if (!haveReference) {
            reference = conditions;
            haveReference = true;
            continue;
        }
        if (conditions == reference)
            continue;
        ok = false;
        pAddEvent(2, QStringLiteral("Zonen mit unterschiedlichen Randbedingungen bei RLT"),
                  QStringLiteral("An die RLT %1 werden Zonen mit unterschiedlichen Randbedingungen "
                                 "(Feuchteanforderung, Art der Befeuchtung, Typ der Wärmerückgewinnung und "
                                 "Wärmerückgewinnungswert) zugewiesen")
                      .arg(GetaName()),
                  QString(), this);
    }
}
