/*
 * Shows the pumps of a cooling unit as a list with a detail pane below it, in a base page that the
 * cold-water and re-cooling pages extend step by step. A selection runs through pShowSelected,
 * which either enables and loads the fields or disables and empties them; the binder carries
 * values between the controls and the pump and reports writes to pOnWritten. The binding table is
 * filled in pPrepare, so that has to run before a pump is shown. bSuppressEvents is shared with
 * the binder and is set while fields are filled by code. The adapters at the end choose the page
 * class to create.
 */
#include "TFrameCircu51CircuitPump.h"

#include "ColdWaterPumpEditor.h"
#include "PageClassOf.h"
#include "PageCommands.h"
#include "PageHelpers.h"
#include "TKXDBObject.h"
#include "TQDCircuitPump.h"
#include "TechnicsPageHelpers.h"
#include "enums/KXEnumClassesCircuit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QSplitter>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <iterator>

using namespace TechnicsPages;

namespace {

constexpr PageBinding kPumpName{.control = "AdvEdit_aBezeichnungPumpe", .property = "aName",
    .caption = "Bezeichnung Pumpe"};
constexpr PageBinding kExistingBuilding{.control = "CheckBox_bExistingBuilding", .property = "bExistingBuilding",
    .caption = "Gebäude/Anlage/Komponente im Bestand", .kind = FieldKind::Box};

} // namespace

// ---- list page -------------------------------------------------------------------------------------------

TFrameCircu51CircuitPump::TFrameCircu51CircuitPump(QWidget *parent, TKXBAObject *adapter) : TFramesNorDesktop(parent, adapter)
{
    // A plain QObject that carries the pager style as a dynamic property, which pSetStyle sets.
    m_pagerStyle = new QObject(this);
    m_pagerStyle->setObjectName(QStringLiteral("AdvOfficePagerOfficeStyler_Pump"));
    m_insert = oNewAction(this, QStringLiteral("Action_PumpInsert"), QStringLiteral("Neu"), true);
    m_post = oNewAction(this, QStringLiteral("Action_PumpPost"), QStringLiteral("Speichern"), false);
    m_remove = oNewAction(this, QStringLiteral("Action_PumpDelete"), QStringLiteral("Löschen"), false);
    auto *actions = new QObject(this);
    actions->setObjectName(QStringLiteral("ActionList_Pump"));
    for (QAction *action : {m_insert, m_post, m_remove})
        action->setProperty("Category", QStringLiteral("Pump"));
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("AdvPopupMenu_Pump"));
    // The menu and the toolbar share the same three actions, so enabling or disabling an action
    // shows in both.
    menu->addActions({m_insert, m_post, m_remove});

    auto *splitter = new QSplitter(Qt::Vertical, oGetPanelMain());
    splitter->setObjectName(QStringLiteral("SplitterBottomMain"));
    oGetPanelLayout()->addWidget(splitter);
    auto *upper = new QGroupBox(QStringLiteral("Pumpen"));
    upper->setObjectName(QStringLiteral("AdvPanel_Pump"));
    auto *upperLayout = new QVBoxLayout(upper);
    upperLayout->addWidget(PageCommands::oNewToolBar(upper, QStringLiteral("AdvToolBar_Pump"),
                                                     {{QStringLiteral("AdvToolBarButton_InsertPump"), m_insert},
                                                      {QStringLiteral("AdvToolBarButton_DeletePump"), m_remove},
                                                      {QStringLiteral("AdvToolBarButton_PostPump"), m_post}},
                                                     QStringLiteral("AdvToolBarButton_PopUpPump"), menu));
    m_grid = oNewListGrid(QStringLiteral("AdvStringGridPumpen"));
    // The grid's resize events go through eventFilter, which fits the columns to the new width.
    m_grid->installEventFilter(this);
    upperLayout->addWidget(m_grid, 1);
    splitter->addWidget(upper);

    m_details = new QWidget;
    m_details->setObjectName(QStringLiteral("Panel_PumpDetails"));
    new QVBoxLayout(m_details);
    QScrollArea *scroll = PageHelpers::oScrolledPane(m_details);
    scroll->setObjectName(QStringLiteral("AdvScrollBox_Pump"));
    splitter->addWidget(scroll);
    PageHelpers::pOpenPaneAtContent(splitter, 1);
    auto *general = new QGroupBox(QStringLiteral("Allgemein"));
    general->setObjectName(QStringLiteral("GroupBox_PumpGeneral"));
    m_general = new QGridLayout(general);
    // The name takes row 0 of the general grid; derived pages append their own lines to the same
    // grid through oGetGeneral().
    m_name = oAddFieldLine(m_general, 0, kPumpName).edit();
    m_details->layout()->addWidget(general);

    m_list = new ListDetailController(this, {m_grid, m_insert, m_post, m_remove}, strColumns());
    m_list->limit = 1;
    // pShowSelected calls virtual methods, so the page shown for a selection is filled by the
    // overrides of the derived class.
    m_list->showSelected = [this] { pShowSelected(); };
    m_list->pWatchDetail(m_name);
    // The binder gets the address of the flag, not its value, so a later change of bSuppressEvents
    // by the page is visible to it.
    m_binder = new PageBinder(this, &bSuppressEvents);
    // The lambda calls the virtual pOnWritten, which lets a derived page react when one of its
    // controls has been written.
    connect(m_binder, &PageBinder::written, this, [this](QWidget *control) { pOnWritten(control); });
    connect(m_insert, &QAction::triggered, this, &TFrameCircu51CircuitPump::pInsert);
    connect(m_post, &QAction::triggered, this, &TFrameCircu51CircuitPump::pPost);
    connect(m_remove, &QAction::triggered, this, &TFrameCircu51CircuitPump::pDelete);
    // No pump is selected yet; pEnablePump opens the field once there is one.
    m_name->setEnabled(false);
    // The connection is kept so that the destructor can cut it before the child widgets go.
    m_infoOnEnter = pShowInfoOnEnter(this);
}

