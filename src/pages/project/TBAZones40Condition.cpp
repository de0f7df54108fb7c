/*
 * Builds the page for editing a zone's conditions, geometry, lower closure, usage profile, partial
 * uses and hot-water demand. Binding rows tie controls to zone properties. The constructor makes
 * the controls and connections, pPrepare fills the lists, and pLoadFromObject then loads the
 * values, which need the list entries to be there. After a binder has written an edit, its handler
 * picks the rule that enables, reloads or shows what depends on the value. Page and binders share
 * bSuppressEvents, set while code changes the controls, so that loading is not taken for editing.
 */
#include "TBAZones40Condition.h"

#include "LowerClosureTab.h"
#include "PageBinder.h"
#include "PageCommands.h"
#include "PageHelpers.h"
#include "TBAZones40ConditionControls.h"
#include "TKXCurrency.h"
#include "TQDZone.h"
#include "TQDBuilding.h"
#include "TKXObject.h"
#include "enums/TKXEnumObject.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScopedValueRollback>
#include <QTableWidget>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

using namespace zonepage;

namespace {

// The lines of the page's tabs, each described by its binding row.
constexpr PageBinding kZoneName{.control = "AdvEditaBezeichnung", .property = "aName", .caption = "Zonenbezeichnung"};
constexpr PageBinding kConstructionKind{.control = "AdvComboBox_enumCalculateC_wirk", .property = "eCalculateCWirk",
    .caption = "Bauart", .kind = FieldKind::List};
// Its unit follows the construction kind: the page shows it behind the line (pConstructionTypeRule).
constexpr PageBinding kHeatCapacity{.control = "AdvEdit_nCalculateC_wirk", .property = "nCWirk", .decimals = 2,
    .caption = "C(wirk)/A(NGF)", .unit = ""};
constexpr PageBinding kThermalBridgeMode{.control = "AdvComboBox_enumModeThermalBridge", .property = "eModeThermalBridge",
    .caption = "Art der Berücksichtigung von Wärmebrücken", .kind = FieldKind::List};
constexpr PageBinding kThermalBridge{.control = "AdvEdit_nModeThermalBridge", .property = "nThermalBridge",
    .decimals = 2, .caption = "Delta U(WB)", .unit = "[W/m²K]"};
constexpr PageBinding kSummerProtection{.control = "CheckBox_bSummerlyHeatProtectionAccordingDIN4108_2Fullfilled",
    .property = "bSummerlyHeatProtectionAccordingDIN4108_2Fullfilled",
    .caption = "Einhaltung der Anforderungen des sommerlichen Wärmeschutzes gemäß DIN 4108-2", .kind = FieldKind::Box};
constexpr PageBinding kStaticConditioning{.control = "AdvComboBox_enumConditioningByStaticSystems",
    .property = "eConditioningByStaticSystems", .caption = "Konditionierung durch statische Systeme",
    .kind = FieldKind::List};
constexpr PageBinding kAirConditioning{.control = "AdvComboBox_enumAirConditioning", .property = "eAirConditioning",
    .caption = "Konditionierung durch RLT-Systeme", .kind = FieldKind::List};
constexpr PageBinding kUnconditionedType{.control = "AdvComboBox_enumTypeUnconditionedZone",
    .property = "eUnconditionedZoneType", .caption = "Typ der thermisch nicht konditionierten Zone",
    .kind = FieldKind::List};
constexpr PageBinding kFxCalculation{.control = "CheckBox_bEnableFxCalculation", .property = "bEnableFxCalculation",
    .caption = "Berechnung im Heizfall mit Temperaturkorrekturfaktoren", .kind = FieldKind::Box};
// Read twice: buildConditionTab makes the lines from this array and kBindings takes the same rows
// over for loading. A row added here therefore gets both, in this order.
const PageBinding kConditioningLines[] = {kStaticConditioning, kAirConditioning, kUnconditionedType, kFxCalculation};
constexpr PageBinding kOperatingDays{.control = "AdvComboBox_enumOperationModeHeatingOperatingTimes",
    .property = "eOperationMode", .caption = "Reduzierter Betrieb an Nutzungstagen", .kind = FieldKind::List};
constexpr PageBinding kNonOperatingDays{.control = "AdvComboBox_enumOperationModeHeatingNonOperatingTimes",
    .property = "eOperationModeNonOperatingTimes",
    .caption = "Reduzierter Betrieb an Nicht-Nutzungstagen (Wochenende + Urlaub)", .kind = FieldKind::List};
constexpr PageBinding kIndividualHolidays{.control = "CheckBox_bIndividualHolidays", .property = "bIndividualHolidays",
    .caption = "Eingabe individueller Ferienzeiten [d/mth]", .kind = FieldKind::Box};
// As with the conditioning lines, one array serves both the building of the group and the load
// table.
const PageBinding kOperationDayLines[] = {kOperatingDays, kNonOperatingDays, kIndividualHolidays};
// The individual holidays of each month, in a row below the month names (the box's caption gives their unit).
const PageBinding kHolidayMonths[12] = {
    {.control = "DBAdvEdit_nTheta_zul_Jan", .property = "oIndividualHolidays.nJan", .decimals = 1,
     .caption = "Jan", .unit = ""},
    {.control = "DBAdvEdit_nTheta_zul_Feb", .property = "oIndividualHolidays.nFeb", .decimals = 1,
     .caption = "Feb", .unit = ""},
    {.control = "DBAdvEdit_nTheta_zul_Mrz", .property = "oIndividualHolidays.nMar", .decimals = 1,
     .caption = "Mrz", .unit = ""},
    {.control = "DBAdvEdit_nTheta_zul_Apr", .property = "oIndividualHolidays.nApr", .decimals = 1,
     .caption = "Apr", .unit = ""},
    {.control = "DBAdvEdit_nTheta_zul_Mai", .property = "oIndividualHolidays.nMay", .decimals = 1,
     .caption = "Mai", .unit = ""},
    {.control = "DBAdvEdit_nTheta_zul_Jun", .property = "oIndividualHolidays.nJune", .decimals = 1,
     .caption = "Jun", .unit = ""},
    {.control = "DBAdvEdit_nTheta_zul_Jul", .property = "oIndividualHolidays.nJuly", .decimals = 1,
     .caption = "Jul", .unit = ""},
    {.control = "DBAdvEdit_nTheta_zul_Aug", .property = "oIndividualHolidays.nAug", .decimals = 1,
     .caption = "Aug", .unit = ""},
    {.control = "DBAdvEdit_nTheta_zul_Sep", .property = "oIndividualHolidays.nSept", .decimals = 1,
     .caption = "Sep", .unit = ""},
    {.control = "DBAdvEdit_nTheta_zul_Okt", .property = "oIndividualHolidays.nOct", .decimals = 1,
     .caption = "Okt", .unit = ""},
    {.control = "DBAdvEdit_nTheta_zul_Nov", .property = "oIndividualHolidays.nNov", .decimals = 1,
     .caption = "Nov", .unit = ""},
    {.control = "DBAdvEdit_nTheta_zul_Dez", .property = "oIndividualHolidays.nDec", .decimals = 1,
     .caption = "Dez", .unit = ""},
};
constexpr PageBinding kNetFloorArea{.control = "AdvEdit_nA_NGF", .property = "nA_NGF", .decimals = 2,
    .caption = "Nettogrundfläche", .unit = "[m²]"};
constexpr PageBinding kEnvelopeArea{.control = "AdvEdit_nA", .property = "nA", .decimals = 2,
    .caption = "Wärmeübertragende Hüllfläche", .unit = "[m²]"};
constexpr PageBinding kExactNetVolume{.control = "CheckBox_bExactNettoVolume", .property = "bExactNettoVolume",
    .caption = "genaue Nettovolumeneingabe", .kind = FieldKind::Box};
constexpr PageBinding kGrossVolume{.control = "AdvEdit_nV_e", .property = "nV_e", .decimals = 2,
    .caption = "Bruttovolumen", .unit = "[m³]"};
constexpr PageBinding kNetVolume{.control = "AdvEdit_nV", .property = "nV", .decimals = 2, .caption = "Nettovolumen",
    .unit = "[m³]"};
constexpr PageBinding kStoreys{.control = "AdvEdit_in_G", .property = "in_G", .caption = "Anzahl der Geschosse",
    .unit = "[-]"};
constexpr PageBinding kStoreyHeight{.control = "AdvEdit_nh_G", .property = "nH_G", .decimals = 2,
    .caption = "Geschosshöhe", .unit = "[m]"};
// Tab "Nutzungsprofil": what the zone chooses of its profile.
const PageBinding kProfileChoices[] = {kOutdoorAirBasis, kOccupancyDensity, kLowHeatedProfile};

// The table of the page, in the order it loads the lines.
const std::vector<PageBinding> kBindings = [] {
    // The tabs are built from the rows themselves, not from this table. A row missing here would
    // still appear on the page, but zoneBindings() would not pass it on for loading or for the
    // watch on user edits.
    std::vector<PageBinding> table{kZoneName, kConstructionKind, kHeatCapacity, kThermalBridgeMode, kThermalBridge,
                                   kSummerProtection};
    table.insert(table.end(), std::begin(kConditioningLines), std::end(kConditioningLines));
    table.insert(table.end(), std::begin(kOperationDayLines), std::end(kOperationDayLines));
    table.insert(table.end(), std::begin(kHolidayMonths), std::end(kHolidayMonths));
    table.insert(table.end(), {kNetFloorArea, kEnvelopeArea, kExactNetVolume, kGrossVolume, kNetVolume, kStoreys,
                               kStoreyHeight});
    table.insert(table.end(), std::begin(kProfileChoices), std::end(kProfileChoices));
    return table;
}();

// The page's table with the rows of the lower building closure.
const std::vector<PageBinding> &zoneBindings()
{
    // Built at the first call and kept from then on, so the loading and the watch on user edits
    // work with one and the same table.
    static const std::vector<PageBinding> table = LowerClosureTab::bindings(kBindings, true);
    return table;
}

// The lists and the enumeration object of the zone that fills each.
struct ListSource
{
    // A reference, not a copy: the row has to outlive the table, as constants at namespace scope
    // do.
    const PageBinding &list;
    const char *enumeration;
};
// The second entry is the name of a Qt property that pPrepare reads at run time. The compiler does
// not check it; a name the zone does not have leaves the list empty.
const ListSource kLists[] = {
    {kConstructionKind, "oCalculateCWirk"},
    {kThermalBridgeMode, "oThermalBridge"},
    {kStaticConditioning, "oConditioningByStaticSystems"},
    {kAirConditioning, "oAirConditioning"},
    {kUnconditionedType, "oUnconditionedZoneType"},
    {kOperatingDays, "oOperationMode"},
    {kNonOperatingDays, "oOperationModeNonOperatingTimes"},
    {kOutdoorAirBasis, "oMinExternalAirFlow"},
    {kOccupancyDensity, "oOccupancyDensity"},
};

// Thermal-bridge modes that are never offered.
constexpr int kHiddenThermalBridgeModes[] = {5, 6};
// The one mode in which the user enters the surcharge; pThermalBridgeRule locks the field in the
// others.
constexpr int kThermalBridgeWithSurcharge = 4;
// The construction type that residential zones do not have.
constexpr int kNonResidentialType = 2;

// A box that is not on the page counts as not ticked.
bool bTicked(const QCheckBox *box)
{
    return box && box->isChecked();
}

} // namespace


