// What one model step produced, as numbers: the record that every report of
// a document reads (summary CSV, charts, the thinning comparison, the
// inventory summary). The printed tables show the same numbers; nothing
// reads them back out of the tables' text.
//
// A step is one stand table of the history: Initialize appends the stand as
// entered, a thinning the Trees Removed table and the stand left, a
// projection the stand grown. Basal areas are square feet per acre, volumes
// cubic feet per acre, trees are trees per acre.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace arbex {

enum class StepKind { Initialize, Thin, Project };

// How the step's tables name the stand they describe.
enum class StandCondition { BeforeThinning, AfterThinning, Projected };

// A species-by-class table as printed: one row per DBH class present, one
// column per species present, the class totals and the species totals.
// Values are single precision, exactly as the table's cells hold them.
struct SpeciesClassTable {
    std::vector<int> species;               // species numbers 1..13, in column order
    std::vector<int> dbhClasses;            // 1-inch classes (in.), in row order
    std::vector<std::vector<float>> cells;  // [row][column], per acre
    std::vector<float> classTotals;         // per row: the TOTAL column
    std::vector<float> speciesTotals;       // per column: the Total row
    float total = 0.0f;                     // the stand: Total row, TOTAL column

    friend bool operator==(const SpeciesClassTable&, const SpeciesClassTable&) = default;
};

// What a thinning took out of the stand.
struct Removal {
    float trees = 0.0f;              // trees per acre, the Trees Removed total
    float volume = 0.0f;             // cu ft per acre, the Trees Removed total
    double residualBasalArea = 0.0;  // sq ft per acre the stand was reduced to

    friend bool operator==(const Removal&, const Removal&) = default;
};

// What a projection grew.
struct Growth {
    double basalAreaGrowth = 0.0;  // sq ft per acre over the period (single precision value)
    double volume = 0.0;           // cu ft per acre at the end of the period
    double volumeGrowth = 0.0;     // cu ft per acre over the period

    friend bool operator==(const Growth&, const Growth&) = default;
};

struct StepResult {
    StepKind kind = StepKind::Initialize;
    StandCondition condition = StandCondition::BeforeThinning;
    int projectionYears = 0;  // years, for a projection

    // The stand after the step: the basal area of the stand table's title
    // and the stand and stock tables. A history read from a damaged session
    // may lack any of them.
    std::optional<double> basalArea;
    std::optional<SpeciesClassTable> trees;   // trees per acre
    std::optional<SpeciesClassTable> volume;  // cu ft per acre

    std::optional<Removal> removal;  // a thinning
    std::optional<Growth> growth;    // a projection

    friend bool operator==(const StepResult&, const StepResult&) = default;
};

// True when a thinning or projection follows a projection: the history
// holds several entries of a schedule.
inline bool holdsSeveralEntries(std::span<const StepResult> steps) {
    for (std::size_t i = 1; i < steps.size(); ++i) {
        if (steps[i - 1].kind == StepKind::Project && steps[i].kind != StepKind::Initialize) return true;
    }
    return false;
}

// Where a step stands in its schedule: the stand's age after it (whole
// years) and the years projected since the stand's Initialize.
struct ScheduleAge {
    int age = 0;
    int yearsSinceStart = 0;
};

// Each step's place, counted back from the stand's age now (whole years, so
// each age is the whole age its tables print); none for the steps before
// the last Initialize, whose stand is gone.
// The years projected since the last Initialize: how much older the stand
// is than it was when it was entered.
inline int yearsProjectedSinceInitialize(std::span<const StepResult> steps) {
    int years = 0;
    for (const StepResult& step : steps) {
        if (step.kind == StepKind::Initialize) years = 0;
        if (step.kind == StepKind::Project) years += step.projectionYears;
    }
    return years;
}

inline std::vector<std::optional<ScheduleAge>> scheduleAges(std::span<const StepResult> steps, int standAge) {
    std::vector<std::optional<ScheduleAge>> ages(steps.size());
    const int yearsInAll = yearsProjectedSinceInitialize(steps);
    std::size_t first = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (steps[i].kind == StepKind::Initialize) first = i;
    }
    int years = 0;
    for (std::size_t i = first; i < steps.size(); ++i) {
        if (steps[i].kind == StepKind::Project) years += steps[i].projectionYears;
        ages[i] = ScheduleAge{standAge - yearsInAll + years, years};
    }
    return ages;
}

}  // namespace arbex
