#include "batch/inventory_columns.h"

#include "core/text/ascii_case.h"

namespace arbex::batch {

namespace {

int columnOfName(std::string_view name) {
    const std::string lower = asciiLowerCase(name);
    for (int c = 0; c < kInventoryColumnCount; ++c) {
        if (lower == kInventoryColumnNames[static_cast<std::size_t>(c)]) return c;
    }
    return -1;
}

std::string knownNames() {
    std::string names;
    for (const auto name : kInventoryColumnNames) names += (names.empty() ? "" : ", ") + std::string(name);
    return names;
}

std::string where(std::int64_t line, std::size_t field) {
    return "line " + std::to_string(line) + ", column " + std::to_string(field + 1) + ": ";
}

}  // namespace

std::optional<InventoryHeader> readInventoryHeader(const std::vector<std::string>& names, std::int64_t line,
                                                   std::string& error) {
    InventoryHeader header;
    header.field.fill(-1);
    header.fieldCount = names.size();
    for (std::size_t i = 0; i < names.size(); ++i) {
        // A misspelt settings column would be ignored without a word and its
        // stands run on the command line's settings, so every name must be known.
        const int column = columnOfName(names[i]);
        if (column < 0) {
            error =
                where(line, i) + "no column is called \"" + names[i] + "\"; the columns are " + knownNames();
            return std::nullopt;
        }
        int& field = header.field[static_cast<std::size_t>(column)];
        if (field >= 0) {
            error = where(line, i) + "the column \"" + names[i] + "\" is given twice";
            return std::nullopt;
        }
        field = static_cast<int>(i);
    }
    for (int c = 0; c < kRequiredColumnCount; ++c) {
        if (!header.has(static_cast<InventoryColumn>(c))) {
            error = "line " + std::to_string(line) + ": the header has no column \"" +
                    std::string(kInventoryColumnNames[static_cast<std::size_t>(c)]) + "\"";
            return std::nullopt;
        }
    }
    return header;
}

}  // namespace arbex::batch
