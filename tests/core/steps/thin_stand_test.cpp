#include "core/steps/thin_stand.h"

#include <gtest/gtest.h>

#include "core/document/output_table.h"
#include "core/steps/initialize_stand.h"
#include "core/steps/operation_fixture.h"
#include "core/text/printf_string.h"
#include "core/text/thin_item.h"

namespace arbex {
namespace {

using operation_testing::DocumentFixture;
using operation_testing::InitialAnswers;

constexpr double kFactor = 0.005454;

// A stand of black cherry, white oak, red maple and "other".
InitialAnswers mixedStand() {
    return {
        .entries = {{20.0, 1, 8}, {30.0, 3, 12}, {10.7, 12, 6}, {15.0, 13, 6}, {8.0, 13, 10}, {25.0, 1, 14}}};
}

struct ThinFixture : DocumentFixture {
    explicit ThinFixture(const InitialAnswers& answers = mixedStand()) {
        answerInitialize(answers);
        EXPECT_TRUE(initializeStand(*document));
        stand().step = 2;
    }
    // Answers the Thinning dialog with manual items "%d in. %s  TREES/ACRE: %.2f".
    void answerManualThin(std::vector<std::string> items, double currentBasalArea) {
        prompts.onThinDialog = [items, currentBasalArea](ThinDialogData& d) {
            d.automatic = false;
            for (const auto& item : items) d.manualItems += item + "|";
            d.manualItemCount = static_cast<int32_t>(items.size());
            d.currentBasalArea = currentBasalArea;
            return true;
        };
    }
};

TEST(ThinStand, TargetMetWithinOtherAndRedMapleLeavesTheRestAlone) {
    ThinFixture f;
    const double initial = f.stand().initialBasalArea;
    // Species 13 class 6 (15 trees) and class 10 (8 trees) hold 2.9452 + 4.3632.
    const double target = initial - 4.0;
    f.answerAutomaticThin(target);
    ASSERT_TRUE(thinStand(*f.document));

    const StandState& s = f.stand();
    EXPECT_EQ(s.autoThinFromSpecies, 12);
    // Class 6: "other" first (15 trees, 2.9452), then the 10 whole trees of
    // red maple's 10.7 cross 4.0; 6 of them are needed (5: 3.9269, 6: 4.1233).
    EXPECT_EQ(s.treesRemoved[13][6], 15);
    EXPECT_EQ(s.treesRemoved[12][6], 6);
    EXPECT_DOUBLE_EQ(s.treesPerAcre[12][6], 4.0);  // 10 whole trees less 6; the 0.7 is dropped
    EXPECT_DOUBLE_EQ(s.treesPerAcre[13][10], 8.0);
    EXPECT_DOUBLE_EQ(s.treesPerAcre[1][8], 20.0);
    EXPECT_EQ(s.totalTreesRemoved, 21);
    EXPECT_DOUBLE_EQ(s.residualBasalArea, initial - (15 * 36 * kFactor + 6 * 36 * kFactor));
    EXPECT_LT(s.residualBasalArea, target);
    EXPECT_EQ(s.thinned, 1);
}

TEST(ThinStand, SecondPassTakesAllSpeciesSmallestClassFirst) {
    ThinFixture f;
    const double initial = f.stand().initialBasalArea;
    // Species 12 and 13 hold 2.9452 + 10 x 0.196344 + 4.3632 = 9.2718; take 15.
    f.answerAutomaticThin(initial - 15.0);
    ASSERT_TRUE(thinStand(*f.document));
    const StandState& s = f.stand();
    EXPECT_EQ(s.autoThinFromSpecies, 1);
    EXPECT_EQ(s.treesRemoved[12][6], 10);
    EXPECT_EQ(s.treesRemoved[13][10], 8);
    // Second pass: class 8 black cherry holds 20 x 0.349056 = 6.98; 5.7282 is
    // needed, so 17 trees go (16 give 5.585).
    EXPECT_EQ(s.treesRemoved[1][8], 17);
    EXPECT_DOUBLE_EQ(s.treesPerAcre[1][8], 3.0);
    EXPECT_DOUBLE_EQ(s.treesPerAcre[3][12], 30.0);
    EXPECT_EQ(s.totalTreesRemoved, 15 + 10 + 8 + 17);
}

TEST(ThinStand, WholeTreesThatReachTheAmountExactlyEmptyTheCell) {
    ThinFixture f({.entries = {{5.0, 13, 10}, {5.0, 1, 10}}});
    const double cell = (5 * 10 * 10) * kFactor;
    f.stand().initialBasalArea = 2.0 * cell;
    f.answerAutomaticThin(cell);
    ASSERT_TRUE(thinStand(*f.document));
    EXPECT_EQ(f.stand().treesRemoved[13][10], 5);
    EXPECT_DOUBLE_EQ(f.stand().treesPerAcre[13][10], 0.0);
    EXPECT_DOUBLE_EQ(f.stand().treesPerAcre[1][10], 5.0);
    EXPECT_EQ(f.stand().totalTreesRemoved, 5);
    EXPECT_DOUBLE_EQ(f.stand().residualBasalArea, cell);
}

TEST(ThinStand, TargetThatWholeTreesCannotReachIsRefused) {
    for (double target : {-10.0, 0.5}) {
        // Fractions of trees carry basal area that whole trees cannot remove.
        ThinFixture f({.entries = {{0.9, 1, 20}, {0.9, 3, 20}, {1.5, 13, 8}}});
        f.answerAutomaticThin(target);
        EXPECT_FALSE(thinStand(*f.document)) << target;
        EXPECT_EQ(f.prompts.texts().back(),
                  printfString("The residual basal area of %.2f square feet per acre cannot be "
                               "reached by removing whole trees.  Canceling thinning.",
                               target));
        EXPECT_EQ(f.prompts.thinDialogRuns, 1);
    }
}

TEST(ThinStand, AutomaticThinningWritesTheStandVolumeLineAndTheTreesRemovedTable) {
    ThinFixture f;
    const double volume = f.stand().standVolume;
    const int32_t before = f.document->history.lastTable;
    f.answerAutomaticThin(f.stand().initialBasalArea - 15.0);
    ASSERT_TRUE(thinStand(*f.document));

    const TableHistory& h = f.document->history;
    EXPECT_EQ(
        h.tables[before].footnote,
        printfString("\r\nStand volume (cubic feet per acre): %.2f\r\n\r\n-------------------", volume));
    const OutputTable& removed = h.tables[before + 1];
    EXPECT_EQ(removed.kind, kTreesRemovedTable);
    EXPECT_EQ(removed.title,
              printfString("Basal area reduced to %.2f square feet per acre:\r\n                   "
                           "Trees Removed",
                           f.stand().residualBasalArea));
    EXPECT_EQ(removed.headings[2], "\n\nTREES/ACRE");
    // Ordered by species: black cherry 8, red maple 6, other 6, other 10, totals.
    ASSERT_EQ(removed.lastRow, 4);
    EXPECT_EQ(removed.lastColumn, 3);
    EXPECT_EQ(removed.cells[0][0], speciesNameCell(1));
    EXPECT_EQ(removed.cells[0][1], 8.0f);
    EXPECT_EQ(removed.cells[0][2], 17.0f);
    EXPECT_EQ(removed.cells[1][0], speciesNameCell(12));
    EXPECT_EQ(removed.cells[2][0], speciesNameCell(13));
    EXPECT_EQ(removed.cells[3][1], 10.0f);
    EXPECT_EQ(removed.cells[4][0], kBlankCell);
    EXPECT_EQ(removed.cells[4][1], kTotalLabelCell);
    EXPECT_EQ(removed.cells[4][2], 50.0f);
    EXPECT_EQ(removed.cells[4][3], static_cast<float>(f.stand().totalVolumeRemoved));
    EXPECT_EQ(h.tables[before + 2].title.rfind("Stand table (after thinning)\r\n", 0), 0u);
    EXPECT_EQ(h.lastTable, before + 3);
}

TEST(ThinStand, ManualThinningBelowOneWholeTreeIsRefused) {
    ThinFixture f({.entries = {{10.0, 1, 10}, {30.0, 3, 12}}});
    const double initial = f.stand().initialBasalArea;
    f.answerManualThin({"10 in. black cherry  TREES/ACRE: 9.50"}, initial - 0.5 * 100 * kFactor);
    EXPECT_FALSE(thinStand(*f.document));
    EXPECT_EQ(f.prompts.texts(), std::vector<std::string>{kNoTreesThinnedWarning});
    EXPECT_DOUBLE_EQ(f.stand().treesPerAcre[1][10], 10.0);
    EXPECT_EQ(f.document->history.latest().footnote, "");

    f.prompts.prompts.clear();
    f.answerManualThin({}, initial);
    EXPECT_FALSE(thinStand(*f.document));
    EXPECT_EQ(f.prompts.texts(), std::vector<std::string>{kNoTreesThinnedWarning});
}

TEST(ThinStand, ManualThinningKeepsTheEnteredTreesAndCountsWholeTrees) {
    ThinFixture f({.entries = {{10.0, 1, 10}, {30.0, 3, 12}}});
    const double initial = f.stand().initialBasalArea;
    const double volume = f.stand().standVolume;
    const double current = initial - 2.5 * 100 * kFactor;
    f.answerManualThin({"10 in. black cherry  TREES/ACRE: 7.50", "12 in. white oak  TREES/ACRE: 30.00"},
                       current);
    ASSERT_TRUE(thinStand(*f.document));
    const StandState& s = f.stand();
    EXPECT_EQ(s.treesRemoved[1][10], 2);
    EXPECT_DOUBLE_EQ(s.treesPerAcre[1][10], 7.5);
    EXPECT_EQ(s.treesRemoved[3][12], 0);
    EXPECT_EQ(s.totalTreesRemoved, 2);
    EXPECT_DOUBLE_EQ(s.residualBasalArea, current);
    EXPECT_GT(s.volumeRemoved[1][10], 0.0);
    EXPECT_EQ(
        f.document->history.tables[1].footnote,
        printfString("\r\nStand volume (cubic feet per acre): %.2f\r\n\r\n-------------------", volume));
}

TEST(ThinStand, CancelChangesNothingButTheRemovalRecord) {
    ThinFixture f;
    EXPECT_FALSE(thinStand(*f.document));
    EXPECT_EQ(f.stand().thinned, 0);
    EXPECT_EQ(f.document->history.lastTable, 1);
}

TEST(ThinItems, ListLinesAreReadBackToClassSpeciesAndTrees) {
    const auto item = parseThinItem("10 in. n.red oak  TREES/ACRE: 7.50");
    ASSERT_TRUE(item);
    EXPECT_EQ(item->dbhClass, 10);
    EXPECT_EQ(item->species, 2);
    EXPECT_DOUBLE_EQ(item->treesPerAcre, 7.5);
    EXPECT_FALSE(parseThinItem("10 in. red oak  TREES/ACRE: 7.50"));
    EXPECT_FALSE(parseThinItem("31 in. other  TREES/ACRE: 7.50"));
    EXPECT_FALSE(parseThinItem("garbage"));
}

}  // namespace
}  // namespace arbex
