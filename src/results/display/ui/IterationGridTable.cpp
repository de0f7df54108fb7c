#include "IterationGridTable.h"

#include "IterationGrid.h"

#include <QHeaderView>
#include <QTableWidget>

namespace IterationGridTable {

QTableWidget *oCreate(QWidget *parent)
{
    auto *table = new QTableWidget(parent);
    table->setObjectName(QStringLiteral("Grid_Iterations"));
    table->setColumnCount(IterationGrid::kColumns);
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return table;
}

void pFill(QTableWidget *table, const IterationGrid &grid)
{
    table->clearContents();
    table->setRowCount(int(grid.rows.size()) + 1);
    for (int column = 0; column < IterationGrid::kColumns; ++column)
        table->setItem(0, column, new QTableWidgetItem(grid.headers.value(column)));
    for (int row = 0; row < grid.rows.size(); ++row)
        for (int column = 0; column < IterationGrid::kColumns; ++column) {
            auto *item = new QTableWidgetItem(grid.rows[row].cells.value(column));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (column == 2 || column == 4)
                item->setForeground(grid.rows[row].red[column] ? QColor(Qt::red) : QColor(Qt::black));
            table->setItem(row + 1, column, item);
        }
}

} // namespace IterationGridTable
