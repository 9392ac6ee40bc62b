// A tree list turned into a stand table: each tree record's trees per acre
// from the plot design it was measured on, summed per species and 1-inch DBH
// class and held to hundredths as the Initialize dialog and the stand table
// file hold them.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/forestry/species_table.h"

namespace arbex {

// The plot design of a stand in the FVS input convention. Defaults stand
// for a value the inventory leaves out (see plotDesignDefaults in the manual).
struct PlotDesign {
    // Above 0: the factor of the prism (sq ft per acre per tree counted);
    // below 0: a fixed plot of 1/|factor| acre. Never 0.
    double basalAreaFactor = 40.0;
    double smallPlotSize = 300.0;  // the small-tree plot is 1/smallPlotSize acre; above 0
    double breakDbh = 5.0;         // in.; smaller trees were counted on the small-tree plot
    double plots = 1.0;            // plots of the stand, stocked or not; above 0
    double nonstockedPlots = 0.0;  // plots that held no tree; 0 to plots
    // Percent of the stand stocked, above 0 and at most 100; when given it
    // replaces the share of stocked plots.
    std::optional<double> stockedPercent;
};

// Constant of basal area: sq ft of a tree of D in. is kBasalAreaConstant * D^2.
inline constexpr double kBasalAreaConstant = 0.005454154;

// The share of the stand the plots stand for: stockedPercent / 100, or the
// share of stocked plots.
double stockedShare(const PlotDesign& design);

// Trees per acre that `count` trees of `dbh` in. on the stand's plots stand
// for, the stocked share applied.
double recordTreesPerAcre(const PlotDesign& design, double count, double dbh);

// The 1-inch class of a diameter: class k holds k - 0.5 <= D < k + 0.5.
// 0 for a diameter below class 1; trees above the last class are held in it,
// as projected trees that grow past it are.
int dbhClassOf(double dbh);

// A stand table entry: trees per acre as "%.2f" text.
struct TallyEntry {
    int species = 0;
    int dbhClass = 0;
    std::string treesText;
};

// What a stand's tree list left out or changed on its way into the table.
struct TallyCounts {
    int belowFirstClass = 0;  // records of trees below class 1, left out
    double belowFirstClassTrees = 0.0;
    int aboveLastClass = 0;         // records of trees above class 30, held in class 30
    double unknownCodeTrees = 0.0;  // trees per acre of unknown species codes, taken as "other"
    int cellsBelowHundredth = 0;    // species and class sums that round to 0.00, left out
};

class TreeTally {
public:
    // One live tree record: its trees per acre, species (1..13) and diameter (in.).
    void add(double treesPerAcre, int species, double dbh, bool unknownCode);

    // The entries, class by class and species by species within a class, as
    // the stand table file lists them; sums that round to 0.00 left out.
    std::vector<TallyEntry> entries();
    const TallyCounts& counts() const { return counts_; }

private:
    std::array<std::array<double, kDbhSlots>, kSpeciesSlots> trees_{};
    TallyCounts counts_;
};

}  // namespace arbex
