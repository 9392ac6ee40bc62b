/*
 * Checks how mouse and keyboard commands change the cell selection. A press sets the anchor, a
 * drag or a block extension sets the extent, and a plain cursor move drops the block again. An
 * extent row of -1 means there is only a cursor, and a bit mask records the marked cells. Commands
 * report through their result whether they acted, and keyboard moves also depend on the first
 * shown table.
 */
#include <gtest/gtest.h>

#include "core/view/selection_commands.h"
#include "core/view/view_fixture.h"

namespace arbex {
namespace {

using testing::ViewFixture;

// Each marked cell is one bit of the mask, so adding up the set bits gives the size of the block.
int markedCount(const Selection& s) {
    int count = 0;
    for (uint32_t m : s.selectionMask) count += __builtin_popcount(m);
    return count;
}

class SelectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        f.addTable(3, 5);  // table 0: rows 0..2, columns 0..4
        f.addTable(2, 3);  // table 1: rows 0..1, columns 0..2
    }
    bool cursor(Direction d, int first = 0) { return moveCursor(s, *f.history, first, d); }
    bool extend(Direction d, int first = 0) { return extendBlock(s, *f.history, first, d); }
    // The release matters: without it the selection would stay in dragging mode.
    void placeCursor(int table, int row, int column) {
        pressAt(s, CellHit{table, row, column});
        release(s);
    }

    ViewFixture f;
    Selection s;
};

TEST_F(SelectionTest, PressOnACellAnchorsAndStartsDragging) {
    s.selectAll = true;
    pressAt(s, CellHit{1, 1, 2});
    EXPECT_FALSE(s.selectAll);
    EXPECT_TRUE(s.dragging);
    EXPECT_EQ(s.selectionTable, 1);
    EXPECT_EQ(s.anchorRow, 1);
    EXPECT_EQ(s.anchorColumn, 2);
    // The pressed cell is marked although there is no extent yet.
    EXPECT_EQ(s.extentRow, -1);
    EXPECT_TRUE(s.isMarked(1, 2));
    EXPECT_EQ(markedCount(s), 1);
}

TEST_F(SelectionTest, PressOnNoCellClearsTheSelection) {
    placeCursor(0, 1, 1);
    dragTo(s, CellHit{0, 2, 3});
    pressAt(s, std::nullopt);
    // Pressing outside the cells also forgets the table, unlike fullReset, which keeps it.
    EXPECT_EQ(s.selectionTable, -1);
    EXPECT_FALSE(s.hasCursor());
    EXPECT_FALSE(s.dragging);
    EXPECT_EQ(markedCount(s), 0);
}

TEST_F(SelectionTest, DragMakesABlockAndStopsAtTheTableBorder) {
    pressAt(s, CellHit{0, 0, 1});
    EXPECT_FALSE(dragTo(s, CellHit{0, 0, 1}));  // still on the anchor: no block yet
    EXPECT_TRUE(dragTo(s, CellHit{0, 2, 3}));
    // Rows 0 to 2 and columns 1 to 3 are marked. The later drags outside table 0 leave this last
    // valid block untouched.
    EXPECT_EQ(markedCount(s), 3 * 3);
    EXPECT_FALSE(dragTo(s, CellHit{1, 0, 0}));  // into the next table
    EXPECT_FALSE(dragTo(s, std::nullopt));      // out of every grid
    EXPECT_EQ(s.extentRow, 2);
    EXPECT_EQ(s.extentColumn, 3);
    EXPECT_EQ(markedCount(s), 9);
}

TEST_F(SelectionTest, DraggingBackOntoTheAnchorShrinksTheBlock) {
    pressAt(s, CellHit{0, 1, 1});
    dragTo(s, CellHit{0, 2, 2});
    // Once an extent exists, the anchor cell is a valid target. The extent then equals the anchor
    // instead of returning to -1, and one cell stays marked.
    EXPECT_TRUE(dragTo(s, CellHit{0, 1, 1}));
    EXPECT_EQ(s.extentRow, 1);
    EXPECT_EQ(s.extentColumn, 1);
    EXPECT_EQ(markedCount(s), 1);
}

TEST_F(SelectionTest, MovesAfterReleaseDoNothing) {
    pressAt(s, CellHit{0, 0, 0});
    release(s);
    EXPECT_FALSE(dragTo(s, CellHit{0, 2, 2}));
    EXPECT_EQ(markedCount(s), 1);
}

TEST_F(SelectionTest, ShiftDownWithoutSelectionDoesNothingShiftRightStartsTheCursor) {
    EXPECT_FALSE(extend(Direction::Down));
    EXPECT_FALSE(s.hasCursor());
    EXPECT_FALSE(extend(Direction::Up));
    EXPECT_FALSE(extend(Direction::Left));
    // Only Right can start a cursor from nothing. It lands on the first cell of the first shown
    // table, here table 1, and sets no extent.
    EXPECT_TRUE(extend(Direction::Right, 1));
    EXPECT_EQ(s.selectionTable, 1);
    EXPECT_EQ(s.anchorRow, 0);
    EXPECT_EQ(s.anchorColumn, 0);
    EXPECT_EQ(s.extentRow, -1);
    EXPECT_TRUE(s.isMarked(0, 0));
}

