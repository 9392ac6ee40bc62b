// The tables that describe the stand as it now is, appended after every
// model step: stand table, stock table and, with Show Biomass on, the four
// biomass tables.
#pragma once

#include "core/model/step_result.h"

namespace arbex {

class StandDocument;

// Appends the tables (the biomass tables when asked for) and refreshes the
// first view; false (after its message, with the failed table dropped) when
// a table came out without rows. The numbers of the stand and stock tables
// go into the result when one is given.
bool buildStandTables(StandDocument& document, bool biomassTables, StepResult* result);

// The same, with the biomass tables as the first view shows them.
bool buildStandTables(StandDocument& document);

}  // namespace arbex
