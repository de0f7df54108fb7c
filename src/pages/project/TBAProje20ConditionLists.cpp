// The building page's lists of what the project took over from the master data: the opaque constructions
// its elements are built with, its transparent constructions (their own page, placed into a tab), the usage
// profiles of its zones and its energy sources.

#include "TBAProje20Condition.h"

#include "CatalogueFactory.h"
#include "EKXException.h"
#include "MessageDialogs.h"
#include "NameValueCodec.h"
#include "PageBinder.h"
#include "PageHelpers.h"
#include "ProjectCatalogues.h"
#include "ProjectContext.h"
#include "ProjectConstructionDelete.h"
#include "TKXBAObject.h"
#include "TKXBPConstruction.h"
#include "TKXEnergySource.h"
#include "TKXEnergySources.h"
#include "TQDBuilding.h"
#include "TQDConstructionsDB.h"
#include "TQDKernelProfile.h"
#include "TQDProfileAdministration.h"
#include "enums/KXEnumClassesBuilding.h"
#include "enums/KXEnumClassesLighting.h"

#include <QAction>
#include <QComboBox>
#include <QCursor>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace {

const QString kDialogTitle = QStringLiteral("Halvek18599");

// The first entry is the number of columns, the entries after it are the columns from index 0 on:
// with "5" in front, the 25-wide one is column 0, the name column 1 and the area column 4. A
// column added or removed changes the first entry too.
const QStringList kConstructionColumns = {QStringLiteral("5"), QStringLiteral(" =25"), QStringLiteral("Name=0"),
                                          QStringLiteral("U-Wert [W/m²K]=120"),
                                          QStringLiteral("Flächengewicht [kg/m²]=120"), QStringLiteral("Fläche [m²]=100")};
const QStringList kNameColumns = {QStringLiteral("2"), QStringLiteral(" =25"), QStringLiteral("Bezeichnung=0")};

// Cell indexes into kConstructionColumns, counted without its leading count entry: the U-value is
// the fourth string and so column 2. Moving a column there without changing these values would put
// numbers under the wrong heading. Columns 0 and 1 have no name here because pLoadConstructions
// does not write them itself.
enum ConstructionColumn { UValueColumn = 2, MassColumn = 3, AreaColumn = 4 };

// The details of the selected energy source: shown, never edited (their groups are disabled).
constexpr PageBinding kSourceName{.control = "AdvEdit_aName", .property = "aName", .caption = "Bezeichnung Energieträger"};
constexpr PageBinding kSourceUnit{.control = "AdvEdit_aUnitI", .property = "aUnitI", .caption = "Mengeneinheit"};
// Kept hidden, as its line's caption.
constexpr PageBinding kSourceUnitS{.control = "AdvEdit_aUnitS", .property = "aUnitS", .caption = ""};
constexpr PageBinding kSourceUnitPrice{.control = "AdvEdit_nUnitPrice", .property = "nUnitPrice", .decimals = 3,
    .caption = "Preis pro Einheit", .unit = ""};
constexpr PageBinding kSourceBasicPrice{.control = "AdvEdit_nBasicPrice", .property = "nBasicPrice", .decimals = 3,
    .caption = "Grundpreis", .unit = ""};
// The two visible combo boxes and the hidden basis carry no choices of their own. pPrepareLists
// fills them from the enumerations of the first energy source, so it has to run before the details
// of a source can show a selected entry.
constexpr PageBinding kSourceCalculation{.control = "AdvComboBox_Calculation", .property = "eEnergySourceCalculation",
    .caption = "Berechnungsgrundlage für", .kind = FieldKind::List};
constexpr PageBinding kSourceCategory{.control = "AdvComboBox_Category", .property = "eEnergySourceCategory",
    .caption = "Kategorie", .kind = FieldKind::List};
// The basis has no caption of its own: kept hidden.
constexpr PageBinding kSourceBasis{.control = "AdvComboBox_TypeOfPrimaryEnergyFactor",
    .property = "eTypeOfPrimaryEnergyFactor", .caption = "", .kind = FieldKind::List};
constexpr PageBinding kSourceHi{.control = "AdvEdit_nHi", .property = "nHi", .decimals = 3, .caption = "Heizwert Hi",
    .unit = ""};
constexpr PageBinding kSourceHs{.control = "AdvEdit_nHs", .property = "nHs", .decimals = 3, .caption = "Brennwert Hs",
    .unit = ""};
constexpr PageBinding kSourcePrimaryFactor{.control = "AdvEdit_nF_p_Total", .property = "nF_p_Total", .decimals = 3,
    .caption = "Primärenergiefaktor", .unit = ""};
