// How the output is cut into printer pages: the printer font size, the
// strides between page origins, the grid of page columns and rows, and the
// footer of each page. Every length is in printer pixels.
#pragma once

#include <cstdint>
#include <string>

namespace arbex {

// Printer pixels per screen pixel, from the two vertical resolutions (dots
// per inch), in single precision. A printer at 600 over a 96 screen gives 6.25;
// a resolution of zero or less gives 1.
float printerScale(int printerDpiY, int screenDpiY);

// The pixel height of the printer font for a screen font of this height, so
// that printed characters have the size they have on screen (truncated;
// held to the int32 range).
int32_t printerFontHeight(int32_t screenFontHeight, float scale);

// What the printer context measures once the printer font is selected.
struct PrinterMetrics {
    int32_t printableWidth = 0;   // printer pixels
    int32_t printableHeight = 0;  // printer pixels
    int32_t lineHeight = 0;       // height of "22288822.2288" in the printer font
    int32_t charWidth = 0;        // width of "W" in the printer font
};

// Where one page's content and its footer sit, in content coordinates.
struct PagePlacement {
    int32_t originX = 0;  // content point printed at the top left of the page
    int32_t originY = 0;
    int32_t footerLeft = 0;  // the footer band: the last printer line of the page
    int32_t footerTop = 0;
    int32_t footerRight = 0;
    int32_t footerBottom = 0;
};

// The page grid of one print job. A page repeats the last character width
// and the last two lines' worth of the page before it, so the footer never
// hides content.
class PageGrid {
public:
    PageGrid(const PrinterMetrics& metrics, int32_t totalWidth, int32_t totalHeight);

    // False when the printer font leaves no room on the page (a stride of zero
    // or less) or the job would have more pages than can be counted; nothing
    // may be printed then.
    bool printable() const { return printable_; }

    int32_t strideX() const { return strideX_; }
    int32_t strideY() const { return strideY_; }
    int32_t pageWidth() const { return pageWidth_; }
    int32_t pageHeight() const { return pageHeight_; }
    int32_t pagesAcross() const { return pagesAcross_; }
    int32_t pagesDown() const { return pagesDown_; }
    int32_t pageCount() const { return pagesAcross_ * pagesDown_; }

    // Page p (from 1, row by row): its column is (p - 1) mod pagesAcross and
    // its row (p - 1) div pagesAcross.
    PagePlacement page(int32_t p) const;

private:
    int32_t strideX_;
    int32_t strideY_;
    int32_t pageWidth_;
    int32_t pageHeight_;
    int32_t lineHeight_;
    int32_t pagesAcross_ = 0;
    int32_t pagesDown_ = 0;
    bool printable_ = false;
};

// The footer line of page p: seven blanks, the document title, six blanks,
// "page", two blanks and the number.
std::string footerText(const std::string& documentTitle, int32_t page);

// The footer rule starts at the band's left edge and is this long (printer pixels).
inline constexpr int32_t kFooterRuleLength = 300;

inline constexpr const char* kPrinterFontTooLargeMessage =
    "The output cannot be printed: the font is too large for the printer page.  "
    "Choose a smaller font size or a larger paper size.";

}  // namespace arbex
