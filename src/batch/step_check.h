// Whether the steps asked for fit the stand they will meet, decided before
// Initialize runs or any step prints a word: a request the stand cannot take
// is an argument list that cannot be understood, and only the usage text
// answers it.
#pragma once

#include <optional>
#include <set>
#include <utility>

#include "batch/batch_options.h"

namespace arbex {
class StandDocument;
}

namespace arbex::batch {

// What the stand will be when the first step after Initialize (or after the
// session is read) runs.
struct ExpectedStand {
    int step = 2;                         // as StandState::step
    bool thinned = false;                 // entered or loaded as thinned, or thinned before
    std::set<std::pair<int, int>> cells;  // species and DBH class holding trees
};

// The stand that --entry or --stand will give; nothing when the stand table
// file cannot be read, in which case Initialize refuses it with its own
// message.
std::optional<ExpectedStand> expectInitializedStand(const BatchOptions& options);

// The stand of a session that has been read.
ExpectedStand expectOpenedStand(const StandDocument& document);

// Throws UsageError when --thin-to, --thin or --project do not fit.
void checkStepsFit(const ExpectedStand& stand, const BatchOptions& options);

}  // namespace arbex::batch
