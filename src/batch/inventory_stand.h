// The second reading of an inventory file: one stand's rows, read back from
// the ranges the index found and checked value by value. Stands are read
// this way one at a time, each when it is about to run.
#pragma once

#include <array>
#include <optional>
#include <streambuf>
#include <string>
#include <vector>

#include "batch/batch_options.h"
#include "batch/inventory_index.h"
#include "batch/stand_origin.h"

namespace arbex::batch {

struct InventoryStand {
    std::string name;
    // The rows as --entry options, in file order, each with its line.
    std::vector<EntryOption> entries;
    // The stand's own settings by column, as checkInventoryValue keeps them;
    // no value where no row gives one.
    std::array<std::optional<std::string>, kInventoryColumnCount> settings;
    // The line that first gives each setting; 0 where none does.
    std::array<std::int64_t, kInventoryColumnCount> settingLines{};
    // Why the stand cannot run, with the line and column of the bad value;
    // empty when it can.
    std::string refusal;
    // Where the stand comes from, as far as its inventory says.
    StandOrigin origin;
};

// Reads stand number `stand` of the index from the file it was made from
// (any seekable stream of the same bytes).
InventoryStand readInventoryStand(std::streambuf& file, const InventoryIndex& index, std::size_t stand);

}  // namespace arbex::batch
