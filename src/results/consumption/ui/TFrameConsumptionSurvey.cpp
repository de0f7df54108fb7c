#include "TFrameConsumptionSurvey.h"

#include "CaptionLines.h"
#include "ConsumptionSurveyPage.h"
#include "ControlTexts.h"
#include "EKXException.h"
#include "NameValueCodec.h"
#include "PageCommands.h"
#include "PageHelpers.h"
#include "ProjectContext.h"
#include "ProjectEnergySources.h"
#include "ResultTreeFill.h"
#include "SurveyFile.h"
#include "TFrameXMLResults.h"
#include "TKXEnergySource.h"
#include "TKXEnergySources.h"
#include "TKXWeatherstation.h"
#include "TQDConsumptionArea.h"
#include "TQDConsumptionElectricity.h"
#include "TQDConsumptionHeating.h"
#include "TQDConsumptionLists.h"
#include "TQDConsumptionSurvey.h"
#include "TQDFormBuildingType.h"
#include "TQDProjectData.h"
#include "TSkala.h"
#include "TXMLTree.h"
#include "WrappingLayout.h"
#include "XMLTreeView.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QXmlStreamWriter>

#include <algorithm>
#include <span>
#include <vector>

using namespace consumptionsurvey;

namespace {

using PageHelpers::pAddLine;

// The part of the building whose area is given; the rows of each table in the order it loads them.
constexpr PageBinding kAreaName{.control = "AdvEditArea_p_aName", .property = "aName",
    .caption = "Bezeichnung Gebäudeteil"};
constexpr PageBinding kAreaSize{.control = "AdvEditArea_p_nA_X", .property = "nA_X", .decimals = 2,
    .caption = "Nettogrundfläche", .unit = "[m²]"};
constexpr PageBinding kAreaType{.control = "AdvEditArea_p_aBuildingType", .property = "oBuildingType.aBuildingType",
    .caption = "Gebäudetyp"};
const PageBinding kAreaBindings[] = {kAreaName, kAreaSize, kAreaType, kAreaScale};

// The building's total area and its reference values, and the areas of a residential building.
constexpr PageBinding kAreasNGF{.control = "AdvEditAreas_p_nA_NGF", .property = "nA_NGF", .decimals = 2,
    .caption = "Nettogrundfläche (Summe)", .unit = "[m²]"};
constexpr PageBinding kAreasVacancy{.control = "AdvEditAreas_p_nVacancy", .property = "nVacancy", .decimals = 2,
    .caption = "Dauerhafter Leerstand", .unit = "[%]"};
constexpr PageBinding kAreasReference{.control = "AdvEditAreas_p_nRealA_NGF", .property = "nRealA_NGF",
    .decimals = 2, .when = WriteOn::Never, .caption = "Nettogrundfläche ohne Leerstand (Bezugsgröße)",
    .unit = "[m²]"};
constexpr PageBinding kAreasType{.control = "AdvEditAreas_p_aBuildingType", .property = "oBuildingType.aBuildingType",
    .caption = "Gebäudetyp (ermittelt) "};
constexpr PageBinding kAreasHeatingValue{.control = "AdvEditAreas_p_nRefValueHeating",
    .property = "oBuildingType.nRefValueHeating", .decimals = 2, .caption = "Vergleichswert Heizung",
    .unit = "[kWh/m²a]"};
constexpr PageBinding kAreasElectricityValue{.control = "AdvEditAreas_p_nRefValueElectricity",
    .property = "oBuildingType.nRefValueElectricity", .decimals = 2, .caption = "Vergleichswert Strom",
    .unit = "[kWh/m²a]"};
constexpr PageBinding kDwellingSize{.control = "AdvEditWBAreas_p_nA_X", .property = "nA_X", .decimals = 2,
    .caption = "Flächeneingabe", .unit = "[m²]"};
constexpr PageBinding kDwellingArea{.control = "AdvEditWBAreas_p_nA_NGF", .property = "nA_NGF", .decimals = 2,
    .caption = "Nutzfläche", .unit = "[m²]"};
constexpr PageBinding kDwellingVacancy{.control = "AdvEditWBAreas_p_nVacancy", .property = "nVacancy", .decimals = 2,
    .caption = "Dauerhafter Leerstand", .unit = "[%]"};
constexpr PageBinding kDwellingReference{.control = "AdvEditWBAreas_p_nRealA_NGF", .property = "nRealA_NGF",
    .decimals = 2, .when = WriteOn::Never, .caption = "Nutzfläche (Bezugsgröße)", .unit = "[m²]"};
const PageBinding kAreaListBindings[] = {kAreasNGF, kAreasVacancy, kAreasReference, kAreasType, kAreasHeatingValue,
                                         kAreasElectricityValue, kDwellingSize, kDwellingArea, kDwellingVacancy,
                                         kDwellingReference, kDwellingScale};

constexpr PageBinding kBuildingAge{.control = "AdvEditSurvey_p_iBuildingAge", .property = "iBuildingAge",
    .caption = "Baujahr Gebäude"};
constexpr PageBinding kGeneratorAge{.control = "AdvEditSurvey_p_iGeneratorAge", .property = "iGeneratorAge",
    .caption = "Baujahr Wärmeerzeuger"};
constexpr PageBinding kApartments{.control = "AdvEditSurvey_p_iApartments", .property = "iApartments",
    .caption = "Anzahl Wohnungen"};
constexpr PageBinding kValidTo{.control = "AdvDateEditSurvey_p_dValidTo", .property = "dValidTo",
    .caption = "Gültig bis", .kind = FieldKind::Date};
constexpr PageBinding kReason{.control = "AdvComboBoxSurvey_p_iReason", .property = "iReason",
    .caption = "Grund der Ausstellung", .kind = FieldKind::List};
constexpr PageBinding kSurveyDHWIncluded{.control = "CheckBoxSurvey_p_bDHWIncluded", .property = "bDHWIncluded",
    .caption = "Energieverbrauch für Warmwasser enthalten", .kind = FieldKind::Box};
constexpr PageBinding kPeriodDHWIncluded{.control = "CheckBoxPeriod_p_bDHWIncluded", .property = "bDHWIncluded",
    .caption = "Energieverbrauch für Warmwasser enthalten", .kind = FieldKind::Box};
const PageBinding kSurveyBindings[] = {kBuildingAge, kGeneratorAge, kApartments, kValidTo, kReason,
                                       kSurveyDHWIncluded, kPeriodDHWIncluded};

// The building's lines of the project data.
const PageBinding kProjectDataBindings[] = {
    {.control = "AdvEditProject_p_aObjectName1", .property = "aObjectName1", .caption = "Gebäudetyp"},
    {.control = "AdvEditProject_p_aObjectPart", .property = "aObjectPart", .caption = "Bezeichnung Gebäudeteil"},
    {.control = "AdvEditProject_p_aObjectPostCode", .property = "aObjectPostCode", .caption = "PLZ Objekt"},
};

constexpr PageBinding kPeriodName{.control = "AdvEditPeriod_p_aName", .property = "aName",
    .caption = "Bezeichnung Abrechnungszeitraum"};
constexpr PageBinding kPeriodVacancy{.control = "AdvEditPeriod_p_nVacancy", .property = "nVacancy", .decimals = 2,
    .caption = "Dauerhafter Leerstand", .unit = "[%]"};
const PageBinding kPeriodBindings[] = {kPeriodName, kPeriodVacancy, kPeriodYear};

// The hot water's share: the amount, the summer months, and how it is taken into account.
const PageBinding kCarrierDHWAmounts[] = {
    kCarrierQuantityDHW,
    {.control = "AdvEditCarrier_p_nJune", .property = "nJune", .decimals = 2, .caption = "Juni", .unit = "[kWh]"},
    {.control = "AdvEditCarrier_p_nJuly", .property = "nJuly", .decimals = 2, .caption = "Juli", .unit = "[kWh]"},
    {.control = "AdvEditCarrier_p_nAugust", .property = "nAugust", .decimals = 2, .caption = "August",
        .unit = "[kWh]"},
};
const std::vector<PageBinding> kCarrierBindings = [] {
    std::vector<PageBinding> table{kCarrierQuantity,      kCarrierFrom,          kCarrierTo,
                                   kCarrierTemporalPurge, kCarrierKWh,           kCarrierOwnClimateFactor,
                                   kCarrierClimateFactor};
    table.insert(table.end(), std::begin(kCarrierDHWAmounts), std::end(kCarrierDHWAmounts));
    table.push_back(kCarrierDHWConsider);
    return table;
}();

// The bills of electricity: one bill, then what the bills hold.
const PageBinding kBillBindings[] = {
    {.control = "AdvEditBill_p_nQuantityFuel", .property = "nQuantityFuel", .decimals = 2,
        .caption = "Ablesewert Strom", .unit = "[kWh]"},
    {.control = "AdvDateEditBill_p_dFrom", .property = "dFrom", .caption = "Von", .kind = FieldKind::Date},
    {.control = "AdvDateEditBill_p_dTo", .property = "dTo", .caption = "Bis", .kind = FieldKind::Date},
    {.control = "CheckBoxBill_p_bTemporalPurge", .property = "bTemporalPurge",
        .caption = "Zeitliche Bereinigung durchführen.", .kind = FieldKind::Box},
};
const PageBinding kElectricityBindings[] = {
    {.control = "CheckBoxBills_p_bLightning", .property = "bLightning", .caption = "eingebaute Beleuchtung",
        .kind = FieldKind::Box},
    {.control = "CheckBoxBills_p_bHeating", .property = "bHeating", .caption = "Heizung", .kind = FieldKind::Box},
    {.control = "CheckBoxBills_p_bOther", .property = "bOther", .caption = "sonstiges", .kind = FieldKind::Box},
    {.control = "CheckBoxBills_p_bDHW", .property = "bDHW", .caption = "Warmwasser", .kind = FieldKind::Box},
    {.control = "CheckBoxBills_p_bVentilation", .property = "bVentilation", .caption = "Lüftung",
        .kind = FieldKind::Box},
    {.control = "CheckBoxBills_p_bCooling", .property = "bCooling", .caption = "Kühlung", .kind = FieldKind::Box},
    {.control = "AdvEditBills_p_aOther", .property = "aOther", .caption = "Bezeichnung sonstiges"},
};
const PageBinding kZoneBindings[] = {
    {.control = "AdvEditZone_p_aName", .property = "aName", .caption = "Bezeichnung Sonderzone"},
};
constexpr PageBinding kUpgradingPart{.control = "AdvComboBoxAdvice_p_aUpgradingPart", .property = "aUpgradingPart",
    .caption = "Bau-/Anlagenteil", .kind = FieldKind::List};
constexpr PageBinding kUpgradingAdvice{.control = "AdvMemoAdvice_p_aUpgradingAdvice", .property = "aUpgradingAdvice",
    .caption = "Maßnahmenbeschreibung", .kind = FieldKind::Memo};
const PageBinding kAdviceBindings[] = {kUpgradingPart, kUpgradingAdvice};

const Choice kAreaScales[] = {{"NGF (Nettogrundfläche)", 0}, {"BG (Bruttogrundfläche)", 1},
                              {"HNF (Hauptnutzfläche)", 2}, {"NF (Nutzfläche)", 3}};
const Choice kResidentialScales[] = {{"Gebäudenutzfläche - 1,0", 0},
                                     {"Wohnfläche (sonstige Wohngebäude) - 1,2", 4},
                                     {"Wohnfläche (mit beheiztem Keller) - 1,35", 5}};
const Choice kReasons[] = {{"Vermietung/Verkauf", 2}, {"Modernisierung", 3}, {"sonstiges", 4}};
const char *const kUpgradingParts[] = {"Dach/oberste Geschoßdecke", "Außenwände", "Fenster",
                                       "Kellerdecke/unterer Gebäudeabschluß", "Heizungsanlage", "Umweltenergien",
                                       "sonstige Hinweise"};

// The first year of the year list.
constexpr int kFirstYear = 2002;

const QString kFootnote = QStringLiteral(
    "* veröffentlicht im Bundesanzeiger / Internet durch das Bundesministerium für Verkehr, Bau und "
    "Stadtentwicklung und das Bundesministerium für Wirtschaft und Technologie.");

// The line of the row below the grid's last row; a date shows the day and opens a calendar.
PageHelpers::FieldLine addLine(QGridLayout *grid, const PageBinding &row)
{
    const PageHelpers::FieldLine line = pAddLine(grid, row);
    if (auto *date = line.as<QDateEdit>()) {
        date->setCalendarPopup(true);
        date->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    }
    return line;
}

void addLines(QGridLayout *grid, std::span<const PageBinding> rows)
{
    for (const PageBinding &row : rows)
        addLine(grid, row);
}

QGroupBox *newGroup(const char *name, const QString &caption, QGridLayout *&grid)
{
    auto *group = PageHelpers::named<QGroupBox>(name, nullptr);
    group->setTitle(caption);
    grid = new QGridLayout(group);
    return group;
}

// The grids' caption and unit columns as wide as their widest caption and unit, shown or hidden, and the same
// in each grid (their boxes are as wide): a line that hides with the kind of hot-water determination ("Energiemenge Warmwasser", its
// "[kWh]") leaves the fields where they were, and the fields of the groups stand one under the other.
void shareColumns(std::initializer_list<QGridLayout *> grids)
{
    for (const int column : {0, 2}) {
        int width = 0;
        for (QGridLayout *grid : grids)
            for (int index = 0; index < grid->count(); ++index) {
                int row = 0, at = 0, rows = 0, columns = 0;
                grid->getItemPosition(index, &row, &at, &rows, &columns);
                if (QWidget *widget = grid->itemAt(index)->widget(); widget && at == column && columns == 1)
                    width = std::max(width, widget->sizeHint().width());
            }
        for (QGridLayout *grid : grids)
            grid->setColumnMinimumWidth(column, width);
    }
    // The field column takes the room to spare whatever its lines hold: a drop-down alone would share it with
    // the captions and stand further right than the fields it shows with.
    for (QGridLayout *grid : grids)
        grid->setColumnStretch(1, 1);
}

QLineEdit *readOnly(QLineEdit *edit)
{
    edit->setReadOnly(true);
    return edit;
}

} // namespace

