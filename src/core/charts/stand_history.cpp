#include "core/charts/stand_history.h"

#include "core/forestry/real_conversion.h"
#include "core/forestry/species_table.h"
#include "core/forestry/stand_state.h"
#include "core/text/printed_value.h"

namespace arbex {

namespace {

std::vector<double> widened(const std::vector<float>& values) { return {values.begin(), values.end()}; }

StandStep standStepOf(const StepResult& result, const SpeciesClassTable& trees) {
    StandStep step;
    step.condition = result.condition;
    step.projectionYears = result.projectionYears;
    // The basal area the stand table's title prints (a session keeps no more).
    if (result.basalArea) step.basalArea = printedValue(*result.basalArea, 2);
    for (int s : trees.species) {
        step.species.push_back({s, std::string(SpeciesTable::names[static_cast<std::size_t>(s)])});
    }
    step.dbhClasses = trees.dbhClasses;
    for (const std::vector<float>& row : trees.cells) step.trees.push_back(widened(row));
    step.classTrees = widened(trees.classTotals);
    step.speciesTrees = widened(trees.speciesTotals);
    step.standTrees = static_cast<double>(trees.total);
    // The volumes go with the species columns only when the stock table lists the same species.
    if (result.volume && result.volume->species == trees.species) {
        step.volume = static_cast<double>(result.volume->total);
        step.speciesVolume = widened(result.volume->speciesTotals);
    }
    return step;
}

}  // namespace

StandHistory standHistoryOf(std::span<const StepResult> results, std::optional<double> standAge) {
    StandHistory stand;
    stand.severalEntries = holdsSeveralEntries(results);
    const std::vector<std::optional<ScheduleAge>> ages =
        standAge ? scheduleAges(results, wholePartInt(*standAge))
                 : std::vector<std::optional<ScheduleAge>>(results.size());
    for (std::size_t i = 0; i < results.size(); ++i) {
        const StepResult& result = results[i];
        if (!result.trees) continue;
        StandStep step = standStepOf(result, *result.trees);
        if (ages[i]) step.age = ages[i]->age;
        if (result.removal) {
            step.removal = StepRemoval{static_cast<double>(result.removal->trees),
                                       static_cast<double>(result.removal->volume), std::nullopt};
            if (!stand.steps.empty() && stand.steps.back().basalArea && step.basalArea) {
                step.removal->basalArea = *stand.steps.back().basalArea - *step.basalArea;
            }
        }
        stand.steps.push_back(std::move(step));
    }
    return stand;
}

std::string stepLabel(const StandStep& step, int i) {
    std::string label = std::to_string(i + 1) + ". ";
    switch (step.condition) {
    case StandCondition::BeforeThinning: return label + "before thinning";
    case StandCondition::AfterThinning: return label + "after thinning";
    case StandCondition::Projected:
        return label + "after " + std::to_string(step.projectionYears) +
               (step.projectionYears == 1 ? " year" : " years");
    }
    return label + "stand";
}

double classBasalArea(int dbhClass) { return dbhClass * dbhClass * kBasalAreaFactor; }

std::vector<double> speciesBasalArea(const StandStep& step) {
    std::vector<double> area(step.species.size(), 0.0);
    for (std::size_t r = 0; r < step.dbhClasses.size(); ++r) {
        for (std::size_t c = 0; c < area.size(); ++c)
            area[c] += step.trees[r][c] * classBasalArea(step.dbhClasses[r]);
    }
    double classTotal = 0.0;
    for (double a : area) classTotal += a;
    if (!step.basalArea || classTotal <= 0.0) return area;
    for (double& a : area) a *= *step.basalArea / classTotal;
    return area;
}

}  // namespace arbex
