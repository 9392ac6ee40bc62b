#include "core/view/print_pages.h"

#include <cmath>
#include <limits>

#include "core/text/printf_string.h"

namespace arbex {

float printerScale(int printerDpiY, int screenDpiY) {
    // A device that reports no resolution is taken at the screen's.
    if (printerDpiY <= 0 || screenDpiY <= 0) return 1.0f;
    return static_cast<float>(printerDpiY) / static_cast<float>(screenDpiY);
}

int32_t printerFontHeight(int32_t screenFontHeight, float scale) {
    const float height = static_cast<float>(screenFontHeight) * scale;
    // 2^31 as a float; past it the conversion to int32 would be undefined.
    constexpr float kInt32Limit = 2147483648.0f;
    if (!(height < kInt32Limit)) return std::numeric_limits<int32_t>::max();
    if (!(height > -kInt32Limit)) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(height);
}

namespace {

// Pages needed to cover `extent` at `stride` per page, the quotient in single
// precision; -1 when the count would not fit a page number.
int32_t pagesToCover(int32_t extent, int32_t stride) {
    const float pages = std::ceil(static_cast<float>(extent) / static_cast<float>(stride));
    if (!(pages < static_cast<float>(std::numeric_limits<int32_t>::max()))) return -1;
    return static_cast<int32_t>(pages);
}

}  // namespace

PageGrid::PageGrid(const PrinterMetrics& metrics, int32_t totalWidth, int32_t totalHeight)
    : strideX_(metrics.printableWidth - metrics.charWidth),
      strideY_(metrics.printableHeight - 2 * metrics.lineHeight),
      pageWidth_(metrics.printableWidth),
      pageHeight_(metrics.printableHeight),
      lineHeight_(metrics.lineHeight) {
    if (strideX_ <= 0 || strideY_ <= 0) return;
    const int32_t across = pagesToCover(totalWidth, strideX_);
    const int32_t down = pagesToCover(totalHeight, strideY_);
    if (across < 0 || down < 0) return;
    if (static_cast<int64_t>(across) * down > std::numeric_limits<int32_t>::max()) return;
    pagesAcross_ = across;
    pagesDown_ = down;
    printable_ = true;
}

PagePlacement PageGrid::page(int32_t p) const {
    PagePlacement placement;
    if (pagesAcross_ <= 0 || p < 1) return placement;
    const int32_t column = (p - 1) % pagesAcross_;
    const int32_t row = (p - 1) / pagesAcross_;
    placement.originX = column * strideX_;
    placement.originY = row * strideY_;
    placement.footerLeft = placement.originX;
    placement.footerTop = placement.originY + pageHeight_ - lineHeight_;
    placement.footerRight = placement.originX + strideX_;
    placement.footerBottom = placement.originY + pageHeight_;
    return placement;
}

std::string footerText(const std::string& documentTitle, int32_t page) {
    return printfString("       %s      page  %d", documentTitle.c_str(), page);
}

}  // namespace arbex
