#include "ConstructionsWindow.h"

#include "KXPopupMenu.h"
#include "MessageDialogs.h"
#include "TKXBPConstruction.h"
#include "TKXBPConstructions.h"
#include "TKXDBInterface.h"
#include "TKXObjectFactory.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const QString kInsertItem = QStringLiteral("mnInsert");
const QString kEditItem = QStringLiteral("mnEdit");
const QString kDeleteItem = QStringLiteral("mnDelete");
const QString kCopyItem = QStringLiteral("mnCopyToOwn");
const QString kTitle = QStringLiteral("Kaltrex18599");
// The catalogue of the user's own constructions.
constexpr qint32 kOwnCatalog = 1;

QObject *itemObject(const QListWidgetItem *item)
{
    return item ? item->data(Qt::UserRole).value<QObject *>() : nullptr;
}

QLabel *label(const QString &text, const QString &name, QWidget *parent)
{
    auto *caption = new QLabel(text, parent);
    caption->setObjectName(name);
    return caption;
}

QListWidget *listBox(const QString &name, QWidget *parent)
{
    auto *list = new QListWidget(parent);
    list->setObjectName(name);
    return list;
}

// Each line carries its object.
void pFillList(QListWidget *list, const TKXDBObject *parent)
{
    list->clear();
    if (!parent)
        return;
    for (TKXDBObject *child : parent->children()) {
        auto *line = new QListWidgetItem(child->property("aName").toString(), list);
        line->setData(Qt::UserRole, QVariant::fromValue<QObject *>(child));
    }
}

} // namespace

TFormKXBPGuiConstructionsNew::TFormKXBPGuiConstructionsNew(QWidget *parent, TKXBAObject *adapter)
    : CatalogueListBase(parent, adapter)
{
    setObjectName(QStringLiteral("FormKXBPGuiConstructionsNew"));
    setWindowTitle(QStringLiteral("Aufbauten"));
    QWidget *panel = oGetPanelMain();
    auto *columns = new QHBoxLayout;
    oGetPanelLayout()->addLayout(columns);

    auto *filters = new QVBoxLayout;
    filters->addWidget(label(QStringLiteral("Aufbau-Typen"), QStringLiteral("Label_Types"), panel));
    m_types = listBox(QStringLiteral("ListBox_Types"), panel);
    m_subTypes = listBox(QStringLiteral("ListBox_SubTypes"), panel);
    filters->addWidget(m_types);
    filters->addWidget(m_subTypes);
    filters->addWidget(label(QStringLiteral("Katalog"), QStringLiteral("Label_Catalogs"), panel));
    m_catalogs = listBox(QStringLiteral("ListBox_Catalogs"), panel);
    filters->addWidget(m_catalogs);
    connect(oAddSearchRow(filters), &QLineEdit::returnPressed, this, &TFormKXBPGuiConstructionsNew::SearchClick);
    columns->addLayout(filters, 1);
    connect(m_types, &QListWidget::itemClicked, this, &TFormKXBPGuiConstructionsNew::ListBoxTypesClick);
    connect(m_subTypes, &QListWidget::itemClicked, this, &TFormKXBPGuiConstructionsNew::ListBoxSubTypesClick);
    connect(m_catalogs, &QListWidget::itemClicked, this, &TFormKXBPGuiConstructionsNew::ListBoxCatalogsClick);

    auto *entries = new QVBoxLayout;
    pAddCaption(entries, QStringLiteral("Aufbauten"), true);
    KXPopupMenu items;
    pAddMenuItem(items, kInsertItem, QStringLiteral("Einfügen"), [this] { AdvToolBarButton_InsertClick(); });
    pAddMenuItem(items, kEditItem, QStringLiteral("Bearbeiten"), [this] { TreeViewDblClick(); });
    pAddMenuItem(items, kDeleteItem, QStringLiteral("Löschen"), [this] { AdvToolBarButton_DeleteClick(); });
    pAddMenuItem(items, kCopyItem, QStringLiteral("in eigene Kopieren"), [this] { mnCopyToOwnClick(); });
    oAddEntryMenu(QStringLiteral("PopupMenu_Constructions"), items);
    pAddToolBar(entries, QStringLiteral("AdvToolBar_Constructions"));
    oAddTree(entries, QStringLiteral("TreeView_Constructions"), {});
    m_tree->setRootIsDecorated(false);
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tree->installEventFilter(this);
    connect(m_tree, &QTreeWidget::itemClicked, this, &TFormKXBPGuiConstructionsNew::pUpdateDelete);
    columns->addLayout(entries, 2);
    pAddTimer();
    resize(800, 600);
}

