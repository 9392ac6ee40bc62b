// The numbers of a species-by-class table of the stand (the stand, stock and
// biomass tables): one column per species present, one row per DBH class
// present, the class and species totals and the stand total, each in single
// precision as the table holds it.
#pragma once

#include <functional>

#include "core/forestry/stand_state.h"
#include "core/model/step_result.h"

namespace arbex {

// Where one table takes its numbers from, all per acre.
struct GridSource {
    std::function<double(int species, int dbhClass)> cell;
    std::function<double(int dbhClass)> classSum;
    std::function<double(int species)> speciesSum;
    double total = 0.0;
};

struct GridNumbers {
    SpeciesClassTable table;
    // The Total row ends with the stand total; a stand whose species range
    // is empty (only a damaged session holds one) has none.
    bool hasStandTotal = false;
};

// Walks the table with the stand's cursors curSpecies and curDbh, which keep
// their last values (a session records them), and consumes tableResume: a
// table interrupted in a session resumes after class curDbh.
GridNumbers gridNumbers(StandState& stand, const GridSource& source);

}  // namespace arbex