TFrameCircu51CircuitPump::~TFrameCircu51CircuitPump()
{
    // Focus moves while the widgets go, after this page's part is gone: stop listening first.
    disconnect(m_infoOnEnter);
}

// The controller's setup and the resize handling both take the columns from here, so the two stay
// in step.
QStringList TFrameCircu51CircuitPump::strColumns()
{
    return {QStringLiteral("2"), QStringLiteral(" =25"), QStringLiteral("Bezeichnung=0")};
}

// The column widths are set again on a resize of the grid, and the event is still passed on to the
// base class, so the grid handles it as usual.
bool TFrameCircu51CircuitPump::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_grid && event->type() == QEvent::Resize)
        pSetGridColumns(m_grid, strColumns());
    return TFramesNorDesktop::eventFilter(watched, event);
}

// Overrides call their base first, so the name leads the table and the rows of the derived pages
// follow.
void TFrameCircu51CircuitPump::pAddBindings(std::vector<PageBinding> &table) const
{
    table.push_back(kPumpName);
}

// The name has no dependent fields, so the base has nothing to do here; derived pages override
// this.
void TFrameCircu51CircuitPump::pOnWritten(QWidget *) {}

// Gives nil when the page has no business object or one of another class; pLoadFromObject then
// leaves the list untouched.
TKXDBObject *TFrameCircu51CircuitPump::oGetPumps() const
{
    return qobject_cast<TKXDBObject *>(oGetBusinessObject());
}

TKXObject *TFrameCircu51CircuitPump::oSelected() const
{
    return m_list->oSelected();
}

void TFrameCircu51CircuitPump::pPrepare()
{
    TFramesNorDesktop::pPrepare();
    // Filling the table twice would bind every row twice. It is done here and not in the
    // constructor because a virtual call there would not reach the pAddBindings of a derived page.
    if (!m_prepared) {
        // Skips the first letter of the real class's name: TFrameCircu51CircuitPumpCooling becomes
        // FrameCircu51CircuitPumpCooling, the same text as its adapter's strGetGUIName().
        setObjectName(QString::fromLatin1(metaObject()->className() + 1));
        pAddBindings(m_table);
        m_prepared = true;
    }
}

