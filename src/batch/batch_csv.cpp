#include "batch/batch_csv.h"

#include <filesystem>

#include "core/document/stand_document.h"
#include "core/files/atomic_file.h"
#include "core/files/csv_summary_file.h"
#include "core/files/csv_table_file.h"

namespace arbex::batch {

bool writeCsvText(const std::string& file, const std::string& text, const char* what, std::ostream& out,
                  std::ostream& errors) {
    if (file == "-") {
        out << text;
        return true;
    }
    std::string why;
    if (replaceFileAtomically(file, text, why)) return true;
    errors << "arbex-batch: the " << what << " cannot be written to " << file << ": " << why << '\n';
    return false;
}

std::string standNameOf(const BatchOptions& options) {
    if (options.standName) return *options.standName;
    if (options.source == StandSource::StandFile)
        return std::filesystem::path(options.standFile).stem().string();
    if (options.source == StandSource::Session)
        return std::filesystem::path(options.sessionFile).stem().string();
    return "stand";
}

namespace {}  // namespace

bool writeCsvFiles(const StandDocument& document, const BatchOptions& options, std::ostream& out,
                   std::ostream& errors) {
    const std::string name = standNameOf(options);
    bool written = true;
    if (options.tableCsv) {
        written &=
            writeCsvText(*options.tableCsv, tableCsvText(name, document.history), "table file", out, errors);
    }
    if (options.summaryCsv) {
        written &=
            writeCsvText(*options.summaryCsv, summaryCsvText(name, document.results, document.stand.standAge),
                         "summary file", out, errors);
    }
    return written;
}

}  // namespace arbex::batch
