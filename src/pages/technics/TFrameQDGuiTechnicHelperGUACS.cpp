#include "TFrameQDGuiTechnicHelperGUACS.h"

#include "PageBinder.h"
#include "ProjectContext.h"
#include "TKXEnergySource.h"
#include "TKXWBKernelProfile.h"
#include "TQDBuilding.h"
#include "TQDTechnicHelperGU.h"
#include "TQDZone.h"
#include "TechnicsPageHelpers.h"

#include <QComboBox>
#include <QScopedValueRollback>
#include <QVBoxLayout>

using namespace TechnicsPages;
using Line = TFrameQDGuiTechnicHelperGUBasic::UnitLine;
using K = TFrameQDGuiTechnicHelperGUBasic::LineKind;

namespace {

const PageBinding kBindings[] = {
    {"AdvComboBox_enumVentilationType", "eVentilationType"},
    {"AdvComboBox_enumVentilatorType", "eVentilatorType"},
    {"CheckBox_bIsDecentralSystem", "bIsDecentralSystem"},
    {"AdvComboBox_enumVentilationGeneration", "eVentilationGeneration"},
    {"CheckBox_bAdditionalHeatExchanger", "bAdditionalHeatExchanger"},
    {"CheckBox_bAdditionalHeatPump", "bAdditionalHeatPump"},
    {"CheckBox_bHeatPumpUsedAlsoForDHW", "bUsedAlsoForDHW"},
    {"AdvEdit_neta_WG_cor", "neta_WG_cor"},
    {"CheckBox_bWRGIsCorrect", "bWRGIsCorrect"},
    {"AdvComboBox_enumGeneratorHeatRegister", "eGeneratorType"},
    {"AdvComboBox_Zone", "aZoneGUID"},
    {"AdvEdit_nAreaCovermentPart", "nAreaCovermentPart", 2},
    {"AdvEdit_nEta_air", "nEta_air"},
    {"AdvComboBox_enumLocationDistribution", "eLocationDistribution"},
    {"AdvComboBox_enumTemperatureControl", "eTemperatureControl"},
    {"CheckBox_bPredominantlyLocatedAtExternalWall", "bPredominantlyLocatedAtExternalWall"},
};

const Line kSystem[] = {
    {K::Combo, "AdvComboBox_enumVentilationType", "Art des Belüftungssystems"},
    {K::Combo, "AdvComboBox_enumVentilatorType", "Ventilator"},
    {K::Check, "CheckBox_bIsDecentralSystem", "Dezentrale Lüftungsanlage"},
};
const Line kGeneration[] = {
    {K::Combo, "AdvComboBox_enumVentilationGeneration", "Art des Erzeugers"},
    {K::Check, "CheckBox_bAdditionalHeatExchanger", "zusätzlicher Wärmetauscher"},
    {K::Check, "CheckBox_bAdditionalHeatPump", "zusätzliche Wärmepumpe"},
    {K::Check, "CheckBox_bHeatPumpUsedAlsoForDHW", "Wärmepumpe wird auch für Warmwasser verwendet"},
    {K::Edit, "AdvEdit_neta_WG_cor", "Wärmebereitstellungsgrad ", "[-]"},
    {K::Check, "CheckBox_bWRGIsCorrect", "ist Wärmebereitstellungsgrad  schon korrigiert"},
    {K::Combo, "AdvComboBox_enumGeneratorHeatRegister", "Erzeuger für das Heizregister"},
    {K::EnergySource, "Label_aEnergySource", "Energieträger", "SpeedButton_BasicEnergySource"},
};
const Line kZone[] = {
    {K::Combo, "AdvComboBox_Zone", "Auswahl Zone"},
    {K::Edit, "AdvEdit_nAreaCovermentPart", "Deckungsanteil", "[%]"},
};
const Line kDistribution[] = {
    {K::Edit, "AdvEdit_nEta_air", "Lufttemperatur", "[°C]"},
    {K::Combo, "AdvComboBox_enumLocationDistribution", "Position der Verteilleitungen"},
};
const Line kEmission[] = {
    {K::Combo, "AdvComboBox_enumTemperatureControl", "Art der Regelung"},
    {K::Check, "CheckBox_bPredominantlyLocatedAtExternalWall", "Überwiegend im Außenwandbereich angeordnet"},
};

} // namespace

TFrameQDGuiTechnicHelperGUACS::TFrameQDGuiTechnicHelperGUACS(QWidget *parent, TKXBAObject *adapter)
    : TFrameQDGuiTechnicHelperGUBasic(parent, adapter), m_binder(new PageBinder(this, &bSuppressEvents))
{
    setObjectName(QStringLiteral("FrameQDGuiTechnicHelperGUACS"));
    QWidget *generation = oAddTab("AdvOfficePage_Generation", QStringLiteral("Erzeugung"));
    oAddGroup(generation, "GroupBox_System", QString(), kSystem);
    oAddGroup(generation, "GroupBox_Generation", QStringLiteral("Erzeugung"), kGeneration);
    static_cast<QVBoxLayout *>(generation->layout())->addStretch();
    QWidget *emission = oAddTab("AdvOfficePage_Emission", QStringLiteral("Übergabe und Verteilung"));
    oAddGroup(emission, "GroupBox_Zone", QString(), kZone);
    oAddGroup(emission, "GroupBox_Distribution", QStringLiteral("Verteilung"), kDistribution);
    oAddGroup(emission, "GroupBox_Emission", QStringLiteral("Übergabe"), kEmission);
    static_cast<QVBoxLayout *>(emission->layout())->addStretch();

    m_generation = findChild<QComboBox *>(QStringLiteral("AdvComboBox_enumVentilationGeneration"));
    m_zone = findChild<QComboBox *>(QStringLiteral("AdvComboBox_Zone"));
    connect(m_binder, &PageBinder::written, this, [this](QWidget *control) {
        if (control == m_generation || (control && control->objectName() == QLatin1String("CheckBox_bAdditionalHeatExchanger")))
            pUpdateView();
    });
}

