#include "KeepCellsWhole.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemModel>
#include <QHeaderView>
#include <QPointer>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTreeView>

#include <algorithm>
#include <functional>

namespace PageHelpers {

namespace {

// Widens the columns once the rows changing now are all in: a grid filled cell by cell is measured once.
void pWidenLater(QAbstractItemView *list, QHeaderView *columns)
{
    if (list->property("kxWidenPending").toBool())
        return;
    list->setProperty("kxWidenPending", true);
    QMetaObject::invokeMethod(
        list,
        [list = QPointer<QAbstractItemView>(list), columns = QPointer<QHeaderView>(columns)] {
            if (!list || !columns)
                return;
            list->setProperty("kxWidenPending", false);
            for (int column = 0; column < columns->count(); ++column) {
                if (columns->isSectionHidden(column))
                    continue;
                const auto *table = qobject_cast<const QTableView *>(list.data());
                const auto *tree = qobject_cast<const QTreeView *>(list.data());
                const int needed = table ? iCellsWidth(table, column)
                                   : tree ? iCellsWidth(tree, column)
                                          : list->sizeHintForColumn(column);
                if (columns->sectionSize(column) < needed)
                    columns->resizeSection(column, needed);
            }
        },
        Qt::QueuedConnection);
}

void pFollow(QAbstractItemView *list, QHeaderView *columns)
{
    QAbstractItemModel *model = list->model();
    if (!model)
        return;
    // Watched, not borrowed: a table widget deletes its header before its model, and the dying model still
    // announces its reset to the list being destroyed.
    const auto widen = [list = QPointer<QAbstractItemView>(list), columns = QPointer<QHeaderView>(columns)] {
        if (list && columns)
            pWidenLater(list, columns);
    };
    QObject::connect(model, &QAbstractItemModel::modelReset, list, widen);
    QObject::connect(model, &QAbstractItemModel::rowsInserted, list, widen);
    QObject::connect(model, &QAbstractItemModel::dataChanged, list, widen);
    QObject::connect(model, &QAbstractItemModel::layoutChanged, list, widen);
    widen();
}

// The width the cell needs as the list's delegate paints it.
int iCellWidth(const QAbstractItemView *list, const QModelIndex &index)
{
    QStyleOptionViewItem option;
    option.initFrom(list);
    option.font = list->font();
    QAbstractItemDelegate *delegate = list->itemDelegateForIndex(index);
    return delegate ? delegate->sizeHint(option, index).width() : 0;
}

} // namespace

int iCellsWidth(const QTableView *list, int column)
{
    const QAbstractItemModel *model = list->model();
    if (!model)
        return 0;
    int widest = 0;
    for (int row = 0; row < model->rowCount(); ++row)
        widest = std::max(widest, iCellWidth(list, model->index(row, column)));
    return widest > 0 && list->showGrid() ? widest + 1 : widest;
}

int iCellsWidth(const QTreeView *list, int column)
{
    const QAbstractItemModel *model = list->model();
    if (!model)
        return 0;
    const bool treeColumn = list->header()->visualIndex(column) == std::max(0, list->treePosition());
    int widest = 0;
    const std::function<void(const QModelIndex &, int)> measure = [&](const QModelIndex &parent, int depth) {
        for (int row = 0; row < model->rowCount(parent); ++row) {
            int width = iCellWidth(list, model->index(row, column, parent));
            if (treeColumn)
                width += (depth + (list->rootIsDecorated() ? 1 : 0)) * list->indentation();
            widest = std::max(widest, width);
            const QModelIndex branch = model->index(row, 0, parent);
            if (list->isExpanded(branch))
                measure(branch, depth + 1);
        }
    };
    measure(list->rootIndex(), 0);
    return widest;
}

void pKeepCellsWhole(QTableView *list)
{
    pFollow(list, list->horizontalHeader());
}

void pKeepCellsWhole(QTreeView *list)
{
    pFollow(list, list->header());
}

} // namespace PageHelpers
