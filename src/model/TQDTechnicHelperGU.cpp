/*
 * Gives the generation units their behaviour: a unit stores its generator kind and the GUIDs of
 * its energy source and zone, and the lookups here turn those into objects of the project. Setting
 * an energy source also makes sure that the project holds it, so later reads go to the project and
 * not to the building's catalogue. A fixed table maps the generator kind to source categories, and
 * both the offered lists and the check of a chosen source rest on it. Enumerations are registered
 * per property name once a language is there and are freed when the unit is done.
 */
#include "TQDTechnicHelperGU.h"

#include "TKXBAObject.h"
#include "TKXEnergySource.h"
#include "TKXLanguageObject.h"
#include "TQDBuildingContainer.h"
#include "ProjectEnergySources.h"
#include "ProjectGuidIndex.h"
#include "TKXObjectFactory.h"
#include "TQDTechnicHelper.h"
#include "TQDTechnicHelperGUHeatingDHW.h"
#include "enums/KXEnumClassesCircuit.h"
#include "enums/KXEnumClassesGeneration.h"

namespace {

// Null when the part sits in no building container or the container has no energy sources; callers
// must test the result.
TKXEnergySources *energySourcesOf(const TQDBuildingPart *part)
{
    TQDBuildingContainer *container = part->oGetBuildingContainer();
    return container ? container->oGetChildOfClass<TKXEnergySources>(true) : nullptr;
}

// A unit without an adapter has no page to hide and is left alone.
void hideOwnPage(TKXBusinessObject *unit)
{
    if (TKXBAObject *adapter = unit->oGetAdapter())
        adapter->pHide();
}

} // namespace

// --- base ----------------------------------------------------------------------------------------------------

TQDTechnicHelperGUBasic::TQDTechnicHelperGUBasic(QObject *owner) : TQDBuildingPart(owner) {}

void TQDTechnicHelperGUBasic::pInit()
{
    TQDBuildingPart::pInit();
    SetiImageIndex(1);
}

void TQDTechnicHelperGUBasic::pDone()
{
    // The enumerations were registered with this unit, so they go before the base class winds the
    // unit down.
    m_enumerations.free();
    TQDBuildingPart::pDone();
}

void TQDTechnicHelperGUBasic::OnLanguageSet()
{
    TQDBuildingPart::OnLanguageSet();
    if (TKXLanguageObject *language = oGetLanguage()) {
        m_enumerations.add<TQDTHHeatingGenerator>(this, "eGenerator", language);
        m_enumerations.add<TQDTHBoilerType>(this, "eTHBoilerType", language);
    }
}

// Setting the GUID already held returns early, with neither a change report nor another look into
// the project. A new one is stored first and then handed to pEnsureProjectEnergySource.
void TQDTechnicHelperGUBasic::SetaEnergySourceGUID(const QString &value)
{
    if (m_aEnergySourceGUID == value)
        return;
    pSetValue(m_aEnergySourceGUID, value);
    pEnsureProjectEnergySource(value);
}

// Not const, because the first read of a unit without a source may fill in the GUID. From then on
// the call takes the short way through the stored GUID.
TKXEnergySource *TQDTechnicHelperGUBasic::oGetEnergySource()
{
    ProjectEnergySources *project = ProjectEnergySources::of(this);
    if (!project)
        return nullptr;
    // A stored GUID settles the result: if the project's lookup finds nothing for it, that result
    // is returned and natural gas is not tried.
    if (!m_aEnergySourceGUID.isEmpty())
        return project->oGetEnergySource(m_aEnergySourceGUID);
    TKXEnergySources *sources = energySourcesOf(this);
    TKXEnergySource *gas = sources ? sources->oGetEnergySourceByKernelID(QStringLiteral("id_NaturalGas")) : nullptr;
    if (!gas)
        return nullptr;
    // What gets remembered is the GUID of the project's copy, not that of the catalogue entry, so
    // that the branch above finds it next time.
    TKXEnergySource *copy = project->oGetProjectEnergySource(gas->GetaGUID());
    // Remembered without a change report: reading a unit does not change the project.
    if (copy)
        m_aEnergySourceGUID = copy->GetaGUID();
    return copy;
}

