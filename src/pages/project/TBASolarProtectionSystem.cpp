#include "TBASolarProtectionSystem.h"

#include "ClassRegistry.h"
#include "PageHelpers.h"
#include "PopupMenuExec.h"
#include "PropertyValueText.h"
#include "TKXBAObject.h"
#include "TQDSPRoom.h"
#include "TQDSPWindow.h"
#include "TQDSolarProtectionSystem.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScopedValueRollback>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace {

constexpr int kObjectRole = Qt::UserRole;
constexpr int kImageRole = Qt::UserRole + 1;
// Node images: an object without children, one with children.
constexpr int kImageLeaf = 2;
constexpr int kImageParent = 3;

// The regions the page offers: A, B and C.
constexpr int kFirstRegion = 0;
constexpr int kLastRegion = 2;

const char *const kHint = "Um Bauteil zu erfassen, verwenden Sie die Steuerleiste oben links oder das Kontextmenü "
                          "(Rechte Maustaste auf den oberen Bereich)";

bool isSPRoom(const QObject *object)
{
    return object && object->metaObject() == &TQDSPRoom::staticMetaObject;
}

bool isSPWindow(const QObject *object)
{
    return object && object->metaObject() == &TQDSPWindow::staticMetaObject;
}

QString number(TKXCurrency value)
{
    return PropertyValueText::strGroupedFixed(value.raw(), 2);
}

} // namespace

// ---- adapter ------------------------------------------------------------------------------------------

TBASolarProtectionSystem::TBASolarProtectionSystem(QObject *owner) : PageAdapterOf(owner) {}

// ---- page ---------------------------------------------------------------------------------------------

TFrameQDGuiSolarProtectionSystem::TFrameQDGuiSolarProtectionSystem(QWidget *parent, TKXBAObject *adapter)
    : TFrameQDParent(parent, adapter)
{
    pOpenInParent(parent, "FrameQDGuiSolarProtectionSystem");

    QTabWidget *pager = oGetPager();
    pager->setTabText(0, QStringLiteral("Sommerlicher Wärmeschutz"));
    QWidget *first = oGetFirstTabContent();
    auto *layout = new QVBoxLayout(first);

    auto *bar = new QToolBar(first);
    bar->setObjectName(QStringLiteral("AdvToolBar_Components"));
    bar->setWindowTitle(QStringLiteral("Bauteile"));
    auto *caption = new QLabel(QStringLiteral("Bauteile"), bar);
    caption->setObjectName(QStringLiteral("Label_Components"));
    bar->addWidget(caption);
    m_insert = PageHelpers::oAddToolButton(bar, "AdvToolBarButton_Insert", QStringLiteral("Einfügen"));
    m_delete = PageHelpers::oAddToolButton(bar, "AdvToolBarButton_Delete", QStringLiteral("Löschen"));
    connect(m_insert, &QToolButton::clicked, this, &TFrameQDGuiSolarProtectionSystem::pShowMenu);
    connect(m_delete, &QToolButton::clicked, this, &TFrameQDGuiSolarProtectionSystem::pDeleteFocused);
    layout->addWidget(bar);

    m_tree = new QTreeWidget(first);
    m_tree->setObjectName(QStringLiteral("VirtualStringTreeSolarProtection"));
    m_tree->setColumnCount(7);
    m_tree->setHeaderLabels({QString(), QStringLiteral("Fläche"), QStringLiteral("Erfült"),
                             QStringLiteral("Sonneneintragskennwert"), QStringLiteral("Sonneneintragskennwert max."),
                             QStringLiteral("Zone"), QStringLiteral("Orientierung")});
    m_tree->setColumnWidth(NameColumn, 200);
    m_tree->setColumnWidth(AreaColumn, 75);
    m_tree->setColumnWidth(SVorhColumn, 150);
    m_tree->setColumnWidth(SZulColumn, 150);
    m_tree->setColumnWidth(ZoneColumn, 75);
    m_tree->setColumnWidth(OrientationColumn, 75);
    m_tree->setColumnHidden(ZoneColumn, true);
    m_tree->setColumnHidden(OrientationColumn, true);
    PageHelpers::pKeepCaptionsWhole(m_tree->header());
    m_tree->headerItem()->setTextAlignment(AreaColumn, Qt::AlignRight | Qt::AlignVCenter);
    m_tree->headerItem()->setTextAlignment(SVorhColumn, Qt::AlignCenter);
    m_tree->headerItem()->setTextAlignment(SZulColumn, Qt::AlignCenter);
    m_tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_tree, &QTreeWidget::customContextMenuRequested, this, &TFrameQDGuiSolarProtectionSystem::pShowMenu);
    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *current) {
        if (!bSuppressEvents && current)
            pTreeChange(current);
    });
    layout->addWidget(m_tree, 1);

    m_objectPanel = new QWidget(first);
    m_objectPanel->setObjectName(QStringLiteral("AdvPanel_Object"));
    m_objectLayout = new QVBoxLayout(m_objectPanel);
    m_objectLayout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_objectPanel, 2);

    auto *hints = new QTabWidget(first);
    hints->setObjectName(QStringLiteral("AdvOfficePager_Hint"));
    // The label is the tab's page: its caption line names the tab, its text has a line of its own.
    auto *hint = new QLabel(PageHelpers::strCaption(adapter, QStringLiteral("Text_Hint"), QString::fromUtf8(kHint)));
    hint->setObjectName(QStringLiteral("Label_Hint"));
    hint->setWordWrap(true);
    hints->addTab(hint, QStringLiteral("Hinweis"));
    layout->addWidget(hints);

    auto *regionTab = new QWidget;
    regionTab->setObjectName(QStringLiteral("AdvOfficePage_SummerClimateRegion"));
    auto *regionLayout = new QHBoxLayout(regionTab);
    auto *regionLabel = new QLabel(QStringLiteral("Sommer-Klimaregion"), regionTab);
    regionLabel->setObjectName(QStringLiteral("Label_enumSummerClimateRegion"));
    m_region = new QComboBox(regionTab);
    m_region->setObjectName(QStringLiteral("AdvComboBox_enumSummerClimateRegion"));
    regionLayout->addWidget(regionLabel);
    regionLayout->addWidget(m_region, 1);
    regionLayout->addStretch();
    pager->addTab(regionTab, QStringLiteral("Sommer-Klimaregion"));
    connect(m_region, &QComboBox::activated, this, &TFrameQDGuiSolarProtectionSystem::pRegionChanged);
}