constexpr PageBinding kSourceNonRenewableFactor{.control = "AdvEdit_nF_p_notRenewable", .property = "nF_p_notRenewable",
    .decimals = 4, .caption = "Primärenergiefaktor (nicht erneuerbarer Anteil)", .unit = ""};
constexpr PageBinding kSourceHsHi{.control = "AdvEdit_nF_HS_HI", .property = "nF_HS_HI", .decimals = 3,
    .caption = "Verhältnis Brennwert/Heizwwert", .unit = ""};

// The details of the selected energy source: shown, never edited (their groups are disabled).
const PageBinding kEnergySourceBindings[] = {kSourceName,     kSourceUnit,       kSourceUnitS,         kSourceUnitPrice,
                                             kSourceBasicPrice, kSourceCalculation, kSourceCategory,    kSourceBasis,
                                             kSourceHi,       kSourceHs,         kSourcePrimaryFactor, kSourceNonRenewableFactor,
                                             kSourceHsHi};

// The menu owns the action it makes, so callers keep the pointer only to switch the item or
// connect it, and do not delete it. The object name is what the item can be found under later,
// independent of its caption.
QAction *newItem(QMenu *menu, const char *name, const QString &caption)
{
    QAction *item = menu->addAction(caption);
    item->setObjectName(QLatin1String(name));
    return item;
}

// Makes a read-only list in which a click selects one whole row, so the commands can work on a
// single current object. The custom context menu policy is needed for popUpAt: without it the grid
// would not emit the signal that opens the menu. The grid has no parent yet; the layout it is
// added to gives it one.
QTableWidget *newGrid(const char *name)
{
    auto *grid = new QTableWidget;
    grid->setObjectName(QLatin1String(name));
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->hide();
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    return grid;
}

void popUpAt(QTableWidget *grid, QMenu *menu)
{
    // The signal of a scrolling view gives the point in coordinates of its viewport, not of the
    // grid, so the viewport has to do the mapping; the grid's own mapping would be off by the
    // header and frame. The menu is the context object, so the connection ends with it.
    QObject::connect(grid, &QWidget::customContextMenuRequested, menu,
                     [grid, menu](const QPoint &at) { menu->popup(grid->viewport()->mapToGlobal(at)); });
}

// A catalogue factory for one command, freed when the command ends, also on an error.
std::unique_ptr<CatalogueFactory> makeCatalogue(const TQDBuilding *building)
{
    // Answers null without a building, without project catalogues or when these make no factory.
    // Callers take null as "no catalogue" and skip the command without a message; the error dialog
    // is kept for a KXError.
    ProjectCatalogues *catalogues = building ? ProjectCatalogues::of(building) : nullptr;
    return catalogues ? catalogues->oMakeCatalogueFactory() : nullptr;
}

// The catalogue entry the project construction was taken from: the one it remembers, else its own GUID.
TKXBPConstruction *oCatalogueEntry(CatalogueFactory &catalogue, const TKXBPConstruction *construction)
{
    // pSaveConstructionToDB sets the remembered GUID to that of the stored entry. After a save the
    // lookup therefore leads to that entry, while a construction that was never linked is looked
    // up under its own GUID.
    const QString guid = construction->GetaGUID_DB().isEmpty() ? construction->GetaGUID() : construction->GetaGUID_DB();
    return catalogue.oLoadConstruction(guid);
}

// The project construction is not, or no longer, in the catalogue unchanged.
bool bDiffersFromCatalogue(const TQDBuilding *building, TKXBPConstruction *entry)
{
    // A missing entry counts as different, which is what allows a construction unknown to the
    // catalogue to be stored. The null test comes first, so the building is asked for an equal
    // construction only when there is an entry to compare.
    return !entry || !building->oFindEqualConstruction(entry);
}

// Shared by the commands that touch the catalogue. They catch KXError themselves because they run
// as slots, and an exception must not travel through Qt's signal delivery and event loop.
void reportFailure(const KXError &error)
{
    pShowErrorDialog(kDialogTitle, QStringLiteral("Der Katalog konnte nicht gelesen werden."), error.text());
}

} // namespace

