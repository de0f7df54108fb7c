#pragma once

class QTableWidget;
class QWidget;
struct IterationGrid;

// The grid of a building's iteration results as the result pages show it: the header row first, numbers
// right-aligned, the change cells red when a change is too large.
namespace IterationGridTable {

QTableWidget *oCreate(QWidget *parent);
void pFill(QTableWidget *table, const IterationGrid &grid);

} // namespace IterationGridTable
