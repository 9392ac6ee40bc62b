#include "core/view/column_edges.h"

#include <algorithm>

namespace arbex {

ColumnEdges columnEdges(const OutputTable& table, int column) {
    if (column < 0) return {};
    const int last = std::min(column, kMaxColumns - 1);
    int left = 0;
    for (int c = 0; c < last; ++c) left += table.columnWidths[c];
    if (column >= kMaxColumns) return {left + table.columnWidths[last], left + table.columnWidths[last]};
    return {left, left + table.columnWidths[column]};
}

ColumnEdges columnEdges(const TableHistory& history, int table, int column) {
    if (table < 0 || table > history.lastTable || table >= kMaxTables) return {};
    return columnEdges(history.tables[static_cast<std::size_t>(table)], column);
}

}  // namespace arbex
