#include "TFrameQDGuiTechnicHelperGUDHW.h"

#include "PageBinder.h"
#include "TKXEnergySource.h"
#include "TQDTechnicHelper.h"
#include "TQDTechnicHelperGU.h"
#include "TechnicsPageHelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QScopedValueRollback>
#include <QVBoxLayout>

using namespace TechnicsPages;
using Line = TFrameQDGuiTechnicHelperGUBasic::UnitLine;
using K = TFrameQDGuiTechnicHelperGUBasic::LineKind;

namespace {

const PageBinding kBindings[] = {
    {"CheckBox_bElectricSupplyHeating", "bElectricSupplyHeating"},
    {"CheckBox_bSmallStorageDecentral", "bSmallStorageDecentral"},
    {"CheckBox_bSolarGenerator", "bSolarGenerator"},
    {"AdvComboBox_enumTHSolarPosition", "eTHSolarPosition"},
    {"AdvComboBox_enumoSolarCirculation", "eSolarCirculation"},
    {"CheckBox_bSolarWithElectricHeat", "bSolarWithElectricHeat"},
    {"CheckBox_bCombined", "bCombined"},
    {"AdvComboBox_Combined", "aCombinedHeatingGUID"},
    {"CheckBox_bStoragePresent", "bStoragePresent"},
    {"AdvComboBox_enumTHDHWStorageType", "eTHDHWStorageType"},
    {"AdvComboBox_enumTHStoragePosition", "eTHStoragePosition"},
    {"CheckBox_bWaterCirculationPump", "bWaterCirculationPump"},
    {"CheckBox_bCombinedWithBiomasse", "bCombinedWithBiomasse"},
    {"CheckBox_bStorageSeriesConnection", "bStorageSeriesConnection"},
    {"AdvComboBox_enumTHDistributionType", "eTHDistributionType"},
    {"CheckBox_bDezentralHeatPiping", "bDecentralDistribution"},
    {"AdvComboBox_enumDHWSuplyCirculation", "eDHWSuplyCirculation"},
    {"AdvComboBox_enumTHDistributionPosition", "eTHDistributionPosition"},
    {"CheckBox_bTransmissionLinesInOneWall", "bTransmissionLinesInOneWall"},
    {"CheckBox_bElectricHeatingOfPipes", "bElectricHeatingOfPipes"},
    {"AdvComboBox_Zone", "aZoneGUID"},
    {"AdvEdit_nAreaCovermentPart", "nAreaCovermentPart", 2},
};

const Line kBasic[] = {
    {K::EnergySource, "Label_EnergySource", "Energieträger", "SpeedButton_BasicEnergySource"},
    {K::Combo, "AdvComboBox_enumGenerator", "Art der Wärmeerzeugung"},
    {K::Combo, "AdvComboBox_eImproved", "Verfeinerte Auswahl"},
    {K::Check, "CheckBox_bElectricSupplyHeating", "elektrische Ergänzungsheizung"},
    {K::Check, "CheckBox_bSmallStorageDecentral", "dezentraler Kleinspeicher"},
};
const Line kSolar[] = {
    {K::Check, "CheckBox_bSolarGenerator", "Solare Trinkwassererwährmung vorhanden"},
    {K::Combo, "AdvComboBox_enumTHSolarPosition", "Aufstellung der solaren Trinkwassererwährmung"},
    {K::Combo, "AdvComboBox_enumoSolarCirculation", "Solare Trinkwassererwährmung"},
    {K::Check, "CheckBox_bSolarWithElectricHeat", "Solarppeicher mit elektrischer Nahcheizung des Bereitschaftsteils"},
};
const Line kCombination[] = {
    {K::Check, "CheckBox_bCombined", "Trinkwarmwasser und Heizung kombiniert"},
    {K::Combo, "AdvComboBox_Combined", "Auswahl Wärmeerzeuger Heizung"},
};
const Line kStorage[] = {
    {K::Check, "CheckBox_bStoragePresent", "Speicher vorhanden"},
    {K::Combo, "AdvComboBox_enumTHDHWStorageType", "Speicher"},
    {K::Combo, "AdvComboBox_enumTHStoragePosition", "Aufstellung des Speichers"},
    {K::Check, "CheckBox_bWaterCirculationPump", "Umwälzpumpe ist ein fester Bestandteil des Wärmeerzeugers"},
};
const Line kBuffer[] = {
    {K::Check, "CheckBox_bCombinedWithBiomasse", "Pufferspeicher im Kombination mit Biomasse-Währmeerzeugern"},
    {K::Check, "CheckBox_bStorageSeriesConnection", "Reihenschaltung des Pufferspeicher im Verteilnetz"},
};
const Line kDistributionKind[] = {
    {K::Combo, "AdvComboBox_enumTHDistributionType", "Verteilungstyp"},
    {K::Check, "CheckBox_bDezentralHeatPiping", "Dezentrales System"},
};
const Line kCentral[] = {
    {K::Combo, "AdvComboBox_enumDHWSuplyCirculation", "Zirkulation"},
    {K::Combo, "AdvComboBox_enumTHDistributionPosition", "Verteilung"},
    {K::Check, "CheckBox_bTransmissionLinesInOneWall",
     "Stichleitungen werden von einer gemeinsamen Installationwand in benachbarte Räume geführt"},
    {K::Check, "CheckBox_bElectricHeatingOfPipes", "Elektrischbetriebene Rohrbegleitheizungen vorhanden"},
};
const Line kDecentral[] = {
    {K::Combo, "AdvComboBox_Distribution", "Verteilung"},
    {K::Caption, "Label_AreaShare", "Anteil an Nutzfläche  [%]"},
    {K::Check, "CheckBox_b1Room1TapConnection", "1 Raum, 1 Zapfstelle (z.B. Untertischgerät)"},
    {K::Edit, "AdvEdit_n1Room1TapConnection", ""},
    {K::Check, "CheckBox_b1RoomMoreTapConnection", "1 Raum, mehrere Zapfstellen (z.B. Badezimmer)"},
    {K::Edit, "AdvEdit_n1RoomMoreTapConnection", ""},
    {K::Check, "CheckBox_b2NeigborRoom", "zwei Räume mit gemeinsammer Installationswand"},
    {K::Edit, "AdvEdit_n2NeigborRoom", ""},
    {K::Check, "CheckBox_bFlatCentralisedDHW", "Wohnungszentrale Trinkwarmwasserversorgung"},
    {K::Edit, "AdvEdit_nFlatCentralisedDHW", ""},
};
const Line kZone[] = {
    {K::Combo, "AdvComboBox_Zone", "Auswahl Zone"},
    {K::Edit, "AdvEdit_nQhCovermentPart", "Anteil für Qh", "[%]"},
    {K::Edit, "AdvEdit_nAreaCovermentPart", "Anteil für Fläche", "[%]"},
};

// Inputs the unit keeps nothing of: shown, closed.
constexpr const char *kNotKept[] = {"AdvComboBox_Distribution", "CheckBox_b1Room1TapConnection", "AdvEdit_n1Room1TapConnection",
                                    "CheckBox_b1RoomMoreTapConnection", "AdvEdit_n1RoomMoreTapConnection",
                                    "CheckBox_b2NeigborRoom", "AdvEdit_n2NeigborRoom", "CheckBox_bFlatCentralisedDHW",
                                    "AdvEdit_nFlatCentralisedDHW", "AdvEdit_nQhCovermentPart"};

} // namespace

