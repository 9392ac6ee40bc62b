// Horizontal extent of one grid column. Every table starts at x = 0.
#pragma once

#include "core/document/table_history.h"

namespace arbex {

struct ColumnEdges {
    int left = 0;   // px
    int right = 0;  // px, exclusive
};

// Left edge: the widths of the columns before it; right edge: left plus its
// own width. Both 0 for a table outside 0..lastTable.
ColumnEdges columnEdges(const TableHistory& history, int table, int column);

// The same for a table known to be valid.
ColumnEdges columnEdges(const OutputTable& table, int column);

}  // namespace arbex
