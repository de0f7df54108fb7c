/*
 * Shows one construction as a form and writes each input straight back to it. pLoad takes the
 * object, lets the binder fill the fields, rebuilds the list of project constructions and then
 * decides which rows are shown. Written fields, a pick from the list and the menu's edit commands
 * all end in pAfterChange, which runs pLoad again, so that dependent rows follow, and then emits
 * constructionChanged. The flag m_loading is up during a load and keeps a filling control from
 * being taken for an input.
 */
#include "LumoraConstructionPanel.h"

#include "PageBinder.h"
#include "PageHelpers.h"
#include "TKXBPConstruction.h"
#include "TKXBPWindow.h"
#include "TQDBuilding.h"
#include "TVLConstruction.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScopedValueRollback>
#include <QToolButton>

namespace {

using PageHelpers::named;
using PageHelpers::pAddLine;
using PageHelpers::pSetLineShown;

constexpr PageBinding kApproach{.control = "AdvComboBox_eApproachType", .property = "eApproachType",
                                .caption = "Art des Aufbaus", .kind = FieldKind::List};
constexpr PageBinding kDesign{.control = "AdvComboBox_eDesign", .property = "eDesign", .caption = "Konstruktion",
                              .kind = FieldKind::List};
constexpr PageBinding kAgeClass{.control = "AdvComboBox_eBuildingAgeClass", .property = "eBuildingAgeClass",
                                .caption = "Baualtersklasse", .kind = FieldKind::List};
// The project's construction the part links for a detailed calculation: the page fills and writes it.
constexpr PageBinding kProjectConstruction{.control = "AdvComboBox_Bauteilaufbau", .property = nullptr,
                                           .caption = "Bauteilaufbau für detailierte Berechnung",
                                           .kind = FieldKind::List};
constexpr PageBinding kU{.control = "AdvEdit_nU", .property = "nU", .decimals = 3, .caption = "U-Wert",
                         .unit = "[W/m²K]"};
constexpr PageBinding kInsulationKind{.control = "AdvComboBox_eInsulationKind", .property = "eInsulationKind",
                                      .caption = "Vorhandene Dämmung", .kind = FieldKind::List};
constexpr PageBinding kInsulationThickness{.control = "AdvEdit_nInsulationThickness",
                                           .property = "nInsulationThickness", .caption = "Dämmstärke",
                                           .unit = "[cm]"};
constexpr PageBinding kUTotal{.control = "AdvEdit_nUTotal", .property = "nUTotal", .decimals = 3,
                              .caption = "U-Wert-gesamt", .unit = "[W/m²K]"};

// The row of the project construction is left out because its property is null;
// pFillProjectConstructions and pLink do for it what the binder does for these.
const PageBinding kBindings[] = {kApproach, kDesign, kAgeClass, kU, kInsulationKind, kInsulationThickness, kUTotal};

// choiceLine stores a text's position as its ordinal, so this order must agree with kTable,
// kLayered and kEntered: "U-Wert eingeben" at position 2 is kEntered. Moving a text changes the
// meaning of values already stored.
const char *const kApproaches[] = {"Pauschalwert", "Schichtaufbau", "U-Wert eingeben"};
const char *const kDesigns[] = {"Massive Konstruktion", "Holzkonstruktion"};
const char *const kAgeClasses[] = {"bis 1918",     "1919 bis 1948", "1949 bis 1957", "1958 bis 1968",
                                   "1969 bis 1978", "1979 bis 1983", "1984 bis 1994", "ab 1995"};
// Ordinal 0 also hides the thickness row in pApplyRules, so the entry for no separate insulation
// has to stay first.
const char *const kInsulationKinds[] = {"keine/im Aufbau enthalten", "Pauschalwert (0,04 W/(m·K))"};

constexpr int kTable = 0;
constexpr int kLayered = 1;
constexpr int kEntered = 2;

// The row's list with its entries, each carrying its ordinal.
template <std::size_t N> void choiceLine(QGridLayout *grid, const PageBinding &row, const char *const (&texts)[N])
{
    // N is deduced from the array, so a text added to a table needs no change here.
    QComboBox *combo = pAddLine(grid, row).list();
    for (std::size_t i = 0; i < N; ++i)
        combo->addItem(QString::fromUtf8(texts[i]), int(i));
}

} // namespace