TFrameQDGuiTechnicHelperGUDHW::TFrameQDGuiTechnicHelperGUDHW(QWidget *parent, TKXBAObject *adapter)
    : TFrameQDGuiTechnicHelperGUBasic(parent, adapter), m_binder(new PageBinder(this, &bSuppressEvents))
{
    setObjectName(QStringLiteral("FrameQDGuiTechnicHelperGUDHW"));
    QWidget *generation = oAddTab("AdvOfficePage_Generation", QStringLiteral("Erzeugung"));
    oAddGroup(generation, "GroupBox_BasicGenerator", QStringLiteral(" Grundlast-Wärmeerzeuger "), kBasic);
    oAddGroup(generation, "GroupBox_SolarGenerator", QStringLiteral(" Solare Heizungunterstützung "), kSolar);
    oAddGroup(generation, "GroupBox_Combination", QStringLiteral("Art der Trinkwassererwärmung"), kCombination);
    static_cast<QVBoxLayout *>(generation->layout())->addStretch();

    QWidget *storage = oAddTab("AdvOfficePage_Storage", QStringLiteral("Speicherung"));
    oAddGroup(storage, "GroupBox_Storage", QString(), kStorage);
    oAddGroup(storage, "GroupBox_Buffer", QStringLiteral(" Pufferspeicher "), kBuffer);
    static_cast<QVBoxLayout *>(storage->layout())->addStretch();

    QWidget *distribution = oAddTab("AdvOfficePage_Distribution", QStringLiteral("Verteilung und Zirkulation"));
    oAddGroup(distribution, "GroupBox_DistributionKind", QString(), kDistributionKind);
    oAddGroup(distribution, "GroupBox_Central", QStringLiteral(" Gebäudezentrale Trinkwarmwasserversorgung "), kCentral);
    oAddGroup(distribution, "GroupBox_Decentral", QStringLiteral(" Dezentrale oder wohnungszentrale Systeme "), kDecentral);
    oAddGroup(distribution, "GroupBox_Zone", QString(), kZone);
    static_cast<QVBoxLayout *>(distribution->layout())->addStretch();

    m_generator = findChild<QComboBox *>(QStringLiteral("AdvComboBox_enumGenerator"));
    m_improved = findChild<QComboBox *>(QStringLiteral("AdvComboBox_eImproved"));
    m_combined = findChild<QComboBox *>(QStringLiteral("AdvComboBox_Combined"));
    m_zone = findChild<QComboBox *>(QStringLiteral("AdvComboBox_Zone"));
    for (const char *name : kNotKept)
        findChild<QWidget *>(QLatin1String(name))->setEnabled(false);

    pOnUserChoice(m_generator, [this] { AdvComboBox_enumGeneratorChange(true); });
    pOnUserChoice(m_improved, [this] { AdvComboBox_eImprovedChange(); });
    connect(m_binder, &PageBinder::written, this, &TFrameQDGuiTechnicHelperGUDHW::pWritten);
}