const QString TFrameConsumptionSurvey::kAllOnlineGroups = QStringLiteral("Alle Bereiche");
const QString TFrameConsumptionSurvey::kNoClimateFactor = QStringLiteral(
    "Für den Abrechnungsbeginn %1 ist kein Klimafaktor hinterlegt, der Heizenergieverbrauch wird daher nicht "
    "bereinigt und zählt nicht. Bitte „Klimafaktor selbst eingeben“ wählen und den Klimafaktor des Deutschen "
    "Wetterdienstes für die Postleitzahl %2 und die zwölf Monate ab diesem Monat eintragen "
    "(www.dwd.de/klimafaktoren).");

const QString TFrameConsumptionSurvey::kFromAfterTo = QStringLiteral(
    "„Von“ %1 liegt nach „Bis“ %2: ein Abrechnungszeitraum kann nicht enden, bevor er beginnt. Bitte „Bis“ "
    "anpassen; bis dahin bleibt das Datum im Feld, und der Zeitraum bleibt %3 – %4.");
const QString TFrameConsumptionSurvey::kToBeforeFrom = QStringLiteral(
    "„Bis“ %1 liegt vor „Von“ %2: ein Abrechnungszeitraum kann nicht enden, bevor er beginnt. Bitte „Von“ "
    "anpassen; bis dahin bleibt das Datum im Feld, und der Zeitraum bleibt %3 – %4.");

