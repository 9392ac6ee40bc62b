#include "core/charts/stand_charts.h"

#include <algorithm>
#include <map>

#include "core/charts/series_styles.h"
#include "core/charts/stocking_chart.h"

namespace arbex {

namespace {

// Larger than any DBH class, as the start of a search for the smallest.
constexpr int kNoClass = 1 << 20;
constexpr const char* kDbhAxis = "DBH class (in.)";
constexpr const char* kTreesAxis = "Trees per acre";
constexpr const char* kBasalAreaAxis = "Basal area (sq ft/acre)";
constexpr const char* kVolumeAxis = "Volume (cu ft/acre)";
constexpr const char* kStepAxis = "Stand table";
constexpr const char* kAgeAxis = "Stand age (years)";

// Every class from the smallest to the largest of these steps, so the axis
// shows the gaps of classes without trees.
std::vector<int> classRange(const std::vector<const StandStep*>& steps) {
    int low = kNoClass, high = -kNoClass;
    for (const StandStep* step : steps) {
        for (int d : step->dbhClasses) {
            low = std::min(low, d);
            high = std::max(high, d);
        }
    }
    std::vector<int> classes;
    for (int d = low; d <= high; ++d) classes.push_back(d);
    return classes;
}

std::vector<std::string> classNames(const std::vector<int>& classes) {
    std::vector<std::string> names;
    for (int d : classes) names.push_back(std::to_string(d));
    return names;
}

// The step's values placed on the class axis; classes it lacks hold 0.
std::vector<double> onClasses(const std::vector<int>& classes, const StandStep& step,
                              const std::vector<double>& byRow) {
    std::vector<double> values(classes.size(), 0.0);
    for (std::size_t r = 0; r < step.dbhClasses.size(); ++r) {
        values[static_cast<std::size_t>(step.dbhClasses[r] - classes.front())] = byRow[r];
    }
    return values;
}

std::vector<std::string> stepNames(const StandHistory& stand) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < stand.steps.size(); ++i)
        names.push_back(stepLabel(stand.steps[i], static_cast<int>(i)));
    return names;
}

bool anyRemoval(const StandHistory& stand) {
    return std::any_of(stand.steps.begin(), stand.steps.end(),
                       [](const StandStep& s) { return s.removal.has_value(); });
}

template <class Standing, class Removed>
ChartPlan developmentChart(const StandHistory& stand, const char* title, const char* yTitle,
                           Standing standing, Removed removed) {
    ChartPlan plan{title, kStepAxis, yTitle, ChartForm::StackedBars, stepNames(stand), {}, {}};
    ChartSeries kept{"Standing", standingStyle(), {}};
    ChartSeries cut{"Removed by thinning", removedStyle(), {}};
    for (const StandStep& step : stand.steps) {
        kept.values.push_back(standing(step));
        cut.values.push_back(step.removal ? removed(*step.removal) : 0.0);
    }
    plan.series.push_back(std::move(kept));
    if (anyRemoval(stand)) plan.series.push_back(std::move(cut));
    return plan;
}

// A schedule's development against the stand's age: one path through every
// stand table, each thinning a drop at the age it was made.
template <class Standing>
ChartPlan developmentByAge(const StandHistory& stand, const char* title, const char* yTitle,
                           Standing standing) {
    ChartPlan plan{title, kAgeAxis, yTitle, ChartForm::Diagram, {}, {}, {}};
    ChartCurve path{"Standing", CurveRole::Path, standingStyle(), {}, {}};
    for (const StandStep& step : stand.steps) {
        path.points.push_back(
            {static_cast<double>(step.age.value_or(0)), standing(step), step.removal ? "thinned" : ""});
    }
    plan.curves.push_back(std::move(path));
    return plan;
}

bool everyStepHasItsAge(const StandHistory& stand) {
    return std::all_of(stand.steps.begin(), stand.steps.end(),
                       [](const StandStep& s) { return s.age.has_value(); });
}

// Species in species-number order.
struct SpeciesKey {
    int species;
    std::string name;
    bool operator<(const SpeciesKey& o) const {
        return species != o.species ? species < o.species : name < o.name;
    }
};

}  // namespace