TQDTechnicHelperGUDHW *TFrameQDGuiTechnicHelperGUDHW::oGetUnit() const
{
    return qobject_cast<TQDTechnicHelperGUDHW *>(oGetBusinessObject());
}

void TFrameQDGuiTechnicHelperGUDHW::pPrepare()
{
    const QScopedValueRollback quiet(bSuppressEvents, true);
    TFrameQDGuiTechnicHelperGUBasic::pPrepare();
    TQDTechnicHelperGUDHW *unit = oGetUnit();
    if (!unit)
        return;
    if (m_generator->count() == 0) {
        pFillEnumCombo(m_generator, oOwnedEnumeration(unit, "TQDTHHeatingGenerator"), {0, 4, 3, 5, 6, 11, 13, 8, 9, 10});
        m_generator->setCurrentIndex(m_generator->count() > 0 ? 0 : -1);
    }
    const std::pair<const char *, const char *> lists[] = {
        {"AdvComboBox_enumTHSolarPosition", "TQDTHTermalShellPosition"},
        {"AdvComboBox_enumTHDHWStorageType", "TQDTHDHWStorageType"},
        {"AdvComboBox_enumTHStoragePosition", "TQDTHTermalShellPosition"},
        {"AdvComboBox_enumTHDistributionPosition", "TQDTHTermalShellPosition"},
        {"AdvComboBox_enumTHDistributionType", "TQDTHDistributionType"},
        {"AdvComboBox_Distribution", "TQDTHDHWDecentralDistribution"},
    };
    for (const auto &[name, enumeration] : lists)
        pFillComboFromEnum(findChild<QComboBox *>(QLatin1String(name)), oOwnedEnumeration(unit, enumeration));
    for (const char *name : {"AdvComboBox_enumoSolarCirculation", "AdvComboBox_enumDHWSuplyCirculation"})
        pFillEnumCombo(findChild<QComboBox *>(QLatin1String(name)), oOwnedEnumeration(unit, "TQDCirculation"), {0, 1});
    pFillZoneCombo(m_zone);
}

