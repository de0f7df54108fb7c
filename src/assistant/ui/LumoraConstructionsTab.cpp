/*
 * Couples a tree of the part's constructions with the panel that edits the selected one. pLoad
 * takes the part, loads the check box, shows or hides the area and fills the tree; from then on
 * the tree's current row decides what the panel shows, and a change in the panel comes back as a
 * repaint of the tree. Inserting and deleting change the objects first and then refill the tree,
 * so the selection has to be set again afterwards.
 */
#include "LumoraConstructionsTab.h"

#include "LumoraConstructionPanel.h"
#include "LumoraRowColours.h"
#include "MessageDialogs.h"
#include "PageBinder.h"
#include "PageHelpers.h"
#include "TKXFieldPropertyColumn.h"
#include "TKXPropertyTree.h"
#include "TVLBuildingPart.h"
#include "TVLConstruction.h"
#include "TVLProject.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QScopedValueRollback>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

namespace {

using PageHelpers::named;

// Offered on every part but the first.
constexpr PageBinding kUseMainPartConstructions{.control = "AdvCheckBox_bUseMainPartConstructions",
                                                .property = "bUseMainPartConstructions",
                                                .caption = "Aufbauten aus erstem Gebäudeteil verwenden",
                                                .kind = FieldKind::Box};
const PageBinding kBindings[] = {kUseMainPartConstructions};

// The insert menu's folders: a part's roller-shutter boxes and doors come from its simplifications only.
const std::pair<const char *, int> kInsertable[] = {
    {"Dach", AssistantGroup::Roof},
    {"oberste Geschoßdecke", AssistantGroup::TopFloorCeiling},
    {"Außenwand", AssistantGroup::ExternalWall},
    {"Bauteile gegen Erdreich", AssistantGroup::AgainstGround},
    {"Fenster", AssistantGroup::Window},
    {"Gaubenseitenwand", AssistantGroup::DormerSideWall},
    {"Gaubendach", AssistantGroup::DormerRoof},
};

} // namespace

LumoraConstructionsTab::LumoraConstructionsTab(QWidget *parent)
    : LumoraTab(parent), m_binder(new PageBinder(this, &m_loading))
{
    setObjectName(QStringLiteral("TabSheet_Aufbauten"));
    auto *outer = new QVBoxLayout(this);
    outer->addWidget(PageHelpers::oNewControl(kUseMainPartConstructions));

    // Holds everything except the check box, so that hiding it leaves the user the means to bring
    // it back.
    m_area = named<QWidget>("AdvPanel_Aufbauten", this);
    outer->addWidget(m_area, 1);
    auto *areaLayout = new QHBoxLayout(m_area);
    areaLayout->setContentsMargins(0, 0, 0, 0);
    auto *split = new QSplitter(Qt::Horizontal, m_area);
    areaLayout->addWidget(split);

    auto *treeSide = new QWidget(split);
    auto *treeLayout = new QVBoxLayout(treeSide);
    treeLayout->setContentsMargins(0, 0, 0, 0);
    auto *bar = new QHBoxLayout;
    treeLayout->addLayout(bar);
    auto *insert = named<QToolButton>("AdvToolButton_Einfuegen", treeSide);
    insert->setText(QStringLiteral("Einfügen"));
    insert->setPopupMode(QToolButton::InstantPopup);
    m_insertMenu = named<QMenu>("PopupMenu_Einfuegen", insert);
    insert->setMenu(m_insertMenu);
    // The init-capture copies the group number into each action's lambda, which must not refer to
    // the loop's binding once the loop has moved on.
    for (const auto &[caption, group] : kInsertable)
        m_insertMenu->addAction(QString::fromUtf8(caption), this, [this, group = group] { pInsert(group); });
    auto *remove = named<QToolButton>("AdvToolButton_Loeschen", treeSide);
    remove->setText(QStringLiteral("Löschen"));
    bar->addWidget(insert);
    bar->addWidget(remove);
    bar->addStretch(1);

    m_tree = named<TKXPropertyTree>("AdvPropertyTree_Aufbauten", treeSide);
    // Folders are grouped by their text and make way for their constructions.
    m_tree->SetbDoGrouping(true);
    m_tree->SetiChildLevels(3);
    m_tree->oAddColumn(QStringLiteral("Name"), QStringLiteral("aName"), 2, true, 180)->SetbIsReadOnly(true);
    m_tree->oAddColumn(QStringLiteral("Baualtersklasse"), QStringLiteral("aBuildingAgeClass"))->SetbIsReadOnly(true);
    // The only column not marked read-only; the other three just display values.
    m_tree->oAddColumn(QStringLiteral("Dämmung[cm]"), QStringLiteral("nInsulationThickness"));
    m_tree->oAddColumn(QStringLiteral("U-Wert [W/(m²K)]"), QStringLiteral("nUTotal"), 3)->SetbIsReadOnly(true);
    LumoraRowColours::pColourRows(m_tree);
    treeLayout->addWidget(m_tree, 1);

    m_panel = new LumoraConstructionPanel(split);
    split->addWidget(treeSide);
    split->addWidget(m_panel);

    // The check box is the only field bound here, so a written value can only affect whether the
    // area is shown.
    connect(m_binder, &PageBinder::written, this, [this] { pShowArea(); });
    connect(remove, &QToolButton::clicked, this, [this] {
        if (!m_loading)
            pDeleteSelected();
    });
    // A repaint is enough, since the rows stay the same and only their values may differ; a refill
    // would put the current row at risk.
    connect(m_panel, &LumoraConstructionPanel::constructionChanged, this, [this] { m_tree->viewport()->update(); });
    // Tied to the selection model present now. A later setModel on the tree would bring a new
    // selection model without this connection.
    connect(m_tree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { m_panel->pLoad(oGetSelected()); });
}

