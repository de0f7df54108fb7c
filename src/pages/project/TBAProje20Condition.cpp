/*
 * Builds and runs the page on which a project's building is described: conditions, geometry and
 * ground, plus the list tabs of the base class. The adapter first decides whether a building gets
 * the registered residential page or this one, then has the base class show it. On this page
 * pPrepare fills the choice lists, pLoadFromObject copies the building's values into the controls
 * through the binder, and each value the binder writes back comes round to OnWritten, which
 * refreshes what depends on it. The rule methods run after loading as well as after an edit. They
 * and the loading share bSuppressEvents, which keeps values set by code from counting as user
 * input. The climatic zone bypasses the binder and has its own fill and write methods.
 */
#include "TBAProje20Condition.h"

#include "PageBinder.h"
#include "PageCommands.h"
#include "PageClassOf.h"
#include "PageHelpers.h"
#include "ProjectContext.h"
#include "TKXObjectFactory.h"
#include "TQDBuilding.h"
#include "TQDKernelClimaticZones.h"
#include "enums/KXEnumClassesBuilding.h"
#include "enums/KXEnumClassesEnvelope.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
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

namespace {

using PageHelpers::newEdit;
using PageHelpers::newCheck;
using PageHelpers::newCombo;
using PageHelpers::newLabel;

// Holds the registered class inside a function, so it exists from the first call on, even if that
// call comes during static initialisation. The reference lets the setter assign to it; until then
// it is null.
PageClass &residentialPageHook()
{
    static PageClass pageClass = nullptr;
    return pageClass;
}

// The rows of the page in the order of its lines. The climatic zone is written by its name's key.
constexpr PageBinding kName{.control = "AdvEdit_aBezeichnungArbeitszone", .property = "aName",
    .caption = "Bezeichnung Gebäude"};
// Lists get their entries in pPrepare, not here; an entry's data is the enumeration value that
// belongs to it.
constexpr PageBinding kBuildingType{.control = "AdvComboBox_enumBuildingType", .property = "eBuildingType",
    .caption = "Gebäudetyp", .kind = FieldKind::List};
// Whole years up to what the property holds (16 bits).
constexpr PageBinding kBuildingAge{.control = "AdvEdit_iBuildingAge", .property = "iBuildingAge",
    .caption = "Baujahr Gebäude", .unit = "", .lowest = 0, .highest = 65535};
constexpr PageBinding kPrimaryEnergyBasis{.control = "AdvComboBox_enumTypeOfPrimaryEnergyFactor",
    .property = "eTypeOfPrimaryEnergyFactor", .caption = "Primärenergiefaktoren bezogen auf", .kind = FieldKind::List};
// This box switches the other rows of its group on and off, see pSimplifiedEnableRule. It is not
// added by addNamedLine because it takes row 0 of the grid.
constexpr PageBinding kSimplified{.control = "CheckBox_bApplyIfPossibleSimplifiedCalculationForNRBuilding",
    .property = "bApplyIfPossibleSimplifiedCalculationForNRBuilding",
    .caption = "Projekt nach dem vereinfachten Verfahren nach EnEV berechnen (Einzoner)", .kind = FieldKind::Box};
constexpr PageBinding kSimplifiedType{.control = "AdvComboBox_enumBuildingTypesForSimplifiedCalculation",
    .property = "eBuildingTypeForSimplifiedCalculation", .caption = "Gebäudetyp", .kind = FieldKind::List};
constexpr PageBinding kSeats{.control = "AdvEdit_iNumberOfSeatsForOffice_BuildingsWithRestaurant",
    .property = "iNumberOfSeatsForOffice_BuildingsWithRestaurant", .caption = "Anzahl Sitzplätze im Restaurant",
    .unit = "[-]", .lowest = 0, .highest = 65535};
constexpr PageBinding kShowers{.control = "CheckBox_bSchoolBuildingWithShowers", .property = "bSchoolBuildingWithShowers",
    .caption = "Duschen vorhanden", .kind = FieldKind::Box};
constexpr PageBinding kServerRoom{.control = "CheckBox_bCooledServerRoom", .property = "bCooledServerRoom",
    .caption = "Serverraum vorhanden - die Nennleistung des Gerätes für den Kältebedarf  übersteigt nicht 12 kW",
    .kind = FieldKind::Box};
// Can be edited only while both the simplified method and the server room box are ticked.
constexpr PageBinding kServerRoomArea{.control = "AdvEdit_nAreaOfCooledServerRoom", .property = "nAreaOfCooledServerRoom",
    .decimals = 1, .caption = "Fläche des gekühlten Serverraums", .unit = "[m²]"};
constexpr PageBinding kServiceArea{.control = "CheckBox_bCooledServiceArea", .property = "bCooledServiceArea",
    .caption = "gekühlte Verkaufseinrichtung, Gewerbebetrieb oder Gaststätte mit weniger als 450 m² vorhanden",
    .kind = FieldKind::Box};
// Shown only for an office with business, and then editable only with its own box and the
// simplified method ticked.
constexpr PageBinding kServiceAreaSize{.control = "AdvEdit_nAreaOfCooledServiceArea",
    .property = "nAreaOfCooledServiceArea", .decimals = 1, .caption = "gekühlte Fläche", .unit = "[m²]"};
// The derived values: shown, never written.
constexpr PageBinding kNetArea{.control = "AdvEdit_nA_NGF", .property = "nA_NGF", .decimals = 1, .when = WriteOn::Never,
    .caption = "Nettogrundfläche", .unit = "[m²]"};
constexpr PageBinding kEnvelopeArea{.control = "AdvEdit_nA", .property = "nA", .decimals = 1, .when = WriteOn::Never,
    .caption = "wärmeübertragende Umfassungsfläche", .unit = "[m²]"};
constexpr PageBinding kGrossVolume{.control = "AdvEdit_nV_e", .property = "nV_e", .decimals = 1, .when = WriteOn::Never,
    .caption = "Bruttovolumen", .unit = "[m³]"};
constexpr PageBinding kNetVolume{.control = "AdvEdit_nV", .property = "nV", .decimals = 1, .when = WriteOn::Never,
    .caption = "Nettovolumen", .unit = "[m³]"};
// No building has fewer than one storey.
constexpr PageBinding kStoreys{.control = "AdvEdit_in_G", .property = "in_G", .caption = "Anzahl der Geschosse",
    .unit = "[-]", .lowest = 1, .highest = 65535};
constexpr PageBinding kStoreyHeight{.control = "AdvEdit_nh_G", .property = "nh_g", .decimals = 2,
    .caption = "Geschosshöhe", .unit = "[m]"};
constexpr PageBinding kLength{.control = "AdvEdit_nL", .property = "nL", .decimals = 2,
    .caption = "charakteristische Länge", .unit = "[m]"};
constexpr PageBinding kWidth{.control = "AdvEdit_nB", .property = "nB", .decimals = 2,
    .caption = "charakteristische Breite", .unit = "[m]"};
constexpr PageBinding kGroundType{.control = "AdvComboBox_enumGroundType", .property = "eGroundType",
    .caption = "Wärmetechnische Eigenschaften Erdreich", .kind = FieldKind::List};
// This row and the next are open for input only with ground type 3; with another type they display
// what the building supplies.
constexpr PageBinding kLambda{.control = "AdvEdit_nLambda", .property = "nLambda", .decimals = 2,
    .caption = "Wärmeleitfähigkeit Erdreich", .unit = "[W/(m K)]"};
constexpr PageBinding kRhoc{.control = "AdvEdit_nRhoc", .property = "nRhoc", .decimals = 2,
    .caption = "volumenbez. Wärmekapazität Erdreich", .unit = "[J/(m³ K)]"};
constexpr PageBinding kWindSpeed{.control = "AdvEdit_nV2", .property = "nV2", .decimals = 2,
    .caption = "mittlere Windgeschwindigkeit in 10 m Höhe", .unit = "[m/s]"};
constexpr PageBinding kLocation{.control = "AdvComboBox_enumLocation", .property = "eLocation",
    .caption = "Lage Windabschirmung", .kind = FieldKind::List};
constexpr PageBinding kShielding{.control = "AdvEdit_nf_w", .property = "nf_w", .decimals = 2,
    .caption = "Windabschirmfaktor", .unit = "[-]"};

// Loading and the watch for edits both walk this table. A row that a tab builder adds but that is
// absent here would appear on the page without a value and would not switch the save buttons on.
// The climatic zone is left out because its list shows names while the building keeps keys.
const PageBinding kBindings[] = {kName,         kBuildingType,  kBuildingAge,  kPrimaryEnergyBasis, kSimplified,
                                 kSimplifiedType, kSeats,       kShowers,      kServerRoom,      kServerRoomArea,
                                 kServiceArea,  kServiceAreaSize, kNetArea,     kEnvelopeArea,    kGrossVolume,
                                 kNetVolume,    kStoreys,       kStoreyHeight, kLength,          kWidth,
                                 kGroundType,   kLambda,        kRhoc,         kWindSpeed,       kLocation,
                                 kShielding};

// The constructor disables these fields once, and no rule enables them again.
const PageBinding kDerived[] = {kNetArea, kEnvelopeArea, kGrossVolume, kNetVolume};

// Ground type and location whose values the user gives.
constexpr int kUserValues = 3;

// Makes a titled group and hands its grid back through the second parameter. Each call replaces
// that pointer, so a group's lines must be added before the next group is made. The group has no
// parent until a layout takes it.
QGroupBox *newGroup(const QString &caption, QGridLayout *&grid)
{
    auto *group = new QGroupBox(caption);
    group->setObjectName(PageHelpers::strGroupName(caption));
    grid = new QGridLayout(group);
    return group;
}

// The names of a line's labels: the prefix and the control's name after its kind (Label_<property>,
// LabelUnit_<property>), under which the language holds their translations.
QString labelName(const char *control, const char *prefix = "Label_")
{
    // Cuts at the first underscore only: "AdvEdit_nA_NGF" gives "nA_NGF" and so "Label_nA_NGF".
    // Without an underscore indexOf returns -1, the cut starts at 0 and the whole name is kept.
    // lineOf finds the labels again by the same names, so both must go through this function.
    const QString name = QLatin1String(control);
    return QLatin1String(prefix) + name.mid(name.indexOf(QLatin1Char('_')) + 1);
}

// A box that was not found counts as not ticked.
bool bTicked(const QCheckBox *box)
{
    return box && box->isChecked();
}

// Accepts null because the callers look their controls up by name and pass the result on
// unchecked.
void enable(QWidget *control, bool on)
{
    if (control)
        control->setEnabled(on);
}

void setShown(QWidget *control, bool on)
{
    if (control)
        control->setVisible(on);
}

} // namespace

