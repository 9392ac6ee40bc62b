// Draws the grid shared by the stand, stock and biomass tables: one column
// per species present, one row per DBH class present, a total column and a
// total row.
#pragma once

#include "core/document/output_table.h"
#include "core/forestry/stand_state.h"
#include "core/model/grid_numbers.h"

namespace arbex {

// Writes the headings (the stand's species present), the class rows and the
// total row of the numbers into the table. False when the numbers have no
// class row (then the total row is not written either).
bool fillGrid(OutputTable& table, const StandState& stand, const GridNumbers& numbers);

}  // namespace arbex
