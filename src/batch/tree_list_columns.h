// The columns of a tree-list CSV file: one row per tree record of a cruise
// (stand, plot, species, dbh and a count, or trees per acre directly), the
// stand's plot design, and the stand's own settings as a stand-table
// inventory gives them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "batch/inventory_columns.h"

namespace arbex::batch {

enum class TreeListColumn : int {
    Stand,
    Plot,
    Species,  // an FIA, FVS or PLANTS code
    Dbh,      // the diameter, in.
    Count,    // trees the record stands for on its plot
    Tpa,      // or its trees per acre, without a plot design
    History,  // 0 to 5 (or empty) a live tree, 6 to 9 a dead one
    Baf,      // the plot design, the same on every row of a stand
    PlotSize,
    BreakDbh,
    Plots,
};
inline constexpr int kTreeListColumnCount = 11;

inline constexpr std::array<std::string_view, kTreeListColumnCount> kTreeListColumnNames{
    "stand", "plot", "species", "dbh", "count", "tpa", "history", "baf", "plot_size", "break_dbh", "plots"};

constexpr std::string_view columnName(TreeListColumn column) {
    return kTreeListColumnNames[static_cast<std::size_t>(column)];
}

struct TreeListHeader {
    std::array<int, kTreeListColumnCount> field{};     // -1 where the file lacks the column
    std::array<int, kInventoryColumnCount> setting{};  // the settings columns (Volume on); -1 where missing
    std::size_t fieldCount = 0;

    bool has(TreeListColumn c) const { return field[static_cast<std::size_t>(c)] >= 0; }
    const std::string& value(const std::vector<std::string>& row, TreeListColumn c) const {
        return row[static_cast<std::size_t>(field[static_cast<std::size_t>(c)])];
    }
};

// The tree-list columns and the settings columns, each once.
inline constexpr std::size_t kMaxTreeListFields =
    kTreeListColumnCount + kInventoryColumnCount - kRequiredColumnCount;

// A header that names a column only a tree list has (plot, count, history or
// a design column) is a tree list's; any other is a stand table's.
bool isTreeListHeader(const std::vector<std::string>& names);

// The header from the names of the first record (on `line`); no value, with
// the reason in error, when a name is unknown or repeated or a needed column
// is missing.
std::optional<TreeListHeader> readTreeListHeader(const std::vector<std::string>& names, std::int64_t line,
                                                 std::string& error);

}  // namespace arbex::batch
