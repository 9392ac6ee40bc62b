#include "gui/view/print_job.h"

#include <QFontInfo>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>

#include "gui/view/page_footer.h"

namespace arbex::gui {

namespace {

// The screen font's cell height in pixels; the view builds its font with a
// pixel size, but a point-sized font is measured on the screen instead.
int screenFontHeight(const QFont& font) {
    return font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
}

}  // namespace

bool OutputPrintJob::begin(QPaintDevice& printer) {
    end();
    highlightBefore_ = source_.highlightEnabled();
    begun_ = true;

    const float scale = printerScale(printer.logicalDpiY(), source_.screenDpiY());
    printerFont_ = source_.screenFont();
    printerFont_.setPixelSize(std::max(1, printerFontHeight(screenFontHeight(printerFont_), scale)));

    const PrintLayout layout = source_.layoutForPrinter(printerFont_, printer);
    const PrinterMetrics metrics{printer.width(), printer.height(), layout.lineHeight,
                                 layout.charWidth};
    grid_.emplace(metrics, layout.totalWidth, layout.totalHeight);
    source_.setHighlightEnabled(false);
    if (grid_->printable()) return true;
    end();
    return false;
}

void OutputPrintJob::printPage(QPainter& painter, int page) {
    if (!grid_ || !grid_->printable()) return;
    const PagePlacement placement = grid_->page(page);
    painter.save();
    painter.setFont(printerFont_);
    // Content point (originX, originY) prints at the top left of the printable area.
    painter.translate(-placement.originX, -placement.originY);
    const QRect area(placement.originX, placement.originY, grid_->pageWidth(), grid_->pageHeight());
    painter.setClipRect(area);
    source_.drawPrintedContent(painter, area);
    painter.setClipping(false);
    printFooter(painter, placement, page);
    painter.restore();
}

void OutputPrintJob::printFooter(QPainter& painter, const PagePlacement& placement, int page) {
    const QRect band(QPoint(placement.footerLeft, placement.footerTop),
                     QPoint(placement.footerRight - 1, placement.footerBottom - 1));
    drawPageFooter(painter, band, source_.documentTitle(), page);
}

void OutputPrintJob::end() {
    if (!begun_) return;
    begun_ = false;
    source_.restoreScreenLayout();
    source_.setHighlightEnabled(highlightBefore_);
}

}  // namespace arbex::gui