// ---- adapter ------------------------------------------------------------------------------------------

TBAZones40Condition::TBAZones40Condition(QObject *owner) : PageAdapterOf(owner)
{
}

// Without a page there is nothing to update: the rule is applied anyway when a page loads its
// zone.
void TBAZones40Condition::pCertificationModeChanged()
{
    if (TFrameZones40Condition *page = oGetPage())
        page->pApplyCertificateRule();
}

// This and the next two are handed to pRunCalculator as plain functions. They need a zone;
// pRunCalculator makes sure of it before the call.
void ZoneCalculators::pShowArea(TQDZone *zone)
{
    zone->pShowAreaCalculator();
}

void ZoneCalculators::pShowGrossVolume(TQDZone *zone)
{
    zone->pShowVolumeCalculator(zone->oGetGrossVolumeCalculator());
}

void ZoneCalculators::pShowNetVolume(TQDZone *zone)
{
    zone->pShowVolumeCalculator(zone->oGetNetVolumeCalculator());
}

// ---- page ---------------------------------------------------------------------------------------------

TFrameZones40Condition::TFrameZones40Condition(QWidget *parent, TKXBAObject *adapter)
    : TFrameQDParent(parent, adapter), m_binder(new PageBinder(this, &bSuppressEvents)),
      m_profileBinder(new PageBinder(this, &bSuppressEvents)), m_partialUseBinder(new PageBinder(this, &bSuppressEvents)),
      m_demandBinder(new PageBinder(this, &bSuppressEvents))
{
    pOpenInParent(parent, "FrameZones40Condition");

    const PageCommands::SaveCommand save = PageCommands::oNewSaveCommand(this, QStringLiteral("Action_ZonePost"));
    // One action stands behind the save buttons of the tool bars, so enabling or disabling it acts
    // on all of them at once.
    m_post = save.action;
    m_popup = save.popup;
    connect(m_post, &QAction::triggered, this, &TFrameZones40Condition::pPost);

    QTabWidget *pager = oGetPager();
    pager->setTabText(0, QStringLiteral("Randbedingungen Zone"));
    buildConditionTab(oGetFirstTabContent());
    // Made without a parent; addTab hands the widget to the pager, which owns it afterwards. The
    // same goes for the other tabs.
    m_geometryTab = new QWidget;
    m_geometryTab->setObjectName(QStringLiteral("AdvOfficePage_Geometry"));
    buildGeometryTab(m_geometryTab);
    pager->addTab(m_geometryTab, QStringLiteral("Geometrie"));
    m_groundTab = new QWidget;
    m_groundTab->setObjectName(QStringLiteral("AdvOfficePage_Ground"));
    buildGroundTab(m_groundTab);
    pager->addTab(m_groundTab, QStringLiteral("unterer Gebäudeabschluss"));
    // These tabs find their controls by name while they are built: they join the page first.
    m_profileTab = new QWidget;
    m_profileTab->setObjectName(QStringLiteral("AdvOfficePage_Profile"));
    pager->addTab(m_profileTab, QStringLiteral("Nutzungsprofil"));
    buildProfileTab(m_profileTab);
    m_partialUseTab = new QWidget;
    m_partialUseTab->setObjectName(QStringLiteral("AdvOfficePage_PartialUse"));
    pager->addTab(m_partialUseTab, QStringLiteral("Teilnutzung"));
    buildPartialUseTab(m_partialUseTab);
    m_demandTab = new QWidget;
    m_demandTab->setObjectName(QStringLiteral("AdvOfficePage_DHWDemand"));
    pager->addTab(m_demandTab, QStringLiteral("Warmwasserbedarf"));
    buildDHWDemandTab(m_demandTab);

    // Each binder has a handler of its own, so a written field runs the rules of its own group.
    connect(m_binder, &PageBinder::written, this, &TFrameZones40Condition::OnWritten);
    connect(m_profileBinder, &PageBinder::written, this, &TFrameZones40Condition::OnProfileWritten);
    connect(m_partialUseBinder, &PageBinder::written, this, &TFrameZones40Condition::OnPartialUseWritten);
    connect(m_demandBinder, &PageBinder::written, this, &TFrameZones40Condition::OnDHWDemandWritten);
    // Has to follow the building of the tabs: it looks the fields up by name and passes over those
    // it does not find.
    connectSaveState();

    // The rules of the controls whose state changes others, whoever set it.
    connect(oControlOf<QCheckBox>(this, kExactNetVolume), &QCheckBox::toggled, this,
            &TFrameZones40Condition::pExactNetVolumeRule);
    connect(oControlOf<QCheckBox>(this, kIndividualHolidays), &QCheckBox::toggled, this,
            &TFrameZones40Condition::pHolidaysRule);
    for (QCheckBox *box : LowerClosureTab::oNoPerimeterBoxes(this))
        connect(box, &QCheckBox::toggled, this, &TFrameZones40Condition::pGroundRule);
    // The two flags tell pRunCalculator what to read back. The first is for the net floor area,
    // the second for the net volume; the gross volume is read back after both volume calculators.
    connect(control<QToolButton>("SpeedButton_AreaCalculatorWindow"), &QToolButton::clicked, this,
            [this] { pRunCalculator(&ZoneCalculators::pShowArea, true, false); });
    connect(control<QToolButton>("SpeedButton_BruttoVolumeCalculator"), &QToolButton::clicked, this,
            [this] { pRunCalculator(&ZoneCalculators::pShowGrossVolume, false, false); });
    connect(control<QToolButton>("SpeedButton_NettoVolumeCalculator"), &QToolButton::clicked, this,
            [this] { pRunCalculator(&ZoneCalculators::pShowNetVolume, false, true); });
}

