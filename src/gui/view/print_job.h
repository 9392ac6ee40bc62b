// One print job of the output view, in the three steps the printing
// framework calls: begin (printer font, layout in printer pixels, page grid,
// highlighting off), one call per page, and end (screen layout and
// highlighting back). Print, preview and the tests all run it.
#pragma once

#include <QFont>
#include <optional>

#include "core/view/print_pages.h"
#include "gui/view/print_source.h"

class QPainter;
class QPaintDevice;

namespace arbex::gui {

class OutputPrintJob {
public:
    explicit OutputPrintJob(PrintSource& source) : source_(source) {}
    OutputPrintJob(const OutputPrintJob&) = delete;
    OutputPrintJob& operator=(const OutputPrintJob&) = delete;
    ~OutputPrintJob() { end(); }

    // Prepares the job for this printer. False when the printer font leaves
    // no room on the page: the job has then already ended and prints nothing.
    bool begin(QPaintDevice& printer);

    // Pages of the job, valid after a successful begin.
    int pageCount() const { return grid_ ? grid_->pageCount() : 0; }
    const PageGrid* grid() const { return grid_ ? &*grid_ : nullptr; }
    const QFont& printerFont() const { return printerFont_; }

    // Draws page p (from 1) with its footer; the painter is open on the printer.
    void printPage(QPainter& painter, int page);

    // Puts the screen layout and the highlighting back; harmless when not begun.
    void end();

private:
    void printFooter(QPainter& painter, const PagePlacement& placement, int page);

    PrintSource& source_;
    QFont printerFont_;
    std::optional<PageGrid> grid_;
    bool begun_ = false;
    bool highlightBefore_ = true;
};

}  // namespace arbex::gui
