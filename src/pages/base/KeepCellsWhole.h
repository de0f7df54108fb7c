#pragma once

class QTableView;
class QTreeView;

namespace PageHelpers {

// The list's columns never narrower than the texts of their cells: widened (never narrowed) whenever its rows
// change, so a long name ("Kompressionskältemaschine, wassergekühlt") shows whole and the list scrolls
// sideways instead.
void pKeepCellsWhole(QTableView *list);
void pKeepCellsWhole(QTreeView *list);

} // namespace PageHelpers
