// Automatic thinning to a stocking level of the chart for upland central
// hardwoods instead of a residual basal area. Thinning from below takes the
// smallest trees first and so raises the stand's quadratic mean diameter:
// the basal area that leaves a given stocking is found by thinning copies of
// the stand, and the stand is then thinned to that basal area exactly as a
// basal-area target thins it.
#pragma once

#include <variant>

#include "core/forestry/stand_state.h"
#include "core/model/refusal.h"

namespace arbex {

// The stand left at the B-line of the chart at its own diameter.
struct BLineTarget {
    friend bool operator==(const BLineTarget&, const BLineTarget&) = default;
};

// A percent stocking (A-line = 100), or the B-line.
using StockingTarget = std::variant<double, BLineTarget>;

// The residual basal area (sq ft per acre) whose automatic thinning leaves
// the stand at the target: the least basal area whose stand left is at or
// above it, so that one more whole tree removed would take it below. The
// stand is at its thinning step and is not changed. Refused when the stand
// is already at or below the target, or no thinning reaches it.
StepOutcome<double> residualBasalAreaForStocking(const StandState& stand, const StockingTarget& target);

// The line arbex-batch writes for a target it turned into a basal area.
std::string stockingTargetLine(const StockingTarget& target, double residualBasalArea);

}  // namespace arbex
