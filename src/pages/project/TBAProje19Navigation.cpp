#include "TBAProje19Navigation.h"

#include "ClassRegistry.h"
#include "DisplayText.h"
#include "EKXException.h"
#include "KXPopupMenu.h"
#include "PageHelpers.h"
#include "TBAVariants.h"
#include "UpdatesLock.h"
#include "TKXBusinessObject.h"
#include "TKXObjectFactory.h"
#include "TQDConstructionElement.h"
#include "TQDConstructionElementDirs.h"
#include "TQDLighteningDomain.h"
#include "TQDObject.h"

#include <QAbstractEventDispatcher>
#include <QAbstractItemView>
#include <QApplication>
#include <QCursor>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QHideEvent>
#include <QMenu>
#include <QPainter>
#include <QTimerEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <array>
#include <exception>

namespace {

const char *const kElementsFolder = "TQDConstructionElements";

// The node's object reference: one pointer per node, nil when the node has none.
constexpr int kObjectRole = Qt::UserRole;

bool bIsClass(const QObject *object, const char *name)
{
    return object && ClassRegistry::strShortClassName(object->metaObject()) == QLatin1String(name);
}

// The two pictures of a list: index 0 and 1 (leaf and folder, or unchecked and checked).
QIcon pictureOf(int index, bool check)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor colour = check ? QColor(0x31, 0x6A, 0xC5) : QColor(0x76, 0x92, 0x3C);
    painter.setPen(colour.darker());
    if (index == 1) {
        painter.setBrush(check ? colour : QColor(0xE8, 0xC0, 0x4A));
        painter.drawRect(2, 4, 12, 9);
    } else {
        painter.setBrush(check ? Qt::white : colour.lighter());
        painter.drawRect(4, 2, 8, 12);
    }
    return QIcon(pixmap);
}

// The picture of a node of that image index with its selected look, drawn once for every tree of the program:
// each node's own drawing was another entry in the pixmap cache, which kept it after its tree had gone (with
// thousands of variants, megabytes that a closed project left behind).
const QIcon &nodePicture(int image)
{
    static std::array<QIcon, 2> pictures;   // leaf, folder
    const int kind = image == 1 ? 1 : 0;
    if (pictures[kind].isNull()) {
        if (pictures[0].isNull() && pictures[1].isNull())
            // Pixmaps go before the application that made them.
            qAddPostRoutine([] { pictures = {}; });
        QIcon picture = pictureOf(kind, false);
        picture.addPixmap(pictureOf(kind, true).pixmap(16, 16), QIcon::Selected);
        pictures[kind] = picture;
    }
    return pictures[kind];
}

// The hourglass and a main window that is not drawn while a page changes, both restored whatever happens.
class PageChangeLock
{
public:
    explicit PageChangeLock(QWidget *window) : m_cursor(), m_updates(window) {}
    PageChangeLock(const PageChangeLock &) = delete;
    PageChangeLock &operator=(const PageChangeLock &) = delete;

private:
    struct WaitCursor
    {
        WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
        ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    };
    WaitCursor m_cursor;
    UpdatesLock m_updates;
};

// Runs the object's timers that wait for the event loop's next turn (those of no interval), as the loop would.
void pRunWaitingTimers(QObject *object)
{
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance(object->thread());
    if (!dispatcher)
        return;
    for (const QAbstractEventDispatcher::TimerInfo &timer : dispatcher->registeredTimers(object))
        if (timer.interval == 0) {
            QTimerEvent event(timer.timerId);
            QCoreApplication::sendEvent(object, &event);
        }
}

