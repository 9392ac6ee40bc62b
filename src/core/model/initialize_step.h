// Initialize as a function: the stand described by the volume settings and
// attributes, filled with its stand table entries.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/forestry/stand_state.h"
#include "core/model/refusal.h"
#include "core/text/stand_entry_line.h"

namespace arbex {

struct InitializedStand {
    StandState stand;
    bool treesBelowFiveInches = false;  // biomass estimates of such trees may not be reliable
};

// Fills `described` (volume settings, type and attributes set, the arrays
// cleared) with the entries in their order: trees per acre, class volumes,
// the sums, the presence ranges and the basal areas.
InitializedStand fillStand(StandState described, const std::vector<StandEntryLine>& entries);

// A stand entered after thinning whose known basal area before thinning is
// below its own basal area cannot be initialized.
std::optional<Refusal> priorBasalAreaRefusal(const StandState& stand);

// The entries of a list that cannot all be read; badEntry is the first
// unreadable one, empty when the list is shorter than its count.
Refusal unreadableEntryRefusal(const std::string& badEntry);

}  // namespace arbex
