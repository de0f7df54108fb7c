// The tab "Speicher" of the heating and hot-water unit page: the unit's storage with its commands and inputs.

#include "TBAGener61HeatingGU.h"

#include "ClassIdentity.h"
#include "NameValueCodec.h"
#include "PageHelpers.h"
#include "PageBinder.h"
#include "PageCommands.h"
#include "PageListTab.h"
#include "TQDGenerationUnit.h"
#include "TQDStorage.h"
#include "TechnicsPageHelpers.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

using namespace TechnicsPages;

namespace {

// " Allgemein".
constexpr PageBinding kStorageName{.control = "AdvEdit_aNameStorage", .property = "aName",
    .caption = "Bezeichnung Speicher"};
// The kind of hot-water storage is the page's own: the kind chosen sets the storage's values.
constexpr PageBinding kDHWStorageType{.control = "AdvComboBox_eDHWStorageType", .property = nullptr,
    .caption = "Art Trinkwarmwasserspeicher", .kind = FieldKind::List};
// Its line is visible only under kind 2 with the standard volume ticked; pShowElectricStorageType
// decides that from the chosen kind and the storage's bV_s.
constexpr PageBinding kElectricStorageType{.control = "AdvComboBox_eDHWElectricStorageType",
    .property = "eDHWElectricStorageType", .caption = "Art Trinkwarmwasserspeicher elektrisch",
    .kind = FieldKind::List};
constexpr PageBinding kStorageAge{.control = "AdvEdit_iAgeStorage", .property = "iAgeStorage",
    .caption = "Baujahr Speicher", .lowest = 0, .highest = 9999};
constexpr PageBinding kPositioning{.control = "AdvComboBox_ePositioningType", .property = "ePositioningType",
    .caption = "Aufstellung des Speichers", .kind = FieldKind::List};
constexpr PageBinding kSameRoom{.control = "CheckBox_bStorageGeneratorSameRoom", .property = "bStorageGeneratorSameRoom",
    .caption = "Speicher und Erzeuger im selben Raum", .kind = FieldKind::Box};
constexpr PageBinding kCirculationPump{.control = "CheckBox_bCirculatoinPump", .property = "bCirculationPump",
    .caption = "separate Umwälzpumpe notwendig", .kind = FieldKind::Box};

// "Randbedingungen".
constexpr PageBinding kStorageAmbient{.control = "AdvComboBox_eAmbientType", .property = "eAmbientType",
    .caption = "Umgebung Aufstellort", .kind = FieldKind::List};
// This list holds the zones of the building, not the values of an enumeration, so
// pStorageGridClicked fills it anew for each storage shown, before the stored zone is loaded.
constexpr PageBinding kStorageZone{.control = "AdvComboBox_StorageZone", .property = "aAmbientZone",
    .caption = "Auswahl Zone", .kind = FieldKind::List};
constexpr PageBinding kStorageAnnual{.control = "AdvEdit_nTheta_i_Annual", .property = "nTheta_i_Annual", .decimals = 2,
    .caption = "Umgebungstemperatur (Jahreswert)", .unit = "[°C]"};
// A standard value: its box above its own value's line.
struct StandardLine
{
    PageBinding box;
    PageBinding edit;
};
constexpr StandardLine kStandby{
    {.control = "CheckBox_bq_B_s", .property = "bq_B_s", .caption = "Standard Bereitschaftswärmeverlust",
        .kind = FieldKind::Box},
    {.control = "AdvEdit_nq_B_s", .property = "nq_B_s", .decimals = 2, .caption = "Bereitschafts-Wärmeverlust",
        .unit = "[kWh/d]"}};
constexpr StandardLine kSolarStandby{
    {.control = "CheckBox_bUA_sb_s", .property = "bUA_sb_s", .caption = "Standard Bw-verl. Sol-Speicher",
        .kind = FieldKind::Box},
    {.control = "AdvEdit_nUA_sb_s", .property = "nUA_sb_s", .decimals = 2,
        .caption = "Bereitschafts-Wärmeverlustrate Solarspeicher", .unit = "[W/K]"}};
// The box of this pair has a second effect: bV_s also decides whether the electric storage type is
// shown, so pStorageWritten reacts to it.
constexpr StandardLine kVolume{
    {.control = "CheckBox_bV_s", .property = "bV_s", .caption = "Standard Speichernenninhalt", .kind = FieldKind::Box},
    {.control = "AdvEdit_nV_s", .property = "nV_s", .decimals = 2, .caption = "Speicher-Nenninhalt", .unit = "[l]"}};
constexpr StandardLine kSolarVolume{
    {.control = "CheckBox_bV_s_sol", .property = "bV_s_sol", .caption = "Standard Volumen Solarteil",
        .kind = FieldKind::Box},
    {.control = "AdvEdit_nV_s_sol", .property = "nV_s_sol", .decimals = 2, .caption = "Volumen Solarteil",
        .unit = "[l]"}};
constexpr StandardLine kAuxiliaryVolume{
    {.control = "CheckBox_bV_s_aux", .property = "bV_s_aux", .caption = "Standard Volumen Bereitschaftsteil",
        .kind = FieldKind::Box},
    {.control = "AdvEdit_nV_s_aux", .property = "nV_s_aux", .decimals = 2, .caption = "Volumen Bereitschaftsteil",
        .unit = "[l]"}};
constexpr StandardLine kPumpPower{
    {.control = "CheckBox_bP_Pumpe", .property = "bP_pumpe", .caption = "Standard Nennleistungsaufnahme Pumpe",
        .kind = FieldKind::Box},
    {.control = "AdvEdit_nP_Pumpe", .property = "nP_Pumpe", .decimals = 2, .caption = "Nennleistungsaufnahme der Pumpe",
        .unit = "[W]"}};
// The order here is the order of the lines in "Randbedingungen". Each entry takes two rows below
// the three for ambient, zone and annual temperature: kStandby gets rows 3 and 4, kSolarStandby 5
// and 6, and so on to kPumpPower in 13 and 14.
const StandardLine kStandardLines[] = {kStandby, kSolarStandby, kVolume, kSolarVolume, kAuxiliaryVolume, kPumpPower};

// "Geometrie".
constexpr PageBinding kAdoptGeometry{.control = "CheckBox_bAdoptGeometryStorage", .property = "bAdoptGeometry",
    .caption = "Geometrieeingaben aus Erzeugereinheit", .kind = FieldKind::Box};
constexpr PageBinding kLength{.control = "AdvEdit_nL_storage", .property = "nL", .decimals = 2,
    .caption = "Länge (charakteristisch)", .unit = "[m]"};
constexpr PageBinding kWidth{.control = "AdvEdit_nB_storage", .property = "nB", .decimals = 2,
    .caption = "Breite (charakteristisch)", .unit = "[m]"};
constexpr PageBinding kStoreyHeight{.control = "AdvEdit_nh_G_storage", .property = "nh_G", .decimals = 2,
    .caption = "Geschosshöhe (charakteristisch)", .unit = "[m]"};
constexpr PageBinding kStoreys{.control = "AdvEdit_in_G_storage", .property = "in_G",
    .caption = "Geschosse (charakteristisch)", .unit = "[-]", .lowest = 0, .highest = 999};
const PageBinding kGeometryRows[] = {kAdoptGeometry, kLength, kWidth, kStoreyHeight, kStoreys};

// The table drives loading, enabling, clearing and change tracking alike. A field missing here
// would stay closed, because closedLine disables it and pEnableStorageControls opens only what the
// table names. The kind of hot-water storage has no property to bind, so each of those places
// handles it separately.
const PageBinding kStorageBindings[] = {
    kStorageName,     kElectricStorageType, kStorageAge,        kPositioning,         kSameRoom,
    kCirculationPump, kStorageAmbient,      kStorageZone,       kStorageAnnual,       kStandby.box,
    kStandby.edit,    kSolarStandby.box,    kSolarStandby.edit, kVolume.box,          kVolume.edit,
    kSolarVolume.box, kSolarVolume.edit,    kAuxiliaryVolume.box, kAuxiliaryVolume.edit, kPumpPower.box,
    kPumpPower.edit,  kAdoptGeometry,       kLength,            kWidth,               kStoreyHeight,
    kStoreys,
};

// Each box is listed with the edits that depend on it. The last entry shows that one box may
// govern several: the geometry box covers length, width, storey height and storeys.
const StandardPair kStoragePairs[] = {
    {kStandby.box.control, {kStandby.edit.control}},
    {kSolarStandby.box.control, {kSolarStandby.edit.control}},
    {kVolume.box.control, {kVolume.edit.control}},
    {kSolarVolume.box.control, {kSolarVolume.edit.control}},
    {kAuxiliaryVolume.box.control, {kAuxiliaryVolume.edit.control}},
    {kPumpPower.box.control, {kPumpPower.edit.control}},
    {kAdoptGeometry.control, {kLength.control, kWidth.control, kStoreyHeight.control, kStoreys.control}},
};

const QStringList kStorageColumns = {QStringLiteral("3"), QStringLiteral(" =25"), QStringLiteral("Bezeichnung=0"),
                                     QStringLiteral("Nenninhalt=120")};

// The line of a storage's field: closed until a storage is shown.
FieldLine closedLine(QGridLayout *grid, int at, const PageBinding &row)
{
    // The returned line gives the caller the input as well as its companions, so that whole lines
    // can later be shown or hidden together. The input opens when pEnableStorageControls(true)
    // runs.
    const FieldLine line = oAddFieldLine(grid, at, row);
    line.control->setEnabled(false);
    return line;
}

// Finds the unit's storage list by going through its direct children and taking the first whose
// class is TQDStorages itself. The result is null for a null unit and for a unit without such a
// list, so each caller has to allow for that.
TKXDBObject *storageListOf(TKXDBObject *unit)
{
    if (unit)
        for (TKXDBObject *child : unit->children())
            if (bIsExactlyA<TQDStorages>(child))
                return child;
    return nullptr;
}

} // namespace