ChartPlan diameterChart(const StandHistory& stand) {
    std::vector<const StandStep*> steps;
    for (const StandStep& step : stand.steps) steps.push_back(&step);
    const std::vector<int> classes = classRange(steps);
    const bool grouped = static_cast<int>(steps.size()) <= kMostGroupedTables;
    ChartPlan plan{
        "Diameter distribution", kDbhAxis, kTreesAxis, grouped ? ChartForm::GroupedBars : ChartForm::Lines,
        classNames(classes),     {},       {}};
    for (std::size_t i = 0; i < stand.steps.size(); ++i) {
        const StandStep& step = stand.steps[i];
        plan.series.push_back({stepLabel(step, static_cast<int>(i)), stepStyle(static_cast<int>(i)),
                               onClasses(classes, step, step.classTrees)});
    }
    return plan;
}

ChartPlan diameterBySpeciesChart(const StandHistory& stand, int stepIndex) {
    ChartPlan plan{
        "Diameter distribution by species", kDbhAxis, kTreesAxis, ChartForm::StackedBars, {}, {}, {}};
    if (stepIndex < 0 || stepIndex >= static_cast<int>(stand.steps.size())) return plan;
    const StandStep& step = stand.steps[static_cast<std::size_t>(stepIndex)];
    plan.title += ", " + stepLabel(step, stepIndex);
    const std::vector<int> classes = classRange({&step});
    plan.categories = classNames(classes);
    for (std::size_t c = 0; c < step.species.size(); ++c) {
        std::vector<double> column;
        for (const std::vector<double>& row : step.trees) column.push_back(row[c]);
        plan.series.push_back(
            {step.species[c].name, speciesStyle(step.species[c].species), onClasses(classes, step, column)});
    }
    return plan;
}

std::vector<ChartPlan> developmentCharts(const StandHistory& stand) {
    if (stand.severalEntries && everyStepHasItsAge(stand)) {
        return {
            developmentByAge(stand, "Basal area", kBasalAreaAxis,
                             [](const StandStep& s) { return s.basalArea.value_or(0.0); }),
            developmentByAge(stand, "Trees per acre", kTreesAxis,
                             [](const StandStep& s) { return s.standTrees; }),
            developmentByAge(stand, "Cubic-foot volume", kVolumeAxis,
                             [](const StandStep& s) { return s.volume.value_or(0.0); }),
        };
    }
    return {
        developmentChart(
            stand, "Basal area", kBasalAreaAxis, [](const StandStep& s) { return s.basalArea.value_or(0.0); },
            [](const StepRemoval& r) { return r.basalArea.value_or(0.0); }),
        developmentChart(
            stand, "Trees per acre", kTreesAxis, [](const StandStep& s) { return s.standTrees; },
            [](const StepRemoval& r) { return r.trees; }),
        developmentChart(
            stand, "Cubic-foot volume", kVolumeAxis,
            [](const StandStep& s) { return s.volume.value_or(0.0); },
            [](const StepRemoval& r) { return r.volume; }),
    };
}

ChartPlan speciesMixChart(const StandHistory& stand, MixMeasure measure) {
    const bool byArea = measure == MixMeasure::BasalArea;
    ChartPlan plan{byArea ? "Species mix by basal area" : "Species mix by volume",
                   kStepAxis,
                   byArea ? kBasalAreaAxis : kVolumeAxis,
                   ChartForm::StackedBars,
                   stepNames(stand),
                   {},
                   {}};
    std::map<SpeciesKey, std::vector<double>> bySpecies;
    for (std::size_t i = 0; i < stand.steps.size(); ++i) {
        const StandStep& step = stand.steps[i];
        const std::vector<double> values = byArea ? speciesBasalArea(step) : step.speciesVolume;
        for (std::size_t c = 0; c < values.size() && c < step.species.size(); ++c) {
            std::vector<double>& series = bySpecies[{step.species[c].species, step.species[c].name}];
            series.resize(stand.steps.size(), 0.0);
            series[i] = values[c];
        }
    }
    for (auto& [key, values] : bySpecies)
        plan.series.push_back({key.name, speciesStyle(key.species), std::move(values)});
    return plan;
}

std::vector<ChartPlan> chartPage(const StandHistory& stand, const ChartChoice& choice) {
    switch (choice.kind) {
    case ChartKind::DiameterDistribution:
        return {choice.step < 0 ? diameterChart(stand) : diameterBySpeciesChart(stand, choice.step)};
    case ChartKind::StandDevelopment: return developmentCharts(stand);
    case ChartKind::SpeciesMix: return {speciesMixChart(stand, choice.measure)};
    case ChartKind::Stocking: return {stockingChart(stand)};
    }
    return {};
}

}  // namespace arbex
