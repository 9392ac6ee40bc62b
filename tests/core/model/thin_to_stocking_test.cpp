// Thinning to a stocking level: the basal area found leaves the stand at the
// target to within one whole tree, the B-line at the stand's own diameter,
// and targets the stand is already below or no thinning reaches are refused.
#include "core/model/thin_to_stocking.h"

#include <gtest/gtest.h>

#include "core/model/mixed_oak_stand.h"
#include "core/model/stand_run.h"
#include "core/model/stocking.h"
#include "core/model/thin_step.h"

namespace arbex {
namespace {

// The manual's first stand, initialized: 122.80 square feet per acre.
StandState mixedOakAtItsThinning() {
    auto initialized = runInitialize(testing::mixedOakDescription());
    EXPECT_TRUE(std::holds_alternative<SteppedStand>(initialized));
    return std::get<SteppedStand>(initialized).record;
}

// The stand left by the automatic thinning to a basal area, on a copy.
StandState thinnedTo(const StandState& stand, double basalArea) {
    StandState copy = stand;
    EXPECT_FALSE(thinToBasalAreaInPlace(copy, basalArea).has_value());
    return copy;
}

double excess(const StandState& left, const StockingTarget& target) {
    const Stocking s = *stockingOf(left.standTrees, left.residualBasalArea);
    const double goal = std::holds_alternative<BLineTarget>(target) ? bLinePercent(s.quadraticMeanDiameter)
                                                                    : std::get<double>(target);
    return s.percent - goal;
}

TEST(ThinToStocking, TheStandLeftIsAtTheTargetToWithinOneTree) {
    const StandState stand = mixedOakAtItsThinning();
    const double before = stockingOf(stand.standTrees, stand.initialBasalArea)->percent;
    ASSERT_GT(before, 90.0);
    for (const StockingTarget& target :
         {StockingTarget{85.0}, StockingTarget{60.0}, StockingTarget{45.5}, StockingTarget{BLineTarget{}}}) {
        SCOPED_TRACE(stockingTargetLine(target, 0.0));
        const auto found = residualBasalAreaForStocking(stand, target);
        ASSERT_TRUE(std::holds_alternative<double>(found));
        const double basalArea = std::get<double>(found);
        ASSERT_LT(basalArea, stand.initialBasalArea);

        // At the basal area found the stand left is at or above the target;
        // a hair lower, one more whole tree goes and it falls below.
        const StandState left = thinnedTo(stand, basalArea);
        EXPECT_GE(excess(left, target), 0.0);
        const StandState oneMore = thinnedTo(stand, basalArea - 1e-6);
        EXPECT_LT(excess(oneMore, target), 0.0);
        EXPECT_EQ(oneMore.totalTreesRemoved, left.totalTreesRemoved + 1);
    }
}

TEST(ThinToStocking, TheBLineIsTheOneAtTheDiameterOfTheStandLeft) {
    const StandState stand = mixedOakAtItsThinning();
    const double basalArea = std::get<double>(residualBasalAreaForStocking(stand, BLineTarget{}));
    const StandState left = thinnedTo(stand, basalArea);
    const Stocking s = *stockingOf(left.standTrees, left.residualBasalArea);
    // Thinning from below raised the diameter, and with it the B-line's basal area.
    const Stocking beforeThinning = *stockingOf(stand.standTrees, stand.initialBasalArea);
    EXPECT_GT(s.quadraticMeanDiameter, beforeThinning.quadraticMeanDiameter);
    EXPECT_NEAR(left.residualBasalArea, s.bLineBasalArea, 1.0);
}

TEST(ThinToStocking, TargetsAtOrAboveTheStandOrOutOfReachAreRefused) {
    const StandState stand = mixedOakAtItsThinning();
    const double before = stockingOf(stand.standTrees, stand.initialBasalArea)->percent;
    struct Case {
        StockingTarget target;
        RefusalReason reason;
    };
    const Case cases[] = {
        {StockingTarget{before + 5.0}, RefusalReason::StockingAlreadyBelow},
        {StockingTarget{before}, RefusalReason::StockingAlreadyBelow},
        {StockingTarget{0.0}, RefusalReason::ResidualUnreachable},
        {StockingTarget{-10.0}, RefusalReason::ResidualUnreachable},
    };
    for (const Case& c : cases) {
        const auto outcome = residualBasalAreaForStocking(stand, c.target);
        ASSERT_TRUE(std::holds_alternative<Refusal>(outcome));
        EXPECT_EQ(std::get<Refusal>(outcome).reason, c.reason) << std::get<Refusal>(outcome).message;
    }
    // A stand already below the B-line.
    const StandState thin = thinnedTo(stand, 40.0);
    StandState below = thin;
    below.initialBasalArea = thin.residualBasalArea;
    const auto outcome = residualBasalAreaForStocking(below, BLineTarget{});
    ASSERT_TRUE(std::holds_alternative<Refusal>(outcome));
    EXPECT_EQ(std::get<Refusal>(outcome).message.rfind("The stand is ", 0), 0u);
}

TEST(ThinToStocking, TheLineSaysWhatBasalAreaTheTargetBecame) {
    EXPECT_EQ(stockingTargetLine(StockingTarget{60.0}, 64.2149),
              "Stocking target 60.00% is a residual basal area of 64.21 square feet per acre.");
    EXPECT_EQ(stockingTargetLine(BLineTarget{}, 70.0),
              "Stocking target B-line is a residual basal area of 70.00 square feet per acre.");
}

}  // namespace
}  // namespace arbex
