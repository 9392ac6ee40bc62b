// Where a stand of an inventory comes from, beyond its name: the values of
// an inventory database's stand record that results carry, so that they can
// be mapped and grouped without a join back to the input. A stand-table or
// tree-list CSV file gives none of them.
#pragma once

#include <optional>
#include <string>

namespace arbex::batch {

struct StandOrigin {
    std::optional<int> inventoryYear;   // the year the stand was measured
    std::optional<double> latitude;     // degrees north
    std::optional<double> longitude;    // degrees east (negative in the west)
    std::optional<std::string> groups;  // the stand's groups, as the input gives them

    friend bool operator==(const StandOrigin&, const StandOrigin&) = default;
};

}  // namespace arbex::batch