TEST_F(SelectionTest, CursorDownCrossesIntoTheNextTableEvenWhenItIsNarrower) {
    placeCursor(0, 2, 4);
    EXPECT_TRUE(cursor(Direction::Down));
    EXPECT_EQ(s.selectionTable, 1);
    EXPECT_EQ(s.anchorRow, 0);
    // The column is carried over unchanged, so the cursor can stand where the table has no cell;
    // code that reads cells has to allow for that.
    EXPECT_EQ(s.anchorColumn, 4);  // outside table 1's three columns
    EXPECT_TRUE(s.isMarked(0, 4));
    // At the last row of the last table it stays but still acts.
    EXPECT_TRUE(cursor(Direction::Down));
    // The result is true even when the cursor cannot move further, so it does not prove that the
    // position changed.
    EXPECT_TRUE(cursor(Direction::Down));
    EXPECT_EQ(s.selectionTable, 1);
    EXPECT_EQ(s.anchorRow, 1);
}

TEST_F(SelectionTest, CursorUpStopsAtTheFirstRowOfTheFirstShownTable) {
    placeCursor(1, 0, 1);
    // Table 1 is the first one shown here, so the hidden table above it cannot be reached.
    EXPECT_FALSE(cursor(Direction::Up, 1));
    EXPECT_EQ(s.selectionTable, 1);
    EXPECT_TRUE(cursor(Direction::Up, 0));  // with table 0 shown it goes up into it
    EXPECT_EQ(s.selectionTable, 0);
    // Moving up enters the previous table at its last row and keeps the column.
    EXPECT_EQ(s.anchorRow, 2);
    EXPECT_EQ(s.anchorColumn, 1);
    placeCursor(0, 0, 2);
    EXPECT_FALSE(cursor(Direction::Up));
    EXPECT_EQ(s.anchorRow, 0);
}

TEST_F(SelectionTest, CursorSidewaysStaysInsideTheColumns) {
    EXPECT_FALSE(cursor(Direction::Left));
    EXPECT_TRUE(cursor(Direction::Right));  // starts the cursor at (0, 0)
    EXPECT_EQ(s.anchorColumn, 0);
    // Six steps are more than the five columns need, so this also checks that the cursor stops at
    // the edge.
    for (int i = 0; i < 6; ++i) cursor(Direction::Right);
    EXPECT_EQ(s.anchorColumn, 4);
    for (int i = 0; i < 6; ++i) cursor(Direction::Left);
    EXPECT_EQ(s.anchorColumn, 0);
}

TEST_F(SelectionTest, CursorMoveDropsTheBlock) {
    placeCursor(0, 0, 0);
    extend(Direction::Right);
    extend(Direction::Down);
    // The extent goes from (0, 0) to (0, 1) and then (1, 1), which marks 2 by 2 cells.
    EXPECT_EQ(markedCount(s), 4);
    EXPECT_TRUE(cursor(Direction::Down));
    EXPECT_EQ(s.extentRow, -1);
    EXPECT_EQ(markedCount(s), 1);
    // The move starts from the anchor (0, 0), not from the extent (1, 1), so it ends in column 0.
    EXPECT_TRUE(s.isMarked(1, 0));
}

TEST_F(SelectionTest, BlockExtendsStayInsideTheTable) {
    placeCursor(0, 1, 2);
    for (int i = 0; i < 5; ++i) extend(Direction::Down);
    for (int i = 0; i < 5; ++i) extend(Direction::Right);
    EXPECT_EQ(s.extentRow, 2);
    EXPECT_EQ(s.extentColumn, 4);
    // The extent stops in the table's last corner, marking rows 1 to 2 and columns 2 to 4.
    EXPECT_EQ(markedCount(s), 2 * 3);
    for (int i = 0; i < 5; ++i) extend(Direction::Up);
    for (int i = 0; i < 5; ++i) extend(Direction::Left);
    EXPECT_EQ(s.extentRow, 0);
    EXPECT_EQ(s.extentColumn, 0);
    EXPECT_EQ(s.anchorRow, 1);
    EXPECT_EQ(s.anchorColumn, 2);
    // The extent has crossed the fixed anchor, so the block now covers rows 0 to 1 and columns 0
    // to 2, and row 2 is no longer marked.
    EXPECT_EQ(markedCount(s), 2 * 3);
    EXPECT_TRUE(s.isMarked(0, 0));
    EXPECT_FALSE(s.isMarked(2, 2));
}

TEST_F(SelectionTest, SelectAllNeedsTablesAndLeavesTheCellSelection) {
    placeCursor(0, 1, 1);
    EXPECT_TRUE(selectAll(s, *f.history));
    EXPECT_TRUE(s.selectAll);
    // Select-all is a separate flag, so the cell selection underneath survives it.
    EXPECT_TRUE(s.isMarked(1, 1));
    Selection empty;
    // An empty history refuses the command and leaves the flag unset.
    f.history->lastTable = -1;
    EXPECT_FALSE(selectAll(empty, *f.history));
    EXPECT_FALSE(empty.selectAll);
}

TEST_F(SelectionTest, FullResetForgetsAnchorExtentAndMask) {
    placeCursor(0, 0, 0);
    extend(Direction::Down);
    s.fullReset();
    EXPECT_FALSE(s.hasCursor());
    EXPECT_FALSE(s.hasExtent());
    EXPECT_EQ(markedCount(s), 0);
    EXPECT_EQ(s.selectionTable, 0);  // the table stays
}

}  // namespace
}  // namespace arbex
