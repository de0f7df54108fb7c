#include "TFrameWBBuildingCondition.h"

#include "LowerClosureTab.h"
#include "PageBinder.h"
#include "PageCommands.h"
#include "PageHelpers.h"
#include "TBAZones40Condition.h"
#include "TKXCurrency.h"
#include "TKXWBKernelProfile.h"
#include "TQDBuilding.h"
#include "TQDZone.h"
#include "TQDZones.h"
#include "enums/KXEnumClassesBuilding.h"
#include "enums/TKXEnumObject.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

using PageHelpers::newEdit;
using PageHelpers::newCheck;
using PageHelpers::newCombo;
using PageHelpers::newCalculatorButton;
using PageHelpers::newGroup;

// The building container: its name, type, years and who collected the data.
const PageBinding kBuildingBindings[] = {
    {"AdvEditaBezeichnung", "aName"},
    {"AdvComboBoxProjectType", "eBuildingType"},
    {"AdvEdit_iBuildingAge", "iBuildingAge"},
    {"AdvEdit_iGeneratorAge", "iGeneratorAge"},
    {"AdvComboBox_eData", "bDataFromProcessor"},
};

// The building's single zone.
const PageBinding kZoneBindings[] = {
    {"CheckBox_bSummerlyHeatProtectionAccordingDIN4108_2Fullfilled", "bSummerlyHeatProtectionAccordingDIN4108_2Fullfilled"},
    {"AdvComboBox_IsDetachedHouse", "IsDetachedHouse"},
    {"AdvEdit_iNumAppartments", "iNumAppartments"},
    {"AdvComboBox_enumCalculateC_wirk", "eCalculateCWirk"},
    {"AdvEdit_nCalculateC_wirk", "nCWirk", 0},
    {"AdvComboBox_enumModeThermalBridge", "eModeThermalBridge"},
    {"AdvEdit_nModeThermalBridge", "nThermalBridge", 2},
    {"AdvEdit_nA_NGF", "nA_NGF", 2},
    {"AdvEdit_nA", "nA", 2},
    {"AdvEdit_AWF", "nAWF", 2},
    {"AdvEdit_nV_e", "nV_e", 1},
    {"CheckBox_bExactNettoVolume", "bExactNettoVolume"},
    {"AdvEdit_nV", "nV", 1},
    {"AdvEdit_in_G", "in_G"},
    {"AdvEdit_nh_G", "nH_G", 2},
};

// The zone's table with the rows of the lower building closure. A kind of lower closure is stored once the
// user leaves its box: unticking it gives up the kind's values, and until then a second click shows them again.
const std::vector<PageBinding> &zoneBindings()
{
    static const std::vector<PageBinding> table = LowerClosureTab::bindings(kZoneBindings, false, WriteOn::Leave);
    return table;
}

// The zone's residential profile.
const PageBinding kProfileBindings[] = {
    {"AdvComboBox_enumVentilationTypeWB", "eTypeOfVentilation", -1, WriteOn::Change},
    {"CheckBox_bIsAirTightnessFullfilled", "bIsAirTightnessFullfilled", -1, WriteOn::Click},
    {"CheckBox_bDefaultMechanicalAirexchange", "bDefaultMechanicalAirexchange", -1, WriteOn::Click},
    {"AdvEdit_nn_mechWB", "nn_mech", 2},
    {"CheckBox_bDefaultAirExchange", "bDefaultAirExchange", -1, WriteOn::Click},
    {"AdvEdit_n_nutzWB", "nn_nutzWB", 2},
    {"AdvEdit_Ffq_i_m", "nInternHeatProfitsWB", 2},
    {"AdvEdit_ftheta_i", "nThetaSollWB", 1},
    {"AdvComboBox_ItermittendHeating", "eItermittendHeating", -1, WriteOn::Change},
};

// The enumeration objects of the zone and its profile that fill the lists.
struct ComboSource
{
    const char *combo;
    const char *enumeration;
    bool fromProfile;
};
const ComboSource kCombos[] = {
    {"AdvComboBox_enumCalculateC_wirk", "oCalculateCWirk", false},
    {"AdvComboBox_enumModeThermalBridge", "oThermalBridge", false},
    {"AdvComboBox_enumGroundEdgeInsulationOrientation", "oGroundEdgeInsulationOrientation", false},
    {"AdvComboBox_enumVentilationTypeWB", "oTypeOfVentilation", true},
};

