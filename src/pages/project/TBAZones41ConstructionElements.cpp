/*
 * Shows a zone's construction elements as a tree with a pager of detail tabs below it, and keeps
 * both in step with the model. The constructor makes the commands and menus, then lays out
 * toolbar, tree and tabs. Loading rebuilds the tree from the zone's domains and records in
 * m_objects which model object each row stands for; texts, colours, images and the selection are
 * looked up through that map. Drags and drops pass from the tree to the page, which decides on
 * them, and the tree is then redrawn from the model. While bSuppressEvents is set, a change of the
 * current row is not acted on, so a rebuild ends with one explicit call instead.
 */
#include "TBAZones41ConstructionElements.h"
#include "UpdatesLock.h"

#include "KeepCellsWhole.h"
#include "LanguageLink.h"
#include "PageBinder.h"
#include "PageCommands.h"
#include "PageHelpers.h"
#include "PropertyValueText.h"
#include "TBAZones41InputLines.h"
#include "TKXBPWindow.h"
#include "TQDBuilding.h"
#include "TQDBuildingPart.h"
#include "TQDConstructionElement.h"
#include "TQDConstructionElementDirs.h"
#include "TQDKernelProfile.h"
#include "TQDLighteningDomain.h"
#include "TQDZone.h"
#include "enums/KXEnumClassesEnvelope.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

using Type = KXEnums::QDConstructionType;

// The one page of all zones; a refresh from outside reaches it here.
QPointer<TFrameZones41ConstructionElements> g_page;

// Item data role under which pPaintNode stores the image index next to the icon, because an index
// cannot be read back from a QIcon.
constexpr int kImageRole = Qt::UserRole + 1;

// Holds umlauts as UTF-8 bytes, so it has to go through QString::fromUtf8 and not through a
// Latin-1 conversion.
const char *const kNoElementText = "Um Bauteile zu erfassen, verwenden Sie die Steuerleiste oben links oder das "
                                   "Kontextmenü (Rechte Maustaste auf den oberen Bereich)";

// The commands a residential zone does without.
const char *const kNonResidentialCommands[] = {"mnItemNewDomain", "mnItemNewShedRoofLight", "mnItemNewDomeRoofLight"};

// The detail tabs in pager order: component name and caption.
struct TabSpec
{
    const char *name;
    const char *caption;
};
// The order here is the order of the tabs in the pager. buildDetailTabs also addresses the hint
// tab by its position, kTabs[10], so a row inserted above it means adjusting that index. Captions
// may repeat; the names may not, since tabs are looked up by them.
const TabSpec kTabs[] = {
    {"AdvOfficePage_AllgemeinDomain", "Allgemein"},
    {"AdvOfficePage_AllgemeinDir", "Allgemein"},
    {"AdvOfficePage_OpakAllgemein", "Allgemein"},
    {"AdvOfficePage_OpakGeometrie", "Geometrie"},
    {"AdvOfficePage_OpakWB", "Wärmebrücken"},
    {"AdvOfficePage_opakVerschattung", "Verschattung"},
    {"AdvOfficePage_OpakFX", "Fx Einstellungen"},
    {"AdvOfficePage_TransAllgemein", "Allgemein"},
    {"AdvOfficePage_TransVerschattung", "Verschattung"},
    {"AdvOfficePage_Wintergarten", "Wintergarten / GDF"},
    {"AdvOfficePage_NoSelectedElement", "Hinweis"},
    {"AdvOfficePage_General_RoofLight", "Allgemein"},
    {"AdvOfficePage_Construction_Domelight", "Geometrie"},
    {"AdvOfficePage_Construction_Shed", "Geometrie"},
};

// The range includes both ends: 20 and 23 are ground types, 19 and 24 are not. pPaintNode uses it
// to colour the name.
bool bIsGroundType(int type)
{
    return type >= 20 && type <= 23;
}

// The images of the nodes: closed and open domain, element without and with child elements.
const QList<QIcon> &nodeImages()
{
    // Drawn once, on the first call, and shared from then on. QPixmap needs the running GUI
    // application, so this must not become a namespace-level constant that is set up before main.
    static const QList<QIcon> images = [] {
        QList<QIcon> made;
        const QColor colours[] = {QColor(0xC0, 0x90, 0x30), QColor(0xE0, 0xB0, 0x40), QColor(0x80, 0x80, 0x80),
                                  QColor(0x40, 0x60, 0xA0)};
        for (int i = 0; i < 4; ++i) {
            QPixmap pixmap(16, 16);
            pixmap.fill(Qt::transparent);
            QPainter painter(&pixmap);
            painter.setPen(Qt::black);
            painter.setBrush(colours[i]);
            // The first two images are the domain's: closed is a box 9 high starting at y 4, open
            // is 11 high starting at y 2. The other two share one narrower box, and index 3 gets a
            // small inner rectangle for the child elements.
            if (i < 2)
                painter.drawRect(1, i == 0 ? 4 : 2, 13, i == 0 ? 9 : 11);
            else
                painter.drawRect(3, 2, 9, 11);
            if (i == 3)
                painter.drawRect(5, 5, 5, 4);
            made.append(QIcon(pixmap));
        }
        return made;
    }();
    return images;
}