TKXBPConstructions *TFormKXBPGuiConstructionsNew::oRoot() const
{
    return qobject_cast<TKXBPConstructions *>(oGetBusinessObject());
}

TKXBPConstructionCatalog *TFormKXBPGuiConstructionsNew::oSelectedCatalog() const
{
    return qobject_cast<TKXBPConstructionCatalog *>(itemObject(m_catalogs->currentItem()));
}

TKXBPConstruction *TFormKXBPGuiConstructionsNew::oFocusedConstruction() const
{
    return qobject_cast<TKXBPConstruction *>(oFocusedObject());
}

void TFormKXBPGuiConstructionsNew::pLoadFromObject()
{
    TKXBPConstructions *root = oRoot();
    pFillList(m_types, root ? root->oTypes() : nullptr);
    m_subTypes->clear();
    pFillList(m_catalogs, root ? root->oCatalogs() : nullptr);
    m_search->clear();
    // The lists are new: the filters of an earlier showing are gone with their lines.
    if (root) {
        root->SetoTypeFilter(nullptr);
        root->SetoCatalogFilter(nullptr);
    }
    pStartRefresh();
}

void TFormKXBPGuiConstructionsNew::pFillSubTypes()
{
    pFillList(m_subTypes, qobject_cast<TKXDBObject *>(itemObject(m_types->currentItem())));
}

void TFormKXBPGuiConstructionsNew::ListBoxTypesClick()
{
    pStartRefresh();
    if (TKXBPConstructions *root = oRoot())
        root->SetoTypeFilter(qobject_cast<TKXBPConstructionType *>(itemObject(m_types->currentItem())));
    pFillSubTypes();
}

void TFormKXBPGuiConstructionsNew::ListBoxSubTypesClick()
{
    pStartRefresh();
    if (TKXBPConstructions *root = oRoot())
        root->SetoTypeFilter(qobject_cast<TKXBPConstructionType *>(itemObject(m_subTypes->currentItem())));
}

void TFormKXBPGuiConstructionsNew::ListBoxCatalogsClick()
{
    pStartRefresh();
    if (TKXBPConstructions *root = oRoot())
        root->SetoCatalogFilter(oSelectedCatalog());
    pUpdateDelete();
}

void TFormKXBPGuiConstructionsNew::pShowNode(QTreeWidgetItem *node, const TKXBPConstruction *construction)
{
    node->setText(0, construction->GetaName());
    // Image 2 of the catalogue images.
    node->setData(0, Qt::UserRole + 1, 2);
}

QTreeWidgetItem *TFormKXBPGuiConstructionsNew::oAddNode(TKXBPConstruction *construction)
{
    QTreeWidgetItem *node = oNewNode(nullptr, construction);
    pShowNode(node, construction);
    pSetCount(m_tree->topLevelItemCount());
    return node;
}

