// The tables that describe the stand as it now is, appended after every
// model step: stand table, stock table and, with Show Biomass on, the four
// biomass tables.
#pragma once

namespace arbex {

class StandDocument;

// Appends the tables and refreshes the first view; false (after its message,
// with the failed table dropped) when a table came out without rows.
bool buildStandTables(StandDocument& document);

}  // namespace arbex