namespace {

// Why a billing period's date may not be stored: its end would come before its beginning. The quantity
// scaled to a year with a negative length would turn negative, and the bill would stand for no time at all.
QString strReversedPeriod(const QObject *object, const char *property, const QVariant &value)
{
    const bool from = qstrcmp(property, "dFrom") == 0;
    if (!from && qstrcmp(property, "dTo") != 0)
        return {};
    const QDate storedFrom = object->property("dFrom").toDate();
    const QDate storedTo = object->property("dTo").toDate();
    const QDate begin = from ? value.toDate() : storedFrom;
    const QDate end = from ? storedTo : value.toDate();
    if (!begin.isValid() || !end.isValid() || begin <= end)
        return {};
    return (from ? TFrameConsumptionSurvey::kFromAfterTo : TFrameConsumptionSurvey::kToBeforeFrom)
        .arg(date(from ? begin : end), date(from ? end : begin), date(storedFrom), date(storedTo));
}

} // namespace

TBAConsumptionSurvey::TBAConsumptionSurvey(QObject *owner) : PageAdapterOf(owner) {}

TFrameConsumptionSurvey::TFrameConsumptionSurvey(QWidget *parent, TKXBAObject *adapter) : TFrameQDParent(parent, adapter)
{
    QTabWidget *pager = oGetPager();
    QWidget *first = oGetFirstTab();
    first->setObjectName(QStringLiteral("AdvOfficePage_Geometry"));
    pager->setTabText(0, QStringLiteral("Gebäudegeometrie"));
    buildGeometryTab(oGetFirstTabContent());
    buildResidentialTab(newTab(pager, "AdvOfficePage_Residential", QStringLiteral("Allgemein/Gebäudedaten")));
    QWidget *online = newTab(pager, "AdvOfficePage_Online", QStringLiteral("Onlineerfassung"));
    auto *onlineLayout = new QVBoxLayout(online);
    m_xml = new TFrameXMLResults(online, nullptr);
    onlineLayout->addWidget(m_xml);
    pOnUserChoice(m_xml->oGetComboCase(), [this] { pShowOnlineGroup(); });
    buildHeatingTab(newTab(pager, "AdvOfficePage_Heating", QStringLiteral("Verbrauchserfassung - Heizung/Wärme")));
    buildElectricityTab(newTab(pager, "AdvOfficePage_Electricity", QStringLiteral("Verbrauchserfassung - Strom")));
    buildAdviceTab(newTab(pager, "AdvOfficePage_Advice", QStringLiteral("Modernisierungsempfehlungen")));
    buildResultsTab(newTab(pager, "AdvOfficePage_Results", QStringLiteral("Ergebnisse")));
    PageHelpers::pSetPostCodeInput(this, {"AdvEditProject_p_aObjectPostCode"});

    auto section = [this](std::span<const PageBinding> table, std::function<TKXObject *()> object) {
        auto *binder = new PageBinder(this, &bSuppressEvents);
        connect(binder, &PageBinder::written, this, &TFrameConsumptionSurvey::OnWritten);
        m_sections.append({binder, table, std::move(object)});
    };
    section(kAreaBindings, [this] { return m_area.data(); });
    section(kAreaListBindings, [this]() -> TKXObject * { return m_survey ? m_survey->oGetAreas() : nullptr; });
    section(kSurveyBindings, [this]() -> TKXObject * { return m_survey.data(); });
    section(kProjectDataBindings, [this]() -> TKXObject * {
        const ProjectContext *context = m_survey ? ProjectContext::of(m_survey) : nullptr;
        return context ? context->oGetProjectData() : nullptr;
    });
    section(kPeriodBindings, [this] { return m_period.data(); });
    // A billing period of either kind cannot end before it begins.
    section(kCarrierBindings, [this] { return m_carrier.data(); });
    m_sections.last().binder->setValueCheck(&strReversedPeriod);
    section(kBillBindings, [this] { return m_bill.data(); });
    m_sections.last().binder->setValueCheck(&strReversedPeriod);
    section(kElectricityBindings, [this]() -> TKXObject * { return m_survey ? m_survey->oGetElectricity() : nullptr; });
    section(kZoneBindings, [this] { return m_zone.data(); });
    section(kAdviceBindings, [this] { return m_advice.data(); });

    connect(pager, &QTabWidget::currentChanged, this, &TFrameConsumptionSurvey::OnTabShown);
    pOnUserChoice(oControlOf<QComboBox>(this, kCarrierSource), [this] { OnCarrierChosen(); });
    for (int grid = 0; grid < GridCount; ++grid)
        connect(m_grids[grid], &QTableWidget::currentCellChanged, this,
                [this, grid](int row, int, int previous, int) {
                    if (row != previous)
                        OnRowChanged(Grid(grid));
                });
}

