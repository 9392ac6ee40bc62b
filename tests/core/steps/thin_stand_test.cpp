/*
 * Runs thinStand on stands built by initializeStand and compares trees, volume, basal area and
 * tables before and after. Automatic thinning removes whole trees until the residual basal area is
 * down to the target: a first pass through species 12 and 13 and, if that is not enough, a second
 * through all species, both from the smallest class up. Manual thinning takes the trees left in
 * each class from the lines of the dialog's list. The stand must be initialized first and the
 * dialog's answer set before the call, because the scripted prompts hand it over while thinStand
 * runs.
 */
#include "core/steps/thin_stand.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "core/document/output_table.h"
#include "core/files/session_results.h"
#include "core/forestry/species_table.h"
#include "core/steps/initialize_stand.h"
#include "core/steps/operation_fixture.h"
#include "core/text/printf_string.h"
#include "core/text/thin_item.h"
#include "core/view/cell_text.h"

namespace arbex {
namespace {

using operation_testing::DocumentFixture;
using operation_testing::InitialAnswers;

// Square feet of basal area per tree, once multiplied by the square of its class. A tree of class
// 6 has 36 x 0.005454 = 0.196344, a tree of class 10 has 0.5454.
constexpr double kFactor = 0.005454;

// A stand of black cherry, white oak, red maple and "other".
InitialAnswers mixedStand() {
    // An entry gives trees per acre, species and class, in that order. Red maple's 10.7 is the one
    // number here with a fraction, so it shows how whole trees are taken from such a cell.
    return {
        .entries = {{20.0, 1, 8}, {30.0, 3, 12}, {10.7, 12, 6}, {15.0, 13, 6}, {8.0, 13, 10}, {25.0, 1, 14}}};
}

struct ThinFixture : DocumentFixture {
    explicit ThinFixture(const InitialAnswers& answers = mixedStand()) {
        answerInitialize(answers);
        // An ASSERT cannot be used here, since it returns a value-less return that a constructor
        // does not allow. A failure is recorded and the test goes on.
        EXPECT_TRUE(initializeStand(*document));
        stand().step = 2;
    }
    // Answers the Thinning dialog with manual items "%d in. %s  TREES/ACRE: %.2f".
    void answerManualThin(std::vector<std::string> items, double currentBasalArea) {
        // The items and the basal area are captured by value, because the dialog is answered
        // later, inside thinStand, when the arguments of this function are gone. Each item ends in
        // a bar, the last one too, and the count is handed over separately.
        prompts.onThinningDialog = [items, currentBasalArea](ThinningDialogData& d) {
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
    // Tells how far the thinning had to reach: 12 when the first pass was enough, 1 when it was
    // widened to all species.
    EXPECT_EQ(s.autoThinFromSpecies, 12);
    // Class 6: "other" first (15 trees, 2.9452), then the 10 whole trees of
    // red maple's 10.7 cross 4.0; 6 of them are needed (5: 3.9269, 6: 4.1233).
    EXPECT_EQ(s.treesRemoved[13][6], 15);
    EXPECT_EQ(s.treesRemoved[12][6], 6);
    EXPECT_DOUBLE_EQ(s.treesPerAcre[12][6], 4.7);  // 10.7 less the 6 removed
    // Class 6 already gives the 4.0 that is asked for, so the larger class of the same species is
    // not touched.
    EXPECT_DOUBLE_EQ(s.treesPerAcre[13][10], 8.0);
    EXPECT_DOUBLE_EQ(s.treesPerAcre[1][8], 20.0);
    EXPECT_EQ(s.totalTreesRemoved, 21);
    // Worked out from the 21 trees actually removed, 4.1233 in all, and not from the 4.0 asked
    // for. The last tree crosses the target, so the residual ends 0.1233 below it.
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
    // The second pass passes over the 0.7 tree the first left in class 6.
    EXPECT_NEAR(s.treesPerAcre[12][6], 0.7, 1e-12);
    // Second pass: class 8 black cherry holds 20 x 0.349056 = 6.98; 5.7282 is
    // needed, so 17 trees go (16 give 5.585).
    EXPECT_EQ(s.treesRemoved[1][8], 17);
    EXPECT_DOUBLE_EQ(s.treesPerAcre[1][8], 3.0);
    // Class 12 comes after class 8, where the amount is reached, so white oak keeps all its trees.
    EXPECT_DOUBLE_EQ(s.treesPerAcre[3][12], 30.0);
    EXPECT_EQ(s.totalTreesRemoved, 15 + 10 + 8 + 17);
}

TEST(ThinStand, WholeTreesThatReachTheAmountExactlyLeaveTheCellItsFraction) {
    for (double held : {5.0, 5.5}) {
        ThinFixture f({.entries = {{held, 13, 10}, {5.0, 1, 10}}});
        // The whole numbers are multiplied first, so the product is rounded just once. Five trees
        // of class 10 give 500 x 0.005454 = 2.727.
        const double cell = (5 * 10 * 10) * kFactor;
        // Doubling is exact in binary, so initial less target is exactly the basal area of five
        // trees. The test is about equality: a sixth tree, or one of the black cherry in the same
        // class, would be one too many.
        f.stand().initialBasalArea = 2.0 * cell;
        f.answerAutomaticThin(cell);
        ASSERT_TRUE(thinStand(*f.document)) << held;
        EXPECT_EQ(f.stand().treesRemoved[13][10], 5) << held;
        EXPECT_DOUBLE_EQ(f.stand().treesPerAcre[13][10], held - 5.0) << held;
        EXPECT_DOUBLE_EQ(f.stand().treesPerAcre[1][10], 5.0) << held;
        EXPECT_EQ(f.stand().totalTreesRemoved, 5) << held;
        EXPECT_DOUBLE_EQ(f.stand().residualBasalArea, cell) << held;
        // The half tree kept has the volume of half a tree of the class.
        EXPECT_NEAR(f.stand().classVolume[13][10], f.stand().volumeRemoved[13][10] * (held - 5.0) / 5.0, 1e-9)
            << held;
    }
}

// The tables of one automatic thinning as a person reads them.
struct ThinningTables {
    // Pointers into the history's own tables, null where a table was not found. They are good only
    // as long as the document that holds the history.
    const OutputTable* standBefore = nullptr;
    const OutputTable* stockBefore = nullptr;
    const OutputTable* removed = nullptr;
    const OutputTable* standAfter = nullptr;
    const OutputTable* stockAfter = nullptr;

    // The kind does not say whether a table was made before or after the thinning, so the Trees
    // Removed table is taken as the divider. Among several of one kind on the same side, the last
    // one wins.
    explicit ThinningTables(const TableHistory& h) {
        for (int i = 0; i <= h.lastTable; ++i) {
            const OutputTable& t = h.tables[i];
            const bool after = removed != nullptr;
            if (t.kind == kTreesRemovedTable) removed = &t;
            // The conditional picks one of the two pointers itself, not a copy, so the assignment
            // goes to the member chosen.
            if (t.kind == kStandTable) (after ? standAfter : standBefore) = &t;
            if (t.kind == kStockTable) (after ? stockAfter : stockBefore) = &t;
        }
    }
};

// The cells of a stand or stock table as shown, by species name and class.
std::map<std::pair<std::string, int>, std::string> shownCells(const OutputTable& table) {
    std::map<std::pair<std::string, int>, std::string> cells;
    for (int r = 0; r <= table.lastRow; ++r) {
        if (table.cells[r][0] == kTotalLabelCell) continue;
        // Starts after the class column and stops before the last one, which holds the row's total
        // and no species.
        for (int c = 1; c < table.lastColumn; ++c) {
            // Drops the two line breaks in front of the name: "\n\nwhite oak" becomes "white oak",
            // the form in which the species table has it.
            const std::string species = table.headings[c].substr(2);
            // The text is kept instead of the number, so the comparison sees the same rounding as
            // a reader of the table.
            cells[{species, static_cast<int>(table.cells[r][0])}] = CellText(table, r, c);
        }
    }
    return cells;
}

// The trees per acre of a table's cell as shown, 0 for a cell it does not show.
double shownTrees(const std::map<std::pair<std::string, int>, std::string>& cells, const std::string& species,
                  int d) {
    const auto at = cells.find({species, d});
    // A class that was removed completely has no row in the later table, so a missing cell counts
    // as no trees and is no error.
    return at == cells.end() ? 0.0 : std::stod(at->second);
}

// What a person checks after an automatic thinning: the residual basal area
// of the Trees Removed title is the BA of the stand after thinning, and the
// trees and volume before are those after plus those removed, cell by cell
// and in all, as the tables show them.
void expectNothingLostByThinning(const StandState& before, const StandDocument& document) {
    const StandState& after = document.stand;
    const ThinningTables tables(document.history);
    ASSERT_NE(tables.standAfter, nullptr);
    ASSERT_NE(tables.stockAfter, nullptr);
    ASSERT_NE(tables.stockBefore, nullptr);
    // The steps are rebuilt from the tables alone, so these checks cover what the tables say and
    // not just the state in memory. The last step is the thinning and the one before it is the
    // stand it started from.
    const std::vector<StepResult> steps = stepResultsFromTables(document.history);
    ASSERT_GE(steps.size(), 2u);
    const StepResult& standBefore = steps[steps.size() - 2];
    const StepResult& thinning = steps.back();
    ASSERT_EQ(thinning.kind, StepKind::Thin);
    // These parts may be absent from a step and are dereferenced below, so the function must stop
    // here if one is.
    ASSERT_TRUE(thinning.removal && thinning.trees && thinning.volume && standBefore.trees &&
                standBefore.volume);
    const double residual = thinning.removal->residualBasalArea;
    EXPECT_EQ(thinning.basalArea, residual);
    EXPECT_NE(tables.stockAfter->title.find(printfString("BA =%.2f,", residual)), std::string::npos);

    const float removedTrees = thinning.removal->trees;
    const float removedVolume = thinning.removal->volume;
    // Compared as text with one decimal, the way tree numbers are shown; the sum of two floats
    // need not equal the third bit for bit.
    EXPECT_EQ(printfString("%.1f", standBefore.trees->total),
              printfString("%.1f", thinning.trees->total + removedTrees));
    EXPECT_NEAR(standBefore.volume->total, thinning.volume->total + removedVolume, 0.1);

    const auto shownBefore = shownCells(*tables.standBefore);
    const auto shownAfter = shownCells(*tables.standAfter);
    for (int d = 0; d <= kMaxDbhClass; ++d) {
        for (int sp = 1; sp <= kSpeciesCount; ++sp) {
            const int removed = after.treesRemoved[sp][d];
            EXPECT_DOUBLE_EQ(before.treesPerAcre[sp][d], after.treesPerAcre[sp][d] + removed)
                << sp << " " << d;
            // Empty cells have to be passed over, because the lookup by name and class below
            // throws for one that the table does not show.
            if (before.treesPerAcre[sp][d] == 0.0) continue;
            EXPECT_NEAR(before.classVolume[sp][d], after.classVolume[sp][d] + after.volumeRemoved[sp][d],
                        1e-9 * before.classVolume[sp][d])
                << sp << " " << d;
            const std::string name(SpeciesTable::names[sp]);
            // With 10.7 trees before and 6 removed, the later table shows 4.7, and 4.7 + 6 must
            // print as 10.7 again. Losing the fraction would give 10.0 here.
            EXPECT_EQ(shownBefore.at({name, d}),
                      printfString("%.1f", shownTrees(shownAfter, name, d) + removed))
                << name << " " << d;
        }
    }
}

TEST(ThinStand, AutomaticThinningKeepsEveryFractionOfATreeInTheStand) {
    // Fractions everywhere, and two classes of less than one tree.
    const InitialAnswers fractional{.entries = {{20.2, 1, 8},
                                                {30.5, 3, 12},
                                                {10.7, 12, 6},
                                                {15.3, 13, 6},
                                                {8.8, 13, 10},
                                                {25.4, 1, 14},
                                                {0.6, 12, 10},
                                                {0.4, 3, 8}}};
    // Reached in the first pass, early and late in the second, and within
    // the last class.
    for (double removal : {4.0, 15.0, 30.0, 60.0}) {
        // By kFactor, the whole trees of species 12 and 13 give 9.27; class 8 brings the sum to
        // 16.25, class 12 to 39.81 and class 14 to 66.54. So 4 ends in the first pass, 15 in class
        // 8, 30 in class 12 and 60 in class 14. Each amount needs a new fixture, since a thinning
        // changes the stand.
        ThinFixture f(fractional);
        // A copy and not a reference, because thinStand changes the stand in place and the old
        // numbers are needed afterwards.
        const StandState before = f.stand();
        f.answerAutomaticThin(before.initialBasalArea - removal);
        ASSERT_TRUE(thinStand(*f.document)) << removal;
        SCOPED_TRACE(removal);
        expectNothingLostByThinning(before, *f.document);
        // Less than one tree is passed over: nothing removed, nothing changed.
        EXPECT_EQ(f.stand().treesPerAcre[12][10], 0.6);
        // Compared exactly: a cell that is passed over keeps its stored value and is not worked
        // out anew.
        EXPECT_EQ(f.stand().treesPerAcre[3][8], 0.4);
        EXPECT_EQ(f.stand().treesRemoved[12][10], 0);
        EXPECT_EQ(f.stand().treesRemoved[3][8], 0);
        EXPECT_EQ(f.stand().classVolume[12][10], before.classVolume[12][10]);
    }
}

// The manual's first simulation: the stand of the example file thinned to 70.
TEST(ThinStand, TheMixedOakExampleThinnedTo70LosesNoTree) {
    DocumentFixture f;
    f.answerInitializeFromFile(std::string(ARBEX_EXAMPLES) + "/mixed_oak_before_thinning.stb");
    ASSERT_TRUE(initializeStand(*f.document));
    f.stand().step = 2;
    const StandState before = f.stand();
    f.answerAutomaticThin(70.0);
    ASSERT_TRUE(thinStand(*f.document));
    expectNothingLostByThinning(before, *f.document);
    // The whole trees removed are those of every stand before.
    const StepResult thinning = stepResultsFromTables(f.document->history).back();
    ASSERT_TRUE(thinning.removal);
    // Removal goes by whole trees, so the residual falls 0.46 below the 70 asked for.
    EXPECT_EQ(printfString("%.2f", thinning.removal->residualBasalArea), "69.54");
    EXPECT_EQ(thinning.removal->trees, 151.0f);
}

TEST(ThinStand, TargetThatWholeTreesCannotReachIsRefused) {
    for (double target : {-10.0, 0.5}) {
        // Fractions of trees carry basal area that whole trees cannot remove.
        ThinFixture f({.entries = {{0.9, 1, 20}, {0.9, 3, 20}, {1.5, 13, 8}}});
        f.answerAutomaticThin(target);
        // By kFactor the three cells hold about 4.45, but the only whole tree among them is one of
        // class 8 with 0.349. That leaves about 4.10 at the least, far above both targets.
        EXPECT_FALSE(thinStand(*f.document)) << target;
        EXPECT_EQ(f.prompts.texts().back(),
                  printfString("The residual basal area of %.2f square feet per acre cannot be "
                               "reached by removing whole trees.  Canceling thinning.",
                               target));
        // The refusal ends the step; the dialog is not opened a second time for another target.
        EXPECT_EQ(f.prompts.thinDialogRuns, 1);
    }
}

TEST(ThinStand, AutomaticThinningWritesTheStandVolumeLineAndTheTreesRemovedTable) {
    ThinFixture f;
    // Read before the thinning, which changes the stand's volume: the line in the footnote reports
    // the volume the stand had before.
    const double volume = f.stand().standVolume;
    const int32_t before = f.document->history.lastTable;
    f.answerAutomaticThin(f.stand().initialBasalArea - 15.0);
    ASSERT_TRUE(thinStand(*f.document));

    const TableHistory& h = f.document->history;
    // The volume line goes under the table that was the latest when the thinning began, not under
    // one of the new tables.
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
    // Cells are floats, so a species is stored as a special value that stands for its name. The
    // rows go by species and then class, although the trees were removed by class first.
    EXPECT_EQ(removed.cells[0][0], speciesNameCell(1));
    EXPECT_EQ(removed.cells[0][1], 8.0f);
    EXPECT_EQ(removed.cells[0][2], 17.0f);
    EXPECT_EQ(removed.cells[1][0], speciesNameCell(12));
    EXPECT_EQ(removed.cells[2][0], speciesNameCell(13));
    EXPECT_EQ(removed.cells[3][1], 10.0f);
    EXPECT_EQ(removed.cells[4][0], kBlankCell);
    // The word for the total stands in the class column here, because the first column holds the
    // species and stays blank in this row.
    EXPECT_EQ(removed.cells[4][1], kTotalLabelCell);
    // 17 black cherry, 10 red maple and 15 + 8 "other" make 50.
    EXPECT_EQ(removed.cells[4][2], 50.0f);
    EXPECT_EQ(removed.cells[4][3], static_cast<float>(f.stand().totalVolumeRemoved));
    // Searching backwards from position 0 can match only at the start, so this checks how the
    // title begins.
    EXPECT_EQ(h.tables[before + 2].title.rfind("Stand table (after thinning)\r\n", 0), 0u);
    // Three tables are added: the trees removed, the stand table and the stock table.
    EXPECT_EQ(h.lastTable, before + 3);
}

TEST(ThinStand, ManualThinningBelowOneWholeTreeIsRefused) {
    ThinFixture f({.entries = {{10.0, 1, 10}, {30.0, 3, 12}}});
    const double initial = f.stand().initialBasalArea;
    // Going from 10 to 9.50 trees removes half a tree, which counts as no whole tree. The basal
    // area is lowered by the same half tree, so the two entries agree.
    f.answerManualThin({"10 in. black cherry  TREES/ACRE: 9.50"}, initial - 0.5 * 100 * kFactor);
    EXPECT_FALSE(thinStand(*f.document));
    EXPECT_EQ(f.prompts.texts(), std::vector<std::string>{kNoTreesThinnedWarning});
    // The refused entry must not stay in the stand, and the table before it must not have received
    // its volume line.
    EXPECT_DOUBLE_EQ(f.stand().treesPerAcre[1][10], 10.0);
    EXPECT_EQ(f.document->history.latest().footnote, "");

    // Clears the first warning, so that the next check sees only the one from the empty list.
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
    // Of the 2.5 trees taken out, only 2 are counted as removed, but the stand keeps the 7.5 that
    // was entered and not 8.
    EXPECT_EQ(s.treesRemoved[1][10], 2);
    EXPECT_DOUBLE_EQ(s.treesPerAcre[1][10], 7.5);
    EXPECT_EQ(s.treesRemoved[3][12], 0);
    EXPECT_EQ(s.totalTreesRemoved, 2);
    // In manual thinning the residual is the dialog's own figure, which includes the half tree.
    // Worked out from the 2 counted trees it would be higher by 0.5 x 0.5454 = 0.2727.
    EXPECT_DOUBLE_EQ(s.residualBasalArea, current);
    EXPECT_GT(s.volumeRemoved[1][10], 0.0);
    EXPECT_EQ(
        f.document->history.tables[1].footnote,
        printfString("\r\nStand volume (cubic feet per acre): %.2f\r\n\r\n-------------------", volume));
}

TEST(ThinStand, CancelChangesNothingButTheRemovalRecord) {
    ThinFixture f;
    // No answer for the Thinning dialog has been set in this test, and the scripted prompts treat
    // that as a cancel.
    EXPECT_FALSE(thinStand(*f.document));
    EXPECT_EQ(f.stand().thinned, 0);
    // Still the two tables that initializing the stand produced.
    EXPECT_EQ(f.document->history.lastTable, 1);
}

TEST(ThinItems, ListLinesAreReadBackToClassSpeciesAndTrees) {
    const auto item = parseThinItem("10 in. n.red oak  TREES/ACRE: 7.50");
    ASSERT_TRUE(item);
    EXPECT_EQ(item->dbhClass, 10);
    EXPECT_EQ(item->species, 2);
    EXPECT_DOUBLE_EQ(item->treesPerAcre, 7.5);
    // The name must match in full: "red oak" without its "n." is no species, and no near match is
    // tried.
    EXPECT_FALSE(parseThinItem("10 in. red oak  TREES/ACRE: 7.50"));
    // The species is a known one, so it is the class of 31 that makes this line fail.
    EXPECT_FALSE(parseThinItem("31 in. other  TREES/ACRE: 7.50"));
    EXPECT_FALSE(parseThinItem("garbage"));
}

}  // namespace
}  // namespace arbex