// Construction class with the user's own capacity, thermal-bridge mode with the user's own surcharge.
constexpr int kOwnCapacity = 0;
constexpr int kOwnSurcharge = 4;
// Not offered: the medium construction class and the thermal-bridge mode 2 to a residential zone, the modes
// 5 and 6 to any.
constexpr int kNonResidentialClass = 2;
constexpr int kNonResidentialMode = 2;
constexpr int kHiddenModes[] = {5, 6};
constexpr int kWindowVentilation = 0;

// Outdoor air change with the standard values: with proven air tightness and without.
const TKXCurrency kTightAirChange(0.6);
const TKXCurrency kLeakyAirChange(0.7);
// Net volume and reference area taken from the gross volume.
constexpr double kNetLowResidential = 0.76;   // residential zone of at most three storeys
constexpr double kNetOther = 0.8;
constexpr int kLowStoreys = 3;
constexpr double kAreaPerGrossVolume = 0.32;

// Whole numbers from the lowest value up to the largest the property holds.
QLineEdit *newWholeEdit(const char *name, int lowest, int highest)
{
    QLineEdit *edit = newEdit(name);
    edit->setValidator(new QIntValidator(lowest, highest, edit));
    return edit;
}

// A list of two entries that stands for a flag: the first true, the second false.
QComboBox *newFlagCombo(const char *name, const QString &yes, const QString &no)
{
    QComboBox *combo = newCombo(name);
    combo->addItem(yes, 1);
    combo->addItem(no, 0);
    return combo;
}

// One line of a group: caption, control, unit, a button. The labels are named after the control with the
// prefix "LabelWB_" (the other building page has labels of the same properties with other captions).
void addLine(QGridLayout *grid, const QString &caption, QWidget *control, const QString &unit = {},
             QWidget *button = nullptr)
{
    const QString name = control->objectName();
    QString property = name.mid(name.indexOf(QLatin1Char('_')) + 1);
    for (const QLatin1String prefix : {QLatin1String("AdvEdit"), QLatin1String("AdvComboBox")})
        if (!name.contains(QLatin1Char('_')) && property.startsWith(prefix))
            property = property.mid(prefix.size());
    const int row = grid->rowCount();
    auto *label = new QLabel(caption);
    label->setObjectName(QStringLiteral("LabelWB_") + property);
    grid->addWidget(label, row, 0);
    grid->addWidget(control, row, 1);
    if (!unit.isEmpty()) {
        auto *unitLabel = new QLabel(unit);
        unitLabel->setObjectName(QStringLiteral("LabelWBUnit_") + property);
        grid->addWidget(unitLabel, row, 2);
    }
    if (button)
        grid->addWidget(button, row, 3);
}

void addWide(QGridLayout *grid, QWidget *control)
{
    grid->addWidget(control, grid->rowCount(), 0, 1, 3);
}

bool bTicked(const QCheckBox *box)
{
    return box && box->isChecked();
}

void enable(QWidget *control, bool on)
{
    if (control)
        control->setEnabled(on);
}

TKXCurrency scaled(const TKXCurrency &value, double factor)
{
    return TKXCurrency::fromRaw(std::llround(double(value.raw()) * factor));
}

} // namespace