// Appends the four list tabs to the page's pager, in the order they are shown. It has to run
// before any of the loading methods, since the grids, menus, buttons and the details binder they
// use are made here. The profile tab comes before the context menu of the energy sources is
// connected, because buildProfileTab creates the menu both lists share.
void TFrameProje20Condition::buildListTabs()
{
    QTabWidget *pager = oGetPager();

    m_constructionTab = new QWidget;
    m_constructionTab->setObjectName(QStringLiteral("AdvOfficePage_Constructions"));
    buildConstructionTab(m_constructionTab);
    pager->addTab(m_constructionTab, QStringLiteral("opake Aufbauten"));

    // The page of the building's transparent constructions goes here when the building is loaded.
    m_transparentTab = new QWidget;
    m_transparentTab->setObjectName(QStringLiteral("AdvOfficePage_TransparentConstructions"));
    // The layout without margins lets the separate page of the transparent constructions fill the
    // whole tab once pShowTransparentConstructions hands this tab to its adapter.
    auto *transparentLayout = new QVBoxLayout(m_transparentTab);
    transparentLayout->setContentsMargins(0, 0, 0, 0);
    pager->addTab(m_transparentTab, QStringLiteral(" transp. Aufbauten"));

    auto *profiles = new QWidget;
    profiles->setObjectName(QStringLiteral("AdvOfficePage_Profiles"));
    buildProfileTab(profiles);
    pager->addTab(profiles, QStringLiteral("verwendete Profile"));

    auto *sources = new QWidget;
    sources->setObjectName(QStringLiteral("AdvOfficePage_EnergySources"));
    buildEnergySourceTab(sources);
    pager->addTab(sources, QStringLiteral("verwendete Energieträger"));
    // The profile menu is also the energy sources' context menu.
    popUpAt(m_energySourceGrid, m_profileMenu);

    // The list is read anew on each change to its tab, because the used areas depend on the
    // building's elements and these can change while another tab is open. The widget is compared,
    // not a fixed index, so the test still holds when tabs are put in front. Connecting after the
    // tabs are added keeps their insertion from triggering a load.
    connect(pager, &QTabWidget::currentChanged, this, [this](int index) {
        if (oGetPager()->widget(index) == m_constructionTab)
            pLoadConstructions();
    });
}

// Builds toolbar, grid and menu of the opaque constructions. Button and menu item of a command
// lead to the same slot, and each slot fetches the selected construction itself, so neither way
// has to pass one on.
void TFrameProje20Condition::buildConstructionTab(QWidget *tab)
{
    auto *layout = new QVBoxLayout(tab);
    auto *bar = new QToolBar(tab);
    bar->setObjectName(QStringLiteral("AdvToolBar_Constructions"));
    QToolButton *add = PageHelpers::oAddToolButton(bar, "AdvToolBarButton_Add", QStringLiteral("Hinzufügen"));
    m_constructionDelete = PageHelpers::oAddToolButton(bar, "AdvToolBarButton_Delete", QStringLiteral("Löschen"));
    // Off until pLoadConstructions finds at least one row. The state of this button is also read
    // by pUpdateConstructionMenu, so it decides about the menu's delete and edit items as well.
    m_constructionDelete->setEnabled(false);
    QToolButton *menuButton = PageHelpers::oAddToolButton(bar, "AdvToolBarButton13", QStringLiteral("Menü"));
    layout->addWidget(bar);

    auto *panel = new QGroupBox(QStringLiteral("Aufbautenliste"));
    panel->setObjectName(QStringLiteral("AdvPanel_Constructions"));
    auto *panelLayout = new QVBoxLayout(panel);
    m_constructionGrid = newGrid("AdvStringGrid_Construction");
    panelLayout->addWidget(m_constructionGrid);
    layout->addWidget(panel, 1);

    m_constructionMenu = new QMenu(this);
    m_constructionMenu->setObjectName(QStringLiteral("AdvPopupMenu_UsedConstructions"));
    QAction *addItem = newItem(m_constructionMenu, "mnItemAddConstruction", QStringLiteral("Aufbau zum Projekt hinzufügen"));
    m_deleteConstructionItem = newItem(m_constructionMenu, "mnItemDeleteConstruction", QStringLiteral("Aufbau aus Projekt löschen"));
    m_editConstructionItem = newItem(m_constructionMenu, "mnItemEditConstruction", QStringLiteral("Aufbau bearbeiten"));
    m_saveConstructionItem = newItem(m_constructionMenu, "mnItemSaveConstructionToDB",
                                     QStringLiteral("Aufbau in der Datenbank speichern"));
    QAction *copyItem = newItem(m_constructionMenu, "mnItemCopyConstruction", QStringLiteral("Aufbau im Projekt kopieren"));
    popUpAt(m_constructionGrid, m_constructionMenu);

    // The items are set just before the menu appears, whether it was opened by right click or by
    // the toolbar button. Changes of the selection therefore need no handler of their own.
    connect(m_constructionMenu, &QMenu::aboutToShow, this, &TFrameProje20Condition::pUpdateConstructionMenu);
    connect(menuButton, &QToolButton::clicked, this, [this] { m_constructionMenu->popup(QCursor::pos()); });
    connect(add, &QToolButton::clicked, this, &TFrameProje20Condition::pAddConstruction);
    connect(addItem, &QAction::triggered, this, &TFrameProje20Condition::pAddConstruction);
    connect(m_constructionDelete, &QToolButton::clicked, this, &TFrameProje20Condition::pDeleteConstruction);
    connect(m_deleteConstructionItem, &QAction::triggered, this, &TFrameProje20Condition::pDeleteConstruction);
    connect(m_editConstructionItem, &QAction::triggered, this, &TFrameProje20Condition::pEditConstruction);
    // The signal's row and column are dropped: the double click has already made that cell the
    // current one, and pEditConstruction works on the grid's current object.
    connect(m_constructionGrid, &QTableWidget::cellDoubleClicked, this, [this] { pEditConstruction(); });
    connect(m_saveConstructionItem, &QAction::triggered, this, &TFrameProje20Condition::pSaveConstructionToDB);
    connect(copyItem, &QAction::triggered, this, &TFrameProje20Condition::pCopyConstruction);
}

