/*
 * Tests the biomass that trees of one species and diameter add to a stand. woodyWeight gives the
 * pounds of wood in one tree, and addTreeBiomass turns that and a merchantable volume into total,
 * foliage, stem and branch tons per acre, one grid for each. A grid has a row per species, a row
 * 14 that sums them, totals by species and a grand total, and it accumulates from call to call
 * until clearBiomass empties it. Some tests reach the grids through computeTreeVolume, others call
 * addTreeBiomass with a chosen volume.
 */
#include "core/forestry/biomass.h"

#include <gtest/gtest.h>

#include "core/forestry/black_cherry_tree.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "core/forestry/volume.h"

namespace arbex {
namespace {

using testing::blackCherryTen;
using testing::kBlackCherry;

// The height of 70 just has to be above 0, since woodyWeight does not scale with it.
StandState blackCherryCell(double dbh, double trees) {
    StandState s;
    s.curSpecies = kBlackCherry;
    s.treeDbh = dbh;
    s.treeHeight = 70.0;
    s.curTrees = trees;
    s.barkType = "ob";
    return s;
}

TEST(Biomass, BlackCherryTenInchesMatchesThePublishedFigures) {
    EXPECT_NEAR(woodyWeight(10.0, kBlackCherry, 70.08), 721.6, 0.05);

    // The tree of the volume example: 14.88 cu ft outside bark to a 40 ft top.
    StandState s = blackCherryTen();
    computeTreeVolume(s);

    // For one tree the total is 721.6 x 1.053 / 2000 = 0.3799 tons, and foliage is the 0.053 share
    // of it, 0.0191. The stem is 14.88 x 30.509 / 2000 = 0.2270, and branches are the wood left
    // over, 0.3608 - 0.2270 = 0.1338.
    EXPECT_NEAR(s.totalBiomass.byCell[kBlackCherry][10], 0.37994, 0.000005);
    EXPECT_NEAR(s.foliageBiomass.byCell[kBlackCherry][10], 0.01912, 0.000005);
    EXPECT_NEAR(s.stemBiomass.byCell[kBlackCherry][10], 0.22700, 0.000005);
    EXPECT_NEAR(s.branchBiomass.byCell[kBlackCherry][10], 0.13382, 0.000005);
}

TEST(Biomass, WoodyWeightIsZeroWithoutDbhOrHeight) {
    EXPECT_EQ(woodyWeight(0.0, kBlackCherry, 70.0), 0.0);
    EXPECT_EQ(woodyWeight(10.0, kBlackCherry, 0.0), 0.0);
    EXPECT_EQ(woodyWeight(10.0, kBlackCherry, 1.0), woodyWeight(10.0, kBlackCherry, 90.0));
}

// Coefficients switch at 11 in.; the class rounds half up.
TEST(Biomass, CoefficientsAndClassAtTheirEdges) {
    struct Case {
        double dbh;
        double multiplier, exponent;  // black cherry, as fitted
        int dbhClass;
    };
    // The weight uses the exact diameter and the grid column the rounded one, so the two edges do
    // not coincide: 10.5 and 10.999 land in class 11 but still take the coefficients for trees
    // under 11 in.
    const Case cases[] = {
        {10.49, 2.02338, 1.27612, 10}, {10.5, 2.02338, 1.27612, 11}, {10.999, 2.02338, 1.27612, 11},
        {11.0, 5.2879, 1.07581, 11},   {0.4, 2.02338, 1.27612, 0},   {30.49, 5.2879, 1.07581, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dbh);
        const double expectedWeight = c.multiplier * std::pow(c.dbh * c.dbh, c.exponent);
        EXPECT_NEAR(woodyWeight(c.dbh, kBlackCherry, 60.0), expectedWeight, 1e-6 * expectedWeight);

        StandState s = blackCherryCell(c.dbh, 1.0);
        addTreeBiomass(s, 0.0);
        for (int col = 0; col < kDbhSlots; ++col) {
            if (col != c.dbhClass) {
                EXPECT_EQ(s.totalBiomass.byCell[kBlackCherry][col], 0.0) << col;
            }
        }
        const double expectedTons = expectedWeight * 1.053 / 2000.0;
        EXPECT_NEAR(s.totalBiomass.byCell[kBlackCherry][c.dbhClass], expectedTons, 1e-6 * expectedTons);
    }
}

// The column is held to 0 through 30 because it indexes the grid: 30.5 would otherwise round to
// 31, and nan has no integer value at all, so it goes to class 0.
TEST(Biomass, ClassStaysInsideTheGrid) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double dbh;
        int dbhClass;
    };
    // A projected tree can outgrow class 30; a damaged file can hold anything.
    const Case cases[] = {{30.5, 30}, {35.0, 30}, {1e300, 30}, {-3.0, 0}, {-1e300, 0}, {nan, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dbh);
        StandState s = blackCherryCell(c.dbh, 1.0);
        addTreeBiomass(s, 1.0);
        // The stem share depends only on the volume, so it shows where the cell went.
        const double stemTons = static_cast<float>(1.0 * 30.509 / 2000.0);
        EXPECT_EQ(s.stemBiomass.byCell[kBlackCherry][c.dbhClass], stemTons);
        EXPECT_EQ(s.stemBiomass.byCell[14][c.dbhClass], stemTons);
        EXPECT_EQ(s.stemBiomass.total, stemTons);
    }
}