// Builds the tab in two stages: first the widgets, then the binder, the pairs and the list
// controller that work on them. The second stage finds the inputs with findChild on this page, so
// the tab must already be a descendant of the page and every group must be in its layout before
// that stage begins.
void TFrameGener61HeatingGU::buildStorageTab(QWidget *tab)
{
    auto *tabLayout = new QVBoxLayout(tab);
    m_storageInsert = oNewAction(this, "Action_StorageInsert", QStringLiteral("Neu"), false);
    m_storagePost = oNewAction(this, "Action_StoragePost", QStringLiteral("Speichern"), false);
    m_storageDelete = oNewAction(this, "Action_StorageDelete", QStringLiteral("Löschen"), false);
    auto *panel = new QGroupBox(QStringLiteral("Speicher"));
    panel->setObjectName(QStringLiteral("AdvPanel_Storage"));
    auto *panelLayout = new QVBoxLayout(panel);
    // The menu and the toolbar share the same three actions, so enabling or disabling an action
    // changes both at once.
    auto *popup = new QMenu(this);
    popup->setObjectName(QStringLiteral("AdvPopupMenu_Storage"));
    popup->addActions({m_storageInsert, m_storagePost, m_storageDelete});
    panelLayout->addWidget(PageCommands::oNewToolBar(panel, QStringLiteral("AdvToolBar_Storage"),
                                                     {{QStringLiteral("AdvToolBarButton_InsertStorage"), m_storageInsert},
                                                      {QStringLiteral("AdvToolBarButton_PostStorage"), m_storagePost},
                                                      {QStringLiteral("AdvToolBarButton_DeleteStorage"), m_storageDelete}},
                                                     QStringLiteral("AdvToolBarButton_popUpStorage"), popup));
    auto *grid = new QTableWidget(panel);
    grid->setObjectName(QStringLiteral("AdvStringGridSpeicher"));
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // The grid is for selection alone; values are edited in the inputs below it.
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setMaximumHeight(80);
    panelLayout->addWidget(grid);
    tabLayout->addWidget(panel);

    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    auto *inputs = new QWidget;
    auto *inputsLayout = new QVBoxLayout(inputs);
    // The scroll area takes ownership of the inputs here. The groups added to inputsLayout further
    // down become children of this widget, which makes them reachable for findChild.
    scroll->setWidget(inputs);
    tabLayout->addWidget(scroll, 1);

    auto *general = new QGroupBox(QStringLiteral(" Allgemein"));
    general->setObjectName(QStringLiteral("GroupBox_StorageGeneral"));
    auto *generalGrid = new QGridLayout(general);
    int row = 0;
    closedLine(generalGrid, row++, kStorageName);
    const FieldLine dhwStorageType = closedLine(generalGrid, row++, kDHWStorageType);
    m_dhwStorageType = dhwStorageType.list();
    // Two lines are collected for hot-water units, the kind of storage here and the positioning
    // below, so that pSetDHWStorageLayout can switch them together.
    m_dhwLines += dhwStorageType.widgets();
    const FieldLine electricStorageType = closedLine(generalGrid, row++, kElectricStorageType);
    m_electricStorageType = electricStorageType.list();
    m_electricLine = electricStorageType.widgets();
    closedLine(generalGrid, row++, kStorageAge);
    const FieldLine positioning = closedLine(generalGrid, row++, kPositioning);
    m_positioning = positioning.list();
    m_dhwLines += positioning.widgets();
    m_sameRoom = closedLine(generalGrid, row++, kSameRoom).box();
    m_circulationLine = closedLine(generalGrid, row++, kCirculationPump).widgets();
    inputsLayout->addWidget(general);

    auto *bounds = new QGroupBox(QStringLiteral("Randbedingungen"));
    bounds->setObjectName(QStringLiteral("GroupBox_StorageBounds"));
    auto *boundsGrid = new QGridLayout(bounds);
    row = 0;
    m_storageAmbient = closedLine(boundsGrid, row++, kStorageAmbient).list();
    const FieldLine zone = closedLine(boundsGrid, row++, kStorageZone);
    m_storageZone = zone.list();
    m_zoneLine = zone.widgets();
    const FieldLine annual = closedLine(boundsGrid, row++, kStorageAnnual);
    m_storageAnnual = annual.edit();
    m_annualLine = annual.widgets();
    // Sorts the standard lines into groups that follow the kind of storage. The standby pair forms
    // one group; solar standby, solar volume and auxiliary volume form the other. The nominal
    // volume and the pump power join neither, so their lines stay visible for every kind.
    for (const StandardLine &line : kStandardLines) {
        QWidget *box = closedLine(boundsGrid, row++, line.box).control;
        QList<QWidget *> widgets = closedLine(boundsGrid, row++, line.edit).widgets();
        // The box sits on a line of its own, so it has to be added to the edit's widgets;
        // otherwise it would remain on screen when the edit is hidden.
        widgets << box;
        if (line.box == kStandby.box)
            m_standbyLines = widgets;
        else if (line.box == kSolarStandby.box || line.box == kSolarVolume.box || line.box == kAuxiliaryVolume.box)
            m_solarLines += widgets;
    }
    inputsLayout->addWidget(bounds);

    auto *geometry = new QGroupBox(QStringLiteral("Geometrie"));
    geometry->setObjectName(QStringLiteral("GroupBox_StorageGeometry"));
    auto *geometryGrid = new QGridLayout(geometry);
    row = 0;
    for (const PageBinding &field : kGeometryRows)
        closedLine(geometryGrid, row++, field);
    inputsLayout->addWidget(geometry);
    inputsLayout->addStretch();

    // The binder receives the address of the page's own bSuppressEvents, so the scoped guards in
    // the methods below act on the same flag the binder holds.
    m_storageBinder = new PageBinder(this, &bSuppressEvents);
    m_storagePairs = new StandardPairs(this, kStoragePairs);
    m_storages = new ListDetailController(this, {grid, m_storageInsert, m_storagePost, m_storageDelete}, kStorageColumns);
    m_storages->limit = 1;
    m_storages->insertNeedsList = true;
    // Asked as a function rather than stored as a value, because the number of generators changes
    // while the page is open. pInsertStorage tests the same condition again.
    m_storages->insertAllowed = [this] { return iGeneratorRows() > 0; };
    m_storages->fillRow = [grid](int row, TKXObject *child) {
        if (auto *storage = qobject_cast<TQDStorage *>(child))
            PageHelpers::pSetGridCell(grid, row, 2, QString::number(storage->GetnV_s().toDouble()));
    };
    m_storages->showSelected = [this] { pStorageGridClicked(); };
    // The same-room box is left out because the user cannot change it. The kind of hot-water
    // storage is not in the table and is therefore watched by a separate call after the loop.
    for (const PageBinding &binding : kStorageBindings)
        if (auto *field = findChild<QWidget *>(QLatin1String(binding.control)); field && field != m_sameRoom)
            m_storages->pWatchDetail(field);
    m_storages->pWatchDetail(m_dhwStorageType);
    connect(m_storageBinder, &PageBinder::written, this, &TFrameGener61HeatingGU::pStorageWritten);
    // The clicked signal comes from the user and not from setChecked, so filling the page does not
    // trigger this. Code that loads boxes must call apply() itself, as pStorageGridClicked does.
    for (const StandardPair &pair : kStoragePairs)
        connect(findChild<QCheckBox *>(QLatin1String(pair.box)), &QCheckBox::clicked, this, [this] { m_storagePairs->apply(); });
    // Like clicked, activated is sent for a choice by the user and not for setCurrentIndex, so
    // showing a storage does not write its kind back.
    connect(m_dhwStorageType, &QComboBox::activated, this, &TFrameGener61HeatingGU::pDHWStorageTypeChosen);
    connect(m_storageInsert, &QAction::triggered, this, &TFrameGener61HeatingGU::pInsertStorage);
    connect(m_storagePost, &QAction::triggered, this, &TFrameGener61HeatingGU::pPostStorage);
    connect(m_storageDelete, &QAction::triggered, this, &TFrameGener61HeatingGU::pDeleteStorage);
}

