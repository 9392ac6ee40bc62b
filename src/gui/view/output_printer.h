// Print, Print Preview and Print Setup of the output view. One printer is
// shared by the whole application, so the setup chosen once holds for every
// later print and preview.
#pragma once

#include <QString>

#include "gui/view/print_run.h"

class QPrinter;
class QWidget;

namespace arbex::gui {

class OutputView;

// The application's printer, created at first use and released with the
// application.
QPrinter& sharedPrinter();

// File > Print (Ctrl+P): the print dialog, then the pages of the chosen range.
// The footer names `documentTitle`; an empty one is taken from the document
// window's title.
void printOutput(OutputView& view, QWidget* parent, const QString& documentTitle = {});

// File > Print Preview: every page in a preview window. Selections are not
// highlighted on screen while it is open.
void previewOutput(OutputView& view, QWidget* parent, const QString& documentTitle = {});

// File > Print Setup: paper, orientation and margins of the shared printer.
void printSetup(QWidget* parent);

// Direct printing, without a dialog or a message: the whole job onto `printer`.
PrintOutcome printOutputTo(OutputView& view, QPrinter& printer, const QString& documentTitle = {});

}  // namespace arbex::gui