// ---- adapter ------------------------------------------------------------------------------------------

TBAProje20Condition::TBAProje20Condition(QObject *owner) : PageAdapterOf(owner)
{
}

void TBAProje20Condition::pInit()
{
    PageAdapterOf::pInit();
    m_residential = nullptr;
    m_nonResidential = nullptr;
}

// The remembered pages are dropped before the base class finishes, so oGetPage already returns
// null while it does.
void TBAProje20Condition::pDone()
{
    m_residential = nullptr;
    m_nonResidential = nullptr;
    PageAdapterOf::pDone();
}

// The class is shared by all adapters of this type. Setting it does not touch an open page; it
// counts from the next pShow of a building in a residential project.
void TBAProje20Condition::SetResidentialPageClass(PageClass pageClass)
{
    residentialPageHook() = pageClass;
}

PageClass TBAProje20Condition::residentialPageClass()
{
    return residentialPageHook();
}

// Returns the page last kept for non-residential projects, which need not be the one in the frame;
// callers that need the visible page must compare, as pCertificationModeChanged does.
TFrameProje20Condition *TBAProje20Condition::oGetPage() const
{
    return qobject_cast<TFrameProje20Condition *>(m_nonResidential.data());
}

// For a building the order matters: choose the page class, remove an open page of the other kind,
// let the base class show the object, then remember the page that resulted. Other objects go
// straight to the base class.
void TBAProje20Condition::pShow(TKXObject *object)
{
    if (qobject_cast<TQDBuilding *>(object)) {
        // A factory that is no ProjectContext gives null here, and the project is then treated as
        // non-residential.
        const auto *context = dynamic_cast<const ProjectContext *>(oGetFactory());
        const bool residential = context && context->bIsResidentalProject();
        QPointer<QObject> &kept = residential ? m_residential : m_nonResidential;
        SetPageClass(residential ? residentialPageClass() : pageClassOf<TFrameProje20Condition>());
        if (residential && !residentialPageClass())
            qWarning("building page: no residential building page is registered");
        // The adapter holds one page at a time: a page of the other kind gives way (a project keeps its
        // kind while it is open, so this happens only when the adapter serves another project).
        PageView *open = oGetFrame();
        // Compares with the page remembered for the wanted kind. If a non-residential page is open
        // and a residential project comes up, m_residential is still null, the two differ and the
        // open page goes. Showing another building of the same kind finds them equal and keeps the
        // page.
        if (open && open->pageObject() != kept.data()) {
            // Leaving comes before freeing because pLeave commits what is still in the fields;
            // afterwards that input would be lost. It is skipped when the page is not active or
            // has no object to write to.
            if (bActive() && oGetObject())
                open->pLeave();
            pFreePage();
        }
        PageAdapterOf::pShow(object);
        // Remembers the page whether it was just made or used again, since the next call compares
        // against it.
        if (PageView *page = oGetFrame())
            kept = page->pageObject();
        return;
    }
    PageAdapterOf::pShow(object);
}

