// --compare-thin-to and --compare-stocking: the stand at its thinning step,
// thinned to each target and projected on copies, written as a text table
// and as CSV.
#pragma once

#include <ostream>

#include "batch/batch_options.h"

namespace arbex {
class StandDocument;
}

namespace arbex::batch {

// The years of --project through the Project dialog's own check; throws
// UsageError with the dialog's message when it refuses them.
int comparisonYears(const BatchOptions& options);

// Runs the comparison on the document, which it leaves as it is, and writes
// it. False when a target was refused or a file could not be written; the
// other scenarios are written all the same.
bool writeComparison(const StandDocument& document, const BatchOptions& options, int years, std::ostream& out,
                     std::ostream& errors);

}  // namespace arbex::batch
