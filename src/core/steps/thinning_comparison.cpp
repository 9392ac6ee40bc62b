#include "core/steps/thinning_comparison.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <exception>

#include "core/document/stand_document.h"
#include "core/files/session_checks.h"
#include "core/model/request_checks.h"
#include "core/model/stand_run.h"
#include "core/model/stocking.h"
#include "core/model/thin_to_stocking.h"
#include "core/steps/model_commands.h"
#include "core/text/lenient_number.h"

namespace arbex {

namespace {

std::optional<double> stockingPercent(const StepResult& step) {
    const std::optional<Stocking> stocking = stockingOf(step);
    return stocking ? std::optional<double>(stocking->percent) : std::nullopt;
}

std::optional<float> standTotal(const std::optional<SpeciesClassTable>& table) {
    return table ? std::optional<float>(table->total) : std::nullopt;
}

// The scenario's numbers from its thinning's and its projection's results.
void readResults(const StepResult& thin, const StepResult& project, ThinningScenario& scenario) {
    if (thin.removal) {
        scenario.basalAreaAfterThinning = thin.basalArea;  // the stand left, for the stocking chart
        scenario.treesAfterThinning = standTotal(thin.trees);
        scenario.residualBasalArea = thin.removal->residualBasalArea;
        scenario.treesRemoved = thin.removal->trees;
        scenario.volumeRemoved = thin.removal->volume;
        scenario.stockingThinned = stockingPercent(thin);
    }
    scenario.basalArea = project.basalArea;
    scenario.treesPerAcre = standTotal(project.trees);
    scenario.volume = standTotal(project.volume);
    scenario.stockingProjected = stockingPercent(project);
    if (project.growth) {
        scenario.volumeGrowth = project.growth->volumeGrowth;
        scenario.basalAreaGrowth = project.growth->basalAreaGrowth;
    }
}

ThinningScenario refused(ThinningScenario scenario, std::string message) {
    scenario.refused = true;
    scenario.message = std::move(message);
    return scenario;
}

// A step whose numbers left what the program can hold is an error of the
// step, as it is in the document (see the model commands).
bool sound(const SteppedStand& stand) { return session::findStandFault(stand.record) == nullptr; }

// One target from the stand at its thinning step: the target checked as the
// Thinning dialog checks it, with its range question answered by keeping it,
// then the thinning and the projection, each a step that changes nothing of
// the stand it starts from.
ThinningScenario runScenario(const SteppedStand& stand, const std::string& target, int years) {
    ThinningScenario scenario;
    scenario.target = target;
    const ResidualBasalArea residual{readLeadingNumber(target)};
    const RequestProblems problems = checkResidualBasalArea(residual, stand.record.initialBasalArea, {});
    if (const RequestProblem* refusal = refusalOf(problems)) return refused(scenario, refusal->message);
    try {
        StepOutcome<SteppedStand> thinned = runThinning(stand, residual.squareFeet);
        if (const Refusal* refusal = std::get_if<Refusal>(&thinned))
            return refused(scenario, refusal->message);
        SteppedStand& thinnedStand = std::get<SteppedStand>(thinned);
        if (!sound(thinnedStand)) return refused(scenario, kThinErrorMessage);
        thinnedStand.record.step = 3;
        const SteppedStand projected = runProjection(thinnedStand, years);
        if (!sound(projected)) return refused(scenario, kProjectErrorMessage);
        if (!problems.empty()) scenario.message = kKeptOutOfRangeNote;
        readResults(thinnedStand.result, projected.result, scenario);
    } catch (const std::exception&) {
        return refused(scenario, kThinErrorMessage);
    }
    return scenario;
}

// The residual basal area as typed into the Thinning dialog's field: the
// shortest text that reads back to it, so nothing of it is rounded away.
std::string basalAreaText(double basalArea) {
    std::array<char, 32> text{};
    const auto written = std::to_chars(text.data(), text.data() + text.size(), basalArea);
    return std::string(text.data(), written.ptr);
}

// A stocking level as the residual basal area that reaches it, before its
// scenario runs; refused with the model's message when the stand cannot be
// thinned to it.
ThinningScenario runStockingScenario(const SteppedStand& stand, const std::string& level, int years) {
    const StepOutcome<double> residual = residualBasalAreaForStocking(stand.record, stockingTargetOf(level));
    if (const auto* refusal = std::get_if<Refusal>(&residual)) {
        ThinningScenario refused;
        refused.target = level;
        refused.refused = true;
        refused.message = refusal->message;
        return refused;
    }
    const double basalArea = std::get<double>(residual);
    ThinningScenario scenario = runScenario(stand, basalAreaText(basalArea), years);
    scenario.target = level;
    scenario.residualBasalAreaTarget = basalArea;
    return scenario;
}

}  // namespace

bool ThinningComparison::anyRefused() const {
    return std::any_of(scenarios.begin(), scenarios.end(), [](const auto& s) { return s.refused; });
}

ThinningComparison compareThinnings(const StandDocument& document, const ComparisonRequest& request) {
    ThinningComparison comparison;
    comparison.years = request.years;
    comparison.kind = request.kind;
    if (!canCompareThinnings(document)) return comparison;
    if (const auto results = document.results; !results.empty()) {
        comparison.basalAreaBefore = results.back().basalArea;
        comparison.treesBefore = standTotal(results.back().trees);
    }

    const SteppedStand stand{document.stand,
                             document.results.empty() ? StepResult{} : document.results.back()};
    for (const std::string& target : request.targets) {
        comparison.scenarios.push_back(request.kind == ComparisonTargets::Stocking
                                           ? runStockingScenario(stand, target, request.years)
                                           : runScenario(stand, target, request.years));
    }
    return comparison;
}

}  // namespace arbex
