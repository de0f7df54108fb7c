#include "CatalogueListBase.h"

#include "KXPopupMenu.h"
#include "PageHelpers.h"
#include "ToolBarMenus.h"
#include "TKXBusinessObject.h"
#include "TKXDBObject.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QBoxLayout>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

#include <algorithm>

namespace {
int g_refreshInterval = 300;
}

void CatalogueListBase::setRefreshInterval(int milliseconds) { g_refreshInterval = milliseconds; }

CatalogueListBase::CatalogueListBase(QWidget *parent, TKXBAObject *adapter) : TFormsModToolbox(parent, adapter) {}

void CatalogueListBase::pAddMenuItem(KXPopupMenu &menu, const QString &name, const QString &caption,
                                     std::function<void()> handler)
{
    KXPopupMenuItem item;
    item.name = name;
    item.caption = caption;
    item.handler = std::move(handler);
    menu.append(std::move(item));
}

void CatalogueListBase::pAddCaption(QBoxLayout *layout, const QString &caption, bool withCount)
{
    QWidget *panel = oGetPanelMain();
    auto *label = new QLabel(caption, panel);
    label->setObjectName(QStringLiteral("Label_Caption"));
    if (!withCount) {
        layout->addWidget(label);
        return;
    }
    auto *header = new QHBoxLayout;
    m_count = new QLabel(QStringLiteral("(0)"), panel);
    m_count->setObjectName(QStringLiteral("Label_Count"));
    header->addWidget(label);
    header->addWidget(m_count);
    header->addStretch();
    layout->addLayout(header);
}

QLineEdit *CatalogueListBase::oAddSearchRow(QBoxLayout *layout)
{
    QWidget *panel = oGetPanelMain();
    auto *row = new QHBoxLayout;
    m_search = new QLineEdit(panel);
    m_search->setObjectName(QStringLiteral("AdvEdit_Search"));
    auto *search = new QPushButton(QStringLiteral("Suche"), panel);
    search->setObjectName(QStringLiteral("AdvButton_Search"));
    row->addWidget(m_search);
    row->addWidget(search);
    layout->addLayout(row);
    connect(search, &QPushButton::clicked, this, &CatalogueListBase::SearchClick);
    return m_search;
}

QMenu *CatalogueListBase::oAddEntryMenu(const QString &name, const KXPopupMenu &items)
{
    m_menu = new QMenu(this);
    m_menu->setObjectName(name);
    for (const KXPopupMenuItem &item : items.items()) {
        if (item.bIsSeparator()) {
            m_menu->addSeparator();
            continue;
        }
        QAction *action = m_menu->addAction(item.caption);
        action->setObjectName(item.name);
        action->setToolTip(item.hint);
        connect(action, &QAction::triggered, this, item.handler);
    }
    connect(m_menu, &QMenu::aboutToShow, this, &CatalogueListBase::pUpdateMenu);
    return m_menu;
}

void CatalogueListBase::pAddToolBar(QBoxLayout *layout, const QString &name)
{
    auto *tools = new QToolBar(oGetPanelMain());
    tools->setObjectName(name);
    m_insert = tools->addAction(QStringLiteral("Neu"));
    m_insert->setObjectName(QStringLiteral("AdvToolBarButton_Insert"));
    connect(m_insert, &QAction::triggered, this, &CatalogueListBase::AdvToolBarButton_InsertClick);
    ToolBarMenus::oAddMenuAction(tools, "AdvToolBarButton_Menu", QStringLiteral("Menü"), m_menu);
    m_delete = tools->addAction(QStringLiteral("Löschen"));
    m_delete->setObjectName(QStringLiteral("AdvToolBarButton_Delete"));
    m_delete->setEnabled(false);
    connect(m_delete, &QAction::triggered, this, &CatalogueListBase::AdvToolBarButton_DeleteClick);
    layout->addWidget(tools);
}

