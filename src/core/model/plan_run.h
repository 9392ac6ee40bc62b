// A plan of requests run on the model: each request checked, run, and the
// next one taken from the stand it left, until the plan ends or a step
// cannot run. A plan keeps every value its checks question, as a person who
// answers each range question by keeping the value. Pure: takes values,
// returns values; any number of plans may run at once.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/model/next_steps.h"
#include "core/model/refusal.h"
#include "core/model/request_checks.h"
#include "core/model/requests.h"
#include "core/model/stand.h"
#include "core/model/stepped_stand.h"

namespace arbex {

// The stand an Initialize request describes. The request has passed
// checkInitialize: one merchantability limit, one of site index and
// dominant height, a bark type and an entry type.
StandDescription describedStand(const InitializeRequest& request);

// A request of a plan: its Initialize, or the step at an index of its steps.
struct PlanPlace {
    std::optional<std::size_t> step;  // none: the Initialize

    friend bool operator==(const PlanPlace&, const PlanPlace&) = default;
};

// A questioned value the plan kept.
struct PlanWarning {
    PlanPlace place;
    RequestProblem problem;
};

// Why a plan stopped: its steps do not fit the stand (and none ran), a
// request's check refused it, or its step was refused.
struct PlanStop {
    PlanPlace place;
    std::variant<StepMismatch, RequestProblem, Refusal> reason;

    // The text the program shows for it.
    std::string message() const;
};

struct PlanOutcome {
    // One stand per request that ran, in the plan's order (its Initialize first).
    std::vector<SteppedStand> stands;
    std::vector<PlanWarning> warnings;  // in the order met
    std::optional<PlanStop> stop;       // none: every request ran

    bool finished() const { return !stop; }
    // What each step produced, in order.
    std::vector<StepResult> results() const;
};

// Initialize (if the plan has one), then its steps. A plan without
// Initialize has no stand to step: its first step does not fit.
PlanOutcome runPlan(const Plan& plan);

// The steps, from a stand already stepped.
PlanOutcome runPlan(const SteppedStand& from, const std::vector<StepRequest>& steps);

}  // namespace arbex
