#include "KeepCellsWhole.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QPointer>
#include <QTableView>
#include <QTreeView>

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
                const int needed = list->sizeHintForColumn(column);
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

void pKeepCellsWhole(QTableView *list)
{
    pFollow(list, list->horizontalHeader());
}

void pKeepCellsWhole(QTreeView *list)
{
    pFollow(list, list->header());
}

} // namespace PageHelpers