void TFrameProje20Condition::buildProfileTab(QWidget *tab)
{
    auto *layout = new QVBoxLayout(tab);
    auto *bar = new QToolBar(tab);
    bar->setObjectName(QStringLiteral("AdvToolBar_Profiles"));
    m_profileDelete = PageHelpers::oAddToolButton(bar, "AdvToolBarButton_ProfilesDelete", QStringLiteral("Löschen"));
    // The button does not follow the selection; pDeleteProfile checks for a selected profile and
    // returns when there is none.
    m_profileDelete->setEnabled(false);
    QToolButton *menuButton = PageHelpers::oAddToolButton(bar, "AdvToolBarButton_ProfileMenu", QStringLiteral("Menü"));
    layout->addWidget(bar);

    auto *panel = new QGroupBox(QStringLiteral("Profile"));
    panel->setObjectName(QStringLiteral("AdvPanel_Profiles"));
    auto *panelLayout = new QVBoxLayout(panel);
    m_profileGrid = newGrid("AdvStringGrid_Profiles");
    panelLayout->addWidget(m_profileGrid);
    layout->addWidget(panel, 1);

    m_profileMenu = new QMenu(this);
    m_profileMenu->setObjectName(QStringLiteral("AdvPopupMenu_Profiles"));
    m_saveProfileItem = newItem(m_profileMenu, "mnItemSaveProfileToDB", QStringLiteral("Profil in der Datenbank speichern"));
    popUpAt(m_profileGrid, m_profileMenu);

    // As the menu also opens over the energy sources, this runs there too. The item then still
    // refers to the profile selected in the profile grid, not to the energy source under the
    // cursor.
    connect(m_profileMenu, &QMenu::aboutToShow, this, &TFrameProje20Condition::pUpdateProfileMenu);
    connect(menuButton, &QToolButton::clicked, this, [this] { m_profileMenu->popup(QCursor::pos()); });
    connect(m_profileDelete, &QToolButton::clicked, this, &TFrameProje20Condition::pDeleteProfile);
    connect(m_saveProfileItem, &QAction::triggered, this, &TFrameProje20Condition::pCopyProfileToDB);
}

