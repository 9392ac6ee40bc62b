// Tree records into a stand table: the plot design's three ways of counting
// trees, worked by hand, the stocked share, the 1-inch classes at their
// edges, the species codes of the three systems, and the sums held to
// hundredths as the stand table file holds them.
#include "core/model/tree_tally.h"

#include <gtest/gtest.h>

#include "core/forestry/species_codes.h"

namespace arbex {
namespace {

TEST(TreeTally, EachPlotDesignBranchGivesTheTreesPerAcreWorkedByHand) {
    PlotDesign prism;
    prism.basalAreaFactor = 10.0;
    prism.breakDbh = 5.0;
    prism.plots = 5.0;
    // 1 tree of 10 in. on a BAF 10 prism, 5 plots: 10 / (0.005454154 * 10^2) / 5.
    EXPECT_NEAR(recordTreesPerAcre(prism, 1.0, 10.0), 3.66693, 1e-5);
    // At the break DBH a tree is a prism tree; below it, on the small plot.
    EXPECT_NEAR(recordTreesPerAcre(prism, 1.0, 5.0), 10.0 / (kBasalAreaConstant * 25.0) / 5.0, 1e-9);

    PlotDesign fixed;
    fixed.basalAreaFactor = -24.0;  // 1/24 acre plots
    fixed.plots = 4.0;
    EXPECT_DOUBLE_EQ(recordTreesPerAcre(fixed, 2.0, 12.0), 12.0);  // 2 * 24 / 4

    PlotDesign small;
    small.smallPlotSize = 300.0;
    small.breakDbh = 5.0;
    small.plots = 10.0;
    EXPECT_DOUBLE_EQ(recordTreesPerAcre(small, 1.0, 3.0), 30.0);  // 1 * 300 / 10
    EXPECT_DOUBLE_EQ(recordTreesPerAcre(small, 1.0, 4.99), 30.0);

    // One of 4 plots held no tree: the plots stand for 3/4 of the stand.
    prism.plots = 4.0;
    prism.nonstockedPlots = 1.0;
    EXPECT_DOUBLE_EQ(stockedShare(prism), 0.75);
    EXPECT_NEAR(recordTreesPerAcre(prism, 1.0, 10.0), 10.0 / 0.5454154 / 4.0 * 0.75, 1e-9);
    // A stocked percent replaces the plots' share.
    prism.stockedPercent = 80.0;
    EXPECT_DOUBLE_EQ(stockedShare(prism), 0.8);
}

TEST(TreeTally, ClassKHoldsDiametersFromKLessAHalfToBelowKAndAHalf) {
    struct Case {
        double dbh;
        int dbhClass;
    };
    const Case cases[] = {{0.0, 0},    {0.49, 0},  {0.5, 1},    {1.49, 1},  {1.5, 2},  {9.5, 10},
                          {10.49, 10}, {29.5, 30}, {30.49, 30}, {30.5, 30}, {44.0, 30}};
    for (const Case& c : cases) EXPECT_EQ(dbhClassOf(c.dbh), c.dbhClass) << c.dbh;
}

TEST(TreeTally, SumsAreHeldToHundredthsClassByClassAndOutOfClassTreesCounted) {
    TreeTally tally;
    tally.add(10.004, 2, 10.2, false);
    tally.add(10.004, 2, 9.6, false);  // same class and species: 20.008 -> 20.01
    tally.add(5.0, 13, 3.0, true);     // unknown code: "other", counted
    tally.add(7.0, 4, 0.3, false);     // below class 1: left out, counted
    tally.add(1.0, 1, 33.0, false);    // above class 30: held in it, counted
    tally.add(0.004, 12, 6.0, false);  // rounds to 0.00: no entry
    const auto entries = tally.entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].dbhClass, 3);
    EXPECT_EQ(entries[0].species, 13);
    EXPECT_EQ(entries[0].treesText, "5.00");
    EXPECT_EQ(entries[1].dbhClass, 10);
    EXPECT_EQ(entries[1].treesText, "20.01");
    EXPECT_EQ(entries[2].dbhClass, 30);
    EXPECT_EQ(entries[2].treesText, "1.00");
    const TallyCounts& counts = tally.counts();
    EXPECT_EQ(counts.belowFirstClass, 1);
    EXPECT_DOUBLE_EQ(counts.belowFirstClassTrees, 7.0);
    EXPECT_EQ(counts.aboveLastClass, 1);
    EXPECT_DOUBLE_EQ(counts.unknownCodeTrees, 5.0);
    EXPECT_EQ(counts.cellsBelowHundredth, 1);
}

TEST(SpeciesCodes, EachSystemMapsOntoTheThirteenSpeciesCaseNotCounting) {
    using S = SpeciesCodeSystem;
    struct Case {
        const char* code;
        int species;
        S system;
    };
    const Case cases[] = {
        {"762", 1, S::Fia},
        {"0762", 1, S::Fia},
        {"bc", 1, S::FvsAlpha},
        {"PrSe2", 1, S::Plants},
        {"833", 2, S::Fia},
        {"RO", 2, S::FvsAlpha},
        {"quru", 2, S::Plants},
        {"802", 3, S::Fia},
        {"621", 4, S::Fia},
        {"LITU", 4, S::Plants},
        {"837", 5, S::Fia},
        {"650", 6, S::Fia},
        {"658", 6, S::Fia},
        {"ct", 6, S::FvsAlpha},
        {"MAGNO", 6, S::Plants},
        {"MAMA2", 6, S::Plants},
        {"901", 7, S::Fia},
        {"BK", 7, S::FvsAlpha},
        {"952", 8, S::Fia},
        {"TIAMH", 8, S::Plants},
        {"370", 9, S::Fia},
        {"379", 9, S::Fia},
        {"GB", 9, S::FvsAlpha},
        {"bepa", 9, S::Plants},
        {"832", 10, S::Fia},
        {"QUMO4", 10, S::Plants},
        {"806", 11, S::Fia},
        {"SO", 11, S::FvsAlpha},
        {" 316 ", 12, S::Fia},
        {"ACRU", 12, S::Plants},
        // Valid codes of species the table does not name.
        {"129", 13, S::Fia},
        {"369", 13, S::Fia},
        {"659", 13, S::Fia},
        {"WP", 13, S::FvsAlpha},
        {"PIST", 13, S::Plants},
        {"2TREE", 13, S::Plants},
        // No system's.
        {"", 13, S::None},
        {"1000", 13, S::None},
        {"0", 13, S::None},
        {"R", 13, S::None},
        {"QU-RU", 13, S::None},
        {"ACRU1234", 13, S::None},
    };
    for (const Case& c : cases) {
        const SpeciesCodeMatch match = speciesOfCode(c.code);
        EXPECT_EQ(match.species, c.species) << '"' << c.code << '"';
        EXPECT_EQ(match.system, c.system) << '"' << c.code << '"';
        EXPECT_EQ(match.unknown(), c.system == S::None) << '"' << c.code << '"';
    }
}

}  // namespace
}  // namespace arbex
