// The stand as the document's tables describe it, step by step: for every
// stand table in the history its condition, its trees per acre by DBH class
// and species, the basal area printed in its title, the volume of the stock
// table that follows it and what the thinning before it removed. Everything
// is read from the tables alone, so a reopened session gives the same numbers.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace arbex {

struct TableHistory;

enum class TableCondition { BeforeThinning, AfterThinning, Projected, Unstated };

struct SpeciesColumn {
    int species = 0;   // 1..13; 0 for a heading that names no known species
    std::string name;  // as the heading gives it
};

// The Trees Removed table of a thinning, in per-acre units.
struct TableRemoval {
    double trees = 0.0;   // trees per acre
    double volume = 0.0;  // cu ft per acre
    // Title BA of the stand before minus the BA after (sq ft per acre); none
    // when the stand before is not in the history.
    std::optional<double> basalArea;
};

struct StandStep {
    int tableIndex = 0;  // history slot of the stand table
    TableCondition condition = TableCondition::Unstated;
    int projectionYears = 0;
    std::optional<double> basalArea;  // sq ft per acre, as printed in the title

    std::vector<SpeciesColumn> species;      // in column order
    std::vector<int> dbhClasses;             // in. (1-inch classes), in row order
    std::vector<std::vector<double>> trees;  // [row][species column], trees per acre
    std::vector<double> classTrees;          // the TOTAL column per row
    std::vector<double> speciesTrees;        // the Total row per species column
    double standTrees = 0.0;

    // From the stock table right after the stand table, when there is one.
    std::optional<double> volume;       // cu ft per acre, the stock table's total
    std::vector<double> speciesVolume;  // per species column; empty without a stock table

    std::optional<TableRemoval> removal;  // set for the stand table after a thinning
};

struct StandHistory {
    std::vector<StandStep> steps;
};

// Reads tables 0 to lastTable. Tables that do not have the shape of a stand,
// stock or Trees Removed table (a damaged session) are passed over.
StandHistory readStandHistory(const TableHistory& history);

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