TFrameZones40Condition::~TFrameZones40Condition()
{
    // Set for good: a focus change or an edit signal while the controls are being destroyed must
    // no longer switch the save action.
    bSuppressEvents = true;
    // The page owns these two objects and releases them itself.
    kxFree(m_demandKinds);
    kxFree(m_demandBases);
}

QWidget *TFrameZones40Condition::toolBar(QWidget *tab, const QString &postName, const QString &menuName, QMenu *popup)
{
    // The tab of the lower building closure saves through its menu only: its neighbour, the usage
    // profile, carries the third save button.
    QList<PageCommands::CommandButton> buttons;
    if (!postName.isEmpty())
        buttons.append({postName, m_post});
    // A tab that brings no popup of its own gets the save menu the whole page shares.
    return PageCommands::oNewToolBar(tab, QStringLiteral("AdvToolBar_") + tab->objectName(), buttons, menuName,
                                     popup ? popup : m_popup);
}

void TFrameZones40Condition::buildConditionTab(QWidget *tab)
{
    auto *layout = new QVBoxLayout(tab);
    // The tab is passed here and not its content widget, because its object name becomes part of
    // the tool bar's name.
    layout->addWidget(toolBar(oGetFirstTab(), QStringLiteral("AdvToolBarButton_Post"),
                              QStringLiteral("AdvToolBarButton_popUp")));

    // newGroup sets this pointer to the layout of the group it makes, so the lines added after a
    // call go into the group made last.
    QGridLayout *grid = nullptr;
    QGroupBox *general = newGroup(QStringLiteral("Allgemein"), grid);
    addLine(grid, kZoneName);
    addLine(grid, kConstructionKind);
    // The unit of the heat capacity stands behind the column of units, where the other lines have their button.
    auto *unit = new QLabel(QStringLiteral("[Wh/m²K]"));
    // pConstructionTypeRule finds the label by this name and replaces the text above, which is
    // just the start value.
    unit->setObjectName(QStringLiteral("Label_EinheitCWirk"));
    addLine(grid, kHeatCapacity, unit);
    for (const PageBinding &row : {kThermalBridgeMode, kThermalBridge, kSummerProtection})
        addLine(grid, row);
    layout->addWidget(general);

    QGroupBox *conditioning = newGroup(QStringLiteral("Konditionierung"), grid);
    for (const PageBinding &row : kConditioningLines)
        addLine(grid, row);
    layout->addWidget(conditioning);

    QGroupBox *days = newGroup(QStringLiteral("Nutzungstage"), grid);
    for (const PageBinding &row : kOperationDayLines)
        addLine(grid, row);
    auto *months = new QGridLayout;
    // The captions come from here and not from the binding rows. The list needs twelve entries,
    // since at() requires a valid index.
    const QStringList monthCaptions = PageHelpers::strMonthCaptions(oGetAdapter());
    for (int m = 0; m < 12; ++m) {
        months->addWidget(new QLabel(monthCaptions.at(m)), 0, m);
        months->addWidget(PageHelpers::oNewControl(kHolidayMonths[m]), 1, m);
    }
    // The months have a grid of their own, as twelve columns in the group's grid would pull its
    // lines apart. It goes below the last line and spans four columns.
    grid->addLayout(months, grid->rowCount(), 0, 1, 4);
    layout->addWidget(days);
    layout->addStretch();
}

