#include "core/document/table_readings.h"

#include <algorithm>

namespace arbex {

namespace {

constexpr std::string_view kBasalAreaStart = "BA =";
constexpr std::string_view kResidualStart = "Basal area reduced to ";
constexpr std::string_view kResidualEnd = " square feet per acre:";

// The counts are held inside the grid, so a damaged table is never read past its end.
int rowCount(const OutputTable& table) { return std::clamp(table.lastRow + 1, 0, kMaxRows); }
int columnCount(const OutputTable& table) { return std::clamp(table.lastColumn + 1, 0, kMaxColumns); }

bool holdsNumber(float v) { return v != kBlankCell && v != kTotalLabelCell && !isSpeciesNameCell(v); }

std::string_view upToLineEnd(std::string_view text) { return text.substr(0, text.find_first_of("\r\n")); }

// The cell of the last row in column, when that row is a total row
// (its label in labelColumn) and the cell holds a number.
std::optional<float> totalRowCell(const OutputTable& table, int labelColumn, int column) {
    const int rows = rowCount(table);
    if (rows == 0 || column < 0 || column >= columnCount(table)) return std::nullopt;
    const float* row = table.cells[rows - 1];
    if (row[labelColumn] != kTotalLabelCell || !holdsNumber(row[column])) return std::nullopt;
    return row[column];
}

}  // namespace

std::string_view printedBasalArea(const OutputTable& table) {
    const std::string_view title = table.title;
    const auto start = title.find(kBasalAreaStart);
    if (start == std::string_view::npos) return {};
    const std::string_view rest = title.substr(start + kBasalAreaStart.size());
    return rest.substr(0, rest.find_first_of(",\r\n"));
}

std::string_view printedResidualBasalArea(const OutputTable& table) {
    const std::string_view line = upToLineEnd(table.title);
    if (!line.starts_with(kResidualStart)) return {};
    const std::string_view rest = line.substr(kResidualStart.size());
    const auto end = rest.find(kResidualEnd);
    return end == std::string_view::npos ? std::string_view{} : rest.substr(0, end);
}

std::string_view printedFootnoteNumber(const OutputTable& table, std::string_view lineStart) {
    const std::string_view footnote = table.footnote;
    const auto start = footnote.find(lineStart);
    if (start == std::string_view::npos) return {};
    return upToLineEnd(footnote.substr(start + lineStart.size()));
}

std::optional<float> gridStandTotal(const OutputTable& table) {
    return totalRowCell(table, 0, columnCount(table) - 1);
}

std::optional<float> removalTotal(const OutputTable& table, int column) {
    return totalRowCell(table, 1, column);
}

}  // namespace arbex