TFrameConsumptionSurvey::~TFrameConsumptionSurvey() = default;

TQDConsumptionArea *TFrameConsumptionSurvey::oSelectedArea() const
{
    return qobject_cast<TQDConsumptionArea *>(m_area.data());
}

TQDConsumptionPerHeating *TFrameConsumptionSurvey::oSelectedPeriod() const
{
    return qobject_cast<TQDConsumptionPerHeating *>(m_period.data());
}

TQDConsumptionHeating *TFrameConsumptionSurvey::oSelectedCarrier() const
{
    return qobject_cast<TQDConsumptionHeating *>(m_carrier.data());
}

TQDConsumptionElectricity *TFrameConsumptionSurvey::oSelectedBill() const
{
    return qobject_cast<TQDConsumptionElectricity *>(m_bill.data());
}

QWidget *TFrameConsumptionSurvey::newTab(QTabWidget *pager, const char *name, const QString &caption)
{
    auto *tab = PageHelpers::named<QWidget>(name, nullptr);
    pager->addTab(tab, caption);
    return tab;
}

QWidget *TFrameConsumptionSurvey::oGetTab(const char *name) const
{
    return findChild<QWidget *>(QLatin1String(name));
}

QAction *TFrameConsumptionSurvey::newAction(const char *name, const QString &caption, const QString &category,
                                            void (TFrameConsumptionSurvey::*handler)())
{
    auto *action = new QAction(caption, this);
    action->setObjectName(QLatin1String(name));
    action->setProperty("category", category);
    connect(action, &QAction::triggered, this, handler);
    m_actions.append(action);
    return action;
}