void TFrameZones40Condition::buildGeometryTab(QWidget *tab)
{
    auto *layout = new QVBoxLayout(tab);
    layout->addWidget(toolBar(tab, QStringLiteral("AdvToolBarButton_Post1"), QStringLiteral("AdvToolBarButton2")));
    QGridLayout *grid = nullptr;
    QGroupBox *areas = newGroup(QStringLiteral("Flächen"), grid);
    // The constructor finds the calculator buttons by these names to connect them, and
    // pExactNetVolumeRule looks up the one for the net volume. A new name has to be entered there
    // too.
    addLine(grid, kNetFloorArea, newCalculatorButton("SpeedButton_AreaCalculatorWindow"));
    addLine(grid, kEnvelopeArea);
    layout->addWidget(areas);
    QGroupBox *volumes = newGroup(QStringLiteral("Volumina"), grid);
    PageHelpers::oAddFieldLine(grid, 0, kExactNetVolume);
    addLine(grid, kGrossVolume, newCalculatorButton("SpeedButton_BruttoVolumeCalculator"));
    addLine(grid, kNetVolume, newCalculatorButton("SpeedButton_NettoVolumeCalculator"));
    addLine(grid, kStoreys);
    addLine(grid, kStoreyHeight);
    layout->addWidget(volumes);
    layout->addStretch();
}