// The element tree: drags start only from its own nodes, drops are judged and done by the page.
class ElementTree : public QTreeWidget
{
public:
    explicit ElementTree(TFrameZones41ConstructionElements *page) : QTreeWidget(page), m_page(page)
    {
        setObjectName(QStringLiteral("VirtualStringTreeBauteile"));
        // The column count has to agree with the page's column constants, the widths below and the
        // loops in VirtualStringTreeBauteileResize, which all reckon with six.
        setColumnCount(6);
        setHeaderLabels({QString(), QStringLiteral("Bruttofläche"), QStringLiteral("Nettofläche"), QStringLiteral("U-Wert"),
                         QStringLiteral("Zone"), QStringLiteral("Orientierung")});
        // Starting widths only; the first resize or row change replaces them through
        // VirtualStringTreeBauteileResize.
        const int widths[] = {200, 75, 75, 75, 150, 70};
        for (int column = 0; column < 6; ++column)
            setColumnWidth(column, widths[column]);
        PageHelpers::pKeepCaptionsWhole(header());
        headerItem()->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        headerItem()->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        // One row at a time, because the page takes the tree's current item as the selected
        // object.
        setSelectionMode(QAbstractItemView::SingleSelection);
        setSelectionBehavior(QAbstractItemView::SelectRows);
        setContextMenuPolicy(Qt::CustomContextMenu);
        setDragEnabled(true);
        setAcceptDrops(true);
        setDragDropMode(QAbstractItemView::DragDrop);
        setDefaultDropAction(Qt::MoveAction);
        // The texts are grey; the selected row is drawn in black.
        QPalette colours = palette();
        colours.setColor(QPalette::Text, Qt::gray);
        colours.setColor(QPalette::HighlightedText, Qt::black);
        setPalette(colours);
    }

protected:
    // The base call runs the whole drag and returns only after the drop or its cancellation.
    // pDragEnded therefore comes after any dropEvent of the same drag, and what pDragStarted
    // prepares is still there when the drop is handled.
    void startDrag(Qt::DropActions actions) override
    {
        m_page->pDragStarted();
        QTreeWidget::startDrag(actions);
        m_page->pDragEnded();
    }
    // QDragEnterEvent derives from QDragMoveEvent, so entering and moving share one judgement.
    void dragEnterEvent(QDragEnterEvent *event) override { judge(event); }
    void dragMoveEvent(QDragMoveEvent *event) override { judge(event); }
    // The page does the actual work and says whether it took the drop. The ignored action matters
    // after that: if the drag ended as a move, the item view would remove the dragged row itself,
    // although the tree already shows the new state of the model.
    void dropEvent(QDropEvent *event) override
    {
        // Null when the drop lands below the last row; the page gets that null as its target.
        QTreeWidgetItem *target = itemAt(event->position().toPoint());
        if (!m_page->VirtualStringTreeBauteileDragDrop(event->source(), event->mimeData(), target, event->buttons(),
                                                       event->modifiers())) {
            event->ignore();
            return;
        }
        // The model moved what it moves; the tree was rebuilt from it, never changed by the drop itself.
        event->setDropAction(Qt::IgnoreAction);
        event->accept();
    }
    void resizeEvent(QResizeEvent *event) override
    {
        QTreeWidget::resizeEvent(event);
        m_page->VirtualStringTreeBauteileResize(event->size().width());
    }
    // The columns follow the rows' texts as they follow the list's width.
    void rowsInserted(const QModelIndex &parent, int start, int end) override
    {
        // The base class has to take in the new rows first; the refit then measures what is really
        // in the list.
        QTreeWidget::rowsInserted(parent, start, end);
        refitLater();
    }
    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles) override
    {
        QTreeWidget::dataChanged(topLeft, bottomRight, roles);
        refitLater();
    }
    // A scroll bar coming or going changes the room inside.
    bool viewportEvent(QEvent *event) override
    {
        // Only scheduled here, as the new viewport size must first be handled by the base call
        // below.
        if (event->type() == QEvent::Resize)
            refitLater();
        return QTreeWidget::viewportEvent(event);
    }

private:
    // Asked again for each movement, so the cursor follows the row under it. The page gets a null
    // item over empty space and decides about that as well.
    void judge(QDragMoveEvent *event)
    {
        if (m_page->VirtualStringTreeBauteileDragOver(event->source(), event->mimeData(),
                                                      itemAt(event->position().toPoint())))
            event->acceptProposedAction();
        else
            event->ignore();
    }

    // Once the rows changing now are all in.
    void refitLater()
    {
        // Many changes end in one refit: filling a list with 50 rows raises rowsInserted and
        // dataChanged over and over, but only the first call finds the flag unset and posts the
        // work; the rest return here.
        if (std::exchange(m_refitPending, true))
            return;
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Cleared before the resize, so that a change caused by the resize itself can
                // schedule another pass. With the tree as context object, Qt drops the queued call
                // if the tree is destroyed before it runs.
                m_refitPending = false;
                m_page->VirtualStringTreeBauteileResize(width());
            },
            Qt::QueuedConnection);
    }

    // Not owned. It is used in events and in queued calls, so the page has to outlive its tree.
    TFrameZones41ConstructionElements *m_page;
    bool m_refitPending = false;
};

} // namespace

