#include "TBAZones44Ventilation.h"

#include "PageBinder.h"
#include "PageCommands.h"
#include "PageHelpers.h"
#include "TQDVentilation.h"
#include "TQDZone.h"
#include "TQDZones.h"
#include "enums/TKXEnumObject.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace {

using PageHelpers::pAddLine;

using PageHelpers::newEdit;
using PageHelpers::newCheck;
using PageHelpers::newCombo;
using PageHelpers::newGroup;
using PageHelpers::newLabel;

// Tab "Allgemein". Numbers show two decimals.
constexpr PageBinding kOutdoorAirDemand{.control = "DBAdvEdit_nVdot_a", .property = "nVDot_a", .decimals = 2,
    .when = WriteOn::Never, .caption = "Mindestaußenvolumenstrom gem. Nutzung", .unit = "[m³/(h*m²)]"};
constexpr PageBinding kUseAirChange{.control = "DBAdvEdit_nn_nutz", .property = "nN_Nutz", .decimals = 2,
    .when = WriteOn::Never, .caption = "Nutzungsbedingter Außenluftwechsel", .unit = "[1/h]"};
constexpr PageBinding kLocation{.control = "AdvComboBox_enumLocatedInBuilding", .property = "eLocatedInBuilding",
    .caption = "Verbindung der Zone zur Außenluft", .kind = FieldKind::List};
constexpr PageBinding kWindShield{.control = "AdvComboBox_enumWind", .property = "eWindShieldClass",
    .caption = "Windabschirmklasse des Gebäudes", .kind = FieldKind::List};
constexpr PageBinding kMoreWind{.control = "CheckBox_bMoreWind", .property = "bMoreWind",
    .caption = "mehrere Fassaden dem Wind ausgesetzt", .kind = FieldKind::Box};
constexpr PageBinding kTightnessMeasured{.control = "CheckBox_bAirTightnessMeasured", .property = "bAirTightnessMeasured",
    .caption = "Dichtheitsprüfung bereits erfolgt", .kind = FieldKind::Box};
constexpr PageBinding kTightnessClass{.control = "AdvComboBox_enumAirTightness", .property = "eAirTightness",
    .caption = "Einstufung Gebäudedichtheit", .kind = FieldKind::List};
constexpr PageBinding kMeasuredAirChange{.control = "DBAdvEdit_nn_50", .property = "nN_50", .decimals = 2,
    .caption = "Gemessen bei 50 Pa Druckdifferenz ", .unit = "[1/h]"};
constexpr PageBinding kAirExchange{.control = "CheckBox_bEnableAirExchange", .property = "bAirExchange",
    .caption = "Zone steht im Luftaustausch mit angrenzender Zone", .kind = FieldKind::Box};
// The neighbour is stored by its GUID when the list is left (pAdjacentZoneLeft): the row binds no property.
constexpr PageBinding kAdjacentZone{.control = "AdvComboBox_AdjacentZoneWithAirExchange", .property = nullptr,
    .caption = "Angrenzende Zone mit Luftaustausch", .kind = FieldKind::List};
constexpr PageBinding kSupplyFromAdjacent{.control = "DBAdvEdit_nVdot_z_ZUL", .property = "nVDot_z_Zul", .decimals = 2,
    .caption = "Zuluftvolumenstrom aus angr. Zone", .unit = "[m³/h]"};
constexpr PageBinding kExtractToAdjacent{.control = "DBAdvEdit_nVdot_z_ABL", .property = "nVDOT_z_Abl", .decimals = 2,
    .caption = "Abluftvolumenstrom in angr. Zone", .unit = "[m³/h]"};

// Tab "Mechanische Lüftung".
constexpr PageBinding kVentilationType{.control = "AdvComboBox_enumVentilationType", .property = "eGuiVentilationType",
    .caption = "Art der mechanischen Belüftung", .kind = FieldKind::List};
constexpr PageBinding kVolumeFlowControl{.control = "AdvComboBox_enumVolumeFlow", .property = "eVolumeFlow",
    .caption = "Regelung Zuluftvolumenstrom Anlage", .kind = FieldKind::List};
constexpr PageBinding kCoverage{.control = "AdvComboBox_eCoverageVolumeFlow", .property = "eCoverageVolumeFlow",
    .caption = "Deckung des hygienisch notwendigen Außenluftvolumenstrom", .kind = FieldKind::List};
// Ticked: the system also runs on days without use (the property's value as it is stored).
constexpr PageBinding kRunsOnNonUseDays{.control = "CheckBox_bMechanicalVentilationSwitchedOffWhileNonOperatingTime",
    .property = "bMechanicalVentilationSwitchedOffWhileNonOperatingTimes",
    .caption = "Lüftungsanlage wird auch an Nicht-Nutzungstagen betrieben", .kind = FieldKind::Box};
constexpr PageBinding kHumidificationType{.control = "AdvComboBox_enumTypeHumidification",
    .property = "eTypeHumidification", .caption = "Typ des Luftbefeuchtungssystems", .kind = FieldKind::List};
constexpr PageBinding kHumidityRequirement{.control = "AdvComboBox_enumHumidificationRequirement",
    .property = "eHumidificationRequirement", .caption = "Feuchteanforderungen in der Zone", .kind = FieldKind::List};
constexpr PageBinding kSupplyTemperatureData{.control = "AdvComboBox_enumYearMonth_ThetaZul",
    .property = "eYearMonthSet_theta_Zul", .caption = "verfügbare Daten", .kind = FieldKind::List};
constexpr PageBinding kSupplySetpoint{.control = "DBAdvEdit_ntheta_ZUL_setpoint", .property = "ntheta_ZUL_setpoint",
    .decimals = 2, .caption = "Jahreswert", .unit = "[°C]"};
