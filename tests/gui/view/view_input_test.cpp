/*
 * Sends synthetic key and mouse events to a shown OutputView and checks the scroll position, the
 * selection and the clipboard text that result. The fixture class fills eight tables, shows the
 * view and refreshes it before each test, because the mouse positions are computed from the table
 * geometry. Key events go to the view itself and mouse events to its viewport. Cell (r, c) holds
 * 10 r + c, so the copied text tells which cells were selected.
 */
#include <gtest/gtest.h>
#include <QClipboard>
#include <QGuiApplication>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "core/view/column_edges.h"
#include "gui/view/view_gui_fixture.h"

namespace arbex::gui {
namespace {

using testing::ViewGuiFixture;

class ViewInput : public ::testing::Test {
protected:
    void SetUp() override {
        // Eight tables of ten rows are far taller than the 300 pixel window, so the scroll tests
        // have room to move.
        for (int i = 0; i < 8; ++i) f.addTable(10, 4, "Table " + std::to_string(i) + "\r\nsecond line");
        view = f.makeView(500, 300);
        view->refreshView();
    }
    // The centre of a cell in viewport coordinates. Tables are laid out in content coordinates, so
    // the scroll position is subtracted. With a line height of 18, row 1 has its centre 18 + 9 =
    // 27 pixels below gridTop.
    QPoint clientPoint(int table, int row, int column) {
        const OutputTable& t = f.document->history.tables[static_cast<std::size_t>(table)];
        const ColumnEdges edges = columnEdges(t, column);
        const int lh = view->layout().lineHeight;
        return QPoint((edges.left + edges.right) / 2, t.gridTop + row * lh + lh / 2) - view->scrollPosition();
    }
    void key(int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(view.get(), static_cast<Qt::Key>(k), modifiers);
    }
    int scrollY() { return view->verticalScrollBar()->value(); }
    int scrollX() { return view->horizontalScrollBar()->value(); }

    ViewGuiFixture f;
    std::unique_ptr<OutputView> view;
};

TEST_F(ViewInput, ArrowsAndPagesScrollByTheirSteps) {
    key(Qt::Key_Down);
    EXPECT_EQ(scrollY(), view->layout().lineHeight);
    key(Qt::Key_PageDown);
    // A page is the client height less 20 pixels, here 280. With a line height of 18 the position
    // becomes 18 + 280 = 298.
    EXPECT_EQ(scrollY(), view->layout().lineHeight + 300 - 20);
    key(Qt::Key_PageUp);
    key(Qt::Key_Up);
    EXPECT_EQ(scrollY(), 0);
    key(Qt::Key_Up);  // clamped at the top
    EXPECT_EQ(scrollY(), 0);

    // The other titles fit in the window, so without this one there would be nothing to scroll
    // sideways. The refresh brings the new width into the scroll range.
    f.document->history.tables[0].title = std::string(90, 'W');  // wider than the window
    view->refreshView();
    key(Qt::Key_Right);
    // One sideways step is 5 pixels.
    EXPECT_EQ(scrollX(), 5);
    key(Qt::Key_Left, Qt::ControlModifier);  // reversed: moves right
    EXPECT_EQ(scrollX(), 10);
    key(Qt::Key_Right, Qt::ControlModifier);  // reversed: moves left
    key(Qt::Key_Left);
    EXPECT_EQ(scrollX(), 0);
}

TEST_F(ViewInput, PageDownInAWindowTallerThanTheContentStaysAtTheTop) {
    ViewGuiFixture small;
    small.addTable(2, 2, "Short");
    auto tall = small.makeView(500, 900);
    tall->refreshView();
    QTest::keyClick(tall.get(), Qt::Key_PageDown);
    EXPECT_EQ(tall->verticalScrollBar()->value(), 0);
}

TEST_F(ViewInput, ClickDragAndReleaseSelectABlockInsideOneTable) {
    QSignalSpy changed(view.get(), &OutputView::commandStateChanged);
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, clientPoint(0, 1, 1));
    QTest::mouseMove(view->viewport(), clientPoint(0, 3, 2));
    // The block stays within the table where the button went down, so the extent keeps the last
    // cell reached there, (3, 2).
    QTest::mouseMove(view->viewport(), clientPoint(1, 0, 0));  // into the next table: ignored
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, clientPoint(1, 0, 0));
    const Selection& s = view->selection();
    EXPECT_EQ(s.selectionTable, 0);
    EXPECT_EQ(s.anchorRow, 1);
    EXPECT_EQ(s.anchorColumn, 1);
    EXPECT_EQ(s.extentRow, 3);
    EXPECT_EQ(s.extentColumn, 2);
    EXPECT_FALSE(s.dragging);
    // A lower bound, because the exact number of signals during a drag is not part of the rule.
    EXPECT_GE(changed.count(), 2);
    EXPECT_TRUE(view->canCopy());