void TFormKXBPGuiConstructionsNew::TimerTimer()
{
    m_timer->stop();
    const TKXBPConstruction *focused = oFocusedConstruction();
    const QString guid = focused ? focused->GetaGUID() : QString();
    if (QWidget *save = findChild<QWidget *>(QStringLiteral("AdvToolBarButton_Save")))
        save->setEnabled(false);
    pSetCount(0);
    pClearEntries();
    TKXBPConstructions *root = oRoot();
    if (!root || !root->oResults())
        return;
    root->pReload();
    const QList<TKXDBObject *> rows = root->oResults()->children();
    m_tree->setUpdatesEnabled(false);
    QList<QTreeWidgetItem *> nodes;
    nodes.reserve(rows.size());
    for (TKXDBObject *row : rows)
        if (auto *construction = qobject_cast<TKXBPConstruction *>(row)) {
            QTreeWidgetItem *node = oNewNode(nullptr, construction, true);
            pShowNode(node, construction);
            nodes.append(node);
        }
    m_tree->addTopLevelItems(nodes);
    m_tree->setUpdatesEnabled(true);
    pSetCount(int(nodes.size()));
    QTreeWidgetItem *target = oNodeOf(guid);
    pFocusNode(target ? target : m_tree->topLevelItem(0));
    pUpdateDelete();
}

void TFormKXBPGuiConstructionsNew::SearchClick()
{
    TKXBPConstructions *root = oRoot();
    if (!root)
        return;
    root->SetaSearchText(m_search->text());
    TimerTimer();
    root->SetaSearchText(QString());
}

void TFormKXBPGuiConstructionsNew::pUpdateDelete()
{
    const TKXBPConstructionCatalog *catalog = oSelectedCatalog();
    const TKXBPConstruction *construction = oFocusedConstruction();
    // Without a catalogue the list mixes catalogues: it counts as read-only.
    m_delete->setEnabled(construction && catalog && !catalog->GetbReadOnly() && !construction->GetbReadOnly());
}

void TFormKXBPGuiConstructionsNew::pUpdateAccept()
{
    if (QWidget *save = findChild<QWidget *>(QStringLiteral("AdvToolBarButton_Save")))
        save->setEnabled(!m_tree->selectedItems().isEmpty() || m_tree->currentItem() != nullptr);
}

