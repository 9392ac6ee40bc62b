// An inventory database in the input convention of the Forest Vegetation
// Simulator (FVS): a stand record per stand in FVS_StandInit and its tree
// records in FVS_TreeInit, column names in any case. The database is opened
// read-only; the stands are listed once and each is read, by its own
// queries on each thread's own connection, when it is about to run.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "batch/inventory_source_reader.h"

namespace arbex::batch {

// The stands a run takes: all of them when both lists are empty; a stand
// named by standIds, or whose GROUPS hold a word of groups, otherwise.
struct StandSelection {
    std::vector<std::string> standIds;
    std::vector<std::string> groups;
};

// The database's stands; none, with the reason in error, when the file
// cannot be read as a database, is locked, lacks a table or a column, or
// names no stand (or none of those selected).
std::unique_ptr<InventorySource> openInventoryDatabase(const std::string& path,
                                                       const StandSelection& selection, std::string& error);

}  // namespace arbex::batch