// ---- adapter ------------------------------------------------------------------------------------------

TBAZones41ConstructionElements::TBAZones41ConstructionElements(QObject *owner) : PageAdapterOf(owner)
{
}

// Compares identity, not type: only the current language object is held back. A null sender, or a
// missing language, goes on to the base class like any other notification.
void TBAZones41ConstructionElements::OnNotify(TKXObject *sender, quint8 code)
{
    // The page keeps the captions it was made with; a language change is not followed here.
    if (sender && oGetLanguage() && sender == LanguageLink::asObject(oGetLanguage()))
        return;
    PageAdapterOf::OnNotify(sender, code);
}

// Uses the same free function as outside callers, so the visibility check holds for both ways in.
void TBAZones41ConstructionElements::pRefresh()
{
    pRefreshConstructionElementsPage();
}

// Does nothing when no page exists or the page is hidden. g_page is a QPointer and turns null by
// itself when the page is destroyed, so no caller can reach a dead page through it.
void pRefreshConstructionElementsPage()
{
    if (TFrameZones41ConstructionElements *page = g_page; page && page->isVisible())
        page->pLoadFromObject();
}

// ---- page: controls -----------------------------------------------------------------------------------

TFrameZones41ConstructionElements::TFrameZones41ConstructionElements(QWidget *parent, TKXBAObject *adapter)
    : TFrameQDParent(parent, adapter)
{
    pOpenInParent(parent, "FrameZones41ConstructionElements");
    // The page made last is the one that refreshes reach; an earlier one would lose its place
    // here.
    g_page = this;

    // The three commands must exist before buildTreeTab, which puts them on the toolbar, and
    // before the popup below, which mirrors two of them.
    m_insert = new QAction(QStringLiteral("Einfügen"), this);
    m_insert->setObjectName(QStringLiteral("Action_Insert"));
    connect(m_insert, &QAction::triggered, this, &TFrameZones41ConstructionElements::AdvToolBarButton_InsertClick);
    m_post = new QAction(QStringLiteral("speichern"), this);
    m_post->setObjectName(QStringLiteral("Action_Post"));
    connect(m_post, &QAction::triggered, this, &TFrameZones41ConstructionElements::pPost);
    m_delete = new QAction(QStringLiteral("löschen"), this);
    m_delete->setObjectName(QStringLiteral("Action_Delete"));
    connect(m_delete, &QAction::triggered, this, &TFrameZones41ConstructionElements::pDeleteSelected);

    // The menu button's popup: its items follow the state of the commands they trigger.
    m_popup = new QMenu(this);
    m_popup->setObjectName(QStringLiteral("AdvPopupMenu_PopUp"));
    // The link runs in two directions: a click on the item triggers the command, and the command's
    // enabled state is copied to the item. Only changes are copied, which suffices because both
    // start enabled; a command disabled before this loop would leave its item enabled.
    for (QAction *command : {m_post, m_delete}) {
        QAction *item = m_popup->addAction(command->text());
        item->setObjectName(command == m_post ? QStringLiteral("mnItemPost") : QStringLiteral("mnItemDelete"));
        connect(item, &QAction::triggered, command, &QAction::trigger);
        connect(command, &QAction::enabledChanged, item, &QAction::setEnabled);
    }

    m_elementMenu = new QMenu(this);
    m_elementMenu->setObjectName(QStringLiteral("AdvPopupMenuBauteil"));
    // The object name is more than a label: pLoadFromObject finds the commands to hide by the
    // names in kNonResidentialCommands, so a name changed here has to be changed there too.
    const auto addCommand = [this](const char *name, const QString &caption, void (TFrameZones41ConstructionElements::*handler)()) {
        QAction *item = m_elementMenu->addAction(caption);
        item->setObjectName(QLatin1String(name));
        connect(item, &QAction::triggered, this, handler);
        return item;
    };
    addCommand("mnItemNewDomain", QStringLiteral("Neuer Beleuchtungsbereich"),
               &TFrameZones41ConstructionElements::mnItemNewDomainClick);
    addCommand("mnItemNewElement", QStringLiteral("Neues Bauteil"), &TFrameZones41ConstructionElements::mnItemNewElementClick);
    addCommand("mnItemNewWindow", QStringLiteral("Fenster erfassen"), &TFrameZones41ConstructionElements::mnItemNewWindowClick);
    addCommand("mnItemNewDoor", QStringLiteral("Tür erfassen"), &TFrameZones41ConstructionElements::mnItemNewDoorClick);
    addCommand("mnItemNewShedRoofLight", QStringLiteral("Dachoberlicht Shed erfassen"),
               &TFrameZones41ConstructionElements::mnItemNewShedClick);
    addCommand("mnItemNewDomeRoofLight", QStringLiteral("Dachoberlicht Lichtband/Lichtkuppel erfassen"),
               &TFrameZones41ConstructionElements::mnItemNewDomeClick);
    addCommand("mnItemCopyElement", QStringLiteral("Bauteil kopieren"), &TFrameZones41ConstructionElements::mnItemCopyClick);
    m_elementMenu->addSeparator();
    m_deleteEntry = addCommand("mnItemDeleteEntry", QStringLiteral("Eintrag löschen"),
                               &TFrameZones41ConstructionElements::pDeleteSelected);

    m_dragDropMenu = new QMenu(this);
    m_dragDropMenu->setObjectName(QStringLiteral("AdvPopupMenuDragDrop"));
    QAction *copy = m_dragDropMenu->addAction(QStringLiteral("kopieren"));
    copy->setObjectName(QStringLiteral("mnItemDropCopy"));
    connect(copy, &QAction::triggered, this, &TFrameZones41ConstructionElements::mnItemDropCopyClick);
    QAction *move = m_dragDropMenu->addAction(QStringLiteral("verschieben"));
    move->setObjectName(QStringLiteral("mnItemDropMove"));
    connect(move, &QAction::triggered, this, &TFrameZones41ConstructionElements::mnItemDropMoveClick);

    oGetPager()->setTabText(0, QStringLiteral("Bauteile"));
    // Lets the content follow the size of the scroll area; otherwise it would keep its own size
    // and the splitter would not fill the tab.
    if (QScrollArea *scroll = oGetFirstScrollBox())
        scroll->setWidgetResizable(true);
    buildTreeTab(oGetFirstTabContent());
    // Comes last, so that nothing done while the controls were built counts as an edit.
    pSetModified(false);
}

