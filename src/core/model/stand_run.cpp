#include "core/model/stand_run.h"

#include "core/model/carry_on.h"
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

// The record the step starts from: a projected stand carried on.
StandState startOf(const SteppedStand& stand, EntryType entry) {
    return carriesOn(stand.record) ? carriedOnStand(stand.record, entry) : stand.record;
}

}  // namespace

StepOutcome<SteppedStand> runInitialize(const StandDescription& description) {
    auto outcome = initialize(description);
    if (auto* refusal = std::get_if<Refusal>(&outcome)) return std::move(*refusal);
    return stepped(StepKind::Initialize, std::get<InitializedStand>(std::move(outcome)).stand);
}

StepOutcome<SteppedStand> runThinning(const SteppedStand& stand, double residualBasalArea) {
    auto outcome = thinToBasalArea(startOf(stand, EntryType::BeforeThinning), residualBasalArea);
    if (auto* refusal = std::get_if<Refusal>(&outcome)) return std::move(*refusal);
    return stepped(StepKind::Thin, std::get<StandState>(std::move(outcome)));
}

StepOutcome<SteppedStand> runThinning(const SteppedStand& stand, const std::vector<ClassCut>& cuts) {
    auto outcome = thinByClass(startOf(stand, EntryType::BeforeThinning), cuts);
    if (auto* refusal = std::get_if<Refusal>(&outcome)) return std::move(*refusal);
    return stepped(StepKind::Thin, std::get<StandState>(std::move(outcome)));
}

SteppedStand runProjection(const SteppedStand& stand, int years) {
    return stepped(StepKind::Project, growStand(startOf(stand, EntryType::AfterThinning), years));
}

}  // namespace arbex
