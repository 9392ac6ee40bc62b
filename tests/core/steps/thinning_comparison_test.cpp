#include "core/steps/thinning_comparison.h"

#include <gtest/gtest.h>

#include "core/files/archive.h"
#include "core/files/session_file.h"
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
