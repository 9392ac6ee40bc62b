#include "core/files/csv_summary_file.h"

#include <optional>
#include <vector>

#include "core/files/csv_fields.h"
#include "core/files/csv_table_reading.h"

namespace arbex {

namespace {

using namespace csv_reading;

constexpr std::string_view kHeader =
    "stand,step,operation,years,basal_area,trees_per_acre,volume,trees_removed,volume_removed,"
    "volume_growth";
constexpr std::string_view kProjectedTitleStart = "Projected stand table after ";
constexpr std::string_view kProjectedTitleEnd = " years";
constexpr std::string_view kBasalAreaStart = "BA =";
constexpr std::string_view kVolumeGrowthStart = "Predicted stand volume growth (cubic feet per acre): ";

// One model step: the tables from first up to (not including) end.
struct ModelStep {
    std::string_view operation;
    std::string_view years;  // the projection's "%d", as printed in its title
    int first = 0;
    int end = 0;
};

bool isWholeNumberText(std::string_view text) {
    if (text.starts_with('-')) text.remove_prefix(1);
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The N of "Projected stand table after N years"; empty for any other title.
std::string_view projectionYears(const OutputTable& table) {
    std::string_view line = firstTitleLine(table);
    if (!line.starts_with(kProjectedTitleStart) || !line.ends_with(kProjectedTitleEnd)) return {};
    line.remove_prefix(kProjectedTitleStart.size());
    line.remove_suffix(kProjectedTitleEnd.size());
    return isWholeNumberText(line) ? line : std::string_view{};
}

// A Trees Removed table starts a thinning, a projected stand table a
// projection, and any other stand table an Initialize, unless it is the
// stand table that follows a Trees Removed table.
std::optional<ModelStep> stepStartingAt(const TableHistory& history, int t) {
    const OutputTable& table = history.tables[static_cast<std::size_t>(t)];
    if (table.kind == kTreesRemovedTable) return ModelStep{"thin", {}, t, t};
    if (table.kind != kStandTable) return std::nullopt;
    if (const auto years = projectionYears(table); !years.empty()) return ModelStep{"project", years, t, t};
    const bool afterRemoval =
        t > 0 && history.tables[static_cast<std::size_t>(t - 1)].kind == kTreesRemovedTable;
    if (afterRemoval) return std::nullopt;
    return ModelStep{"initialize", {}, t, t};
}

// Tables ahead of the first step belong to no step.
std::vector<ModelStep> modelSteps(const TableHistory& history) {
    std::vector<ModelStep> steps;
    const int count = tableCount(history);
    for (int t = 0; t < count; ++t) {
        if (auto step = stepStartingAt(history, t)) {
            if (!steps.empty()) steps.back().end = t;
            steps.push_back(*step);
        }
    }
    if (!steps.empty()) steps.back().end = count;
    return steps;
}

const OutputTable* firstOfKind(const TableHistory& history, const ModelStep& step, int32_t kind) {
    for (int t = step.first; t < step.end; ++t) {
        const OutputTable& table = history.tables[static_cast<std::size_t>(t)];
        if (table.kind == kind) return &table;
    }
    return nullptr;
}

// "BA =%.2f," of a stand table's title: the number as printed.
std::string_view printedBasalArea(const OutputTable* standTable) {
    if (standTable == nullptr) return {};
    const std::string_view title = standTable->title;
    const auto start = title.find(kBasalAreaStart);
    if (start == std::string_view::npos) return {};
    const std::string_view rest = title.substr(start + kBasalAreaStart.size());
    return rest.substr(0, rest.find_first_of(",\r\n"));
}

// The number of the projection's volume growth line, as printed.
std::string_view printedVolumeGrowth(const TableHistory& history, const ModelStep& step) {
    for (int t = step.first; t < step.end; ++t) {
        const std::string_view footnote = history.tables[static_cast<std::size_t>(t)].footnote;
        const auto start = footnote.find(kVolumeGrowthStart);
        if (start == std::string_view::npos) continue;
        const std::string_view rest = footnote.substr(start + kVolumeGrowthStart.size());
        return rest.substr(0, rest.find_first_of("\r\n"));
    }
    return {};
}

// The last cell of the table's total row (its last row), when it holds a number.
std::optional<float> totalRowCell(const OutputTable* table, int column, bool (*isTotalRow)(const float*)) {
    if (table == nullptr) return std::nullopt;
    const int rows = rowCount(*table);
    if (rows == 0 || column >= columnCount(*table)) return std::nullopt;
    const float* row = table->cells[rows - 1];
    if (!isTotalRow(row) || !holdsNumber(row[column])) return std::nullopt;
    return row[column];
}

bool gridTotalRow(const float* row) { return row[0] == kTotalLabelCell; }
bool removalTotalRow(const float* row) { return row[1] == kTotalLabelCell; }

// The stand total of a stand or stock table: total row, total column.
std::optional<float> standTotal(const OutputTable* table) {
    if (table == nullptr) return std::nullopt;
    return totalRowCell(table, columnCount(*table) - 1, gridTotalRow);
}

void appendNumberField(std::string& out, std::optional<float> value) {
    out += ',';
    if (value) appendShortestFloat(out, *value);
}

void appendTextField(std::string& out, std::string_view text) {
    out += ',';
    appendCsvField(out, text);
}

}  // namespace

void appendSummaryCsvHeader(std::string& out) {
    out += kHeader;
    out += kCsvLineEnd;
}

void appendSummaryCsvRecords(std::string& out, std::string_view stand, const TableHistory& history,
                             std::string_view moreFields) {
    int number = 0;
    for (const ModelStep& step : modelSteps(history)) {
        const OutputTable* standTable = firstOfKind(history, step, kStandTable);
        const OutputTable* stockTable = firstOfKind(history, step, kStockTable);
        const OutputTable* removed = firstOfKind(history, step, kTreesRemovedTable);
        appendCsvField(out, stand);
        out += ',' + std::to_string(++number) + ',';
        out += step.operation;
        appendTextField(out, step.years);
        appendTextField(out, printedBasalArea(standTable));
        appendNumberField(out, standTotal(standTable));
        appendNumberField(out, standTotal(stockTable));
        appendNumberField(out, totalRowCell(removed, 2, removalTotalRow));
        appendNumberField(out, totalRowCell(removed, 3, removalTotalRow));
        appendTextField(out, printedVolumeGrowth(history, step));
        out += moreFields;
        out += kCsvLineEnd;
    }
}

std::string summaryCsvText(std::string_view stand, const TableHistory& history) {
    std::string text;
    appendSummaryCsvHeader(text);
    appendSummaryCsvRecords(text, stand, history);
    return text;
}

}  // namespace arbex