void TFrameQDGuiTechnicHelperGUDHW::pFillCombinationList()
{
    TQDTechnicHelperGUDHW *unit = oGetUnit();
    QList<TKXObject *> offered;
    auto *root = unit ? static_cast<TQDTechnicHelper *>(unit->oGetParentOfClass(&TQDTechnicHelper::staticMetaObject)) : nullptr;
    if (auto *heatingList = root ? root->oGetChildOfClass<TQDTechnicHelperGUsHeating>(true) : nullptr)
        for (TKXDBObject *child : heatingList->children())
            if (auto *heating = qobject_cast<TQDTechnicHelperGUHeating *>(child);
                heating && heating->metaObject() == &TQDTechnicHelperGUHeating::staticMetaObject && heating->bCanServeDHW())
                offered.append(heating);
    pFillObjectCombo(m_combined, offered);
}

void TFrameQDGuiTechnicHelperGUDHW::pLoadFromObject()
{
    TFrameQDGuiTechnicHelperGUBasic::pLoadFromObject();
    const QScopedValueRollback quiet(bSuppressEvents, true);
    TQDTechnicHelperGUDHW *unit = oGetUnit();
    if (!unit)
        return;
    pSelectOrdinal(m_generator, unit->GeteGenerator());
    pFillCombinationList();
    m_binder->load(unit, kBindings);
    pShowZoneOf(m_zone, unit);
    // What the decentral distribution list shows is not kept.
    findChild<QComboBox *>(QStringLiteral("AdvComboBox_Distribution"))->setCurrentIndex(-1);
    unit->pSetCombinedHeating(qobject_cast<TQDTechnicHelperGUHeating *>(oComboObject(m_combined)));
    pShowEnergySource();
    AdvComboBox_enumGeneratorChange(false);
    pUpdateView();
}

void TFrameQDGuiTechnicHelperGUDHW::pLeave()
{
    m_binder->commit();
    TFrameQDGuiTechnicHelperGUBasic::pLeave();
}

void TFrameQDGuiTechnicHelperGUDHW::pShowEnergySource()
{
    TQDTechnicHelperGUDHW *unit = oGetUnit();
    TKXEnergySource *source = unit ? unit->oGetEnergySource() : nullptr;
    pShowSourceName("Label_EnergySource", source ? source->GetaName() : QString());
}

void TFrameQDGuiTechnicHelperGUDHW::AdvComboBox_enumGeneratorChange(bool byUser)
{
    TQDTechnicHelperGUDHW *unit = oGetUnit();
    if (!unit)
        return;
    const QScopedValueRollback quiet(bSuppressEvents, true);
    if (byUser)
        pApplyGeneratorKind(m_generator, unit, "Label_EnergySource");
    const int kind = unit->GeteGenerator();
    pFillRefinements(m_improved, unit);
    pShowLine("CheckBox_bElectricSupplyHeating", kind == 11);
    pShowLine("CheckBox_bSmallStorageDecentral", kind == 9);
    if (byUser)
        pUpdateView();
}

