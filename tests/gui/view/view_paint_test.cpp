/*
 * Paints the output view into an image and checks single pixels or counts of dark ones against
 * positions worked out from the table layout. Most tests add tables, make a view, call
 * refreshView() so that the layout fills in the positions, and render last. The expected places
 * come from the same column edges and line height the layout uses, so they follow the font instead
 * of being fixed numbers. Where ink has to be judged, a test compares two bands of the same image
 * or uses a loose lower bound, since glyph shapes depend on the installed font.
 */
#include <gtest/gtest.h>
#include <QPainter>
#include <QTest>

#include "core/steps/model_commands.h"
#include "core/view/column_edges.h"
#include "core/view/layout.h"
#include "gui/view/introduction_painter.h"
#include "gui/view/output_painter.h"
#include "gui/view/view_gui_fixture.h"

namespace arbex::gui {
namespace {

using testing::darkPixels;
using testing::rightmostDark;
using testing::ViewGuiFixture;

// The centre of a cell in content coordinates. The scroll position is not subtracted, so it is a
// valid click position only while the view is at the top left, as in the tests here.
QPoint cellCentre(const OutputView& view, const OutputTable& table, int row, int column) {
    const ColumnEdges edges = columnEdges(table, column);
    const int lineHeight = view.layout().lineHeight;
    return QPoint((edges.left + edges.right) / 2, table.gridTop + row * lineHeight + lineHeight / 2);
}

// The whole area of a cell in content coordinates. QRect takes a width, so box.right() is
// edges.right - 1, the last pixel inside the cell.
QRect cellBox(const OutputView& view, const OutputTable& table, int row, int column) {
    const ColumnEdges edges = columnEdges(table, column);
    const int lineHeight = view.layout().lineHeight;
    return QRect(edges.left, table.gridTop + row * lineHeight, edges.right - edges.left, lineHeight);
}

TEST(ViewPaint, EmptyHistoryShowsTheCentredFramedIntroduction) {
    ViewGuiFixture f;
    auto view = f.makeView(1200, 400);
    const QImage image = ViewGuiFixture::render(*view);
    const QFontMetrics metrics(view->screenFont());
    // The frame is as wide as this sample line in the screen font.
    const int cx = metrics.horizontalAdvance(
        "An individual-tree based stand simulator for predicting the growth and yield ofXXXXX");
    // Half of the space left over, rounded to the nearest pixel: a frame 801 wide in the 1200
    // pixel window leaves 399, and 199.5 + 0.5 gives 200.
    const int t = static_cast<int>((1200 - cx) * 0.5 + 0.5);
    // The centred case needs a window wider than the frame; a narrow one uses a fixed left edge of
    // 2 instead, as the next test shows.
    ASSERT_GT(t, 2);
    // Eight text lines and 36 pixels: with a font height of 18 the frame ends at 180.
    const int frameBottom = 8 * metrics.height() + 36;
    // The outer ring's dark bottom edge and right edge, white outside them.
    EXPECT_LT(qGray(image.pixel(t + 50, frameBottom - 1)), 128);
    EXPECT_LT(qGray(image.pixel(cx + t - 1, 100)), 200);
    EXPECT_EQ(image.pixel(t - 5, 100), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(t + 50, frameBottom + 3), qRgb(255, 255, 255));
    // The text sits inside the frame, and nothing is drawn on the left.
    EXPECT_GT(darkPixels(image, QRect(t + 5, 17, cx - 6, frameBottom - 17)), 500);
    // The area stops at t - 2, short of the frame's own left edge.
    EXPECT_EQ(darkPixels(image, QRect(0, 0, t - 1, 400)), 0);
}

TEST(ViewPaint, NarrowWindowPutsTheIntroductionTwoPixelsFromTheLeft) {
    ViewGuiFixture f;
    auto view = f.makeView(300, 300);
    const QImage image = ViewGuiFixture::render(*view);
    EXPECT_NE(image.pixel(2, 100), qRgb(255, 255, 255));  // the frame's left edge
    EXPECT_EQ(image.pixel(1, 100), qRgb(255, 255, 255));
}

TEST(ViewPaint, FirstTwoTitleLinesAreBoldByTheDoublePrint) {
    ViewGuiFixture f;
    const OutputTable& table = f.addTable(3, 3, "ABCDEFGH\r\nABCDEFGH\r\nABCDEFGH");
    auto view = f.makeView();
    view->refreshView();
    const QImage image = ViewGuiFixture::render(*view);
    const int lh = view->layout().lineHeight;
    // One title line over its full width, with 2 pixels to spare so that the shifted second print
    // is not cut off.
    auto band = [&](int line) { return QRect(0, table.titleTop + line * lh, table.titleWidth + 2, lh); };
    // The third line has the same letters but is printed once, which makes it the measure for the
    // two bold lines.
    const int plainInk = darkPixels(image, band(2));
    ASSERT_GT(plainInk, 20);
    EXPECT_GT(darkPixels(image, band(0)), plainInk);
    EXPECT_GT(darkPixels(image, band(1)), plainInk);
    // The second print lies one pixel further right, so the ink of a bold line ends one pixel
    // later.
    EXPECT_EQ(rightmostDark(image, band(0)), rightmostDark(image, band(2)) + 1);
}

TEST(ViewPaint, TitleWithOneBreakAtTheEndHasItsFirstLineBold) {
    ViewGuiFixture f;
    // A single line break is enough to make the first line bold, even when no text follows it.
    const OutputTable& first = f.addTable(1, 2, "ABCDEFGH\n");
    const OutputTable& second = f.addTable(1, 2, "ABCDEFGH");  // a one-line title is plain
    auto view = f.makeView();
    view->refreshView();
    const QImage image = ViewGuiFixture::render(*view);
    const int lh = view->layout().lineHeight;
    const QRect bold(0, first.titleTop, first.titleWidth + 2, lh);
    const QRect plain(0, second.titleTop, second.titleWidth + 2, lh);
    EXPECT_GT(darkPixels(image, bold), darkPixels(image, plain));
    EXPECT_EQ(rightmostDark(image, bold), rightmostDark(image, plain) + 1);
}

TEST(ViewPaint, HeadingsSitCentredTwentyOnePixelsRightOfTheirColumns) {
    ViewGuiFixture f;
    OutputTable& table = f.addTable(2, 3, "Title");
    // Has to be set before refreshView(), which lays out the columns and heading lines from the
    // text.
    table.headings[1] = "\nDBH\nClass";
    auto view = f.makeView();
    view->refreshView();
    const QImage image = ViewGuiFixture::render(*view);
    const int lh = view->layout().lineHeight;
    const ColumnEdges edges = columnEdges(table, 1);
    // The box of one heading line: as wide as the column but moved 21 pixels to the right.
    auto headingLine = [&](int line) {
        return QRect(edges.left + 21, table.headingTop + line * lh, edges.right - edges.left, lh);
    };
    EXPECT_EQ(darkPixels(image, headingLine(0)), 0);  // the empty first line
    EXPECT_GT(darkPixels(image, headingLine(1)), 10);
    EXPECT_GT(darkPixels(image, headingLine(2)), 10);
    // "Class" is centred in the shifted box: equal white margins within a pixel or two.
    const QRect line = headingLine(2);
    const int right = rightmostDark(image, line);
    // Moves right to the first pixel column with ink. With no ink at all, right is -1 and the loop
    // ends at once.
    int left = line.left();
    while (left < right && darkPixels(image, QRect(left, line.top(), 1, lh)) == 0) ++left;
    EXPECT_NEAR(left - line.left(), line.right() - right, 3);
}

TEST(ViewPaint, ClickedCellIsFilledBlackWithWhiteText) {
    ViewGuiFixture f;
    OutputTable& table = f.addTable(3, 4, "Title");
    // The second half of the test needs a highlighted cell without text, so that any dark pixel
    // there comes from the fill alone.
    table.cells[2][3] = kBlankCell;
    auto view = f.makeView();
    view->refreshView();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cellCentre(*view, table, 1, 2));
    QImage image = ViewGuiFixture::render(*view);
    const QRect box = cellBox(*view, table, 1, 2);
    EXPECT_EQ(image.pixel(box.left() + 1, box.top() + 1), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(box.right(), box.bottom()), qRgb(0, 0, 0));
    // The area less its dark pixels is the number of light ones, and those can only be the text.
    EXPECT_GT(box.width() * box.height() - darkPixels(image, box), 5);  // white text inside
    EXPECT_EQ(image.pixel(box.right() + 2, box.top() + 1), qRgb(255, 255, 255));