void TFrameZones40Condition::buildGroundTab(QWidget *tab)
{
    // The empty name makes toolBar leave out the save button.
    LowerClosureTab::pBuild(tab, toolBar(tab, QString(), QStringLiteral("AdvToolBarButton3")),
                            {.perimeterBoxes = true, .namedGroups = true});
}

void TFrameZones40Condition::connectSaveState()
{
    connectSaveState(zoneBindings());
}

void TFrameZones40Condition::connectSaveState(std::span<const PageBinding> table)
{
    // Any change of a field makes the zone worth saving; leaving the field (which writes it) ends that.
    const auto changed = [this] {
        // Loading and the rules change fields as well; with the flag set, such a change does not
        // offer a save.
        if (!bSuppressEvents)
            m_post->setEnabled(true);
    };
    QList<QWidget *> fields;
    // A row whose control is not on the page is skipped without a message.
    for (const PageBinding &binding : table)
        if (QWidget *field = findChild<QWidget *>(QLatin1String(binding.control)))
            fields.append(field);
    PageCommands::pConnectUserEdits(fields, this, changed, this);
}

// Leaving a field ends the wait for a save. A popup, such as the field's context menu, takes the
// focus without ending the edit, so the save action stays enabled then. The cast is valid because
// the event type is checked first.
bool TFrameZones40Condition::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut && !bSuppressEvents
        && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
        m_post->setEnabled(false);
    return TFrameQDParent::eventFilter(watched, event);
}

TQDZone *TFrameZones40Condition::oGetZone() const
{
    return qobject_cast<TQDZone *>(oGetBusinessObject());
}

