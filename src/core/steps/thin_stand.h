// Thinning: removes trees from the stand, automatically down to a residual
// basal area or by hand class by class, reports them in a Trees Removed
// table and appends the tables of the residual stand.
#pragma once

namespace arbex {

class StandDocument;

inline constexpr const char* kNoTreesThinnedWarning =
    "Warning, No trees were thinned during manual thinning.  Please thin again.";

// True when the stand was thinned and its tables appended; false when the
// dialog was cancelled, no whole tree was removed by hand, the target cannot
// be reached by removing whole trees, or the tables could not be built.
bool thinStand(StandDocument& document);

}  // namespace arbex