TQDSolarProtectionSystem *TFrameQDGuiSolarProtectionSystem::oGetSystem() const
{
    return qobject_cast<TQDSolarProtectionSystem *>(oGetBusinessObject());
}

void TFrameQDGuiSolarProtectionSystem::pPrepare()
{
    const QScopedValueRollback quiet(bSuppressEvents, true);
    TFrameQDParent::pPrepare();
    m_region->clear();
    TQDSolarProtectionSystem *system = oGetSystem();
    if (TQDSPSummerClimateRegion *regions = system ? system->oGetSummerClimateRegion() : nullptr) {
        pFillComboFromEnum(m_region, regions);
        // Only the regions of the standard are offered, whatever else the language lists.
        for (int row = m_region->count() - 1; row >= 0; --row) {
            const int ordinal = m_region->itemData(row).toInt();
            if (ordinal < kFirstRegion || ordinal > kLastRegion)
                m_region->removeItem(row);
        }
    }
}

void TFrameQDGuiSolarProtectionSystem::pLoadFromObject()
{
    TFrameQDParent::pLoadFromObject();
    TQDSolarProtectionSystem *system = oGetSystem();
    QTreeWidgetItem *focused = nullptr;
    {
        const QScopedValueRollback quiet(bSuppressEvents, true);
        m_region->setCurrentIndex(system ? m_region->findData(system->iGetRegion()) : -1);
        m_tree->clear();
        if (system)
            pAddNodes(system->oGetChildOfClass<TQDSPRooms>(true), nullptr);
        focused = oNodeOf(m_current.data());
        if (!focused && m_tree->topLevelItemCount() > 0)
            focused = m_tree->topLevelItem(0);
        m_tree->setCurrentItem(focused);
    }
    m_delete->setEnabled(m_tree->currentItem() != nullptr);
    // The focused object's page, unless it is shown already (a page that reloads the tree keeps its place).
    TKXDBObject *object = oObjectOf(focused);
    auto *business = qobject_cast<TKXBusinessObject *>(object);
    TKXBAObject *shownBy = business ? business->oGetAdapter() : nullptr;
    if (object && !(shownBy && shownBy->oGetObject() == object && shownBy->oGetParentControl() == m_objectPanel
                    && shownBy->oGetPage()))
        pTreeChange(focused);
}

void TFrameQDGuiSolarProtectionSystem::pLeave()
{
    TFrameQDParent::pLeave();
    // The hosted page writes what is pending before this page goes.
    if (auto *object = qobject_cast<TKXBusinessObject *>(m_current.data()))
        if (TKXBAObject *adapter = object->oGetAdapter(); adapter && adapter->oGetObject() == object)
            adapter->pCommitObject(object);
}

void TFrameQDGuiSolarProtectionSystem::pAddNodes(const TKXDBObject *list, QTreeWidgetItem *parent)
{
    if (!list)
        return;
    for (TKXDBObject *child : list->children()) {
        QTreeWidgetItem *node = parent;
        if (isSPRoom(child) || isSPWindow(child)) {
            node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_tree);
            pFillNode(node, child);
        }
        pAddNodes(child, node);
        if (node)
            node->setExpanded(true);
    }
}

