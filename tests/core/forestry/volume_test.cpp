#include "core/forestry/volume.h"

#include <gtest/gtest.h>

#include "core/forestry/black_cherry_tree.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <future>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>

namespace arbex {
namespace {

using testing::blackCherryTen;
using testing::kBlackCherry;

// Share of black cherry stem volume below h, written out from the fitted
// coefficients (a = -1.9213, b = 0.875, stored in single precision) rather
// than through the code's tables.
double blackCherryShareBelow(double treeHeight, double h) {
    const double a = -1.9213f;
    const double b = 0.875f;
    return 1.0 - std::exp(a * std::pow(h / (treeHeight - h), b));
}

TEST(TreeVolume, BlackCherryTenInchesMatchesThePublishedFigures) {
    StandState s = blackCherryTen();
    computeTreeVolume(s);
    EXPECT_NEAR(s.treeHeight, 70.08, 0.005);
    EXPECT_NEAR(s.stemVolume, 17.13, 0.005);
    EXPECT_NEAR(s.merchVolume, 14.88, 0.005);
    EXPECT_NEAR(s.cellVolume, 14.88, 0.005);
    EXPECT_EQ(s.barkFactor, 1.0);
    EXPECT_EQ(s.topHeight, 40.0);  // a top-height limit leaves it alone

    s.barkType = "ib";
    computeTreeVolume(s);
    EXPECT_NEAR(s.cellVolume, 13.12, 0.005);
    EXPECT_NEAR(s.merchVolume, 14.88, 0.005);  // merchVolume stays outside bark
    EXPECT_EQ(s.barkFactor, 0.939);
}

TEST(TreeVolume, FirstTrialOfTheTopDiameterSearchIsHalfTheTreeHeight) {
    StandState s = blackCherryTen();
    computeTreeVolume(s);
    const double height = s.treeHeight;
    EXPECT_NEAR(height * 0.5, 35.04, 0.005);
    EXPECT_NEAR(stemDiameterAt(-1.9213, 0.875, 10.0, height, height * 0.5), 5.77, 0.005);

    // A top diameter the first trial already meets ends the search there.
    s.limitType = "d";
    s.topDiameter = 5.77;
    computeTreeVolume(s);
    EXPECT_EQ(s.topHeight, height * 0.5);
    EXPECT_NEAR(s.searchDiameter, 5.77, 0.005);
    EXPECT_EQ(s.searchLow, 0.0);
    EXPECT_EQ(s.searchHigh, height);
}

TEST(TreeVolume, DiameterCurveKeepsTheUnscaledBreastHeightTerm) {
    // With a x (4.5 / (H - 4.5))^b in the exponent d(4.5) would equal the DBH;
    // the fitted curve subtracts the term without a, so it does not.
    const double height = 70.0;
    const double d = stemDiameterAt(-1.9213, 0.875, 10.0, height, 4.5);
    const double u = std::pow(4.5 / (height - 4.5), 0.875);
    EXPECT_NEAR(d, 10.0 * std::sqrt(std::exp(-1.9213 * u - u)), 1e-12);
    EXPECT_GT(std::fabs(d - 10.0), 1.0);
}

TEST(TreeVolume, TopDiameterSearchEndsWithinToleranceAndCutsThere) {
    StandState s = blackCherryTen();
    s.limitType = "d";
    s.topDiameter = 4.0;
    computeTreeVolume(s);
    EXPECT_LT(std::fabs(s.searchDiameter - 4.0), 0.05);
    EXPECT_GT(s.topHeight, 35.04);
    EXPECT_LT(s.topHeight, s.treeHeight);
    EXPECT_LE(s.searchLow, s.topHeight);
    EXPECT_GE(s.searchHigh, s.topHeight);
    EXPECT_EQ(s.searchDiameter, stemDiameterAt(s.ratioA, s.ratioB, 10.0, s.treeHeight, s.topHeight));
    const double expected = s.stemVolume * (blackCherryShareBelow(s.treeHeight, s.topHeight) -
                                            blackCherryShareBelow(s.treeHeight, 1.0));
    EXPECT_NEAR(s.merchVolume, expected, 1e-9);
}

// The merchantable rules and the stump, as relations to the whole stem V.
struct RuleCase {
    friend void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

