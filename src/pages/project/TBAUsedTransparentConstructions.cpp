#include "TBAUsedTransparentConstructions.h"

#include "ClassIdentity.h"
#include "MessageDialogs.h"
#include "NameValueCodec.h"
#include "PageClassOf.h"
#include "PageHelpers.h"
#include "TKXBPWindow.h"
#include "TQDBuildingContainer.h"
#include "TQDConstructionsDB.h"
#include "TQDLanguage.h"

#include <QAction>
#include <QGroupBox>
#include <QHeaderView>
#include <QLayout>
#include <QMenu>
#include <QScopedValueRollback>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QStringList kColumns = {QStringLiteral("5"), QStringLiteral(" =4"), QStringLiteral("Name=0"),
                              QStringLiteral("U-Wert [W/m²K]=100"), QStringLiteral("g-total=120"),
                              QStringLiteral("Fläche [m²]=100")};

enum Column { UValueColumn = 2, GValueColumn = 3, AreaColumn = 4 };

} // namespace

// ---- adapter ------------------------------------------------------------------------------------------

TBAUsedTransparentConstructions::TBAUsedTransparentConstructions(QObject *owner) : TKXBAFrameObject(owner) {}

void TBAUsedTransparentConstructions::pInit()
{
    TKXBAFrameObject::pInit();
    SetPageClass(pageClassOf<TFrameUsedTransparentConstructions>());
}

QString TBAUsedTransparentConstructions::strGetGUIName() const
{
    return QStringLiteral("FrameUsedTransparentConstructions");
}

void TBAUsedTransparentConstructions::OnNotify(TKXObject *sender, quint8 code)
{
    // The page keeps its captions when the language changes.
    if (sender && bIsExactlyA<TQDLanguage>(sender))
        return;
    TKXBAFrameObject::OnNotify(sender, code);
}

TFrameUsedTransparentConstructions *TBAUsedTransparentConstructions::oGetPage() const
{
    return dynamic_cast<TFrameUsedTransparentConstructions *>(oGetFrame());
}

void TBAUsedTransparentConstructions::OnParentControlChanged()
{
    PageView *page = oGetFrame();
    auto *widget = page ? qobject_cast<QWidget *>(page->pageObject()) : nullptr;
    if (widget && widget->parent() != oGetParentControl())
        pFreePage();
}

// ---- page ---------------------------------------------------------------------------------------------

TFrameUsedTransparentConstructions::TFrameUsedTransparentConstructions(QWidget *parent, TKXBAObject *adapter)
    : TFramesNorDesktop(parent, adapter)
{
    pOpenInParent(parent, "FrameUsedTransparentConstructions");

    auto *panel = new QGroupBox(QStringLiteral("transparente Aufbauten"));
    panel->setObjectName(QStringLiteral("AdvPanel_TransparentConstructions"));
    auto *layout = new QVBoxLayout(panel);
    auto *bar = new QToolBar(panel);
    bar->setObjectName(QStringLiteral("AdvToolBar_TransparentConstructions"));
    QToolButton *add = PageHelpers::oAddToolButton(bar, "AdvToolBarButton_Add", QStringLiteral("Hinzufügen"));
    m_deleteButton = PageHelpers::oAddToolButton(bar, "AdvToolBarButton_Delete", QStringLiteral("Löschen"));
    m_deleteButton->setEnabled(false);
    layout->addWidget(bar);

    m_grid = new QTableWidget;
    m_grid->setObjectName(QStringLiteral("AdvStringGrid_TransparentConstructions"));
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->verticalHeader()->hide();
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(m_grid, 1);
    oGetPanelLayout()->addWidget(panel);

    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("AdvPopupMenu_UsedTrConstructions"));
    QAction *addItem = m_menu->addAction(QStringLiteral("Aufbau zum Projekt hinzufügen"));
    addItem->setObjectName(QStringLiteral("mnItemAddTransparentConstruction"));
    m_deleteItem = m_menu->addAction(QStringLiteral("Aufbau aus Projekt löschen"));
    m_deleteItem->setObjectName(QStringLiteral("mnItemDeleteTransparentConstruction"));
    m_editItem = m_menu->addAction(QStringLiteral("Aufbau bearbeiten"));
    m_editItem->setObjectName(QStringLiteral("mnItemEditTransparentConstruction"));
    m_deleteItem->setEnabled(false);
    m_editItem->setEnabled(false);

    connect(m_grid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { m_menu->popup(m_grid->viewport()->mapToGlobal(at)); });
    connect(add, &QToolButton::clicked, this, &TFrameUsedTransparentConstructions::pAddConstruction);
    connect(addItem, &QAction::triggered, this, &TFrameUsedTransparentConstructions::pAddConstruction);
    connect(m_deleteButton, &QToolButton::clicked, this, &TFrameUsedTransparentConstructions::pDeleteConstruction);
    connect(m_deleteItem, &QAction::triggered, this, &TFrameUsedTransparentConstructions::pDeleteConstruction);
    connect(m_editItem, &QAction::triggered, this, &TFrameUsedTransparentConstructions::pEditConstruction);
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, [this] { pEditConstruction(); });
}

