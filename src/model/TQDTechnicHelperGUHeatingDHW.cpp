/*
 * Implements one installation of the table method, whose state is a set of small numeric choices
 * plus the IDs of its energy sources. Changing a generator type replaces the matching energy
 * source by that type's default, while choosing a source directly also asks the project for its
 * copy. The enumeration getters read what OnLanguageSet registered, matched by class and property
 * name. The emission sums look beyond the single installation and add up the factors of all
 * installations under the same parent. The input check ties heat pump and storage to the system
 * temperature.
 */
#include "TQDTechnicHelperGUHeatingDHW.h"

#include "TKXEnergySource.h"
#include "TKXLanguageObject.h"
#include "ProjectEnergySources.h"
#include "ProjectGuidIndex.h"
#include "TKXObjectFactory.h"
#include "TQDTechnicHelper.h"

namespace {

// User texts posted by pCheckInput. The condition they describe is tested there by number, so text
// and test have to be changed together.
const QString kHeatPumpTemperature = QStringLiteral(
    "Eine Wärmepumpe kann im Tabellenverfahren nur bei einer Systemtemperatur von 55/35 oder 35/28 berechnet werden.");
const QString kStorageTemperature = QStringLiteral(
    "Ein Speicher kann im Tabellenverfahren nur bei einer Systemtemperatur von 55/35 oder 35/28 berechnet werden.");

} // namespace

TQDTechnicHelperGUHeatingDHW::TQDTechnicHelperGUHeatingDHW(QObject *owner) : TQDBuildingPart(owner) {}

void TQDTechnicHelperGUHeatingDHW::pInit()
{
    TQDBuildingPart::pInit();
    SetAdapterClass(QStringLiteral("TBATechnicHelperGUHeatingDHW"));
    SetiImageIndex(1);
}

void TQDTechnicHelperGUHeatingDHW::pDone()
{
    m_enumerations.free();
    TQDBuildingPart::pDone();
}

// Each property name given here is the key under which a getter below asks for its enumeration. A
// renamed key or a changed class must be carried over to that getter.
void TQDTechnicHelperGUHeatingDHW::OnLanguageSet()
{
    TQDBuildingPart::OnLanguageSet();
    TKXLanguageObject *language = oGetLanguage();
    if (!language)
        return;
    m_enumerations.add<TQDTHInstallationType>(this, "eInstallationType", language);
    m_enumerations.add<TQDOperationMode>(this, "eOperationMode", language);
    m_enumerations.add<TQDTHGeneratorType>(this, "eGeneratorType", language);
    m_enumerations.add<TQDTHHeatingSysTemperature>(this, "eSystemTemperature", language);
    // The additional generator uses the same classes as the main one for its type and system
    // temperature, registered a second time under its own names.
    m_enumerations.add<TQDTHGeneratorType>(this, "eAdditionalGeneratorType", language);
    m_enumerations.add<TQDTHHeatingSysTemperature>(this, "eAdditionalSystemTemperature", language);
    m_enumerations.add<TQDCollectorType>(this, "eSolarType", language);
    m_enumerations.add<TQDTHSolarUsedFor>(this, "eSolarUsedFor", language);
    m_enumerations.add<TQDTHStorageType>(this, "eStorageType", language);
    m_enumerations.add<TQDTHLocationDistribution>(this, "eHeatingDistributionPosition", language);
    m_enumerations.add<TQDPipeInsulation>(this, "eHeatingDistributionInsulation", language);
    m_enumerations.add<TQDTHLocationDistribution>(this, "eDHWDistributionPosition", language);
    m_enumerations.add<TQDPipeInsulation>(this, "eDHWDistributionInsulation", language);
    m_enumerations.add<TQDTHDHWDecentralDistribution>(this, "eDHWDecentralDistribution", language);
    m_enumerations.add<TQDTHHeatingSystem>(this, "eHeatingEmissionType", language);
    m_enumerations.add<TQDPositionCircuit>(this, "eHeatingEmissionPosition", language);
    m_enumerations.add<TQDControlTypeRadiator>(this, "eHeatingEmissionControl", language);
}

