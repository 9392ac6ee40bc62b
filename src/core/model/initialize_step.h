// Initialize as a function: the stand described by the volume settings and
// attributes, filled with its stand table entries.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/forestry/stand_state.h"
#include "core/model/refusal.h"
#include "core/model/stand.h"

namespace arbex {

struct InitializedStand {
    StandState stand;
    bool treesBelowFiveInches = false;  // biomass estimates of such trees may not be reliable
};

// A new stand from its description: the stand table filled in, its volumes,
// sums, ranges and basal areas computed. Refused when an entry names no
// species of the model, a class outside 1 to 30 or a count of trees that is
// not a number of 0 or more, or when a known basal area before thinning is
// below the stand's own.
StepOutcome<InitializedStand> initialize(const StandDescription& description);

// Fills `described` (volume settings, type and attributes set, the arrays
// cleared) with the entries in their order: trees per acre, class volumes,
// the sums, the presence ranges and the basal areas. The entries must name
// species 1..13 and classes 1..30.
InitializedStand fillStand(StandState described, const std::vector<StandEntry>& entries);

// The same on the stand itself; true when a tree below 5 in. DBH is in it.
bool fillStandInPlace(StandState& stand, const std::vector<StandEntry>& entries);

// A stand entered after thinning whose known basal area before thinning is
// below its own basal area cannot be initialized.
std::optional<Refusal> priorBasalAreaRefusal(const StandState& stand);

// The entries of a list that cannot all be read; badEntry is the first
// unreadable one, empty when the list is shorter than its count.
Refusal unreadableEntryRefusal(const std::string& badEntry);

}  // namespace arbex
