// The tables arbex-batch writes into a results database (--out-db), each
// with its columns: the cases, and the records of the table, summary and
// comparison files with the case in front.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "core/files/output_column.h"

namespace arbex::batch {

struct ResultTable {
    std::string_view name;
    std::vector<OutputColumn> columns;
};

enum class ResultTableId { Cases, Tables, Summary, Compare };

// The case column that starts the rows of every table but the cases.
inline constexpr OutputColumn kCaseIdColumn{"case_id", ColumnType::Text, "",
                                            "the case the row belongs to (see ARBEX_Cases)"};

const ResultTable& resultTable(ResultTableId id);

// All of them, in the order above.
std::span<const ResultTableId> resultTableIds();

}  // namespace arbex::batch