void TFrameQDGuiSolarProtectionSystem::pFillNode(QTreeWidgetItem *node, TKXDBObject *object)
{
    node->setData(NameColumn, kObjectRole, QVariant::fromValue(static_cast<QObject *>(object)));
    node->setText(NameColumn, object->property("aName").toString());
    node->setTextAlignment(AreaColumn, Qt::AlignRight | Qt::AlignVCenter);
    node->setTextAlignment(SVorhColumn, Qt::AlignCenter);
    node->setTextAlignment(SZulColumn, Qt::AlignCenter);
    if (auto *room = qobject_cast<TQDSPRoom *>(object); room && isSPRoom(room)) {
        node->setText(AreaColumn, number(room->GetnGroungFloorArea()));
        node->setText(MetColumn, room->bRequirementMet() ? QStringLiteral("ja") : QStringLiteral("nein"));
        node->setText(SVorhColumn, number(room->nGetS_vorh()));
        node->setText(SZulColumn, number(room->nGetS_zul()));
    } else if (auto *window = qobject_cast<TQDSPWindow *>(object)) {
        node->setText(AreaColumn, number(window->nGetWindowArea()));
    }
    const int image = object->bHasChildren() ? kImageParent : kImageLeaf;
    node->setData(NameColumn, kImageRole, image);
    node->setIcon(NameColumn, style()->standardIcon(image == kImageParent ? QStyle::SP_DirIcon : QStyle::SP_FileIcon));
}

TKXDBObject *TFrameQDGuiSolarProtectionSystem::oObjectOf(const QTreeWidgetItem *node) const
{
    if (!node)
        return nullptr;
    // The tree is rebuilt on every change of the rooms, so a node never outlives its object.
    return qobject_cast<TKXDBObject *>(node->data(NameColumn, kObjectRole).value<QObject *>());
}

QTreeWidgetItem *TFrameQDGuiSolarProtectionSystem::oNodeOf(const TKXDBObject *object) const
{
    if (!object)
        return nullptr;
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it)
        if (oObjectOf(*it) == object)
            return *it;
    return nullptr;
}

void TFrameQDGuiSolarProtectionSystem::pTreeChange(QTreeWidgetItem *node)
{
    TKXDBObject *object = oObjectOf(node ? node : m_tree->currentItem());
    if (!isSPRoom(object) && !isSPWindow(object))
        return;
    auto *business = static_cast<TKXBusinessObject *>(object);
    TKXBAObject *adapter = business->oGetAdapter();
    if (node) {
        // The page of the object shown so far goes (and writes what is pending) before the next one comes.
        auto *previous = qobject_cast<TKXBusinessObject *>(m_current.data());
        if (previous && previous != business && previous->oGetAdapter() != adapter)
            previous->pHide();
        if (adapter)
            adapter->pSetParentControl(m_objectPanel);
        business->pShow();
    } else {
        if (adapter)
            adapter->pSetParentControl(nullptr);
        business->pHide();
    }
    m_current = object;
}

KXPopupMenu TFrameQDGuiSolarProtectionSystem::popupMenu()
{
    KXPopupMenu menu;
    TKXDBObject *focused = oObjectOf(m_tree->currentItem());
    auto add = [&menu](const char *name, const QString &caption, std::function<void()> handler) {
        menu.append({QLatin1String(name), caption, QString(), 0, std::move(handler)});
    };
    // An item without handler is shown disabled.
    add("mnItemNewRoom", QStringLiteral("Neuer Raum"), [this] { pNewRoom(); });
    add("mnItemNewWindow", QStringLiteral("Neues Fenster"), isSPRoom(focused) ? std::function<void()>([this] { pNewWindow(); }) : nullptr);
    add("mnItemDelete", QStringLiteral("Eintrag löschen"), focused ? std::function<void()>([this] { pDeleteFocused(); }) : nullptr);
    return menu;
}

void TFrameQDGuiSolarProtectionSystem::pShowMenu()
{
    pExecPopupMenu(this, popupMenu(), QStringLiteral("AdvPopupMenuSolarProtection"));
}

void TFrameQDGuiSolarProtectionSystem::pNewRoom()
{
    TQDSolarProtectionSystem *system = oGetSystem();
    if (!system)
        return;
    TQDSPRoom *room = system->oAddRoom();
    pTreeChange(nullptr);
    m_current = room;
    pLoadFromObject();
}

void TFrameQDGuiSolarProtectionSystem::pNewWindow()
{
    auto *room = qobject_cast<TQDSPRoom *>(oObjectOf(m_tree->currentItem()));
    if (!isSPRoom(room))
        return;
    TQDSPWindow *window = room->oAddWindow();
    pTreeChange(nullptr);
    m_current = window;
    pLoadFromObject();
}

void TFrameQDGuiSolarProtectionSystem::pDeleteFocused()
{
    TKXDBObject *object = oObjectOf(m_tree->currentItem());
    if (!object)
        return;
    bool deleted = false;
    object->pDeleteConfirmed(this, deleted);
    if (deleted)
        pLoadFromObject();
}

void TFrameQDGuiSolarProtectionSystem::pRegionChanged(int index)
{
    if (bSuppressEvents)
        return;
    if (TQDSolarProtectionSystem *system = oGetSystem(); system && index >= 0)
        system->SeteSPSummerClimateRegion(quint16(m_region->itemData(index).toInt()));
    pLoadFromObject();
}

#include "moc_TBASolarProtectionSystem.cpp"