QAction *TFrameConsumptionSurvey::oGetAction(const QString &caption, const QString &category) const
{
    for (QAction *action : m_actions)
        if (action->text() == caption && action->property("category").toString() == category)
            return action;
    return nullptr;
}

QTableWidget *TFrameConsumptionSurvey::newGrid(const char *name, Grid which)
{
    auto *grid = PageHelpers::named<QTableWidget>(name, nullptr);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->hide();
    // A bottom area given its height back must not squeeze a list to a row or two: the page scrolls instead.
    PageHelpers::pKeepRowsShown(grid, 5);
    m_grids[which] = grid;
    return grid;
}

// A group of the caption with the grid under a tool bar whose button opens the menu of the category's actions.
QWidget *TFrameConsumptionSurvey::newGridBox(const QString &caption, const QString &category, QTableWidget *grid)
{
    auto *group = new QGroupBox(caption);
    group->setObjectName(QStringLiteral("AdvGroupBox_") + category);
    auto *layout = new QVBoxLayout(group);
    QToolBar *bar = PageCommands::oNewToolBar(group, QStringLiteral("AdvToolBar_") + category, {},
                                              QStringLiteral("AdvToolBarButton_") + category,
                                              oCreateActionMenu(category));
    layout->addWidget(bar);
    layout->addWidget(grid, 1);
    return group;
}

