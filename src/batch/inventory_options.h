// The options one stand of an inventory runs with: the command line's
// settings, overridden by the stand's own columns, and its rows as --entry
// options, so that the stand runs exactly as `arbex-batch --entry ...` with
// those settings would run it.
#pragma once

#include "batch/batch_options.h"
#include "batch/inventory_stand.h"

namespace arbex::batch {

// Throws UsageError, with the reason a one-stand run would give, when the
// settings do not go together for this stand (a stand entered after
// thinning with a thinning target, say).
BatchOptions standOptions(const BatchOptions& commandLine, const InventoryStand& stand);

}  // namespace arbex::batch
