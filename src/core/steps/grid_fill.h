// The grid shared by the stand, stock and biomass tables: one column per
// species present, one row per DBH class present, a total column and a
// total row.
#pragma once

#include <functional>

#include "core/document/output_table.h"
#include "core/forestry/stand_state.h"

namespace arbex {

// Where one table takes its numbers from, all per acre.
struct GridSource {
    std::function<double(int species, int dbhClass)> cell;
    std::function<double(int dbhClass)> classSum;
    std::function<double(int species)> speciesSum;
    double total = 0.0;
};

// Writes the headings, the class rows and the total row into the table.
// Iterates with the stand's cursors curSpecies and curDbh, which keep their
// last values, and consumes tableResume. False when no class row was
// written (then the total row is not written either).
bool fillGrid(OutputTable& table, StandState& stand, const GridSource& source);

}  // namespace arbex
