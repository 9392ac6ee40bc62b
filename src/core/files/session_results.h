// The step results of a history that was read from a session file. A session
// stores only the printed tables, so what each step produced is recovered
// from them here, once, where the session enters the program; every report
// then reads the results, never the tables' text.
//
// The steps are recognised from the tables alone: a Trees Removed table
// starts a thinning and the stand table right after it belongs to it, a
// "Projected stand table after N years" starts a projection, any other stand
// table an Initialize. The stock table right after a stand table belongs to
// it; a projection's growth is in the footnotes of its tables. Tables ahead
// of the first step (a history that overflowed) belong to none.
#pragma once

#include <vector>

#include "core/document/table_history.h"
#include "core/model/step_result.h"

namespace arbex {

// One result per step, in history order. Numbers come back exactly as the
// tables show them: a title's or footnote's "%.2f" text as the double it
// reads as, the cells as their single-precision values. A table whose counts
// or cells do not have the shape its builder writes (a damaged session) adds
// nothing to its step, which then lacks that part.
std::vector<StepResult> stepResultsFromTables(const TableHistory& history);

}  // namespace arbex
