#include "core/forestry/stand_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>

namespace arbex {
namespace {

struct Cell {
    int species;
    int dbhClass;
    double trees;   // per acre
    double volume;  // cu ft per acre
};

// A stand as Initialize leaves it before the sums: cells filled, ranges
// widened, presence flags and sums as the test wants them.
std::unique_ptr<StandState> standWith(std::initializer_list<Cell> cells) {
    auto s = std::make_unique<StandState>();
    s->basalAreaFactor = kBasalAreaFactor;
    s->minDbh = 31;
    s->maxDbh = 0;
    s->minSpecies = 14;
    s->maxSpecies = 0;
    for (const Cell& c : cells) {
        s->treesPerAcre[c.species][c.dbhClass] = c.trees;
        s->classVolume[c.species][c.dbhClass] = c.volume;
        s->minDbh = std::min(s->minDbh, c.dbhClass);
        s->maxDbh = std::max(s->maxDbh, c.dbhClass);
        s->minSpecies = std::min(s->minSpecies, c.species);
        s->maxSpecies = std::max(s->maxSpecies, c.species);
    }
    return s;
}

// Checks the invariants against the grid itself.
void expectInvariants(const StandState& s) {
    double volumeByClassSum = 0.0;
    double volumeBySpeciesSum = 0.0;
    float allTrees = 0.0f;
    int speciesWithTrees = 0;
    for (int sp = 1; sp <= kSpeciesCount; ++sp) {
        float rowTrees = 0.0f;
        bool present = false;
        for (int c = 0; c < kDbhSlots; ++c) {
            rowTrees = static_cast<float>(rowTrees + s.treesPerAcre[sp][c]);
            present = present || s.treesPerAcre[sp][c] > 0.0;
            if (s.treesPerAcre[sp][c] == 0.0) {
                EXPECT_EQ(s.classVolume[sp][c], 0.0) << sp << " " << c;
            }
        }
        if (sp >= s.minSpecies && sp <= s.maxSpecies) {
            EXPECT_FLOAT_EQ(s.treesBySpecies[sp], rowTrees) << sp;
        }
        EXPECT_EQ(s.speciesPresent[sp], present ? 1 : 0) << sp;
        speciesWithTrees += present ? 1 : 0;
        volumeBySpeciesSum += s.volumeBySpecies[sp];
    }
    for (int c = 0; c < kDbhSlots; ++c) {
        float columnTrees = 0.0f;
        bool present = false;
        for (int sp = 1; sp <= kSpeciesCount; ++sp) {
            columnTrees = static_cast<float>(columnTrees + s.treesPerAcre[sp][c]);
            present = present || s.treesPerAcre[sp][c] > 0.0;
        }
        if (c >= s.minDbh && c <= s.maxDbh) {
            EXPECT_FLOAT_EQ(s.treesByDbh[c], columnTrees) << c;
            EXPECT_EQ(s.dbhPresent[c], present ? 1 : 0) << c;
        }
        allTrees = static_cast<float>(allTrees + columnTrees);
        volumeByClassSum += s.volumeByDbh[c];
    }
    EXPECT_FLOAT_EQ(s.standTrees, allTrees);
    EXPECT_EQ(s.speciesCount, speciesWithTrees);
    EXPECT_NEAR(s.standVolume, volumeByClassSum, 1e-9);
    EXPECT_NEAR(s.standVolume, volumeBySpeciesSum, 1e-9);
}

TEST(SummarizeStand, OneSpeciesInOneClass) {
    auto s = standWith({{3, 12, 50.0, 410.5}});
    summarizeStand(*s);
    expectInvariants(*s);
    EXPECT_EQ(s->minSpecies, s->maxSpecies);
    EXPECT_EQ(s->minDbh, s->maxDbh);
    EXPECT_EQ(s->speciesCount, 1);
    EXPECT_DOUBLE_EQ(s->basalArea, 12 * 12 * 0.005454 * 50.0);
    EXPECT_EQ(s->standTrees, 50.0f);
    EXPECT_EQ(s->standVolume, 410.5);
    EXPECT_EQ(s->treesTally, 50.0f);
}

TEST(SummarizeStand, MixedStandKeepsEveryInvariant) {
    auto s = standWith({{1, 8, 40.25, 120.0},
                        {1, 14, 12.5, 300.0},
                        {4, 14, 8.0, 260.0},
                        {4, 20, 2.2, 180.0},
                        {12, 6, 95.1, 40.0}});
    summarizeStand(*s);
    expectInvariants(*s);
    EXPECT_EQ(s->speciesCount, 3);
    EXPECT_EQ(s->dbhPresent[7], 0);
    EXPECT_NEAR(s->basalArea, 0.005454 * (64 * 40.25 + 196 * 12.5 + 196 * 8.0 + 400 * 2.2 + 36 * 95.1), 1e-9);
    EXPECT_EQ(s->basalAreaRemoved, 0.0);
}

TEST(SummarizeStand, CellEmptiedByThinningDropsOutOfEverything) {
    auto s = standWith({{2, 10, 30.0, 150.0}, {5, 10, 20.0, 90.0}, {5, 16, 6.0, 110.0}});
    summarizeStand(*s);
    ASSERT_EQ(s->speciesCount, 2);

    s->treesPerAcre[2][10] = 0.0;  // the only oak cell is cut
    summarizeStand(*s);
    expectInvariants(*s);
    EXPECT_EQ(s->speciesPresent[2], 0);
    EXPECT_EQ(s->speciesCount, 1);
    EXPECT_EQ(s->classVolume[2][10], 0.0);
    EXPECT_EQ(s->standVolume, 200.0);
    EXPECT_EQ(s->dbhPresent[10], 1);  // black oak still holds class 10

    s->treesPerAcre[5][16] = 0.0;
    summarizeStand(*s);
    expectInvariants(*s);
    EXPECT_EQ(s->dbhPresent[16], 0);
    EXPECT_EQ(s->speciesCount, 1);
}

TEST(SummarizeStand, AfterProjectionKeepsVolumeSumsAndRecountsTrees) {
    auto s = standWith({{1, 10, 30.0, 150.0}, {3, 12, 20.0, 90.0}});
    s->projected = 1;
    // The projection has already accumulated these.
    s->volumeByDbh[10] = 777.0;
    s->volumeBySpecies[1] = 555.0;
    s->standVolume = 999.0;
    s->treesByDbh[10] = 1234.0f;
    s->standTrees = 4321.0f;
    summarizeStand(*s);
    EXPECT_EQ(s->volumeByDbh[10], 777.0);
    EXPECT_EQ(s->volumeBySpecies[1], 555.0);
    EXPECT_EQ(s->standVolume, 999.0);
    EXPECT_EQ(s->treesByDbh[10], 30.0f);
    EXPECT_EQ(s->standTrees, 50.0f);
    EXPECT_EQ(s->speciesCount, 2);
}

TEST(SummarizeStand, TreeSumsAreSinglePrecision) {
    auto s = standWith({{1, 10, 0.1, 1.0}, {2, 10, 0.2, 1.0}, {3, 10, 0.3, 1.0}});
    summarizeStand(*s);
    float expected = 0.0f;
    for (double t : {0.1, 0.2, 0.3}) expected = static_cast<float>(expected + t);
    EXPECT_EQ(s->treesByDbh[10], expected);
    EXPECT_EQ(s->standTrees, expected);
}

TEST(SummarizeStand, RangesFromADamagedFileStayInsideTheArrays) {
    auto s = standWith({{1, 10, 30.0, 150.0}});
    s->minDbh = -7;
    s->maxDbh = 400;
    s->minSpecies = -2;
    s->maxSpecies = 99;
    summarizeStand(*s);
    EXPECT_EQ(s->standTrees, 30.0f);
    EXPECT_EQ(s->speciesCount, 1);
}

TEST(ClearStand, ZeroesGridsAndBiomassButLeavesScalars) {
    auto s = standWith({{1, 10, 30.0, 150.0}});
    summarizeStand(*s);
    s->treesRemoved[1][10] = 4;
    s->volumeRemoved[1][10] = 12.0;
    s->projectedTrees[1][10] = 28.0f;
    s->totalBiomass.byCell[1][10] = 3.0;
    s->stemBiomass.total = 2.0;
    clearStand(*s);
    EXPECT_EQ(s->treesPerAcre[1][10], 0.0);
    EXPECT_EQ(s->classVolume[1][10], 0.0);
    EXPECT_EQ(s->treesRemoved[1][10], 0);
    EXPECT_EQ(s->volumeRemoved[1][10], 0.0);
    EXPECT_EQ(s->projectedTrees[1][10], 0.0f);
    EXPECT_EQ(s->treesByDbh[10], 0.0f);
    EXPECT_EQ(s->volumeByDbh[10], 0.0);
    EXPECT_EQ(s->speciesPresent[1], 0);
    EXPECT_EQ(s->dbhPresent[10], 0);
    EXPECT_EQ(s->totalBiomass.byCell[1][10], 0.0);
    EXPECT_EQ(s->stemBiomass.total, 0.0);
    // Initialize resets these itself.
    EXPECT_EQ(s->standTrees, 30.0f);
    EXPECT_EQ(s->speciesCount, 1);
    EXPECT_EQ(s->maxDbh, 10);
}

}  // namespace
}  // namespace arbex
