// The text of one grid cell, as drawn, laid out and copied cell by cell.
#pragma once

#include <string>

#include "core/document/output_table.h"

namespace arbex {

// Column 0 is the row label, a whole number; other columns show two decimals
// in the biomass tables and one elsewhere. The cell codes show "Total", the
// empty text, or a species name (empty when the number names no species).
// A cell outside the grid gives the empty text.
std::string CellText(const OutputTable& table, int row, int column);

// The same choice padded to 15 characters, for the whole-output copy:
// "%15d", "%15.2f" or "%15.1f", "          Total", fifteen blanks, or the
// species name with "%15s". Longer texts are not cut.
std::string fixedWidthCellText(const OutputTable& table, int row, int column);

}  // namespace arbex