namespace {

// The list's name column takes the width its widest entry and caption need or, where that is less, all the
// room the other columns leave, so that the last column does not take the rest while names are cut; kept as
// the list is resized and refilled. Names wider than the room scroll sideways. One fit per turn of the event
// loop.
class NameColumnFit : public QObject
{
public:
    NameColumnFit(QTreeView *list, int column) : QObject(list), m_list(list), m_column(column)
    {
        setObjectName(QStringLiteral("NameColumnFit"));
        QHeaderView *header = list->header();
        header->setStretchLastSection(false);
        // The widest entry of all rows, not only of those in view.
        header->setResizeContentsPrecision(-1);
        list->viewport()->installEventFilter(this);
        connect(header, &QHeaderView::sectionResized, this, [this](int section) {
            if (section != m_column)
                pLater();
        });
        pFollowModel();
        pFit();
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_list->viewport() && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
            pFit();
        return false;
    }

private:
    void pFollowModel()
    {
        QAbstractItemModel *model = m_list->model();
        if (!model || model == m_model)
            return;
        m_model = model;
        connect(model, &QAbstractItemModel::rowsInserted, this, &NameColumnFit::pLater);
        connect(model, &QAbstractItemModel::rowsRemoved, this, &NameColumnFit::pLater);
        connect(model, &QAbstractItemModel::modelReset, this, &NameColumnFit::pLater);
        connect(model, &QAbstractItemModel::dataChanged, this, &NameColumnFit::pLater);
    }
    void pLater()
    {
        if (m_pending)
            return;
        m_pending = true;
        QMetaObject::invokeMethod(this, [this] { pFit(); }, Qt::QueuedConnection);
    }
    void pFit()
    {
        m_pending = false;
        QHeaderView *header = m_list->header();
        if (m_column >= header->count())
            return;
        int others = 0;
        for (int section = 0; section < header->count(); ++section)
            if (section != m_column && !header->isSectionHidden(section))
                others += header->sectionSize(section);
        const int needed = std::max(static_cast<QAbstractItemView *>(m_list)->sizeHintForColumn(m_column),
                                    header->sectionSizeHint(m_column));
        const int rest = m_list->viewport()->width() - others;
        const int width = std::max(needed, rest);
        if (header->sectionSize(m_column) != width)
            header->resizeSection(m_column, width);
    }

    QTreeView *m_list;
    int m_column;
    QPointer<QAbstractItemModel> m_model;
    bool m_pending = false;
};

} // namespace

QTreeWidget *CatalogueListBase::oAddTree(QBoxLayout *layout, const QString &name, const QStringList &headers)
{
    m_tree = new QTreeWidget(oGetPanelMain());
    m_tree->setObjectName(name);
    m_tree->setColumnCount(int(qMax<qsizetype>(1, headers.size())));
    if (headers.isEmpty())
        m_tree->setHeaderHidden(true);
    else
        m_tree->setHeaderLabels(headers);
    if (m_menu) {
        m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(m_tree, &QWidget::customContextMenuRequested, this,
                [this](const QPoint &at) { m_menu->popup(m_tree->viewport()->mapToGlobal(at)); });
    }
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, &CatalogueListBase::TreeViewDblClick);
    connect(m_tree, &QTreeWidget::currentItemChanged, this, &CatalogueListBase::pUpdateMenu);
    PageHelpers::pKeepCaptionsWhole(m_tree->header());
    // The entries' names come first: they are what the user reads, the figures beside them keep their width.
    if (headers.size() > 1)
        new NameColumnFit(m_tree, 0);
    layout->addWidget(m_tree);
    return m_tree;
}

void CatalogueListBase::pAddTimer()
{
    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &CatalogueListBase::pRefreshStep);
}

void CatalogueListBase::pStartRefresh()
{
    if (m_timer)
        m_timer->start(g_refreshInterval);
}

void CatalogueListBase::pShowEntry(TKXBusinessObject *entry)
{
    const bool due = m_timer && m_timer->isActive();
    if (due)
        m_timer->stop();
    entry->pShow();
    if (due)
        pStartRefresh();
}

void CatalogueListBase::pClearEntries()
{
    {
        const QSignalBlocker blocker(m_tree);
        m_tree->clear();
    }
    m_entries.clear();
}

QTreeWidgetItem *CatalogueListBase::oNewNode(QTreeWidgetItem *parent, TKXDBObject *entry, bool detached)
{
    QTreeWidgetItem *node = parent ? new QTreeWidgetItem(parent) : detached ? new QTreeWidgetItem : new QTreeWidgetItem(m_tree);
    node->setData(0, Qt::UserRole, int(m_entries.size()));
    m_entries.append(entry);
    return node;
}

void CatalogueListBase::pSetCount(int count)
{
    if (m_count)
        m_count->setText(QStringLiteral("(%1)").arg(count));
}

void CatalogueListBase::pFocusNode(QTreeWidgetItem *node)
{
    if (!node)
        return;
    m_tree->setCurrentItem(node);
    node->setSelected(true);
}

TKXDBObject *CatalogueListBase::oEntryOf(const QTreeWidgetItem *node) const
{
    return node ? m_entries.value(node->data(0, Qt::UserRole).toInt()).data() : nullptr;
}

TKXDBObject *CatalogueListBase::oFocusedObject() const { return oEntryOf(m_tree ? m_tree->currentItem() : nullptr); }

QTreeWidgetItem *CatalogueListBase::oNodeOf(const QString &guid) const
{
    if (guid.isEmpty())
        return nullptr;
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it)
        if (const TKXDBObject *entry = oEntryOf(*it); entry && entry->GetaGUID() == guid)
            return *it;
    return nullptr;
}

#include "moc_CatalogueListBase.cpp"
