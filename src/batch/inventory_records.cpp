/*
 * Builds the CSV text an inventory run adds for each stand, and the column list its summary header
 * comes from. The row builders append to the caller's string and must keep the order of that list:
 * summary fields, status and message, then the schedule's fields when there is a schedule.
 */
#include "batch/inventory_records.h"

#include <algorithm>

#include "core/files/csv_fields.h"
#include "core/files/csv_summary_file.h"
#include "core/files/csv_table_file.h"

namespace arbex::batch {

namespace {

constexpr int kSummaryFields = static_cast<int>(kSummaryCsvColumns.size());

std::string statusFields(const StandStatus& status) {
    std::string fields = status.refused ? ",refused," : ",ok,";
    appendCsvField(fields, status.message);
    return fields;
}

}  // namespace

std::span<const OutputColumn> inventorySummaryColumns() {
    // Static because the returned span points into this array, which has to outlive the call.
    static const auto columns = [] {
        std::array<OutputColumn,
                   kSummaryCsvColumns.size() + kStandStatusColumns.size() + kScheduleCsvColumns.size()>
            all{};
        auto end = std::copy(kSummaryCsvColumns.begin(), kSummaryCsvColumns.end(), all.begin());
        end = std::copy(kStandStatusColumns.begin(), kStandStatusColumns.end(), end);
        std::copy(kScheduleCsvColumns.begin(), kScheduleCsvColumns.end(), end);
        return all;
    }();
    return columns;
}

std::string inventorySummaryHeader(bool schedule) {
    const std::span<const OutputColumn> all = inventorySummaryColumns();
    std::string header;
    // The schedule's columns stand last in the full list, so cutting them off the end leaves the
    // others in order.
    appendCsvHeader(header, schedule ? all : all.first(all.size() - kScheduleCsvColumns.size()));
    return header;
}

void appendInventoryTableRecords(std::string& out, const std::string& stand, const TableHistory& history) {
    appendTableCsvRecords(out, stand, history);
}

void appendInventorySummaryRecords(std::string& out, const std::string& stand,
                                   std::span<const StepResult> steps, const StandStatus& status,
                                   std::optional<double> standAge) {
    const std::size_t start = out.size();
    const std::vector<std::string> ages =
        standAge ? scheduleFields(steps, *standAge) : std::vector<std::string>{};
    appendSummaryCsvRecords(out, stand, steps, statusFields(status), ages);
    // Growth of out shows that step rows were written; otherwise the stand still gets one row,
    // made below.
    if (out.size() != start) return;
    appendCsvField(out, stand);
    // The name is the first summary field and each comma opens one more empty field: 5 columns
    // would take 4 commas. statusFields brings its own leading comma.
    out.append(kSummaryFields - 1, ',');
    out += statusFields(status);
    if (standAge) out.append(kScheduleCsvColumns.size(), ',');
    out += kCsvLineEnd;
}

}  // namespace arbex::batch
