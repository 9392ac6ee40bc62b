// --out-db for one stand: the run's case, the records of its summary file
// (and with --out-db-tables of its table file), and a comparison's
// scenarios, added to the results database.
#pragma once

#include <ostream>
#include <string_view>

#include "batch/batch_options.h"
#include "batch/inventory_records.h"

namespace arbex {
class StandDocument;
}

namespace arbex::batch {

// Adds the stand of the document as one case. comparisonRecords are the
// records of the comparison file (no header), empty for a run without one.
// False, with "arbex-batch: " and the reason on errors, when the database
// cannot be used or written; it then holds nothing of the run.
bool writeStandToDatabase(const StandDocument& document, const BatchOptions& options,
                          const StandStatus& status, std::string_view comparisonRecords,
                          std::ostream& errors);

}  // namespace arbex::batch
