// An inventory run: every stand of the inventory file through its steps,
// several at once, into one table file and one summary file that hold the
// stands in the order of their first rows.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "batch/batch_options.h"
#include "batch/inventory_source_reader.h"
#include "batch/inventory_stand_runner.h"

namespace arbex::batch {

// Returns the exit status: 0 every stand ran, 1 some were refused (the rest
// are written), 2 the file or an output cannot be used (nothing written).
// The progress is drawn on errors when errorsIsTerminal.
// Runs every stand of the source (see openInventorySource) on --jobs threads (one per core when 0) and
// hands each stand's records to deliver, in the order of the inventory, on
// the calling thread. False when deliver stopped the run by returning false;
// what a stand's run throws is thrown again (see runInOrder).
bool runInventoryStands(const InventorySource& source, const BatchOptions& options,
                        const std::function<bool(std::size_t, StandOutput&&)>& deliver);

int runInventory(const BatchOptions& options, std::ostream& out, std::ostream& errors, bool errorsIsTerminal);

}  // namespace arbex::batch
