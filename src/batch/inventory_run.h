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
#include "batch/inventory_index.h"
#include "batch/inventory_stand_runner.h"

namespace arbex::batch {

// Returns the exit status: 0 every stand ran, 1 some were refused (the rest
// are written), 2 the file or an output cannot be used (nothing written).
// The progress is drawn on errors when errorsIsTerminal.
// The stands of the file; no value, with the reason (the file's name
// first), when it cannot be read or is not an inventory.
std::optional<InventoryIndex> readInventoryIndex(const std::string& path, std::string& why);

// Runs every stand of the index on --jobs threads (one per core when 0) and
// hands each stand's records to deliver, in the order of the inventory, on
// the calling thread. False when deliver stopped the run by returning false;
// what a stand's run throws is thrown again (see runInOrder).
bool runInventoryStands(const InventoryIndex& index, const BatchOptions& options,
                        const std::function<bool(std::size_t, StandOutput&&)>& deliver);

int runInventory(const BatchOptions& options, std::ostream& out, std::ostream& errors, bool errorsIsTerminal);

}  // namespace arbex::batch