void TFrameProje20Condition::buildEnergySourceTab(QWidget *tab)
{
    auto *layout = new QVBoxLayout(tab);
    auto *bar = new QToolBar(tab);
    bar->setObjectName(QStringLiteral("AdvToolBar_EnergySources"));
    // The actions belong to the page and not to the toolbar; the category property groups them as
    // energy-source commands.
    const auto newAction = [this](const char *name, const QString &caption) {
        auto *action = new QAction(caption, this);
        action->setObjectName(QLatin1String(name));
        action->setProperty("category", QStringLiteral("EnergySource"));
        return action;
    };
    // New and changed energy sources are the master data's business: here they are only shown and deleted.
    QAction *insert = newAction("Action_NewEnergySource", QStringLiteral("Neu"));
    QAction *post = newAction("Action_PostEnergySource", QStringLiteral("Speichern"));
    m_deleteEnergySource = newAction("Action_DeleteEnergySource", QStringLiteral("Löschen"));
    insert->setEnabled(false);
    post->setEnabled(false);
    m_deleteEnergySource->setEnabled(false);
    const std::pair<const char *, QAction *> buttons[] = {{"AdvToolBarButton_NewEnergySource", insert},
                                                          {"AdvToolBarButton_PostEnergySource", post},
                                                          {"AdvToolBarButton_DeleteEnergySource", m_deleteEnergySource}};
    // The buttons are made with an empty caption because the default action supplies it. It also
    // supplies the enabled state, so switching m_deleteEnergySource is enough and the button
    // itself is never touched.
    for (const auto &[name, action] : buttons) {
        QToolButton *button = PageHelpers::oAddToolButton(bar, name, QString());
        button->setDefaultAction(action);
    }
    QToolButton *menuButton = PageHelpers::oAddToolButton(bar, "AdvToolBarButton11", QStringLiteral("Menü"));
    layout->addWidget(bar);

    m_energySourceGrid = newGrid("AdvStringGrid_EnergySources");
    PageHelpers::pKeepRowsShown(m_energySourceGrid);
    layout->addWidget(m_energySourceGrid, 1);

    auto *details = new QTabWidget;
    details->setObjectName(QStringLiteral("AdvOfficePager_EnergySource"));
    auto *generalPage = new QWidget;
    generalPage->setObjectName(QStringLiteral("AdvOfficePage_EnergySourceGeneral"));
    auto *generalLayout = new QVBoxLayout(generalPage);
    auto *general = new QGroupBox(QStringLiteral("Allgemein"));
    general->setObjectName(QStringLiteral("GroupBox_EnergySourceGeneral"));
    auto *grid = new QGridLayout(general);
    // addNamedLine puts each line below the grid's last row, so the order in this list is the
    // order on the page. Hidden lines are built like the others, since the binder loads their
    // properties too and pPrepareLists needs the combo box of the basis.
    for (const PageBinding &row : {kSourceName, kSourceUnit, kSourceUnitS, kSourceUnitPrice, kSourceBasicPrice,
                                   kSourceCalculation, kSourceCategory, kSourceBasis})
    {
        const QList<QWidget *> line = addNamedLine(grid, row);
        // The second unit and the basis are held, never shown.
        if (row == kSourceUnitS || row == kSourceBasis)
            for (QWidget *widget : line)
                widget->setVisible(false);
    }
    generalLayout->addWidget(general);
    auto *energy = new QGroupBox(QStringLiteral("Energiegehalt"));
    energy->setObjectName(QStringLiteral("GroupBox_EnergyContent"));
    // The same variable now stands for the layout of the next group. It has to be set before the
    // lines are added, or they would land in the group above.
    grid = new QGridLayout(energy);
    for (const PageBinding &row : {kSourceHi, kSourceHs})
        addNamedLine(grid, row);
    generalLayout->addWidget(energy);
    generalLayout->addStretch();
    details->addTab(generalPage, QStringLiteral("Allgemein"));

    auto *demandPage = new QWidget;
    demandPage->setObjectName(QStringLiteral("AdvOfficePage_EnergySourceDemand"));
    auto *demandLayout = new QVBoxLayout(demandPage);
    auto *demand = new QGroupBox(QStringLiteral("Kennwerte für Bedarf"));
    demand->setObjectName(QStringLiteral("GroupBox_EnergySourceDemand"));
    grid = new QGridLayout(demand);
    for (const PageBinding &row : {kSourcePrimaryFactor, kSourceNonRenewableFactor, kSourceHsHi})
        addNamedLine(grid, row);
    demandLayout->addWidget(demand);
    demandLayout->addStretch();
    details->addTab(demandPage, QStringLiteral("Kennwerte für Bedarf"));
    layout->addWidget(details);

    // Shown, never edited.
    for (QGroupBox *group : {general, energy, demand})
        group->setEnabled(false);

    // The binder gets the address of the page's own suppress flag, so both look at one state:
    // while a method here sets the flag, the binder can see it as well.
    m_energySourceBinder = new PageBinder(tab, &bSuppressEvents);
    // Filling the grid or removing a row moves the current cell and would load details for states
    // in between. pLoadEnergySources and pDeleteEnergySource set the flag meanwhile and call
    // pShowEnergySource once when they are done.
    connect(m_energySourceGrid, &QTableWidget::currentCellChanged, this, [this] {
        if (!bSuppressEvents)
            pShowEnergySource();
    });
    connect(m_deleteEnergySource, &QAction::triggered, this, &TFrameProje20Condition::pDeleteEnergySource);
    connect(menuButton, &QToolButton::clicked, this, [this] { m_profileMenu->popup(QCursor::pos()); });
}