void TFrameCircu51CircuitPump::pLoadFromObject()
{
    TKXDBObject *pumps = oGetPumps();
    if (!pumps)
        return;
    m_list->pLoad(pumps);
    // Selects the first row, or -1 for no selection when the list is empty.
    m_list->pSelectRow(m_list->iRowCount() > 0 ? 0 : -1);
}

void TFrameCircu51CircuitPump::pLeave()
{
    // A value still being edited is written before the base class leaves the page.
    m_binder->commit();
    TFramesNorDesktop::pLeave();
    if (TKXBAObject *adapter = oGetAdapter())
        adapter->pShowInfo(QString());
}

void TFrameCircu51CircuitPump::pSetStyle(quint8 styleNumber)
{
    TFramesNorDesktop::pSetStyle(styleNumber);
    const QString style = strPagerStyle(styleNumber);
    // A style number without a pager style keeps the one set before.
    if (!style.isEmpty())
        m_pagerStyle->setProperty("Style", style);
    PageHelpers::pApplyGridStyle(m_grid);
}

void TFrameCircu51CircuitPump::pSetPumpModified(bool modified)
{
    m_list->pSetEditing(modified);
}

void TFrameCircu51CircuitPump::pShowSelected()
{
    if (TKXObject *pump = oSelected()) {
        // Enabling comes before loading, so the rules that pShowPump applies to the loaded values
        // have the last word on the controls.
        pEnablePump(true);
        pShowPump(pump);
    } else {
        pEnablePump(false);
        pClearPump();
    }
}

void TFrameCircu51CircuitPump::pShowPump(TKXObject *pump)
{
    // Filling the controls must not count as input by the user. The rollback restores the flag's
    // earlier value on return, so nested use is harmless.
    const QScopedValueRollback quiet(bSuppressEvents, true);
    m_binder->load(pump, std::span<const PageBinding>(m_table));
}

void TFrameCircu51CircuitPump::pEnablePump(bool enabled)
{
    m_name->setEnabled(enabled);
}

void TFrameCircu51CircuitPump::pClearPump()
{
    // The fields no longer belong to a pump: nothing pending is written anywhere afterwards.
    m_binder->commit();
    const QScopedValueRollback quiet(bSuppressEvents, true);
    // Loading no object and no rows releases the binding; the name is then no longer bound, so it
    // is emptied by hand.
    m_binder->load(nullptr, std::span<const PageBinding>());
    m_name->clear();
}

void TFrameCircu51CircuitPump::pInsert()
{
    // The pending input belongs to the pump selected so far and has to reach it before the
    // selection can move to a new one. If oInsert() gives nil, the details stay as they are.
    m_binder->commit();
    if (m_list->oInsert())
        pShowSelected();
}

void TFrameCircu51CircuitPump::pPost()
{
    // Writes the open field into the pump first, so that pSave() includes it.
    m_binder->commit();
    if (auto *pump = qobject_cast<TKXDBObject *>(oSelected()))
        pump->pSave();
    pSetPumpModified(false);
}

void TFrameCircu51CircuitPump::pDelete()
{
    // Nothing pending may be left for a pump that is about to go.
    m_binder->commit();
    m_list->bDeleteSelected();
}

// ---- cold-water pump -------------------------------------------------------------------------------------

TFrameCircu51CircuitPumpCooling::TFrameCircu51CircuitPumpCooling(QWidget *parent, TKXBAObject *adapter)
    : TFrameCircu51CircuitPump(parent, adapter)
{
    QGridLayout *general = oGetGeneral();
    QCheckBox *existing = pAddLine(general, kExistingBuilding).box();
    // The editor puts its lines into the general group and the detail pane, so it is created after
    // the base constructor has built both.
    m_pump = new ColdWaterPumpEditor(this, general, oGetDetails(), QStringLiteral("Pumpe geregelt"));
    // The cast relies on the base constructor giving the detail pane a QVBoxLayout. The stretch
    // goes in last and keeps the groups at the top.
    static_cast<QVBoxLayout *>(oGetDetails()->layout())->addStretch();
    m_pump->pWatch(oGetList());
    oGetList()->pWatchDetail(existing);
    // During construction this call ends at this class, even when a re-cooling page is being
    // built; that page therefore disables its own lists.
    pEnablePump(false);
}