    view->copy();
    // Rows 1 to 3 of columns 1 and 2: tabs part the cells, CR LF parts the rows, and none follows
    // the last row. The last cell is 10 * 3 + 2 = 32.
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "11.0\t12.0\r\n21.0\t22.0\r\n31.0\t32.0");

    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(3, 3));  // on a title
    EXPECT_EQ(view->selection().selectionTable, -1);
    EXPECT_FALSE(view->canCopy());
}

TEST_F(ViewInput, KeyboardCursorAndBlockCommands) {
    // Shift+Down does not create a cursor, but Shift+Right does, so the order of these two keys
    // matters.
    key(Qt::Key_Down, Qt::ShiftModifier);  // no selection at all: nothing
    EXPECT_FALSE(view->selection().hasCursor());
    key(Qt::Key_Right, Qt::ShiftModifier);  // starts the cursor on the first cell
    EXPECT_EQ(view->selection().anchorRow, 0);
    EXPECT_EQ(view->selection().selectionTable, 0);
    // Ctrl+Shift moves the whole cursor, from (0, 0) to (0, 1) and then (1, 1). Shift alone then
    // moves only the extent, to (2, 2), and the anchor stays.
    key(Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
    key(Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier);
    key(Qt::Key_Down, Qt::ShiftModifier);
    key(Qt::Key_Right, Qt::ShiftModifier);
    const Selection& s = view->selection();
    EXPECT_EQ(s.anchorRow, 1);
    EXPECT_EQ(s.anchorColumn, 1);
    EXPECT_EQ(s.extentRow, 2);
    EXPECT_EQ(s.extentColumn, 2);
    EXPECT_EQ(scrollY(), 0);  // the commands do not scroll
    view->copy();
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "11.0\t12.0\r\n21.0\t22.0");
}

TEST_F(ViewInput, SelectAllCopiesTheWholeOutputUntilTheNextClick) {
    // A cell is selected first, so the copy below shows that Select All takes precedence over an
    // existing block.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, clientPoint(0, 0, 1));
    view->selectAll();
    EXPECT_TRUE(view->selection().selectAll);
    view->copy();
    const QString whole = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(whole.startsWith("\r\nTable 0\r\nsecond line\r\n\r\n"));
    EXPECT_TRUE(whole.contains("Table 7"));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, clientPoint(0, 0, 1));
    EXPECT_FALSE(view->selection().selectAll);
}

TEST_F(ViewInput, ClickOnTheLowerEdgeOfTheLastRowSelectsIt) {
    const OutputTable& t = f.document->history.tables[0];
    // Puts the top of the grid at viewport y 0, so that gridBottom - gridTop is the y of the
    // grid's lower edge.
    view->verticalScrollBar()->setValue(t.gridTop);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(5, t.gridBottom - t.gridTop));
    // A click exactly on the edge counts for the last row and not for a row past the end.
    EXPECT_EQ(view->selection().anchorRow, t.lastRow);
}

}  // namespace
}  // namespace arbex::gui