// ---- preparing and loading ------------------------------------------------------------------------------

TKXEnergySources *TFrameProje20Condition::oGetEnergySources() const
{
    TQDBuilding *building = oGetBuilding();
    return building ? building->oGetChildOfClass<TKXEnergySources>(true) : nullptr;
}

TQDProfileAdministration *TFrameProje20Condition::oGetProfileAdministration() const
{
    // Null as soon as one link is missing: building, project context or administration. The
    // profile methods test for it and then show an empty list or do nothing.
    TQDBuilding *building = oGetBuilding();
    ProjectContext *context = building ? building->oGetProjectContext() : nullptr;
    return context ? context->oGetProfileAdministration() : nullptr;
}

void TFrameProje20Condition::pPrepareLists()
{
    // The choices of the energy-source details come from the first energy source's enumerations.
    TKXEnergySources *sources = oGetEnergySources();
    const QList<TKXEnergySource *> list = sources ? sources->projectList() : QList<TKXEnergySource *>();
    // For an empty list value(0) answers null instead of failing. All three enumerations are then
    // null, and the combo boxes are cleared and stay empty.
    TKXEnergySource *first = list.value(0);
    const std::pair<const PageBinding &, TKXEnumObject *> combos[] = {
        {kSourceCalculation, first ? first->oGetCalculation() : nullptr},
        {kSourceCategory, first ? first->oGetCategory() : nullptr},
        {kSourceBasis, first ? first->oGetTypeOfPrimaryEnergyFactor() : nullptr},
    };
    for (const auto &[row, values] : combos) {
        auto *combo = oControlOf<QComboBox>(this, row);
        // Cleared first, so preparing the page again does not append the choices a second time and
        // an earlier project's choices do not remain.
        combo->clear();
        if (values)
            pFillComboFromEnum(combo, values);
    }
    pLoadConstructions();
}

void TFrameProje20Condition::pShowTransparentConstructions()
{
    TQDBuilding *building = oGetBuilding();
    TQDObject *collection = building ? building->oGetTransparentConstructionsDB() : nullptr;
    TKXBAObject *adapter = collection ? collection->oGetAdapter() : nullptr;
    if (!adapter)
        return;
    // The tab is set as parent before the page is shown, so that the adapter knows where its page
    // belongs when it brings it up. Without a building, collection or adapter the tab simply stays
    // as it is.
    adapter->pSetParentControl(m_transparentTab);
    adapter->pShow(collection);
}

// ---- opaque constructions -------------------------------------------------------------------------------

TKXBPConstruction *TFrameProje20Condition::oSelectedConstruction() const
{
    // Null without a selected row, and also for a row holding an object of another class.
    // pLoadConstructions gives such objects a row too, but the commands treat them as no
    // selection.
    return qobject_cast<TKXBPConstruction *>(oGetGridObject(m_constructionGrid));
}

// Rebuilds the whole list from the building's collection. The commands below call it at their end,
// also after an error or a cancelled choice, so the grid shows what the project really holds.
// Without a collection it returns early and leaves grid and button unchanged.
void TFrameProje20Condition::pLoadConstructions()
{
    TQDBuilding *building = oGetBuilding();
    auto *collection = building ? qobject_cast<TQDConstructionsDB *>(building->oGetConstructionsDB()) : nullptr;
    if (!collection)
        return;
    // On leaving the method the flag gets back its former value, not simply false. A caller that
    // already suppresses events stays suppressed after the load, and an early exit cannot leave
    // the flag set.
    const QScopedValueRollback quiet(bSuppressEvents, true);
    pClearGridObjects(m_constructionGrid);
    pSetGridColumns(m_constructionGrid, kConstructionColumns);
    for (TKXDBObject *child : collection->children()) {
        pAddGridObject(m_constructionGrid, child);
        auto *construction = qobject_cast<TKXBPConstruction *>(child);
        if (!construction)
            continue;
        // The object was just appended, so its row is the last one: with three rows in the grid it
        // is index 2. The cells have to be written before the next child is added.
        const int row = m_constructionGrid->rowCount() - 1;
        PageHelpers::pSetGridCell(m_constructionGrid, row, UValueColumn, NameValueCodec::strFormatFixed(construction->GetnUValue().raw(), 2));
        PageHelpers::pSetGridCell(m_constructionGrid, row, MassColumn, NameValueCodec::strFormatFixed(construction->GetnRho().raw(), 2));
        PageHelpers::pSetGridCell(m_constructionGrid, row, AreaColumn,
                NameValueCodec::strFormatFixed(collection->nGetUsedArea(construction).raw(), 2));
    }
    // Depends on the number of rows, not on a selection. When the last construction is deleted,
    // the reload finds no row and switches the button off.
    m_constructionDelete->setEnabled(m_constructionGrid->rowCount() > 0);
}