void TFrameCircu51CircuitPumpCooling::pAddBindings(std::vector<PageBinding> &table) const
{
    TFrameCircu51CircuitPump::pAddBindings(table);
    const std::span<const PageBinding> pump = ColdWaterPumpEditor::bindings();
    table.insert(table.end(), pump.begin(), pump.end());
    table.push_back(kExistingBuilding);
}

void TFrameCircu51CircuitPumpCooling::pShowPump(TKXObject *pump)
{
    // The order matters: the lists need their entries before the load can pick one, and pApply
    // needs the loaded values.
    m_pump->pFillCombos(pump);
    TFrameCircu51CircuitPump::pShowPump(pump);
    m_pump->pApply(pump);
}

void TFrameCircu51CircuitPumpCooling::pEnablePump(bool enabled)
{
    TFrameCircu51CircuitPump::pEnablePump(enabled);
    // The editor gets the pump along with the flag, as which of its fields are open can depend on
    // both.
    m_pump->pApply(oSelected(), enabled);
    oControlOf<QWidget>(this, kExistingBuilding)->setEnabled(enabled);
}

void TFrameCircu51CircuitPumpCooling::pClearPump()
{
    TFrameCircu51CircuitPump::pClearPump();
    m_pump->pClear();
    // The base's rollback has ended with its call, so the flag is set again before the box is
    // unchecked.
    const QScopedValueRollback quiet(bSuppressEvents, true);
    oControlOf<QCheckBox>(this, kExistingBuilding)->setChecked(false);
}

void TFrameCircu51CircuitPumpCooling::pOnWritten(QWidget *control)
{
    // Passes the selected pump and the binder on, so the editor can update what depends on the
    // written control.
    m_pump->pOnWritten(oSelected(), control, oGetBinder());
}

// ---- re-cooling pump -------------------------------------------------------------------------------------

namespace {

constexpr PageBinding kReCooling{.control = "AdvComboBox_enumRecooling", .property = "eReCooling",
    .caption = "Art der Rückkühlung", .kind = FieldKind::List};
constexpr PageBinding kReCoolingCircuit{.control = "AdvComboBox_enumRecoolingCircuit", .property = "eReCoolingCircuit",
    .caption = "Art Rückkühlkreis", .kind = FieldKind::List};
constexpr PageBinding kAdditionalSilencer{.control = "AdvComboBox_enumAdditionalSilencer",
    .property = "eAdditionalSilencer", .caption = "Zusatzschalldämpfer", .kind = FieldKind::List};
// These rows drive creation, binding, filling and enabling. Their index pairs them with
// kReCoolingEnums: index 1 is kReCoolingCircuit with "TQDReCoolingCircuit", so a new row needs its
// enumeration at the same position.
const PageBinding kReCoolingRows[] = {kReCooling, kReCoolingCircuit, kAdditionalSilencer};
// The enumerations of the lists, in the order of the rows.
const char *const kReCoolingEnums[] = {"TQDReCooling", "TQDReCoolingCircuit", "TQDAdditionalSilencer"};

} // namespace

TFrameCircu51CircuitPumpReCooling::TFrameCircu51CircuitPumpReCooling(QWidget *parent, TKXBAObject *adapter)
    : TFrameCircu51CircuitPumpCooling(parent, adapter)
{
    QGridLayout *general = oGetGeneral();
    for (const PageBinding &row : kReCoolingRows) {
        const FieldLine line = pAddLine(general, row);
        QComboBox *combo = line.list();
        combo->setEditable(false);
        combo->setEnabled(false);
        // The circuit and silencer lines are remembered with all their widgets because
        // pApplyReCooling hides or shows them as a whole; the kind of re-cooling itself stays
        // visible.
        if (row == kReCoolingCircuit)
            m_circuitLine = line.widgets();
        else if (row == kAdditionalSilencer)
            m_silencerLine = line.widgets();
        oGetList()->pWatchDetail(combo);
    }
}

void TFrameCircu51CircuitPumpReCooling::pAddBindings(std::vector<PageBinding> &table) const
{
    TFrameCircu51CircuitPumpCooling::pAddBindings(table);
    table.insert(table.end(), std::begin(kReCoolingRows), std::end(kReCoolingRows));
}

