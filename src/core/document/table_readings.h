// Numbers read back from finished tables, exactly as they show them: the
// texts a title or footnote printed ("%.2f") and the single-precision cells
// of total rows. Everything that reports on a history reads it this way, so
// that what it reports equals what the view shows.
#pragma once

#include <optional>
#include <string_view>

#include "core/document/output_table.h"

namespace arbex {

// The number after "BA =" in a stand or stock table's title, as printed;
// empty when the title holds none.
std::string_view printedBasalArea(const OutputTable& table);

// The residual basal area of a Trees Removed table's title ("Basal area
// reduced to 69.54 square feet per acre:"), as printed; empty when none.
std::string_view printedResidualBasalArea(const OutputTable& table);

// The number of the footnote line that starts with lineStart, as printed;
// empty when the footnote has no such line.
std::string_view printedFootnoteNumber(const OutputTable& table, std::string_view lineStart);

inline constexpr std::string_view kVolumeGrowthLine = "Predicted stand volume growth (cubic feet per acre): ";
inline constexpr std::string_view kBasalAreaGrowthLine =
    "Predicted stand basal area growth (square feet per acre): ";

// The stand total of a stand, stock or biomass table: the last cell of its
// total row. No value when the table has no total row or the cell is empty.
std::optional<float> gridStandTotal(const OutputTable& table);

// A cell of a Trees Removed table's totals row: column 2 trees per acre,
// column 3 cubic feet per acre. No value when there is no such cell.
std::optional<float> removalTotal(const OutputTable& table, int column);

inline constexpr int kRemovedTreesColumn = 2;
inline constexpr int kRemovedVolumeColumn = 3;

}  // namespace arbex
