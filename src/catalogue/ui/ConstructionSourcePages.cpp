#include "ConstructionSourcePages.h"

#include "ClassIdentity.h"
#include "NameValueCodec.h"
#include "PageClassOf.h"
#include "ToolBarMenus.h"
#include "TKXBPConstruction.h"
#include "TKXDBInterface.h"
#include "TKXObjectFactory.h"
#include "TKXBPConstructionSources.h"
#include "CatalogueAdapters.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

enum Column { ObjectColumn = 0, NameColumn = 1, UValueColumn = 2 };

QString uValueText(const TKXCurrency &value)
{
    return NameValueCodec::strFormatDecimals(value.toDouble(), 2);
}

} // namespace

// --- the page ------------------------------------------------------------------------------------------------

TFrameKXBPGuiConstructionBasic::TFrameKXBPGuiConstructionBasic(QWidget *parent, TKXBAObject *adapter, const QString &title)
    : TFramesNorDesktop(parent, adapter)
{
    setObjectName(QStringLiteral("FrameKXBPGuiConstruction") + title);
    QWidget *panel = oGetPanelMain();
    m_title = new QLabel(title, panel);
    m_title->setObjectName(QStringLiteral("Label_Title"));
    oGetPanelLayout()->addWidget(m_title);

    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("PopupMenu_Constructions"));
    m_add = m_menu->addAction(QStringLiteral("Bauteil erfassen"));
    m_add->setObjectName(QStringLiteral("mnAdd"));
    connect(m_add, &QAction::triggered, this, &TFrameKXBPGuiConstructionBasic::mnAddClick);
    m_delete = m_menu->addAction(QStringLiteral("Bauteil löschen"));
    m_delete->setObjectName(QStringLiteral("mnDelete"));
    connect(m_delete, &QAction::triggered, this, &TFrameKXBPGuiConstructionBasic::mnDeleteClick);

    auto *tools = new QToolBar(panel);
    tools->setObjectName(QStringLiteral("AdvToolBar_Constructions"));
    QAction *insert = tools->addAction(QStringLiteral("Neu"));
    insert->setObjectName(QStringLiteral("AdvToolBarButton_Insert"));
    connect(insert, &QAction::triggered, this, &TFrameKXBPGuiConstructionBasic::mnAddClick);
    QAction *remove = tools->addAction(QStringLiteral("Löschen"));
    remove->setObjectName(QStringLiteral("AdvToolBarButton_Delete"));
    connect(remove, &QAction::triggered, this, &TFrameKXBPGuiConstructionBasic::mnDeleteClick);
    connect(m_delete, &QAction::changed, remove, [this, remove] { remove->setEnabled(m_delete->isEnabled()); });
    ToolBarMenus::oAddMenuAction(tools, "AdvToolBarButton_Menu", QStringLiteral("Menü"), m_menu);
    oGetPanelLayout()->addWidget(tools);

    m_grid = new QTableWidget(0, 3, panel);
    m_grid->setObjectName(QStringLiteral("Grid_Constructions"));
    m_grid->setHorizontalHeaderLabels({QStringLiteral(" "), QStringLiteral("Bezeichnung"), QStringLiteral("UWert")});
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->verticalHeader()->hide();
    QHeaderView *header = m_grid->horizontalHeader();
    header->setSectionResizeMode(ObjectColumn, QHeaderView::Fixed);
    header->resizeSection(ObjectColumn, 15);
    header->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    header->setSectionResizeMode(UValueColumn, QHeaderView::Fixed);
    header->resizeSection(UValueColumn, 100);
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_grid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { m_menu->popup(m_grid->viewport()->mapToGlobal(at)); });
    connect(m_grid, &QTableWidget::cellClicked, this, &TFrameKXBPGuiConstructionBasic::GridClick);
    connect(m_grid, &QTableWidget::currentCellChanged, this, &TFrameKXBPGuiConstructionBasic::pUpdateDelete);
    oGetPanelLayout()->addWidget(m_grid);
    pUpdateDelete();
}

TKXBPConstructionList *TFrameKXBPGuiConstructionBasic::oList() const
{
    return qobject_cast<TKXBPConstructionList *>(oGetBusinessObject());
}

QToolButton *TFrameKXBPGuiConstructionBasic::oAddButton(const QString &name, const QString &caption)
{
    auto *button = new QToolButton(oGetPanelMain());
    button->setObjectName(name);
    button->setText(caption);
    oGetPanelLayout()->insertWidget(2, button);
    return button;
}

TKXObject *TFrameKXBPGuiConstructionBasic::oSelectedObject() const { return oGetGridObject(m_grid); }