void TBAProje20Condition::pCertificationModeChanged()
{
    // The rule applies only if this page is the one in the frame; a residential page there is left
    // alone. The cast is dynamic because the frame is known here only as a PageView.
    if (TFrameProje20Condition *page = oGetPage(); page && page == dynamic_cast<TFrameProje20Condition *>(oGetFrame()))
        page->pApplyCertificateRule();
}

// ---- page ---------------------------------------------------------------------------------------------

QList<QWidget *> TFrameProje20Condition::addNamedLine(QGridLayout *grid, const PageBinding &row)
{
    QWidget *control = PageHelpers::oNewControl(row);
    // An empty QGridLayout already reports one row, so the first line added this way lands in row
    // 1, the next in row 2. Row 0 stays free for a heading or a leading check box.
    const int at = grid->rowCount();
    // A check box has no separate title or unit label and spans the three columns that other lines
    // use for title, control and unit.
    if (row.kind == FieldKind::Box) {
        grid->addWidget(control, at, 0, 1, 3);
        return {control};
    }
    auto *title = new QLabel(QString::fromUtf8(row.caption));
    title->setObjectName(labelName(row.control));
    grid->addWidget(title, at, 0);
    grid->addWidget(control, at, 1);
    // Both a null and an empty unit mean no unit label; the building age uses the empty one.
    if (row.unit && *row.unit) {
        auto *unit = new QLabel(QString::fromUtf8(row.unit));
        unit->setObjectName(labelName(row.control, "LabelUnit_"));
        grid->addWidget(unit, at, 2);
        return {title, control, unit};
    }
    return {title, control};
}


