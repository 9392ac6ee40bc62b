// The CSV files of an arbex-batch run: the table file and the summary file
// of the document as the run left it.
#pragma once

#include <ostream>
#include <string>

#include "batch/batch_options.h"

namespace arbex {
class StandDocument;
}

namespace arbex::batch {

// --name, else the base name of the --stand or --open file without its
// extension, else "stand".
std::string standNameOf(const BatchOptions& options);

// Writes text to file atomically, or to out when file is "-". False, with
// "arbex-batch: the <what> cannot be written to <file>: <reason>" on errors,
// when it cannot; the file is then left as it was.
bool writeCsvText(const std::string& file, const std::string& text, const char* what, std::ostream& out,
                  std::ostream& errors);

// Writes the files that --csv and --summary-csv ask for ("-" to out). False,
// with the reason on errors, when one of them cannot be written; a file that
// fails is left as it was.
bool writeCsvFiles(const StandDocument& document, const BatchOptions& options, std::ostream& out,
                   std::ostream& errors);

}  // namespace arbex::batch