TQDObject *TQDTechnicHelperGUBasic::oGetZone() const
{
    return TQDTechnicHelper::oZoneByGUID(ProjectGuidIndex::of(this), m_aZoneGUID);
}

// Does nothing when the unit has no project or no building sources, when the GUID is unknown, or
// when the source already stands in the project list. The last test keeps repeated calls from
// asking for a copy again.
void TQDTechnicHelperGUBasic::pEnsureProjectEnergySource(const QString &guid)
{
    ProjectEnergySources *project = ProjectEnergySources::of(this);
    TKXEnergySources *sources = energySourcesOf(this);
    if (!project || !sources)
        return;
    TKXEnergySource *source = sources->oGetEnergySourceByGUID(guid);
    if (source && !sources->projectList().contains(source))
        project->oGetProjectEnergySource(guid);
}

// Maps eGenerator to energy source categories. The numbering is not that of
// categoriesForGeneratorType in TQDTechnicHelperGUHeatingDHW: 4 gives {7} here but {6, 3} there,
// so the two kinds of value must not be mixed. A value without a case, such as 12, gives an empty
// list.
QList<int> TQDTechnicHelperGUBasic::categoriesForGenerator(int generator)
{
    switch (generator) {
    case 0:
    case 2:
        return {0, 5, 6, 7};
    case 3:
    case 4:
        return {7};
    case 5:
        return {1, 2};
    case 6:
        return {1, 5, 6};
    case 7:
    case 8:
    case 9:
        return {3};
    case 10:
        return {6};
    case 11:
        return {6, 3};
    default:
        return {};
    }
}

void TQDTechnicHelperGUBasic::pGetEnergySourcesForGenerator(int generator, TKXEnergySources::EntryList *list,
                                                            bool master) const
{
    TQDTechnicHelper::pAppendSources(ProjectEnergySources::of(this), categoriesForGenerator(generator), list, master);
}

// Builds the same lists that are offered for choice and searches them, so the check and the choice
// cannot drift apart. Both calls append to one list, first the master sources and then the others.
bool TQDTechnicHelperGUBasic::bIsEnergySourceAllowed(const QString &guid, int generator) const
{
    TKXEnergySources::EntryList list;
    pGetEnergySourcesForGenerator(generator, &list, true);
    pGetEnergySourcesForGenerator(generator, &list, false);
    for (const TKXEnergySources::Entry &entry : list)
        if (entry.source && entry.source->GetaGUID() == guid)
            return true;
    return false;
}

void TQDTechnicHelperGUBasic::pFillPopupMenu(KXPopupMenu &menu)
{
    TQDBuildingPart::pFillPopupMenu(menu);
    // The menu entry can outlive the unit. The QPointer turns null when the unit is destroyed, and
    // the action then does nothing.
    const QPointer<TQDTechnicHelperGUBasic> self(this);
    pAddPopupItem(QStringLiteral("DelUnit"), QStringLiteral("Erzeugereinheit löschen"), QString(), menu, [self] {
        if (self)
            self->OnDelete(self.data());
    });
}

// --- heating ---------------------------------------------------------------------------------------------------

TQDTechnicHelperGUHeating::TQDTechnicHelperGUHeating(QObject *owner) : TQDTechnicHelperGUBasic(owner) {}

void TQDTechnicHelperGUHeating::pInit()
{
    TQDTechnicHelperGUBasic::pInit();
    SetAdapterClass(QStringLiteral("TBATechnicHelperGUHeating"));
}

