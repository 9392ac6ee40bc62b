// One stand of an inventory database read from its stand record and its
// tree records, checked value by value, into the stand table entries its
// tree list gives.
#pragma once

#include <SQLiteCpp/SQLiteCpp.h>

#include <functional>
#include <optional>
#include <string>

#include "core/files/inventory_tables.h"
#include "core/model/plot_design.h"
#include "core/model/tree_list_stand.h"

namespace arbex {

// The values of a stand record, each a number where the column gives one.
struct StandRecord {
    GivenPlotDesign design;
    std::optional<double> age, siteIndex;  // as the record gives them, 0 or less included
    std::optional<int> inventoryYear;
    std::optional<double> latitude, longitude;
    std::optional<std::string> groups;
};

struct DatabaseStand {
    // Set once every number of the stand record is read (even when the
    // stand is refused later).
    std::optional<StandRecord> record;
    // The stand has one stand record, as a stand has: its age and site
    // index are the stand's.
    bool oneRecord = false;
    // Set once the plot design is checked and every tree record read; the
    // tree list's own refusal, if any, is in it.
    std::optional<TreeListEntries> trees;
    // Why the stand was refused before its tree list was entered.
    std::string refusal;

    const std::string& why() const { return trees ? trees->refusal : refusal; }
};

// Reads a stand from standRows, its stand records by the key, and from the
// statement treeRows gives, its tree records (both of rowsOfKeySql, bound).
// SQLite's exceptions pass through.
DatabaseStand readDatabaseStand(SQLite::Statement& standRows,
                                const std::function<SQLite::Statement&()>& treeRows,
                                const TableColumns& stands, const TableColumns& trees);

}  // namespace arbex
