// The numbers of a session's tables: each cell must be one the table
// builders can have written in its column, so that a damaged file is refused
// before the view, the CSV files or a later save show what it holds.
#pragma once

#include <optional>

#include "core/files/session_table_scratch.h"

namespace arbex::session {

// A cell of a table, counted from 0 as the grid stores it.
struct CellPlace {
    int row = 0;
    int column = 0;
};

// The first cell, row by row, that holds a number its table never holds
// there; no value when every cell fits. The counts must already be checked.
std::optional<CellPlace> findCellFault(const TableScratch& table);

}  // namespace arbex::session