void TFrameKXBPGuiConstructionBasic::pPrepare()
{
    TFramesNorDesktop::pPrepare();
    m_buildingArea = 0;
}

void TFrameKXBPGuiConstructionBasic::pShowRow(int row, TKXObject *entry)
{
    auto *listed = qobject_cast<TKXBPListConstruction *>(entry);
    auto *construction = qobject_cast<TKXBPConstruction *>(entry);
    const QString name = listed ? listed->GetaName() : construction ? construction->GetaName() : QString();
    const TKXCurrency uValue = listed ? listed->GetnUWert() : construction ? construction->GetnUValue() : TKXCurrency();
    auto *nameCell = new QTableWidgetItem(name);
    m_grid->setItem(row, NameColumn, nameCell);
    auto *uCell = new QTableWidgetItem(uValueText(uValue));
    uCell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_grid->setItem(row, UValueColumn, uCell);
}

void TFrameKXBPGuiConstructionBasic::pAddRow(TKXObject *entry)
{
    if (!entry)
        return;
    pAddGridObject(m_grid, entry);
    pShowRow(m_grid->rowCount() - 1, entry);
    if (TKXBAObject *adapter = oGetAdapter())
        entry->pAddObserver(adapter);
}

// Entries of one group (equal iTreeNode one after the other) share the first column.
void TFrameKXBPGuiConstructionBasic::pMergeGroups()
{
    m_grid->clearSpans();
    int start = 0;
    for (int row = 1; row <= m_grid->rowCount(); ++row) {
        const auto *first = qobject_cast<TKXBPListConstruction *>(oGetGridObject(m_grid, start));
        const auto *current = row < m_grid->rowCount() ? qobject_cast<TKXBPListConstruction *>(oGetGridObject(m_grid, row)) : nullptr;
        if (first && current && current->GetiTreeNode() == first->GetiTreeNode())
            continue;
        if (row - start > 1)
            m_grid->setSpan(start, ObjectColumn, row - start, 1);
        start = row;
    }
}

void TFrameKXBPGuiConstructionBasic::pLoadFromObject()
{
    const QSignalBlocker blocker(m_grid);
    bSuppressEvents = true;
    pClearGridObjects(m_grid);
    m_grid->clearSpans();
    if (TKXBPConstructionList *list = oList()) {
        const bool project = list->GeteConstructionSource() == 3;
        for (TKXDBObject *child : list->children()) {
            if (project) {
                if (qobject_cast<TKXBPConstruction *>(child))
                    pAddRow(child);
                continue;
            }
            auto *entry = qobject_cast<TKXBPListConstruction *>(child);
            if (entry && (m_buildingArea == 0 || entry->GetiBuildingArea() == m_buildingArea))
                pAddRow(entry);
        }
    }
    pMergeGroups();
    if (m_grid->rowCount() > 0)
        m_grid->setCurrentCell(0, NameColumn);
    bSuppressEvents = false;
    pUpdateDelete();
}

void TFrameKXBPGuiConstructionBasic::pRemoveSelectedRow()
{
    const int row = m_grid->currentRow();
    if (row < 0)
        return;
    if (TKXObject *entry = oGetGridObject(m_grid, row); entry && oGetAdapter())
        entry->pRemoveObserver(oGetAdapter());
    m_grid->removeRow(row);
    pMergeGroups();
    pUpdateDelete();
}

void TFrameKXBPGuiConstructionBasic::pRefreshRow(TKXObject *entry)
{
    for (int row = 0; row < m_grid->rowCount(); ++row)
        if (oGetGridObject(m_grid, row) == entry)
            pShowRow(row, entry);
}

// Entries of the new building source are the program's own: they are never deleted here.
void TFrameKXBPGuiConstructionBasic::pUpdateDelete()
{
    const auto *entry = qobject_cast<TKXBPListConstruction *>(oSelectedObject());
    m_delete->setEnabled(entry && entry->GetiSourceID() != 0);
}

void TFrameKXBPGuiConstructionBasic::mnAddClick()
{
    if (TKXBPConstructionList *list = oList())
        list->OnAddChild(this);
}

void TFrameKXBPGuiConstructionBasic::mnDeleteClick()
{
    auto *entry = qobject_cast<TKXBPListConstruction *>(oSelectedObject());
    TKXBPConstructionList *list = oList();
    if (!list || !entry || entry->GetiSourceID() == 0)
        return;
    list->OnDeleteChild(entry);
}