void TFrameConsumptionSurvey::buildGeometryTab(QWidget *tab)
{
    newAction("Action_AreaInsert", QStringLiteral("Gebäudefläche hinzufügen"), QStringLiteral("Area"),
              &TFrameConsumptionSurvey::pAddArea);
    QAction *saveArea = newAction("Action_AreaPost", QStringLiteral("Gebäudefläche speichern"), QStringLiteral("Area"),
                                  &TFrameConsumptionSurvey::pSaveArea);
    newAction("Action_AreaDelete", QStringLiteral("Gebäudefläche löschen"), QStringLiteral("Area"),
              &TFrameConsumptionSurvey::pDeleteArea);
    newAction("Action_SpecialZoneInsert", QStringLiteral("Sonderzone hinzufügen"), QStringLiteral("SpecialZone"),
              &TFrameConsumptionSurvey::pAddSpecialZone);
    newAction("Action_SpecialZoneDelete", QStringLiteral("Sonderzone löschen"), QStringLiteral("SpecialZone"),
              &TFrameConsumptionSurvey::pDeleteSpecialZone);

    auto *layout = new QVBoxLayout(tab);
    layout->addWidget(newGridBox(QStringLiteral("Gebäudenutzflächen nach Gebäudetyp"), QStringLiteral("Area"),
                                 newGrid("AdvStringGrid_Areas", Areas)),
                      1);
    auto *details = PageHelpers::named<QTabWidget>("AdvOfficePager_Areas", tab);
    layout->addWidget(details, 1);

    auto *general = PageHelpers::named<QWidget>("AdvOfficePage_AreaGeneral", nullptr);
    details->addTab(general, QStringLiteral("Allgemein"));
    // The totals beside the part's areas where the page is wide enough, below them where it is not: on a small
    // screen they stood behind the page's scroll bar.
    auto *generalLayout = new WrappingLayout(general);
    QGridLayout *grid = nullptr;
    generalLayout->addWidget(newGroup("AdvGroupBox_AreaDetails", QStringLiteral("Flächenangaben für Gebäudeteil"), grid));
    addLine(grid, kAreaName);
    fillChoices(addLine(grid, kAreaScale).list(), kAreaScales);
    addLine(grid, kAreaSize);
    readOnly(addLine(grid, kAreaType).edit());
    auto *typeButton = PageHelpers::named<QToolButton>("AdvButtonArea_BuildingType", nullptr);
    typeButton->setText(QStringLiteral("…"));
    m_typeMenu = new QMenu(this);
    m_typeMenu->setObjectName(QStringLiteral("AdvPopupMenu_BuildingType"));
    QAction *byBWZK = m_typeMenu->addAction(QStringLiteral("Nach BWZK zugeordnet"));
    byBWZK->setObjectName(QStringLiteral("Action_TypeByBWZK"));
    connect(byBWZK, &QAction::triggered, this, [this] { pChooseBuildingType(false); });
    QAction *byCategory = m_typeMenu->addAction(QStringLiteral("Nach Kategorie"));
    byCategory->setObjectName(QStringLiteral("Action_TypeByCategory"));
    connect(byCategory, &QAction::triggered, this, [this] { pChooseBuildingType(true); });
    typeButton->setMenu(m_typeMenu);
    typeButton->setPopupMode(QToolButton::InstantPopup);
    grid->addWidget(typeButton, grid->rowCount() - 1, 3);

    generalLayout->addWidget(
        newGroup("AdvGroupBox_Areas", QStringLiteral("Gebäudegesamtnutzfläche und Vergleichswerte"), grid));
    readOnly(addLine(grid, kAreasNGF).edit());
    addLine(grid, kAreasVacancy);
    for (const PageBinding &row : {kAreasReference, kAreasType, kAreasHeatingValue, kAreasElectricityValue})
        readOnly(addLine(grid, row).edit());
    // Beside the wide detail group the figures would be squeezed to a few pixels on a small screen.
    PageHelpers::pKeepFiguresWhole(grid->parentWidget());

    auto *zones = PageHelpers::named<QWidget>("AdvOfficePage_SpecialZones", nullptr);
    details->addTab(zones, QStringLiteral("Sonderzonen"));
    auto *zonesLayout = new QHBoxLayout(zones);
    QWidget *zoneBox = newGridBox(QStringLiteral("Sonderzonen mit besonders abweichenden Verbräuchen"),
                                  QStringLiteral("SpecialZone"), newGrid("AdvStringGrid_SpecialZones", SpecialZones));
    // The special zones' tool bar saves like the areas' one.
    if (auto *bar = zoneBox->findChild<QToolBar *>())
        PageHelpers::oAddToolButton(bar, "AdvToolBarButton_PostSpecialZone", QStringLiteral("Speichern"))
            ->setDefaultAction(saveArea);
    zonesLayout->addWidget(zoneBox, 1);
    zonesLayout->addWidget(newGroup("AdvGroupBox_SpecialZoneDetails", QStringLiteral("Sonderzone"), grid));
    addLines(grid, kZoneBindings);
}

void TFrameConsumptionSurvey::buildResidentialTab(QWidget *tab)
{
    auto *layout = new QVBoxLayout(tab);
    QGridLayout *grid = nullptr;
    layout->addWidget(newGroup("AdvGroupBox_WBAreas", QStringLiteral("Flächenangaben für Gebäude"), grid));
    fillChoices(addLine(grid, kDwellingScale).list(), kResidentialScales);
    addLine(grid, kDwellingSize);
    readOnly(addLine(grid, kDwellingArea).edit());
    addLine(grid, kDwellingVacancy);
    readOnly(addLine(grid, kDwellingReference).edit());

    layout->addWidget(newGroup("AdvGroupBox_Certificate", QStringLiteral("Energieausweis"), grid));
    fillChoices(addLine(grid, kReason).list(), kReasons);
    addLine(grid, kValidTo);
    QComboBox *dhw = pAddLine(grid, kResidentialDHWShare).list();
    fillChoices(dhw, kResidentialDHW);
    addLine(grid, kSurveyDHWIncluded);
    pOnUserChoice(dhw, [this] { OnDHWChosen(); });

    layout->addWidget(newGroup("AdvGroupBox_Building", QStringLiteral("Gebäude"), grid));
    addLines(grid, kProjectDataBindings);
    readOnly(pAddLine(grid, kWeatherStationName).edit());
    for (const PageBinding &row : {kBuildingAge, kGeneratorAge, kApartments})
        addLine(grid, row);
    layout->addStretch(1);
}