TFrameWBBuildingCondition::TFrameWBBuildingCondition(QWidget *parent, TKXBAObject *adapter)
    : TFrameQDParent(parent, adapter), m_buildingBinder(new PageBinder(this, &bSuppressEvents)),
      m_zoneBinder(new PageBinder(this, &bSuppressEvents)), m_profileBinder(new PageBinder(this, &bSuppressEvents))
{
    pOpenInParent(parent, "FrameWBBuildingCondition");

    const PageCommands::SaveCommand save = PageCommands::oNewSaveCommand(this, QStringLiteral("Action_ZonePost"));
    m_post = save.action;
    m_popup = save.popup;
    connect(m_post, &QAction::triggered, this, &TFrameWBBuildingCondition::pPost);

    oGetPager()->setTabText(0, QStringLiteral("Randbedingungen Zone"));
    buildConditionTab(oGetFirstTabContent());
    buildGeometryTab(newTab("AdvOfficePage_Geometry", QStringLiteral("Geometrie")));
    buildProfileTab(newTab("AdvOfficePage_Profile", QStringLiteral("Nutzungsprofil")));
    m_groundTab = newTab("AdvOfficePage_Ground", QStringLiteral("unterer Gebäudeabschluss"));
    buildGroundTab(m_groundTab);
    m_constructionTab = newTab("AdvOfficePage_Constructions", QStringLiteral("opake Aufbauten"));
    buildConstructionTab(m_constructionTab);
    // The page of the building's transparent constructions goes here when the building is loaded.
    m_transparentTab = newTab("AdvOfficePage_TransparentConstructions", QStringLiteral(" transp. Aufbauten"));
    new QVBoxLayout(m_transparentTab);
    m_transparentTab->layout()->setContentsMargins(0, 0, 0, 0);

    connect(m_buildingBinder, &PageBinder::written, this, &TFrameWBBuildingCondition::OnWritten);
    connect(m_zoneBinder, &PageBinder::written, this, &TFrameWBBuildingCondition::OnWritten);
    connect(m_profileBinder, &PageBinder::written, this, &TFrameWBBuildingCondition::OnWritten);
    connectSaveState();

    // The rules of the boxes follow what they show, whoever set it.
    connect(control<QCheckBox>("CheckBox_bExactNettoVolume"), &QCheckBox::toggled, this,
            &TFrameWBBuildingCondition::pNetVolumeRule);
    for (const char *name : {"CheckBox_bFloorToGround", "CheckBox_bElevatedFloor", "CheckBox_bBasement",
                             "CheckBox_bAdditionalEdgeInsulation"})
        connect(control<QCheckBox>(name), &QCheckBox::toggled, this, &TFrameWBBuildingCondition::pGroundRule);
    connect(control<QComboBox>("AdvComboBox_enumGroundEdgeInsulationOrientation"), &QComboBox::activated, this,
            &TFrameWBBuildingCondition::pOrientationRule);
    connect(control<QToolButton>("SpeedButton_BruttoVolumeCalculator"), &QToolButton::clicked, this,
            [this] { pRunCalculator(&ZoneCalculators::pShowGrossVolume, false); });
    connect(control<QToolButton>("SpeedButton_NettoVolumeCalculator"), &QToolButton::clicked, this,
            [this] { pRunCalculator(&ZoneCalculators::pShowNetVolume, true); });
    connect(oGetPager(), &QTabWidget::currentChanged, this, [this](int index) {
        if (oGetPager()->widget(index) == m_constructionTab)
            pLoadConstructions();
    });
}

TFrameWBBuildingCondition::~TFrameWBBuildingCondition()
{
    bSuppressEvents = true;
}

QWidget *TFrameWBBuildingCondition::newTab(const char *name, const QString &caption)
{
    auto *tab = new QWidget;
    tab->setObjectName(QLatin1String(name));
    oGetPager()->addTab(tab, caption);
    return tab;
}

QWidget *TFrameWBBuildingCondition::toolBar(QWidget *tab, const char *postName, const char *menuName)
{
    return PageCommands::oNewToolBar(tab, QStringLiteral("AdvToolBar_") + tab->objectName(),
                                     {{QLatin1String(postName), m_post}}, QLatin1String(menuName), m_popup);
}

