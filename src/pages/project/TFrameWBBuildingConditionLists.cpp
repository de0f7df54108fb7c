// The residential building page's list of the opaque constructions the project took over from the catalogue.

#include "TFrameWBBuildingCondition.h"

#include "EKXException.h"
#include "MessageDialogs.h"
#include "NameValueCodec.h"
#include "PageCommands.h"
#include "PageHelpers.h"
#include "ProjectConstructionDelete.h"
#include "TKXBPConstruction.h"
#include "TQDBuilding.h"
#include "TQDConstructionsDB.h"

#include <QAbstractItemView>
#include <QGroupBox>
#include <QHeaderView>
#include <QScopedValueRollback>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The leading "4" equals the number of entries after it, and those entries are the columns. An
// entry's column number is therefore its list index minus one: "Name=0" has index 2 and is column
// 1.
const QStringList kConstructionColumns = {QStringLiteral("4"), QStringLiteral(" =2"), QStringLiteral("Name=0"),
                                          QStringLiteral("U-Wert [W/m²K]=120"), QStringLiteral("Fläche [m²]=100")};
// These numbers have to move together with the entries of kConstructionColumns, because the cells
// are written by position.
enum ConstructionColumn { NameColumn = 1, UValueColumn = 2, AreaColumn = 3 };

// The question's title when a used construction is to go.
const QString kDeleteTitle = QStringLiteral("Bestätigen");

void reportFailure(const KXError &error)
{
    pShowErrorDialog(QStringLiteral("Aufbauten"), QStringLiteral("Der Katalog konnte nicht gelesen werden."), error.text());
}

} // namespace

// m_post and m_popup must already be set, since the tool bar takes them over here. The group box
// and the grid are created without a parent and get one when their layouts take them in. Delete
// starts disabled because the grid has no rows until pLoadConstructions fills it.
void TFrameWBBuildingCondition::buildConstructionTab(QWidget *tab)
{
    auto *layout = new QVBoxLayout(tab);
    QToolBar *bar = PageCommands::oNewToolBar(tab, QStringLiteral("AdvToolBar_Constructions"),
                                              {{QStringLiteral("AdvToolBarButton_Post4"), m_post}},
                                              QStringLiteral("AdvToolBarButton5"), m_popup);
    QToolButton *add = PageHelpers::oAddToolButton(bar, "AdvToolBarButton_Add", QStringLiteral("Hinzufügen"));
    m_constructionDelete = PageHelpers::oAddToolButton(bar, "AdvToolBarButton_Delete", QStringLiteral("Löschen"));
    m_constructionDelete->setEnabled(false);
    layout->addWidget(bar);

    auto *panel = new QGroupBox(QStringLiteral("Aufbautenliste"));
    panel->setObjectName(QStringLiteral("AdvPanel_Constructions"));
    auto *panelLayout = new QVBoxLayout(panel);
    m_constructionGrid = new QTableWidget;
    m_constructionGrid->setObjectName(QStringLiteral("AdvStringGrid_Construction"));
    // Whole rows and single selection let oSelectedConstruction answer with one object.
    m_constructionGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_constructionGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_constructionGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_constructionGrid->verticalHeader()->hide();
    panelLayout->addWidget(m_constructionGrid);
    layout->addWidget(panel, 1);

    connect(add, &QToolButton::clicked, this, &TFrameWBBuildingCondition::pAddConstruction);
    connect(m_constructionDelete, &QToolButton::clicked, this, &TFrameWBBuildingCondition::pDeleteConstruction);
    // The clicked row and column are dropped, because pEditConstruction works on the selected row.
    connect(m_constructionGrid, &QTableWidget::cellDoubleClicked, this, [this] { pEditConstruction(); });
}

// Null when the grid yields no object or one of another class, so callers have to allow for it.
TKXBPConstruction *TFrameWBBuildingCondition::oSelectedConstruction() const
{
    return qobject_cast<TKXBPConstruction *>(oGetGridObject(m_constructionGrid));
}

// Rebuilds the grid from scratch. Without a building or a matching collection it ends up with no
// rows and Delete disabled.
void TFrameWBBuildingCondition::pLoadConstructions()
{
    TQDBuilding *building = m_building;
    auto *collection = building ? qobject_cast<TQDConstructionsDB *>(building->oGetConstructionsDB()) : nullptr;
    // The flag is shared, so the rollback restores its former value on every way out, exceptions
    // included.
    const QScopedValueRollback quiet(bSuppressEvents, true);
    pClearGridObjects(m_constructionGrid);
    pSetGridColumns(m_constructionGrid, kConstructionColumns);
    // A missing collection gives an empty list, so the body can use collection without a check.
    for (TKXDBObject *child : collection ? collection->children() : QList<TKXDBObject *>()) {
        auto *construction = qobject_cast<TKXBPConstruction *>(child);
        if (!construction)
            continue;
        pAddGridObject(m_constructionGrid, construction);
        // Skipped children make the child's index differ from its row, so the row is taken from
        // the end of the grid: with three rows it is 2.
        const int row = m_constructionGrid->rowCount() - 1;
        PageHelpers::pSetGridCell(m_constructionGrid, row, UValueColumn,
                                  NameValueCodec::strFormatFixed(construction->GetnUValue().raw(), 2));
        // The collection supplies the used area for the construction, whereas the U-value comes
        // from the construction itself.
        PageHelpers::pSetGridCell(m_constructionGrid, row, AreaColumn,
                                  NameValueCodec::strFormatFixed(collection->nGetUsedArea(construction).raw(), 2));
    }
    // This depends on the rows and not on the selection, so pDeleteConstruction can run with
    // nothing selected.
    m_constructionDelete->setEnabled(m_constructionGrid->rowCount() > 0);
}

void TFrameWBBuildingCondition::pAddConstruction()
{
    if (TQDBuilding *building = m_building) {
        try {
            building->oChooseConstructionFromCatalogue();
        } catch (const KXError &error) {
            reportFailure(error);
        }
    }
    // Reloading outside the condition brings the grid in line with the collection even after a
    // reported error.
    pLoadConstructions();
}

void TFrameWBBuildingCondition::pEditConstruction()
{
    TQDBuilding *building = m_building;
    TKXBPConstruction *construction = oSelectedConstruction();
    if (building && construction) {
        try {
            building->pEditProjectConstruction(construction);
        } catch (const KXError &error) {
            reportFailure(error);
        }
    }
    // The rows hold formatted copies of the values, so an edit shows only after a reload.
    pLoadConstructions();
}

void TFrameWBBuildingCondition::pDeleteConstruction()
{
    // Without a selected row there is nothing to delete.
    bDeleteProjectConstruction(oSelectedConstruction(), kDeleteTitle);
    // The outcome of the deletion is not evaluated. The reload shows what is left and disables
    // Delete once the last row is gone.
    pLoadConstructions();
}
