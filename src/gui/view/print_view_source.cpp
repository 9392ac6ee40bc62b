/*
 * Lets a print job borrow the output view. The printer layout replaces the view's own, and the
 * drawing code reads it from there, so the view stays in printer measures until
 * restoreScreenLayout runs. The title search is separate: its result is handed to the source when
 * that is constructed.
 */
#include "gui/view/print_view_source.h"

#include <QFileInfo>
#include <QPainter>
#include <QWidget>

#include "gui/view/output_painter.h"
#include "gui/view/output_view.h"
#include "gui/view/qt_text_metrics.h"

namespace arbex::gui {

QFont ViewPrintSource::screenFont() const { return view_.screenFont(); }

int ViewPrintSource::screenFontHeight() const { return view_.fontDescription().height; }

int ViewPrintSource::screenDpiY() const { return view_.logicalDpiY(); }

PrintLayout ViewPrintSource::layoutForPrinter(const QFont& font, QPaintDevice& device, float gapScale) {
    // The layout is stored in the view, not returned, so the measures are read back from it
    // afterwards.
    view_.layoutWith(QtTextMetrics(font, &device), gapScale);
    const ViewLayout& layout = view_.layout();
    return {layout.totalWidth, layout.totalHeight, layout.lineHeight, layout.charWidth};
}

void ViewPrintSource::restoreScreenLayout() {
    view_.relayout();
    view_.viewport()->update();
}

void ViewPrintSource::drawPrintedContent(QPainter& painter, const QRect& page) {
    OutputScene scene = view_.outputScene();
    // The flag is set on a local scene, so painting the window is not switched to printing.
    scene.printingPage = true;
    drawOutput(painter, scene, page);
}

bool ViewPrintSource::highlightEnabled() const { return view_.highlightEnabled(); }

void ViewPrintSource::setHighlightEnabled(bool on) { view_.setHighlightEnabled(on); }

QString documentTitleOf(const OutputView& view) {
    // The nearest widget with a file path or a title wins, and the path goes before the title on
    // the same widget. If none is found, the title is empty.
    for (const QWidget* widget = &view; widget != nullptr; widget = widget->parentWidget()) {
        if (!widget->windowFilePath().isEmpty()) return QFileInfo(widget->windowFilePath()).fileName();
        QString title = widget->windowTitle();
        // Qt uses this marker as the place for the modified sign; "Stand[*]" gives "Stand".
        title.remove(QStringLiteral("[*]"));
        if (!title.isEmpty()) return title;
        // The document window ends the search; the main window's title is not the document's.
        if (widget->isWindow() || widget->inherits("QMdiSubWindow")) break;
    }
    return {};
}

}  // namespace arbex::gui
