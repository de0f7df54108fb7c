#pragma once

class QTableView;
class QTreeView;

namespace PageHelpers {

// The list's columns never narrower than the texts of their cells: widened (never narrowed) whenever its rows
// change, so a long name ("Kompressionskältemaschine, wassergekühlt") shows whole and the list scrolls
// sideways instead.
void pKeepCellsWhole(QTableView *list);
void pKeepCellsWhole(QTreeView *list);

// The width the widest cell of a table's column needs as its delegate paints it, with the grid line; every
// row counts, also those scrolled out of sight.
int iCellsWidth(const QTableView *list, int column);
// The same for a tree: the rows of its open branches, also those out of sight, the tree's column with each
// row's indentation.
int iCellsWidth(const QTreeView *list, int column);

} // namespace PageHelpers