TQDStorage *TFrameGener61HeatingGU::oSelectedStorage() const
{
    // Null when no row is selected or the selected object is not a storage; the methods below test
    // for this before they touch the storage.
    return qobject_cast<TQDStorage *>(m_storages->oSelected());
}

bool TFrameGener61HeatingGU::bStorageRowsDiffer(const TKXDBObject *list) const
{
    // Compares counts, not the objects themselves, and treats a missing list as different. One row
    // shown against an empty list gives true; no rows against an empty list gives false.
    return !list || m_storages->iRowCount() != list->children().size();
}

void TFrameGener61HeatingGU::pSetStorageModified(bool modified)
{
    m_storages->pSetEditing(modified);
}

// Opens or closes all inputs at once and then takes back what must stay closed. The order matters:
// the blanket loop would otherwise reopen the same-room box, the edits governed by their boxes and
// the electric type. When closing, the later corrections are not needed.
void TFrameGener61HeatingGU::pEnableStorageControls(bool enabled)
{
    for (const PageBinding &binding : kStorageBindings)
        if (auto *field = findChild<QWidget *>(QLatin1String(binding.control)))
            field->setEnabled(enabled);
    m_dhwStorageType->setEnabled(enabled);
    // Shown only: the storage's own rule sets it.
    m_sameRoom->setEnabled(false);
    if (enabled)
        m_storagePairs->apply();
    if (enabled)
        pShowElectricStorageType();
}

