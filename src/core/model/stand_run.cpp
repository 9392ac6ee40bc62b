#include "core/model/stand_run.h"

#include "core/model/initialize_step.h"
#include "core/model/project_step.h"
#include "core/model/step_result_of.h"
#include "core/model/thin_step.h"

namespace arbex {

namespace {

SteppedStand stepped(StepKind kind, StandState after) {
    StepResult result = stepResultOf(kind, after);
    return {std::move(after), std::move(result)};
}

}  // namespace

StepOutcome<SteppedStand> runInitialize(const StandDescription& description) {
    auto outcome = initialize(description);
    if (auto* refusal = std::get_if<Refusal>(&outcome)) return std::move(*refusal);
    return stepped(StepKind::Initialize, std::get<InitializedStand>(std::move(outcome)).stand);
}

StepOutcome<SteppedStand> runThinning(const SteppedStand& stand, double residualBasalArea) {
    auto outcome = thinToBasalArea(stand.record, residualBasalArea);
    if (auto* refusal = std::get_if<Refusal>(&outcome)) return std::move(*refusal);
    return stepped(StepKind::Thin, std::get<StandState>(std::move(outcome)));
}

StepOutcome<SteppedStand> runThinning(const SteppedStand& stand, const std::vector<ClassCut>& cuts) {
    auto outcome = thinByClass(stand.record, cuts);
    if (auto* refusal = std::get_if<Refusal>(&outcome)) return std::move(*refusal);
    return stepped(StepKind::Thin, std::get<StandState>(std::move(outcome)));
}

SteppedStand runProjection(const SteppedStand& stand, int years) {
    return stepped(StepKind::Project, growStand(stand.record, years));
}

}  // namespace arbex
