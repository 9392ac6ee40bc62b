/*
 * Checks how the output tables are measured and stacked in pixels. Each test fills a history, runs
 * the layout and reads the positions stored in the tables and the totals stored in the layout. The
 * fixture uses 10-pixel characters and 15-pixel lines, so expected values can be worked out by
 * hand. Column edges and scroll steps are then derived from those stored results.
 */
#include <gtest/gtest.h>

#include "core/view/column_edges.h"
#include "core/view/layout.h"
#include "core/view/text_lines.h"
#include "core/view/view_fixture.h"

namespace arbex {
namespace {

using testing::ViewFixture;

TEST(TextLines, CountsLinesAndLongestLineByTheBreakRules) {
    struct Case {
        std::string text;
        int lines;
        int longest;
    };
    // A "\r" ends the current run and skips one character, but only a "\n" adds a line. In
    // "ab\rXcde" the X is skipped and "cde" is measured from zero, which gives a longest run of 3
    // in a single line.
    const Case cases[] = {
        {"", 1, 0},
        {"a\r\nbc", 2, 2},  // one-character line, "\r\n", two-character line
        {"a\r", 1, 1},      // a lone final "\r" ends the scan
        {"abc\r\n", 2, 3},  // a final "\r\n" counts an empty last line
        {"\nDBH\nClass", 3, 5},
        {"ab\rXcde", 1, 3},  // "\r" swallows the character after it
        {"abcd\n\nxy", 3, 4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lineCount(c.text), c.lines) << c.text;
        EXPECT_EQ(longestLine(c.text), c.longest) << c.text;
    }
}

TEST(LayoutOutput, PlacesOneThreeRowTableAtTheReferencePositions) {
    ViewFixture f;
    OutputTable& table = f.addTable(3, 2);
    f.layOut();
    // From top 5, one title line ends at 20. Three heading lines and 3 pixels reach 68, three rows
    // reach 113, and one footnote line plus 33 pixels gives 161.
    EXPECT_EQ(table.titleTop, 5);
    EXPECT_EQ(table.titleBottom, 20);
    EXPECT_EQ(table.headingTop, 20);
    EXPECT_EQ(table.gridTop, 68);
    EXPECT_EQ(table.gridBottom, 113);
    EXPECT_EQ(f.layout.totalHeight, 161);  // the empty footnote still takes a line
    EXPECT_EQ(table.titleWidth, 5 * 10 + 13);
    EXPECT_EQ(table.footnoteWidth, 13);
}

TEST(LayoutOutput, ColumnWidthIsTheWiderOfHeadingAndCellsPlusPadding) {
    ViewFixture f;
    OutputTable& table = f.addTable(2, 3, kStockTable);
    table.headings[1] = "\nDBH\nClass";  // longest line 5 characters
    table.cells[0][1] = 12.34f;          // "12.3", 40 px wide
    table.cells[1][1] = 1.0f;
    table.headings[2] = "\n\nX";
    table.cells[1][2] = 12345.6f;  // "12345.6", 70 px wide
    f.layOut();
    // The heading "Class" needs 50 pixels against 40 for "12.3", so the width is 50 + 25. In the
    // next column the cell wins with 70 + 25.
    EXPECT_EQ(table.columnWidths[1], 75);
    EXPECT_EQ(table.columnWidths[2], 95);
    EXPECT_EQ(columnEdges(*f.history, 0, 2).left, table.columnWidths[0] + 75);
    EXPECT_EQ(columnEdges(*f.history, 0, 2).right, table.columnWidths[0] + 75 + 95);
    // The grid is the widest block here.
    EXPECT_EQ(f.layout.totalWidth, table.columnWidths[0] + 75 + 95 + 13);
}

TEST(LayoutOutput, WidthsAreRecomputedFromNothing) {
    ViewFixture f;
    OutputTable& table = f.addTable(1, 2);
    // A width left over from an earlier layout must not act as a minimum, or columns could never
    // shrink again.
    table.columnWidths[1] = 5000;
    f.layOut();
    EXPECT_EQ(table.columnWidths[1], 25 + 30);  // heading "H1" is 2 characters, cell "0.1" 30 px
}

TEST(LayoutOutput, StacksTablesWithFortyFivePixelsBetweenFootnoteAndTitle) {
    ViewFixture f;
    OutputTable& first = f.addTable(2, 2, kStandTable, "Line one\r\nLine two");
    first.footnote = "note\r\nsecond note";
    OutputTable& second = f.addTable(1, 2);
    f.layOut();
    EXPECT_EQ(first.titleBottom, 5 + 2 * 15);
    const int firstFootnoteBottom = first.gridBottom + 2 * 15;
    EXPECT_EQ(second.titleTop, firstFootnoteBottom + 45);
    // The second footnote is empty but still takes its 15-pixel line, followed by 33 pixels below
    // the last table.
    EXPECT_EQ(f.layout.totalHeight, second.gridBottom + 15 + 33);
}

TEST(LayoutOutput, OnlyTheShownTablesArePlacedStartingAtTheTop) {
    ViewFixture f;
    OutputTable& hidden = f.addTable(2, 2);
    OutputTable& shown = f.addTable(2, 2);
    // Hidden tables are not reset, so their positions are stale and must not be read as if they
    // were on screen.
    hidden.titleTop = -777;
    f.layOut(1);
    EXPECT_EQ(shown.titleTop, 5);
    EXPECT_EQ(hidden.titleTop, -777);
}

TEST(LayoutOutput, TitleOrFootnoteWiderThanTheGridSetsTheWidth) {
    ViewFixture f;
    OutputTable& table = f.addTable(1, 2, kStandTable, std::string(100, 'T'));
    table.footnote = std::string(120, 'F');
    f.layOut();
    // The 120-character footnote beats both the 100-character title and the grid, giving 1213.
    EXPECT_EQ(f.layout.totalWidth, 120 * 10 + 13);
}

TEST(LayoutOutput, EmptyHistoryChangesOnlyTheMetrics) {
    ViewFixture f;
    OutputTable& table = f.addTable(3, 2);
    f.layOut();
    const int titleTop = table.titleTop;
    f.history->lastTable = -1;  // as after Clear the Output View
    f.layout.totalWidth = 321;
    f.layout.totalHeight = 654;
    const FixedTextMetrics larger(12, 20);
    // With no tables only the line height and character width follow the new font; both totals and
    // the old table positions stay as they were.
    LayoutOutput(*f.history, 0, larger, f.layout);
    EXPECT_EQ(f.layout.lineHeight, 20);
    EXPECT_EQ(f.layout.charWidth, 12);
    EXPECT_EQ(f.layout.totalWidth, 321);
    EXPECT_EQ(f.layout.totalHeight, 654);
    EXPECT_EQ(table.titleTop, titleTop);
}

TEST(LayoutOutput, LargerFontMovesEveryPosition) {
    ViewFixture f;
    OutputTable& table = f.addTable(3, 2);
    const FixedTextMetrics larger(12, 20);
    LayoutOutput(*f.history, 0, larger, f.layout);
    EXPECT_EQ(table.titleBottom, 25);
    // One title line now ends at 25, and three 20-pixel heading lines plus 3 give 88.
    EXPECT_EQ(table.gridTop, 25 + 60 + 3);
    EXPECT_EQ(table.columnWidths[1], 3 * 12 + 25);
}

TEST(LayoutOutput, TablesWithoutRowsAreSkipped) {
    ViewFixture f;
    f.addTable(2, 2);
    OutputTable& empty = f.addTable(0, 0);
    empty.title = std::string(500, 'x');
    OutputTable& last = f.addTable(1, 2);
    f.layOut();
    // The empty table takes no space at all, not even a gap, and its 500-character title does not
    // widen the view.
    EXPECT_EQ(last.titleTop, f.history->tables[0].gridBottom + 15 + 45);
    EXPECT_LT(f.layout.totalWidth, 500 * 10);
}

TEST(LayoutOutput, ScrollStepsAreTenthsOfTheExtent) {
    ViewLayout layout;
    layout.totalWidth = 987;
    layout.totalHeight = 161;
    const ScrollSteps steps = scrollSteps(layout);
    // Integer division drops the remainder: 987 gives a page step of 98 and a line step of 9.
    EXPECT_EQ(steps.pageX, 98);
    EXPECT_EQ(steps.lineX, 9);
    EXPECT_EQ(steps.pageY, 16);
    EXPECT_EQ(steps.lineY, 1);
}

TEST(ColumnEdges, TableOutsideTheHistoryHasNoEdges) {
    ViewFixture f;
    f.addTable(1, 3);
    f.layOut();
    const ColumnEdges inside = columnEdges(*f.history, 0, 1);
    EXPECT_EQ(inside.left, f.history->tables[0].columnWidths[0]);
    // Index 1 is just past the only table, so it gets zero edges like the negative and the far
    // index.
    for (int table : {-1, 1, 100}) {
        const ColumnEdges edges = columnEdges(*f.history, table, 1);
        EXPECT_EQ(edges.left, 0);
        EXPECT_EQ(edges.right, 0);
    }
}

}  // namespace
}  // namespace arbex
