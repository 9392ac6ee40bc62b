// The columns of an inventory file: one row per stand table entry, with the
// stand's own settings in optional columns that override the command line.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace arbex::batch {

enum class InventoryColumn : int {
    // Required, on every row.
    Stand,
    Species,
    Dbh,
    Tpa,
    // Optional, the stand's own settings.
    Volume,
    TopDiameter,
    TopHeight,
    Stump,
    Age,
    SiteIndex,
    DominantHeight,
    Thinned,
    PriorBa,
    ThinTo,
    Project,
    ThinToStocking,  // a percent stocking or "b-line"
};
inline constexpr int kInventoryColumnCount = 16;
inline constexpr int kRequiredColumnCount = 4;

// Names as the header line gives them (case does not count).
inline constexpr std::array<std::string_view, kInventoryColumnCount> kInventoryColumnNames{
    "stand",           "species",    "dbh",      "tpa",     "volume",
    "top_diameter",    "top_height", "stump",    "age",     "site_index",
    "dominant_height", "thinned",    "prior_ba", "thin_to", "project",
    "thin_to_stocking"};

constexpr std::string_view columnName(InventoryColumn column) {
    return kInventoryColumnNames[static_cast<std::size_t>(column)];
}

// Where each column lies in a row.
struct InventoryHeader {
    std::array<int, kInventoryColumnCount> field;  // index in the row, -1 when the file lacks the column
    std::size_t fieldCount = 0;                    // fields of every row

    bool has(InventoryColumn column) const { return field[static_cast<std::size_t>(column)] >= 0; }
    const std::string& value(const std::vector<std::string>& row, InventoryColumn column) const {
        return row[static_cast<std::size_t>(field[static_cast<std::size_t>(column)])];
    }
};

// No file needs more columns than this: the known ones, each once.
inline constexpr std::size_t kMaxInventoryFields = kInventoryColumnCount;

// The header from the names of the first record (on `line`); no value, with
// the reason in error, when a name is unknown or repeated or a required
// column is missing.
std::optional<InventoryHeader> readInventoryHeader(const std::vector<std::string>& names, std::int64_t line,
                                                   std::string& error);

}  // namespace arbex::batch
