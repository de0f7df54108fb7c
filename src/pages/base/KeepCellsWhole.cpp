#include "KeepCellsWhole.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemModel>
#include <QHeaderView>
#include <QPointer>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTreeView>

#include <algorithm>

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
                const int needed = table ? iCellsWidth(table, column) : list->sizeHintForColumn(column);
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

} // namespace

int iCellsWidth(const QTableView *list, int column)
{
    const QAbstractItemModel *model = list->model();
    if (!model)
        return 0;
    QStyleOptionViewItem option;
    option.initFrom(list);
    option.font = list->font();
    int widest = 0;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, column);
        if (QAbstractItemDelegate *delegate = list->itemDelegateForIndex(index))
            widest = std::max(widest, delegate->sizeHint(option, index).width());
    }
    return widest > 0 && list->showGrid() ? widest + 1 : widest;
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
