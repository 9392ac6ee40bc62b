// Runs a whole print job onto a printer: begin, every page in the chosen
// range, end. Print, direct print and preview share it.
#pragma once

class QPrinter;

namespace arbex::gui {

class PrintSource;

enum class PrintOutcome {
    Printed,        // every page of the range went to the printer
    FontTooLarge,   // refused: the printer font leaves no room on a page
    PrinterFailed,  // the printer (or the output file) could not be opened
};

enum class PageSelection {
    PrinterRange,  // the range chosen in the print dialog, or every page
    AllPages,      // the preview shows every page whatever was printed last
};

PrintOutcome printOutputPages(PrintSource& source, QPrinter& printer, PageSelection selection);

// The message for an outcome other than Printed.
const char* printOutcomeMessage(PrintOutcome outcome);

inline constexpr const char* kPrinterFailedMessage =
    "The output could not be printed: the printer or its output file cannot be opened.";

}  // namespace arbex::gui