TFrameZones41ConstructionElements::~TFrameZones41ConstructionElements() = default;

void TFrameZones41ConstructionElements::buildTreeTab(QWidget *content)
{
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *header = new QLabel(QStringLiteral("Bauteile"));
    header->setObjectName(QStringLiteral("AdvPanelHeader_Bauteile"));
    layout->addWidget(header);
    QToolBar *bar = PageCommands::oNewToolBar(oGetFirstTab(), QStringLiteral("AdvToolBar_Bauteile"),
                                              {{QStringLiteral("AdvToolBarButton_Insert"), m_insert},
                                               {QStringLiteral("AdvToolBarButton_Post"), m_post},
                                               {QStringLiteral("AdvToolBarButton_Delete"), m_delete}},
                                              QStringLiteral("AdvToolBarButton13"), m_popup,
                                              PageCommands::MenuOpens::AtPointer);
    // Placed before the bar's last action, so the bar must already hold at least one; constLast on
    // an empty list is not allowed.
    bar->insertSeparator(bar->actions().constLast());
    layout->addWidget(bar);

    auto *splitter = new QSplitter(Qt::Vertical);
    splitter->setObjectName(QStringLiteral("Splitter1"));
    // A border a hand finds between the list and the form: the style's few pixels were missed for the list's
    // own edge, where a press scrolls or drags an element instead.
    splitter->setHandleWidth(10);
    m_tree = new ElementTree(this);
    PageHelpers::pKeepRowsShown(m_tree);
    splitter->addWidget(m_tree);
    // Has to exist before buildDetailTabs runs, because newDetailTab adds its pages to it.
    m_details = new QTabWidget;
    m_details->setObjectName(QStringLiteral("AdvOfficePager_DetailData"));
    m_detailsPane = PageHelpers::oScrolledPane(m_details);
    splitter->addWidget(m_detailsPane);
    // The form opens showing its fields (an element's U-value and area among them, not five rows of them);
    // the list keeps the rest, at least its rows, so that a zone's elements can be seen together.
    splitter->setStretchFactor(0, 1);
    // Equal factors mean that list and form share further growth evenly; the call below only sets
    // how they open.
    splitter->setStretchFactor(1, 1);
    PageHelpers::pOpenPaneAtContent(splitter, 1);
    layout->addWidget(splitter, 1);
    buildDetailTabs();

    // Clearing and refilling the tree changes the current item several times. The guard skips
    // those changes, and pLoadFromObject calls the handler once when the tree is complete.
    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *current) {
        if (!bSuppressEvents)
            VirtualStringTreeBauteileChange(current);
    });
    // A domain's image depends on whether its node is open, so opening and closing repaint the
    // node.
    connect(m_tree, &QTreeWidget::itemExpanded, this, &TFrameZones41ConstructionElements::pPaintNode);
    connect(m_tree, &QTreeWidget::itemCollapsed, this, &TFrameZones41ConstructionElements::pPaintNode);
    connect(m_tree, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        // A right click on a row makes that row current first, so that the menu's commands act on
        // what was clicked. A click on empty space keeps the current row, and with no row at all
        // the menu is set up for a null node.
        QTreeWidgetItem *node = m_tree->itemAt(at);
        if (node)
            m_tree->setCurrentItem(node);
        else
            node = m_tree->currentItem();
        pEnableElementMenu(node);
        // The position arrives in viewport coordinates, as usual for scroll areas, so it is the
        // viewport that maps it to the screen and not the tree, whose origin lies above the
        // header.
        m_elementMenu->popup(m_tree->viewport()->mapToGlobal(at));
    });
}

