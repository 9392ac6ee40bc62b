/*
 * Turns a list of column definitions into a CSV header line or a Markdown table, both in the order
 * of the span.
 */
#include "core/files/output_column.h"

#include "core/files/csv_fields.h"

namespace arbex {

std::string_view columnTypeName(ColumnType type) {
    switch (type) {
    case ColumnType::Integer: return "integer";
    case ColumnType::Real: return "real";
    case ColumnType::Text: return "text";
    }
    // Reached only by a value outside the three enumerators.
    return {};
}

void appendCsvHeader(std::string& out, std::span<const OutputColumn> columns) {
    for (const OutputColumn& column : columns) {
        // Comparing addresses finds the first column, which works because the loop variable is a
        // reference into the span.
        if (&column != &columns.front()) out += ',';
        out += column.name;
    }
    out += kCsvLineEnd;
}

std::string columnsMarkdownTable(std::span<const OutputColumn> columns) {
    std::string table = "| Column | Type | Unit | Meaning |\n|---|---|---|---|\n";
    for (const OutputColumn& column : columns) {
        table += "| `";
        table += column.name;
        table += "` | ";
        table += columnTypeName(column.type);
        table += " | ";
        table += column.unit;
        table += " | ";
        table += column.meaning;
        table += " |\n";
    }
    return table;
}

}  // namespace arbex
