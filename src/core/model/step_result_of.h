// What a step produced, read off the stand it left: the figures of its
// titles and summary lines and the numbers of its stand and stock tables.
#pragma once

#include "core/forestry/stand_state.h"
#include "core/model/grid_numbers.h"
#include "core/model/step_result.h"

namespace arbex {

// Everything but the stand and stock tables, which the tables' drawing
// reads (see gridNumbers).
StepResult stepFigures(StepKind kind, const StandState& after);

// The numbers of the stand's stand table (trees per acre) and stock table
// (cu ft per acre), walked with the stand's cursors.
GridNumbers treesGridOf(StandState& stand);
GridNumbers volumeGridOf(StandState& stand);

// The whole result, the tables read from a copy of the stand (so its
// cursors stay as they are).
StepResult stepResultOf(StepKind kind, const StandState& after);

}  // namespace arbex
