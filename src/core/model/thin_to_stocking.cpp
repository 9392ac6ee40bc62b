#include "core/model/thin_to_stocking.h"

#include <memory>
#include <optional>

#include "core/model/stocking.h"
#include "core/model/thin_step.h"
#include "core/text/printf_string.h"

namespace arbex {

namespace {

// Halving the basal-area interval this often takes it below a millionth of
// a square foot, far below one tree of the smallest class.
constexpr int kHalvings = 60;

// How far the stand's stocking is above the target (percent; below when
// negative), for a stand of so many trees and so much basal area.
std::optional<double> excessOverTarget(const StockingTarget& target, double trees, double basalArea) {
    const std::optional<Stocking> s = stockingOf(trees, basalArea);
    if (!s) return std::nullopt;
    const double goal = std::holds_alternative<BLineTarget>(target) ? bLinePercent(s->quadraticMeanDiameter)
                                                                    : std::get<double>(target);
    return s->percent - goal;
}

// The stand left by the automatic thinning to a basal area, tried on a copy:
// how far above the target it is; no value when the thinning is refused or
// leaves no stand.
std::optional<double> excessAfterThinning(const StandState& stand, StandState& trial, double basalArea,
                                          const StockingTarget& target) {
    trial = stand;
    if (thinToBasalAreaInPlace(trial, basalArea)) return std::nullopt;
    return excessOverTarget(target, trial.standTrees, trial.residualBasalArea);
}

std::string targetName(const StockingTarget& target) {
    if (std::holds_alternative<BLineTarget>(target)) return "the B-line";
    return printfString("%.2f%%", std::get<double>(target));
}

Refusal alreadyBelow(const StockingTarget& target, double stocking) {
    return {RefusalReason::StockingAlreadyBelow,
            printfString("The stand is %.2f%% stocked, already at or below %s.  Canceling thinning.",
                         stocking, targetName(target).c_str())};
}

Refusal unreachable(const StockingTarget& target) {
    return {RefusalReason::ResidualUnreachable,
            printfString("No thinning of whole trees leaves the stand at %s.  Canceling thinning.",
                         targetName(target).c_str())};
}

}  // namespace

StepOutcome<double> residualBasalAreaForStocking(const StandState& stand, const StockingTarget& target) {
    if (const double* percent = std::get_if<double>(&target); percent && !(*percent > 0.0))
        return unreachable(target);
    const double before = stand.initialBasalArea;
    const std::optional<double> excessBefore = excessOverTarget(target, stand.standTrees, before);
    if (!excessBefore) return unreachable(target);
    if (*excessBefore <= 0.0) {
        return alreadyBelow(target, stockingOf(stand.standTrees, before)->percent);
    }
    // Between low (its stand left below the target, or none) and high (at or
    // above it): the least basal area that keeps the stand at the target.
    auto trial = std::make_unique<StandState>();
    double low = 0.0;
    double high = before;
    bool highThinned = false;
    for (int i = 0; i < kHalvings; ++i) {
        const double middle = 0.5 * (low + high);
        const std::optional<double> excess = excessAfterThinning(stand, *trial, middle, target);
        if (excess && *excess >= 0.0) {
            high = middle;
            highThinned = true;
        } else {
            low = middle;
        }
    }
    if (!highThinned) return unreachable(target);
    return high;
}

std::string stockingTargetLine(const StockingTarget& target, double residualBasalArea) {
    const std::string name = std::holds_alternative<BLineTarget>(target)
                                 ? std::string("B-line")
                                 : printfString("%.2f%%", std::get<double>(target));
    return printfString("Stocking target %s is a residual basal area of %.2f square feet per acre.",
                        name.c_str(), residualBasalArea);
}

}  // namespace arbex
