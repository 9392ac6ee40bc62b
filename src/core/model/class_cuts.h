// A manual thinning given as values: the trees per acre each named class
// keeps, turned into the classes the thinning changes and the stand's basal
// area after the cuts, exactly as the Thinning dialog hands them on when a
// person types the same numbers into its list.
#pragma once

#include <vector>

#include "core/forestry/stand_state.h"
#include "core/model/refusal.h"
#include "core/model/requests.h"
#include "core/text/thin_item.h"

namespace arbex {

struct ManualCuts {
    // The classes whose kept trees fall below what they hold, in the order
    // of the dialog's list, each keeping the value its line shows.
    std::vector<ThinItem> items;
    double basalAreaAfterCuts = 0.0;  // sq ft per acre
};

// The cuts applied to the stand's list of classes. A later cut of a class
// replaces an earlier one, as retyping a line does. Refused when a cut
// names a class the stand does not hold, or keeps a negative number, a
// number that is not finite or more trees than the class holds.
StepOutcome<ManualCuts> manualCuts(const StandState& stand, const std::vector<ClassCut>& cuts);

}  // namespace arbex