// The tabs are built before anything is connected, because the connections look up controls by
// name. The save action must also exist before pSetSaveEnabled is first called.
TFrameProje20Condition::TFrameProje20Condition(QWidget *parent, TKXBAObject *adapter)
    : TFrameQDParent(parent, adapter), m_binder(new PageBinder(this, &bSuppressEvents))
{
    pOpenInParent(parent, "FrameProje20Condition");

    const PageCommands::SaveCommand save = PageCommands::oNewSaveCommand(this, QStringLiteral("Action_BuildingPost"));
    m_post = save.action;
    m_popup = save.popup;
    m_postItem = save.item;
    // The action also saves the building, whereas the buttons on the tool bars only write the
    // fields into it through pPostField.
    connect(m_post, &QAction::triggered, this, &TFrameProje20Condition::pPost);

    QTabWidget *pager = oGetPager();
    // The residential page shares the first tab's name with its own caption; this page's caption has a line of its own.
    pager->setTabText(0, PageHelpers::strCaption(oGetAdapter(), QStringLiteral("Text_FirstTab"),
                                                 QStringLiteral("Randbedingungen Gebäude")));
    buildConditionTab(oGetFirstTabContent());
    auto *geometry = new QWidget;
    geometry->setObjectName(QStringLiteral("AdvOfficePage_Geometry"));
    buildGeometryTab(geometry);
    pager->addTab(geometry, QStringLiteral("Geometrie"));
    auto *ground = new QWidget;
    ground->setObjectName(QStringLiteral("AdvOfficePage_Ground"));
    buildGroundTab(ground);
    pager->addTab(ground, QStringLiteral("unterer Gebäudeabschluss"));
    buildListTabs();

    for (const PageBinding &row : kDerived)
        enable(oControlOf<QLineEdit>(this, row), false);
    pSetSaveEnabled(false);

    connect(m_binder, &PageBinder::written, this, &TFrameProje20Condition::OnWritten);
    connectSaveState();
    // The building is read when the button is clicked, not captured here, so one connection serves
    // every building the page loads.
    connect(control<QToolButton>("SpeedButton_ClimaticZoneParameters"), &QToolButton::clicked, this, [this] {
        if (TQDBuilding *building = m_building)
            building->pEditClimaticZone();
    });
    // The rules of the check boxes follow their state, whoever set it.
    for (const PageBinding &row : {kSimplified, kServerRoom, kServiceArea})
        connect(oControlOf<QCheckBox>(this, row), &QCheckBox::toggled, this, &TFrameProje20Condition::pSimplifiedEnableRule);
}

