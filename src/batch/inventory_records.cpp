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
    static const auto columns = [] {
        std::array<OutputColumn, kSummaryCsvColumns.size() + kStandStatusColumns.size()> all{};
        const auto statusStart = std::copy(kSummaryCsvColumns.begin(), kSummaryCsvColumns.end(), all.begin());
        std::copy(kStandStatusColumns.begin(), kStandStatusColumns.end(), statusStart);
        return all;
    }();
    return columns;
}

std::string inventorySummaryHeader() {
    std::string header;
    appendCsvHeader(header, inventorySummaryColumns());
    return header;
}

void appendInventoryTableRecords(std::string& out, const std::string& stand, const TableHistory& history) {
    appendTableCsvRecords(out, stand, history);
}

void appendInventorySummaryRecords(std::string& out, const std::string& stand,
                                   std::span<const StepResult> steps, const StandStatus& status) {
    const std::size_t start = out.size();
    appendSummaryCsvRecords(out, stand, steps, statusFields(status));
    if (out.size() != start) return;
    appendCsvField(out, stand);
    out.append(kSummaryFields - 1, ',');
    out += statusFields(status);
    out += kCsvLineEnd;
}

}  // namespace arbex::batch