// The base has already registered eGenerator and eTHBoilerType. The language is tested again
// because the base's own test does not stop this method.
void TQDTechnicHelperGUHeating::OnLanguageSet()
{
    TQDTechnicHelperGUBasic::OnLanguageSet();
    TKXLanguageObject *language = oGetLanguage();
    if (!language)
        return;
    m_enumerations.add<TQDTHHeatingSystem>(this, "eTHHeatingSystem", language);
    m_enumerations.add<TQDTHMajorConfigHeatingSurfaces>(this, "eTHMajorConfigHeatingSurfaces", language);
    m_enumerations.add<TQDTHHorizontalDistribution>(this, "eTHHorizontalDistribution", language);
    m_enumerations.add<TQDTHDistributionStrands>(this, "eTHDistributionStrands", language);
    m_enumerations.add<TQDTHTermalShellPosition>(this, "eTHStoragePosition", language);
    m_enumerations.add<TQDTHHeatingController>(this, "eTHHeatingController", language);
    m_enumerations.add<TQDTHHeatingSysTemperature>(this, "eTHHeatingSysTemperature", language);
    m_enumerations.add<TQDTHHeatingStorageTemperature>(this, "eTHHeatingStorageTemperature", language);
    // The same enumeration class as for eGenerator in the base; the property name keeps the two
    // registrations apart. eTHPeakBoilerType and eTHBoilerType share a class in the same way.
    m_enumerations.add<TQDTHHeatingGenerator>(this, "ePeakLoadGenerator", language);
    m_enumerations.add<TQDTHHeatPumpType>(this, "eTHHeatPumpType", language);
    m_enumerations.add<TQDTHHeatCircuitTemperature>(this, "eTHHeatCircuitTemperature", language);
    m_enumerations.add<TQDTHBackupPartType>(this, "eTHBackupPartType", language);
    m_enumerations.add<TQDBackupHeatingMode>(this, "eBackupHeatingMode", language);
    m_enumerations.add<TQDTHBoilerType>(this, "eTHPeakBoilerType", language);
}

void TQDTechnicHelperGUHeating::SetaPeakEnergySourceGUID(const QString &value)
{
    if (m_aPeakEnergySourceGUID == value)
        return;
    pSetValue(m_aPeakEnergySourceGUID, value);
    pEnsureProjectEnergySource(value);
}

// Unlike oGetEnergySource this has no natural gas default: an empty GUID gives null, and nothing
// is written, so it can be const.
TKXEnergySource *TQDTechnicHelperGUHeating::oGetPeakEnergySource() const
{
    ProjectEnergySources *project = ProjectEnergySources::of(this);
    return project && !m_aPeakEnergySourceGUID.isEmpty() ? project->oGetEnergySource(m_aPeakEnergySourceGUID) : nullptr;
}

// Stricter than the table of offered sources: generator 0 may use categories 0, 5, 6 and 7, but
// only 5 and 6 count here, and generator 11 counts with 3 but not with 6. Generator 6 qualifies
// whatever its source. Not const, since oGetEnergySource may fill in natural gas for a unit that
// has no source yet.
bool TQDTechnicHelperGUHeating::bCanServeDHW()
{
    switch (GeteGenerator()) {
    case 0: {
        TKXEnergySource *source = oGetEnergySource();
        return source && (source->iCategory() == 5 || source->iCategory() == 6);
    }
    case 6:
        return true;
    case 11: {
        TKXEnergySource *source = oGetEnergySource();
        return source && source->iCategory() == 3;
    }
    default:
        return false;
    }
}

// The page is hidden only after the base has finished its own work on the deletion.
void TQDTechnicHelperGUHeating::pAfterDelete()
{
    TQDTechnicHelperGUBasic::pAfterDelete();
    hideOwnPage(this);
}

// --- hot water ---------------------------------------------------------------------------------------------------

TQDTechnicHelperGUDHW::TQDTechnicHelperGUDHW(QObject *owner) : TQDTechnicHelperGUBasic(owner) {}

void TQDTechnicHelperGUDHW::pInit()
{
    TQDTechnicHelperGUBasic::pInit();
    SetAdapterClass(QStringLiteral("TBATechnicHelperGUDHW"));
}