TQDTechnicHelperGUACS *TFrameQDGuiTechnicHelperGUACS::oGetUnit() const
{
    return qobject_cast<TQDTechnicHelperGUACS *>(oGetBusinessObject());
}

void TFrameQDGuiTechnicHelperGUACS::pPrepare()
{
    const QScopedValueRollback quiet(bSuppressEvents, true);
    TFrameQDGuiTechnicHelperGUBasic::pPrepare();
    TQDTechnicHelperGUACS *unit = oGetUnit();
    if (!unit)
        return;
    const std::pair<const char *, const char *> lists[] = {
        {"AdvComboBox_enumVentilationType", "TQDTHVentilationType"},
        {"AdvComboBox_enumVentilatorType", "TQDTHVentilatorType"},
        {"AdvComboBox_enumLocationDistribution", "TQDTHLocationDistribution"},
        {"AdvComboBox_enumTemperatureControl", "TQDTHTempratureControl"},
    };
    for (const auto &[name, enumeration] : lists)
        pFillComboFromEnum(findChild<QComboBox *>(QLatin1String(name)), oOwnedEnumeration(unit, enumeration));
    pFillEnumCombo(findChild<QComboBox *>(QStringLiteral("AdvComboBox_enumGeneratorHeatRegister")),
                   oOwnedEnumeration(unit, "TQDTHGeneratorType"), {0, 1, 2, 3, 5, 4});
    pFillGenerations();
    pFillZoneCombo(m_zone);
}

void TFrameQDGuiTechnicHelperGUACS::pFillGenerations()
{
    TQDTechnicHelperGUACS *unit = oGetUnit();
    ProjectContext *context = ProjectContext::of(unit);
    TQDBuilding *building = context ? context->oGetCurrentBuilding() : nullptr;
    TQDZone *residential = building ? building->oGetResidentialZone() : nullptr;
    TKXWBKernelProfile *profile = residential ? residential->oGetResidentialProfile() : nullptr;
    const int ventilation = profile ? profile->GeteTypeOfVentilation() : -1;
    QList<int> offered;
    if (ventilation == 1)
        offered = {1, 2, 3};
    else if (ventilation == 2)
        offered = {0};
    pFillEnumCombo(m_generation, oOwnedEnumeration(unit, "TQDTHVentilationGeneration"), offered);
    // Window ventilation has no generation to choose.
    m_generation->setEnabled(ventilation != 0);
}

void TFrameQDGuiTechnicHelperGUACS::pLoadFromObject()
{
    TFrameQDGuiTechnicHelperGUBasic::pLoadFromObject();
    const QScopedValueRollback quiet(bSuppressEvents, true);
    TQDTechnicHelperGUACS *unit = oGetUnit();
    if (!unit)
        return;
    m_binder->load(unit, kBindings);
    pShowZoneOf(m_zone, unit);
    pShowEnergySource();
    pUpdateView();
}

void TFrameQDGuiTechnicHelperGUACS::pLeave()
{
    m_binder->commit();
    TFrameQDGuiTechnicHelperGUBasic::pLeave();
}

void TFrameQDGuiTechnicHelperGUACS::pUpdateView()
{
    TQDTechnicHelperGUACS *unit = oGetUnit();
    if (!unit)
        return;
    const bool heatPump = unit->bHasHeatPump();
    const bool exchanger = unit->bHasHeatExchanger();
    const bool heatRegister = unit->bHasHeatRegister();
    pShowLine("CheckBox_bAdditionalHeatExchanger", heatPump);
    pShowLine("CheckBox_bHeatPumpUsedAlsoForDHW", heatPump);
    pShowLine("AdvEdit_neta_WG_cor", exchanger);
    pShowLine("CheckBox_bWRGIsCorrect", exchanger);
    pShowLine("CheckBox_bAdditionalHeatPump", heatRegister);
    pShowLine("AdvComboBox_enumGeneratorHeatRegister", heatRegister);
    pShowLine("Label_aEnergySource", heatRegister);
}

void TFrameQDGuiTechnicHelperGUACS::pShowEnergySource()
{
    TQDTechnicHelperGUACS *unit = oGetUnit();
    TKXEnergySource *source = unit ? unit->oGetEnergySource() : nullptr;
    pShowSourceName("Label_aEnergySource", source ? source->GetaName() : QString());
}

void TFrameQDGuiTechnicHelperGUACS::AdvPopupMenu_EnergySource_Popup()
{
    TQDTechnicHelperGUACS *unit = oGetUnit();
    if (!unit)
        return;
    const int type = unit->GeteGeneratorType();
    pFillEnergySourceMenus([unit, type](TKXEnergySources::EntryList *list, bool master) {
        unit->pGetEnergySourcesForGeneratorType(type, list, master);
    });
}

void TFrameQDGuiTechnicHelperGUACS::pApplyEnergySource(const QString &guid)
{
    TQDTechnicHelperGUACS *unit = oGetUnit();
    if (!unit)
        return;
    unit->SetaEnergySourceGUID(guid);
    pShowEnergySource();
}

#include "moc_TFrameQDGuiTechnicHelperGUACS.cpp"