// The tree widget with the keys, the context menu and the drops handed to its page.
class NavigationTree : public QTreeWidget
{
public:
    NavigationTree(TFrameProje19Navigation *page) : QTreeWidget(page), m_page(page)
    {
        setObjectName(QStringLiteral("VirtualStringTreeNavigation"));
        setHeaderHidden(true);
        setColumnCount(1);
        setSelectionMode(QAbstractItemView::SingleSelection);
        setSelectionBehavior(QAbstractItemView::SelectRows);
        setContextMenuPolicy(Qt::CustomContextMenu);
        setDragEnabled(true);
        setAcceptDrops(true);
        setDragDropMode(QAbstractItemView::DragDrop);
        setDefaultDropAction(Qt::CopyAction);
    }

protected:
    // Rows added while the tree is not on show (every variant's tree but the current one, as a project is
    // read) only ask for one layout when it comes on show. The view's own handling restarts its fetch-more
    // timer per row, and a restart searches all timers of the thread, which grow with the trees while a read
    // lets no event through: a project's reading time grew with the square of its variants.
    void rowsInserted(const QModelIndex &parent, int start, int end) override
    {
        if (isVisible())
            QTreeWidget::rowsInserted(parent, start, end);
        else
            scheduleDelayedItemsLayout();
    }
    // A tree that goes out of sight (the tree of the variant read before, as a project is read) lets the timers
    // its view and header wait for run now, as the event loop would run them: reading lets no event through,
    // every tree left behind kept its timers, and each timer started later searched all of them, so that a
    // project's reading time grew with the square of its variants.
    void hideEvent(QHideEvent *event) override
    {
        QTreeWidget::hideEvent(event);
        pRunWaitingTimers(this);
        pRunWaitingTimers(header());
    }
    void dragEnterEvent(QDragEnterEvent *event) override { judge(event); }
    void dragMoveEvent(QDragMoveEvent *event) override { judge(event); }
    void dropEvent(QDropEvent *event) override
    {
        QTreeWidgetItem *target = itemAt(event->position().toPoint());
        if (!m_page->VirtualStringTreeNavigationDragOver(event->source(), target, event->buttons(), event->modifiers())) {
            event->ignore();
            return;
        }
        m_page->VirtualStringTreeNavigationDragDrop(event->source(), target, event->buttons(), event->modifiers());
        // The model changes itself; the tree follows through the model's notifications, never by the drop.
        event->setDropAction(Qt::IgnoreAction);
        event->accept();
    }

private:
    void judge(QDragMoveEvent *event)
    {
        QTreeWidgetItem *target = itemAt(event->position().toPoint());
        if (m_page->VirtualStringTreeNavigationDragOver(event->source(), target, event->buttons(), event->modifiers()))
            event->acceptProposedAction();
        else
            event->ignore();
    }

    TFrameProje19Navigation *m_page;
};

// A node asks its object for its text whenever it is drawn, as the object's name may change at any time;
// once the object is gone the node keeps the last text it showed.
class NavigationNode : public QTreeWidgetItem
{
public:
    explicit NavigationNode(const TFrameProje19Navigation *page) : m_page(page) {}

    QVariant data(int column, int role) const override
    {
        if (column == 0 && role == Qt::DisplayRole) {
            if (m_page && m_page->oObjectOf(this))
                m_text = strDisplayBounded(m_page->VirtualStringTreeNavigationGetText(this));
            return m_text;
        }
        return QTreeWidgetItem::data(column, role);
    }
    // Asks the object for its text now; a text that changed is laid out anew (a longer name is not cut),
    // not only drawn when the tree happens to paint the node.
    void pFollowText()
    {
        const QString before = m_text;
        (void)data(0, Qt::DisplayRole);
        if (m_text != before)
            emitDataChanged();
    }
    // The picture of that index, set only when it is another one.
    void pSetPicture(int image)
    {
        if (m_image == image)
            return;
        m_image = image;
        setIcon(0, nodePicture(image));
    }

private:
    const TFrameProje19Navigation *m_page;
    mutable QString m_text;
    int m_image = -1;
};

} // namespace

// ---- adapter ------------------------------------------------------------------------------------------

TBAProje19Navigation::TBAProje19Navigation(QObject *owner) : PageAdapterOf(owner)
{
}

TFrameProje19Navigation *TBAProje19Navigation::oGetTree() const
{
    return oGetPage();
}

int TBAProje19Navigation::iIndexOfObject(const TKXObject *object) const
{
    if (!object)
        return -1;
    for (int i = 0; i < m_objects.size(); ++i)
        if (m_objects.at(i) == object)
            return i;
    return -1;
}

