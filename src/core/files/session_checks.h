// The ranges a session file must respect before any of it is taken: every
// count, index and loop bound that the model, the tables and the view later
// use to address the fixed arrays of the document.
#pragma once

#include <cstdint>

namespace arbex {

struct StandState;

namespace session {

bool historyRangeIsValid(int32_t lastTable);
bool visibleRangeIsValid(int32_t firstShownTable, int32_t stepFirstTable);
// kind, lastRow and lastColumn, read before the table's cells and headings.
bool tableCountsAreValid(int32_t kind, int32_t lastRow, int32_t lastColumn);

// The name of the first stand field that is out of range, or nullptr when
// the stand can be used.
const char* findStandFault(const StandState& stand);

}  // namespace session
}  // namespace arbex