// The supply-air temperature of each month, in a row below the month names (the annual value's line shows the
// unit).
const PageBinding kSupplyMonths[12] = {
    {.control = "DBAdvEdit_nTheta_zul_Jan", .property = "oTheta_Zul.nJan", .decimals = 2,
     .caption = "Jan", .unit = ""},
    {.control = "DBAdvEdit_nTheta_zul_Feb", .property = "oTheta_Zul.nFeb", .decimals = 2,
     .caption = "Feb", .unit = ""},
    {.control = "DBAdvEdit_nTheta_zul_Mrz", .property = "oTheta_Zul.nMar", .decimals = 2,
     .caption = "Mrz", .unit = ""},
    {.control = "DBAdvEdit_nTheta_zul_Apr", .property = "oTheta_Zul.nApr", .decimals = 2,
     .caption = "Apr", .unit = ""},
    {.control = "DBAdvEdit_nTheta_zul_Mai", .property = "oTheta_Zul.nMay", .decimals = 2,
     .caption = "Mai", .unit = ""},
    {.control = "DBAdvEdit_nTheta_zul_Jun", .property = "oTheta_Zul.nJune", .decimals = 2,
     .caption = "Jun", .unit = ""},
    {.control = "DBAdvEdit_nTheta_zul_Jul", .property = "oTheta_Zul.nJuly", .decimals = 2,
     .caption = "Jul", .unit = ""},
    {.control = "DBAdvEdit_nTheta_zul_Aug", .property = "oTheta_Zul.nAug", .decimals = 2,
     .caption = "Aug", .unit = ""},
    {.control = "DBAdvEdit_nTheta_zul_Sep", .property = "oTheta_Zul.nSept", .decimals = 2,
     .caption = "Sep", .unit = ""},
    {.control = "DBAdvEdit_nTheta_zul_Okt", .property = "oTheta_Zul.nOct", .decimals = 2,
     .caption = "Okt", .unit = ""},
    {.control = "DBAdvEdit_nTheta_zul_Nov", .property = "oTheta_Zul.nNov", .decimals = 2,
     .caption = "Nov", .unit = ""},
    {.control = "DBAdvEdit_nTheta_zul_Dez", .property = "oTheta_Zul.nDec", .decimals = 2,
     .caption = "Dez", .unit = ""},
};
constexpr PageBinding kHeatRecoveryType{.control = "AdvComboBox_enumTypeHeatRecovery", .property = "eTypeHeatRecovery",
    .caption = "Typ Wärmerückgewinnungssystem", .kind = FieldKind::List};
constexpr PageBinding kHeatRecoveryRate{.control = "DBAdvEdit_nHeatRecoveryRate", .property = "nHeatRecoveryRate",
    .decimals = 2, .caption = "Rückwärmzahl", .unit = "[%]"};
// The group's heading gives their unit.
constexpr PageBinding kSummerDesign{.control = "DBAdvEdit_ntheta_ZUL_So_Design", .property = "nTheta_ZUL_So_Design",
    .decimals = 2, .caption = "Sommer", .unit = ""};
constexpr PageBinding kWinterDesign{.control = "DBAdvEdit_ntheta_ZUL_Wi_Design", .property = "nTheta_ZUL_Wi_Design",
    .decimals = 2, .caption = "Winter", .unit = ""};
constexpr PageBinding kAirTransportMode{.control = "AdvComboBox_eAirTransportMode", .property = "eAirTransportMode",
    .caption = "Berechnungsmodus", .kind = FieldKind::List};
// The lines of the supply and extract columns: both fields of a line carry its caption, which gives the unit.
constexpr const char *kEtaCaption =
    "mittlerer Gesamtwirkungsgrad von Ventilator, Übertragungssystem, Motor und Drehzahlregelung [%]";
constexpr PageBinding kEtaSupply{.control = "DBAdvEdit_nEta_ZUL", .property = "nEta_ZUL", .decimals = 2,
    .caption = kEtaCaption, .unit = ""};
constexpr PageBinding kEtaExtract{.control = "DBAdvEdit_nEta_ABL", .property = "nEta_ABL", .decimals = 2,
    .caption = kEtaCaption, .unit = ""};
constexpr const char *kDuctLossCaption = "Auslegungsdruckverlust des gesamten Kanalnetzes  [Pa]";
constexpr PageBinding kDuctLossSupply{.control = "DBAdvEdit_nDelta_p_ac_ZUL", .property = "nDelta_p_ac_ZUL",
    .decimals = 2, .caption = kDuctLossCaption, .unit = ""};
constexpr PageBinding kDuctLossExtract{.control = "DBAdvEdit_nDelta_p_ac_ABL", .property = "nDelta_p_ac_ABL",
    .decimals = 2, .caption = kDuctLossCaption, .unit = ""};
constexpr const char *kConstantLossCaption = "konstanter Druckverlust des Teilkanalnetzes mit variablem Widerstand [Pa]";
constexpr PageBinding kConstantLossSupply{.control = "DBAdvEdit_nDelta_p_const_ZUL", .property = "nDelta_p_const_ZUL",
    .decimals = 2, .caption = kConstantLossCaption, .unit = ""};
constexpr PageBinding kConstantLossExtract{.control = "DBAdvEdit_nDelta_p_const_ABL", .property = "nDelta_p_const_ABL",
    .decimals = 2, .caption = kConstantLossCaption, .unit = ""};
constexpr const char *kFanPowerCaption = "Leistung Ventilator p_sfp [kW/(m³/s)]:";
constexpr PageBinding kFanPowerSupply{.control = "DBAdvEdit_nP_sfp_ZUL_ExistingBuilding",
    .property = "nP_sfp_ZUL_ExistingBuilding", .decimals = 2, .caption = kFanPowerCaption, .unit = ""};