// The name given here is the key by which oTabGrid finds the tab again. The second grid column
// takes the spare width, so fields grow and captions in the first column do not. The pager takes
// ownership of the tab.
QWidget *TFrameZones41ConstructionElements::newDetailTab(const char *name, const QString &caption)
{
    auto *tab = new QWidget;
    tab->setObjectName(QLatin1String(name));
    auto *grid = new QGridLayout(tab);
    grid->setColumnStretch(1, 1);
    m_details->addTab(tab, caption);
    return tab;
}

void TFrameZones41ConstructionElements::buildDetailTabs()
{
    // Creates the empty tabs first, in table order, before the builders below run; their order of
    // calls therefore has no influence on the order in the pager.
    for (const TabSpec &spec : kTabs)
        newDetailTab(spec.name, QString::fromUtf8(spec.caption));

    buildOpaqueTabs();
    buildTransparentTabs();
    buildLinkControls();

    // Used without a null check: the name must be in kTabs, otherwise there is no grid to put the
    // note into.
    QGridLayout *grid = oTabGrid("AdvOfficePage_NoSelectedElement");
    auto *note = new QLabel(QString::fromUtf8(kNoElementText));
    note->setObjectName(QStringLiteral("Label_NoSelectedElement"));
    note->setWordWrap(true);
    grid->addWidget(note, 0, 0, 1, 3);
    grid->setRowStretch(1, 1);

    // Gives an empty row below the fields all spare height, which keeps the fields together at the
    // top: a grid with rows 0 to 4 has rowCount 5, so row 5 stretches. The hint tab is left out
    // because its row 1 already does this. The names are compared as pointers, which works because
    // both come from the same table.
    for (const TabSpec &spec : kTabs)
        if (QGridLayout *tabGrid = oTabGrid(spec.name); tabGrid && spec.name != kTabs[10].name)
            tabGrid->setRowStretch(tabGrid->rowCount(), 1);
}

// Null for a missing tab as well as for a tab with another kind of layout.
QGridLayout *TFrameZones41ConstructionElements::oGetTabGrid(QWidget *tab) const
{
    return tab ? qobject_cast<QGridLayout *>(tab->layout()) : nullptr;
}

QGridLayout *TFrameZones41ConstructionElements::oTabGrid(const char *tab) const
{
    return oGetTabGrid(control<QWidget>(tab));
}

// ---- page: showing ------------------------------------------------------------------------------------

TKXDBObject *TFrameZones41ConstructionElements::oGetShownObject() const
{
    return qobject_cast<TKXDBObject *>(oGetBusinessObject());
}

// The page shows a part of a zone, not the zone itself, and reaches the zone through it. The
// result is null if the shown object is no zone part or the part has no zone, so callers have to
// check.
TQDZone *TFrameZones41ConstructionElements::oGetZone() const
{
    auto *part = qobject_cast<TQDZonePart *>(oGetShownObject());
    return part ? qobject_cast<TQDZone *>(part->oGetZone()) : nullptr;
}

void TFrameZones41ConstructionElements::pPrepare()
{
    // Restores the former value on leaving the scope, not simply false, so this stays right when
    // called from code that is already quiet.
    const QScopedValueRollback quiet(bSuppressEvents, true);
    TFrameQDParent::pPrepare();
    // Opaque elements have no geometry tab on this page.
    pSetTabShown("AdvOfficePage_OpakGeometrie", false);
    pFillAdjacentZones();
}

// Commits all four binders, whichever kind of object is selected. They are used without a check
// and must exist by the time the page is left.
void TFrameZones41ConstructionElements::pLeave()
{
    TFrameQDParent::pLeave();
    for (PageBinder *binder : {m_binder, m_windowBinder, m_roofBinder, m_domainBinder})
        binder->commit();
}