void TBAProje19Navigation::pShow(TKXObject *object)
{
    TKXBAObject::pShow(object);
    // Without its tab (gone with its variant) the tree is not made again: it would stand alone on screen.
    if (!oGetTree() && oGetParentControl()) {
        oCreateFrame(oGetPageClass());
        if (TFrameProje19Navigation *tree = oGetTree()) {
            QObject *parent = oGetParentControl();
            tree->setObjectName((parent ? parent->objectName() : QString()) + QStringLiteral("_Navigation"));
            // The tree fills its tab.
            if (auto *host = qobject_cast<QWidget *>(parent)) {
                if (!host->layout()) {
                    auto *layout = new QVBoxLayout(host);
                    layout->setContentsMargins(0, 0, 0, 0);
                }
                host->layout()->addWidget(tree);
            }
        }
    }
    if (TFrameProje19Navigation *tree = oGetTree())
        tree->setVisible(true);
}

void TBAProje19Navigation::pAddObject(TKXBusinessObject *object, TKXBusinessObject *parent, bool flag)
{
    Q_UNUSED(flag)
    if (!object)
        return;
    if (!oGetTree())
        pShow(nullptr);
    TFrameProje19Navigation *tree = oGetTree();
    if (!tree || iIndexOfObject(object) >= 0)
        return;
    m_objects.append(object);
    // Both ways: the object's changes and its removal reach the tree.
    object->pAddObserver(this);
    pAddObserver(object);
    tree->pAddNode(object, parent);
}

void TBAProje19Navigation::pClear()
{
    const QList<QPointer<TKXBusinessObject>> shown = m_objects;
    m_objects.clear();
    if (TFrameProje19Navigation *tree = oGetTree())
        tree->pClearNodes();
    for (const QPointer<TKXBusinessObject> &object : shown)
        if (object) {
            object->pRemoveObserver(this);
            pRemoveObserver(object);
        }
}

TKXBusinessObject *TBAProje19Navigation::oGetSelectedObject() const
{
    TFrameProje19Navigation *tree = oGetTree();
    return tree ? tree->oObjectOf(tree->oGetTreeView()->currentItem()) : nullptr;
}

void TBAProje19Navigation::pShowSelected()
{
    if (TKXBusinessObject *object = oGetSelectedObject())
        object->pShow();
}

void TBAProje19Navigation::pHideSelected()
{
    if (TKXBusinessObject *object = oGetSelectedObject())
        object->pHide();
}

void TBAProje19Navigation::pSelectObject(TKXBusinessObject *object)
{
    TFrameProje19Navigation *tree = oGetTree();
    const int index = iIndexOfObject(object);
    QTreeWidgetItem *node = tree ? tree->oGetNode(index) : nullptr;
    if (!node)
        return;
    QTreeWidget *view = tree->oGetTreeView();
    {
        const QSignalBlocker quiet(view);
        view->setCurrentItem(node);
        node->setSelected(true);
    }
    view->scrollToItem(node);
    // Hidden and shown again, so that the page is loaded anew even when the node was selected before.
    tree->VirtualStringTreeNavigationChange(nullptr);
    tree->VirtualStringTreeNavigationChange(node);
}

void TBAProje19Navigation::pShowInfoAt(int x, int y)
{
    if (TKXBusinessObject *object = oGetSelectedObject())
        if (TKXBAObject *adapter = object->oGetAdapter())
            adapter->pShowInfoAt(x, y);
}

void TBAProje19Navigation::OnObserverRemoved(TKXObject *object)
{
    TBAQDBasicFrameObject::OnObserverRemoved(object);
    const int index = iIndexOfObject(object);
    if (index < 0)
        return;
    if (TFrameProje19Navigation *tree = oGetTree())
        tree->pRemoveNode(index);
    m_objects.removeAt(index);
}

