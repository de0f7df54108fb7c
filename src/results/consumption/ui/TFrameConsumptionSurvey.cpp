#include "TFrameConsumptionSurvey.h"

#include "CaptionLines.h"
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

Q_LOGGING_CATEGORY(lcSurveyPage, "kx.results.consumption.page")

namespace {

using PageHelpers::newCombo;
using PageHelpers::newEdit;
using PageHelpers::pAddLine;

// The part of the building whose area is given; the rows of each table in the order it loads them.
constexpr PageBinding kAreaName{.control = "AdvEditArea_p_aName", .property = "aName",
    .caption = "Bezeichnung Gebäudeteil"};
constexpr PageBinding kAreaSize{.control = "AdvEditArea_p_nA_X", .property = "nA_X", .decimals = 2,
    .caption = "Nettogrundfläche", .unit = "[m²]"};
constexpr PageBinding kAreaType{.control = "AdvEditArea_p_aBuildingType", .property = "oBuildingType.aBuildingType",
    .caption = "Gebäudetyp"};
constexpr PageBinding kAreaScale{.control = "AdvComboBoxArea_p_eAreaScale", .property = "eAreaScale",
    .caption = "Flächenangabe erfolgt für", .kind = FieldKind::List};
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
constexpr PageBinding kDwellingScale{.control = "AdvComboBoxWBAreas_p_eAreaScale", .property = "eAreaScale",
    .caption = "Flächenangabe erfolgt für", .kind = FieldKind::List};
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
constexpr PageBinding kPeriodYear{.control = "AdvComboBoxPeriod_p_iYear", .property = "iYear", .caption = "Jahr",
    .kind = FieldKind::List};
const PageBinding kPeriodBindings[] = {kPeriodName, kPeriodVacancy, kPeriodYear};

constexpr PageBinding kCarrierQuantity{.control = "AdvEditCarrier_p_nQuantityFuel", .property = "nQuantityFuel",
    .decimals = 2, .caption = "Mengenangabe Energieträger"};
constexpr PageBinding kCarrierFrom{.control = "AdvDateEditCarrier_p_dFrom", .property = "dFrom", .caption = "Von",
    .kind = FieldKind::Date};
constexpr PageBinding kCarrierTo{.control = "AdvDateEditCarrier_p_dTo", .property = "dTo", .caption = "Bis",
    .kind = FieldKind::Date};
constexpr PageBinding kCarrierTemporalPurge{.control = "CheckBoxCarrier_p_bTemporalPurge",
    .property = "bTemporalPurge", .caption = "Zeitliche Bereinigung durchführen.", .kind = FieldKind::Box};
constexpr PageBinding kCarrierKWh{.control = "CheckBoxCarrier_p_bkWh", .property = "bkWh",
    .caption = "Eingabe in Kilowattstunden (kWh)", .kind = FieldKind::Box};
constexpr PageBinding kCarrierOwnClimateFactor{.control = "CheckBoxCarrier_p_bSetClimaticFactor",
    .property = "bSetClimaticFactor", .caption = "Klimafaktor selbst eingeben", .kind = FieldKind::Box};
constexpr PageBinding kCarrierClimateFactor{.control = "AdvEditCarrier_p_nClimateFactor", .property = "nClimateFactor",
    .decimals = 2, .caption = "Faktor zur Klimabereinigung"};
// The hot water's share: the amount, the summer months, and how it is taken into account.
const PageBinding kCarrierDHWAmounts[] = {
    {.control = "AdvEditCarrier_p_nQuantityDHW", .property = "nQuantityDHW", .decimals = 2,
        .caption = "Energiemenge Warmwasser", .unit = "[kWh]"},
    {.control = "AdvEditCarrier_p_nJune", .property = "nJune", .decimals = 2, .caption = "Juni", .unit = "[kWh]"},
    {.control = "AdvEditCarrier_p_nJuly", .property = "nJuly", .decimals = 2, .caption = "Juli", .unit = "[kWh]"},
    {.control = "AdvEditCarrier_p_nAugust", .property = "nAugust", .decimals = 2, .caption = "August",
        .unit = "[kWh]"},
};
constexpr PageBinding kCarrierDHWConsider{.control = "AdvComboBoxCarrier_p_eDHWConsider", .property = "eDHWConsider",
    .caption = "Art der Berücksichtigung", .kind = FieldKind::List};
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

struct Choice
{
    const char *text;
    int value;
};
const Choice kAreaScales[] = {{"NGF (Nettogrundfläche)", 0}, {"BG (Bruttogrundfläche)", 1},
                              {"HNF (Hauptnutzfläche)", 2}, {"NF (Nutzfläche)", 3}};
const Choice kResidentialScales[] = {{"Gebäudenutzfläche - 1,0", 0},
                                     {"Wohnfläche (sonstige Wohngebäude) - 1,2", 4},
                                     {"Wohnfläche (mit beheiztem Keller) - 1,35", 5}};
const Choice kReasons[] = {{"Vermietung/Verkauf", 2}, {"Modernisierung", 3}, {"sonstiges", 4}};
const Choice kResidentialDHW[] = {{"Pauschal 18%", 1}, {"Eingabewert (kWh)", 4}};
const Choice kOtherDHW[] = {{"Pauschal 5%", 0}, {"Pauschal 50%", 2}, {"Eingabewert (kWh)", 4}, {"Sommermonate (kWh)", 5}};
const char *const kUpgradingParts[] = {"Dach/oberste Geschoßdecke", "Außenwände", "Fenster",
                                       "Kellerdecke/unterer Gebäudeabschluß", "Heizungsanlage", "Umweltenergien",
                                       "sonstige Hinweise"};

// The first year of the year list.
constexpr int kFirstYear = 2002;
constexpr int kObjectColumnWidth = 25;

const QString kNoStation = QStringLiteral("nicht gewählt!");
const QString kNoCarrier = QStringLiteral("Unbestimmt");
const QString kOnlineView = QStringLiteral("Onlineerfassung");
const QString kThisBuilding = QStringLiteral("dieses Gebäude");
const QString kForHeating = QStringLiteral("für Heizung und Warmwasser");
const QString kForElectricity = QStringLiteral("für Strom");
// The tips over the grids' headers, column by column after the object's own.
const QString kPeriodHints = QStringLiteral(
    "|Heizenergieverbrauchskennwert, witterungsbereinigt, in kWh/(m²·a)|Energieverbrauchskennwert Warmwasser in "
    "kWh/(m²·a)|Energieverbrauchskennwert für Heizung und Warmwasser in kWh/(m²·a)");
const QString kCarrierHints = QStringLiteral(
    "|||Energieverbrauch in kWh|davon Energie für Warmwasser in kWh|Klimafaktor (ohne Einheit)|"
    "Heizenergieverbrauchskennwert, witterungsbereinigt, in kWh/(m²·a)|Energieverbrauchskennwert Warmwasser in "
    "kWh/(m²·a)|Energieverbrauchskennwert für Heizung und Warmwasser in kWh/(m²·a)");
const QString kBillHints = QStringLiteral(
    "Bezeichnung des Abrechnungszeitraums|||Ablesewert Strom in kWh|Stromverbrauchskennwert in kWh/(m²·a)");
const QString kFootnote = QStringLiteral(
    "* veröffentlicht im Bundesanzeiger / Internet durch das Bundesministerium für Verkehr, Bau und "
    "Stadtentwicklung und das Bundesministerium für Wirtschaft und Technologie.");

// The entries carry their values; the language's texts ("|" between them) stand in for the German ones when it
// has one for each.
template <std::size_t N> void fillChoices(QComboBox *combo, const Choice (&choices)[N], const QString &texts = {})
{
    const QStringList translated = texts.split(QLatin1Char('|'));
    combo->clear();
    for (std::size_t i = 0; i < N; ++i)
        combo->addItem(translated.size() == qsizetype(N) ? translated.at(qsizetype(i)) : QString::fromUtf8(choices[i].text),
                       choices[i].value);
}

// Header and width of each column after the object's own column.
QStringList columns(std::initializer_list<std::pair<const char *, int>> list)
{
    QStringList lines{QString::number(int(list.size()) + 1), QStringLiteral(" =%1").arg(kObjectColumnWidth)};
    for (const auto &[caption, width] : list)
        lines.append(QStringLiteral("%1=%2").arg(QString::fromUtf8(caption)).arg(width));
    return lines;
}

// Grid figures with the two decimals of the page's fields.
QString number(const TKXCurrency &value)
{
    return NameValueCodec::strFormatFixed(value.raw(), 2);
}

QString date(const QDate &value)
{
    return NameValueCodec::strFormatDate(value);
}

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

struct TFrameConsumptionSurvey::Section
{
    PageBinder *binder;
    std::span<const PageBinding> table;
    std::function<TKXObject *()> object;
};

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
    pOnUserChoice(control<QComboBox>("AdvComboBoxCarrier_EnergySource"), [this] { OnCarrierChosen(); });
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
    QComboBox *dhw = newCombo("AdvComboBoxWB_DHW");
    fillChoices(dhw, kResidentialDHW);
    pAddLine(grid, QStringLiteral("Art der Berücksichtigung"), dhw);
    addLine(grid, kSurveyDHWIncluded);
    pOnUserChoice(dhw, [this] { OnDHWChosen(); });