void TFrameKXBPGuiConstructionBasic::GridClick()
{
    if (bSuppressEvents)
        return;
    TKXObject *entry = oSelectedObject();
    if (entry && bIsExactlyA<TKXBPListConstruction>(entry) && oGetAdapter())
        oGetAdapter()->pEditItem(entry);
    pUpdateDelete();
}

TFrameKXBPGuiConstructionOwn::TFrameKXBPGuiConstructionOwn(QWidget *parent, TKXBAObject *adapter)
    : TFrameKXBPGuiConstructionBasic(parent, adapter, QStringLiteral("Eigene"))
{
    connect(oAddButton(QStringLiteral("AdvButton_ShowConstruction"), QStringLiteral("Aufbau bearbeiten")), &QToolButton::clicked,
            this, &TFrameKXBPGuiConstructionOwn::ShowConstructionClick);
}

void TFrameKXBPGuiConstructionOwn::ShowConstructionClick()
{
    const auto *holder = dynamic_cast<const OpenedConstructionHolder *>(oGetAdapter());
    if (TKXBPConstruction *construction = holder ? holder->oOpenedConstruction() : nullptr)
        construction->pShow();
}

// --- the page adapter ----------------------------------------------------------------------------------------

TFrameKXBPGuiConstructionBasic *TKXBPBAConstructionList::oPage() const
{
    return dynamic_cast<TFrameKXBPGuiConstructionBasic *>(oGetFrame());
}

void TKXBPBAConstructionList::pCloseOpened()
{
    TKXBPConstruction *opened = m_opened.data();
    m_opened = nullptr;
    if (!opened)
        return;
    if (opened->bModified())
        opened->pSave();
    kxFree(opened);
}

void TKXBPBAConstructionList::pEditItem(TKXObject *item)
{
    auto *entry = qobject_cast<TKXBPListConstruction *>(item);
    auto *list = entry ? qobject_cast<TKXBPConstructionList *>(entry->oParent()) : nullptr;
    if (!entry || !list)
        return;
    pCloseOpened();
    auto *construction = kxCreate<TKXBPConstruction>(this);
    construction->SetoDBInterface(list->oDBInterface());
    construction->pSetLanguage(list->oGetLanguage());
    construction->SetiID(entry->GetiID());
    construction->pLoad();
    construction->pSetFactory(list->oGetFactory());
    construction->pAddObserver(entry);
    construction->SetbCreating(false);
    m_opened = construction;
    TKXBAObject *parentAdapter = oGetParentAdapter();
    if (!parentAdapter)
        return;
    for (TKXBAObject *sibling : parentAdapter->childAdapters())
        if (bIsExactlyA<TKXBPBAConstruction>(sibling)) {
            construction->pSetAdapter(sibling);
            break;
        }
    parentAdapter->pEditItem(construction);
}

void TKXBPBAConstructionList::OnNotify(TKXObject *sender, quint8 code)
{
    TKXBAFrameObject::OnNotify(sender, code);
    TFrameKXBPGuiConstructionBasic *page = oPage();
    if (!page || !page->isVisible())
        return;
    if (code == KXNotify::ChildCreated && qobject_cast<TKXBPListConstruction *>(sender))
        page->pAddRow(sender);
    else if (code == KXNotify::ChildRemoved && qobject_cast<TKXBPConstructionList *>(sender))
        page->pRemoveSelectedRow();
    else if (code == TKXBPListConstruction::kConstructionChanged && qobject_cast<TKXBPListConstruction *>(sender))
        page->pRefreshRow(sender);
}

void TKXBPBAConstructionList::OnHide()
{
    TKXBAFrameObject::OnHide();
    pCloseOpened();
}

void TKXBPBAConstructionList::pDone()
{
    pCloseOpened();
    TKXBAFrameObject::pDone();
}

void TKXBPBAConstructionNeubau::pInit()
{
    TKXBPBAConstructionList::pInit();
    SetPageClass(pageClassOf<TFrameKXBPGuiConstructionNeubau>());
}

void TKXBPBAConstructionTypologie::pInit()
{
    TKXBPBAConstructionList::pInit();
    SetPageClass(pageClassOf<TFrameKXBPGuiConstructionTypologie>());
}

void TKXBPBAConstructionOwn::pInit()
{
    TKXBPBAConstructionList::pInit();
    SetPageClass(pageClassOf<TFrameKXBPGuiConstructionOwn>());
}

void TKXBPBAConstructionProject::pInit()
{
    TKXBPBAConstructionList::pInit();
    SetPageClass(pageClassOf<TFrameKXBPGuiConstructionProject>());
}

#include "moc_ConstructionSourcePages.cpp"