void TFrameProje20Condition::pUpdateConstructionMenu()
{
    // Both items start disabled, so they stay off when nothing is selected or when reading the
    // catalogue fails before a result is known.
    m_deleteConstructionItem->setEnabled(false);
    m_saveConstructionItem->setEnabled(false);
    TKXBPConstruction *construction = oSelectedConstruction();
    TQDBuilding *building = oGetBuilding();
    if (construction && building) {
        try {
            const std::unique_ptr<CatalogueFactory> catalogue = makeCatalogue(building);
            // Without a catalogue nothing can be stored there.
            if (catalogue)
                m_saveConstructionItem->setEnabled(bDiffersFromCatalogue(building, oCatalogueEntry(*catalogue, construction)));
        } catch (const KXError &error) {
            // The error does not end the method: deleting and editing need no catalogue, so their
            // items are still set below.
            reportFailure(error);
        }
        m_deleteConstructionItem->setEnabled(m_constructionDelete->isEnabled());
    }
    // Set last because it copies the delete item's final state; without a selected construction
    // both are off.
    m_editConstructionItem->setEnabled(m_deleteConstructionItem->isEnabled());
}

void TFrameProje20Condition::pAddConstruction()
{
    if (TQDBuilding *building = oGetBuilding()) {
        try {
            building->oChooseConstructionFromCatalogue();
        } catch (const KXError &error) {
            reportFailure(error);
        }
    }
    pLoadConstructions();
}

void TFrameProje20Condition::pEditConstruction()
{
    TQDBuilding *building = oGetBuilding();
    TKXBPConstruction *construction = oSelectedConstruction();
    if (building && construction) {
        try {
            building->pEditProjectConstruction(construction);
        } catch (const KXError &error) {
            reportFailure(error);
        }
    }
    pLoadConstructions();
}

void TFrameProje20Condition::pCopyConstruction()
{
    TQDBuilding *building = oGetBuilding();
    if (TKXBPConstruction *construction = oSelectedConstruction(); building && construction)
        building->oCopyProjectConstruction(construction);
    pLoadConstructions();
}

void TFrameProje20Condition::pDeleteConstruction()
{
    // The answer is not needed. Whether the construction was deleted or kept, the reload that
    // follows shows the result.
    bDeleteProjectConstruction(oSelectedConstruction(), kDialogTitle);
    pLoadConstructions();
}

void TFrameProje20Condition::pSaveConstructionToDB()
{
    TQDBuilding *building = oGetBuilding();
    TKXBPConstruction *construction = oSelectedConstruction();
    if (building && construction) {
        try {
            // The test of the menu item is repeated with a fresh factory, so the slot does not
            // rely on the state the menu had when it opened. An entry that is already there
            // unchanged is not stored again.
            const std::unique_ptr<CatalogueFactory> catalogue = makeCatalogue(building);
            if (catalogue && bDiffersFromCatalogue(building, oCatalogueEntry(*catalogue, construction))) {
                // With null from the catalogue nothing was stored, and the construction keeps its
                // former link.
                if (TKXBPConstruction *stored = catalogue->oStoreConstruction(construction)) {
                    // The project construction keeps its own number: the project numbers its entries, and
                    // a catalogue number could be another construction's there.
                    construction->SetaGUID_DB(stored->GetaGUID());
                    construction->SetiCatalog_ID(stored->GetiCatalog_ID());
                    // Saves the new link at once. With it, the next lookup in oCatalogueEntry goes
                    // to the entry just stored.
                    construction->pSave();
                }
            }
        } catch (const KXError &error) {
            reportFailure(error);
        }
    }
    pLoadConstructions();
}

// ---- profiles -------------------------------------------------------------------------------------------

TQDKernelProfile *TFrameProje20Condition::oSelectedProfile() const
{
    return qobject_cast<TQDKernelProfile *>(oGetGridObject(m_profileGrid));
}

