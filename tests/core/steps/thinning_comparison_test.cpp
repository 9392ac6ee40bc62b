#include "core/steps/thinning_comparison.h"

#include <gtest/gtest.h>

#include "core/files/archive.h"
#include "core/files/session_file.h"
#include "core/model/stocking.h"
#include "core/model/thin_to_stocking.h"
#include "core/steps/comparison_report.h"
#include "core/steps/initialize_stand.h"
#include "core/steps/operation_fixture.h"
#include "core/text/printf_string.h"

namespace arbex {
namespace {

using operation_testing::DocumentFixture;
using operation_testing::InitialAnswers;

// 50 trees of 6 in. carry 9.82 of the 18.65 sq ft; the big trees are
// fractions that whole trees cannot remove.
InitialAnswers fractionalStand() { return {.entries = {{50.0, 1, 6}, {0.9, 1, 30}, {0.9, 3, 30}}}; }

struct ComparisonFixture : DocumentFixture {
    explicit ComparisonFixture(const InitialAnswers& answers) {
        answerInitialize(answers);
        EXPECT_TRUE(initializeStand(*document));
        stand().step = 2;
    }
    std::vector<uint8_t> sessionBytes() {
        ArchiveWriter out;
        writeSession(out, *document, true);
        return out.takeBytes();
    }
};

TEST(ThinningComparison, RefusedTargetsCarryTheirMessagesAndTheOthersRun) {
    ComparisonFixture f(fractionalStand());
    const auto comparison = compareThinnings(*f.document, {{"12", "5", "19", "abc", "12"}, 3});
    ASSERT_EQ(comparison.scenarios.size(), 5u);
    EXPECT_EQ(printedFigure(comparison.basalAreaBefore), "18.65");
    const auto& reached = comparison.scenarios[0];
    EXPECT_FALSE(reached.refused);
    EXPECT_EQ(reached.message, kKeptOutOfRangeNote);
    EXPECT_TRUE(reached.residualBasalArea);
    EXPECT_TRUE(reached.treesRemoved && reached.volumeRemoved && reached.treesPerAcre && reached.volume);
    EXPECT_TRUE(reached.basalArea && reached.volumeGrowth && reached.basalAreaGrowth);
    // The stand between the two steps, for the stocking chart: what the
    // thinning left of the stand before it.
    ASSERT_TRUE(comparison.treesBefore && reached.treesAfterThinning && reached.basalAreaAfterThinning);
    EXPECT_NEAR(*comparison.treesBefore, 51.8, 1e-4);
    EXPECT_NEAR(*reached.treesAfterThinning, *comparison.treesBefore - *reached.treesRemoved, 1e-3);
    EXPECT_NEAR(*reached.basalAreaAfterThinning, *reached.residualBasalArea, 0.5);
    EXPECT_LT(*reached.basalAreaAfterThinning, *comparison.basalAreaBefore);

    const std::vector<std::pair<std::size_t, std::string>> refusals = {
        {1,
         "The residual basal area of 5.00 square feet per acre cannot be reached by removing whole trees.  "
         "Canceling thinning."},
        {2, "Please enter a real number from 31 to 18.65"},
        {3, "Please enter a real number from 31 to 18.65"}};
    for (const auto& [index, message] : refusals) {
        const auto& s = comparison.scenarios[index];
        EXPECT_TRUE(s.refused) << s.target;
        EXPECT_EQ(s.message, message);
        EXPECT_TRUE(!s.residualBasalArea && !s.treesRemoved && !s.volume && !s.treesAfterThinning)
            << s.target;
    }
    // A refusal leaves nothing behind for the scenarios after it.
    const auto& again = comparison.scenarios[4];
    EXPECT_EQ(again.residualBasalArea, reached.residualBasalArea);
    EXPECT_EQ(again.treesPerAcre, reached.treesPerAcre);
    EXPECT_EQ(again.volumeGrowth, reached.volumeGrowth);
    EXPECT_TRUE(comparison.anyRefused());
}

// A stocking level runs as the basal-area scenario of the residual basal
// area that reaches it, typed in full; a level the stand cannot reach is
// refused with the model's message, and the others run.
TEST(ThinningComparison, StockingLevelsRunAsTheBasalAreasThatReachThem) {
    ComparisonFixture f({.entries = {{40.0, 1, 10}, {60.0, 3, 12}, {30.0, 12, 8}, {20.0, 13, 14}}});
    const std::optional<Stocking> before = stockingOf(f.stand().standTrees, f.stand().initialBasalArea);
    ASSERT_TRUE(before);
    const std::string heavy = printfString("%.1f", before->percent * 0.6);
    const std::string light = printfString("%.1f", before->percent * 0.85);
    const std::string above = printfString("%.0f", before->percent + 5.0);
    const std::vector<std::string> levels = {heavy, " B-Line ", above, "0", light};
    const auto comparison = compareThinnings(*f.document, {levels, 4, ComparisonTargets::Stocking});
    ASSERT_EQ(comparison.scenarios.size(), levels.size());
    EXPECT_EQ(comparison.kind, ComparisonTargets::Stocking);

    std::vector<std::string> basalAreas;
    for (const std::string& level : levels) {
        SCOPED_TRACE(level);
        const ThinningScenario& s = comparison.scenarios[basalAreas.size()];
        EXPECT_EQ(s.target, level);
        const StepOutcome<double> residual = residualBasalAreaForStocking(f.stand(), stockingTargetOf(level));
        if (const auto* refusal = std::get_if<Refusal>(&residual)) {
            EXPECT_TRUE(s.refused);
            EXPECT_EQ(s.message, refusal->message);
            EXPECT_FALSE(s.residualBasalAreaTarget || s.residualBasalArea || s.treesRemoved);
            basalAreas.push_back("0");  // refused as a basal area too, keeping the indices in step
            continue;
        }
        EXPECT_FALSE(s.refused) << s.message;
        EXPECT_EQ(s.residualBasalAreaTarget, std::get<double>(residual));
        basalAreas.push_back(printfString("%.17g", std::get<double>(residual)));
    }
    // Levels above the stand's stocking and at 0 are refused with the model's own words.
    EXPECT_TRUE(comparison.scenarios[2].message.starts_with("The stand is "))
        << comparison.scenarios[2].message;
    EXPECT_TRUE(
        comparison.scenarios[3].message.starts_with("No thinning of whole trees leaves the stand at "))
        << comparison.scenarios[3].message;

    const auto asBasalAreas = compareThinnings(*f.document, {basalAreas, 4});
    for (std::size_t i : {0u, 1u, 4u}) {
        const ThinningScenario& s = comparison.scenarios[i];
        const ThinningScenario& b = asBasalAreas.scenarios[i];
        SCOPED_TRACE(s.target);
        EXPECT_EQ(s.residualBasalArea, b.residualBasalArea);
        EXPECT_EQ(s.treesRemoved, b.treesRemoved);
        EXPECT_EQ(s.volumeRemoved, b.volumeRemoved);
        EXPECT_EQ(s.basalArea, b.basalArea);
        EXPECT_EQ(s.treesPerAcre, b.treesPerAcre);
        EXPECT_EQ(s.volume, b.volume);
        EXPECT_EQ(s.volumeGrowth, b.volumeGrowth);
        EXPECT_EQ(s.basalAreaGrowth, b.basalAreaGrowth);
        EXPECT_EQ(s.stockingThinned, b.stockingThinned);
        EXPECT_EQ(s.message, b.message);
        // The stand left is at its level, to the tables' rounding, or a little above.
        ASSERT_TRUE(s.stockingThinned);
        if (i != 1) {
            EXPECT_GT(*s.stockingThinned, std::stod(s.target) - 0.01);
            EXPECT_LT(*s.stockingThinned, std::stod(s.target) + 3.0);
        }
    }
    EXPECT_LT(*comparison.scenarios[0].residualBasalAreaTarget,
              *comparison.scenarios[4].residualBasalAreaTarget);
}

TEST(ThinningComparison, LeavesTheDocumentAsItWas) {
    ComparisonFixture f({.entries = {{40.0, 1, 10}, {60.0, 3, 12}, {30.0, 12, 8}, {20.0, 13, 14}}});
    f.view.biomass = true;
    const auto before = f.sessionBytes();
    const std::size_t promptsBefore = f.prompts.prompts.size();
    const int refreshesBefore = f.view.refreshCount;
    const auto comparison = compareThinnings(*f.document, {{"60", "70", "25", "200"}, 10});
    EXPECT_EQ(comparison.scenarios.size(), 4u);
    EXPECT_EQ(f.sessionBytes(), before);
    EXPECT_EQ(f.prompts.prompts.size(), promptsBefore);
    EXPECT_EQ(f.prompts.thinDialogRuns, 0);
    EXPECT_EQ(f.view.refreshCount, refreshesBefore);
}

TEST(ThinningComparison, RunsNothingOutsideTheThinningStep) {
    ComparisonFixture f(fractionalStand());
    f.stand().step = 3;
    EXPECT_TRUE(compareThinnings(*f.document, {{"12"}, 5}).scenarios.empty());
}

}  // namespace
}  // namespace arbex
