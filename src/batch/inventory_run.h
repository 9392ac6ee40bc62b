// An inventory run: every stand of the inventory file through its steps,
// several at once, into one table file and one summary file that hold the
// stands in the order of their first rows.
#pragma once

#include <ostream>

#include "batch/batch_options.h"

namespace arbex::batch {

// Returns the exit status: 0 every stand ran, 1 some were refused (the rest
// are written), 2 the file or an output cannot be used (nothing written).
// The progress is drawn on errors when errorsIsTerminal.
int runInventory(const BatchOptions& options, std::ostream& out, std::ostream& errors, bool errorsIsTerminal);

}  // namespace arbex::batch