TEST(Biomass, StemHeavierThanTheWoodyWeightLeavesNoBranches) {
    StandState s = blackCherryCell(10.0, 5.0);
    addTreeBiomass(s, 100.0);  // 1.53 tons of stem against 0.36 tons of wood
    // Branches are wood minus stem, held at 0 where that would be negative. The total is not
    // raised to match: five trees give 7.63 tons of stem against a total of 1.90, so the parts can
    // add up to more than the total.
    EXPECT_EQ(s.branchBiomass.total, 0.0);
    EXPECT_NEAR(s.stemBiomass.total, 5.0 * 100.0 * 30.509 / 2000.0, 1e-5);
    EXPECT_GT(s.stemBiomass.total + s.foliageBiomass.total, s.totalBiomass.total);
}

TEST(Biomass, NoMerchantableVolumeLeavesTheWholeWoodyWeightInBranches) {
    StandState s;
    s.curSpecies = kBlackCherry;
    s.treeDbh = 3.0;
    s.curTrees = 1.0;
    s.dominantHeight = 70.0;
    s.basalAreaFactor = kBasalAreaFactor;
    s.barkType = "ob";
    s.limitType = "d";
    s.topDiameter = 4.0;  // wider than 1.3 x 3 in.
    s.stumpHeight = 1.0;
    computeTreeVolume(s);
    ASSERT_EQ(s.merchVolume, 0.0);
    EXPECT_EQ(s.stemBiomass.total, 0.0);
    // treeHeight is read after computeTreeVolume because the test itself sets dominantHeight, not
    // the height of the tree.
    const double woody = woodyWeight(3.0, kBlackCherry, s.treeHeight);
    EXPECT_EQ(s.branchBiomass.byCell[kBlackCherry][3], static_cast<float>(woody / 2000.0));
}

TEST(Biomass, InsideBarkStemUsesTheInsideBarkDensity) {
    StandState s = blackCherryCell(10.0, 1.0);
    s.barkType = "ib";
    addTreeBiomass(s, 10.0);
    // The outside-bark density would give 10 x 30.509 / 2000 = 0.1525 tons instead of 0.1466.
    EXPECT_EQ(s.stemBiomass.total, static_cast<float>(10.0 * 29.328 / 2000.0));
}

