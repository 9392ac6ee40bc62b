/*
 * Checks how output is scaled for a printer and divided into pages. The screen font height is
 * scaled by the ratio of the resolutions, and a page grid then splits the content into strides
 * somewhat smaller than the printable area. From a page number the grid gives the content origin
 * and the footer box. A grid that cannot work reports itself as not printable and has zero pages.
 */
#include "core/view/print_pages.h"

#include <limits>

#include <gtest/gtest.h>

namespace arbex {
namespace {

// A printable area of 1000 x 1500 printer pixels, 20-pixel lines and
// 12-pixel characters: strides of 988 across and 1460 down.
constexpr PrinterMetrics kLetterAt150{1000, 1500, 20, 12};

TEST(PrinterFontTest, ScalesTheScreenHeightInSinglePrecision) {
    struct Case {
        int printerDpi, screenDpi, screenHeight, printerHeight;
    };
    const Case cases[] = {
        {600, 96, 18, 112},   // 6.25 x 18 = 112.5, truncated
        {1200, 96, 18, 225},  // 12.5 x 18
        {96, 96, 18, 18},
        {300, 96, 15, 46},  // 3.125 x 15 = 46.875
        // 600 / 72 as a float is just under 8 1/3, and 15 times it rounds to
        // the float below 125; in double it would be 125.
        {600, 72, 15, 124},
    };
    for (const Case& c : cases) {
        const float scale = printerScale(c.printerDpi, c.screenDpi);
        EXPECT_EQ(printerFontHeight(c.screenHeight, scale), c.printerHeight)
            << c.printerDpi << " over " << c.screenDpi << " dpi, height " << c.screenHeight;
    }
    EXPECT_EQ(printerScale(600, 96), 6.25f);
}

TEST(PrinterFontTest, NoResolutionOrAHugeScaleStaysInRange) {
    // A resolution of zero on either side gives a scale of 1, so there is no division by zero and
    // the font keeps its screen height.
    EXPECT_EQ(printerScale(600, 0), 1.0f);
    EXPECT_EQ(printerScale(0, 96), 1.0f);
    EXPECT_EQ(printerFontHeight(18, printerScale(600, 0)), 18);
    // The product is about 4e12, far beyond 32 bits, so it is held at the largest value instead of
    // wrapping.
    EXPECT_EQ(printerFontHeight(2000000, 2000000.0f), std::numeric_limits<int32_t>::max());
}

TEST(PageGridTest, StridesLeaveACharacterAcrossAndTwoLinesDown) {
    const PageGrid grid(kLetterAt150, 500, 500);
    // Across, one 12-pixel character is kept back: 1000 - 12. Down, two 20-pixel lines are: 1500 -
    // 40.
    EXPECT_EQ(grid.strideX(), 988);
    EXPECT_EQ(grid.strideY(), 1460);
}

TEST(PageGridTest, ContentThatFitsPrintsOnePageWithItsFooterOnTheLastLine) {
    // The second size equals the strides exactly and must still fit on one page.
    for (const auto& [width, height] : {std::pair{13, 33}, std::pair{988, 1460}}) {
        const PageGrid grid(kLetterAt150, width, height);
        ASSERT_TRUE(grid.printable());
        EXPECT_EQ(grid.pageCount(), 1) << width << " x " << height;
    }
    const PagePlacement page = PageGrid(kLetterAt150, 700, 900).page(1);
    EXPECT_EQ(page.originX, 0);
    EXPECT_EQ(page.originY, 0);
    EXPECT_EQ(page.footerLeft, 0);
    // The footer takes the last line of the printable area, from 1500 - 20 to 1500, which the
    // vertical stride keeps free of content.
    EXPECT_EQ(page.footerTop, 1480);
    EXPECT_EQ(page.footerRight, 988);
    EXPECT_EQ(page.footerBottom, 1500);
}

TEST(PageGridTest, OnePixelPastAStrideTakesAnotherPage) {
    // Page counts round up, so a single pixel past 988 or 1460 needs another page.
    EXPECT_EQ(PageGrid(kLetterAt150, 989, 100).pagesAcross(), 2);
    EXPECT_EQ(PageGrid(kLetterAt150, 100, 1461).pagesDown(), 2);
}

TEST(PageGridTest, OneAndAHalfStridesWideAndTwoAndAHalfTallMakeSixPagesRowByRow) {
    const PageGrid grid(kLetterAt150, 988 + 494, 1460 * 2 + 730);
    ASSERT_TRUE(grid.printable());
    EXPECT_EQ(grid.pagesAcross(), 2);
    EXPECT_EQ(grid.pagesDown(), 3);
    EXPECT_EQ(grid.pageCount(), 6);

    struct Origin {
        int page, x, y;
    };
    // Pages run left to right, then down. For page 4 the zero-based index 3 gives column 3 % 2 = 1
    // and row 3 / 2 = 1, hence (988, 1460).
    const Origin origins[] = {
        {1, 0, 0},      {2, 988, 0},  // page 2: the right half of the top row
        {3, 0, 1460},                 // page 3: the left part of the middle row
        {4, 988, 1460}, {5, 0, 2920}, {6, 988, 2920},
    };
    for (const Origin& o : origins) {
        const PagePlacement page = grid.page(o.page);
        EXPECT_EQ(page.originX, o.x) << "page " << o.page;
        EXPECT_EQ(page.originY, o.y) << "page " << o.page;
        EXPECT_EQ(page.footerLeft, o.x) << "page " << o.page;
        // The footer box is in content coordinates, so it moves with the page origin.
        EXPECT_EQ(page.footerTop, o.y + 1480) << "page " << o.page;
        EXPECT_EQ(page.footerRight, o.x + 988) << "page " << o.page;
        EXPECT_EQ(page.footerBottom, o.y + 1500) << "page " << o.page;
    }
}

TEST(PageGridTest, APrinterFontThatLeavesNoStrideRefusesToPrint) {
    struct Case {
        PrinterMetrics metrics;
        const char* why;
    };
    // The vertical strides of the first two cases are 0 and -300, and the third has no horizontal
    // stride. Dividing the content by such a stride would fail or give a meaningless count.
    const Case cases[] = {
        {{1000, 1500, 750, 12}, "two lines fill the page height"},
        {{1000, 1500, 900, 12}, "two lines overflow the page height"},
        {{1000, 1500, 20, 1000}, "one character fills the page width"},
        {{0, 0, 0, 0}, "no printable area"},
    };
    for (const Case& c : cases) {
        const PageGrid grid(c.metrics, 500, 500);
        EXPECT_FALSE(grid.printable()) << c.why;
        EXPECT_EQ(grid.pageCount(), 0) << c.why;
    }
    // One pixel of stride is still a (very long) job, not a refusal.
    EXPECT_TRUE(PageGrid({1000, 41, 20, 12}, 500, 500).printable());
}

TEST(PageGridTest, APageCountBeyondAPageNumberRefusesToPrint) {
    // Both strides are 1, so each direction alone fits an int but their product, 4e18 pages, does
    // not.
    const PageGrid grid({2, 3, 1, 1}, 2000000000, 2000000000);
    EXPECT_FALSE(grid.printable());
    EXPECT_EQ(grid.pageCount(), 0);
}

TEST(FooterTextTest, TitleAndPageNumberWithTheirBlanks) {
    // Seven blanks come before the title and six after it, so an empty title leaves 13 in a row.
    EXPECT_EQ(footerText("thinned.abx", 1), "       thinned.abx      page  1");
    EXPECT_EQ(footerText("ARBEX1", 12), "       ARBEX1      page  12");
    EXPECT_EQ(footerText("", 3), "             page  3");
}

}  // namespace
}  // namespace arbex