    const char* name;
    const char* limitType;
    double dbh;          // in.
    double topDiameter;  // in.
    double topHeight;    // ft, before the call
    double stumpHeight;  // ft
    enum Expect { WholeStem, WholeStemLessStump, Zero } expect;
};

class MerchantableRules : public ::testing::TestWithParam<RuleCase> {};

TEST_P(MerchantableRules, GiveTheExpectedShareOfTheStem) {
    const RuleCase& c = GetParam();
    StandState s = blackCherryTen();
    s.limitType = c.limitType;
    s.treeDbh = c.dbh;
    s.topDiameter = c.topDiameter;
    s.topHeight = c.topHeight;
    s.stumpHeight = c.stumpHeight;
    s.curTrees = 2.0;
    computeTreeVolume(s);

    double expected = 0.0;
    if (c.expect == RuleCase::WholeStem) expected = s.stemVolume;
    if (c.expect == RuleCase::WholeStemLessStump) {
        expected = s.stemVolume * (1.0 - blackCherryShareBelow(s.treeHeight, c.stumpHeight));
    }
    EXPECT_GT(s.stemVolume, 0.0);
    EXPECT_NEAR(s.merchVolume, expected, 1e-9 * s.stemVolume);
    EXPECT_NEAR(s.cellVolume, 2.0 * expected, 2e-9 * s.stemVolume);
    if (std::string(c.limitType) == "h") {
        EXPECT_EQ(s.topHeight, c.topHeight);
    }
}

INSTANTIATE_TEST_SUITE_P(
    TreeVolume, MerchantableRules,
    ::testing::Values(
        RuleCase{"TopDiameterZeroNoStump", "d", 10.0, 0.0, 40.0, 0.0, RuleCase::WholeStem},
        RuleCase{"TopDiameterZeroLessStump", "d", 10.0, 0.0, 40.0, 1.0, RuleCase::WholeStemLessStump},
        RuleCase{"TopDiameterAboveOnePointThreeDbh", "d", 3.0, 4.0, 55.0, 1.0, RuleCase::Zero},
        RuleCase{"TopHeightAboveTree", "h", 10.0, 4.0, 200.0, 1.0, RuleCase::WholeStemLessStump},
        RuleCase{"TopHeightJustAboveTreeNoStump", "h", 10.0, 4.0, 70.1, 0.0, RuleCase::WholeStem},
        RuleCase{"TreeShorterThanStump", "h", 10.0, 4.0, 40.0, 80.0, RuleCase::Zero},
        RuleCase{"TreeShorterThanStumpByDiameter", "d", 10.0, 4.0, 40.0, 80.0, RuleCase::Zero},
        RuleCase{"LowTopBelowStump", "h", 10.0, 4.0, 0.5, 1.0, RuleCase::Zero}),
    [](const ::testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

TEST(TreeVolume, TooThinForTheTopDiameterLeavesTopHeightAlone) {
    StandState s = blackCherryTen();
    s.limitType = "d";
    s.treeDbh = 3.0;
    s.topDiameter = 4.0;  // 1.3 x 3 = 3.9 < 4
    s.topHeight = 55.0;
    computeTreeVolume(s);
    EXPECT_EQ(s.merchVolume, 0.0);
    EXPECT_EQ(s.cellVolume, 0.0);
    EXPECT_EQ(s.topHeight, 55.0);
}

TEST(TreeVolume, InsideBarkIsTheSquaredBarkRatioOfOutsideBark) {
    for (const char* limit : {"h", "d"}) {
        StandState ob = blackCherryTen();
        ob.limitType = limit;
        ob.curTrees = 37.5;
        ob.secondTrees = 4.0;
        StandState ib = ob;
        ib.barkType = "ib";
        computeTreeVolume(ob);
        computeTreeVolume(ib);
        SCOPED_TRACE(limit);
        EXPECT_GT(ob.cellVolume, 0.0);
        EXPECT_NEAR(ib.cellVolume, 0.939 * 0.939 * ob.cellVolume, 1e-9);
        EXPECT_NEAR(ib.secondCellVolume, 0.939 * 0.939 * ob.secondCellVolume, 1e-9);
        EXPECT_EQ(ib.merchVolume, ob.merchVolume);
        EXPECT_EQ(ib.topHeight, ob.topHeight);  // the search works outside bark
    }
}

TEST(TreeVolume, NoTreesLeftStillDescribesTheTreeAndTheRemovedOnes) {
    StandState s = blackCherryTen();
    s.curTrees = 0.0;
    s.secondTrees = 3.0;
    computeTreeVolume(s);
    EXPECT_NEAR(s.treeHeight, 70.08, 0.005);
    EXPECT_NEAR(s.merchVolume, 14.88, 0.005);
    EXPECT_EQ(s.cellVolume, 0.0);
    EXPECT_EQ(s.secondCellVolume, 3.0 * s.merchVolume);
    EXPECT_EQ(s.totalBiomass.total, 0.0);  // zero trees add zero tons
}

TEST(TreeVolume, AddsTheCellBiomassFromTheBarkTypeVolume) {
    StandState s = blackCherryTen();
    s.barkType = "ib";
    s.curTrees = 1.0;
    computeTreeVolume(s);
    // ib density of black cherry, 29.328 lb per cu ft, on the ib volume.
    const double stemTons = 0.939 * 0.939 * s.merchVolume * 29.328 / 2000.0;
    EXPECT_NEAR(s.stemBiomass.byCell[kBlackCherry][10], stemTons, 1e-6);
    EXPECT_GT(s.totalBiomass.byCell[kBlackCherry][10], 0.0);
}

TEST(TreeVolume, RefusesASpeciesNumberOutsideTheTable) {
    for (int species : {0, 14, -1}) {
        StandState s = blackCherryTen();
        s.curSpecies = species;
        EXPECT_THROW(computeTreeVolume(s), std::out_of_range) << species;
    }
}

// Runs the call on another thread; an endless search fails the test and
// aborts, since a running thread cannot be taken back.
void finishesWithinSeconds(StandState& s, int seconds) {
    auto done = std::async(std::launch::async, [&s] { computeTreeVolume(s); });
    if (done.wait_for(std::chrono::seconds(seconds)) != std::future_status::ready) {
        ADD_FAILURE() << "the top-diameter search did not end";
        std::abort();
    }
    done.get();
}

TEST(TreeVolume, TopDiameterSearchAlwaysEnds) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        double dbh, dominantHeight, topDiameter;
    };
    const Case cases[] = {
        {"diameter too steep to meet within tolerance", 1e16, 70.0, 0.3e16},
        {"huge dominant height", 10.0, 1e300, 4.0},
        {"huge DBH", 1e300, 70.0, 4.0},
        {"top diameter not a number", 10.0, 70.0, nan},
        {"dominant height not a number", 10.0, nan, 4.0},
        {"top diameter met only near the ground", 10.0, 70.0, 12.99},
        {"zero dominant height", 10.0, 0.0, 4.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StandState s = blackCherryTen();
        s.limitType = "d";
        s.treeDbh = c.dbh;
        s.dominantHeight = c.dominantHeight;
        s.topDiameter = c.topDiameter;
        finishesWithinSeconds(s, 10);
        // Inputs this far outside the fitted range may leave no number, but
        // never a negative volume.
        EXPECT_TRUE(std::isnan(s.merchVolume) || s.merchVolume >= 0.0) << s.merchVolume;
    }
}

TEST(TreeVolume, SearchStopsWhenTheIntervalCannotShrink) {
    // At this DBH one step of the last bit of h moves d(h) by more than the
    // tolerance, so only the exhausted interval can end the search.
    StandState s = blackCherryTen();
    s.limitType = "d";
    s.treeDbh = 1e16;
    s.topDiameter = 0.3e16;
    finishesWithinSeconds(s, 10);
    EXPECT_GE(std::fabs(s.searchDiameter - s.topDiameter), 0.05);
    const double mid = (s.searchHigh + s.searchLow) * 0.5;
    EXPECT_TRUE(mid == s.searchLow || mid == s.searchHigh);
    EXPECT_TRUE(s.topHeight == s.searchLow || s.topHeight == s.searchHigh);
    EXPECT_EQ(s.searchDiameter, stemDiameterAt(s.ratioA, s.ratioB, s.treeDbh, s.treeHeight, s.topHeight));
}

}  // namespace
}  // namespace arbex
