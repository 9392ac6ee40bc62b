// The two tables of an inventory database in the input convention of the
// Forest Vegetation Simulator (FVS): FVS_StandInit, a record per stand, and
// FVS_TreeInit, its tree records, column names in any case. Every reader of
// such a database (arbex-batch's inventory run, the windowed program's
// import) finds the tables and reads their cells through these.
#pragma once

#include <SQLiteCpp/SQLiteCpp.h>

#include <array>
#include <cstdint>
#include <exception>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace arbex {

inline constexpr int kInventoryBusyTimeoutMs = 2000;
inline constexpr const char* kStandTable = "FVS_StandInit";
inline constexpr const char* kTreeTable = "FVS_TreeInit";

// The columns a reader reads; those marked optional may be missing.
struct ColumnSpec {
    const char* name;
    bool optional;
};
inline constexpr std::array<ColumnSpec, 13> kStandColumns{{{"STAND_ID", false},
                                                           {"AGE", false},
                                                           {"SITE_INDEX", false},
                                                           {"BASAL_AREA_FACTOR", false},
                                                           {"INV_PLOT_SIZE", false},
                                                           {"BRK_DBH", false},
                                                           {"NUM_PLOTS", false},
                                                           {"NONSTK_PLOTS", true},
                                                           {"STK_PCNT", true},
                                                           {"INV_YEAR", true},
                                                           {"LATITUDE", true},
                                                           {"LONGITUDE", true},
                                                           {"GROUPS", true}}};
enum StandField {
    StandId,
    Age,
    SiteIndex,
    Baf,
    PlotSize,
    BreakDbh,
    Plots,
    Nonstocked,
    StockedPercent,
    InvYear,
    Latitude,
    Longitude,
    Groups
};

inline constexpr std::array<ColumnSpec, 6> kTreeColumns{{{"STAND_ID", false},
                                                         {"PLOT_ID", false},
                                                         {"TREE_COUNT", false},
                                                         {"HISTORY", false},
                                                         {"SPECIES", false},
                                                         {"DIAMETER", false}}};
enum TreeField { TreeStand, PlotId, TreeCount, History, Species, Diameter };

// The message for what SQLite threw: a locked database, or one that cannot be read.
std::string databaseFault(const std::exception& e);

// A table of the database by its name in any case, and where each column
// a reader reads lies among its columns as written in the database.
struct TableColumns {
    std::string name;                  // as the convention names it, for messages
    std::string table;                 // the name as the database writes it
    bool hasRowid = false;             // a table, not a view
    std::vector<std::string> columns;  // as the database writes them; empty where missing
    std::vector<std::string> types;    // the columns' declared types, as the schema gives them
};

// No value, with the reason in error, when the table or a column it must
// have is missing.
std::optional<TableColumns> findTable(SQLite::Database& db, const char* name,
                                      std::span<const ColumnSpec> specs, std::string& error);

// A cell as a number: no value for NULL or empty text; text that is not a
// number is left in `text` for the message. A number's text is not made
// (SQLite's formatting of it costs more than the rest of reading a tree):
// a message takes it from the column.
struct Cell {
    bool null = true;
    std::optional<double> number;
    std::string text;
};
Cell cellOf(const SQLite::Column& column);

// A stand of the stand table, by its STAND_ID.
struct ListedStand {
    std::string name;
    std::optional<std::int64_t> integerId;  // the name, where the stand records hold it as a whole number
};

// The stands a statement of standListSql yields (its parameters bound), each
// once, in the order of its first record; false, with the message, for a
// record that names no stand.
bool readStandList(SQLite::Statement& q, const TableColumns& stands, std::vector<ListedStand>& list,
                   std::string& error);

// "row 12": the row's id, or its place among the rows read where it has none (a view).
std::string rowText(const SQLite::Column& rowid, std::int64_t ordinal);

}  // namespace arbex