constexpr PageBinding kFanPowerExtract{.control = "DBAdvEdit_nP_sfp_ABL_ExistingBuilding",
    .property = "nP_sfp_ABL_ExistingBuilding", .decimals = 2, .caption = kFanPowerCaption, .unit = ""};
// The volume flows: each radio group (known or not) above its fields. A field without a caption of its own
// carries its group's.
constexpr PageBinding kDesignFlowKnown{.control = "DBAdvOfficeRadioGroup_bVdot_ac_Design", .property = "bVdot_ac_Design",
    .caption = "Auslegungsvolumenstrom [m³/h]"};
constexpr PageBinding kDesignSupply{.control = "DBAdvEdit_nVdot_ac_ZUL_Design", .property = "nVdot_ac_ZUL_Design",
    .decimals = 2, .caption = "Zuluft / Abluft", .unit = ""};
constexpr PageBinding kDesignExtract{.control = "DBAdvEdit_nVdot_ac_ABL_Design", .property = "nVdot_ac_ABL_Design",
    .decimals = 2, .caption = "Zuluft / Abluft", .unit = ""};
constexpr const char *kMinimumFlowCaption =
    "Anlagentechnisch bedingter Mindestluftvolumenstrom bei Lüftungsanlagen mit variablem Volumenstrom [m³/h]";
constexpr PageBinding kMinimumFlowKnown{.control = "DBAdvOfficeRadioGroup_Vdot_mech_min_design",
    .property = "bVdot_mech_min_design", .caption = kMinimumFlowCaption};
constexpr PageBinding kMinimumFlow{.control = "DBAdvEdit_nVdot_mech_min_design", .property = "nVdot_mech_min_design",
    .decimals = 2, .caption = kMinimumFlowCaption, .unit = ""};
constexpr const char *kPartialCaption = "Anlagen, die nur teilweise den notwendigen Außenluftvolumenstrom decken";
constexpr PageBinding kPartialOwnEntry{.control = "DBAdvOfficeRadioGroup_MechZulDesign", .property = "bN_mech_ZUL_design",
    .caption = kPartialCaption};
// Its unit is chosen in the list beside it.
constexpr PageBinding kPartialFlow{.control = "DBAdvEdit_nN_mech_ZUL_design", .property = "nN_mech_ZUL_design",
    .decimals = 2, .caption = kPartialCaption, .unit = ""};
constexpr PageBinding kPartialFlowUnit{.control = "AdvComboBox_eMech_Zul_Design", .property = "eMech_Zul_Unit",
    .caption = kPartialCaption, .kind = FieldKind::List};
constexpr PageBinding kExtractKnown{.control = "DBAdvOfficeRadioGroup_VDot_Abl", .property = "bVdot_Abl",
    .caption = "Abluftvolumenstrom"};
constexpr PageBinding kExtractFlow{.control = "DBAdvEdit_nVDot_Abl", .property = "nVDot_Abl", .decimals = 2,
    .caption = "Abluftvolumenstrom", .unit = ""};
constexpr PageBinding kExtractFlowUnit{.control = "AdvComboBox_eVDot_Abl", .property = "eVDot_Abl_Unit",
    .caption = "Abluftvolumenstrom", .kind = FieldKind::List};

const PageBinding kRadioGroups[] = {kDesignFlowKnown, kMinimumFlowKnown, kPartialOwnEntry, kExtractKnown};

// The table of the page, in the order it loads the fields.
const std::vector<PageBinding> kBindings = [] {
    std::vector<PageBinding> table{kOutdoorAirDemand, kUseAirChange, kLocation, kWindShield, kMoreWind,
                                   kTightnessMeasured, kTightnessClass, kMeasuredAirChange, kAirExchange,
                                   kSupplyFromAdjacent, kExtractToAdjacent, kVentilationType, kVolumeFlowControl,
                                   kCoverage, kRunsOnNonUseDays, kHumidificationType, kHumidityRequirement,
                                   kSupplyTemperatureData, kSupplySetpoint};
    table.insert(table.end(), std::begin(kSupplyMonths), std::end(kSupplyMonths));
    table.insert(table.end(), {kHeatRecoveryType, kHeatRecoveryRate, kSummerDesign, kWinterDesign, kAirTransportMode,
                               kEtaSupply, kEtaExtract, kDuctLossSupply, kDuctLossExtract, kConstantLossSupply,
                               kConstantLossExtract, kFanPowerSupply, kFanPowerExtract, kDesignFlowKnown,
                               kDesignSupply, kDesignExtract, kMinimumFlowKnown, kMinimumFlow, kPartialOwnEntry,
                               kPartialFlow, kPartialFlowUnit, kExtractKnown, kExtractFlow, kExtractFlowUnit});
    return table;
}();

// The choice lists and the enumeration object of the ventilation that fills each. The volume-flow control
// is filled by its own rule, the adjacent zone from the zone list.
struct ListSource
{
    const PageBinding &list;
    const char *enumeration;
};
const ListSource kLists[] = {
    {kLocation, "oLocatedInBuilding"},
    {kWindShield, "oWindShieldClass"},
    {kTightnessClass, "oAirTightness"},
    {kVentilationType, "oGuiVentilationType"},
    {kCoverage, "oCoverageVolumeFlow"},
    {kHumidificationType, "oTypeHumidification"},
    {kHumidityRequirement, "oHumidificationRequirement"},
    {kSupplyTemperatureData, "oYearMonthSet_theta_Zul"},
    {kHeatRecoveryType, "oTypeHeatRecovery"},
    {kAirTransportMode, "oAirTransportMode"},
    {kPartialFlowUnit, "oMech_Zul_Unit"},
    {kExtractFlowUnit, "oV_Dot_Abl_Unit"},
};