void TBAProje19Navigation::OnNotify(TKXObject *sender, quint8 code)
{
    TBAQDBasicFrameObject::OnNotify(sender, code);
    if (!sender)
        return;
    // A renamed variant renames its tab: the tab of that variant, which need not be the active one.
    if (bIsClass(sender, "TQDVariant"))
        if (auto *variant = qobject_cast<TKXBusinessObject *>(sender))
            if (TKXObjectFactory *factory = oGetFactory())
                if (auto *pager = qobject_cast<TBAVariants *>(factory->oGetAdapter(&TBAVariants::staticMetaObject)))
                    pager->pRenameVariantPage(variant);
    TFrameProje19Navigation *tree = oGetTree();
    const int index = iIndexOfObject(sender);
    if (!tree || index < 0)
        return;
    if (code == KXNotify::MovedUp || code == KXNotify::MovedDown)
        tree->pMoveNode(index, code == KXNotify::MovedUp);
    else
        tree->pRefreshText(index);
}

// ---- tree page ----------------------------------------------------------------------------------------

TFrameProje19Navigation::TFrameProje19Navigation(QWidget *parent, TKXBAObject *adapter)
    : TFramesNorDesktop(parent, adapter)
{
    m_tree = new NavigationTree(this);
    oGetPanelLayout()->addWidget(m_tree);
    m_popup = new QMenu(this);
    m_popup->setObjectName(QStringLiteral("AdvPopupMenuTree"));
    m_dragDropMenu = new QMenu(this);
    m_dragDropMenu->setObjectName(QStringLiteral("AdvPopupMenuDragDrop"));
    QAction *copy = m_dragDropMenu->addAction(QStringLiteral("kopieren"));
    copy->setObjectName(QStringLiteral("mnItemCopy"));
    connect(copy, &QAction::triggered, this, &TFrameProje19Navigation::mnItemCopyClick);
    QAction *move = m_dragDropMenu->addAction(QStringLiteral("verschieben"));
    move->setObjectName(QStringLiteral("mnItemMove"));
    connect(move, &QAction::triggered, this, &TFrameProje19Navigation::mnItemMoveClick);

    connect(m_tree, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (bSuppressEvents)
            return;
        const QList<QTreeWidgetItem *> selected = m_tree->selectedItems();
        VirtualStringTreeNavigationChange(selected.isEmpty() ? nullptr : selected.first());
    });
    connect(m_tree, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        if (QMenu *menu = VirtualStringTreeNavigationGetPopupMenu(m_tree->itemAt(at)))
            menu->popup(m_tree->viewport()->mapToGlobal(at));
    });
}

TFrameProje19Navigation::~TFrameProje19Navigation()
{
    // The tree's own tear-down empties its selection: nothing may be shown or hidden by then, and the
    // nodes, which ask this page for their texts, go first.
    m_tree->disconnect(this);
    m_tree->clear();
}

TBAProje19Navigation *TFrameProje19Navigation::oGetNavigation() const
{
    return qobject_cast<TBAProje19Navigation *>(oGetAdapter());
}

QTreeWidgetItem *TFrameProje19Navigation::oGetNode(int index) const
{
    return index >= 0 && index < m_nodes.size() ? m_nodes.at(index) : nullptr;
}

TKXBusinessObject *TFrameProje19Navigation::oObjectOf(const QTreeWidgetItem *node) const
{
    // Through the adapter's guarded list: the objects go before the tree when the project closes.
    const int index = node ? int(m_nodes.indexOf(const_cast<QTreeWidgetItem *>(node))) : -1;
    TBAProje19Navigation *navigation = oGetNavigation();
    if (index < 0 || !navigation || index >= navigation->objects().size())
        return nullptr;
    return navigation->objects().at(index).data();
}

void TFrameProje19Navigation::pAddNode(TKXBusinessObject *object, TKXBusinessObject *parent)
{
    TBAProje19Navigation *navigation = oGetNavigation();
    if (!navigation)
        return;
    m_tree->setUpdatesEnabled(false);
    // The node of the parent, or of its nearest ancestor that has one; without parent the object's own.
    QTreeWidgetItem *parentNode = nullptr;
    for (TKXDBObject *up = parent ? static_cast<TKXDBObject *>(parent) : object->oParent(); up && !parentNode;
         up = up->oParent())
        parentNode = oGetNode(navigation->iIndexOfObject(up));
    auto *node = new NavigationNode(this);
    node->setData(0, kObjectRole, QVariant::fromValue(static_cast<QObject *>(object)));
    m_nodes.append(node);
    if (parentNode)
        parentNode->addChild(node);
    else
        m_tree->addTopLevelItem(node);
    pRefreshText(int(m_nodes.size()) - 1);
    if (parentNode)
        parentNode->setExpanded(true);
    node->setExpanded(true);
    m_tree->setUpdatesEnabled(true);
    if (bIsClass(object, "TQDProjectData")) {
        m_tree->setCurrentItem(node);
        node->setSelected(true);
    }
}