TFrameProje20Condition::~TFrameProje20Condition()
{
    // Raised before the child widgets are destroyed, so that handlers which test the flag ignore
    // signals caused by the teardown.
    bSuppressEvents = true;
}

// Makes one bar per tab. Its save button joins m_saveButtons, so the buttons of all tabs go on and
// off together.
QWidget *TFrameProje20Condition::toolBar(QWidget *tab, const char *postName, const char *menuName)
{
    auto *bar = new QToolBar(tab);
    bar->setObjectName(QStringLiteral("AdvToolBar_") + tab->objectName());
    auto *post = new QToolButton(bar);
    post->setObjectName(QLatin1String(postName));
    post->setText(QStringLiteral("Speichern"));
    // The button must not take the focus. Otherwise pressing it would make the edited field lose
    // focus, eventFilter would disable the button and the click would not complete.
    post->setFocusPolicy(Qt::NoFocus);
    connect(post, &QToolButton::clicked, this, &TFrameProje20Condition::pPostField);
    bar->addWidget(post);
    m_saveButtons.append(post);
    auto *menu = new QToolButton(bar);
    menu->setObjectName(QLatin1String(menuName));
    menu->setText(QStringLiteral("Menü"));
    menu->setFocusPolicy(Qt::NoFocus);
    connect(menu, &QToolButton::clicked, this, [this] { m_popup->popup(QCursor::pos()); });
    bar->addWidget(menu);
    return bar;
}

void TFrameProje20Condition::buildConditionTab(QWidget *tab)
{
    auto *layout = new QVBoxLayout(tab);
    // The bar is named after the tab itself but laid out inside the tab's content widget.
    layout->addWidget(toolBar(oGetFirstTab(), "AdvToolBarButton_Post", "AdvToolBarButton_popUp"));

    QGridLayout *grid = nullptr;
    QGroupBox *general = newGroup(QStringLiteral(" Allgemein "), grid);
    for (const PageBinding &row : {kName, kBuildingType, kBuildingAge})
        addNamedLine(grid, row);
    layout->addWidget(general);

    QGroupBox *climate = newGroup(QStringLiteral(" Klima "), grid);
    m_climaticZone = newCombo("AdvComboBox_enumClimaticZone");
    auto *parameters = new QToolButton;
    parameters->setObjectName(QStringLiteral("SpeedButton_ClimaticZoneParameters"));
    parameters->setText(QStringLiteral("…"));
    // Read once and kept, because adding the label raises the row count; asking again for the list
    // would put it one row lower. The button goes to column 3, since column 2 belongs to the
    // units.
    const int zoneLine = grid->rowCount();
    grid->addWidget(newLabel("Label_enumClimaticZone", QStringLiteral("Klimazone")), zoneLine, 0);
    grid->addWidget(m_climaticZone, zoneLine, 1);
    grid->addWidget(parameters, zoneLine, 3);
    addNamedLine(grid, kPrimaryEnergyBasis);
    layout->addWidget(climate);

    QGroupBox *simplified = newGroup(QStringLiteral("vereinfachtes Verfahren nach EnEV Anlage 2 Nummer 3"), grid);
    // The box heads the group's first line.
    PageHelpers::oAddFieldLine(grid, 0, kSimplified);
    for (const PageBinding &row : {kSimplifiedType, kSeats, kShowers, kServerRoom, kServerRoomArea, kServiceArea,
                                   kServiceAreaSize})
        addNamedLine(grid, row);
    layout->addWidget(simplified);
    layout->addStretch();
}

// The derived areas and volumes stand here next to the values the user enters: storeys, storey
// height, length and width.
void TFrameProje20Condition::buildGeometryTab(QWidget *tab)
{
    auto *layout = new QVBoxLayout(tab);
    layout->addWidget(toolBar(tab, "AdvToolBarButton_Post1", "AdvToolBarButton2"));

    QGridLayout *grid = nullptr;
    QGroupBox *areas = newGroup(QStringLiteral("Flächen"), grid);
    for (const PageBinding &row : {kNetArea, kEnvelopeArea})
        addNamedLine(grid, row);
    layout->addWidget(areas);

    QGroupBox *volumes = newGroup(QStringLiteral("Volumina"), grid);
    for (const PageBinding &row : {kGrossVolume, kNetVolume, kStoreys, kStoreyHeight})
        addNamedLine(grid, row);
    layout->addWidget(volumes);

    QGroupBox *sizes = newGroup(QStringLiteral("Maße"), grid);
    for (const PageBinding &row : {kLength, kWidth})
        addNamedLine(grid, row);
    layout->addWidget(sizes);
    layout->addStretch();
}