// The two items of the volume-flow radio groups.
const char *const kKnown = "bekannt (TAG-Planung vorhanden  bzw. Bestand)";
const char *const kUnknown = "unbekannt";
constexpr int kFirstItem = 0;
constexpr int kSecondItem = 1;

// Ordinals the lists never offer here: the measured class (the check box says that), the time- and
// use-controlled ventilation, the counter-flow plate recovery without a humidification requirement.
constexpr int kMeasuredAirTightness = 0;
constexpr int kTimeAndUseControlled = 3;
constexpr int kCounterFlowRecovery = 2;
constexpr int kNoOutsideAir = 2;

// A radio group: the group box carries the row's caption, its radio buttons are the items in order.
QGroupBox *newRadioGroup(const PageBinding &row, const QString &first, const QString &second)
{
    auto *group = new QGroupBox(QString::fromUtf8(row.caption));
    group->setObjectName(QLatin1String(row.control));
    auto *layout = new QHBoxLayout(group);
    for (const QString &text : {first, second}) {
        auto *item = new QRadioButton(text, group);
        layout->addWidget(item);
    }
    layout->addStretch();
    return group;
}

// Where a line of the supply and extract columns has its heading: beside its fields (the supply row's caption)
// or in the radio group above them, its own heading then left empty.
enum class Heading : bool { Beside, Above };
// A line of the supply and extract columns: its heading (named), the supply's field, the extract's.
void addPair(QGridLayout *grid, const char *named, const PageBinding &supply, const PageBinding &extract,
             Heading heading = Heading::Beside)
{
    const int row = grid->rowCount();
    auto *label = new QLabel(heading == Heading::Beside ? QString::fromUtf8(supply.caption) : QString());
    label->setObjectName(QLatin1String(named));
    label->setWordWrap(true);
    grid->addWidget(label, row, 0);
    grid->addWidget(PageHelpers::oNewControl(supply), row, 1);
    grid->addWidget(PageHelpers::oNewControl(extract), row, 2);
}

void enable(QWidget *control, bool on)
{
    if (control)
        control->setEnabled(on);
}

// The item a radio group is on; -1 for none.
int radioItem(const QWidget *group)
{
    const QList<QRadioButton *> items =
        group ? group->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly) : QList<QRadioButton *>();
    for (qsizetype i = 0; i < items.size(); ++i)
        if (items.at(i)->isChecked())
            return int(i);
    return -1;
}

void removeOrdinal(QComboBox *combo, int ordinal)
{
    if (const int row = combo ? combo->findData(ordinal) : -1; row >= 0)
        combo->removeItem(row);
}

TKXEnumObject *enumerationOf(const QObject *object, const char *property)
{
    return object ? qobject_cast<TKXEnumObject *>(object->property(property).value<QObject *>()) : nullptr;
}

} // namespace

// ---- adapter ------------------------------------------------------------------------------------------

TBAZones44Ventilation::TBAZones44Ventilation(QObject *owner) : PageAdapterOf(owner)
{
}

// ---- page: controls -----------------------------------------------------------------------------------

TFrameZones44Ventilation::TFrameZones44Ventilation(QWidget *parent, TKXBAObject *adapter)
    : TFrameQDParent(parent, adapter), m_binder(new PageBinder(this, &bSuppressEvents))
{
    pOpenInParent(parent, "FrameZones44Ventilation");

    const PageCommands::SaveCommand save = PageCommands::oNewSaveCommand(this, QStringLiteral("Action_VentilationPost"));
    m_post = save.action;
    m_popup = save.popup;
    connect(m_post, &QAction::triggered, this, &TFrameZones44Ventilation::pPost);

    QTabWidget *pager = oGetPager();
    pager->setTabText(0, QStringLiteral("Allgemein"));
    buildGeneralTab(oGetFirstTabContent());
    m_mechanicalTab = new QWidget;
    m_mechanicalTab->setObjectName(QStringLiteral("AdvOfficePage_MechanicalVentilation"));
    auto *tabLayout = new QVBoxLayout(m_mechanicalTab);
    tabLayout->setContentsMargins(0, 0, 0, 0);
    tabLayout->addWidget(toolBar(m_mechanicalTab, QStringLiteral("AdvToolBarButton_Post1"),
                                 QStringLiteral("AdvToolBarButton_popUp1")));
    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("ScrollBox_MechanicalVentilation"));
    scroll->setWidgetResizable(true);
    auto *content = new QWidget;
    buildMechanicalTab(content);
    scroll->setWidget(content);
    tabLayout->addWidget(scroll);
    pager->addTab(m_mechanicalTab, QStringLiteral("Mechanische Lüftung"));

    connect(m_binder, &PageBinder::written, this, &TFrameZones44Ventilation::OnWritten);
    connectSaveState();
    auto *adjacent = oControlOf<QComboBox>(this, kAdjacentZone);
    adjacent->installEventFilter(this);
    connect(adjacent, &QComboBox::activated, this, &TFrameZones44Ventilation::pAdjacentZoneLeft);
}

QWidget *TFrameZones44Ventilation::toolBar(QWidget *tab, const QString &postName, const QString &menuName)
{
    return PageCommands::oNewToolBar(tab, QStringLiteral("AdvToolBar_") + tab->objectName(), {{postName, m_post}}, menuName,
                                     m_popup);
}