void TFrameProje19Navigation::pRefreshText(int index)
{
    QTreeWidgetItem *node = oGetNode(index);
    if (!node)
        return;
    // Asked now, so the node keeps a text also after its object has gone.
    auto *shown = static_cast<NavigationNode *>(node);
    shown->pFollowText();
    m_tree->viewport()->update();
    int image = 0;
    if (auto *object = qobject_cast<TQDObject *>(oObjectOf(node)))
        image = object->iGetImageIndex();
    shown->pSetPicture(image);
}

void TFrameProje19Navigation::pFollowModel()
{
    // A rename, on any page, shows in the tree at once.
    for (int i = 0; i < m_nodes.size(); ++i)
        pRefreshText(i);
}

QString TFrameProje19Navigation::VirtualStringTreeNavigationGetText(const QTreeWidgetItem *node) const
{
    TKXBusinessObject *object = oObjectOf(node);
    if (!object)
        return {};
    // An object that cannot tell its name shows an empty node rather than stopping the tree.
    try {
        return object->GetaName();
    } catch (const std::exception &error) {
        qWarning("navigation: the name of a node could not be read: %s", error.what());
        return {};
    }
}

void TFrameProje19Navigation::pRemoveNode(int index)
{
    QTreeWidgetItem *node = oGetNode(index);
    if (!node) {
        if (index >= 0 && index < m_nodes.size())
            m_nodes.removeAt(index);
        return;
    }
    // An object on its way out is not hidden again when the next node is picked.
    if (m_shown && m_shown == oObjectOf(node))
        m_shown = nullptr;
    if (node == m_tree->currentItem()) {
        // Only the page goes: the object is on its way out and is not saved again on the way.
        if (TKXBusinessObject *object = oObjectOf(node))
            if (TKXBAObject *adapter = object->oGetAdapter(); adapter && adapter->oGetObject() == object)
                adapter->pHide();
        QTreeWidgetItem *first = m_tree->topLevelItem(0);
        if (first == node)
            first = m_tree->topLevelItemCount() > 1 ? m_tree->topLevelItem(1) : nullptr;
        const bool quiet = bSuppressEvents;
        bSuppressEvents = true;
        m_tree->setCurrentItem(first);
        if (first)
            first->setSelected(true);
        bSuppressEvents = quiet;
        if (first)
            VirtualStringTreeNavigationChange(first);
    }
    m_nodes.removeAt(index);
    // Nodes below that outlive this one (their objects are still there) lose their place in the tree.
    QList<QTreeWidgetItem *> below;
    for (QTreeWidgetItem *child = node; child;) {
        for (int i = 0; i < child->childCount(); ++i)
            below.append(child->child(i));
        child = below.isEmpty() ? nullptr : below.takeFirst();
        if (child)
            for (QTreeWidgetItem *&entry : m_nodes)
                if (entry == child)
                    entry = nullptr;
    }
    const bool quiet = bSuppressEvents;
    bSuppressEvents = true;
    node->setData(0, kObjectRole, QVariant());
    // Taken out while it is still whole, so that whoever watches the tree still reads its text.
    if (QTreeWidgetItem *parent = node->parent())
        parent->removeChild(node);
    else
        m_tree->takeTopLevelItem(m_tree->indexOfTopLevelItem(node));
    delete node;
    bSuppressEvents = quiet;
}

