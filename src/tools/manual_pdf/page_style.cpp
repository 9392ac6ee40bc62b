#include "tools/manual_pdf/page_style.h"

namespace arbex::manualpdf {

PageFrame pageFrame(int dotsPerInch) {
    const QSize paper = QPageSize(kPaper).sizePixels(dotsPerInch);
    const double side = kSideMarginInches * dotsPerInch;
    const double top = kTopMarginInches * dotsPerInch;
    const double bottom = kBottomMarginInches * dotsPerInch;
    PageFrame frame;
    frame.paper = QRectF(0, 0, paper.width(), paper.height());
    frame.body = QRectF(side, top, paper.width() - 2 * side, paper.height() - top - bottom);
    // Header and footer sit in the middle of their margins, half an inch high.
    const double band = 0.5 * dotsPerInch;
    frame.header = QRectF(side, (top - band) / 2, frame.body.width(), band);
    frame.footer = QRectF(side, frame.body.bottom() + (bottom - band) / 2, frame.body.width(), band);
    return frame;
}

}  // namespace arbex::manualpdf
