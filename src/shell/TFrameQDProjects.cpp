#include "TFrameQDProjects.h"

#include "ClassRegistry.h"
#include "PageClassOf.h"
#include "TFormmZuzAre.h"
#include "TQDProject.h"
#include "TQDProjects.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kLoadedRole = Qt::UserRole + 1;

QString strEnergy(const TKXCurrency &value)
{
    // The record keeps the figure as the variant's result page shows it (fixed point, in kWh/(m²a)).
    return QLocale(QLocale::German).toString(value.toDouble(), 'f', 2);
}

} // namespace

TFrameQDProjects::TFrameQDProjects(QWidget *parent, TKXBAObject *adapter) : TFramesNorDesktop(parent, adapter)
{
    pOpenInParent(parent, "TFrameQDProjects");
    QVBoxLayout *layout = oGetPanelLayout();
    auto *caption = new QLabel(QStringLiteral("Projekte"), oGetPanelMain());
    caption->setObjectName(QStringLiteral("Label_Caption"));
    layout->addWidget(caption);

    auto *searchRow = new QHBoxLayout;
    m_search = new QLineEdit(oGetPanelMain());
    m_search->setObjectName(QStringLiteral("AdvEdit_SearchString"));
    m_searchButton = new QPushButton(QStringLiteral("Suche"), oGetPanelMain());
    m_searchButton->setObjectName(QStringLiteral("Button_Search"));
    searchRow->addWidget(m_search, 1);
    searchRow->addWidget(m_searchButton);
    layout->addLayout(searchRow);
    connect(m_searchButton, &QPushButton::clicked, this, &TFrameQDProjects::SearchClick);
    connect(m_search, &QLineEdit::returnPressed, this, &TFrameQDProjects::SearchClick);

    m_tree = new QTreeWidget(oGetPanelMain());
    m_tree->setObjectName(QStringLiteral("VirtualStringTreeProjects"));
    m_tree->setHeaderLabels({QStringLiteral("Bezeichnung"), QStringLiteral("Adresse"), QStringLiteral("PLZ"),
                             QStringLiteral("Ort"), QStringLiteral("Bearbeitet am"),
                             QStringLiteral("Primärenergiebedarf"), QStringLiteral("Endenergiebedarf")});
    m_tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tree->setRootIsDecorated(false);
    m_tree->header()->setSectionsClickable(true);
    m_tree->header()->setSortIndicatorShown(false);
    layout->addWidget(m_tree, 1);
    // The header view reports clicks of the left button only.
    connect(m_tree->header(), &QHeaderView::sectionClicked, this,
            [this](int column) { VirtualStringTreeProjectsHeaderClick(column, Qt::LeftButton); });
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, [this] { VirtualStringTreeProjectsDblClick(); });

    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("AdvPopupMenu_InsUpdDel"));
    QAction *open = m_menu->addAction(QStringLiteral("Öffnen"));
    open->setObjectName(QStringLiteral("Update1"));
    connect(open, &QAction::triggered, this, &TFrameQDProjects::VirtualStringTreeProjectsDblClick);
    QAction *remove = m_menu->addAction(QStringLiteral("Löschen"));
    remove->setObjectName(QStringLiteral("Delete1"));
    connect(remove, &QAction::triggered, this, &TFrameQDProjects::Delete1Click);
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_tree, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { m_menu->popup(m_tree->viewport()->mapToGlobal(at)); });
}

TQDProject *TFrameQDProjects::oRecordOf(const QTreeWidgetItem *item) const
{
    return item ? m_records.value(item).data() : nullptr;
}

void TFrameQDProjects::pLoadFromObject()
{
    TFramesNorDesktop::pLoadFromObject();
    bSuppressEvents = true;
    m_tree->clear();
    m_records.clear();
    m_loaded = 0;
    auto *list = qobject_cast<TQDProjects *>(oGetBusinessObject());
    if (list) {
        list->pLoad();
        pAddRecords(nullptr, list);
        pSort();
        SearchClick();
    }
    bSuppressEvents = false;
}