TQDTransparentConstructionsDB *TFrameUsedTransparentConstructions::oGetCollection() const
{
    return qobject_cast<TQDTransparentConstructionsDB *>(oGetBusinessObject());
}

TKXBPTransparentConstruction *TFrameUsedTransparentConstructions::oSelectedConstruction() const
{
    return qobject_cast<TKXBPTransparentConstruction *>(oGetGridObject(m_grid));
}

void TFrameUsedTransparentConstructions::pPrepare()
{
    TFramesNorDesktop::pPrepare();
    const QScopedValueRollback quiet(bSuppressEvents, true);
    pLoadList();
}

void TFrameUsedTransparentConstructions::pAddGridObject(QTableWidget *grid, TKXObject *object)
{
    TFramesNorDesktop::pAddGridObject(grid, object);
    auto *construction = qobject_cast<TKXBPTransparentConstruction *>(object);
    if (!construction)
        return;
    const int row = grid->rowCount() - 1;
    PageHelpers::pSetGridCell(grid, row, UValueColumn, NameValueCodec::strFormatFixed(construction->GetnUValue().raw(), 2));
    PageHelpers::pSetGridCell(grid, row, GValueColumn, NameValueCodec::strFormatFixed(construction->GetnG_tot().raw(), 2));
    if (TQDTransparentConstructionsDB *collection = oGetCollection())
        PageHelpers::pSetGridCell(grid, row, AreaColumn, NameValueCodec::strFormatFixed(collection->nGetUsedArea(construction).raw(), 2));
}

void TFrameUsedTransparentConstructions::pLoadList()
{
    m_deleteButton->setEnabled(false);
    const int selected = m_grid->rowCount() > 0 ? m_grid->currentRow() : -1;
    pClearGridObjects(m_grid);
    pSetGridColumns(m_grid, kColumns);
    TKXBAObject *adapter = oGetAdapter();
    if (auto *collection = qobject_cast<TKXDBObject *>(oGetBusinessObject()))
        for (TKXDBObject *child : collection->children()) {
            pAddGridObject(m_grid, child);
            if (adapter)
                child->pAddObserver(adapter);
            m_deleteButton->setEnabled(true);
        }
    const int rows = m_grid->rowCount();
    if (rows > 0)
        m_grid->setCurrentCell(selected >= 0 && selected < rows ? selected : rows - 1, 0);
    m_deleteItem->setEnabled(m_deleteButton->isEnabled());
    m_editItem->setEnabled(m_deleteButton->isEnabled());
    m_deleteButton->setEnabled(rows > 0);
}

void TFrameUsedTransparentConstructions::pAddConstruction()
{
    // The collection makes the construction and opens the editor on it.
    if (TQDTransparentConstructionsDB *collection = oGetCollection())
        collection->OnAddChild(this);
    pLoadList();
}

void TFrameUsedTransparentConstructions::pEditConstruction()
{
    TKXBPTransparentConstruction *construction = oSelectedConstruction();
    TQDTransparentConstructionsDB *collection = oGetCollection();
    if (!construction || !collection)
        return;
    if (auto *building = qobject_cast<TQDBuildingContainer *>(
            collection->oGetParentOfType(&TQDBuildingContainer::staticMetaObject)))
        building->pEditTransparentConstruction(construction);
    pPrepare();
}

void TFrameUsedTransparentConstructions::pDeleteConstruction()
{
    TKXBPTransparentConstruction *construction = oSelectedConstruction();
    TQDTransparentConstructionsDB *collection = oGetCollection();
    if (construction && collection) {
        bool remove = true;
        if (collection->bIsTransparentConstructionUsed(construction->GetaGUID()))
            remove = iShowQuestionDialog(QStringLiteral("Halvek18599"), QStringLiteral("Aufbau löschen"),
                                         QStringLiteral("Der Aufbau wird noch in einem Bauteil verwendet.\n\r"
                                                        "Wollen Sie den ausgewählten Aufbau wirklich löschen?"),
                                         KXButtons::YesNo)
                     == KXModalResult::Yes;
        if (remove)
            collection->pDeleteTransparentConstruction(construction);
    }
    pLoadList();
}

#include "moc_TBAUsedTransparentConstructions.cpp"
