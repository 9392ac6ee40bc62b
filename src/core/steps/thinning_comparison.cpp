#include "core/steps/thinning_comparison.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <memory>

#include "core/document/stand_document.h"
#include "core/model/stocking.h"
#include "core/model/thin_to_stocking.h"
#include "core/steps/model_commands.h"
#include "core/steps/scenario_prompts.h"

namespace arbex {

namespace {

// Everything a table shows; its layout is computed again by any view. Only
// the rows in use are copied, which keeps a scenario's copy cheap.
void copyTable(const OutputTable& from, OutputTable& to) {
    to.title = from.title;
    to.footnote = from.footnote;
    to.headings = from.headings;
    to.kind = from.kind;
    to.lastRow = from.lastRow;
    to.lastColumn = from.lastColumn;
    const int rows = std::clamp(from.lastRow + 1, 0, kMaxRows);
    std::copy(&from.cells[0][0], &from.cells[0][0] + rows * kMaxColumns, &to.cells[0][0]);
}

void copyDocument(const StandDocument& from, StandDocument& to) {
    to.stand = from.stand;
    to.modified = from.modified;
    const int tables = std::clamp(from.history.lastTable + 1, 0, kMaxTables);
    for (int t = 0; t < tables; ++t) {
        copyTable(from.history.tables[static_cast<std::size_t>(t)],
                  to.history.tables[static_cast<std::size_t>(t)]);
    }
    to.history.lastTable = from.history.lastTable;
    to.results = from.results;
}

std::optional<double> stockingPercent(const StepResult& step) {
    const std::optional<Stocking> stocking = stockingOf(step);
    return stocking ? std::optional<double>(stocking->percent) : std::nullopt;
}

std::optional<float> standTotal(const std::optional<SpeciesClassTable>& table) {
    return table ? std::optional<float>(table->total) : std::nullopt;
}

// The scenario's numbers: the copy's last steps are its thinning and its projection.
void readResults(const std::vector<StepResult>& results, ThinningScenario& scenario) {
    if (results.size() < 2) return;
    const StepResult& thin = results[results.size() - 2];
    const StepResult& project = results.back();
    if (thin.kind == StepKind::Thin && thin.removal) {  // the stand left, for the stocking chart
        scenario.basalAreaAfterThinning = thin.basalArea;
        scenario.treesAfterThinning = standTotal(thin.trees);
    }
    if (thin.kind == StepKind::Thin && thin.removal) {
        scenario.residualBasalArea = thin.removal->residualBasalArea;
        scenario.treesRemoved = thin.removal->trees;
        scenario.volumeRemoved = thin.removal->volume;
        scenario.stockingThinned = stockingPercent(thin);
    }
    if (project.kind != StepKind::Project) return;
    scenario.basalArea = project.basalArea;
    scenario.treesPerAcre = standTotal(project.trees);
    scenario.volume = standTotal(project.volume);
    scenario.stockingProjected = stockingPercent(project);
    if (project.growth) {
        scenario.volumeGrowth = project.growth->volumeGrowth;
        scenario.basalAreaGrowth = project.growth->basalAreaGrowth;
    }
}

void refuse(ThinningScenario& scenario, const ScenarioPrompts& prompts) {
    scenario.refused = true;
    // The step's own message comes first; a rollback's follows it.
    scenario.message = prompts.messages().empty() ? std::string() : prompts.messages().front();
}

// One target on the copy, which holds the document as it is when this starts.
ThinningScenario runScenario(StandDocument& copy, ScenarioPrompts& prompts, const std::string& target,
                             int years) {
    ThinningScenario scenario;
    scenario.target = target;
    prompts.begin(target, std::to_string(years));
    if (thinCommand(copy) != CommandOutcome::Succeeded || projectCommand(copy) != CommandOutcome::Succeeded) {
        refuse(scenario, prompts);
        return scenario;
    }
    if (prompts.keptOutOfRange()) scenario.message = kKeptOutOfRangeNote;
    readResults(copy.results, scenario);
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
ThinningScenario runStockingScenario(const StandDocument& document, StandDocument& copy,
                                     ScenarioPrompts& prompts, const std::string& level, int years) {
    const StepOutcome<double> residual =
        residualBasalAreaForStocking(document.stand, stockingTargetOf(level));
    if (const auto* refusal = std::get_if<Refusal>(&residual)) {
        ThinningScenario refused;
        refused.target = level;
        refused.refused = true;
        refused.message = refusal->message;
        return refused;
    }
    const double basalArea = std::get<double>(residual);
    copyDocument(document, copy);
    ThinningScenario scenario = runScenario(copy, prompts, basalAreaText(basalArea), years);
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
    if (!canThin(document)) return comparison;
    if (const auto results = document.results; !results.empty()) {
        comparison.basalAreaBefore = results.back().basalArea;
        comparison.treesBefore = standTotal(results.back().trees);
    }

    ScenarioPrompts prompts;
    HeadlessView view;
    view.biomass = document.firstView().showBiomass();
    view.allTables = document.firstView().showAllTables();
    // One copy for all scenarios: the document holds 100 table grids (about
    // 6.5 MB), too much to allocate per target.
    auto copy = std::make_unique<StandDocument>(prompts);
    copy->setFirstView(&view);
    for (const std::string& target : request.targets) {
        if (request.kind == ComparisonTargets::Stocking) {
            comparison.scenarios.push_back(
                runStockingScenario(document, *copy, prompts, target, request.years));
            continue;
        }
        copyDocument(document, *copy);
        comparison.scenarios.push_back(runScenario(*copy, prompts, target, request.years));
    }
    return comparison;
}

}  // namespace arbex