void TFrameWBBuildingCondition::buildConditionTab(QWidget *tab)
{
    auto *layout = new QVBoxLayout(tab);
    layout->addWidget(toolBar(oGetFirstTab(), "AdvToolBarButton_Post", "AdvToolBarButton_popUp"));

    QGridLayout *grid = nullptr;
    QGroupBox *general = newGroup("AdvGroupBox_General", QStringLiteral("Allgemein"), grid);
    addLine(grid, QStringLiteral("Gebäudebezeichnung"), newEdit("AdvEditaBezeichnung"));
    addWide(grid, newCheck("CheckBox_bSummerlyHeatProtectionAccordingDIN4108_2Fullfilled",
                           QStringLiteral("Einhaltung der Anforderungen des sommerlichen Wärmeschutzes gemäß DIN 4108-2")));
    addLine(grid, QStringLiteral("Projekttyp"), newCombo("AdvComboBoxProjectType"));
    addLine(grid, QStringLiteral("Wohngebäudetyp"),
            newFlagCombo("AdvComboBox_IsDetachedHouse", QStringLiteral("Einfamilienhaus"), QStringLiteral("Mehrfamilienhaus")));
    // The years are 16-bit values.
    addLine(grid, QStringLiteral("Baujahr Gebäude"), newWholeEdit("AdvEdit_iBuildingAge", 0, 65535));
    addLine(grid, QStringLiteral("Baujahr Wärmeerzeuger"), newWholeEdit("AdvEdit_iGeneratorAge", 0, 65535));
    addLine(grid, QStringLiteral("Anzahl Wohnungen"), newWholeEdit("AdvEdit_iNumAppartments", 0, 2147483647));
    addLine(grid, QStringLiteral("Datenerhebung erfolgte durch"),
            newFlagCombo("AdvComboBox_eData", QStringLiteral("Aussteller"), QStringLiteral("Bauherr/Eigentümer")));
    layout->addWidget(general);

    QGroupBox *physics = newGroup("AdvGroupBox_BuildingPhysics", QStringLiteral("Bauphysikalische Randbedingungen"), grid);
    addLine(grid, QStringLiteral("Bauart"), newCombo("AdvComboBox_enumCalculateC_wirk"));
    auto *unit = new QLabel(QStringLiteral("[Wh/m²K]"));
    unit->setObjectName(QStringLiteral("Label_EinheitCWirk"));
    addLine(grid, QStringLiteral("C(wirk)/A(NGF)"), newWholeEdit("AdvEdit_nCalculateC_wirk", 0, 2147483647), {}, unit);
    addLine(grid, QStringLiteral("Art der Berücksichtigung von Wärmebrücken"), newCombo("AdvComboBox_enumModeThermalBridge"));
    addLine(grid, QStringLiteral("Delta U(WB)"), newEdit("AdvEdit_nModeThermalBridge"), QStringLiteral("[W/m²K]"));
    layout->addWidget(physics);

    // Shown for the reader; the residential calculation takes the reference climate.
    QGroupBox *climate = newGroup("AdvGroupBox_Climate", QStringLiteral(" Klima "), grid);
    QComboBox *location = newCombo("AdvComboBox_ReferenceLocation");
    location->addItem(QStringLiteral("Deutschland"));
    addLine(grid, QStringLiteral("Referenzstandort"), location);
    addLine(grid, QStringLiteral("Heiztage"), newEdit("AdvEdit_HeatingDays"), QStringLiteral("[d/a]"));
    addLine(grid, QStringLiteral("Gt(19/10)"), newEdit("AdvEdit_Gt"), QStringLiteral("[kKh/a]"));
    climate->setEnabled(false);
    layout->addWidget(climate);
    layout->addStretch();
}

void TFrameWBBuildingCondition::buildGeometryTab(QWidget *tab)
{
    auto *layout = new QVBoxLayout(tab);
    layout->addWidget(toolBar(tab, "AdvToolBarButton_Post1", "AdvToolBarButton2"));
    const QString squareMetres = QStringLiteral("[m²]");
    const QString cubicMetres = QStringLiteral("[m³]");

    QGridLayout *grid = nullptr;
    QGroupBox *areas = newGroup("AdvGroupBox_Areas", QStringLiteral("Flächen"), grid);
    addLine(grid, QStringLiteral("Bezugsfläche A(N) wird aus Ve bestimmt"), newEdit("AdvEdit_nA_NGF"), squareMetres);
    addLine(grid, QStringLiteral("Wärmeübertragende Hüllfläche"), newEdit("AdvEdit_nA"), squareMetres);
    addLine(grid, QStringLiteral("Tatsächliche Wohnfläche (zur Info)"), newEdit("AdvEdit_AWF"), squareMetres);
    layout->addWidget(areas);

    QGroupBox *volumes = newGroup("AdvGroupBox_Volumes", QStringLiteral("Volumina"), grid);
    addLine(grid, QStringLiteral("Bruttovolumen Ve"), newEdit("AdvEdit_nV_e"), cubicMetres,
            newCalculatorButton("SpeedButton_BruttoVolumeCalculator"));
    addWide(grid, newCheck("CheckBox_bExactNettoVolume", QStringLiteral("genaue Nettovolumeneingabe")));
    addLine(grid, QStringLiteral("Nettovolumen V"), newEdit("AdvEdit_nV"), cubicMetres,
            newCalculatorButton("SpeedButton_NettoVolumeCalculator"));
    // No zone has fewer than one storey.
    addLine(grid, QStringLiteral("Anzahl der Geschosse"), newWholeEdit("AdvEdit_in_G", 1, 65535), QStringLiteral("[-]"));
    addLine(grid, QStringLiteral("Geschosshöhe"), newEdit("AdvEdit_nh_G"), QStringLiteral("[m]"));
    layout->addWidget(volumes);
    layout->addStretch();
}