// The default follows the generator type held at this moment. The additional generator gets no
// start value here; its source is filled when its type is set.
void TQDTechnicHelperGUHeatingDHW::OnFactorySet()
{
    TQDBuildingPart::OnFactorySet();
    // The start value only: no change report, and the project's copy is made when the user chooses.
    m_aEnergySourceID = strGetDefaultEnergySource(m_eGeneratorType);
}

// This getter and those that follow only look up a registration and create nothing themselves.
TQDTHInstallationType *TQDTechnicHelperGUHeatingDHW::GetoInstallationType() const
{
    return m_enumerations.get<TQDTHInstallationType>(this, "eInstallationType");
}

TQDOperationMode *TQDTechnicHelperGUHeatingDHW::GetoOperationMode() const
{
    return m_enumerations.get<TQDOperationMode>(this, "eOperationMode");
}

TQDTHGeneratorType *TQDTechnicHelperGUHeatingDHW::GetoGeneratorType() const
{
    return m_enumerations.get<TQDTHGeneratorType>(this, "eGeneratorType");
}

TQDTHHeatingSysTemperature *TQDTechnicHelperGUHeatingDHW::GetoSystemTemperature() const
{
    return m_enumerations.get<TQDTHHeatingSysTemperature>(this, "eSystemTemperature");
}

TQDTHGeneratorType *TQDTechnicHelperGUHeatingDHW::GetoAdditionalGeneratorType() const
{
    return m_enumerations.get<TQDTHGeneratorType>(this, "eAdditionalGeneratorType");
}

// The property's name is spelled differently from the key: the lookup must use
// eAdditionalSystemTemperature, as registered.
TQDTHHeatingSysTemperature *TQDTechnicHelperGUHeatingDHW::GetoAdditionalSystemTemerature() const
{
    return m_enumerations.get<TQDTHHeatingSysTemperature>(this, "eAdditionalSystemTemperature");
}

TQDCollectorType *TQDTechnicHelperGUHeatingDHW::GetoSolarType() const
{
    return m_enumerations.get<TQDCollectorType>(this, "eSolarType");
}

TQDTHSolarUsedFor *TQDTechnicHelperGUHeatingDHW::GetoSolarUsedFor() const
{
    return m_enumerations.get<TQDTHSolarUsedFor>(this, "eSolarUsedFor");
}

TQDTHStorageType *TQDTechnicHelperGUHeatingDHW::GetoStorageType() const
{
    return m_enumerations.get<TQDTHStorageType>(this, "eStorageType");
}

TQDTHLocationDistribution *TQDTechnicHelperGUHeatingDHW::GetoHeatingDistributionPosition() const
{
    return m_enumerations.get<TQDTHLocationDistribution>(this, "eHeatingDistributionPosition");
}

TQDPipeInsulation *TQDTechnicHelperGUHeatingDHW::GetoHeatingDistributionInsulation() const
{
    return m_enumerations.get<TQDPipeInsulation>(this, "eHeatingDistributionInsulation");
}

TQDTHLocationDistribution *TQDTechnicHelperGUHeatingDHW::GetoDHWDistributionPosition() const
{
    return m_enumerations.get<TQDTHLocationDistribution>(this, "eDHWDistributionPosition");
}

TQDPipeInsulation *TQDTechnicHelperGUHeatingDHW::GetoDHWDistributionInsulation() const
{
    return m_enumerations.get<TQDPipeInsulation>(this, "eDHWDistributionInsulation");
}

// The getter says Dezentral while the key says Decentral; the key has to match the registration.
TQDTHDHWDecentralDistribution *TQDTechnicHelperGUHeatingDHW::GetoDHWDezentralDistribution() const
{
    return m_enumerations.get<TQDTHDHWDecentralDistribution>(this, "eDHWDecentralDistribution");
}

TQDTHHeatingSystem *TQDTechnicHelperGUHeatingDHW::GetoHeatingEmissionType() const
{
    return m_enumerations.get<TQDTHHeatingSystem>(this, "eHeatingEmissionType");
}

TQDPositionCircuit *TQDTechnicHelperGUHeatingDHW::GetoHeatingEmissionPosition() const
{
    return m_enumerations.get<TQDPositionCircuit>(this, "eHeatingEmissionPosition");
}

