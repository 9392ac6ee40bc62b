#include "batch/batch_database.h"

#include <optional>

#include "batch/batch_csv.h"
#include "batch/result_database.h"
#include "core/document/stand_document.h"
#include "core/model/step_result.h"

namespace arbex::batch {

bool writeStandToDatabase(const StandDocument& document, const BatchOptions& options,
                          const StandStatus& status, std::string_view comparisonRecords,
                          std::ostream& errors) {
    const std::string name = standNameOf(options);
    std::string tables, summary;
    if (options.outDbTables) appendInventoryTableRecords(tables, name, document.history);
    // The schedule's columns, as the summary file has them for a history of several entries.
    const std::optional<double> age =
        holdsSeveralEntries(document.results) ? std::optional<double>(document.stand.standAge) : std::nullopt;
    appendInventorySummaryRecords(summary, name, document.results, status, age);
    const CaseRecord record{name, status, caseSettings(options, document.stand, document.results), {}};
    ResultDatabase database;
    std::string why;
    if (database.open(*options.outDb, why) &&
        database.add(1, record, {tables, summary, comparisonRecords}, why) && database.close(why)) {
        return true;
    }
    errors << "arbex-batch: " << why << '\n';
    return false;
}

}  // namespace arbex::batch
