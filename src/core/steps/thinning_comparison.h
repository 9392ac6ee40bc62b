// Compare Thinnings: one stand at its thinning step, thinned automatically
// to each of several residual basal areas and projected by the same number
// of years. Each scenario runs the Thin and Project commands on its own copy
// of the document, through the dialogs' rules, so its numbers are those of
// the same steps run in the document; the document itself is only read.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace arbex {

class StandDocument;

inline constexpr const char* kKeptOutOfRangeNote =
    "This model was based on residual basal areas of 31 to 107 square feet.  The target was kept.";

struct ComparisonRequest {
    // Residual basal areas (sq ft per acre) as typed into the Thinning
    // dialog's target field, in the order the results are wanted.
    std::vector<std::string> targets;
    int years = 0;  // projection period, 1..10
};

// One target's outcome. The numbers are read from the copy's tables: texts as
// the titles and footnotes print them, cells as the tables hold them.
struct ThinningScenario {
    std::string target;  // as given
    bool refused = false;
    std::string message;                 // a refusal's message; else the range note, or empty
    std::string residualBasalArea;       // sq ft per acre, the Trees Removed title
    std::optional<float> treesRemoved;   // per acre, Trees Removed totals
    std::optional<float> volumeRemoved;  // cu ft per acre, Trees Removed totals
    std::string basalArea;               // sq ft per acre, the projected stand table's title
    std::optional<float> treesPerAcre;   // projected stand table total
    std::optional<float> volume;         // cu ft per acre, projected stock table total
    std::string volumeGrowth;            // cu ft per acre over the period, as printed
    std::string basalAreaGrowth;         // sq ft per acre over the period, as printed
};

struct ThinningComparison {
    std::string basalAreaBefore;  // sq ft per acre, the stand table before thinning, as printed
    int years = 0;
    std::vector<ThinningScenario> scenarios;

    bool anyRefused() const;
};

// Runs every target of the request on a copy of the document. The document
// must be at its thinning step (canThin); otherwise no scenario runs.
ThinningComparison compareThinnings(const StandDocument& document, const ComparisonRequest& request);

}  // namespace arbex