void TFrameProje19Navigation::pMoveNode(int index, bool up)
{
    QTreeWidgetItem *node = oGetNode(index);
    if (!node)
        return;
    QTreeWidgetItem *parent = node->parent();
    const int at = parent ? parent->indexOfChild(node) : m_tree->indexOfTopLevelItem(node);
    const int count = parent ? parent->childCount() : m_tree->topLevelItemCount();
    const int to = up ? at - 1 : at + 1;
    if (to < 0 || to >= count)
        return;
    const bool current = m_tree->currentItem() == node;
    const bool expanded = node->isExpanded();
    const bool quiet = bSuppressEvents;
    bSuppressEvents = true;
    if (parent) {
        parent->takeChild(at);
        parent->insertChild(to, node);
    } else {
        m_tree->takeTopLevelItem(at);
        m_tree->insertTopLevelItem(to, node);
    }
    node->setExpanded(expanded);
    if (current) {
        m_tree->setCurrentItem(node);
        node->setSelected(true);
    }
    bSuppressEvents = quiet;
}

void TFrameProje19Navigation::pClearNodes()
{
    const bool quiet = bSuppressEvents;
    bSuppressEvents = true;
    m_tree->clear();
    m_nodes.clear();
    bSuppressEvents = quiet;
}

void TFrameProje19Navigation::VirtualStringTreeNavigationChange(QTreeWidgetItem *node)
{
    const PageChangeLock lock(window());
    TKXBusinessObject *next = node ? oObjectOf(node) : nullptr;
    // The page shown so far goes (writing its edits) before another comes: the tree moves the selection
    // from node to node without passing through an empty selection. An emptied selection takes the page
    // of the node in focus with it, and no other comes.
    TKXBusinessObject *leaving = m_shown ? m_shown.data() : (node ? nullptr : oObjectOf(m_tree->currentItem()));
    m_shown = next;
    if (leaving && leaving != next) {
        try {
            leaving->pHide();
        } catch (const std::exception &error) {
            // The user must be able to move on; the page's failure is only logged.
            qWarning("navigation: a page could not be hidden: %s", error.what());
        }
    }
    if (next)
        next->pShow();
}

QMenu *TFrameProje19Navigation::VirtualStringTreeNavigationGetPopupMenu(QTreeWidgetItem *node)
{
    m_popup->clear();
    TKXBusinessObject *object = oObjectOf(node);
    if (!object)
        return nullptr;
    KXPopupMenu entries;
    object->pFillPopupMenu(entries);
    for (const KXPopupMenuItem &entry : entries.items()) {
        if (entry.bIsSeparator()) {
            m_popup->addSeparator()->setObjectName(entry.name);
            continue;
        }
        // The objects name their entries in the program's first language; the tree's captions hold the others.
        const QString hint = PageHelpers::strCaption(oGetAdapter(), entry.name + QLatin1String(".Hint"), entry.hint);
        QAction *action = m_popup->addAction(PageHelpers::strCaption(oGetAdapter(), entry.name, entry.caption));
        action->setObjectName(entry.name);
        action->setStatusTip(hint);
        action->setToolTip(hint);
        action->setEnabled(bool(entry.handler));
        if (entry.handler)
            connect(action, &QAction::triggered, this, entry.handler);
    }
    return m_popup;
}

bool TFrameProje19Navigation::VirtualStringTreeNavigationDragOver(QObject *source, QTreeWidgetItem *target,
                                                                  Qt::MouseButtons buttons,
                                                                  Qt::KeyboardModifiers modifiers)
{
    // Only one of the program's own trees in this process; another application's data has no source here.
    if (!qobject_cast<QAbstractItemView *>(source) || !bIsClass(oObjectOf(target), kElementsFolder))
        return false;
    m_rightButtonDrag = buttons == Qt::RightButton;
    m_dragButtons = buttons;
    m_dragModifiers = modifiers;
    return true;
}