void TFrameZones44Ventilation::buildGeneralTab(QWidget *tab)
{
    auto *layout = new QVBoxLayout(tab);
    layout->addWidget(toolBar(oGetFirstTab(), QStringLiteral("AdvToolBarButton_Post"),
                              QStringLiteral("AdvToolBarButton_popUp")));

    QGridLayout *grid = nullptr;
    QGroupBox *general = newGroup("AdvGroupBox_General", QStringLiteral("Allgemein"), grid);
    pAddLine(grid, kOutdoorAirDemand);
    pAddLine(grid, kUseAirChange);
    layout->addWidget(general);

    QGroupBox *window = newGroup("AdvGroupBox_WindowVentilation", QStringLiteral("Fensterlüftung"), grid);
    for (const PageBinding &row : {kLocation, kWindShield, kMoreWind, kTightnessMeasured, kTightnessClass,
                                   kMeasuredAirChange})
        pAddLine(grid, row);
    layout->addWidget(window);

    QGroupBox *exchange = newGroup("AdvGroupBox_AirExchange", QStringLiteral("Luftaustausch"), grid);
    m_exchangeGroup = exchange;
    PageHelpers::oAddFieldLine(grid, 0, kAirExchange);
    for (const PageBinding &row : {kAdjacentZone, kSupplyFromAdjacent, kExtractToAdjacent})
        pAddLine(grid, row);
    layout->addWidget(exchange);
    layout->addStretch();

    enable(oControlOf<QLineEdit>(this, kMeasuredAirChange), false);
    for (const PageBinding &row : {kAdjacentZone, kSupplyFromAdjacent, kExtractToAdjacent})
        enable(oControlOf<QWidget>(this, row), false);
}

void TFrameZones44Ventilation::buildMechanicalTab(QWidget *tab)
{
    auto *layout = new QVBoxLayout(tab);
    QGridLayout *grid = nullptr;
    QGroupBox *general = newGroup("AdvGroupBox_MechanicalGeneral", QStringLiteral("Allgemein"), grid);
    for (const PageBinding &row : {kVentilationType, kVolumeFlowControl, kCoverage, kRunsOnNonUseDays})
        pAddLine(grid, row);
    layout->addWidget(general);

    QGroupBox *humidification = newGroup("AdvGroupBox_Humidification", QStringLiteral("Befeuchtung"), grid);
    pAddLine(grid, kHumidificationType);
    pAddLine(grid, kHumidityRequirement);
    layout->addWidget(humidification);

    QGroupBox *supply = newGroup("AdvGroupBox_SupplyAirTemperature", QStringLiteral("Sollwert der Zulufttemperatur"), grid);
    m_supplyTemperatureGroup = supply;
    pAddLine(grid, kSupplyTemperatureData);
    pAddLine(grid, kSupplySetpoint);
    auto *months = new QGridLayout;
    const QStringList monthCaptions = PageHelpers::strMonthCaptions(oGetAdapter());
    for (int m = 0; m < 12; ++m) {
        months->addWidget(new QLabel(monthCaptions.at(m)), 0, m);
        months->addWidget(PageHelpers::oNewControl(kSupplyMonths[m]), 1, m);
    }
    grid->addLayout(months, grid->rowCount(), 0, 1, 3);
    layout->addWidget(supply);

    QGroupBox *recovery = newGroup("AdvGroupBox_HeatRecovery", QStringLiteral("Wärmerückgewinnung"), grid);
    pAddLine(grid, kHeatRecoveryType);
    pAddLine(grid, kHeatRecoveryRate);
    layout->addWidget(recovery);

    QGroupBox *load = newGroup("AdvGroupBox_Utilisation", QStringLiteral("Anlagenauslastung"), grid);
    grid->addWidget(newLabel("Label_DesignSupplyTemperature",
                             QStringLiteral("Zulufttemperatur im Auslegungsfall [°C]")),
                    0, 0, 1, 3);
    pAddLine(grid, kSummerDesign);
    pAddLine(grid, kWinterDesign);
    layout->addWidget(load);

    QGroupBox *transport = newGroup("AdvGroupBox_AirTransport", QStringLiteral("Luftförderung"), grid);
    pAddLine(grid, kAirTransportMode);
    const int head = grid->rowCount();
    grid->addWidget(newLabel("Label_Supply", QStringLiteral("Zuluft")), head, 1);
    grid->addWidget(newLabel("Label_Extract", QStringLiteral("Abluft")), head, 2);
    addPair(grid, "Label_Eta", kEtaSupply, kEtaExtract);
    addPair(grid, "Label_Delta_p_ac", kDuctLossSupply, kDuctLossExtract);
    addPair(grid, "Label_Delta_p_const", kConstantLossSupply, kConstantLossExtract);
    addPair(grid, "Label_P_sfp", kFanPowerSupply, kFanPowerExtract);
    layout->addWidget(transport);

    QGroupBox *flows = newGroup("AdvGroupBox_VolumeFlows", QStringLiteral("Luftvolumenströme"), grid);
    // The choices several radio groups share take their texts here rather than by name.
    const QString known = PageHelpers::strCaption(oGetAdapter(), QStringLiteral("Text_Known"), QString::fromUtf8(kKnown));
    const QString unknown = PageHelpers::strCaption(oGetAdapter(), QStringLiteral("Text_Unknown"), QString::fromUtf8(kUnknown));
    grid->addWidget(newRadioGroup(kDesignFlowKnown, known, unknown), grid->rowCount(), 0, 1, 3);
    addPair(grid, "Label_Vdot_ac_Design", kDesignSupply, kDesignExtract);
    grid->addWidget(newRadioGroup(kMinimumFlowKnown, known, unknown), grid->rowCount(), 0, 1, 3);
    // The group above captions the field: its line shows none.
    PageHelpers::pAddLine(grid, QString(), PageHelpers::oNewControl(kMinimumFlow));
    grid->addWidget(newRadioGroup(kPartialOwnEntry,
                                  PageHelpers::strCaption(oGetAdapter(), QStringLiteral("Text_StandardValue"),
                                                          QStringLiteral("Standardwert gemäß Teil 10")),
                                  PageHelpers::strCaption(oGetAdapter(), QStringLiteral("Text_OwnEntry"),
                                                          QStringLiteral("eigene Eingabe"))),
                    grid->rowCount(), 0, 1, 3);
    addPair(grid, "Label_nN_mech_ZUL_design", kPartialFlow, kPartialFlowUnit, Heading::Above);
    grid->addWidget(newRadioGroup(kExtractKnown, known, unknown), grid->rowCount(), 0, 1, 3);
    addPair(grid, "Label_nVDot_Abl", kExtractFlow, kExtractFlowUnit, Heading::Above);
    layout->addWidget(flows);
    layout->addStretch();
}