// Fills the enumeration lists once and then opens the inputs. The enumerations are obtained
// through a storage, so this cannot happen while the tab is built; callers select a row first. An
// empty list of hot-water kinds serves as the sign that none of the four lists has been filled.
void TFrameGener61HeatingGU::pFillStorageCombos()
{
    TQDStorage *storage = oSelectedStorage();
    if (m_dhwStorageType->count() == 0 && storage) {
        const QScopedValueRollback quiet(bSuppressEvents, true);
        pFillEnumComboExcept(m_positioning, oOwnedEnumeration(storage, "TQDStoragePositioningType"), {});
        pFillEnumComboExcept(m_dhwStorageType, oOwnedEnumeration(storage, "TQDDHWStorageType"), {});
        pFillEnumComboExcept(m_electricStorageType, oOwnedEnumeration(storage, "TQDDHWElectricStorageType"), {});
        const TKXEnumObject *ambient = oOwnedEnumeration(storage, "TQDAmbientType");
        const KXEnumTextList *values = ambient ? ambient->oGetValueList() : nullptr;
        // The last value of the ambient enumeration is withheld from the user. If the enumeration
        // is missing or has no values, nothing is excluded.
        pFillEnumComboExcept(m_storageAmbient, ambient, values && !values->isEmpty() ? QList<int>{values->last().ordinal} : QList<int>{});
    }
    pEnableStorageControls(true);
}