void TFrameWBBuildingCondition::buildProfileTab(QWidget *tab)
{
    auto *layout = new QVBoxLayout(tab);
    layout->addWidget(toolBar(tab, "AdvToolBarButton_Post2", "AdvToolBarButton4"));
    const QString perHour = QStringLiteral("1/h");

    QGridLayout *grid = nullptr;
    QGroupBox *ventilation = newGroup("AdvGroupBox_Ventilation", QStringLiteral("Lüftung"), grid);
    addLine(grid, QStringLiteral("Art der Lüftung"), newCombo("AdvComboBox_enumVentilationTypeWB"));
    addWide(grid, newCheck("CheckBox_bIsAirTightnessFullfilled", QStringLiteral("Nachweis der Dichtheit nach Anlage EnEV 2007")));

    auto *system = new QWidget;
    system->setObjectName(QStringLiteral("AdvPanel_SystemVentilation"));
    auto *systemGrid = new QGridLayout(system);
    systemGrid->setContentsMargins(0, 0, 0, 0);
    addWide(systemGrid, newCheck("CheckBox_bDefaultMechanicalAirexchange",
                                 QStringLiteral("Anlagenluftwechselrate mit Standardwerten nach DIN 4701 belegen")));
    addLine(systemGrid, QString(), newEdit("AdvEdit_nn_mechWB"), perHour);
    auto *meanRate = systemGrid->itemAtPosition(systemGrid->rowCount() - 1, 0)->widget();
    if (auto *label = qobject_cast<QLabel *>(meanRate)) {
        label->setTextFormat(Qt::RichText);
        label->setText(QStringLiteral("mittlere Anlagenluftwechselrate n<sub>Anl</sub>"));
    }
    addWide(grid, system);

    auto *window = new QWidget;
    window->setObjectName(QStringLiteral("AdvPanel_WindowVentilation"));
    auto *windowGrid = new QGridLayout(window);
    windowGrid->setContentsMargins(0, 0, 0, 0);
    addWide(windowGrid, newCheck("CheckBox_bDefaultAirExchange",
                                 QStringLiteral("Außenluftwechselrate mit Standardwerten nach EnEV 2007 belegen")));
    addLine(windowGrid, QStringLiteral("nutzungsbed. Außenluftwechsel"), newEdit("AdvEdit_n_nutzWB"), perHour);
    addWide(grid, window);
    layout->addWidget(ventilation);

    QGroupBox *gains = newGroup("AdvGroupBox_InternalGains", QStringLiteral("Interne Wärmegewinne"), grid);
    addLine(grid, QStringLiteral("Interne Gewinne"), newEdit("AdvEdit_Ffq_i_m"), QStringLiteral("Wh/m²d"));
    // The hot water demand the regulation fixes for residential buildings.
    QLineEdit *hotWater = newEdit("AdvEdit_DHWDemand");
    hotWater->setText(QStringLiteral("12,50"));
    hotWater->setEnabled(false);
    addLine(grid, QStringLiteral("Warmwasserbedarf (EnEV-Vorgabe)"), hotWater, QStringLiteral("kWh/m²a"));
    layout->addWidget(gains);

    QGroupBox *conditioning = newGroup("AdvGroupBox_Conditioning", QStringLiteral("Konditionierung"), grid);
    addLine(grid, QStringLiteral("Raum-Solltemperatur Heizung"), newEdit("AdvEdit_ftheta_i"), QStringLiteral("°C"));
    QComboBox *intermittent = newCombo("AdvComboBox_ItermittendHeating");
    intermittent->addItem(QStringLiteral("Normalbetrieb"), 0);
    intermittent->addItem(QStringLiteral("Abschaltbetrieb"), 1);
    addLine(grid, QStringLiteral("Heizunterbrechungsphasen"), intermittent);
    layout->addWidget(conditioning);
    layout->addStretch();
}

void TFrameWBBuildingCondition::buildGroundTab(QWidget *tab)
{
    LowerClosureTab::pBuild(tab, toolBar(tab, "AdvToolBarButton_Post3", "AdvToolBarButton3"),
                            {.addLine = addLine, .namedGroups = true});
}

