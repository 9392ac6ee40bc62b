// The columns of a file or table of results, defined once: their names make
// the CSV header, their types the database schema, and all of it the
// manual's table of columns.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace arbex {

// How a column's values are stored in a database; a CSV file writes them all
// as text. An empty CSV field is a NULL.
enum class ColumnType { Integer, Real, Text };

struct OutputColumn {
    std::string_view name;  // as the CSV header and the database give it
    ColumnType type;
    std::string_view unit;     // empty for a text or a count
    std::string_view meaning;  // what a record holds there
};

// "integer", "real" or "text", as the manual's tables write the type.
std::string_view columnTypeName(ColumnType type);

// The header line of a CSV file with these columns, line end included.
void appendCsvHeader(std::string& out, std::span<const OutputColumn> columns);

// The manual's table of the columns: a Markdown table with one row per
// column (name, type, unit, meaning), each line ending in "\n".
std::string columnsMarkdownTable(std::span<const OutputColumn> columns);

}  // namespace arbex
