/*
 * Checks the text a copy command would take from a selection in the output tables. The fixture
 * builds two tables, a press and release put the cursor on a cell, and an extent set by hand turns
 * it into a block. copyText then joins cells with tabs and rows with "\r\n", unless the select-all
 * flag is set.
 */
#include <gtest/gtest.h>

#include "core/view/block_copy.h"
#include "core/view/output_text.h"
#include "core/view/selection_commands.h"
#include "core/view/view_fixture.h"

namespace arbex {
namespace {

using testing::ViewFixture;

class CopyTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        OutputTable& stock = f.addTable(3, 4, kStockTable);
        stock.cells[1][1] = 12.34f;
        stock.cells[1][2] = kTotalLabelCell;
        stock.cells[1][3] = kBlankCell;
        stock.cells[2][1] = speciesNameCell(13);
        OutputTable& biomass = f.addTable(2, 3, kTotalBiomassTable);
        biomass.cells[0][1] = 12.34f;
        biomass.cells[0][2] = 5.5f;
    }
    void cursorAt(int table, int row, int column) {
        pressAt(s, CellHit{table, row, column});
        release(s);
    }
    // Sets the extent directly, so markSelection has to follow to bring the marked cells in line
    // with the new block.
    void blockTo(int row, int column) {
        s.extentRow = row;
        s.extentColumn = column;
        s.markSelection();
    }
    std::optional<std::string> copied(int firstShown = 0) { return copyText(*f.history, firstShown, s); }

    ViewFixture f;
    Selection s;
};

TEST_F(CopyTextTest, SingleCellCopiesItsTextAlone) {
    cursorAt(0, 1, 2);
    EXPECT_EQ(copied(), "Total");
    cursorAt(0, 1, 3);
    EXPECT_EQ(copied(), "");  // a blank cell still copies (an empty text)
    cursorAt(0, 2, 1);
    EXPECT_EQ(copied(), "other");
    cursorAt(0, 1, 1);
    EXPECT_EQ(copied(), "12.3");
}

TEST_F(CopyTextTest, BlockCopiesTabSeparatedRowsWithoutAFinalBreak) {
    cursorAt(0, 1, 1);
    // Rows 0 to 1 and columns 1 to 3 come out top-left first, whichever corner is the anchor. The
    // blank cell (1, 3) leaves a trailing tab.
    blockTo(0, 3);  // two rows, three columns, extent above and right of the anchor
    EXPECT_EQ(copied(), "0.1\t0.2\t0.3\r\n12.3\tTotal\t");
}

TEST_F(CopyTextTest, BiomassBlocksKeepTwoDecimals) {
    cursorAt(1, 0, 1);
    blockTo(0, 2);
    EXPECT_EQ(copied(), "12.34\t5.50");
}

TEST_F(CopyTextTest, SelectAllWinsOverTheCursor) {
    cursorAt(0, 1, 1);
    selectAll(s, *f.history);
    EXPECT_EQ(copied(1), wholeOutputText(*f.history, 1));
}

TEST_F(CopyTextTest, SelectionOfATableNoLongerShownIsStillCopied) {
    cursorAt(0, 1, 2);
    EXPECT_EQ(copied(1), "Total");
}

TEST_F(CopyTextTest, NothingToCopyWithoutTablesOrCursor) {
    EXPECT_FALSE(canCopy(*f.history, s));
    EXPECT_FALSE(copied());
    cursorAt(0, 0, 0);
    EXPECT_TRUE(canCopy(*f.history, s));
    // A last table of -1 means an empty history, which overrides a cursor that is still set.
    f.history->lastTable = -1;
    EXPECT_FALSE(canCopy(*f.history, s));
    EXPECT_FALSE(copied());
}

TEST_F(CopyTextTest, NoSelectionTableCopiesEmptyCells) {
    // No press has chosen a table here, so the 2 by 2 block yields only its separators.
    s.anchorRow = s.anchorColumn = 0;
    s.extentRow = 1;
    s.extentColumn = 1;
    EXPECT_EQ(copied(), "\t\r\n\t");
}

}  // namespace
}  // namespace arbex