void TFrameConsumptionSurvey::buildHeatingTab(QWidget *tab)
{
    newAction("Action_PeriodInsert", QStringLiteral("Abrechnungszeitraum hinzufügen"), QStringLiteral("Period"),
              &TFrameConsumptionSurvey::pAddPeriod);
    newAction("Action_PeriodDelete", QStringLiteral("Abrechnungszeitraum löschen"), QStringLiteral("Period"),
              &TFrameConsumptionSurvey::pDeletePeriod);
    newAction("Action_CarrierInsert", QStringLiteral("Neuer Abrechnungszeitraum"), QStringLiteral("Carrier"),
              &TFrameConsumptionSurvey::pAddCarrier);
    newAction("Action_CarrierDelete", QStringLiteral("Abrechnungszeitraum löschen"), QStringLiteral("Carrier"),
              &TFrameConsumptionSurvey::pDeleteCarrier);

    auto *layout = new QVBoxLayout(tab);
    layout->addWidget(newGridBox(QStringLiteral("Abrechnungszeiträume mit Verbrauchsdaten für Heizung und sonstige Wärme"),
                                 QStringLiteral("Period"), newGrid("AdvStringGrid_Periods", Periods)),
                      1);
    auto *details = PageHelpers::named<QTabWidget>("AdvOfficePager_Periods", tab);
    layout->addWidget(details, 2);

    auto *general = PageHelpers::named<QWidget>("AdvOfficePage_PeriodGeneral", nullptr);
    details->addTab(general, QStringLiteral("Allgemein"));
    auto *generalLayout = new QVBoxLayout(general);
    QGridLayout *grid = nullptr;
    generalLayout->addWidget(newGroup("AdvGroupBox_PeriodDetails", QStringLiteral("Abrechnungszeitraum"), grid));
    addLine(grid, kPeriodName);
    QComboBox *year = addLine(grid, kPeriodYear).list();
    // Up to the year after this one, so that the current billing year can be chosen.
    for (int y = kFirstYear; y <= QDate::currentDate().year() + 1; ++y)
        year->addItem(QString::number(y), y);
    addLine(grid, kPeriodVacancy);
    addLine(grid, kPeriodDHWIncluded);
    generalLayout->addStretch(1);

    auto *carriers = PageHelpers::named<QWidget>("AdvOfficePage_Carriers", nullptr);
    details->addTab(carriers, QStringLiteral("Abrechnung nach Energieträgern"));
    auto *carriersColumns = new QVBoxLayout(carriers);
    auto *carriersLayout = new QHBoxLayout;
    carriersColumns->addLayout(carriersLayout, 1);
    carriersLayout->addWidget(newGridBox(QStringLiteral("Energieträger"), QStringLiteral("Carrier"),
                                         newGrid("AdvStringGrid_Carriers", Carriers)),
                              2);
    auto *right = new QVBoxLayout;
    carriersLayout->addLayout(right, 1);
    right->addWidget(newGroup("AdvGroupBox_CarrierDetails", QStringLiteral("Abrechnungsdetails"), grid));
    pAddLine(grid, kCarrierSource);
    addLine(grid, kCarrierQuantity);
    auto *unit = m_carrierUnit = PageHelpers::named<QLabel>("AdvLabelCarrier_Unit", nullptr);
    // As wide as the widest unit it shows: the column beside it must not move sideways when a carrier or
    // "Eingabe in Kilowattstunden (kWh)" changes "[l]" into "[kWh]".
    unit->setMinimumWidth(unit->fontMetrics().horizontalAdvance(QStringLiteral("[kWh]")) + 2 * unit->margin());
    grid->addWidget(unit, grid->rowCount() - 1, 2);
    for (const PageBinding &row :
         {kCarrierKWh, kCarrierFrom, kCarrierTo, kCarrierTemporalPurge, kCarrierOwnClimateFactor, kCarrierClimateFactor})
        addLine(grid, row);
    // The hint is a few sentences long: under both columns it has the tab's width, where the details' column
    // would break its words and cut its last lines.
    auto *missing = m_noClimateFactor = PageHelpers::named<QLabel>("AdvLabelCarrier_NoClimateFactor", nullptr);
    missing->setWordWrap(true);
    // Ticking "Klimafaktor selbst eingeben" hides the hint: its room stays, so that the field the user goes
    // on to type into does not move away under the pointer on a scrolled page.
    PageHelpers::pKeepRoomWhenHidden({missing});
    missing->hide();
    carriersColumns->addWidget(missing);

    QGridLayout *const detailsGrid = grid;
    right->addWidget(newGroup("AdvGroupBox_DHW",
                              QStringLiteral("Berücksichtigung des witterungsunabhängigen Anteils (Trinkwarmwasser)"), grid));
    addLine(grid, kCarrierDHWConsider);
    // An empty unit beside the drop-down: the unit column stays (with its spacing) when the lines below with
    // their "[kWh]" hide, and the drop-down keeps its right edge.
    grid->addWidget(PageHelpers::named<QLabel>("Unit_AdvComboBoxCarrier_p_eDHWConsider", nullptr), grid->rowCount() - 1, 2);
    // The lines keep their room while the kind of determination hides them: the group keeps its height, so
    // that the page (scrolled to its end) does not move the drop-down away under the pointer.
    for (const PageBinding &row : kCarrierDHWAmounts)
        PageHelpers::pKeepRoomWhenHidden(addLine(grid, row).widgets());
    shareColumns({detailsGrid, grid});
    right->addStretch(1);
}

