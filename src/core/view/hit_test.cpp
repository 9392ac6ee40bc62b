#include "core/view/hit_test.h"

#include <algorithm>

#include "core/view/column_edges.h"
#include "core/view/shown_tables.h"

namespace arbex {

namespace {

std::optional<int> columnAt(const OutputTable& table, int lastColumn, int x) {
    for (int c = 0; c <= lastColumn; ++c) {
        const ColumnEdges edges = columnEdges(table, c);
        if (edges.left <= x && x < edges.right) return c;
    }
    return std::nullopt;
}

}  // namespace

std::optional<CellHit> HitTest(const TableHistory& history, int firstShownTable, int lineHeight, int x,
                               int y) {
    const ShownTables shown = shownTables(history, firstShownTable);
    if (history.lastTable < 0 || shown.empty() || lineHeight <= 0) return std::nullopt;

    int t = shown.first;
    // Tables without rows have no placement; the search passes over them.
    auto passed = [&](int i) {
        const OutputTable& table = history.tables[static_cast<std::size_t>(i)];
        return table.lastRow < 0 || y > table.gridBottom;
    };
    while (t < shown.last && passed(t)) ++t;
    const OutputTable& table = history.tables[static_cast<std::size_t>(t)];
    if (table.lastRow < 0 || table.lastColumn < 0) return std::nullopt;
    const int lastColumn = std::min(table.lastColumn, kMaxColumns - 1);
    if (y < table.gridTop || x < 0 || x > columnEdges(table, lastColumn).right || y > table.gridBottom) {
        return std::nullopt;
    }
    const std::optional<int> column = columnAt(table, lastColumn, x);
    if (!column) return std::nullopt;
    const int row = std::clamp((y - table.gridTop) / lineHeight, 0, std::min(table.lastRow, kMaxRows - 1));
    return CellHit{t, row, *column};
}

}  // namespace arbex
