#include "core/steps/thinning_comparison.h"

#include <algorithm>
#include <memory>

#include "core/document/stand_document.h"
#include "core/model/stocking.h"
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

}  // namespace

bool ThinningComparison::anyRefused() const {
    return std::any_of(scenarios.begin(), scenarios.end(), [](const auto& s) { return s.refused; });
}

ThinningComparison compareThinnings(const StandDocument& document, const ComparisonRequest& request) {
    ThinningComparison comparison;
    comparison.years = request.years;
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
        copyDocument(document, *copy);
        comparison.scenarios.push_back(runScenario(*copy, prompts, target, request.years));
    }
    return comparison;
}

}  // namespace arbex
