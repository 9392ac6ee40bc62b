// Where the stands of an inventory run come from: a stand-table CSV file, a
// tree-list CSV file or an inventory database. A source lists its stands
// once; each thread of the run then reads stands from it through a reader
// of its own, one stand at a time when it is about to run, so that a run
// holds only the stands in flight.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "batch/inventory_stand.h"

namespace arbex::batch {

class StandReader {
public:
    virtual ~StandReader() = default;
    // Stand number `stand` of the source's list; a stand that cannot be read
    // comes back with its refusal set.
    virtual InventoryStand read(std::size_t stand) = 0;
};

class InventorySource {
public:
    virtual ~InventorySource() = default;
    // The names of the stands, in the order they run.
    virtual const std::vector<std::string>& standNames() const = 0;
    // A reader for one thread.
    virtual std::unique_ptr<StandReader> reader() const = 0;
};

}  // namespace arbex::batch