void TFrameWBBuildingCondition::connectSaveState()
{
    // A change of any field makes the zone worth saving; leaving the field (which writes it) ends that.
    const auto changed = [this] {
        if (!bSuppressEvents)
            m_post->setEnabled(true);
    };
    QList<QWidget *> fields;
    const auto collect = [&](std::span<const PageBinding> table) {
        for (const PageBinding &binding : table)
            if (QWidget *field = findChild<QWidget *>(QLatin1String(binding.control)))
                fields.append(field);
    };
    collect(kBuildingBindings);
    collect(zoneBindings());
    collect(kProfileBindings);
    PageCommands::pConnectUserEdits(fields, this, changed, this);
    m_post->setEnabled(false);
}

bool TFrameWBBuildingCondition::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut && !bSuppressEvents
        && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
        m_post->setEnabled(false);
    return TFrameQDParent::eventFilter(watched, event);
}

TQDBuilding *TFrameWBBuildingCondition::oGetBuilding() const
{
    return m_building;
}

TQDZone *TFrameWBBuildingCondition::oGetZone() const
{
    return m_zone;
}

TKXWBKernelProfile *TFrameWBBuildingCondition::oGetProfile() const
{
    TQDZone *zone = m_zone;
    return zone ? zone->oGetResidentialProfile() : nullptr;
}

void TFrameWBBuildingCondition::pRemember()
{
    m_building = qobject_cast<TQDBuilding *>(oGetBusinessObject());
    TQDZones *zones = m_building ? m_building->oGetZones() : nullptr;
    m_zone = zones ? zones->oGetFirstZone() : nullptr;
}

void TFrameWBBuildingCondition::pPrepare()
{
    const QScopedValueRollback quiet(bSuppressEvents, true);
    TFrameQDParent::pPrepare();
    enable(control<QLineEdit>("AdvEdit_nA"), false);
    enable(control<QLineEdit>("AdvEdit_nA_NGF"), false);
    enable(control<QLineEdit>("AdvEdit_nV"), false);
    pRemember();
    pFillCombos();
    oGetPager()->setCurrentIndex(0);
    pShowLowerClosureTab(false);
}

void TFrameWBBuildingCondition::pFillCombos()
{
    TQDZone *zone = m_zone;
    TKXWBKernelProfile *profile = oGetProfile();
    for (const ComboSource &source : kCombos) {
        auto *combo = control<QComboBox>(source.combo);
        const QObject *owner = source.fromProfile ? static_cast<const QObject *>(profile) : zone;
        auto *values = owner ? qobject_cast<TKXEnumObject *>(owner->property(source.enumeration).value<QObject *>()) : nullptr;
        combo->clear();
        if (values)
            pFillComboFromEnum(combo, values);
    }
    const bool residential = zone && zone->GetbIsResidental();
    const auto drop = [](QComboBox *combo, int ordinal) {
        if (const int row = combo->findData(ordinal); row >= 0)
            combo->removeItem(row);
    };
    auto *cwirk = control<QComboBox>("AdvComboBox_enumCalculateC_wirk");
    auto *bridges = control<QComboBox>("AdvComboBox_enumModeThermalBridge");
    for (int mode : kHiddenModes)
        drop(bridges, mode);
    if (residential) {
        drop(cwirk, kNonResidentialClass);
        drop(bridges, kNonResidentialMode);
    }
    auto *type = control<QComboBox>("AdvComboBoxProjectType");
    type->clear();
    if (TQDBuilding *building = m_building) {
        m_enums.pCreate<TQDBuildingType>(nullptr, building->oGetLanguage());
        if (TQDBuildingType *types = m_enums.oGet<TQDBuildingType>())
            pFillComboFromEnum(type, types);
    }
}

void TFrameWBBuildingCondition::pLoadFromObject()
{
    pRemember();
    TQDBuilding *building = m_building;
    TQDZone *zone = m_zone;
    if (!building)
        return;
    pShowTransparentConstructions();
    {
        const QScopedValueRollback quiet(bSuppressEvents, true);
        m_buildingBinder->load(building, kBuildingBindings);
        if (zone) {
            m_zoneBinder->load(zone, zoneBindings());
            if (TKXWBKernelProfile *profile = oGetProfile())
                m_profileBinder->load(profile, kProfileBindings);
        }
        pShowLowerClosureTab(zone && zone->bFxCalculationOff());
        pNetVolumeRule();
        pCWirkRule();
        pThermalBridgeRule();
        pVentilationRule();
        pOutdoorAirRule();
        pSystemAirRule();
        pGroundRule();
    }
    pLoadConstructions();
    m_post->setEnabled(false);
}