void TFrameProje20Condition::buildGroundTab(QWidget *tab)
{
    auto *layout = new QVBoxLayout(tab);
    layout->addWidget(toolBar(tab, "AdvToolBarButton_PostUG", "AdvToolBarButton3"));
    QGridLayout *grid = nullptr;
    QGroupBox *ground = newGroup(QStringLiteral("Randbedingungen DIN EN ISO 13370"), grid);
    QLabel *heading = newLabel("Label_GroundHeading",
                               QStringLiteral("Randbedingungen des Gebäudes für die Berechnung der Wärmeübertragung über das "
                                              "Erdreich gemäß DIN EN ISO 13370. Bei der Berechnung ausschließlich mit "
                                              "Temperaturkorrekturfaktoren sind hier keine Angaben notwendig"));
    heading->setWordWrap(true);
    // The heading fills row 0 across all three columns; the named lines follow from row 1.
    grid->addWidget(heading, 0, 0, 1, 3);
    for (const PageBinding &row : {kGroundType, kLambda, kRhoc, kWindSpeed, kLocation, kShielding})
        addNamedLine(grid, row);
    layout->addWidget(ground);
    layout->addStretch();
}

void TFrameProje20Condition::connectSaveState()
{
    // A change makes the building worth saving; leaving the field (which writes it) ends that.
    const auto changed = [this] {
        // Loading and the rules change fields too, but with the flag up, so they do not make the
        // building look edited.
        if (!bSuppressEvents)
            pSetSaveEnabled(true);
    };
    QList<QWidget *> fields;
    // The fields are looked up by their control names, and one that is not on the page is passed
    // over.
    for (const PageBinding &binding : kBindings)
        if (QWidget *field = findChild<QWidget *>(QLatin1String(binding.control)))
            fields.append(field);
    fields.append(m_climaticZone);
    PageCommands::pConnectUserEdits(fields, this, changed, this);
    // The climatic zone is complete once chosen.
    pOnUserChoice(m_climaticZone, [this] { pWriteClimaticZone(); });
}

// Treats loss of focus as the end of an edit. A popup, such as a list dropping down or a context
// menu, also takes the focus, but the user has not left the field then, so that reason is
// excluded. The zone is written here by hand because the binder does not know it. The event is
// always passed on.
bool TFrameProje20Condition::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut && !bSuppressEvents
        && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason) {
        if (watched == m_climaticZone)
            pWriteClimaticZone();
        pSetSaveEnabled(false);
    }
    return TFrameQDParent::eventFilter(watched, event);
}

void TFrameProje20Condition::pSetSaveEnabled(bool enabled)
{
    for (QToolButton *button : std::as_const(m_saveButtons))
        button->setEnabled(enabled);
    m_post->setEnabled(enabled);
}

// Asks for the page's current object, while m_building is the one loaded last. Null when the
// object is not a building.
TQDBuilding *TFrameProje20Condition::oGetBuilding() const
{
    return qobject_cast<TQDBuilding *>(oGetBusinessObject());
}

// Fills the lists and must run before the values are loaded, since a value can only be selected
// once its entry exists. Clearing and filling move the current index, hence the raised flag. The
// flag gets its earlier value back on every way out.
void TFrameProje20Condition::pPrepare()
{
    const QScopedValueRollback quiet(bSuppressEvents, true);
    TFrameQDParent::pPrepare();
    TQDBuilding *building = oGetBuilding();
    if (!building)
        return;
    pFillClimaticZones();
    m_enums.pCreate<TQDTypeOfPrimaryEnergyFactor, TQDBuildingType, TQDGroundType, TQDLocation,
                    TQDBuildingTypesForSimplifiedCalculation>(nullptr, building->oGetLanguage());
    const std::pair<const PageBinding &, TKXEnumObject *> combos[] = {
        {kPrimaryEnergyBasis, m_enums.oGet<TQDTypeOfPrimaryEnergyFactor>()},
        {kBuildingType, m_enums.oGet<TQDBuildingType>()},
        {kGroundType, m_enums.oGet<TQDGroundType>()},
        {kLocation, m_enums.oGet<TQDLocation>()},
        {kSimplifiedType, m_enums.oGet<TQDBuildingTypesForSimplifiedCalculation>()},
    };
    for (const auto &[row, values] : combos) {
        auto *combo = oControlOf<QComboBox>(this, row);
        if (!combo)
            continue;
        // Cleared even if there is no enumeration, so that entries from an earlier building do not
        // remain.
        combo->clear();
        if (values)
            pFillComboFromEnum(combo, values);
    }
    pPrepareLists();
}