TQDControlTypeRadiator *TQDTechnicHelperGUHeatingDHW::GetoHeatingEmissionControl() const
{
    return m_enumerations.get<TQDControlTypeRadiator>(this, "eHeatingEmissionControl");
}

// A real change of type discards the energy source chosen before, since it may not suit the new
// generator. Setting the same type again returns early and so keeps the user's choice.
void TQDTechnicHelperGUHeatingDHW::SeteGeneratorType(const qint16 &value)
{
    if (m_eGeneratorType == value)
        return;
    m_eGeneratorType = value;
    // Written to the field and not through SetaEnergySourceID, so that type and source change
    // together under a single change report.
    m_aEnergySourceID = strGetDefaultEnergySource(value);
    pChanged();
}

// Works like SeteGeneratorType, but on the additional generator's pair of values; the main
// generator's source is not touched.
void TQDTechnicHelperGUHeatingDHW::SeteAdditionalGeneratorType(const qint16 &value)
{
    if (m_eAdditionalGeneratorType == value)
        return;
    m_eAdditionalGeneratorType = value;
    m_aAdditionalEnergySourceID = strGetDefaultEnergySource(value);
    pChanged();
}

void TQDTechnicHelperGUHeatingDHW::SetaEnergySourceID(const QString &value)
{
    if (m_aEnergySourceID == value)
        return;
    m_aEnergySourceID = value;
    // An empty ID clears the choice and is not passed on to the project. Without a project the ID
    // is still stored and the change reported.
    if (ProjectEnergySources *project = ProjectEnergySources::of(this); project && !value.isEmpty())
        project->oGetProjectEnergySource(value);
    pChanged();
}

// Adds the heating factors of all installations under the same parent, this one included. An
// installation that emits no heat is skipped even though its factor still holds a value. With
// factors 60, 40 and 100 on installation types 0, 1 and 2, all with generator type 0, the sum is
// 100, because type 2 has no heating emission.
TKXCurrency TQDTechnicHelperGUHeatingDHW::GetnEmissionFaktorHeatingSum() const
{
    TKXCurrency sum;
    const TKXDBObject *list = oParent();
    // Without a parent the installation stands alone and the sum covers just itself. The
    // const_cast only serves the list's element type; nothing is modified.
    for (TKXDBObject *child : list ? list->children() : QList<TKXDBObject *>{const_cast<TQDTechnicHelperGUHeatingDHW *>(this)})
        if (auto *installation = qobject_cast<TQDTechnicHelperGUHeatingDHW *>(child); installation && installation->bHasHeatingEmission())
            sum += installation->m_nEmissionFactorHeating;
    return sum;
}

// The hot-water counterpart, with its own test: an installation of type 3 counts when its
// generator type is 7 or 9, while type 0 with generator type 0 is left out.
TKXCurrency TQDTechnicHelperGUHeatingDHW::GetnEmissionFaktorDHWSum() const
{
    TKXCurrency sum;
    const TKXDBObject *list = oParent();
    for (TKXDBObject *child : list ? list->children() : QList<TKXDBObject *>{const_cast<TQDTechnicHelperGUHeatingDHW *>(this)})
        if (auto *installation = qobject_cast<TQDTechnicHelperGUHeatingDHW *>(child); installation && installation->bHasDHWEmission())
            sum += installation->m_nEmissionFactorDHW;
    return sum;
}

// An empty ID or a missing project gives null. No default is chosen on reading, as the start value
// is set in OnFactorySet and later defaults come from the type's setter.
TKXEnergySource *TQDTechnicHelperGUHeatingDHW::oGetEnergySource() const
{
    ProjectEnergySources *project = ProjectEnergySources::of(this);
    return project && !m_aEnergySourceID.isEmpty() ? project->oGetEnergySource(m_aEnergySourceID) : nullptr;
}

TKXEnergySource *TQDTechnicHelperGUHeatingDHW::oGetAdditionalEnergySource() const
{
    ProjectEnergySources *project = ProjectEnergySources::of(this);
    return project && !m_aAdditionalEnergySourceID.isEmpty() ? project->oGetEnergySource(m_aAdditionalEnergySourceID)
                                                             : nullptr;
}

TQDObject *TQDTechnicHelperGUHeatingDHW::oGetZone() const
{
    return TQDTechnicHelper::oZoneByGUID(ProjectGuidIndex::of(this), m_aZoneGUID);
}