// Fills the lists for the zone and then takes out the entries it may not choose. Without a zone it
// stops once the two fields are locked, and the lists keep what they held.
void TFrameZones40Condition::pPrepare()
{
    const QScopedValueRollback quiet(bSuppressEvents, true);
    TFrameQDParent::pPrepare();
    enable(oControlOf<QLineEdit>(this, kEnvelopeArea), false);
    // Locked for now; pExactNetVolumeRule opens the field again when the box for the exact volume
    // is ticked.
    enable(oControlOf<QLineEdit>(this, kNetVolume), false);
    TQDZone *zone = oGetZone();
    if (!zone)
        return;
    const auto fill = [this, zone](QComboBox *combo, const char *enumeration) {
        auto *values = qobject_cast<TKXEnumObject *>(zone->property(enumeration).value<QObject *>());
        if (!combo)
            return;
        // Emptied before the check, so that a zone without this enumeration does not show the
        // entries of the zone before it.
        combo->clear();
        if (values)
            pFillComboFromEnum(combo, values);
    };
    for (const ListSource &source : kLists)
        fill(oControlOf<QComboBox>(this, source.list), source.enumeration);
    fill(LowerClosureTab::oOrientationList(this), "oGroundEdgeInsulationOrientation");
    auto *type = oControlOf<QComboBox>(this, kConstructionKind);
    // The list is filled anew on each pass, so an entry taken out for a residential zone is there
    // again for the next zone of another kind.
    if (zone->GetbIsResidental())
        type->removeItem(type->findData(kNonResidentialType));
    auto *bridges = oControlOf<QComboBox>(this, kThermalBridgeMode);
    // The row is looked up by value just before the removal. Taking out mode 5 moves the later
    // rows up, but mode 6 is still found.
    for (int mode : kHiddenThermalBridgeModes)
        if (const int row = bridges->findData(mode); row >= 0)
            bridges->removeItem(row);
    pPrepareDHWDemands();
    pShowUsageTabs();
    oGetPager()->setCurrentIndex(0);
    const bool certificate = zone->bIsCertificationMode();
    enable(oControlOf<QComboBox>(this, kOperatingDays), !certificate);
    enable(oControlOf<QComboBox>(this, kNonOperatingDays), !certificate);
    pPrepareProfile();
}

void TFrameZones40Condition::pShowUsageTabs()
{
    TQDZone *zone = oGetZone();
    TQDBuilding *building = zone ? zone->oGetBuilding() : nullptr;
    // The tabs are hidden if the building has its flag for the simplified calculation set. A zone
    // without a building shows them.
    const bool shown = !(building && building->GetbApplyIfPossibleSimplifiedCalculationForNRBuilding());
    QTabWidget *pager = oGetPager();
    for (QWidget *tab : {m_partialUseTab, m_profileTab, m_demandTab})
        PageHelpers::pSetTabVisible(pager, pager->indexOf(tab), shown);
}

void TFrameZones40Condition::pLoadFromObject()
{
    TQDZone *zone = oGetZone();
    // Set before the null check, so that a load without a zone clears it too. The rules start from
    // m_zone and then do nothing.
    m_zone = zone;
    if (!zone)
        return;
    const QScopedValueRollback quiet(bSuppressEvents, true);
    // The values come first: the rules below read the zone and also the state of boxes that this
    // call sets.
    m_binder->load(zone, zoneBindings());
    pShowProfile();
    pLoadPartialUses();
    pLoadDHWDemands();
    pExactNetVolumeRule();
    auto *fx = oControlOf<QCheckBox>(this, kFxCalculation);
    enable(fx, zone->bIsHeated());
    pShowGroundTab(zone->bFxCalculationOff());
    pConditioningRule();
    pHolidaysRule();
    pConstructionTypeRule();
    pThermalBridgeRule();
    // Runs after pHolidaysRule because it may untick the holidays box; it calls that rule again
    // itself.
    pApplyCertificateRule();
    pGroundRule();
    // Last, since the steps above change fields: a zone just loaded has nothing to save.
    m_post->setEnabled(false);
}

void TFrameZones40Condition::pLeave()
{
    TFrameQDParent::pLeave();
    // Edits still open in the fields are written while the page has its controls and its zone.
    m_binder->commit();
    m_profileBinder->commit();
    m_partialUseBinder->commit();
    m_demandBinder->commit();
    // The zone that was loaded gets the edits, not the business object the page may have by now.
    TQDZone *zone = m_zone;
    auto *name = oControlOf<QLineEdit>(this, kZoneName);
    // The name is taken from the field once more, except when the binder has rejected its text.
    if (zone && name && !m_binder->bRejected(name))
        zone->SetaName(name->text());
}

void TFrameZones40Condition::pSetStyle(quint8 style)
{
    TFrameQDParent::pSetStyle(style);
    pApplyGridStyle(m_partialUses.grid);
    pApplyGridStyle(m_demands.grid);
}

// A click on a tool button or a shortcut does not take the focus from a field. Moving it on makes
// the field finish its edit, which is what gets it written. A focus outside this page is left
// alone.
void TFrameZones40Condition::pLeaveFocusedField()
{
    if (QWidget *focused = QApplication::focusWidget(); focused && isAncestorOf(focused))
        if (QWidget *next = focused->nextInFocusChain())
            next->setFocus(Qt::TabFocusReason);
}