void TFrameZones44Ventilation::connectSaveState()
{
    // Any change the user makes marks the page as worth saving.
    const auto changed = [this] {
        if (!bSuppressEvents)
            pSetModified(true);
    };
    PageCommands::pConnectUserEdits(findChildren<QWidget *>(), this, changed);
}

bool TFrameZones44Ventilation::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut && !bSuppressEvents
        && watched == oControlOf<QComboBox>(this, kAdjacentZone)
        && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
        pAdjacentZoneLeft();
    return TFrameQDParent::eventFilter(watched, event);
}

// ---- page: showing ------------------------------------------------------------------------------------

TQDVentilation *TFrameZones44Ventilation::oGetVentilation() const
{
    return qobject_cast<TQDVentilation *>(oGetBusinessObject());
}

void TFrameZones44Ventilation::pPrepare()
{
    const QScopedValueRollback quiet(bSuppressEvents, true);
    TFrameQDParent::pPrepare();
    TQDVentilation *ventilation = oGetVentilation();
    TQDZone *zone = ventilation ? ventilation->oGetOwnZone() : nullptr;

    QTabWidget *pager = oGetPager();
    const bool mechanical = ventilation && ventilation->bZoneHasAirConditioning();
    PageHelpers::pSetTabShown(pager, m_mechanicalTab, mechanical);
    if (!mechanical)
        pager->setCurrentIndex(0);

    for (const ListSource &source : kLists) {
        auto *combo = oControlOf<QComboBox>(this, source.list);
        combo->clear();
        if (TKXEnumObject *values = enumerationOf(ventilation, source.enumeration))
            pFillComboFromEnum(combo, values);
    }
    removeOrdinal(oControlOf<QComboBox>(this, kTightnessClass), kMeasuredAirTightness);
    removeOrdinal(oControlOf<QComboBox>(this, kVentilationType), kTimeAndUseControlled);
    if (ventilation && !ventilation->bHasHumidificationRequirement())
        removeOrdinal(oControlOf<QComboBox>(this, kHeatRecoveryType), kCounterFlowRecovery);
    // The partial-coverage input is never stated per floor area.
    if (auto *unit = oControlOf<QComboBox>(this, kPartialFlowUnit); unit->count() > 1)
        unit->removeItem(1);

    m_supplyTemperatureGroup->setVisible(zone && zone->bIsHeatedByAir());
    pFillAdjacentZones();
    if (zone)
        m_exchangeGroup->setVisible(!zone->bIsSimplifiedProcedure());
    for (const PageBinding &row : {kOutdoorAirDemand, kUseAirChange, kHumidityRequirement})
        enable(oControlOf<QWidget>(this, row), false);
}

void TFrameZones44Ventilation::pLoadFromObject()
{
    TFrameQDParent::pLoadFromObject();
    TQDVentilation *ventilation = oGetVentilation();
    m_ventilation = ventilation;
    if (!ventilation)
        return;
    const QScopedValueRollback quiet(bSuppressEvents, true);
    m_binder->load(ventilation, kBindings);
    pEnableAirTransportInputs();
    pEnableDesignVolumeFlows();
    pSelectEnumValues();
    pEnableMinVolumeFlowDesign();
    auto *adjacent = oControlOf<QComboBox>(this, kAdjacentZone);
    adjacent->setCurrentIndex(-1);
    if (TQDZone *neighbour = ventilation->GetbAirExchange() ? ventilation->oGetAdjacentZone() : nullptr)
        adjacent->setCurrentIndex(adjacent->findData(QVariant::fromValue(static_cast<QObject *>(neighbour))));
    // The controls of one zone's ventilation must not keep the state another zone's left on the page.
    pAirExchangeRule();
    pAirTightnessRule();
    pHeatRecoveryRule();
    pSetModified(false);
}

void TFrameZones44Ventilation::pLeave()
{
    TFrameQDParent::pLeave();
    m_binder->commit();
}

void TFrameZones44Ventilation::pFillAdjacentZones()
{
    auto *combo = oControlOf<QComboBox>(this, kAdjacentZone);
    combo->clear();
    TQDVentilation *ventilation = oGetVentilation();
    TQDZone *own = ventilation ? ventilation->oGetOwnZone() : nullptr;
    TQDZones *zones = own ? own->oGetZones() : nullptr;
    if (!zones)
        return;
    for (TKXDBObject *child : zones->children())
        if (child != own && child->metaObject() == &TQDZone::staticMetaObject)
            combo->addItem(static_cast<TQDZone *>(child)->GetaName(), QVariant::fromValue(static_cast<QObject *>(child)));
    combo->setCurrentIndex(-1);
}

void TFrameZones44Ventilation::pSetModified(bool modified)
{
    m_post->setEnabled(modified);
}

