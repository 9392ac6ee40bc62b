#include "core/steps/thinning_comparison.h"

#include <algorithm>
#include <memory>

#include "core/document/stand_document.h"
#include "core/document/table_readings.h"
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

// The first table of a kind from index first on; nullptr when none.
const OutputTable* firstOfKind(const TableHistory& history, int first, int32_t kind) {
    for (int t = std::max(first, 0); t <= std::min(history.lastTable, kMaxTables - 1); ++t) {
        const OutputTable& table = history.tables[static_cast<std::size_t>(t)];
        if (table.kind == kind) return &table;
    }
    return nullptr;
}

const OutputTable* lastOfKind(const TableHistory& history, int32_t kind) {
    for (int t = std::min(history.lastTable, kMaxTables - 1); t >= 0; --t) {
        const OutputTable& table = history.tables[static_cast<std::size_t>(t)];
        if (table.kind == kind) return &table;
    }
    return nullptr;
}

// The projection's summary lines close the footnote of the last table it appended.
std::string_view printedProjectionLine(const TableHistory& history, int first, std::string_view line) {
    for (int t = std::min(history.lastTable, kMaxTables - 1); t >= std::max(first, 0); --t) {
        const auto number = printedFootnoteNumber(history.tables[static_cast<std::size_t>(t)], line);
        if (!number.empty()) return number;
    }
    return {};
}

// Reads the scenario's numbers from the tables its two steps appended
// after table index before.
void readResults(const TableHistory& history, int before, ThinningScenario& scenario) {
    const OutputTable* removed = firstOfKind(history, before + 1, kTreesRemovedTable);
    if (removed != nullptr) {
        scenario.residualBasalArea = printedResidualBasalArea(*removed);
        scenario.treesRemoved = removalTotal(*removed, kRemovedTreesColumn);
        scenario.volumeRemoved = removalTotal(*removed, kRemovedVolumeColumn);
    }
    if (const OutputTable* stand = lastOfKind(history, kStandTable)) {
        scenario.basalArea = printedBasalArea(*stand);
        scenario.treesPerAcre = gridStandTotal(*stand);
    }
    if (const OutputTable* stock = lastOfKind(history, kStockTable)) scenario.volume = gridStandTotal(*stock);
    scenario.volumeGrowth = printedProjectionLine(history, before + 1, kVolumeGrowthLine);
    scenario.basalAreaGrowth = printedProjectionLine(history, before + 1, kBasalAreaGrowthLine);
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
    const int before = copy.history.lastTable;
    if (thinCommand(copy) != CommandOutcome::Succeeded || projectCommand(copy) != CommandOutcome::Succeeded) {
        refuse(scenario, prompts);
        return scenario;
    }
    if (prompts.keptOutOfRange()) scenario.message = kKeptOutOfRangeNote;
    readResults(copy.history, before, scenario);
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
    if (const OutputTable* stand = lastOfKind(document.history, kStandTable)) {
        comparison.basalAreaBefore = printedBasalArea(*stand);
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