void TFrameZones40Condition::pPost()
{
    // The order matters: the edit in progress has to be in the zone before pSave runs. The save
    // action goes off at the end, also when no zone is loaded.
    pLeaveFocusedField();
    m_binder->commit();
    if (TQDZone *zone = m_zone)
        zone->pSave();
    m_post->setEnabled(false);
}

void TFrameZones40Condition::OnWritten(QWidget *control)
{
    // A control that has no row in this binder's table is ignored.
    const PageBinding *row = m_binder->rowOf(control);
    if (!row)
        return;
    // One written field runs at most one branch. A row named in none of them, such as the zone
    // name, has no other control depending on it here.
    if (*row == kConstructionKind)
        pConstructionTypeRule();
    else if (*row == kThermalBridgeMode)
        pThermalBridgeRule();
    else if (*row == kStaticConditioning || *row == kAirConditioning)
        pConditioningRule();
    else if (*row == kFxCalculation)
        pFxRule();
    else if (*row == kGrossVolume)
        pGrossVolumeExit();
    else if (*row == kNetVolume || *row == kNetFloorArea)
        pOperationModeRule();
    else if (LowerClosureTab::bFollowedByRule(*row))
        pGroundRule();
    else if (*row == kOccupancyDensity)
        pOccupancyRule();
    else if (*row == kOutdoorAirBasis)
        pOutdoorAirBasisRule();
    else if (*row == kLowHeatedProfile)
        pLowHeatedRule();
}

void TFrameZones40Condition::pConstructionTypeRule()
{
    TQDZone *zone = m_zone;
    auto *edit = oControlOf<QLineEdit>(this, kHeatCapacity);
    if (!zone || !edit)
        return;
    // Read again first, so that the field shows the figure the zone gives for the new construction
    // kind.
    m_binder->reload(edit);
    // Kind 0 takes an absolute figure in Wh/K that the user types. With the other kinds the field
    // is locked and its figure is per square metre.
    const bool absolute = int(zone->GeteCalculateCWirk()) == 0;
    edit->setEnabled(absolute);
    control<QLabel>("Label_EinheitCWirk")->setText(absolute ? QStringLiteral("[Wh/K]") : QStringLiteral("[Wh/m²K]"));
}

// Shows the surcharge the zone gives for the chosen mode and opens the field in mode 4; in the
// other modes it is for reading.
void TFrameZones40Condition::pThermalBridgeRule()
{
    TQDZone *zone = m_zone;
    auto *edit = oControlOf<QLineEdit>(this, kThermalBridge);
    if (!zone || !edit)
        return;
    m_binder->reload(edit);
    edit->setEnabled(int(zone->GeteModeThermalBridge()) == kThermalBridgeWithSurcharge);
}

void TFrameZones40Condition::pShowGroundTab(bool visible)
{
    PageHelpers::pSetTabShown(oGetPager(), m_groundTab, visible);
}

// The two conditioning lists decide whether the zone is heated or unconditioned. So the list of
// unconditioned types, the box for the correction factors and the tab of the lower closure are all
// set anew after either of them.
void TFrameZones40Condition::pConditioningRule()
{
    TQDZone *zone = m_zone;
    if (!zone)
        return;
    enable(oControlOf<QComboBox>(this, kUnconditionedType), zone->GetIsUnconditionedZone());
    pShowGroundTab(zone->bFxCalculationOff());
    auto *fx = oControlOf<QCheckBox>(this, kFxCalculation);
    if (zone->bIsHeated()) {
        fx->setEnabled(true);
        // Brings back the zone's own flag, which the other branch may have hidden behind an
        // unticked box.
        m_binder->reload(fx);
    } else {
        // Shown unticked; the zone keeps its flag, which counts only for a heated zone.
        fx->setEnabled(false);
        // With its signals on, the change would go out like a click and could end up in the zone's
        // flag.
        const QSignalBlocker quiet(fx);
        fx->setChecked(false);
    }
}

void TFrameZones40Condition::pFxRule()
{
    if (TQDZone *zone = m_zone)
        pShowGroundTab(zone->bFxCalculationOff());
}

void TFrameZones40Condition::pExactNetVolumeRule()
{
    // Reads the box and not the zone, so the rule is right at the moment of the toggle, whether or
    // not the value has been written by then.
    const bool exact = bTicked(oControlOf<QCheckBox>(this, kExactNetVolume));
    enable(oControlOf<QLineEdit>(this, kNetVolume), exact);
    enable(control<QToolButton>("SpeedButton_NettoVolumeCalculator"), exact);
}

// The factor is applied to the raw integer, so the number of decimals it stands for does not
// matter, and the result is rounded to the nearest: raw 1007 gives 805.6 and so 806. A zone with
// an exact net volume keeps its figure.
void TFrameZones40Condition::pGrossVolumeExit()
{
    TQDZone *zone = m_zone;
    if (!zone || zone->GetbExactNettoVolume())
        return;
    // Without an exact figure the net volume is taken as 80 % of the gross volume.
    zone->SetnV(TKXCurrency::fromRaw(std::llround(double(zone->GetnV_e().raw()) * 0.8)));
    // The value was set on the zone directly, so the field has to be told to read it.
    m_binder->reload(oControlOf<QLineEdit>(this, kNetVolume));
    // This change of the net volume did not pass through the binder, so OnWritten does not follow
    // it up; the rule is called by hand.
    pOperationModeRule();
}

