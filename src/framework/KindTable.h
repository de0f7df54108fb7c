#pragma once

#include <QList>

#include <algorithm>
#include <stdexcept>

// The tables of kinds (the window's commands, the reports, ...) are lists of rows, each row carrying its `id`;
// a row is looked up by that id alike in every table.
namespace KindTable {

// The row of the id; nil when the table has none.
template <typename Kind, typename Id>
const Kind *find(const QList<Kind> &rows, Id id)
{
    const auto found = std::find_if(rows.cbegin(), rows.cend(), [id](const Kind &row) { return row.id == id; });
    return found == rows.cend() ? nullptr : &*found;
}

// The row of the id. Every id has its row: a missing one is a fault of the table's own file, not of any input,
// and ends the caller with `fault`.
template <typename Kind, typename Id>
const Kind &of(const QList<Kind> &rows, Id id, const char *fault)
{
    if (const Kind *row = find(rows, id))
        return *row;
    throw std::logic_error(fault);
}

} // namespace KindTable
