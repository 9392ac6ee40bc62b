// How a projected stand becomes the stand of the next step. A projection
// moves each cell's trees into the 1-inch class of their grown diameter but
// prints the basal area and volume of the grown diameters themselves, at the
// dominant height of the age the stand was initialized at. The next step
// takes the stand as its stand table file holds it: the trees per acre of
// every class to the hundredth, each class at its own DBH, the age and site
// index in whole numbers, the dominant height of the new age. So a stand
// saved after a projection and initialized again from the file is exactly
// the stand that carries on.
#pragma once

#include <string>

#include "core/forestry/stand_state.h"
#include "core/model/stand.h"

namespace arbex {

// True when the stand has been projected and its next step carries it on.
bool carriesOn(const StandState& stand);

// The projected stand as the next step takes it: entered before thinning
// for a thinning (its basal area is the one before the thinning), after
// thinning for a projection (the basal area before thinning is that of its
// last thinning, as the stand table file holds it). The Initialize
// dialog's last inputs stay those the person gave, but for the entry type.
StandState carriedOnStand(const StandState& projected, EntryType entry);

// The lines that say what the next step starts from and why it differs
// from what the projection printed, closing the projection's footnote.
std::string carryOnNote(const StandState& projected, const StandState& carried);

}  // namespace arbex