void TFrameCircu51CircuitPumpReCooling::pShowPump(TKXObject *pump)
{
    // The enumerations are obtained through a pump, so the lists are filled when the first one is
    // shown and before the base loads its values. The circuit list stands for all three, since
    // they are filled together.
    if (pump && oControlOf<QComboBox>(this, kReCoolingCircuit)->count() == 0) {
        const QScopedValueRollback quiet(bSuppressEvents, true);
        for (std::size_t i = 0; i < std::size(kReCoolingRows); ++i)
            pFillEnumComboExcept(oControlOf<QComboBox>(this, kReCoolingRows[i]),
                                 oOwnedEnumeration(pump, kReCoolingEnums[i]), {});
    }
    TFrameCircu51CircuitPumpCooling::pShowPump(pump);
    // Runs after the load, when the page holds the pump's values.
    pApplyReCooling();
}

void TFrameCircu51CircuitPumpReCooling::pApplyReCooling()
{
    // Without a pump of the re-cooling class both lines are shown. With one, each follows its own
    // answer: if bShowAdditionalSilencer() is false and bShowReCoolingCircuit() is true, the
    // silencer line goes and the circuit line stays.
    const auto *pump = qobject_cast<const TQDCircuitPumpReCooling *>(oSelected());
    pSetLineVisible(m_silencerLine, !pump || pump->bShowAdditionalSilencer());
    pSetLineVisible(m_circuitLine, !pump || pump->bShowReCoolingCircuit());
}

void TFrameCircu51CircuitPumpReCooling::pEnablePump(bool enabled)
{
    TFrameCircu51CircuitPumpCooling::pEnablePump(enabled);
    for (const PageBinding &row : kReCoolingRows)
        oControlOf<QWidget>(this, row)->setEnabled(enabled);
}

void TFrameCircu51CircuitPumpReCooling::pOnWritten(QWidget *control)
{
    TFrameCircu51CircuitPumpCooling::pOnWritten(control);
    // The kind of re-cooling decides which lines are shown, so writing another field leaves them
    // alone.
    if (oGetBinder()->bIs(control, kReCooling))
        pApplyReCooling();
}

// ---- adapters --------------------------------------------------------------------------------------------

TBACircu51CircuitPumpCooling::TBACircu51CircuitPumpCooling(QObject *owner) : TBAQDBasicFrameObject(owner) {}

void TBACircu51CircuitPumpCooling::pInit()
{
    TBAQDBasicFrameObject::pInit();
    SetPageClass(pageClassOf<TFrameCircu51CircuitPumpCooling>());
}

// Gives nil as long as there is no frame, or if the frame is not a pump page; callers have to
// check.
TFrameCircu51CircuitPump *TBACircu51CircuitPumpCooling::oGetPumpPage() const
{
    return dynamic_cast<TFrameCircu51CircuitPump *>(oGetFrame());
}

void TBACircu51CircuitPumpCooling::OnParentControlChanged()
{
    pHostPageInParent(this);
}

TBACircu51CircuitPumpPrimaryCircuit::TBACircu51CircuitPumpPrimaryCircuit(QObject *owner)
    : TBACircu51CircuitPumpCooling(owner)
{
}

void TBACircu51CircuitPumpPrimaryCircuit::pInit()
{
    // The base sets the cooling page class, so the own class has to be set after this call to
    // replace it.
    TBACircu51CircuitPumpCooling::pInit();
    SetPageClass(pageClassOf<TFrameCircu51CircuitPumpPrimaryCircuit>());
}

TBACircu51CircuitPumpReCooling::TBACircu51CircuitPumpReCooling(QObject *owner) : TBACircu51CircuitPumpCooling(owner) {}

void TBACircu51CircuitPumpReCooling::pInit()
{
    // As with the primary circuit, the base comes first and its page class is then replaced.
    TBACircu51CircuitPumpCooling::pInit();
    SetPageClass(pageClassOf<TFrameCircu51CircuitPumpReCooling>());
}

#include "moc_TFrameCircu51CircuitPump.cpp"
