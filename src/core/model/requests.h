// What a front end asks of the model, as values: one request per step and a
// plan of steps. A request holds what a person or a file gives, before it is
// checked (see request_checks.h): a field left empty is an empty optional,
// so that a missing or doubled value can be named. Units as in stand.h.
#pragma once

#include <array>
#include <optional>
#include <variant>
#include <vector>

#include "core/model/stand.h"

namespace arbex {

// A value outside the ranges the growth model was fitted on: questioned, not
// refused. A person who keeps such a value is not asked again for that stand.
enum class RangeWarning { PriorBasalArea, StandAge, SiteIndex, DominantHeight, ResidualBasalArea };
inline constexpr std::size_t kRangeWarningCount = 5;

// The range warnings a person has answered by keeping the value.
class KeptValues {
public:
    bool kept(RangeWarning warning) const { return kept_[index(warning)]; }
    void keep(RangeWarning warning) { kept_[index(warning)] = true; }
    void forget(RangeWarning warning) { kept_[index(warning)] = false; }

private:
    static std::size_t index(RangeWarning warning) { return static_cast<std::size_t>(warning); }
    std::array<bool, kRangeWarningCount> kept_{};
};

// Initialize: the stand table and the settings beside it.
struct InitializeRequest {
    std::vector<StandEntry> entries;
    std::optional<BarkType> bark;
    std::optional<double> topDiameter;  // in.; with topHeight, exactly one is given
    std::optional<double> topHeight;    // ft
    double stumpHeight = 0.0;           // ft
    std::optional<EntryType> entry;
    // sq ft per acre before the thinning, for a stand entered after one;
    // none when it is not known.
    std::optional<double> priorBasalArea;
    double age = 0.0;                      // years
    std::optional<double> siteIndex;       // ft; with dominantHeight, exactly one is given
    std::optional<double> dominantHeight;  // ft
    KeptValues kept;
    bool biomassTables = false;
};

// Automatic thinning to a residual basal area.
struct ResidualBasalArea {
    double squareFeet = 0.0;  // sq ft per acre
};

// Thinning by hand: the trees per acre each class keeps.
struct ClassCut {
    int species = 0;         // 1..13
    int dbhClass = 0;        // in.
    double treesLeft = 0.0;  // trees per acre the class keeps
};

struct ThinningRequest {
    std::variant<ResidualBasalArea, std::vector<ClassCut>> how;
    KeptValues kept;
    bool biomassTables = false;
};

struct ProjectionRequest {
    int years = 0;  // 1..10
    bool biomassTables = false;
};

// The steps after Initialize, in order.
using StepRequest = std::variant<ThinningRequest, ProjectionRequest>;

struct Plan {
    std::optional<InitializeRequest> initialize;  // none: the plan goes on from a stand already stepped
    std::vector<StepRequest> steps;
};

}  // namespace arbex
