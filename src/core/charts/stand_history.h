// The stand as the charts show it, step by step: for every step whose stand
// table was produced, its condition, its trees per acre by DBH class and
// species, the basal area of its title, the volume of its stock table and
// what the thinning removed. Built from the steps' results alone.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/model/step_result.h"

namespace arbex {

struct SpeciesColumn {
    int species = 0;   // 1..13
    std::string name;  // as the table's heading gives it
};

// What a thinning took out of the stand, in per-acre units.
struct StepRemoval {
    double trees = 0.0;   // trees per acre
    double volume = 0.0;  // cu ft per acre
    // Title BA of the stand before minus the BA after (sq ft per acre); none
    // when the stand before is not in the history.
    std::optional<double> basalArea;
};

struct StandStep {
    StandCondition condition = StandCondition::BeforeThinning;
    int projectionYears = 0;
    std::optional<double> basalArea;  // sq ft per acre, as printed in the title

    std::vector<SpeciesColumn> species;      // in column order
    std::vector<int> dbhClasses;             // in. (1-inch classes), in row order
    std::vector<std::vector<double>> trees;  // [row][species column], trees per acre
    std::vector<double> classTrees;          // the TOTAL column per row
    std::vector<double> speciesTrees;        // the Total row per species column
    double standTrees = 0.0;

    // From the stock table of the step, when it lists the same species.
    std::optional<double> volume;       // cu ft per acre, the stock table's total
    std::vector<double> speciesVolume;  // per species column; empty without a stock table

    std::optional<StepRemoval> removal;  // set for the stand after a thinning

    // The stand's age after the step (whole years, as the tables print it);
    // none when the history was read without the stand's age.
    std::optional<int> age;
};

struct StandHistory {
    std::vector<StandStep> steps;
    bool severalEntries = false;  // a step follows a projection: a schedule
};

// One chart step per result that holds its stand table; a step of a damaged
// session that lacks it is passed over. With the stand's age now (years),
// each step knows its own.
StandHistory standHistoryOf(std::span<const StepResult> results,
                            std::optional<double> standAge = std::nullopt);

// "1. before thinning", "2. after thinning", "3. after 5 years": a name for
// step i (from 0) that is unique within the history.
std::string stepLabel(const StandStep& step, int i);

// Sq ft of basal area per tree of a 1-inch DBH class, as the stand model counts it.
double classBasalArea(int dbhClass);

// The basal area (sq ft per acre) of each species column: the species' shares
// of the basal area of its trees by DBH class, of the total that the title
// prints. A projected stand's title counts the trees' grown diameters, which
// the 1-inch classes of its table only approximate; scaled to the title, the
// species stack up to the same basal area as the stand development shows.
// Without a title BA the class sums are returned as they are.
std::vector<double> speciesBasalArea(const StandStep& step);

}  // namespace arbex
