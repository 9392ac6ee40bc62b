// The stands of an inventory file, whatever its kind: a stand-table CSV
// file, a tree-list CSV file (told by its header) or an inventory database
// (told by the SQLite file header), with the stands --stand-id and --group
// select.
#pragma once

#include <memory>
#include <string>

#include "batch/batch_options.h"
#include "batch/inventory_source_reader.h"

namespace arbex::batch {

// No source, with the reason (the file's name first where it is the
// file's fault), when the inventory cannot be read or used.
std::unique_ptr<InventorySource> openInventorySource(const BatchOptions& options, std::string& why);

}  // namespace arbex::batch
