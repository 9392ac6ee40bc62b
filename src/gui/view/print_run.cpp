/*
 * Drives a print job across a printer's pages and reports how it went. The job is laid out first,
 * because the page range depends on its page count, and the painter is opened after that. The job
 * is a local object, so its destructor puts the screen layout back on each way out.
 */
#include "gui/view/print_run.h"

#include <QPainter>
#include <QPrinter>
#include <algorithm>

#include "gui/view/print_job.h"

namespace arbex::gui {

namespace {

struct PageRange {
    int first = 1;
    int last = 0;
};

PageRange pagesToPrint(const QPrinter& printer, int pageCount, PageSelection selection) {
    PageRange range{1, pageCount};
    if (selection == PageSelection::PrinterRange && printer.printRange() == QPrinter::PageRange &&
        printer.fromPage() > 0) {
        // With 10 pages, 3 to 0 becomes 3 to 10 and 2 to 20 becomes 2 to 10. A start of 12 stays,
        // which leaves the range empty.
        range.first = printer.fromPage();
        range.last = std::min(pageCount, printer.toPage() > 0 ? printer.toPage() : pageCount);
    }
    return range;
}

}  // namespace

PrintOutcome printOutputPages(PrintSource& source, QPrinter& printer, PageSelection selection) {
    OutputPrintJob job(source);
    if (!job.begin(printer)) return PrintOutcome::FontTooLarge;

    const PageRange range = pagesToPrint(printer, job.pageCount(), selection);
    // An empty range returns before the painter opens, so no blank page is started.
    if (range.first > range.last) return PrintOutcome::Printed;
    QPainter painter;
    if (!painter.begin(&printer)) return PrintOutcome::PrinterFailed;
    const bool backwards = printer.pageOrder() == QPrinter::LastPageFirst;
    for (int i = 0; i <= range.last - range.first; ++i) {
        // Opening the painter already starts the first sheet, so a new page is asked for from the
        // second one on.
        if (i > 0) printer.newPage();
        job.printPage(painter, backwards ? range.last - i : range.first + i);
    }
    return painter.end() ? PrintOutcome::Printed : PrintOutcome::PrinterFailed;
}

const char* printOutcomeMessage(PrintOutcome outcome) {
    switch (outcome) {
    case PrintOutcome::FontTooLarge: return kPrinterFontTooLargeMessage;
    case PrintOutcome::PrinterFailed: return kPrinterFailedMessage;
    case PrintOutcome::Printed: break;
    }
    return "";
}

}  // namespace arbex::gui
