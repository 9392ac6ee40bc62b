#include "gui/view/output_printer.h"

#include <QApplication>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <memory>

#include "gui/view/default_paper.h"
#include "gui/view/output_view.h"
#include "gui/view/print_job.h"
#include "gui/view/print_view_source.h"

namespace arbex::gui {

namespace {

// Owns the shared printer as a child of the application object, so that the
// printer goes before the platform's print support does.
class PrinterHolder : public QObject {
public:
    explicit PrinterHolder(QObject* parent) : QObject(parent), printer(QPrinter::HighResolution) {
        printer.setPageSize(QPageSize(defaultPaper()));
    }
    QPrinter printer;
};

QString titleFor(const OutputView& view, const QString& documentTitle) {
    return documentTitle.isEmpty() ? documentTitleOf(view) : documentTitle;
}

void reportOutcome(PrintOutcome outcome, QWidget* parent) {
    if (outcome == PrintOutcome::Printed) return;
    QMessageBox::warning(parent, QStringLiteral("ARBEX"), QString::fromUtf8(printOutcomeMessage(outcome)));
}

// Keeps the selection from being drawn for as long as it lives.
class HighlightSuppressed {
public:
    explicit HighlightSuppressed(OutputView& view) : view_(view), before_(view.highlightEnabled()) {
        view_.setHighlightEnabled(false);
    }
    ~HighlightSuppressed() { view_.setHighlightEnabled(before_); }
    HighlightSuppressed(const HighlightSuppressed&) = delete;
    HighlightSuppressed& operator=(const HighlightSuppressed&) = delete;

private:
    OutputView& view_;
    bool before_;
};

}  // namespace

QPrinter& sharedPrinter() {
    static QPointer<PrinterHolder> holder;
    if (holder.isNull()) holder = new PrinterHolder(QCoreApplication::instance());
    return holder->printer;
}

PrintOutcome printOutputTo(OutputView& view, QPrinter& printer, const QString& documentTitle) {
    ViewPrintSource source(view, titleFor(view, documentTitle));
    return printOutputPages(source, printer, PageSelection::PrinterRange);
}

void printOutput(OutputView& view, QWidget* parent, const QString& documentTitle) {
    QPrinter& printer = sharedPrinter();
    // The page count is known only when printing begins, so every print
    // starts from the whole output.
    printer.setPrintRange(QPrinter::AllPages);
    printer.setFromTo(0, 0);
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    if (dialog.exec() != QDialog::Accepted) return;
    reportOutcome(printOutputTo(view, printer, documentTitle), parent);
}

void previewOutput(OutputView& view, QWidget* parent, const QString& documentTitle) {
    ViewPrintSource source(view, titleFor(view, documentTitle));
    QPrinter& printer = sharedPrinter();
    {
        // A font too large for the page is refused before the window opens.
        OutputPrintJob trial(source);
        if (!trial.begin(printer)) {
            reportOutcome(PrintOutcome::FontTooLarge, parent);
            return;
        }
    }
    const HighlightSuppressed suppressed(view);
    QPrintPreviewDialog dialog(&printer, parent);
    // The preview repaints after a change of paper or orientation; each
    // repaint is a whole job, which leaves the view in screen metrics.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&source](QPrinter* previewPrinter) {
                         printOutputPages(source, *previewPrinter, PageSelection::AllPages);
                     });
    dialog.exec();
}

void printSetup(QWidget* parent) {
    QPageSetupDialog dialog(&sharedPrinter(), parent);
    dialog.exec();
}

}  // namespace arbex::gui