QString TQDTechnicHelperGUHeatingDHW::strGetDefaultEnergySource(int generatorType) const
{
    return TQDTechnicHelper::strDefaultEnergySource(ProjectEnergySources::of(this), generatorType, true);
}

// Maps eGeneratorType to energy source categories; the ventilation units use this table too. Types
// 4 and 7 name the same two categories in opposite order, and the list is passed on in that order.
// An unknown type gives an empty list, so it brings no categories to choose from.
QList<int> TQDTechnicHelperGUHeatingDHW::categoriesForGeneratorType(int generatorType)
{
    switch (generatorType) {
    case 0:
    case 1:
    case 8:
    case 11:
        return {0, 5, 6, 7};
    case 2:
        return {7};
    case 3:
        return {1, 2};
    case 4:
        return {6, 3};
    case 5:
        return {1, 5, 6};
    case 6:
    case 9:
        return {3};
    case 7:
        return {3, 6};
    case 10:
        return {6};
    default:
        return {};
    }
}

void TQDTechnicHelperGUHeatingDHW::pGetEnergySourcesForGeneratorType(int generatorType,
                                                                     TKXEnergySources::EntryList *list,
                                                                     bool master) const
{
    TQDTechnicHelper::pAppendSources(ProjectEnergySources::of(this), categoriesForGeneratorType(generatorType), list, master);
}

// Leaves the list untouched unless the generator type is 4 or 5 and the installation type is not
// 3.
void TQDTechnicHelperGUHeatingDHW::pGetAdditionalGeneratorTypes(QStringList &list) const
{
    if (!bCanHaveAdditionalGenerator())
        return;
    // Texts 0 and 1 are appended in this order, so in a list that was empty the position equals
    // the number of the text.
    if (TQDTHGeneratorType *types = m_enumerations.get<TQDTHGeneratorType>(this, "eGeneratorType"))
        list << types->strGetText(0) << types->strGetText(1);
}

// The tests here only ever set ok to false, so they cannot turn an earlier failure into a success.
void TQDTechnicHelperGUHeatingDHW::pCheckInput(bool &ok)
{
    TQDBuildingPart::pCheckInput(ok);
    // Only system temperatures 0 and 1 conflict; the default of 2 and other values pass without
    // further tests.
    if (m_eSystemTemperature != 0 && m_eSystemTemperature != 1)
        return;
    if (bIsHeatPump()) {
        pAddEvent(2, kHeatPumpTemperature, kHeatPumpTemperature, QString(), this);
        ok = false;
    }
    // Tested independently of the heat pump: generator type 4 with a storage at system temperature
    // 0 posts both messages, while the same installation at 2 posts none.
    if (m_bStorageAvailable) {
        pAddEvent(2, kStorageTemperature, kStorageTemperature, QString(), this);
        ok = false;
    }
}

// When the parent is a list, its entries take the place of the base class's own call; otherwise
// the base fills the menu. The delete entry follows in both cases.
void TQDTechnicHelperGUHeatingDHW::pFillPopupMenu(KXPopupMenu &menu)
{
    // The list's entries first, so the menu can add another installation.
    if (auto *list = qobject_cast<TQDTechnicHelperGUsBasic *>(oParent()))
        list->pFillPopupMenu(menu);
    else
        TQDBuildingPart::pFillPopupMenu(menu);
    // Guards the action against an installation that is destroyed while the menu entry still
    // exists.
    const QPointer<TQDTechnicHelperGUHeatingDHW> self(this);
    pAddPopupItem(QStringLiteral("delete_GUHeatingDHW"), QStringLiteral("Anlage löschen"), QString(), menu, [self] {
        if (self)
            self->OnDelete(self.data());
    });
}

void TQDTechnicHelperGUHeatingDHW::pSetDefaultName()
{
    TQDBuildingPart::pSetDefaultName();
    // Replaces the name set by the base. The number is the object's ID, so ID 3 gives "Anlage
    // Wärme 3", and the ID must be assigned before this runs.
    SetaName(QStringLiteral("Anlage Wärme ") + QString::number(GetiID()));
}

#include "moc_TQDTechnicHelperGUHeatingDHW.cpp"