QString LumoraConstructionsTab::strLastOneText()
{
    return QStringLiteral("Von jedem Typen muß mindestens ein Aufbau vorhanden sein. Dieser Aufbau kann daher nicht "
                          "gelöscht werden.");
}

void LumoraConstructionsTab::pLoad(TVLProject *project, TVLBuildingPart *part)
{
    const QScopedValueRollback quiet(m_loading, true);
    // The page loads its tabs again after every input: the construction the user chose stays chosen while
    // the part stays.
    const QPointer<TVLConstruction> chosen = part == m_part ? oGetSelected() : nullptr;
    // Must follow the line above, which compares the new part with the old one, and precede
    // pShowArea and pFillTree, which read m_part.
    m_part = part;
    auto *own = oControlOf<QCheckBox>(this, kUseMainPartConstructions);
    // Part 0 is the one whose constructions the others can take, so it gets no check box; neither
    // does an absent part or project.
    own->setVisible(part && project && project->oGetBuildingPart(0) != part);
    if (part)
        m_binder->load(part, kBindings);
    pShowArea();
    pFillTree();
    if (chosen)
        pSelect(chosen);
}

// Concerns the check box alone; the panel's fields go through a binder of the panel's own.
void LumoraConstructionsTab::pCommit()
{
    m_binder->commit();
}

TVLConstructionContainer *LumoraConstructionsTab::oGetContainer() const
{
    return m_part ? m_part->oGetConstructions() : nullptr;
}

// Hides the tree and panel while the part uses the main part's constructions, and also when there
// is no part.
void LumoraConstructionsTab::pShowArea()
{
    m_area->setVisible(m_part && !m_part->GetbUseMainPartConstructions());
}

void LumoraConstructionsTab::pFillTree()
{
    m_tree->SetoContainerObject(oGetContainer());
    m_tree->expandAll();
    // Loaded directly instead of relying on currentChanged, so that the panel does not keep a
    // construction the refilled tree no longer has selected.
    m_panel->pLoad(oGetSelected());
}

TVLConstruction *LumoraConstructionsTab::oGetSelected() const
{
    auto *construction = qobject_cast<TVLConstruction *>(m_tree->oObjectAt(m_tree->currentIndex()));
    // Folders are TVLConstruction objects too, so the cast alone would let a group row through.
    return construction && !construction->bIsFolder() ? construction : nullptr;
}

void LumoraConstructionsTab::pSelect(TVLConstruction *construction)
{
    QAbstractItemModel *model = m_tree->model();
    // Depth-first search through the model. It is a std::function because the lambda has to call
    // itself by name.
    const std::function<QModelIndex(const QModelIndex &)> find = [&](const QModelIndex &parent) -> QModelIndex {
        for (int row = 0; row < model->rowCount(parent); ++row) {
            const QModelIndex index = model->index(row, 0, parent);
            if (m_tree->oObjectAt(index) == construction)
                return index;
            if (const QModelIndex inner = find(index); inner.isValid())
                return inner;
        }
        return {};
    };
    // Null must not reach the search, where it would match the first row without an object; it
    // clears the current row instead. A construction that is not found does the same.
    m_tree->setCurrentIndex(construction ? find({}) : QModelIndex());
    // currentChanged is not emitted when the row was already current, so the panel is loaded here
    // in any case.
    m_panel->pLoad(oGetSelected());
}

void LumoraConstructionsTab::pInsert(int group)
{
    TVLConstructionContainer *container = oGetContainer();
    // Without a part, or with a group that has no folder, nothing is inserted.
    TVLConstruction *folder = container ? container->oGetFolderOfGroup(group) : nullptr;
    if (!folder)
        return;
    container->OnAddChild(folder);
    // The new construction is taken to be the folder's last child: with 3 children after the
    // insertion it is child 2.
    auto *added = qobject_cast<TVLConstruction *>(folder->oGetChild(folder->iChildCount() - 1));
    // The refill must come before pSelect, which can find the new construction only once the tree
    // has a row for it.
    pFillTree();
    pSelect(added);
}

void LumoraConstructionsTab::pDeleteSelected()
{
    TVLConstruction *construction = oGetSelected();
    if (!construction)
        return;
    // The count includes the construction itself: with 2 in the folder one remains and deletion
    // may go on, with 1 it is refused before the user is asked to confirm. A construction without
    // a parent is refused as well.
    if (TKXDBObject *folder = construction->oParent(); !folder || folder->iChildCount() <= 1) {
        pShowInfoDialog(QStringLiteral("Aufbau löschen"), strLastOneText(), QString());
        return;
    }
    // Stays false when the deletion does not take place, and the tree is then left alone. After a
    // deletion the construction pointer must not be used again.
    bool deleted = false;
    construction->pDeleteConfirmed(this, deleted);
    if (deleted)
        pFillTree();
}

#include "moc_LumoraConstructionsTab.cpp"