// The binder gets the address of m_loading, not its value, so it can follow the flag through later
// loads.
LumoraConstructionPanel::LumoraConstructionPanel(QWidget *parent)
    : QGroupBox(parent), m_binder(new PageBinder(this, &m_loading))
{
    setObjectName(QStringLiteral("AdvGroupBox_Aufbau"));
    setTitle(strTitle(nullptr));
    auto *grid = new QGridLayout(this);
    choiceLine(grid, kApproach, kApproaches);
    choiceLine(grid, kDesign, kDesigns);
    choiceLine(grid, kAgeClass, kAgeClasses);

    m_projectList = pAddLine(grid, kProjectConstruction).list();
    // The button must be placed before another line is added: rowCount() - 1 is then still the row
    // of the project construction.
    auto *menuButton = new QToolButton(this);
    menuButton->setText(QStringLiteral("..."));
    menuButton->setPopupMode(QToolButton::InstantPopup);
    m_menu = named<QMenu>("PopupMenu_Bauteilaufbau", menuButton);
    menuButton->setMenu(m_menu);
    // The menu's button stands where a unit would, so that it shows and hides with its list.
    grid->addWidget(menuButton, grid->rowCount() - 1, 2);
    menuButton->setObjectName(QStringLiteral("Unit_") + QLatin1String(kProjectConstruction.control));

    pAddLine(grid, kU);
    choiceLine(grid, kInsulationKind, kInsulationKinds);
    pAddLine(grid, kInsulationThickness);
    pAddLine(grid, kUTotal).edit()->setReadOnly(true);
    // rowCount() is one past the last used row, so an empty row takes the spare height and the
    // inputs stay together at the top.
    grid->setRowStretch(grid->rowCount(), 1);

    connect(m_binder, &PageBinder::written, this, [this] { pAfterChange(); });
    // QComboBox emits activated only for a user's choice, so setCurrentIndex during a fill does
    // not link anything.
    connect(m_projectList, &QComboBox::activated, this, [this](int index) {
        if (!m_loading)
            pLink(qobject_cast<TKXDBObject *>(m_projectList->itemData(index).value<QObject *>()));
    });
    // The menu is built each time it opens, because its entries depend on the construction shown
    // and on the building's current list.
    connect(m_menu, &QMenu::aboutToShow, this, &LumoraConstructionPanel::pFillMenu);
    setEnabled(false);
}

QString LumoraConstructionPanel::strTitle(const TVLConstruction *construction)
{
    return construction ? QStringLiteral("Aufbauten - ") + construction->GetaName() : QStringLiteral("Aufbauten");
}

// Decides in the list, the link and the menu between transparent and other constructions. False
// without a construction, so callers check for one themselves.
bool LumoraConstructionPanel::bIsWindow() const
{
    return m_construction && m_construction->GeteConstructionGroupType() == AssistantGroup::Window;
}

TQDBuilding *LumoraConstructionPanel::oGetBuilding() const
{
    return m_construction ? m_construction->oGetCurrentBuilding() : nullptr;
}

void LumoraConstructionPanel::pLoad(TVLConstruction *construction)
{
    // The rollback restores the former value instead of setting false. The nested guard in
    // pFillProjectConstructions therefore leaves the flag up until this load has ended.
    const QScopedValueRollback quiet(m_loading, true);
    m_construction = construction;
    setTitle(strTitle(construction));
    setEnabled(construction != nullptr);
    if (construction)
        m_binder->load(construction, kBindings);
    pFillProjectConstructions();
    pApplyRules();
}

// Reads the construction, not the controls, so m_construction must be set first. With the table
// approach, type 5 shows insulation, total and age class; type 9 shows the age class only; type 12
// shows none of these.
void LumoraConstructionPanel::pApplyRules()
{
    // Without a construction the type is -1, which fails both range tests, and the approach is the
    // table: the optional rows are hidden and the U value is read-only.
    const int type = m_construction ? m_construction->GeteConstructionType() : -1;
    const int approach = m_construction ? m_construction->GeteApproachType() : kTable;
    const bool simple = type >= 0 && type <= 7;
    pSetLineShown(this, kInsulationKind.control, simple);
    // A true "simple" implies a construction, since -1 is outside 0 to 7; the order of the &&
    // keeps the pointer from being used when it is null.
    pSetLineShown(this, kInsulationThickness.control, simple && m_construction->GeteInsulationKind() != 0);
    pSetLineShown(this, kUTotal.control, simple);
    pSetLineShown(this, kAgeClass.control, type >= 0 && type <= 11 && approach == kTable);
    pSetLineShown(this, kProjectConstruction.control, approach == kLayered);
    oControlOf<QLineEdit>(this, kU)->setReadOnly(approach != kEntered);
}

// Gives an empty list when there is no construction, building or collection, so callers can loop
// without a check.
QList<TKXDBObject *> LumoraConstructionPanel::projectConstructions() const
{
    QList<TKXDBObject *> list;
    TQDBuilding *building = oGetBuilding();
    TQDObject *collection = !building ? nullptr
                            : bIsWindow() ? building->oGetTransparentConstructionsDB()
                                          : building->oGetConstructionsDB();
    // Compared by exact class below: an object of a derived class is left out, which a
    // qobject_cast would let in.
    const QMetaObject *kind = bIsWindow() ? &TKXBPTransparentConstruction::staticMetaObject
                                          : &TKXBPConstruction::staticMetaObject;
    if (collection)
        for (TKXDBObject *child : collection->children())
            if (child->metaObject() == kind)
                list.append(child);
    return list;
}