void TFrameQDGuiTechnicHelperGUDHW::AdvComboBox_eImprovedChange()
{
    pApplyRefinement(m_improved, oGetUnit());
}

void TFrameQDGuiTechnicHelperGUDHW::pUpdateView()
{
    TQDTechnicHelperGUDHW *unit = oGetUnit();
    if (!unit)
        return;
    auto enable = [this](std::initializer_list<const char *> names, bool enabled) {
        for (const char *name : names)
            findChild<QWidget *>(QLatin1String(name))->setEnabled(enabled);
    };
    const bool own = !unit->GetbCombined();
    enable({"AdvComboBox_enumGenerator", "AdvComboBox_eImproved", "SpeedButton_BasicEnergySource",
            "CheckBox_bSmallStorageDecentral", "CheckBox_bElectricSupplyHeating", "CheckBox_bSolarGenerator"},
           own);
    pShowLine("AdvComboBox_eImproved", m_improved->count() > 0);
    enable({"AdvComboBox_enumTHSolarPosition", "AdvComboBox_enumoSolarCirculation", "CheckBox_bSolarWithElectricHeat"},
           own && unit->GetbSolarGenerator());
    const bool storage = unit->GetbStoragePresent();
    enable({"AdvComboBox_enumTHDHWStorageType", "AdvComboBox_enumTHStoragePosition"}, storage);
    const int storageType = unit->GeteTHDHWStorageType();
    enable({"CheckBox_bWaterCirculationPump", "CheckBox_bStorageSeriesConnection", "CheckBox_bCombinedWithBiomasse"},
           storage && (storageType == 0 || storageType == 4));
    enable({"AdvComboBox_enumDHWSuplyCirculation", "AdvComboBox_enumTHDistributionPosition",
            "CheckBox_bElectricHeatingOfPipes", "CheckBox_bTransmissionLinesInOneWall"},
           !unit->GetbDecentralDistribution());
}

void TFrameQDGuiTechnicHelperGUDHW::pWritten(QWidget *control)
{
    TQDTechnicHelperGUDHW *unit = oGetUnit();
    if (!control || !unit)
        return;
    const QString name = control->objectName();
    if (control == m_combined) {
        unit->pSetCombinedHeating(qobject_cast<TQDTechnicHelperGUHeating *>(oComboObject(m_combined)));
    } else if (name == QLatin1String("AdvComboBox_enumTHDHWStorageType") || name == QLatin1String("AdvComboBox_enumTHDistributionType")
               || name == QLatin1String("CheckBox_bCombined") || name == QLatin1String("CheckBox_bDezentralHeatPiping")
               || name == QLatin1String("CheckBox_bSolarGenerator") || name == QLatin1String("CheckBox_bStoragePresent")) {
        pUpdateView();
    }
}

void TFrameQDGuiTechnicHelperGUDHW::AdvPopupMenu_EnergySource_Popup()
{
    TQDTechnicHelperGUDHW *unit = oGetUnit();
    if (!unit)
        return;
    const int kind = unit->GeteGenerator();
    pFillEnergySourceMenus([unit, kind](TKXEnergySources::EntryList *list, bool master) {
        unit->pGetEnergySourcesForGenerator(kind, list, master);
        // A boiler heating water alone burns gas or oil only.
        if (kind == 0)
            list->removeIf([](const auto &entry) {
                const int category = entry.source ? entry.source->iCategory() : -1;
                return category != 5 && category != 6;
            });
    });
}

void TFrameQDGuiTechnicHelperGUDHW::pApplyEnergySource(const QString &guid)
{
    TQDTechnicHelperGUDHW *unit = oGetUnit();
    if (!unit)
        return;
    unit->SetaEnergySourceGUID(guid);
    pShowEnergySource();
}

#include "moc_TFrameQDGuiTechnicHelperGUDHW.cpp"
