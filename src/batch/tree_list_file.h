// A tree-list CSV inventory, read as a stand-table inventory is: once to
// find the stands' rows, then each stand's rows when it is about to run,
// turned into the stand table entries a stand-table inventory would give.
#pragma once

#include <optional>
#include <streambuf>
#include <string>
#include <vector>

#include "batch/inventory_index.h"
#include "batch/inventory_stand.h"
#include "batch/tree_list_columns.h"

namespace arbex::batch {

struct TreeListIndex {
    TreeListHeader header;
    std::vector<InventoryStandRows> stands;
};

// Reads the whole file once; no value, with the reason in error, when the
// file is not CSV, its header is not a tree list's, or a row names no
// stand or holds a wrong number of fields.
std::optional<TreeListIndex> indexTreeList(std::streambuf& file, std::string& error);

// Reads stand number `stand` of the index back from the file.
InventoryStand readTreeListStand(std::streambuf& file, const TreeListIndex& index, std::size_t stand);

}  // namespace arbex::batch