void TFrameProje19Navigation::VirtualStringTreeNavigationDragDrop(QObject *source, QTreeWidgetItem *target,
                                                                  Qt::MouseButtons buttons,
                                                                  Qt::KeyboardModifiers modifiers)
{
    TKXBusinessObject *folder = oObjectOf(target);
    auto *view = qobject_cast<QTreeWidget *>(source);
    if (!bIsClass(folder, kElementsFolder) || !view)
        return;
    // The object of the source tree's focused node: one of our trees answers for its own nodes, any other
    // of the program's trees carries the object with the node.
    TKXBusinessObject *dragged = nullptr;
    const TFrameProje19Navigation *sourcePage = nullptr;
    for (QObject *up = view; up && !sourcePage; up = up->parent())
        sourcePage = qobject_cast<const TFrameProje19Navigation *>(up);
    if (sourcePage)
        dragged = sourcePage->oObjectOf(view->currentItem());
    else if (QTreeWidgetItem *focused = view->currentItem())
        dragged = qobject_cast<TKXBusinessObject *>(focused->data(0, kObjectRole).value<QObject *>());
    if (!dragged)
        return;
    const bool right = m_rightButtonDrag || buttons == Qt::RightButton || m_dragButtons == Qt::RightButton;
    m_dropTarget = folder;
    m_dragged = dragged;
    if (right) {
        pShowDragDropMenu();
        return;
    }
    // Right-button drags are rare here: Ctrl copies and Shift moves; a plain drop changes nothing.
    const Qt::KeyboardModifiers keys = modifiers | m_dragModifiers;
    if (keys & Qt::ControlModifier)
        mnItemCopyClick();
    else if (keys & Qt::ShiftModifier)
        mnItemMoveClick();
    else {
        m_dropTarget = nullptr;
        m_dragged = nullptr;
    }
}

void TFrameProje19Navigation::pShowDragDropMenu()
{
    m_dragDropMenu->popup(QCursor::pos());
}

void TFrameProje19Navigation::mnItemCopyClick()
{
    pApplyDrop(true);
}

void TFrameProje19Navigation::mnItemMoveClick()
{
    pApplyDrop(false);
}

namespace {

TQDElementList *listHolding(const TKXDBObject *below, const QString &guid)
{
    for (TKXDBObject *child : below->children()) {
        if (auto *domain = qobject_cast<TQDLighteningDomain *>(child))
            if (TQDElementList *list = domain->oGetFirstList(); list && list->bContainsGUID(guid))
                return list;
        if (TQDElementList *list = listHolding(child, guid))
            return list;
    }
    return nullptr;
}

} // namespace

TQDElementList *TFrameProje19Navigation::oListHolding(TKXBusinessObject *folder, TQDConstructionElement *element)
{
    // The domain the element names; else the one of the same project part that lists it.
    if (auto *domain = qobject_cast<TQDLighteningDomain *>(element->oGetDomainByGUID(element->GetaAdjacentToDomainGUID())))
        if (TQDElementList *list = domain->oGetFirstList(); list && list->bContainsGUID(element->GetaGUID()))
            return list;
    const TKXDBObject *root = folder;
    while (root->oParent())
        root = root->oParent();
    return listHolding(root, element->GetaGUID());
}

void TFrameProje19Navigation::pApplyDrop(bool copy)
{
    const QPointer<TKXBusinessObject> folder = m_dropTarget;
    const QPointer<TKXBusinessObject> dragged = m_dragged;
    // Forgotten first: whatever the model does, the next drop starts afresh.
    m_dropTarget = nullptr;
    m_dragged = nullptr;
    auto *element = qobject_cast<TQDConstructionElement *>(dragged.data());
    if (!folder || !element)
        return;
    // Into the first lighting domain of the folder's zone.
    TQDLighteningDomain *domain = nullptr;
    for (TKXDBObject *child : folder->children())
        if ((domain = qobject_cast<TQDLighteningDomain *>(child)))
            break;
    TQDElementList *into = domain ? domain->oGetFirstList() : nullptr;
    if (!into)
        return;
    TQDElementList *source = oListHolding(folder, element);
    if (copy) {
        into->pCopyElement(source ? source : into, element);
        return;
    }
    if (!source || source == into)
        return;
    into->pMoveElement(source, element);
    // The moved element bounds its new zone from now on, as a copy there would.
    if (TQDObject *zone = domain->oGetZone())
        element->SetaAdjacentToZoneGUID(zone->GetaGUID());
    element->SetaAdjacentToDomainGUID(domain->GetaGUID());
}

void TFrameProje19Navigation::pSetStyle(quint8 style)
{
    TFramesNorDesktop::pSetStyle(style);
}

#include "moc_TBAProje19Navigation.cpp"
