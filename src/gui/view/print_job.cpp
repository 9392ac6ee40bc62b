/*
 * Runs one print job over a source that has a single layout for screen and printer. begin swaps
 * the printer layout in and builds the page grid from its measures, printPage draws against that
 * grid, and end swaps the screen state back. The begun flag lets end restore once per begin, so a
 * restarted job, a refused one and the destructor can call it freely.
 */
#include "gui/view/print_job.h"

#include <QPaintDevice>
#include <QPainter>
#include <algorithm>

#include "gui/view/font_from_description.h"
#include "gui/view/page_footer.h"

namespace arbex::gui {

bool OutputPrintJob::begin(QPaintDevice& printer) {
    // A job still open is closed first, or the highlighting it switched off would be saved as the
    // setting to restore.
    end();
    highlightBefore_ = source_.highlightEnabled();
    begun_ = true;

    const float scale = printerScale(printer.logicalDpiY(), source_.screenDpiY());
    printerFont_ = source_.screenFont();
    const int cellHeight = std::max(1, printerFontHeight(source_.screenFontHeight(), scale));
    printerFont_.setPixelSize(pixelSizeForCellHeight(printerFont_, cellHeight));

    const PrintLayout layout = source_.layoutForPrinter(printerFont_, printer, scale);
    const PrinterMetrics metrics{printer.width(), printer.height(), layout.lineHeight, layout.charWidth};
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
    // The content clip is lifted for the footer, but the translation stays, since the footer's
    // edges are given in the same coordinates.
    painter.setClipping(false);
    printFooter(painter, placement, page);
    painter.restore();
}

void OutputPrintJob::printFooter(QPainter& painter, const PagePlacement& placement, int page) {
    // A QRect made from two points includes both, so the exclusive edges step back by one: 100 to
    // 600 covers 100 through 599.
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
