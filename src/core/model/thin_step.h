// Thinning as functions of a stand at its thinning step: automatically down
// to a residual basal area, or by hand, class by class. Either way the
// removals are kept by class (whole trees per acre and their volume), the
// stand is summed again and its biomass recomputed for the trees left.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/forestry/stand_state.h"
#include "core/model/refusal.h"
#include "core/model/requests.h"

namespace arbex {

inline constexpr const char* kNoTreesThinnedWarning =
    "Warning, No trees were thinned during manual thinning.  Please thin again.";

// Removes whole trees from the smallest class up, species 13 down, until the
// basal area removed reaches the stand's basal area before thinning less
// the target (sq ft per acre).
StepOutcome<StandState> thinToBasalArea(StandState stand, double target);

// Gives each class of the list ("%d in. %s  TREES/ACRE: %.2f" items, each
// followed by "|") its new trees per acre. basalAreaAfterCuts (sq ft per
// acre) is the stand's basal area after the cuts as the Thinning dialog
// computed it while they were typed.
StepOutcome<StandState> thinByClass(StandState stand, std::string_view items, int itemCount,
                                    double basalAreaAfterCuts);

// The same from the trees per acre each named class keeps: the stand
// thinned exactly as when a person types the same numbers into the Thinning
// dialog's list (each kept in single precision and shown to the cent, the
// basal area after the cuts summed as the dialog sums it). Refused as the
// list is (see manualCuts), or when no class loses a whole tree.
StepOutcome<StandState> thinByClass(StandState stand, const std::vector<ClassCut>& cuts);

// The same two on the stand itself, for a caller that keeps a copy to return
// to (a document's command keeps a snapshot): a refused thinning leaves the
// stand part way.
std::optional<Refusal> thinToBasalAreaInPlace(StandState& stand, double target);
std::optional<Refusal> thinByClassInPlace(StandState& stand, std::string_view items, int itemCount,
                                          double basalAreaAfterCuts);

}  // namespace arbex