// Rebuilds the tab from the current unit's storage list. A null list is passed on to the
// controller as well; when no rows result, the inputs are closed and the name is emptied.
void TFrameGener61HeatingGU::pLoadStorages()
{
    TKXDBObject *list = storageListOf(oGetUnit());
    m_storages->pSetColumns(kStorageColumns);
    m_storages->pLoad(list);
    if (list)
        if (TKXBAObject *adapter = oGetAdapter()) {
            // The adapter observes the list and each storage in it, so that it is notified of
            // changes to either.
            list->pAddObserver(adapter);
            for (TKXDBObject *storage : list->children())
                storage->pAddObserver(adapter);
        }
    if (m_storages->iRowCount() > 0) {
        m_storages->pSelectRow(0);
        // The lists must be filled before the storage is shown, since pStorageGridClicked selects
        // entries in them by the stored values.
        pFillStorageCombos();
        pStorageGridClicked();
    } else {
        pEnableStorageControls(false);
        const QScopedValueRollback quiet(bSuppressEvents, true);
        oControlOf<QLineEdit>(this, kStorageName)->clear();
    }
    pSetStorageModified(false);
}

// Shows the selected storage. The steps build on each other: the zones must be listed before the
// binder can select one, and the kind must be selected before pDHWStorageTypeRule, which reads it
// from the list and not from the storage. The guard stays set to the end, so none of this counts
// as input.
void TFrameGener61HeatingGU::pStorageGridClicked()
{
    TQDStorage *storage = oSelectedStorage();
    if (!storage) {
        pEnableStorageControls(false);
        const QScopedValueRollback quiet(bSuppressEvents, true);
        oControlOf<QLineEdit>(this, kStorageName)->clear();
        return;
    }
    const QScopedValueRollback quiet(bSuppressEvents, true);
    pFillObjectCombo(m_storageZone, TechnicsPages::oBuildingZones(oGetUnit()));
    m_storageBinder->load(storage, kStorageBindings);
    pSelectOrdinal(m_dhwStorageType, int(storage->GeteDHWStorageType()));
    // Loading has just changed the boxes without a click, so their dependent edits have to be
    // brought into line here.
    m_storagePairs->apply();
    pStorageAmbientRule();
    pDHWStorageTypeRule();
}