void TFrameQDProjects::pAddRecords(QTreeWidgetItem *parent, TKXDBObject *object)
{
    QTreeWidgetItem *node = parent;
    if (auto *record = qobject_cast<TQDProject *>(object)) {
        node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_tree);
        m_records.insert(node, record);
        node->setData(0, kLoadedRole, m_loaded++);
        node->setText(Name, record->GetaName());
        node->setText(Street, record->GetaStreet());
        node->setText(PostCode, record->GetaPostCode());
        node->setText(City, record->GetaCity());
        node->setText(DateLastChanged, record->GetdDateLastChanged().toString(QStringLiteral("dd.MM.yyyy")));
        node->setText(PrimaryEnergy, strEnergy(record->GetrQ_p()));
        node->setText(FinalEnergy, strEnergy(record->GetrQ_WE_E__Q_HE_E()));
        for (int column : {PrimaryEnergy, FinalEnergy})
            node->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    }
    for (TKXDBObject *child : object->children())
        pAddRecords(node, child);
    if (node && node->childCount() > 0)
        node->setExpanded(true);
}

void TFrameQDProjects::VirtualStringTreeProjectsHeaderClick(int column, Qt::MouseButton button)
{
    if (button != Qt::LeftButton)
        return;
    if (column == m_sortColumn) {
        if (m_sortOrder == Qt::AscendingOrder)
            m_sortOrder = Qt::DescendingOrder;
        else
            m_sortColumn = -1;
    } else {
        m_sortColumn = column;
        m_sortOrder = Qt::AscendingOrder;
    }
    pSort();
}

void TFrameQDProjects::pSort()
{
    QList<QTreeWidgetItem *> rows;
    while (m_tree->topLevelItemCount() > 0)
        rows.append(m_tree->takeTopLevelItem(0));
    const int column = m_sortColumn;
    const bool descending = m_sortOrder == Qt::DescendingOrder;
    if (column < 0) {
        // Unsorted: the order in which the records were loaded.
        std::stable_sort(rows.begin(), rows.end(), [](const QTreeWidgetItem *a, const QTreeWidgetItem *b) {
            return a->data(0, kLoadedRole).toInt() < b->data(0, kLoadedRole).toInt();
        });
    } else if (column <= City) {
        std::stable_sort(rows.begin(), rows.end(), [column, descending](const QTreeWidgetItem *a, const QTreeWidgetItem *b) {
            const int order = QString::compare(a->text(column), b->text(column), Qt::CaseInsensitive);
            return descending ? order > 0 : order < 0;
        });
    }
    // The date and the energy values do not compare: their rows keep the order they have.
    m_tree->addTopLevelItems(rows);
    for (QTreeWidgetItem *row : std::as_const(rows))
        if (row->childCount() > 0)
            row->setExpanded(true);
    m_tree->header()->setSortIndicatorShown(column >= 0);
    if (column >= 0)
        m_tree->header()->setSortIndicator(column, m_sortOrder);
}

void TFrameQDProjects::SearchClick()
{
    // Name, street, post code or city containing the text, whatever the case; no text shows every record.
    const QString text = m_search->text().trimmed();
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *row = m_tree->topLevelItem(i);
        bool shown = text.isEmpty();
        for (int column : {Name, Street, PostCode, City})
            shown = shown || row->text(column).contains(text, Qt::CaseInsensitive);
        row->setHidden(!shown);
    }
}

void TFrameQDProjects::VirtualStringTreeProjectsDblClick()
{
    TQDProject *record = oRecordOf(m_tree->currentItem());
    if (!record)
        return;
    // The list holds no project text: the record reads its whole row first.
    record->pLoad();
    if (auto *mainWindow = qobject_cast<TFormmZuzAre *>(window()))
        mainWindow->pLoadProjectDB(record);
}

void TFrameQDProjects::Delete1Click()
{
    TQDProject *record = oRecordOf(m_tree->currentItem());
    if (!record)
        return;
    bool deleted = false;
    record->pDeleteConfirmed(this, deleted);
    m_tree->clear();
    m_records.clear();
    // Out of the list and out of the database: nothing refers to it any more.
    if (deleted)
        kxFree(record);
    pLoadFromObject();
}

// ---- adapter -----------------------------------------------------------------------------------------------

TBAProjects::TBAProjects(QObject *owner) : TKXBAFrameObject(owner) {}

void TBAProjects::pInit()
{
    TKXBAFrameObject::pInit();
    SetPageClass(pageClassOf<TFrameQDProjects>());
}

void registerProjectListAdapter(ClassRegistry &registry)
{
    registry.add<TBAProjects>();
}

#include "moc_TFrameQDProjects.cpp"