// The heating interruption in certificate mode goes by the room height, which changes with the net
// volume and the net floor area. Both lists are therefore read again after a change of either,
// with events held back so that this does not count as an edit.
void TFrameZones40Condition::pOperationModeRule()
{
    const QScopedValueRollback quiet(bSuppressEvents, true);
    m_binder->reload(oControlOf<QComboBox>(this, kOperatingDays));
    m_binder->reload(oControlOf<QComboBox>(this, kNonOperatingDays));
}

void TFrameZones40Condition::pRunCalculator(const std::function<void(TQDZone *)> &calculator, bool area, bool net)
{
    TQDZone *zone = m_zone;
    if (!zone)
        return;
    // Calling an empty std::function would throw, hence the check.
    if (calculator)
        calculator(zone);
    // The zone may be gone by the time the calculator returns, so m_zone is checked again. The
    // local pointer is not used after this point.
    if (!m_zone)
        return;
    const QScopedValueRollback quiet(bSuppressEvents, true);
    if (area) {
        m_binder->reload(oControlOf<QLineEdit>(this, kNetFloorArea));
        pOperationModeRule();
        return;
    }
    auto *gross = oControlOf<QLineEdit>(this, kGrossVolume);
    // The text before and after the reload tells whether the calculator brought a new gross
    // volume. Without one the net volume must not be replaced by the 80 % figure.
    const QString shown = gross->text();
    m_binder->reload(gross);
    if (gross->text() != shown)
        pGrossVolumeExit();
    // The net volume the calculator worked out is what the zone holds now: the field shows it too.
    if (net)
        m_binder->reload(oControlOf<QLineEdit>(this, kNetVolume));
    pOperationModeRule();
}

void TFrameZones40Condition::pHolidaysRule()
{
    auto *box = oControlOf<QCheckBox>(this, kIndividualHolidays);
    // A locked box counts as unticked, so the twelve month fields are locked with it in
    // certificate mode.
    const bool on = bTicked(box) && box->isEnabled();
    for (const PageBinding &month : kHolidayMonths)
        enable(oControlOf<QLineEdit>(this, month), on);
}

// Locks the fields the certificate fixes and shows the values in force, in either direction of the
// change. It can run for a page already on show, so it also has to restore what it changed before.
void TFrameZones40Condition::pApplyCertificateRule()
{
    TQDZone *zone = m_zone;
    if (!zone)
        return;
    const QScopedValueRollback quiet(bSuppressEvents, true);
    const bool certificate = zone->bIsCertificationMode();
    auto *operating = oControlOf<QComboBox>(this, kOperatingDays);
    auto *nonOperating = oControlOf<QComboBox>(this, kNonOperatingDays);
    auto *holidays = oControlOf<QCheckBox>(this, kIndividualHolidays);
    auto *occupancy = oControlOf<QComboBox>(this, kOccupancyDensity);
    auto *outdoorAir = oControlOf<QComboBox>(this, kOutdoorAirBasis);
    for (QWidget *field : {static_cast<QWidget *>(operating), static_cast<QWidget *>(nonOperating),
                           static_cast<QWidget *>(holidays), static_cast<QWidget *>(occupancy),
                           static_cast<QWidget *>(outdoorAir)})
        enable(field, !certificate);
    // Each reads what the certificate counts with in certificate mode (value 1; the heating interruption by the
    // zone's room height) and the zone's own choice in consulting mode.
    for (QWidget *field : {static_cast<QWidget *>(occupancy), static_cast<QWidget *>(outdoorAir),
                           static_cast<QWidget *>(operating), static_cast<QWidget *>(nonOperating)})
        m_binder->reload(field);
    // The reload above may show another occupancy choice without any edit by the user, so its rule
    // is run by hand.
    pOccupancyRule();
    if (certificate) {
        // Shown unticked without touching the zone's flag: the user's holidays count again in consulting mode.
        const QSignalBlocker silent(holidays);
        holidays->setChecked(false);
    } else {
        m_binder->reload(holidays);
    }
    // The blocked box sent no signal, so the month fields would otherwise keep their old state.
    pHolidaysRule();
}

void TFrameZones40Condition::pGroundRule()
{
    // The rule may change fields of the tab; with the flag set, that does not enable the save
    // action.
    const QScopedValueRollback quiet(bSuppressEvents, true);
    LowerClosureTab::pApplyRule(this, m_binder);
}

#include "moc_TBAZones40Condition.cpp"