void TFrameGener61HeatingGU::pStorageAmbientRule()
{
    TQDStorage *storage = oSelectedStorage();
    if (!storage)
        return;
    // Ambient type 2 takes its surroundings from a zone: the zone line is shown and the annual
    // temperature hidden. With any other type, for example 1, it is the reverse.
    const int type = int(storage->GeteAmbientType());
    // Keeps the temperature that the rule puts into the edit from being signalled as an entry by
    // the user.
    const QSignalBlocker quiet(m_storageAnnual);
    pApplyAmbientRule(type, m_storageAnnual, m_storageZone, storage->GetnTheta_i_Annual().raw(), 2);
    pSetLineVisible(m_zoneLine, type == 2);
    pSetLineVisible(m_annualLine, type != 2);
}

void TFrameGener61HeatingGU::pShowElectricStorageType()
{
    TQDStorage *storage = oSelectedStorage();
    // All conditions must hold: a storage is selected, the list shows kind 2, and the standard
    // volume is ticked. Kind 2 with the box unticked hides the line, and so does kind 3 with it
    // ticked. An empty selection is excluded before its data is read.
    const bool shown = storage && m_dhwStorageType->currentIndex() >= 0 && m_dhwStorageType->currentData().toInt() == 2
                       && storage->GetbV_s();
    pSetLineVisible(m_electricLine, shown);
    m_electricStorageType->setEnabled(shown);
}

