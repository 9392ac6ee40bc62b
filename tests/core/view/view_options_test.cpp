/*
 * Exercises the commands that change which output tables are shown and what is selected, along
 * with the status text and scroll target. The clearing and scrolling tests build histories with
 * ViewFixture, while the range tests need only options, a range and a selection. Tables are
 * numbered from 0, so a lastTable of -1 means an empty history.
 */
#include <gtest/gtest.h>

#include "core/view/scroll_target.h"
#include "core/view/selection_commands.h"
#include "core/view/view_fixture.h"
#include "core/view/view_options.h"

namespace arbex {
namespace {

using testing::ViewFixture;

// The second toggle starts from what the first one left: firstShownTable goes to 6 and then back
// to 0, while the 6 survives in stepFirstTable. The cursor is dropped, but selectionTable stays 3.
TEST(ViewAllTables, SwitchingOffAndOnAgainRestoresTheRange) {
    ViewOptions options;
    VisibleRange range{0, 6};
    Selection selection;
    selection.selectionTable = 3;
    selection.anchorRow = selection.anchorColumn = 1;
    EXPECT_EQ(toggleViewAllTables(options, range, selection), AllTablesScroll::ToTop);
    EXPECT_FALSE(options.showAllTables);
    EXPECT_EQ(range.firstShownTable, 6);
    EXPECT_FALSE(selection.hasCursor());
    EXPECT_EQ(selection.selectionTable, 3);
    EXPECT_EQ(toggleViewAllTables(options, range, selection), AllTablesScroll::ToLatestTables);
    EXPECT_TRUE(options.showAllTables);
    EXPECT_EQ(range.firstShownTable, 0);
    EXPECT_EQ(range.stepFirstTable, 6);
}

// Both options start false, so this one toggle switches all tables on, and the -4 must not be kept
// as a table number.
TEST(ViewAllTables, NegativeFirstTableBecomesZero) {
    ViewOptions options{false, false};
    VisibleRange range{-4, 2};
    Selection selection;
    toggleViewAllTables(options, range, selection);
    EXPECT_EQ(range.stepFirstTable, 0);
    EXPECT_EQ(range.firstShownTable, 0);
}

TEST(ClearOutputView, CancelChangesNothing) {
    ViewFixture f;
    f.addTable(2, 2);
    VisibleRange range{0, 0};
    Selection selection;
    pressAt(selection, CellHit{0, 0, 0});
    f.prompts.answers = {false};
    EXPECT_FALSE(clearOutputView(f.prompts, *f.history, range, selection));
    ASSERT_EQ(f.prompts.texts(),
              std::vector<std::string>{"Clear the Output View (maintain the state of the stand)?"});
    EXPECT_EQ(f.prompts.prompts[0].kind, testing::ScriptedPrompts::Kind::OkCancel);
    EXPECT_EQ(f.history->lastTable, 0);
    EXPECT_TRUE(selection.hasCursor());
}

TEST(ClearOutputView, OkEmptiesTheShownTablesAndKeepsSelectAll) {
    ViewFixture f;
    f.addTable(2, 2, kStandTable, "kept below the range");
    f.addTable(2, 2);
    f.addTable(2, 2);
    VisibleRange range{1, 2};
    Selection selection;
    pressAt(selection, CellHit{2, 1, 1});
    selectAll(selection, *f.history);
    EXPECT_TRUE(clearOutputView(f.prompts, *f.history, range, selection));
    // The history ends up empty as a whole, yet only slots 1 and 2, from the range's first table
    // up, are wiped; slot 0 keeps its title although lastTable no longer reaches it.
    EXPECT_EQ(f.history->lastTable, -1);
    EXPECT_EQ(range.firstShownTable, 0);
    EXPECT_EQ(range.stepFirstTable, 0);
    EXPECT_EQ(selection.selectionTable, -1);
    EXPECT_FALSE(selection.hasCursor());
    EXPECT_TRUE(selection.selectAll);
    for (int t : {1, 2}) {
        const OutputTable& table = f.history->tables[static_cast<std::size_t>(t)];
        EXPECT_EQ(table.kind, kEmptySlot);
        EXPECT_EQ(table.lastRow, -1);
        EXPECT_TRUE(table.title.empty());
    }
    EXPECT_EQ(f.history->tables[0].title, "kept below the range");
}

TEST(ModifiedStatus, ShowsModifiedOrEightBlanks) {
    EXPECT_EQ(modifiedStatusText(true), "Modified");
    EXPECT_EQ(modifiedStatusText(false), "        ");
}

TEST(ScrollToLatestTables, TargetsTheTitleOfTheTableBeforeTheLatest) {
    ViewFixture f;
    f.addTable(2, 2);
    f.addTable(2, 2);
    f.layOut();
    EXPECT_FALSE(ScrollToLatestTablesTarget(*f.history));  // lastTable 1
    for (int i = 0; i < 4; ++i) f.addTable(2, 2);
    f.layOut();
    ASSERT_EQ(f.history->lastTable, 5);
    EXPECT_EQ(ScrollToLatestTablesTarget(*f.history), f.history->tables[4].titleTop);
    // A titleTop of 0 on both sides would satisfy the comparison above, so this shows that a real
    // position was compared.
    EXPECT_GT(f.history->tables[4].titleTop, 0);
}

}  // namespace
}  // namespace arbex