// Rebuilds the tree completely instead of comparing it with the model. Former rows are gone
// afterwards, so no QTreeWidgetItem pointer may be kept across this call; m_elementToSelect names
// a model object and can therefore find its new row.
void TFrameZones41ConstructionElements::pLoadFromObject()
{
    TFrameQDParent::pLoadFromObject();
    // Points to a row of the former tree, which clear() below deletes; it is set again only if the
    // wanted object turns up.
    m_nodeToSelect = nullptr;
    {
        const QScopedValueRollback quiet(bSuppressEvents, true);
        TQDZone *zone = oGetZone();
        // Without a zone the page behaves as for a non-residential one: the commands stay visible
        // and thermal bridges allowed.
        const bool residential = zone && zone->GetbIsResidental();
        for (const char *name : kNonResidentialCommands)
            if (auto *command = control<QAction>(name))
                command->setVisible(!residential);
        m_thermalBridgeAllowed = !residential;
        pFillProfiles(zone);

        // Clearing deletes the items that serve as keys in m_objects, so the map is emptied right
        // after, before new items are entered.
        m_tree->clear();
        m_objects.clear();
        TKXDBObject *shown = oGetShownObject();
        const QList<TKXDBObject *> children = shown ? shown->children() : QList<TKXDBObject *>();
        for (TKXDBObject *child : children) {
            auto *domain = qobject_cast<TQDLighteningDomain *>(child);
            if (!domain)
                continue;
            // With a single domain its elements stand at the root.
            QTreeWidgetItem *domainNode = nullptr;
            // With two domains each gets a node and its elements hang below it. With one,
            // domainNode stays null, and newNode then puts the elements at the top level.
            if (children.size() > 1) {
                domainNode = newNode(nullptr, domain);
                if (domain == m_elementToSelect)
                    m_nodeToSelect = domainNode;
            }
            TQDConstructionElementDirs *dirs = domain->oGetDirs();
            for (TQDConstructionElementDir *dir : dirs ? dirs->dirs() : QList<TQDConstructionElementDir *>()) {
                TQDElementList *list = dir->oGetElementList();
                if (!list)
                    continue;
                // Overwritten by each list, so the last one read decides which building
                // oGetBuilding returns.
                m_building = list->oGetBuilding();
                for (int i = 0; i < list->iCount(); ++i)
                    if (TQDConstructionElement *element = list->oGetElement(i))
                        pAddElementNode(domainNode, element);
            }
            if (domainNode) {
                // Expanded only when the children are in, and painted after that, because the
                // image shows the open state.
                domainNode->setExpanded(true);
                pPaintNode(domainNode);
            }
        }
    }
    // Falls back to the first row if the wanted object was not found. In an empty tree this is
    // null, which the calls below receive as it is.
    QTreeWidgetItem *node = m_nodeToSelect ? m_nodeToSelect : m_tree->topLevelItem(0);
    {
        // Blocks the tree's own signal so that the change handler does not run twice. The explicit
        // call below also covers the case in which the current row stays null and no signal would
        // come.
        const QSignalBlocker quiet(m_tree);
        m_tree->setCurrentItem(node);
    }
    VirtualStringTreeBauteileChange(node);
    // Has to follow the filling of the fields, which could otherwise leave the page marked as
    // changed.
    pSetModified(false);
}

// A null parent means the top level. The tree owns the item; the entry in m_objects is what makes
// it known to the page, and pPaintNode ignores an item that lacks one.
QTreeWidgetItem *TFrameZones41ConstructionElements::newNode(QTreeWidgetItem *parent, TKXDBObject *object)
{
    auto *node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_tree);
    node->setTextAlignment(GrossAreaColumn, Qt::AlignRight | Qt::AlignVCenter);
    node->setTextAlignment(NetAreaColumn, Qt::AlignRight | Qt::AlignVCenter);
    node->setFlags(node->flags() | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled);
    m_objects.insert(node, object);
    return node;
}

// Calls itself for the child elements, so a wall with two windows yields one node with two below
// it. This ends only because the elements form a tree; an element among its own descendants would
// recurse without end.
QTreeWidgetItem *TFrameZones41ConstructionElements::pAddElementNode(QTreeWidgetItem *parent, TQDConstructionElement *element)
{
    QTreeWidgetItem *node = newNode(parent, element);
    if (element == m_elementToSelect)
        m_nodeToSelect = node;
    for (TQDConstructionElement *child : element->childElements())
        pAddElementNode(node, child);
    node->setExpanded(true);
    pPaintNode(node);
    return node;
}

// Gives null for a null node and for one that is not in the map, so callers can cast the result
// directly.
TKXDBObject *TFrameZones41ConstructionElements::oObjectOf(const QTreeWidgetItem *node) const
{
    return node ? m_objects.value(node).data() : nullptr;
}

// Searches all entries, since the map leads from node to object only. The test for null is needed
// because an entry whose object is null would otherwise match a search for null. The cast only
// undoes the const of the key type.
QTreeWidgetItem *TFrameZones41ConstructionElements::oNodeOf(const TKXDBObject *object) const
{
    for (auto it = m_objects.cbegin(); it != m_objects.cend(); ++it)
        if (object && it.value() == object)
            return const_cast<QTreeWidgetItem *>(it.key());
    return nullptr;
}

TKXDBObject *TFrameZones41ConstructionElements::oGetElementToSelect() const
{
    return m_elementToSelect;
}

TQDBuilding *TFrameZones41ConstructionElements::oGetBuilding() const
{
    return m_building;
}