    layout->addWidget(newGroup("AdvGroupBox_Building", QStringLiteral("Gebäude"), grid));
    addLines(grid, kProjectDataBindings);
    pAddLine(grid, QStringLiteral("Wetterstation"), readOnly(newEdit("AdvEdit_WeatherStation")));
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
    pAddLine(grid, QStringLiteral("Energieträger"), newCombo("AdvComboBoxCarrier_EnergySource"));
    addLine(grid, kCarrierQuantity);
    auto *unit = PageHelpers::named<QLabel>("AdvLabelCarrier_Unit", nullptr);
    // As wide as the widest unit it shows: the column beside it must not move sideways when a carrier or
    // "Eingabe in Kilowattstunden (kWh)" changes "[l]" into "[kWh]".
    unit->setMinimumWidth(unit->fontMetrics().horizontalAdvance(QStringLiteral("[kWh]")) + 2 * unit->margin());
    grid->addWidget(unit, grid->rowCount() - 1, 2);
    for (const PageBinding &row :
         {kCarrierKWh, kCarrierFrom, kCarrierTo, kCarrierTemporalPurge, kCarrierOwnClimateFactor, kCarrierClimateFactor})
        addLine(grid, row);
    // The hint is a few sentences long: under both columns it has the tab's width, where the details' column
    // would break its words and cut its last lines.
    auto *missing = PageHelpers::named<QLabel>("AdvLabelCarrier_NoClimateFactor", nullptr);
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

// Preparation and loading.

void TFrameConsumptionSurvey::pPrepare()
{
    TFrameQDParent::pPrepare();
    const QScopedValueRollback quiet(bSuppressEvents, true);
    m_survey = qobject_cast<TQDConsumptionSurvey *>(oGetBusinessObject());
    m_residential = m_survey && m_survey->GetbIsWB();
    QTabWidget *pager = oGetPager();
    PageHelpers::pSetTabShown(pager, oGetFirstTab(), !m_residential);
    PageHelpers::pSetTabShown(pager, oGetTab("AdvOfficePage_Residential"), m_residential);
    PageHelpers::pSetTabShown(pager, oGetTab("AdvOfficePage_Electricity"), !m_residential);
    pager->setCurrentWidget(m_residential ? oGetTab("AdvOfficePage_Residential") : oGetFirstTab());
    // The scale with its title.
    m_electricityScale->setVisible(!m_residential);
    m_electricityScale->parentWidget()->setVisible(!m_residential);
    const auto text = [this](const char *key, const QString &german) {
        return PageHelpers::strCaption(oGetAdapter(), QLatin1String(key), german);
    };
    for (TSkala *scale : {m_heatingScale, m_electricityScale})
        scale->SetaLabel(text("Text_ThisBuilding", kThisBuilding));
    m_heatingScale->SetaRefLabel(text("Text_ForHeating", kForHeating));
    m_electricityScale->SetaRefLabel(text("Text_ForElectricity", kForElectricity));
    control<QLabel>("Label_Footnote")->setVisible(!m_residential);

    m_area = nullptr;
    m_period = nullptr;
    m_carrier = nullptr;
    m_bill = nullptr;
    m_zone = nullptr;
    m_advice = nullptr;
    for (QTableWidget *grid : m_grids) {
        pDefineGridColumns(grid);
        pApplyGridStyle(grid);
    }
    pClearGridObjects(m_grids[Carriers]);
    pDefineGridColumns(m_grids[Carriers]);
    if (m_survey) {
        pFillGrid(m_grids[Areas], m_survey->oGetAreas());
        if (m_grids[Areas]->rowCount() > 0) {
            m_grids[Areas]->setCurrentCell(0, 0);
            m_area = oGetGridObject(m_grids[Areas], 0);
        }
        pFillGrid(m_grids[SpecialZones], m_survey->oGetChildOfClass(&TQDConsumptionSpecialZones::staticMetaObject, true));
        pFillGrid(m_grids[Bills], m_survey->oGetElectricity());
        m_bill = oGetGridObject(m_grids[Bills]);
        pFillGrid(m_grids[Periods], m_survey->oGetHeating());
        pFillGrid(m_grids[Advices], m_survey->oGetChildOfClass(&TQDConsumptionUpgradingAdvices::staticMetaObject, true));
        m_advice = oGetGridObject(m_grids[Advices]);
        m_zone = oGetGridObject(m_grids[SpecialZones]);
    }
    pFillEnergySources();
    pFillDHWChoices();

    QWidget *online = oGetTab("AdvOfficePage_Online");
    const QString document = m_survey ? m_survey->GetaXML() : QString();
    pFillOnlineLists(document);
    PageHelpers::pSetTabShown(pager, online, !document.isEmpty());
    pLoadFromObject();
}

void TFrameConsumptionSurvey::pFillOnlineLists(const QString &document)
{
    QComboBox *cases = m_xml->oGetComboCase();
    const QString chosen = cases->currentText();
    cases->clear();
    m_xml->oGetComboView()->clear();
    m_xml->oGetComboReference()->clear();
    m_onlineGroups.clear();
    if (document.isEmpty()) {
        m_xml->oGetTree()->pClear();
        return;
    }
    try {
        m_onlineGroups = SurveyFile::parse(document, QStringLiteral("TFrameConsumptionSurvey.pFillOnlineLists")).groups();
    } catch (const EKXException &error) {
        // The import checked the document before keeping it, so this is a project edited by hand: the tab
        // stays, with nothing to list.
        qCWarning(lcSurveyPage) << "The stored online survey does not parse:" << error.message();
    }
    // The areas are the document's groups in its order, after the whole survey; the one view is the
    // survey's template, and its answers are shown as they were given.
    cases->addItem(PageHelpers::strCaption(oGetAdapter(), QStringLiteral("Text_AllOnlineGroups"), kAllOnlineGroups));
    for (const SurveyGroup &group : std::as_const(m_onlineGroups))
        cases->addItem(group.name);
    const int index = cases->findText(chosen);
    cases->setCurrentIndex(index < 0 ? 0 : index);
    m_xml->oGetComboView()->addItem(PageHelpers::strCaption(oGetAdapter(), QStringLiteral("Text_OnlineView"), kOnlineView));
    m_xml->oGetComboReference()->addItem(PageHelpers::strCaption(oGetAdapter(), QStringLiteral("Text_Absolute"),
                                                                 QStringLiteral("Absolut")));
    pShowOnlineGroup();
}

void TFrameConsumptionSurvey::pShowOnlineGroup()
{
    // The tree shows the chosen groups as the import reads them: groups by their names, answers by theirs.
    QComboBox *cases = m_xml->oGetComboCase();
    const bool all = cases->currentIndex() <= 0;
    const QString chosen = cases->currentText();
    QString text;
    QXmlStreamWriter writer(&text);
    writer.writeStartElement(QStringLiteral("data"));
    for (const SurveyGroup &group : std::as_const(m_onlineGroups)) {
        if (!all && group.name != chosen)
            continue;
        writer.writeStartElement(QStringLiteral("gruppe"));
        writer.writeAttribute(QStringLiteral("name"), group.name);
        for (const SurveyItem &item : group.items) {
            writer.writeEmptyElement(QStringLiteral("angabe"));
            writer.writeAttribute(QStringLiteral("name"), item.name);
            writer.writeAttribute(QStringLiteral("value"), item.value);
        }
        writer.writeEndElement();
    }
    writer.writeEndElement();
    ResultTreeFill::pShowInTree(*m_xml->oGetTree(), text,
                                PageHelpers::strCaption(oGetAdapter(), QStringLiteral("Text_OnlineView"), kOnlineView));
}

void TFrameConsumptionSurvey::pLoadFromObject()
{
    const QScopedValueRollback quiet(bSuppressEvents, true);
    for (const Section &section : m_sections)
        section.binder->load(section.object(), section.table);

    auto *carrier = qobject_cast<TQDConsumptionHeating *>(m_carrier.data());
    pLoadCarrierUnit();
    const int consider = carrier ? carrier->GeteDHWConsider() : 0;
    // Below 3 no hot-water input; 3 the quantity; 4 the quantity with its unit; 5 the three summer months.
    for (const char *month : {"AdvEditCarrier_p_nJune", "AdvEditCarrier_p_nJuly", "AdvEditCarrier_p_nAugust"})
        PageHelpers::pSetLineShown(this, month, consider == 5);
    control<QWidget>("AdvEditCarrier_p_nQuantityDHW")->setVisible(consider == 3 || consider == 4);
    control<QWidget>("Label_AdvEditCarrier_p_nQuantityDHW")->setVisible(consider == 3 || consider == 4);
    control<QWidget>("Unit_AdvEditCarrier_p_nQuantityDHW")->setVisible(consider == 4);

    for (const char *name : {"AdvComboBoxCarrier_p_eDHWConsider", "AdvComboBoxCarrier_EnergySource",
                             "AdvEditCarrier_p_nQuantityFuel", "AdvDateEditCarrier_p_dFrom", "AdvDateEditCarrier_p_dTo",
                             "CheckBoxCarrier_p_bTemporalPurge", "CheckBoxCarrier_p_bkWh"})
        control<QWidget>(name)->setEnabled(carrier != nullptr);
    control<QWidget>("AdvEditCarrier_p_nClimateFactor")->setEnabled(carrier && carrier->GetbSetClimaticFactor());
    pLoadClimateFactorHint();
    if (carrier)
        pSelectComboText(control<QComboBox>("AdvComboBoxCarrier_EnergySource"), carrier->GetaEnergySourceName());

    TKXWeatherstation *station = m_survey ? m_survey->oGetWeatherStation() : nullptr;
    // A post code no station serves leaves a station without periods: none is chosen.
    control<QLineEdit>("AdvEdit_WeatherStation")
        ->setText(station && station->bHasChildren()
                      ? station->GetaName()
                      : PageHelpers::strCaption(oGetAdapter(), QStringLiteral("Text_NoStation"), kNoStation));
    auto *residentialDHW = control<QComboBox>("AdvComboBoxWB_DHW");
    residentialDHW->setCurrentIndex(carrier ? residentialDHW->findData(consider) : -1);
}

void TFrameConsumptionSurvey::pLoadClimateFactorHint()
{
    // Without a factor the entry's heating value is 0: say which factor is missing and where it goes, rather
    // than leave the user to wonder about the 0.
    auto *hint = control<QLabel>("AdvLabelCarrier_NoClimateFactor");
    auto *carrier = qobject_cast<TQDConsumptionHeating *>(m_carrier.data());
    const bool missing = carrier && !carrier->GetbSetClimaticFactor() && carrier->GetdFrom().isValid()
                         && carrier->GetnClimateFactor() == TKXCurrency();
    // The room a hidden hint keeps belongs to the entry it was shown for; another entry without a hint
    // takes none.
    if (carrier != m_hintCarrier && !missing)
        hint->clear();
    m_hintCarrier = carrier;
    if (missing) {
        const ProjectContext *context = ProjectContext::of(carrier);
        const auto *data = context ? qobject_cast<const TQDProjectData *>(context->oGetProjectData()) : nullptr;
        const QString text = PageHelpers::strCaption(oGetAdapter(), QStringLiteral("Text_NoClimateFactor"), kNoClimateFactor);
        hint->setText(text.arg(carrier->GetdFrom().toString(QStringLiteral("MM.yyyy")),
                               data ? data->GetaObjectPostCode() : QString()));
    }
    hint->setVisible(missing);
}

void TFrameConsumptionSurvey::pLoadCarrierUnit()
{
    auto *carrier = qobject_cast<TQDConsumptionHeating *>(m_carrier.data());
    QString unit;
    if (carrier)
        unit = carrier->GetbkWh() ? QStringLiteral("[kWh]") : carrier->GetaEnergySourceHiUnit();
    control<QLabel>("AdvLabelCarrier_Unit")->setText(unit);
}

void TFrameConsumptionSurvey::pLeave()
{
    TFrameQDParent::pLeave();
    for (const Section &section : m_sections)
        section.binder->commit();
    if (m_survey)
        m_survey->pSave();
}

void TFrameConsumptionSurvey::pSetReadOnly(bool readOnly)
{
    TFrameQDParent::pSetReadOnly(readOnly);
    m_xml->pSetReadOnly(readOnly);
    for (QTableWidget *grid : m_grids)
        pApplyGridStyle(grid);
}

void TFrameConsumptionSurvey::pFillEnergySources()
{
    auto *combo = control<QComboBox>("AdvComboBoxCarrier_EnergySource");
    ProjectEnergySources *project = m_survey ? ProjectEnergySources::of(m_survey) : nullptr;
    QStringList names;
    QList<QObject *> sources;
    if (project) {
        TKXEnergySources::EntryList list;
        project->pGetMasterEnergySources(list, {1, 2});
        for (const TKXEnergySources::Entry &entry : list) {
            names.append(entry.name);
            sources.append(entry.source);
        }
    }
    pFillComboFromList(combo, names, sources);
}

void TFrameConsumptionSurvey::pFillDHWChoices()
{
    auto *combo = control<QComboBox>("AdvComboBoxCarrier_p_eDHWConsider");
    if (m_residential)
        fillChoices(combo, kResidentialDHW, PageHelpers::strCaption(oGetAdapter(), QStringLiteral("Text_ResidentialDHW"), {}));
    else
        fillChoices(combo, kOtherDHW, PageHelpers::strCaption(oGetAdapter(), QStringLiteral("Text_OtherDHW"), {}));
}

// Grids.

void TFrameConsumptionSurvey::pDefineGridColumns(QTableWidget *grid)
{
    QStringList list;
    if (grid == m_grids[Areas])
        list = columns({{"Bezeichnung", 0}, {"Gebäudetyp", 340}, {"A [m²]", 80}, {"A(NGF) [m²]", 80}});
    else if (grid == m_grids[Periods])
        list = columns({{"Abrechnungszeitraum", 0}, {"Heizung", 100}, {"Warmwasser", 100}, {"Kennwert", 100}});
    else if (grid == m_grids[Carriers])
        list = columns({{"Energieträger", 0}, {"Von", 80}, {"Bis", 80}, {"Verbrauch", 80}, {"Warmwasser", 80},
                        {"Klimafaktor", 60}, {"Heizung", 80}, {"Warmwasser", 80}, {"Kennwert", 80}});
    else if (grid == m_grids[Bills])
        list = columns({{"Energieträger", 0}, {"Von", 90}, {"Bis", 90}, {"Ablesewert", 120}, {"Kennwert", 120}});
    else if (grid == m_grids[SpecialZones])
        list = columns({{"Sonderzone", 0}});
    else if (grid == m_grids[Advices])
        list = columns({{"Bau-/Anlagenteil", 200}, {"Maßnahmenbeschreibung", 0}});
    pSetGridColumns(grid, list);
    // The captions say what a column is, the tip over the header in which unit it counts.
    QString hints;
    if (grid == m_grids[Periods])
        hints = PageHelpers::strCaption(oGetAdapter(), QStringLiteral("AdvStringGrid_Periods.Hints"), kPeriodHints);
    else if (grid == m_grids[Carriers])
        hints = PageHelpers::strCaption(oGetAdapter(), QStringLiteral("AdvStringGrid_Carriers.Hints"), kCarrierHints);
    else if (grid == m_grids[Bills])
        hints = PageHelpers::strCaption(oGetAdapter(), QStringLiteral("AdvStringGrid_Bills.Hints"), kBillHints);
    const QStringList tips = hints.split(QLatin1Char('|'));
    for (int column = 1; column < grid->columnCount() && !hints.isEmpty(); ++column)
        if (QTableWidgetItem *item = grid->horizontalHeaderItem(column))
            item->setToolTip(tips.value(column - 1));
    // The pixel widths fit the fonts they were chosen for: no header is cut here, and a column that takes the
    // remaining width keeps room for a name as long as the longest the page gives where the others leave none
    // (the grid scrolls instead).
    const QFontMetrics header(grid->horizontalHeader()->font());
    const QFontMetrics cells(grid->font());
    const int margins = 2 * grid->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, grid) + 6;
    for (int column = 1; column < grid->columnCount(); ++column) {
        const QTableWidgetItem *item = grid->horizontalHeaderItem(column);
        int needed = header.horizontalAdvance(item ? item->text() : QString()) + margins;
        if (list.value(column + 1).endsWith(QLatin1String("=0")))
            needed = std::max(needed, cells.horizontalAdvance(QStringLiteral("Abrechnungszeitraum 10")) + margins);
        if (grid->columnWidth(column) < needed)
            grid->setColumnWidth(column, needed);
    }
}