void TFrameWBBuildingCondition::pLeave()
{
    TFrameQDParent::pLeave();
    m_buildingBinder->commit();
    m_zoneBinder->commit();
    m_profileBinder->commit();
    // The dwelling's single zone carries the building's name.
    TQDZone *zone = m_zone;
    auto *name = control<QLineEdit>("AdvEditaBezeichnung");
    if (zone && m_building && !m_buildingBinder->bRejected(name))
        zone->SetaName(m_building->GetaName());
}

void TFrameWBBuildingCondition::pShowLowerClosureTab(bool visible)
{
    PageHelpers::pSetTabShown(oGetPager(), m_groundTab, visible);
}

void TFrameWBBuildingCondition::pShowTransparentConstructions()
{
    TQDBuilding *building = m_building;
    TQDObject *collection = building ? building->oGetTransparentConstructionsDB() : nullptr;
    TKXBAObject *adapter = collection ? collection->oGetAdapter() : nullptr;
    if (!adapter)
        return;
    adapter->pSetParentControl(m_transparentTab);
    adapter->pShow(collection);
}

void TFrameWBBuildingCondition::pLeaveFocusedField()
{
    if (QWidget *focused = QApplication::focusWidget(); focused && isAncestorOf(focused))
        if (QWidget *next = focused->nextInFocusChain())
            next->setFocus(Qt::TabFocusReason);
}

void TFrameWBBuildingCondition::pPost()
{
    pLeaveFocusedField();
    m_buildingBinder->commit();
    m_zoneBinder->commit();
    m_profileBinder->commit();
    if (TQDZone *zone = m_zone)
        zone->pSave();
    m_post->setEnabled(false);
}

void TFrameWBBuildingCondition::OnWritten(QWidget *written)
{
    const QString name = written ? written->objectName() : QString();
    if (name == QLatin1String("AdvComboBox_enumCalculateC_wirk")) {
        m_post->setEnabled(true);
        pCWirkRule();
    } else if (name == QLatin1String("AdvComboBox_enumModeThermalBridge")) {
        pThermalBridgeRule();
    } else if (name == QLatin1String("AdvComboBox_enumVentilationTypeWB")) {
        pVentilationRule();
    } else if (name == QLatin1String("CheckBox_bIsAirTightnessFullfilled")
               || name == QLatin1String("CheckBox_bDefaultAirExchange")) {
        pOutdoorAirRule();
    } else if (name == QLatin1String("CheckBox_bDefaultMechanicalAirexchange")) {
        pSystemAirRule();
    } else if (name == QLatin1String("CheckBox_bExactNettoVolume")) {
        pDefaultNetVolume();
    } else if (name == QLatin1String("AdvEdit_nV_e")) {
        pGrossVolumeRule();
    } else if (name == QLatin1String("AdvComboBox_ItermittendHeating")) {
        // Every change of the intermittent heating starts again from time-controlled boost heating.
        if (TKXWBKernelProfile *profile = oGetProfile())
            profile->SeteBoostHeating(0);
    } else if (name == QLatin1String("CheckBox_bFloorToGround") || name == QLatin1String("CheckBox_bElevatedFloor")
               || name == QLatin1String("CheckBox_bBasement")) {
        // A kind given up has given up its values too (the edge insulation is on again with them).
        m_zoneBinder->reload(control<QCheckBox>("CheckBox_bAdditionalEdgeInsulation"));
        pGroundRule();
    } else if (name == QLatin1String("AdvComboBox_enumGroundEdgeInsulationOrientation")) {
        pOrientationRule();
    }
}

// ---- rules ------------------------------------------------------------------------------------------------

void TFrameWBBuildingCondition::pCWirkRule()
{
    TQDZone *zone = m_zone;
    auto *edit = control<QLineEdit>("AdvEdit_nCalculateC_wirk");
    if (!zone)
        return;
    // Choosing a class sets the capacity: the field shows it.
    m_zoneBinder->reload(edit);
    const bool own = int(zone->GeteCalculateCWirk()) == kOwnCapacity;
    edit->setEnabled(own);
    control<QLabel>("Label_EinheitCWirk")->setText(own ? QStringLiteral("[Wh/K]") : QStringLiteral("[Wh/m²K]"));
}

