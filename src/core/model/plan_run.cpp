#include "core/model/plan_run.h"

#include "core/model/carry_on.h"
#include "core/model/stand_run.h"

namespace arbex {

namespace {

// The outcome as the plan's requests run: a stand per step, the warnings
// kept, the stop.
class PlanRunner {
public:
    PlanOutcome outcome;

    bool stopped() const { return outcome.stop.has_value(); }

    void stop(PlanPlace place, std::variant<StepMismatch, RequestProblem, Refusal> reason) {
        outcome.stop = PlanStop{place, std::move(reason)};
    }

    // Keeps the warnings; false when an error refuses the request.
    bool passes(PlanPlace place, const RequestProblems& problems) {
        for (const RequestProblem& problem : problems) {
            if (problem.severity == ProblemSeverity::Error) {
                stop(place, problem);
                return false;
            }
            outcome.warnings.push_back({place, problem});
        }
        return true;
    }

    bool fits(const std::optional<StepMismatch>& mismatch) {
        if (mismatch) stop(PlanPlace{mismatch->step}, *mismatch);
        return !mismatch;
    }

    void take(PlanPlace place, StepOutcome<SteppedStand> step) {
        if (auto* refusal = std::get_if<Refusal>(&step)) return stop(place, std::move(*refusal));
        outcome.stands.push_back(std::get<SteppedStand>(std::move(step)));
    }

    // Each step from the stand the one before left; the first from `from`
    // when no stand has been produced yet.
    void runSteps(const SteppedStand* from, const std::vector<StepRequest>& steps) {
        for (std::size_t i = 0; i < steps.size() && !stopped(); ++i) {
            const SteppedStand& last = outcome.stands.empty() ? *from : outcome.stands.back();
            const PlanPlace place{i};
            const auto* thinning = std::get_if<ThinningRequest>(&steps[i]);
            // A projected stand carries on before its next request is checked.
            const SteppedStand current =
                carriesOn(last.record)
                    ? SteppedStand{carriedOnStand(last.record, thinning != nullptr
                                                                   ? EntryType::BeforeThinning
                                                                   : EntryType::AfterThinning),
                                   last.result}
                    : last;
            if (thinning != nullptr) {
                thin(place, current, *thinning);
            } else {
                project(place, current, std::get<ProjectionRequest>(steps[i]));
            }
        }
    }

private:
    void thin(PlanPlace place, const SteppedStand& stand, const ThinningRequest& request) {
        if (const auto* cuts = std::get_if<std::vector<ClassCut>>(&request.how))
            return take(place, runThinning(stand, *cuts));
        const ResidualBasalArea target = std::get<ResidualBasalArea>(request.how);
        if (passes(place, checkResidualBasalArea(target, stand.record.initialBasalArea, request.kept)))
            take(place, runThinning(stand, target.squareFeet));
    }

    void project(PlanPlace place, const SteppedStand& stand, const ProjectionRequest& request) {
        if (passes(place, checkProjection(request))) take(place, runProjection(stand, request.years));
    }
};

}  // namespace

StandDescription describedStand(const InitializeRequest& r) {
    StandDescription d;
    d.entries = r.entries;
    d.volume.bark = r.bark.value_or(BarkType::OutsideBark);
    if (r.topHeight) {
        d.volume.limit = MerchantabilityLimit::TopHeight;
        d.volume.topHeight = *r.topHeight;
    } else {
        d.volume.limit = MerchantabilityLimit::TopDiameter;
        d.volume.topDiameter = r.topDiameter.value_or(d.volume.topDiameter);
    }
    d.volume.stumpHeight = r.stumpHeight;
    d.entry = r.entry.value_or(EntryType::BeforeThinning);
    if (d.entry == EntryType::AfterThinning) d.basalAreaBeforeThinning = r.priorBasalArea;
    d.age = r.age;
    if (r.siteIndex) {
        d.site = SiteIndex{*r.siteIndex};
    } else {
        d.site = DominantHeight{r.dominantHeight.value_or(0.0)};
    }
    return d;
}

std::string PlanStop::message() const {
    if (const auto* mismatch = std::get_if<StepMismatch>(&reason)) return mismatchMessage(*mismatch);
    if (const auto* problem = std::get_if<RequestProblem>(&reason)) return problem->message;
    return std::get<Refusal>(reason).message;
}

std::vector<StepResult> PlanOutcome::results() const {
    std::vector<StepResult> all;
    for (const SteppedStand& stand : stands) all.push_back(stand.result);
    return all;
}

PlanOutcome runPlan(const Plan& plan) {
    PlanRunner runner;
    if (!plan.initialize) {
        // No stand has been initialized: a stand at its first step.
        runner.fits(planMismatch(Stand{}, plan.steps));
        return std::move(runner.outcome);
    }
    const InitializeRequest& request = *plan.initialize;
    const PlanPlace initialize{};
    if (runner.fits(planMismatch(request, plan.steps)) &&
        runner.passes(initialize, checkInitialize(request))) {
        runner.take(initialize, runInitialize(describedStand(request)));
        runner.runSteps(nullptr, plan.steps);
    }
    return std::move(runner.outcome);
}

PlanOutcome runPlan(const SteppedStand& from, const std::vector<StepRequest>& steps) {
    PlanRunner runner;
    if (runner.fits(planMismatch(from.record, steps))) runner.runSteps(&from, steps);
    return std::move(runner.outcome);
}

}  // namespace arbex