TEST(Biomass, PerTreeAndPerAcreValuesAreSinglePrecision) {
    // 123.456 trees: the per-acre product is rounded to float before it is added.
    StandState s = blackCherryCell(10.0, 123.456);
    addTreeBiomass(s, 14.88);
    const double woody = woodyWeight(10.0, kBlackCherry, 70.0);
    // Widening a float constant to double keeps its rounding error. The exact comparisons below
    // need that, as a plain 1.053 is a slightly different number.
    const double multiplier = 1.053f;  // the stored single-precision constants
    const double density = 30.509f;
    const float totalPerTree = static_cast<float>(woody * multiplier / 2000.0);
    const float foliagePerTree = static_cast<float>(woody * multiplier / 2000.0 - woody / 2000.0);
    const float stemPerTree = static_cast<float>(14.88 * density / 2000.0);
    const float totalPerAcre = static_cast<float>(totalPerTree * 123.456);
    const float stemPerAcre = static_cast<float>(stemPerTree * 123.456);
    EXPECT_EQ(s.totalBiomass.byCell[kBlackCherry][10], totalPerAcre);
    EXPECT_EQ(s.stemBiomass.byCell[kBlackCherry][10], stemPerAcre);
    EXPECT_EQ(s.foliageBiomass.byCell[kBlackCherry][10], static_cast<float>(foliagePerTree * 123.456));
    // The double product differs from what was stored, so the rounding shows.
    EXPECT_NE(s.totalBiomass.byCell[kBlackCherry][10], woody * 1.053 / 2000.0 * 123.456);

    // A second cell of the same class: the grid sums the float values in double.
    s.curSpecies = 2;
    s.curTrees = 7.3;
    addTreeBiomass(s, 14.88);
    const float oakStem = static_cast<float>(static_cast<float>(14.88 * double{35.97f} / 2000.0) * 7.3);
    EXPECT_EQ(s.stemBiomass.byCell[2][10], oakStem);
    EXPECT_EQ(s.stemBiomass.byCell[14][10], static_cast<double>(stemPerAcre) + oakStem);
    EXPECT_EQ(s.stemBiomass.bySpecies[kBlackCherry], stemPerAcre);
    EXPECT_EQ(s.stemBiomass.bySpecies[2], oakStem);
    EXPECT_EQ(s.stemBiomass.total, static_cast<double>(stemPerAcre) + oakStem);
}

TEST(Biomass, GridRowsSumToTheSpeciesTotals) {
    StandState s;
    s.barkType = "ob";
    s.treeHeight = 60.0;
    // Species 1 occurs in two classes and class 14 in two species, so the sums along a row and
    // down a column both have more than one cell to add.
    const struct {
        int species;
        double dbh, trees, merch;
    } cells[] = {{1, 6.0, 40.0, 2.0}, {1, 14.0, 12.5, 30.0}, {4, 14.0, 8.0, 25.0}, {13, 22.0, 3.0, 90.0}};
    for (const auto& c : cells) {
        s.curSpecies = c.species;
        s.treeDbh = c.dbh;
        s.curTrees = c.trees;
        addTreeBiomass(s, c.merch);
    }
    for (const BiomassGrid* g : {&s.totalBiomass, &s.foliageBiomass, &s.branchBiomass, &s.stemBiomass}) {
        double allSpecies = 0.0;
        for (int sp = 1; sp <= kSpeciesCount; ++sp) {
            double row = 0.0;
            for (int c = 0; c < kDbhSlots; ++c) row += g->byCell[sp][c];
            EXPECT_NEAR(g->bySpecies[sp], row, 1e-12);
            allSpecies += g->bySpecies[sp];
        }
        double classSums = 0.0;
        for (int c = 0; c < kDbhSlots; ++c) classSums += g->byCell[14][c];
        // The sums add the same values in different orders, so they may differ in the last bits of
        // a double.
        EXPECT_NEAR(g->total, allSpecies, 1e-12);
        EXPECT_NEAR(g->total, classSums, 1e-12);
        for (int c = 0; c < kDbhSlots; ++c) EXPECT_EQ(g->byCell[0][c], 0.0);
        EXPECT_GT(g->total, 0.0);
    }

    // addTreeBiomass adds to what the grids hold, so computing a stand again without clearing
    // would count its trees twice.
    clearBiomass(s);
    for (const BiomassGrid* g : {&s.totalBiomass, &s.foliageBiomass, &s.branchBiomass, &s.stemBiomass}) {
        EXPECT_EQ(g->total, 0.0);
        for (int c = 0; c < kDbhSlots; ++c) EXPECT_EQ(g->byCell[14][c], 0.0);
        for (int sp = 0; sp < kSpeciesSlots; ++sp) EXPECT_EQ(g->bySpecies[sp], 0.0);
    }
}

TEST(Biomass, RefusesASpeciesNumberOutsideTheTable) {
    // Species run from 1 to 13, so 0 and 14 are the nearest numbers outside. The grids do have a
    // row 14, but it holds the sum over species and has no coefficients.
    EXPECT_THROW(woodyWeight(10.0, 0, 70.0), std::out_of_range);
    EXPECT_THROW(woodyWeight(10.0, 14, 70.0), std::out_of_range);
    StandState s = blackCherryCell(10.0, 1.0);
    s.curSpecies = 99;
    EXPECT_THROW(addTreeBiomass(s, 1.0), std::out_of_range);
}

}  // namespace
}  // namespace arbex
