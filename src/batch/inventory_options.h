// The options one stand of an inventory runs with: the command line's
// settings, overridden by the stand's own columns, and its rows as --entry
// options, so that the stand runs exactly as `arbex-batch --entry ...` with
// those settings would run it.
#pragma once

#include "batch/batch_options.h"
#include "batch/inventory_stand.h"
#include "batch/value_places.h"

namespace arbex::batch {

// Throws UsageError, with the reason a one-stand run would give, when the
// settings do not go together for this stand (a stand entered after
// thinning with a thinning target, say).
BatchOptions standOptions(const BatchOptions& commandLine, const InventoryStand& stand);

// Where the stand's value of each dialog field comes from, for a refusal
// of the model's rules to name: "line 7, column age" for a column of the
// file (the line that first gives it), "--age \"0\"" for the command line.
ValuePlaces valuePlaces(const BatchOptions& commandLine, const InventoryStand& stand);

}  // namespace arbex::batch