TQDConstructionElement *TFrameZones41ConstructionElements::oGetDragSource() const
{
    return m_dragSource;
}

TQDLighteningDomain *TFrameZones41ConstructionElements::oGetDragTarget() const
{
    return m_dragTarget;
}

TKXDBObject *TFrameZones41ConstructionElements::oGetSelectedObject() const
{
    return oObjectOf(m_tree->currentItem());
}

TQDConstructionElement *TFrameZones41ConstructionElements::oSelectedElement() const
{
    return qobject_cast<TQDConstructionElement *>(oGetSelectedObject());
}

// Without a zone the list stays empty, and the combo is emptied and disabled.
void TFrameZones41ConstructionElements::pFillProfiles(TQDZone *zone)
{
    auto *combo = oControlOf<QComboBox>(this, ConstructionElementInputs::kDomainProfile);
    QList<QPair<QString, TQDKernelProfile *>> profiles;
    if (zone)
        zone->pListProfiles(profiles);
    // Two parallel lists: the text and the profile at the same index belong together in the combo.
    QStringList texts;
    QList<QObject *> objects;
    for (const auto &entry : std::as_const(profiles)) {
        texts.append(entry.first);
        objects.append(entry.second);
    }
    PageHelpers::pFillComboFromList(combo, texts, objects);
    // One profile leaves nothing to choose: the combo is disabled, the caption is the plain one
    // and the entry is preselected. With three it is enabled and the caption offers the choice;
    // which entry is current is not decided here.
    const bool choice = combo->count() >= 2;
    combo->setEnabled(choice);
    control<QLabel>("Label_DomainProfil")
        ->setText(choice ? QStringLiteral("Auswahl Haupt-/Mischnutzung") : QStringLiteral("Nutzungsprofil"));
    if (!choice && combo->count() > 0)
        combo->setCurrentIndex(0);
}

// ---- page: the nodes' texts, colours and images --------------------------------------------------------

QString TFrameZones41ConstructionElements::VirtualStringTreeBauteileGetText(const QTreeWidgetItem *node, int column) const
{
    TKXDBObject *object = oObjectOf(node);
    // A domain fills only the name column; its other cells stay empty.
    if (auto *domain = qobject_cast<TQDLighteningDomain *>(object))
        return column == NameColumn ? domain->GetaName() : QString();
    auto *element = qobject_cast<TQDConstructionElement *>(object);
    if (!element)
        return {};
    const int type = int(element->type());
    switch (column) {
    case NameColumn:
        return element->GetaName();
    // The gross area appears only for elements with child elements; the others show just the net
    // area.
    case GrossAreaColumn:
        return element->childElements().isEmpty() ? QString()
                                                  : PropertyValueText::strGroupedFixed(element->GetnArea().raw(), 2);
    case NetAreaColumn:
        return PropertyValueText::strGroupedFixed(element->GetnAreaNetto().raw(), 2);
    case UValueColumn: {
        // Starts from the element's own value and replaces it where the value belongs to another
        // object: the glazing for windows, the reference value for roof lights. If that object is
        // missing, zero is shown and not the element's own figure.
        TKXCurrency u = element->GetnUWert();
        if (element->bIsOfType(Type::Window)) {
            TKXBPTransparentConstruction *glazing = element->oGetTransparentConstruction();
            u = glazing ? glazing->GetnUValue() : TKXCurrency();
        } else if (element->bIsOfType(Type::RoofLight)) {
            TQDRoofLightDomeRefValue *reference = element->GetoRoofLightDomeRefValue();
            u = reference ? reference->nGetUValue() : TKXCurrency();
        }
        // Values from 1 upwards get one decimal, smaller ones two: 1.3 is shown with one place,
        // 0.24 with two.
        return PropertyValueText::strGroupedFixed(u.raw(), u >= TKXCurrency(1.0) ? 1 : 2);
    }
    // Finds the zone on the far side. In zone A, an element with A and B as its two zones shows B,
    // whichever of the two fields holds it, so each zone names the other. An empty or unknown GUID
    // leaves the cell empty.
    case ZoneColumn: {
        const TQDZone *zone = oGetZone();
        const QString own = zone ? zone->GetaGUID() : QString();
        const QString other = element->GetaAdjacentToZoneGUID() != own ? element->GetaAdjacentToZoneGUID()
                                                                          : element->GetaOtherAdjacentToZoneGUID();
        const TQDObject *found = other.isEmpty() ? nullptr : element->oGetZoneByGUID(other);
        return found ? found->GetaName() : QString();
    }
    case OrientationColumn: {
        // Ground type 20, windows and doors show no orientation; the ground types 21 to 23 do.
        if (type == 20 || element->bIsOfType(Type::Window) || element->bIsOfType(Type::Door))
            return {};
        const TQDOrientations *orientations = element->GetoOrientation();
        return orientations ? orientations->strGetText(int(element->GeteOrientation())) : QString();
    }
    default:
        return {};
    }
}