void TFrameProje20Condition::pFillClimaticZones()
{
    m_climaticZone->clear();
    TQDBuilding *building = oGetBuilding();
    TQDKernelClimaticZones *zones = building ? building->oGetClimaticZones() : nullptr;
    if (!zones)
        return;
    int selected = -1;
    for (const QString &line : zones->zones()) {
        // A line reads key=name: "A1=Nord" gives position 2, key "A1" and name "Nord". Without an
        // equals sign the position is -1; left(-1) and mid(0) both return the whole line, which
        // then serves as key and name.
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // The count before adding is the index the new entry will get. If several lines have the
        // building's key, the first is selected.
        if (line.left(equals) == building->GetaClimaticZoneID() && selected < 0)
            selected = m_climaticZone->count();
        m_climaticZone->addItem(line.mid(equals + 1));
    }
    // With no match this is -1, and the list shows no choice instead of its first entry.
    m_climaticZone->setCurrentIndex(selected);
}

// Runs on a choice and again when the list loses focus, so the same key may be set twice in a row.
void TFrameProje20Condition::pWriteClimaticZone()
{
    TQDBuilding *building = m_building;
    if (!building)
        return;
    TQDKernelClimaticZones *zones = building->oGetClimaticZones();
    // Without a choice the key is empty; of two zones of one name the later one counts.
    const QString key = zones && m_climaticZone->currentIndex() >= 0 ? zones->strGetZoneID(m_climaticZone->currentText())
                                                                       : QString();
    building->SetaClimaticZoneID(key);
}

void TFrameProje20Condition::pLoadFromObject()
{
    TQDBuilding *building = oGetBuilding();
    // Set before anything else because the rules below read m_building, not the page's object.
    m_building = building;
    if (!building)
        return;
    pShowTransparentConstructions();
    {
        const QScopedValueRollback quiet(bSuppressEvents, true);
        // The values come first: the enable rule reads the check boxes, which must already show
        // this building's state.
        m_binder->load(building, kBindings);
        pApplyCertificateRule();
        pGroundTypeRule();
        pLocationRule();
        // Called directly although the boxes' toggled signals lead here too: a box that has the
        // same state for the new building as for the previous one emits nothing.
        pSimplifiedEnableRule();
        pSimplifiedVisibilityRule();
    }
    pSetSaveEnabled(false);
    pLoadProfiles();
    pLoadEnergySources();
}

// The commit writes input from a field that has not lost focus yet.
void TFrameProje20Condition::pLeave()
{
    TFrameQDParent::pLeave();
    m_binder->commit();
}

void TFrameProje20Condition::pPostField()
{
    // Leaving the field in focus writes it, as a click elsewhere would.
    if (QWidget *focused = QApplication::focusWidget(); focused && isAncestorOf(focused))
        if (QWidget *next = focused->nextInFocusChain())
            next->setFocus(Qt::TabFocusReason);
    // Also covers the case where no field of this page had the focus and nothing was moved above.
    m_binder->commit();
    pSetSaveEnabled(false);
}

// The fields are written into the building before it is saved; the other way round the last input
// would be missing from what is saved.
void TFrameProje20Condition::pPost()
{
    pPostField();
    if (TQDBuilding *building = m_building)
        building->pSave();
    pSetSaveEnabled(false);
}

// Handles the knock-on effects of a value the binder has just written, so the building already has
// it when the rules ask. Widgets without a row are ignored, and rows not named below have no
// effect on others.
void TFrameProje20Condition::OnWritten(QWidget *written)
{
    const PageBinding *row = m_binder->rowOf(written);
    if (!row)
        return;
    if (*row == kGroundType) {
        pGroundTypeRule();
    } else if (*row == kLocation) {
        pLocationRule();
    } else if (*row == kSimplifiedType) {
        pSimplifiedVisibilityRule();
    } else if (*row == kSimplified) {
        TQDBuilding *building = m_building;
        // With no type chosen the index is -1, and currentData().toInt() would yield 0. The index
        // test keeps that 0 from being written as if it were a chosen type.
        auto *type = oControlOf<QComboBox>(this, kSimplifiedType);
        // Turned on: the chosen type again, which gives the zone its profile.
        if (building && bTicked(qobject_cast<QCheckBox *>(written)) && type->currentIndex() >= 0)
            building->SeteBuildingTypeForSimplifiedCalculation(type->currentData().toInt());
        pSimplifiedVisibilityRule();
    } else if (*row == kServerRoom) {
        // Reads the area back from the building after its box has changed. Whether the field is
        // enabled is settled separately by the box's toggled signal.
        m_binder->reload(oControlOf<QLineEdit>(this, kServerRoomArea));
    } else if (*row == kServiceArea) {
        m_binder->reload(oControlOf<QLineEdit>(this, kServiceAreaSize));
    }
}

