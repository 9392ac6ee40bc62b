/*
 * Defines the four tables of a results database and hands them out by id. The cases have their own
 * columns; the other three reuse the columns of the CSV outputs with the case id put first, where
 * the database code expects it when it creates the tables and binds rows.
 */
#include "batch/result_tables.h"

#include <array>

#include "batch/inventory_records.h"
#include "batch/result_cases.h"
#include "core/files/csv_table_file.h"
#include "core/steps/comparison_csv.h"

namespace arbex::batch {

namespace {

std::vector<OutputColumn> withCaseId(std::span<const OutputColumn> columns) {
    std::vector<OutputColumn> all{kCaseIdColumn};
    all.insert(all.end(), columns.begin(), columns.end());
    return all;
}

std::array<ResultTable, 4> makeTables() {
    std::vector<OutputColumn> compare = withCaseId(kComparisonCsvColumns);
    compare.push_back(kStockingComparisonColumn);
    // The order must be that of ResultTableId, whose value is the index in resultTable.
    return {{
        {"ARBEX_Cases", {kCaseColumns.begin(), kCaseColumns.end()}},
        {"ARBEX_Tables", withCaseId(kTableCsvColumns)},
        {"ARBEX_Summary", withCaseId(inventorySummaryColumns())},
        {"ARBEX_Compare", std::move(compare)},
    }};
}

constexpr std::array kIds{ResultTableId::Cases, ResultTableId::Tables, ResultTableId::Summary,
                          ResultTableId::Compare};

}  // namespace

const ResultTable& resultTable(ResultTableId id) {
    // Built at the first call and kept until exit, so references to a table stay valid.
    static const std::array<ResultTable, 4> tables = makeTables();
    return tables[static_cast<std::size_t>(id)];
}

std::span<const ResultTableId> resultTableIds() { return kIds; }

}  // namespace arbex::batch
