// Compare Thinnings: one stand at its thinning step, thinned automatically
// to each of several residual basal areas, or stocking levels, and projected
// by the same number of years. Each scenario checks its target as the
// Thinning dialog does and runs the model's thinning and projection from the
// document's stand, so its numbers are those of the same steps run in the
// document; the document itself is only read.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/rules/comparison_targets.h"

namespace arbex {

class StandDocument;

inline constexpr const char* kKeptOutOfRangeNote =
    "This model was based on residual basal areas of 31 to 107 square feet.  The target was kept.";

struct ComparisonRequest {
    // Residual basal areas (sq ft per acre) as typed into the Thinning
    // dialog's target field, in the order the results are wanted; or, for
    // stocking levels, percents and "b-line".
    std::vector<std::string> targets;
    int years = 0;  // projection period, 1..10
    // A stocking level becomes, before its scenario runs, the residual basal
    // area whose thinning reaches it, in full precision, as arbex-batch's
    // --thin-to-stocking turns it; a level the stand cannot reach is refused
    // with the model's message.
    ComparisonTargets kind = ComparisonTargets::BasalArea;
};

// One target's outcome: the results of its thinning and projection. The basal areas and the growth are the
// numbers the tables print
// ("%.2f"), the other figures the tables' single-precision cells.
struct ThinningScenario {
    // The stand left by the thinning, for the stocking chart: its stand table's title and total.
    std::optional<double> basalAreaAfterThinning;  // sq ft per acre
    std::optional<float> treesAfterThinning;       // per acre

    std::string target;  // as given
    bool refused = false;
    std::string message;                      // a refusal's message; else the range note, or empty
    std::optional<double> residualBasalArea;  // sq ft per acre, the Trees Removed title
    std::optional<float> treesRemoved;        // per acre, Trees Removed totals
    std::optional<float> volumeRemoved;       // cu ft per acre, Trees Removed totals
    std::optional<double> basalArea;          // sq ft per acre, the projected stand table's title
    std::optional<float> treesPerAcre;        // projected stand table total
    std::optional<float> volume;              // cu ft per acre, projected stock table total
    std::optional<double> volumeGrowth;       // cu ft per acre over the period
    std::optional<double> basalAreaGrowth;    // sq ft per acre over the period
    std::optional<double> stockingThinned;    // percent stocking of the stand left by the thinning
    std::optional<double> stockingProjected;  // percent stocking at the end of the period
    // A stocking level's residual basal area (sq ft per acre, in full), the
    // target the scenario thinned to; none for a basal-area target.
    std::optional<double> residualBasalAreaTarget;
};

struct ThinningComparison {
    std::optional<double> basalAreaBefore;  // sq ft per acre, the stand table before thinning
    std::optional<float> treesBefore;       // per acre, that stand table's total
    int years = 0;
    ComparisonTargets kind = ComparisonTargets::BasalArea;
    std::vector<ThinningScenario> scenarios;

    bool anyRefused() const;
};

// Runs every target of the request from the document's stand. The document
// must be at its thinning step (canThin); otherwise no scenario runs.
ThinningComparison compareThinnings(const StandDocument& document, const ComparisonRequest& request);

}  // namespace arbex