void TFrameZones44Ventilation::pPost()
{
    // Leaving the field in focus writes it, as a click elsewhere would.
    if (QWidget *focused = QApplication::focusWidget(); focused && isAncestorOf(focused))
        if (QWidget *next = focused->nextInFocusChain())
            next->setFocus(Qt::TabFocusReason);
    m_binder->commit();
    if (TQDVentilation *ventilation = m_ventilation)
        ventilation->pSave();
    pSetModified(false);
}

// ---- page: rules --------------------------------------------------------------------------------------

void TFrameZones44Ventilation::pSelectEnumValues()
{
    TQDVentilation *ventilation = m_ventilation;
    if (!ventilation)
        return;
    const QScopedValueRollback quiet(bSuppressEvents, true);
    for (const ListSource &source : kLists)
        m_binder->reload(oControlOf<QComboBox>(this, source.list));
    pEnableByVentilationType();
    pEnableMonthlySupplyTemperatures(ventilation->GetbIsMonthSetThetaZulActive());

    // Only a cooled zone chooses how its supply-air volume flow is controlled.
    auto *volumeFlow = oControlOf<QComboBox>(this, kVolumeFlowControl);
    volumeFlow->clear();
    pFillComboFromEnum(volumeFlow, enumerationOf(ventilation, "oVolumeFlow"));
    TQDZone *zone = ventilation->oGetOwnZone();
    if (!zone || !zone->bIsCooled())
        for (int row = volumeFlow->count() - 1; row >= 0; --row)
            if (volumeFlow->itemData(row).toInt() != 0)
                volumeFlow->removeItem(row);
    m_binder->reload(volumeFlow);
    if (volumeFlow->currentIndex() < 0 && volumeFlow->count() > 0)
        volumeFlow->setCurrentIndex(0);
}

void TFrameZones44Ventilation::pSetRadioItem(const PageBinding &group, int item)
{
    TQDVentilation *ventilation = m_ventilation;
    if (!ventilation)
        return;
    ventilation->setProperty(group.property, item == kFirstItem);
    const QScopedValueRollback quiet(bSuppressEvents, true);
    m_binder->reload(oControlOf<QWidget>(this, group));
}

void TFrameZones44Ventilation::pEnableByVentilationType()
{
    TQDVentilation *ventilation = m_ventilation;
    if (!ventilation)
        return;
    enable(oControlOf<QComboBox>(this, kVolumeFlowControl), ventilation->bIsVolumeFlowSelectable());
    enable(oControlOf<QComboBox>(this, kCoverage), ventilation->bIsCoverageSelectable());
    const bool extraction = ventilation->bIsExtractionAvailable();
    enable(oControlOf<QWidget>(this, kExtractKnown), extraction);
    if (!extraction)
        pSetRadioItem(kExtractKnown, kSecondItem);
    const bool partial = ventilation->bIsCovarageVolumeFlowOnlyPartially();
    enable(oControlOf<QWidget>(this, kPartialOwnEntry), extraction && partial);
    if (extraction && !partial)
        pSetRadioItem(kPartialOwnEntry, kFirstItem);
    // A radio group set by the rule opens and closes its inputs as a click would.
    pEnableDesignVolumeFlows();
}

void TFrameZones44Ventilation::pEnableMinVolumeFlowDesign()
{
    TQDVentilation *ventilation = m_ventilation;
    if (!ventilation)
        return;
    const bool variable = ventilation->bIsVVS();
    enable(oControlOf<QWidget>(this, kMinimumFlowKnown), variable);
    if (!variable)
        pSetRadioItem(kMinimumFlowKnown, kSecondItem);
    pEnableDesignVolumeFlows();
}

void TFrameZones44Ventilation::pEnableDesignVolumeFlows()
{
    TQDVentilation *ventilation = m_ventilation;
    if (!ventilation)
        return;
    const bool design = radioItem(oControlOf<QWidget>(this, kDesignFlowKnown)) == kFirstItem;
    enable(oControlOf<QLineEdit>(this, kDesignSupply), design && ventilation->GetbIsZulAvailable());
    enable(oControlOf<QLineEdit>(this, kDesignExtract), design && ventilation->GetbIsAblAvailable());
    enable(oControlOf<QLineEdit>(this, kMinimumFlow),
           radioItem(oControlOf<QWidget>(this, kMinimumFlowKnown)) == kFirstItem);
    const bool own = radioItem(oControlOf<QWidget>(this, kPartialOwnEntry)) == kSecondItem;
    enable(oControlOf<QLineEdit>(this, kPartialFlow), own);
    enable(oControlOf<QComboBox>(this, kPartialFlowUnit), own);
    const bool extract = radioItem(oControlOf<QWidget>(this, kExtractKnown)) == kFirstItem;
    enable(oControlOf<QLineEdit>(this, kExtractFlow), extract);
    enable(oControlOf<QComboBox>(this, kExtractFlowUnit), extract);
}

void TFrameZones44Ventilation::pEnableAirTransportInputs()
{
    TQDVentilation *ventilation = m_ventilation;
    if (!ventilation)
        return;
    const bool calculated = ventilation->GetbIsAirTransportCalculated();
    const bool existing = ventilation->GetbIsAirTransportExistingTechnic();
    const bool supply = ventilation->GetbIsZulAvailable();
    const bool extract = ventilation->GetbIsAblAvailable();
    const bool variable = ventilation->bIsVVS();
    enable(oControlOf<QLineEdit>(this, kEtaSupply), calculated && supply);
    enable(oControlOf<QLineEdit>(this, kDuctLossSupply), calculated && supply);
    enable(oControlOf<QLineEdit>(this, kEtaExtract), calculated && extract);
    enable(oControlOf<QLineEdit>(this, kDuctLossExtract), calculated && extract);
    enable(oControlOf<QLineEdit>(this, kConstantLossSupply), calculated && supply && variable);
    enable(oControlOf<QLineEdit>(this, kConstantLossExtract), calculated && extract && variable);
    enable(oControlOf<QLineEdit>(this, kFanPowerSupply), existing && supply);
    enable(oControlOf<QLineEdit>(this, kFanPowerExtract), existing && extract);
}