void TQDTechnicHelperGUDHW::OnLanguageSet()
{
    TQDTechnicHelperGUBasic::OnLanguageSet();
    TKXLanguageObject *language = oGetLanguage();
    if (!language)
        return;
    m_enumerations.add<TQDTHHeatPumpType>(this, "eTHHeatPumpType", language);
    m_enumerations.add<TQDTHHeatPumpTypeDHW>(this, "eTHHeatPumpTypeDHW", language);
    m_enumerations.add<TQDTHDHWStorageType>(this, "eTHDHWStorageType", language);
    // Three properties share this enumeration class: the positions of storage, solar part and
    // distribution. Each needs its own registration under its own name.
    m_enumerations.add<TQDTHTermalShellPosition>(this, "eTHStoragePosition", language);
    m_enumerations.add<TQDCirculation>(this, "eSolarCirculation", language);
    m_enumerations.add<TQDCirculation>(this, "eDHWSuplyCirculation", language);
    m_enumerations.add<TQDTHTermalShellPosition>(this, "eTHSolarPosition", language);
    m_enumerations.add<TQDTHDistributionType>(this, "eTHDistributionType", language);
    m_enumerations.add<TQDTHTermalShellPosition>(this, "eTHDistributionPosition", language);
    m_enumerations.add<TQDTHDHWDecentralDistribution>(this, "eTHDecentralDistribution", language);
}

void TQDTechnicHelperGUDHW::pAfterDelete()
{
    TQDTechnicHelperGUBasic::pAfterDelete();
    hideOwnPage(this);
}

// --- cooling -------------------------------------------------------------------------------------------------------

TQDTechnicHelperGUCooling::TQDTechnicHelperGUCooling(QObject *owner) : TQDTechnicHelperGUBasic(owner) {}

// --- ventilation ------------------------------------------------------------------------------------------------

TQDTechnicHelperGUACS::TQDTechnicHelperGUACS(QObject *owner) : TQDTechnicHelperGUBasic(owner) {}

void TQDTechnicHelperGUACS::pInit()
{
    TQDTechnicHelperGUBasic::pInit();
    SetAdapterClass(QStringLiteral("TBATechnicHelperGUACS"));
}

void TQDTechnicHelperGUACS::OnLanguageSet()
{
    TQDTechnicHelperGUBasic::OnLanguageSet();
    TKXLanguageObject *language = oGetLanguage();
    if (!language)
        return;
    m_enumerations.add<TQDTHTempratureControl>(this, "eTemperatureControl", language);
    m_enumerations.add<TQDTHVentilatorType>(this, "eVentilatorType", language);
    m_enumerations.add<TQDTHLocationDistribution>(this, "eLocationDistribution", language);
    m_enumerations.add<TQDTHDimensioningTemperature>(this, "eDimensioningTemperature", language);
    m_enumerations.add<TQDTHVentilationType>(this, "eVentilationType", language);
    m_enumerations.add<TQDTHVentilationGeneration>(this, "eVentilationGeneration", language);
    // This is the enumeration of the table method's installations, not the one behind the
    // inherited eGenerator. The source lookup below therefore uses the installations' category
    // table.
    m_enumerations.add<TQDTHGeneratorType>(this, "eGeneratorType", language);
}

void TQDTechnicHelperGUACS::pGetEnergySourcesForGeneratorType(int generatorType, TKXEnergySources::EntryList *list,
                                                              bool master) const
{
    // The shared table also knows types 10 and 11, which would otherwise be offered here: 9 still
    // gives category 3, while 10 stops before its category 6 is reached. Negative types pass this
    // test but find no case in the table and get no categories.
    if (generatorType > 9)
        return;
    TQDTechnicHelper::pAppendSources(ProjectEnergySources::of(this),
                                     TQDTechnicHelperGUHeatingDHW::categoriesForGeneratorType(generatorType), list,
                                     master);
}

#include "moc_TQDTechnicHelperGU.cpp"