// Fits the visible lines to the kind shown. Kinds 0, 2 and 3 show the standby loss, and kind 1
// shows the solar group instead. With no kind selected the value is -1, which hides both groups.
void TFrameGener61HeatingGU::pDHWStorageTypeRule()
{
    if (!oSelectedStorage())
        return;
    // The shown type only: the stored one is written when the user chooses another.
    const int type = m_dhwStorageType->currentIndex() < 0 ? -1 : m_dhwStorageType->currentData().toInt();
    pShowElectricStorageType();
    pSetLineVisible(m_standbyLines, type == 0 || type == 2 || type == 3);
    pSetLineVisible(m_solarLines, type == 1);
}

void TFrameGener61HeatingGU::pDHWStorageTypeChosen()
{
    TQDStorage *storage = oSelectedStorage();
    if (bSuppressEvents || !storage || m_dhwStorageType->currentIndex() < 0)
        return;
    // The kind goes straight to the storage, because this list is not handled by the binder. Only
    // then are the lines adjusted, since pShowElectricStorageType also reads bV_s from the
    // storage.
    storage->SeteDHWStorageType(KXEnums::QDDHWStorageType(m_dhwStorageType->currentData().toInt()));
    pDHWStorageTypeRule();
    pSetStorageModified(false);
}

// Runs after the binder has written an input, and refreshes whatever else on the page depends on
// it. The storage is already up to date at this point, so the other inputs are read back from it
// and not calculated here.
void TFrameGener61HeatingGU::pStorageWritten(QWidget *control)
{
    TQDStorage *storage = oSelectedStorage();
    if (!storage)
        return;
    if (m_storageBinder->bIs(control, kStorageAmbient) || m_storageBinder->bIs(control, kPositioning)) {
        // Place and surroundings are one setting of the storage: the one chosen brings the other along.
        const QScopedValueRollback quiet(bSuppressEvents, true);
        m_storageBinder->reload(m_positioning);
        m_storageBinder->reload(m_storageAmbient);
        pStorageAmbientRule();
    }
    else if (m_storageBinder->bIs(control, kVolume.box))
        pShowElectricStorageType();
    else if (m_storageBinder->bIs(control, kAdoptGeometry)) {
        // The geometry follows the unit again while the box is ticked.
        const QScopedValueRollback quiet(bSuppressEvents, true);
        // All four dimensions are read back, because a change of the box can alter each of them.
        for (const PageBinding &field : {kLength, kWidth, kStoreyHeight, kStoreys})
            m_storageBinder->reload(oControlOf<QWidget>(this, field));
    }
    // Done for every input, not just the name and volume, so that the row in the grid keeps up
    // with the storage.
    m_storages->pUpdateRow(storage);
    pSetStorageModified(false);
}