void TFrameZones44Ventilation::pEnableMonthlySupplyTemperatures(bool monthly)
{
    enable(oControlOf<QLineEdit>(this, kSupplySetpoint), !monthly);
    for (const PageBinding &month : kSupplyMonths)
        enable(oControlOf<QLineEdit>(this, month), monthly);
}

void TFrameZones44Ventilation::pAirTightnessRule()
{
    TQDVentilation *ventilation = m_ventilation;
    if (!ventilation)
        return;
    // Without a connection to the outside air there is no window ventilation to describe; otherwise either
    // the measured value or the class states the air tightness, never both.
    const bool outside = int(ventilation->GeteLocatedInBuilding()) != kNoOutsideAir;
    const bool measured = ventilation->GetbAirTightnessMeasured();
    enable(oControlOf<QComboBox>(this, kWindShield), outside);
    enable(oControlOf<QComboBox>(this, kTightnessClass), outside && !measured);
    enable(oControlOf<QLineEdit>(this, kMeasuredAirChange), outside && measured);
}

void TFrameZones44Ventilation::pHeatRecoveryRule()
{
    TQDVentilation *ventilation = m_ventilation;
    auto *rate = oControlOf<QLineEdit>(this, kHeatRecoveryRate);
    if (!ventilation)
        return;
    enable(rate, ventilation->bHasHeatRecovery());
    const QScopedValueRollback quiet(bSuppressEvents, true);
    m_binder->reload(rate);
}

void TFrameZones44Ventilation::pAirExchangeRule()
{
    const bool ticked = oControlOf<QCheckBox>(this, kAirExchange)->isChecked();
    for (const PageBinding &row : {kAdjacentZone, kSupplyFromAdjacent, kExtractToAdjacent})
        enable(oControlOf<QWidget>(this, row), ticked);
}

void TFrameZones44Ventilation::pAirExchangeClicked()
{
    pAirExchangeRule();
    TQDVentilation *ventilation = m_ventilation;
    if (!ventilation)
        return;
    // The neighbour learns which zone exchanges air with it from this side's own zone.
    TQDZone *zone = ventilation->oGetOwnZone();
    const bool ticked = oControlOf<QCheckBox>(this, kAirExchange)->isChecked();
    ventilation->SetaOtherAdjacentZoneWithAirExchange(ticked && zone ? zone->GetaGUID() : QString());
}

void TFrameZones44Ventilation::pAdjacentZoneLeft()
{
    TQDVentilation *ventilation = m_ventilation;
    if (bSuppressEvents || !ventilation)
        return;
    auto *combo = oControlOf<QComboBox>(this, kAdjacentZone);
    auto *zone = combo->currentIndex() < 0 ? nullptr : qobject_cast<TQDZone *>(combo->currentData().value<QObject *>());
    ventilation->SetaAdjacentZoneWithAirExchange(zone ? zone->GetaGUID() : QString());
}

void TFrameZones44Ventilation::OnWritten(QWidget *written)
{
    TQDVentilation *ventilation = m_ventilation;
    if (!written || !ventilation)
        return;
    const PageBinding *row = m_binder->rowOf(written);
    if (!row)
        return;
    const auto is = [row](const PageBinding &field) { return *row == field; };
    if (is(kLocation) || is(kTightnessMeasured)) {
        pAirTightnessRule();
        const QScopedValueRollback quiet(bSuppressEvents, true);
        m_binder->reload(oControlOf<QLineEdit>(this, kMeasuredAirChange));
    } else if (is(kTightnessClass)) {
        // Without a measurement the value follows the class.
        const QScopedValueRollback quiet(bSuppressEvents, true);
        m_binder->reload(oControlOf<QLineEdit>(this, kMeasuredAirChange));
    } else if (is(kVentilationType)) {
        pEnableByVentilationType();
        pEnableAirTransportInputs();
        pEnableDesignVolumeFlows();
    } else if (is(kVolumeFlowControl)) {
        pEnableMinVolumeFlowDesign();
        // The constant pressure losses belong to variable flows only.
        pEnableAirTransportInputs();
    } else if (is(kCoverage)) {
        pEnableByVentilationType();
    } else if (is(kAirTransportMode)) {
        pEnableAirTransportInputs();
        // The fans and pressure losses show the standard figures in standard mode, the stored ones otherwise.
        const QScopedValueRollback quiet(bSuppressEvents, true);
        for (const PageBinding &field : {kEtaSupply, kEtaExtract, kDuctLossSupply, kDuctLossExtract, kConstantLossSupply,
                                         kConstantLossExtract})
            m_binder->reload(oControlOf<QLineEdit>(this, field));
    } else if (is(kSupplyTemperatureData) || is(kPartialFlowUnit) || is(kExtractFlowUnit)) {
        pEnableMonthlySupplyTemperatures(ventilation->GetbIsMonthSetThetaZulActive());
    } else if (is(kHeatRecoveryType)) {
        pHeatRecoveryRule();
    } else if (is(kAirExchange)) {
        pAirExchangeClicked();
    } else if (std::ranges::any_of(kRadioGroups, is)) {
        pEnableDesignVolumeFlows();
    }
    // A choice is complete in itself: once written there is nothing left to save.
    if (qobject_cast<QComboBox *>(written))
        pSetModified(false);
}

#include "moc_TBAZones44Ventilation.cpp"