bool TFormKXBPGuiConstructionsNew::eventFilter(QObject *watched, QEvent *event)
{
    // Entering or leaving the tree disables deleting until a click into it.
    if (watched == m_tree && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        m_delete->setEnabled(false);
    return CatalogueListBase::eventFilter(watched, event);
}

void TFormKXBPGuiConstructionsNew::pUpdateMenu()
{
    pUpdateAccept();
    const bool focused = oFocusedConstruction() != nullptr;
    m_menu->findChild<QAction *>(kInsertItem)->setEnabled(m_insert->isEnabled());
    m_menu->findChild<QAction *>(kEditItem)->setEnabled(focused);
    m_menu->findChild<QAction *>(kDeleteItem)->setEnabled(m_delete->isEnabled());
    m_menu->findChild<QAction *>(kCopyItem)->setEnabled(focused);
}

void TFormKXBPGuiConstructionsNew::AdvToolBarButton_InsertClick()
{
    TKXBPConstructions *root = oRoot();
    if (!root || !root->oResults())
        return;
    const TKXBPConstructionCatalog *catalog = oSelectedCatalog();
    if (!catalog) {
        pShowInfoDialog(kTitle, QStringLiteral("Der Katalog ist nicht definiert!"), QStringLiteral("Bitte wählen Sie einen Katalog aus."));
        return;
    }
    const QString noType = QStringLiteral("Der Aufbautyp ist nicht definiert!");
    const QString chooseType = QStringLiteral("Bitte wählen Sie einen genauen Aufbautyp aus.");
    if (!m_types->currentItem()) {
        pShowInfoDialog(kTitle, noType, chooseType);
        return;
    }
    if (catalog->GetbReadOnly()) {
        pShowInfoDialog(kTitle, QStringLiteral("Der Katalog \"%1\" ist schreibgeschützt!").arg(catalog->GetaName()),
                        QStringLiteral("Bitte wählen Sie einen anderen Katalog aus."));
        return;
    }
    TKXBPConstructionType *type = qobject_cast<TKXBPConstructionType *>(itemObject(m_subTypes->currentItem()));
    if (!type) {
        pShowInfoDialog(kTitle, noType, chooseType);
        return;
    }
    TKXBPConstructionListNew *results = root->oResults();
    TKXObjectFactory *factory = results->oGetFactory();
    auto *construction = factory ? factory->oCreate<TKXBPConstruction>(QString(), results) : nullptr;
    if (!construction)
        return;
    construction->SetoDBInterface(results->oDBInterface());
    if (results->oDBInterface())
        results->oDBInterface()->pAssignNewID(construction);
    construction->SetiConstructionType_ID(type->GetiID());
    construction->SetnRse(type->GetnRse());
    construction->SetnRsi(type->GetnRsi());
    construction->SetiCatalog_ID(catalog->GetiID());
    pFocusNode(oAddNode(construction));
    TreeViewDblClick();
}

void TFormKXBPGuiConstructionsNew::TreeViewDblClick()
{
    TKXBPConstruction *construction = oFocusedConstruction();
    if (!construction)
        return;
    if (construction->GetiID() > 0)
        construction->pLoad();
    construction->pShow();
    if (QTreeWidgetItem *node = m_tree->currentItem(); node && oFocusedConstruction() == construction)
        pShowNode(node, construction);
    TimerTimer();
}

void TFormKXBPGuiConstructionsNew::AdvToolBarButton_DeleteClick()
{
    TKXBPConstruction *construction = oFocusedConstruction();
    const TKXBPConstructionCatalog *catalog = oSelectedCatalog();
    if (!construction || construction->GetbReadOnly() || !catalog || catalog->GetbReadOnly())
        return;
    bool deleted = false;
    construction->pDeleteConfirmed(nullptr, deleted);
    if (deleted)
        TimerTimer();
}

void TFormKXBPGuiConstructionsNew::mnCopyToOwnClick()
{
    TKXBPConstruction *source = oFocusedConstruction();
    TKXBPConstructions *root = oRoot();
    if (!source || source->GetiID() <= 0 || !root || !root->oResults())
        return;
    source->pLoad();
    TKXBPConstructionListNew *results = root->oResults();
    TKXObjectFactory *factory = results->oGetFactory();
    auto *copy = factory ? factory->oCreate<TKXBPConstruction>(QString(), results) : nullptr;
    if (!copy)
        return;
    copy->SetoDBInterface(results->oDBInterface());
    const QString guid = copy->GetaGUID();
    copy->Assign(source);
    if (results->oDBInterface())
        results->oDBInterface()->pAssignNewID(copy);
    copy->SetaGUID(guid);
    copy->SetaName(QStringLiteral("Kopie von ") + source->GetaName());
    copy->SetiCatalog_ID(kOwnCatalog);
    // The own catalogue is the user's: the copy of a protected construction can be edited there.
    copy->SetbReadOnly(false);
    copy->pSave();
    if (!copy->strWriteError().isEmpty()) {
        pShowErrorDialog(windowTitle(), QStringLiteral("Der Aufbau konnte nicht gespeichert werden."), copy->strWriteError());
        kxFree(copy);
        return;
    }
    pFocusNode(oAddNode(copy));
    TimerTimer();
}

void TFormKXBPGuiConstructionsNew::accept()
{
    TKXBPConstruction *construction = oFocusedConstruction();
    if (!construction) {
        m_accepted = nullptr;
        reject();
        return;
    }
    // The list row carries only the columns the tree shows; whoever takes the construction gets it whole,
    // with its layers.
    if (construction->GetiID() > 0)
        construction->pLoad();
    m_accepted = construction;
    if (TKXBPConstructions *root = oRoot())
        root->SetoChosenItem(construction);
    TFormsModToolbox::accept();
}

#include "moc_ConstructionsWindow.cpp"