// Puts the inputs into a neutral state without touching any storage; the guard keeps these changes
// from being taken for entries.
void TFrameGener61HeatingGU::pClearStorage()
{
    const QScopedValueRollback quiet(bSuppressEvents, true);
    for (const PageBinding &binding : kStorageBindings) {
        QWidget *field = findChild<QWidget *>(QLatin1String(binding.control));
        // Edits with decimals get a zero formatted to their number of places, the others a plain
        // 0. The name is an edit too and briefly receives that 0, which is why it is emptied after
        // the loop.
        if (auto *edit = qobject_cast<QLineEdit *>(field))
            edit->setText(binding.decimals > 0 ? NameValueCodec::strFormatFixed(0, binding.decimals) : QStringLiteral("0"));
        else if (auto *combo = qobject_cast<QComboBox *>(field))
            combo->setCurrentIndex(-1);
        else if (auto *box = qobject_cast<QCheckBox *>(field))
            box->setChecked(QByteArray(binding.property).startsWith("b") && field != m_sameRoom
                            && binding != kCirculationPump && binding != kPumpPower.box);
    }
    oControlOf<QLineEdit>(this, kStorageName)->clear();
    m_dhwStorageType->setCurrentIndex(-1);
}

// Sets the starting layout for the type of unit. A hot-water unit shows kind, positioning and
// electric type; a heating unit shows the standby loss and the circulation pump. The solar lines
// start hidden for both. Once a storage is shown, pDHWStorageTypeRule sets the solar, standby and
// electric lines again, so the later call decides.
void TFrameGener61HeatingGU::pSetDHWStorageLayout(bool bDHW)
{
    pSetLineVisible(m_solarLines, false);
    pSetLineVisible(m_dhwLines, bDHW);
    pSetLineVisible(m_electricLine, bDHW);
    pSetLineVisible(m_standbyLines, !bDHW);
    pSetLineVisible(m_circulationLine, !bDHW);
}

// Lets the list create the storage and then shows it. Nothing happens without a storage list or a
// generator, whichever way the method is called.
void TFrameGener61HeatingGU::pInsertStorage()
{
    TKXDBObject *list = storageListOf(oGetUnit());
    if (!list || iGeneratorRows() == 0)
        return;
    list->OnAddChild(this);
    // The adapter rebuilds the shown page on the list's notice; a page not shown catches up here.
    if (m_storages->iRowCount() != list->children().size())
        pLoadStorages();
    // With a limit of one storage, the new one is in row 0. Selecting it must come first, because
    // filling the lists and showing the values both work on the selected storage.
    m_storages->pSelectRow(0);
    pFillStorageCombos();
    pStorageGridClicked();
    pSetStorageModified(false);
}

void TFrameGener61HeatingGU::pPostStorage()
{
    TQDStorage *storage = oSelectedStorage();
    if (!storage)
        return;
    // Pending input has to reach the storage before it is saved; in the opposite order, the last
    // entry would be missing from what is saved.
    m_storageBinder->commit();
    storage->pSave();
    pSetStorageModified(false);
}

void TFrameGener61HeatingGU::pDeleteStorage()
{
    if (!storageListOf(oGetUnit()))
        return;
    // If the controller reports that nothing was deleted, the storage is still there, so its
    // values stay on the page and the inputs stay open.
    if (!m_storages->bDeleteSelected())
        return;
    // After a deletion the old values would otherwise remain readable in the closed inputs.
    // Clearing comes before closing, and the editing state is reset last.
    pClearStorage();
    pEnableStorageControls(false);
    pSetStorageModified(false);
}