// The results are positions in nodeImages, so both must be changed together: 0 and 1 for a closed
// and an open domain, 2 and 3 for an element without and with children. A node with no known
// object gives -1 and no icon.
int TFrameZones41ConstructionElements::VirtualStringTreeBauteileGetImageIndex(const QTreeWidgetItem *node) const
{
    TKXDBObject *object = oObjectOf(node);
    if (qobject_cast<TQDLighteningDomain *>(object))
        return node->isExpanded() ? 1 : 0;
    if (auto *element = qobject_cast<TQDConstructionElement *>(object))
        return element->childElements().isEmpty() ? 2 : 3;
    return -1;
}

void TFrameZones41ConstructionElements::pPaintNode(QTreeWidgetItem *node)
{
    if (!node || !m_objects.contains(node))
        return;
    for (int column = NameColumn; column <= OrientationColumn; ++column) {
        node->setText(column, VirtualStringTreeBauteileGetText(node, column));
        // An invalid QVariant removes a colour set earlier, so the cell falls back to the
        // palette's grey. Without this reset a row would keep its red after its net area had been
        // entered.
        node->setData(column, Qt::ForegroundRole, QVariant());
        node->setToolTip(column, QString());
    }
    if (auto *element = qobject_cast<TQDConstructionElement *>(oObjectOf(node))) {
        // An element between two zones, one without net area, one against the ground. Each colour says on
        // its cell what it marks: a colour alone tells the user nothing.
        if (!element->GetaAdjacentToZoneGUID().isEmpty() && !element->GetaOtherAdjacentToZoneGUID().isEmpty()) {
            node->setForeground(NameColumn, QColor(Qt::blue));
            node->setToolTip(NameColumn, QStringLiteral("Bauteil zwischen zwei Zonen"));
        }
        // Two causes lead to a net area of zero, and the tip tells them apart: with area 0 the
        // area is still to be entered, while an area of 12 with net 0 is taken up entirely by
        // openings.
        if (element->GetnAreaNetto() == TKXCurrency()) {
            node->setForeground(NetAreaColumn, QColor(Qt::red));
            node->setToolTip(NetAreaColumn, element->GetnArea() <= TKXCurrency()
                                                ? QStringLiteral("Keine Nettofläche: Fläche eingeben!")
                                                : QStringLiteral("Keine Nettofläche: die Öffnungen im Bauteil nehmen "
                                                                 "seine ganze Fläche ein"));
        }
        // Comes after the test for two zones on purpose of order: both write to the name cell, so
        // an element that meets both conditions ends up with the ground colour and its tip.
        if (bIsGroundType(int(element->type()))) {
            node->setForeground(NameColumn, QColor(0x80, 0x00, 0x00));
            node->setToolTip(NameColumn, QStringLiteral("Bauteil gegen Erdreich"));
        }
    }
    // Index and icon are written together and always anew, as an element's image changes when it
    // gains or loses its children.
    const int image = VirtualStringTreeBauteileGetImageIndex(node);
    node->setData(NameColumn, kImageRole, image);
    node->setIcon(NameColumn, image >= 0 ? nodeImages().at(image) : QIcon());
}

// Refreshes the rows in place, so selection, scroll position and open nodes survive. It neither
// adds nor removes rows; a changed set of elements needs pLoadFromObject.
void TFrameZones41ConstructionElements::pFollowModel()
{
    const QScopedValueRollback quiet(bSuppressEvents, true);
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it)
        pPaintNode(*it);
}

// Each column but the first gets the largest of its set share, its caption's width and its widest
// cell. The first takes what remains.
void TFrameZones41ConstructionElements::VirtualStringTreeBauteileResize(int width)
{
    const bool narrow = width <= 600;
    // The first entry is only a placeholder until the others are known.
    int widths[] = {0, narrow ? 70 : 75, narrow ? 70 : 75, narrow ? 50 : 75, narrow ? 100 : 150, 70};
    // Captions, figures and directions ("keine Ausrichtung") stay whole beyond their share; the names take the
    // room the others leave, at least as much as they need themselves: a list narrower than that scrolls
    // sideways.
    const QHeaderView *header = m_tree->header();
    int others = 0;
    for (int column = 1; column < 6; ++column) {
        widths[column] = std::max({widths[column], header->sectionSizeHint(column), PageHelpers::iCellsWidth(m_tree, column)});
        others += widths[column];
    }
    // What the tree loses to its border and a visible vertical scroll bar.
    const int frame = m_tree->width() - m_tree->viewport()->width();
    // Width 800 with a frame of 20 and others at 445 leaves 335 for the names. Width 500 with
    // others at 360 leaves 120; if the names need 180 they get 180, and the list scrolls sideways.
    widths[0] = std::max(width - frame - others, PageHelpers::iCellsWidth(m_tree, 0));
    for (int column = 0; column < 6; ++column)
        m_tree->setColumnWidth(column, widths[column]);
}

#include "moc_TBAZones41ConstructionElements.cpp"
