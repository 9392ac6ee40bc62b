// What both CSV files read from the history: the tables in use, their first
// title line and which cells hold numbers. The counts are held inside the
// arrays, so a history with damaged counts can never be read past its end.
#pragma once

#include <algorithm>
#include <string_view>

#include "core/document/table_history.h"

namespace arbex::csv_reading {

inline int tableCount(const TableHistory& history) {
    return std::clamp(history.lastTable + 1, 0, kMaxTables);
}

inline int rowCount(const OutputTable& table) { return std::clamp(table.lastRow + 1, 0, kMaxRows); }

inline int columnCount(const OutputTable& table) { return std::clamp(table.lastColumn + 1, 0, kMaxColumns); }

// A cell that holds none of the three codes.
inline bool holdsNumber(float v) { return v != kBlankCell && v != kTotalLabelCell && !isSpeciesNameCell(v); }

// The title's first line without the blanks around it.
inline std::string_view firstTitleLine(const OutputTable& table) {
    std::string_view line = table.title;
    line = line.substr(0, line.find_first_of("\r\n"));
    const auto first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return line.substr(first, line.find_last_not_of(" \t") - first + 1);
}

}  // namespace arbex::csv_reading