void TFrameConsumptionSurvey::pUpdateGridRow(QTableWidget *grid, int row)
{
    if (row < 0)
        row = grid->rowCount() - 1;
    else
        row = grid->currentRow();
    TKXObject *object = oGetGridObject(grid, row);
    if (!object || row < 0)
        return;
    QStringList cells;
    if (auto *area = qobject_cast<TQDConsumptionArea *>(object); area && grid == m_grids[Areas]) {
        const TQDBuldingTypeBWZK *type = area->oGetBuildingType();
        cells = {area->GetaName(), type ? type->GetaBuildingType() : QString(), number(area->GetnA_X()),
                 number(area->GetnA_NGF())};
    } else if (grid == m_grids[Periods]) {
        auto *period = qobject_cast<TQDConsumptionHeating *>(object);
        cells = {period->GetaName(), number(period->GetnCharacteristicHeating()),
                 number(period->GetnCharacteristicDHW()), number(period->GetnCharacteristic())};
    } else if (grid == m_grids[Carriers]) {
        auto *entry = qobject_cast<TQDConsumptionHeating *>(object);
        const QString name = entry->GetoEnergySource() ? entry->GetaEnergySourceName()
                                                       : PageHelpers::strCaption(oGetAdapter(), QStringLiteral("Text_NoCarrier"), kNoCarrier);
        cells = {name,
                 date(entry->GetdFrom()),
                 date(entry->GetdTo()),
                 number(entry->GetnQuantityEnergy()),
                 number(entry->GetnQuantityDHW()),
                 number(entry->GetnClimateFactor()),
                 number(entry->GetnCharacteristicHeating()),
                 number(entry->GetnCharacteristicDHW()),
                 number(entry->GetnCharacteristic())};
    } else if (grid == m_grids[Bills]) {
        auto *bill = qobject_cast<TQDConsumptionElectricity *>(object);
        cells = {bill->GetaName(), date(bill->GetdFrom()), date(bill->GetdTo()), number(bill->GetnQuantityEnergy()),
                 number(bill->GetnCharacteristic())};
    } else if (grid == m_grids[SpecialZones]) {
        cells = {qobject_cast<TKXBusinessObject *>(object)->GetaName()};
    } else if (grid == m_grids[Advices]) {
        auto *advice = qobject_cast<TQDConsumptionUpgradingAdvice *>(object);
        cells = {advice->GetaUpgradingPart(), advice->GetaUpgradingAdvice()};
    }
    for (int column = 0; column < cells.size(); ++column)
        PageHelpers::pSetGridCell(grid, row, column + 1, cells[column]);
}