void TFrameProje20Condition::pApplyCertificateRule()
{
    TQDBuilding *building = m_building;
    auto *basis = oControlOf<QComboBox>(this, kPrimaryEnergyBasis);
    if (!building || !basis)
        return;
    // Reloading and selecting the first entry below are not the user's doing and must not switch
    // saving on.
    const QScopedValueRollback quiet(bSuppressEvents, true);
    const bool certificate = building->bIsCertificationMode();
    basis->setEnabled(!certificate);
    // The building reads the first basis in certificate mode and its own choice otherwise.
    m_binder->reload(basis);
    if (certificate && basis->count() > 0)
        basis->setCurrentIndex(0);
}

// With type 3 both fields are open and show the user's values; with type 1, for instance, they are
// locked and show the values for that type. The reload is needed on each change because the same
// properties then read differently.
void TFrameProje20Condition::pGroundTypeRule()
{
    TQDBuilding *building = m_building;
    if (!building)
        return;
    // Outside the user's own values the building reads the standard values of its ground type.
    const bool own = building->GeteGroundType() == kUserValues;
    for (const PageBinding &row : {kLambda, kRhoc}) {
        auto *edit = oControlOf<QLineEdit>(this, row);
        m_binder->reload(edit);
        enable(edit, own);
    }
}

// Works like the ground type rule, for the shielding factor: open for input at location 3,
// otherwise locked and showing what the building returns.
void TFrameProje20Condition::pLocationRule()
{
    TQDBuilding *building = m_building;
    if (!building)
        return;
    auto *edit = oControlOf<QLineEdit>(this, kShielding);
    m_binder->reload(edit);
    enable(edit, building->GeteLocation() == kUserValues);
}

// Only enables and disables; hiding is left to pSimplifiedVisibilityRule. With the method on, the
// server room ticked and the service area not, the first area is open and the second locked. With
// the method off both are locked, whatever their boxes say.
void TFrameProje20Condition::pSimplifiedEnableRule()
{
    const bool on = bTicked(oControlOf<QCheckBox>(this, kSimplified));
    for (const PageBinding &row : {kSimplifiedType, kSeats, kShowers, kServerRoom, kServiceArea})
        enable(oControlOf<QWidget>(this, row), on);
    enable(oControlOf<QLineEdit>(this, kServerRoomArea), on && bTicked(oControlOf<QCheckBox>(this, kServerRoom)));
    enable(oControlOf<QLineEdit>(this, kServiceAreaSize), on && bTicked(oControlOf<QCheckBox>(this, kServiceArea)));
}

// Collects title, control and unit of a line by name and leaves out what does not exist; for a
// check box only the control remains. This lets a line be hidden without gaps or stray labels.
QList<QWidget *> TFrameProje20Condition::lineOf(const PageBinding &row) const
{
    QList<QWidget *> line;
    for (QWidget *widget : {control<QWidget>(qPrintable(labelName(row.control))), oControlOf<QWidget>(this, row),
                            control<QWidget>(qPrintable(labelName(row.control, "LabelUnit_")))})
        if (widget)
            line << widget;
    return line;
}

// The building decides from its simplified type which extra questions apply. A whole line is
// hidden for fields with labels, a single control for the check boxes. The server room rows are
// not touched here and stay visible for each type.
void TFrameProje20Condition::pSimplifiedVisibilityRule()
{
    TQDBuilding *building = m_building;
    if (!building)
        return;
    const bool restaurant = building->GetIsSimplifiedRestaurant();
    for (QWidget *widget : lineOf(kSeats))
        setShown(widget, restaurant);
    setShown(oControlOf<QWidget>(this, kShowers), building->GetIsSimplifiedSchool());
    const bool business = building->GetIsSimplifiedOfficeWithBusiness();
    setShown(oControlOf<QWidget>(this, kServiceArea), business);
    for (QWidget *widget : lineOf(kServiceAreaSize))
        setShown(widget, business);
}

#include "moc_TBAProje20Condition.cpp"
