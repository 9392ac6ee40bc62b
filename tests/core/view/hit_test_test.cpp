/*
 * Checks how a point in the output view is turned into a table, row and column. Two tables are
 * laid out with 15-pixel lines, and the points are derived from the resulting positions. Only the
 * grid of a shown table can be hit, so the layout has to run before any lookup.
 */
#include <gtest/gtest.h>

#include "core/view/column_edges.h"
#include "core/view/hit_test.h"
#include "core/view/view_fixture.h"

namespace arbex {
namespace {

using testing::ViewFixture;

class HitTestTest : public ::testing::Test {
protected:
    void SetUp() override {
        f.addTable(3, 3);
        f.addTable(2, 2);
        f.layOut();
    }
    std::optional<CellHit> hit(int x, int y) { return HitTest(*f.history, 0, 15, x, y); }
    const OutputTable& table(int t) { return f.history->tables[static_cast<std::size_t>(t)]; }

    ViewFixture f;
};

TEST_F(HitTestTest, PointsOutsideEveryGridHitNothing) {
    const OutputTable& first = table(0);
    const int lastRight = columnEdges(first, 2).right;
    // A column includes its left edge but not its right one, so lastRight itself is already a
    // miss.
    const struct {
        const char* where;
        int x, y;
    } misses[] = {
        {"title", 5, first.titleTop + 2},
        {"heading", 5, first.headingTop + 20},
        {"footnote", 5, first.gridBottom + 5},
        {"between tables", 5, table(1).titleTop - 10},
        {"beyond the last column", lastRight + 3, first.gridTop + 1},
        {"on the right edge of the last column", lastRight, first.gridTop + 1},
        {"left of the content", -1, first.gridTop + 1},
    };
    for (const auto& m : misses) EXPECT_FALSE(hit(m.x, m.y)) << m.where;
}

TEST_F(HitTestTest, FindsTableRowAndColumn) {
    const OutputTable& first = table(0);
    const ColumnEdges second = columnEdges(first, 1);
    EXPECT_EQ(hit(0, first.gridTop), (CellHit{0, 0, 0}));
    // Offsets 15 to 29 below the grid top fall in row 1, since 15 / 15 and 29 / 15 both give 1.
    EXPECT_EQ(hit(second.left, first.gridTop + 15), (CellHit{0, 1, 1}));
    EXPECT_EQ(hit(second.right - 1, first.gridTop + 29), (CellHit{0, 1, 1}));
    EXPECT_EQ(hit(1, table(1).gridTop + 16), (CellHit{1, 1, 0}));
}

TEST_F(HitTestTest, LowerEdgeOfTheLastRowSelectsTheLastRow) {
    // The bottom is 45 pixels below the top, which would divide to row 3; it counts as row 2
    // instead.
    EXPECT_EQ(hit(1, table(0).gridBottom), (CellHit{0, 2, 0}));
}

TEST_F(HitTestTest, EmptyHistoryOrHiddenTablesHitNothing) {
    // The table index in the result counts from the start of the history, not from the first shown
    // table.
    EXPECT_EQ(HitTest(*f.history, 1, 15, 1, table(1).gridTop), (CellHit{1, 0, 0}));
    f.history->lastTable = -1;
    // Table 0 still holds its old positions, so the miss comes from the empty history alone.
    EXPECT_FALSE(hit(1, table(0).gridTop));
}

}  // namespace
}  // namespace arbex