void TFrameProje20Condition::pLoadProfiles()
{
    const QScopedValueRollback quiet(bSuppressEvents, true);
    pClearGridObjects(m_profileGrid);
    pSetGridColumns(m_profileGrid, kNameColumns);
    QList<ProfileEntry> profiles;
    if (TQDProfileAdministration *administration = oGetProfileAdministration())
        administration->pGetBuildingProfiles(profiles);
    for (const ProfileEntry &entry : std::as_const(profiles)) {
        // An entry without a profile gets no row, so the number of rows can be smaller than the
        // number of entries.
        if (!entry.profile)
            continue;
        pAddGridObject(m_profileGrid, entry.profile);
        PageHelpers::pSetGridCell(m_profileGrid, m_profileGrid->rowCount() - 1, 1, entry.profile->GetstrName());
    }
    if (m_profileGrid->rowCount() > 0)
        m_profileDelete->setEnabled(true);
}

void TFrameProje20Condition::pUpdateProfileMenu()
{
    TQDKernelProfile *profile = oSelectedProfile();
    TQDProfileAdministration *administration = oGetProfileAdministration();
    // The order matters: the database is asked only when both pointers are set. An item is offered
    // for a profile that is not stored yet, the same condition pCopyProfileToDB checks again.
    m_saveProfileItem->setEnabled(profile && administration && !administration->bIsProfileInDB(profile));
}

void TFrameProje20Condition::pCopyProfileToDB()
{
    TQDKernelProfile *profile = oSelectedProfile();
    TQDProfileAdministration *administration = oGetProfileAdministration();
    // Once there, a profile is not stored a second time.
    if (profile && administration && !administration->bIsProfileInDB(profile))
        administration->pCopyProfileToDB(profile);
}

void TFrameProje20Condition::pDeleteProfile()
{
    TQDKernelProfile *profile = oSelectedProfile();
    TQDProfileAdministration *administration = oGetProfileAdministration();
    if (!profile || !administration)
        return;
    // The row is read before the call, so it is still the one the profile was taken from, whatever
    // happens to the selection meanwhile. After a deletion the profile pointer must not be used
    // any more; only the row number is.
    const int row = m_profileGrid->currentRow();
    bool deleted = false;
    administration->pDeleteBuildingProfile(profile, deleted);
    if (deleted)
        m_profileGrid->removeRow(row);
}

// ---- energy sources -------------------------------------------------------------------------------------

void TFrameProje20Condition::pLoadEnergySources()
{
    // Without the collection the grid keeps its rows. Otherwise it is filled inside its own block,
    // so the suppress flag is already back at its former value when the details are shown once at
    // the end.
    TKXEnergySources *sources = oGetEnergySources();
    if (!sources)
        return;
    {
        const QScopedValueRollback quiet(bSuppressEvents, true);
        pClearGridObjects(m_energySourceGrid);
        pSetGridColumns(m_energySourceGrid, kNameColumns);
        for (TKXEnergySource *source : sources->projectList())
            pAddGridObject(m_energySourceGrid, source);
    }
    pShowEnergySource();
}

void TFrameProje20Condition::pShowEnergySource()
{
    TKXObject *object = oGetGridObject(m_energySourceGrid);
    // Compares the exact class, unlike qobject_cast, which would accept derived classes too. An
    // object of a derived class counts as no energy source here, so its details are not loaded and
    // it cannot be deleted.
    const bool source = object && object->metaObject() == &TKXEnergySource::staticMetaObject;
    if (source) {
        const QScopedValueRollback quiet(bSuppressEvents, true);
        // Loading writes into the controls; under the flag these changes are not taken for input
        // by the user.
        m_energySourceBinder->load(object, kEnergySourceBindings);
    }
    m_deleteEnergySource->setEnabled(source);
}

void TFrameProje20Condition::pDeleteEnergySource()
{
    TKXEnergySources *sources = oGetEnergySources();
    TKXObject *object = oGetGridObject(m_energySourceGrid);
    if (!sources || !object || object->metaObject() != &TKXEnergySource::staticMetaObject)
        return;
    const int row = m_energySourceGrid->currentRow();
    bool deleted = false;
    // The static cast relies on the exact class test above. The collection reports through the
    // flag whether the source was really deleted; it starts as false, so a refusal leaves list and
    // details untouched.
    sources->pDeleteEnergySource(static_cast<TKXEnergySource *>(object), deleted);
    if (!deleted)
        return;
    {
        const QScopedValueRollback quiet(bSuppressEvents, true);
        // Removing the row moves the current cell, and the handler would answer in the middle of
        // it. It is held back, and the call below then shows the source that is now selected;
        // after the last one is gone it finds none and disables "Löschen".
        m_energySourceGrid->removeRow(row);
    }
    pShowEnergySource();
}