void TFrameConsumptionSurvey::buildElectricityTab(QWidget *tab)
{
    newAction("Action_ElectricityInsert", QStringLiteral("Abrechnungszeitraum hinzufügen"),
              QStringLiteral("Electricity"), &TFrameConsumptionSurvey::pAddBill);
    newAction("Action_ElectricityDelete", QStringLiteral("Abrechnungszeitraum löschen"), QStringLiteral("Electricity"),
              &TFrameConsumptionSurvey::pDeleteBill);
    auto *layout = new QVBoxLayout(tab);
    layout->addWidget(newGridBox(QStringLiteral("Abrechnungszeiträume mit Verbrauchsdaten für Strom"),
                                 QStringLiteral("Electricity"), newGrid("AdvStringGrid_Bills", Bills)),
                      1);
    auto *lower = new QHBoxLayout;
    layout->addLayout(lower, 1);
    QGridLayout *grid = nullptr;
    lower->addWidget(newGroup("AdvGroupBox_Bill", QStringLiteral("Abrechnungsdetails"), grid));
    addLines(grid, kBillBindings);
    lower->addWidget(newGroup("AdvGroupBox_Bills", QStringLiteral("Die Abrechnung enthält:"), grid));
    addLines(grid, kElectricityBindings);
}

void TFrameConsumptionSurvey::buildAdviceTab(QWidget *tab)
{
    newAction("Action_AdviceInsert", QStringLiteral("Modernisierungsvorschlag hinzufügen"), QStringLiteral("Advice"),
              &TFrameConsumptionSurvey::pAddAdvice);
    newAction("Action_AdviceDelete", QStringLiteral("Modernisierungsvorschlag löschen"), QStringLiteral("Advice"),
              &TFrameConsumptionSurvey::pDeleteAdvice);
    auto *layout = new QVBoxLayout(tab);
    layout->addWidget(newGridBox(QStringLiteral("Modernisierungsempfehlungen"), QStringLiteral("Advice"),
                                 newGrid("AdvStringGrid_Advices", Advices)),
                      1);
    QGridLayout *grid = nullptr;
    layout->addWidget(newGroup("AdvGroupBox_AdviceDetails",
                               QStringLiteral("Modernisierungsvorschlag auf Grundlage der z.B. online erfassten Daten"), grid),
                      1);
    QComboBox *part = addLine(grid, kUpgradingPart).list();
    part->setEditable(true);
    for (const char *entry : kUpgradingParts)
        part->addItem(QString::fromUtf8(entry));
    addLine(grid, kUpgradingAdvice);
}

void TFrameConsumptionSurvey::buildResultsTab(QWidget *tab)
{
    auto *layout = new QVBoxLayout(tab);
    // Each scale under its title: the arrows alone say "dieses Gebäude" and not which consumption they show.
    auto scale = [&](const char *groupName, const char *name, const QString &refLabel) {
        auto *group = PageHelpers::named<QGroupBox>(groupName, tab);
        group->setTitle(QString::fromUtf8(name));
        auto *inside = new QVBoxLayout(group);
        auto *skala = PageHelpers::named<TSkala>(name, group);
        skala->SetbIsVerbrauch(true);
        skala->SetbIsWohnbau(false);
        skala->SetbShowValues(false);
        skala->SetaUnit(QStringLiteral("kWh/m²a "));
        skala->SetaLabel(kThisBuilding);
        skala->SetaRefLabel(refLabel);
        skala->SetArrowHeight(35);
        skala->SetInitialRange(0, 110);
        skala->SetFont_Skala(QFont(QStringLiteral("Liberation Sans")));
        skala->setMinimumHeight(160);
        inside->addWidget(skala);
        layout->addWidget(group);
        return skala;
    };
    m_heatingScale = scale("AdvGroupBox_HeatingScale", "Bandtacho Heizenergieverbrauchskennwert", kForHeating);
    m_electricityScale = scale("AdvGroupBox_ElectricityScale", "Bandtacho Stromverbrauchskennwert", kForElectricity);
    auto *footnote = PageHelpers::named<QLabel>("Label_Footnote", tab);
    footnote->setText(kFootnote);
    footnote->setWordWrap(true);
    layout->addWidget(footnote);
    layout->addStretch(1);
}