void TFrameWBBuildingCondition::pThermalBridgeRule()
{
    TQDZone *zone = m_zone;
    auto *edit = control<QLineEdit>("AdvEdit_nModeThermalBridge");
    if (!zone)
        return;
    m_zoneBinder->reload(edit);
    edit->setEnabled(int(zone->GeteModeThermalBridge()) == kOwnSurcharge);
}

void TFrameWBBuildingCondition::pVentilationRule()
{
    TKXWBKernelProfile *profile = oGetProfile();
    const bool window = !profile || profile->GeteTypeOfVentilation() == kWindowVentilation;
    control<QWidget>("AdvPanel_WindowVentilation")->setVisible(window);
    control<QWidget>("AdvPanel_SystemVentilation")->setVisible(!window);
}

void TFrameWBBuildingCondition::pOutdoorAirRule()
{
    TKXWBKernelProfile *profile = oGetProfile();
    auto *edit = control<QLineEdit>("AdvEdit_n_nutzWB");
    if (!profile)
        return;
    const bool standard = profile->GetbDefaultAirExchange();
    edit->setEnabled(!standard);
    // The standard value depends on whether the air tightness is proven; the load shows what is stored.
    if (standard && !bSuppressEvents) {
        profile->Setnn_nutzWB(profile->GetbIsAirTightnessFullfilled() ? kTightAirChange : kLeakyAirChange);
        m_profileBinder->reload(edit);
    }
}

void TFrameWBBuildingCondition::pSystemAirRule()
{
    TKXWBKernelProfile *profile = oGetProfile();
    enable(control<QLineEdit>("AdvEdit_nn_mechWB"), profile && !profile->GetbDefaultMechanicalAirexchange());
}

void TFrameWBBuildingCondition::pNetVolumeRule()
{
    const bool exact = bTicked(control<QCheckBox>("CheckBox_bExactNettoVolume"));
    enable(control<QLineEdit>("AdvEdit_nV"), exact);
    enable(control<QToolButton>("SpeedButton_NettoVolumeCalculator"), exact);
}

void TFrameWBBuildingCondition::pDefaultNetVolume()
{
    TQDZone *zone = m_zone;
    if (!zone || zone->GetbExactNettoVolume())
        return;
    // Without an exact figure the net volume follows the gross volume: a residential zone of few storeys
    // has thicker walls and ceilings in proportion.
    const bool low = zone->GetbIsResidental() && zone->Getin_G() <= kLowStoreys;
    zone->SetnV(scaled(zone->GetnV_e(), low ? kNetLowResidential : kNetOther));
    m_zoneBinder->reload(control<QLineEdit>("AdvEdit_nV"));
}

void TFrameWBBuildingCondition::pGrossVolumeRule()
{
    TQDZone *zone = m_zone;
    if (!zone)
        return;
    zone->SetnA_NGF(scaled(zone->GetnV_e(), kAreaPerGrossVolume));
    m_zoneBinder->reload(control<QLineEdit>("AdvEdit_nA_NGF"));
    pDefaultNetVolume();
}

void TFrameWBBuildingCondition::pRunCalculator(const std::function<void(TQDZone *)> &calculator, bool net)
{
    TQDZone *zone = m_zone;
    if (!zone)
        return;
    auto *field = control<QLineEdit>(net ? "AdvEdit_nV" : "AdvEdit_nV_e");
    const QString shown = field->text();
    if (calculator)
        calculator(zone);
    if (!m_zone)
        return;
    m_zoneBinder->reload(field);
    if (field->text() == shown)
        return;
    // The calculator wrote the zone: a new gross volume brings its area and net volume along.
    if (!net)
        pGrossVolumeRule();
    m_post->setEnabled(true);
}

void TFrameWBBuildingCondition::pGroundRule()
{
    if (m_groundRuleRunning)
        return;
    const QScopedValueRollback running(m_groundRuleRunning, true);
    const QScopedValueRollback quiet(bSuppressEvents, true);
    LowerClosureTab::pApplyRule(this, m_zoneBinder);
}

void TFrameWBBuildingCondition::pOrientationRule()
{
    LowerClosureTab::pApplyOrientationRule(this);
}

#include "moc_TFrameWBBuildingCondition.cpp"
