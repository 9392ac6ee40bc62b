#include "core/view/block_copy.h"

#include <algorithm>

#include "core/view/cell_text.h"
#include "core/view/output_text.h"
#include "core/view/shown_tables.h"

namespace arbex {

namespace {

const OutputTable* selectedTable(const TableHistory& history, const Selection& selection) {
    if (!isValidTableIndex(selection.selectionTable)) return nullptr;
    return &history.tables[static_cast<std::size_t>(selection.selectionTable)];
}

}  // namespace

std::string blockText(const TableHistory& history, const Selection& selection) {
    const OutputTable* table = selectedTable(history, selection);
    const int rowFirst = std::min(selection.anchorRow, selection.extentRow);
    const int rowLast = std::max(selection.anchorRow, selection.extentRow);
    const int columnFirst = std::min(selection.anchorColumn, selection.extentColumn);
    const int columnLast = std::max(selection.anchorColumn, selection.extentColumn);
    std::string text;
    for (int r = rowFirst; r <= rowLast; ++r) {
        if (r > rowFirst) text += "\r\n";
        for (int c = columnFirst; c <= columnLast; ++c) {
            if (c > columnFirst) text += '\t';
            if (table != nullptr) text += CellText(*table, r, c);
        }
    }
    return text;
}

std::string singleCellText(const TableHistory& history, const Selection& selection) {
    const OutputTable* table = selectedTable(history, selection);
    if (table == nullptr) return {};
    return CellText(*table, selection.anchorRow, selection.anchorColumn);
}

bool canCopy(const TableHistory& history, const Selection& selection) {
    return history.lastTable >= 0 && (selection.selectAll || selection.hasCursor());
}

std::optional<std::string> copyText(const TableHistory& history, int firstShownTable,
                                    const Selection& selection) {
    if (history.lastTable < 0) return std::nullopt;
    if (selection.selectAll) return wholeOutputText(history, firstShownTable);
    if (selection.hasCursor() && selection.hasExtent()) return blockText(history, selection);
    if (selection.hasCursor()) return singleCellText(history, selection);
    return std::nullopt;
}

}  // namespace arbex