    // An empty highlighted cell is still a black rectangle.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cellCentre(*view, table, 2, 3));
    image = ViewGuiFixture::render(*view);
    const QRect blank = cellBox(*view, table, 2, 3);
    // Every pixel has to be dark, as the cell has no text to leave light ones.
    EXPECT_EQ(darkPixels(image, blank), blank.width() * blank.height());
    EXPECT_EQ(image.pixel(box.left() + 1, box.top() + 1), qRgb(255, 255, 255));  // the old cell is plain

    // While printing or previewing no highlight shows.
    view->setHighlightEnabled(false);
    // The cell is still selected; only the drawing of the highlight is switched off.
    image = ViewGuiFixture::render(*view);
    EXPECT_EQ(darkPixels(image, blank), 0);
}

TEST(ViewPaint, SelectAllInvertsTextBoxesAndLeavesGapsWhite) {
    ViewGuiFixture f;
    const OutputTable& table = f.addTable(3, 4, "Title");
    auto view = f.makeView();
    view->refreshView();
    // Highlights one cell first, so that the last check can show Select All replacing that
    // highlight.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cellCentre(*view, table, 0, 1));
    view->selectAll();
    const QImage image = ViewGuiFixture::render(*view);
    const QRect box = cellBox(*view, table, 1, 2);
    // Right-aligned text on its own black box; the padding on the left stays white.
    EXPECT_EQ(image.pixel(box.left() + 2, box.top() + 2), qRgb(255, 255, 255));
    // Numbers are right-aligned, so the last ten pixels of the cell lie in the black box behind
    // the text.
    const int textInk = darkPixels(image, QRect(box.right() - 10, box.top(), 10, box.height()));
    EXPECT_GT(textInk, 60);
    // No full-cell fill: the first cell is no longer highlighted as such.
    const QRect first = cellBox(*view, table, 0, 1);
    EXPECT_EQ(image.pixel(first.left() + 1, first.top() + 1), qRgb(255, 255, 255));
}

TEST(ViewPaint, PaintingOnlyAnAreaGivesTheSamePixelsThere) {
    ViewGuiFixture f;
    for (int i = 0; i < 6; ++i) f.addTable(12, 6, "Table title\r\nsecond line\r\nthird line");
    auto view = f.makeView(700, 500);
    view->refreshView();
    const QRect content(0, 0, view->layout().totalWidth, view->layout().totalHeight);
    // Paints the content on a white image of full size, clipped to the area and with the area
    // passed on as the part to draw. If drawOutput skips something that reaches into the area, its
    // pixels are missing in the comparison below.
    auto paint = [&](const QRect& area) {
        QImage image(content.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setClipRect(area);
        drawOutput(painter, view->outputScene(), area);
        return image.copy(QRect(0, 0, content.width(), content.height()));
    };
    const QImage whole = paint(content);
    // The areas cut across the content at different heights: a wide band, one that starts away
    // from the left edge, and a strip a single pixel high.
    for (const QRect area : {QRect(0, 300, 700, 250), QRect(40, 517, 300, 33), QRect(0, 700, 500, 1)}) {
        const QImage part = paint(area);
        EXPECT_EQ(part.copy(area), whole.copy(area)) << area.y();
    }
}

// Below the last table the view says what a projected stand can do next;
// a stand at another step, and the printed page, show nothing there.
TEST(ViewPaint, AProjectedStandsNextStepIsSaidBelowTheLastTable) {
    ViewGuiFixture f;
    const OutputTable& table = f.addTable(3, 3, "Projected stand table after 5 years\r\nBA =82.24");
    auto view = f.makeView();
    const int lh = view->layout().lineHeight;
    // Counts the ink in the band one line high that starts one line below the table's footnotes.
    // printingPage is set on a copy of the scene, so the view itself keeps its state.
    const auto hintInk = [&](bool printing) {
        view->refreshView();
        OutputScene scene = view->outputScene();
        scene.printingPage = printing;
        QImage image(view->viewport()->size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        drawOutput(painter, scene, image.rect());
        // The painter has to be finished before the image is read.
        painter.end();
        return darkPixels(image, QRect(0, footnoteBottom(table, lh) + lh, image.width(), lh));
    };
    // Only the step changes between the first two counts, so the ink that appears at step 4 is the
    // hint; the third count keeps step 4 and changes only the printing flag.
    f.document->stand.step = 3;
    EXPECT_EQ(hintInk(false), 0);
    f.document->stand.step = 4;
    EXPECT_EQ(view->outputScene().nextStepHint, arbex::kNextEntryPrompt);
    EXPECT_GT(hintInk(false), 100);
    EXPECT_EQ(hintInk(true), 0);
}

}  // namespace
}  // namespace arbex::gui
