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
#include "core/model/tree_list_stand.h"

namespace arbex::batch {

// What the tree lists of a run left out or took as "other", summed for the
// line standard error gets at the end of the run.
struct TreeListCounts {
    int deadRecords = 0;
    int belowFirstClass = 0;
    int aboveLastClass = 0;
    double unknownCodeTrees = 0.0;  // trees per acre

    bool any() const { return deadRecords + belowFirstClass + aboveLastClass > 0 || unknownCodeTrees > 0.0; }
    TreeListCounts& operator+=(const TreeListCounts& o) {
        deadRecords += o.deadRecords;
        belowFirstClass += o.belowFirstClass;
        aboveLastClass += o.aboveLastClass;
        unknownCodeTrees += o.unknownCodeTrees;
        return *this;
    }
};

struct InventoryStand {
    std::string name;
    // The rows as --entry options, in file order, each with its line.
    std::vector<EntryOption> entries;
    // The stand's own settings by column, as checkInventoryValue keeps them;
    // no value where no row gives one.
    std::array<std::optional<std::string>, kInventoryColumnCount> settings;
    // The line that first gives each setting; 0 where none does.
    std::array<std::int64_t, kInventoryColumnCount> settingLines{};
    // Where a setting comes from when no line of a CSV file gives it
    // ("FVS_StandInit, column AGE"); empty where settingLines names it.
    std::array<std::string, kInventoryColumnCount> settingPlaces;
    // The stand record's year, position and groups, where the inventory has them.
    StandOrigin origin;
    // What standard error is told about the stand when it runs: what its
    // tree list left out or took as "other". Empty for a stand table.
    std::vector<std::string> notes;
    TreeListCounts counts;  // the same as numbers; none for a stand table
    // Why the stand cannot run, with the line and column of the bad value;
    // empty when it can.
    std::string refusal;
};

// The stand's settings as its rows give them so far, with the line of each.
class StandSettings {
public:
    explicit StandSettings(InventoryStand& stand) : stand_(stand) {}

    // False, with the stand's refusal set, when a value disagrees with an
    // earlier row or cannot go with another setting of the stand.
    bool take(InventoryColumn column, const std::string& value, std::int64_t line);

private:
    bool excludes(InventoryColumn column, InventoryColumn one, InventoryColumn other);

    InventoryStand& stand_;
};

// A tree list's entries, notes and counts into the stand; false, with its
// refusal set, when the tree list gives no entry.
bool takeTreeList(const TreeListEntries& list, InventoryStand& stand);

// Reads stand number `stand` of the index from the file it was made from
// (any seekable stream of the same bytes).
InventoryStand readInventoryStand(std::streambuf& file, const InventoryIndex& index, std::size_t stand);

}  // namespace arbex::batch