void LumoraConstructionPanel::pFillProjectConstructions()
{
    const QScopedValueRollback quiet(m_loading, true);
    m_projectList->clear();
    if (!m_construction)
        return;
    // A window's link is read from its transparent GUID, the one pLink sets in addition for
    // windows.
    const QString linked = bIsWindow() ? m_construction->GetaTransparentConstructionGUID()
                                       : m_construction->GetaConstructionGUID();
    for (TKXDBObject *entry : projectConstructions()) {
        auto *business = qobject_cast<TKXBusinessObject *>(entry);
        // Stored as QObject *, the type the activated handler reads back before it casts to
        // TKXDBObject.
        m_projectList->addItem(business ? business->GetaName() : QString(), QVariant::fromValue<QObject *>(entry));
        // The test for an empty link keeps an unlinked construction from matching an entry that
        // has no GUID either.
        if (business && !linked.isEmpty() && business->GetaGUID() == linked)
            m_projectList->setCurrentIndex(m_projectList->count() - 1);
    }
    // QComboBox makes the first item added to an empty list current. Without this reset an
    // unlinked construction would appear to be linked to that item.
    if (linked.isEmpty())
        m_projectList->setCurrentIndex(-1);
}

void LumoraConstructionPanel::pLink(TKXDBObject *projectConstruction)
{
    // A null argument, such as a menu entry whose object has since been destroyed, ends here
    // without a change or a signal.
    auto *chosen = qobject_cast<TKXBusinessObject *>(projectConstruction);
    if (!m_construction || !chosen)
        return;
    // The link is kept as a GUID, not as a pointer. A window carries the same GUID in both fields.
    m_construction->SetaConstructionGUID(chosen->GetaGUID());
    if (bIsWindow())
        m_construction->SetaTransparentConstructionGUID(chosen->GetaGUID());
    pAfterChange();
}

void LumoraConstructionPanel::pFillMenu()
{
    // Clearing deletes the actions the menu owns and with them the pointers their lambdas captured
    // at the last opening.
    m_menu->clear();
    TQDBuilding *building = oGetBuilding();
    if (!m_construction || !building)
        return;
    const QPointer<TVLConstruction> construction = m_construction;
    if (bIsWindow()) {
        // Editing is offered only when the link leads to an existing object of the right class.
        if (auto *linked = qobject_cast<TKXBPTransparentConstruction *>(construction->oGetProjectTransparentConstruction()))
            m_menu->addAction(QStringLiteral("Zugewiesene transparente Konstruktion bearbeiten"), this, [this, building, linked] {
                building->pEditTransparentConstruction(linked);
                pAfterChange();
            });
        m_menu->addAction(QStringLiteral("Neue transparente Konstruktion wählen"), this, [this, building] {
            TQDObject *collection = building->oGetTransparentConstructionsDB();
            if (!collection)
                return;
            // Whether something was added is read from the child count. With 3 children before and
            // 4 after, child 3 is linked; if the count stays at 3, the link stays as it was.
            const int before = collection->iChildCount();
            collection->OnAddChild(this);
            if (collection->iChildCount() > before)
                pLink(collection->oGetChild(collection->iChildCount() - 1));
        });
    } else {
        if (auto *linked = qobject_cast<TKXBPConstruction *>(construction->oGetProjectConstruction()))
            m_menu->addAction(QStringLiteral("Zugewiesenen Bauteilaufbau bearbeiten"), this, [this, building, linked] {
                // The reload follows whatever the outcome of the edit, so the list shows a changed
                // name.
                building->pEditProjectConstruction(linked);
                pAfterChange();
            });
        m_menu->addAction(QStringLiteral("Neuen Bauteilaufbau wählen"), this, [this, building] {
            // A null result means that nothing was chosen, and the present link is kept.
            if (TKXBPConstruction *chosen = building->oChooseConstructionFromCatalogue())
                pLink(chosen);
        });
    }
    m_menu->addSeparator();
    for (TKXDBObject *entry : projectConstructions()) {
        auto *business = qobject_cast<TKXBusinessObject *>(entry);
        // The entry may be destroyed between the filling of the menu and the click; the QPointer
        // then turns null and pLink ignores it.
        const QPointer<TKXDBObject> kept = entry;
        m_menu->addAction(business ? business->GetaName() : QString(), this, [this, kept] { pLink(kept); });
    }
}

// The reload comes before the signal, so a receiver finds the panel already in step with the
// construction. If the construction has been destroyed meanwhile, only the signal is sent.
void LumoraConstructionPanel::pAfterChange()
{
    if (m_construction)
        pLoad(m_construction);
    emit constructionChanged();
}

#include "moc_LumoraConstructionPanel.cpp"
