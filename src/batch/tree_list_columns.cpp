#include "batch/tree_list_columns.h"

#include "core/text/ascii_case.h"

namespace arbex::batch {

namespace {

using T = TreeListColumn;

int treeListColumnOf(const std::string& lower) {
    for (int c = 0; c < kTreeListColumnCount; ++c) {
        if (lower == kTreeListColumnNames[static_cast<std::size_t>(c)]) return c;
    }
    return -1;
}

int settingColumnOf(const std::string& lower) {
    for (int c = kRequiredColumnCount; c < kInventoryColumnCount; ++c) {
        if (lower == kInventoryColumnNames[static_cast<std::size_t>(c)]) return c;
    }
    return -1;
}

std::string knownNames() {
    std::string names;
    for (const auto name : kTreeListColumnNames) names += (names.empty() ? "" : ", ") + std::string(name);
    for (int c = kRequiredColumnCount; c < kInventoryColumnCount; ++c)
        names += ", " + std::string(kInventoryColumnNames[static_cast<std::size_t>(c)]);
    return names;
}

std::string lineText(std::int64_t line) { return "line " + std::to_string(line); }

constexpr T kDesignColumns[] = {T::Baf, T::PlotSize, T::BreakDbh, T::Plots};

std::optional<std::string> missingColumn(const TreeListHeader& h, std::int64_t line) {
    for (const T column : {T::Stand, T::Plot, T::Species, T::Dbh}) {
        if (!h.has(column))
            return lineText(line) + ": the header has no column \"" + std::string(columnName(column)) + "\"";
    }
    if (!h.has(T::Count) && !h.has(T::Tpa))
        return lineText(line) + ": the header has no column \"count\" or \"tpa\"";
    if (h.has(T::Count) && h.has(T::Tpa))
        return lineText(line) + ": give a column count or a column tpa, not both";
    for (const T column : kDesignColumns) {
        if (h.has(T::Tpa) && h.has(column))
            return lineText(line) +
                   ": the columns baf, plot_size, break_dbh and plots go with count, not with tpa";
    }
    return std::nullopt;
}

}  // namespace

bool isTreeListHeader(const std::vector<std::string>& names) {
    for (const auto& name : names) {
        const int column = treeListColumnOf(asciiLowerCase(name));
        if (column == static_cast<int>(T::Plot) || column == static_cast<int>(T::Count) ||
            column >= static_cast<int>(T::History))
            return true;
    }
    return false;
}

std::optional<TreeListHeader> readTreeListHeader(const std::vector<std::string>& names, std::int64_t line,
                                                 std::string& error) {
    TreeListHeader header;
    header.field.fill(-1);
    header.setting.fill(-1);
    header.fieldCount = names.size();
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string lower = asciiLowerCase(names[i]);
        int* field = nullptr;
        if (const int c = treeListColumnOf(lower); c >= 0) {
            field = &header.field[static_cast<std::size_t>(c)];
        } else if (const int s = settingColumnOf(lower); s >= 0) {
            field = &header.setting[static_cast<std::size_t>(s)];
        }
        const std::string where = lineText(line) + ", column " + std::to_string(i + 1) + ": ";
        if (field == nullptr) {
            error = where + "no column is called \"" + names[i] + "\"; the columns are " + knownNames();
            return std::nullopt;
        }
        if (*field >= 0) {
            error = where + "the column \"" + names[i] + "\" is given twice";
            return std::nullopt;
        }
        *field = static_cast<int>(i);
    }
    if (const auto missing = missingColumn(header, line)) {
        error = *missing;
        return std::nullopt;
    }
    return header;
}

}  // namespace arbex::batch
