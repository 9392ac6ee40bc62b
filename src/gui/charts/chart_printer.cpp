#include "gui/charts/chart_printer.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "gui/view/output_printer.h"
#include "gui/view/page_footer.h"
#include "gui/view/print_run.h"

namespace arbex::gui {

namespace {

void paintChartSheet(QPainter& painter, QPrinter& printer, const ChartPage& page,
                     const QString& documentTitle) {
    const QFont font = QApplication::font();
    painter.setFont(font);
    const int line = QFontMetrics(font, &printer).height();
    const QRect sheet(0, 0, printer.width(), printer.height());
    // A line's gap between the charts and the footer.
    const QRect charts(sheet.left(), sheet.top(), sheet.width(), sheet.height() - 2 * line);
    paintChartPage(painter, charts, page);
    drawPageFooter(painter, QRect(sheet.left(), sheet.bottom() - line + 1, sheet.width(), line),
                   documentTitle, 1);
}

}  // namespace

bool printChartTo(const ChartPage& page, QPrinter& printer, const QString& documentTitle) {
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    paintChartSheet(painter, printer, page, documentTitle);
    return painter.end();
}

void printChart(const ChartPage& page, QWidget* parent, const QString& documentTitle) {
    QPrinter& printer = sharedPrinter();
    printer.setPrintRange(QPrinter::AllPages);
    printer.setFromTo(0, 0);
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (dialog.exec() != QDialog::Accepted) return;
    if (!printChartTo(page, printer, documentTitle)) {
        QMessageBox::warning(parent, QStringLiteral("ARBEX"), QString::fromUtf8(kPrinterFailedMessage));
    }
}

void previewChart(const ChartPage& page, QWidget* parent, const QString& documentTitle) {
    QPrintPreviewDialog dialog(&sharedPrinter(), parent);
    QObject::connect(
        &dialog, &QPrintPreviewDialog::paintRequested, &dialog,
        [&page, &documentTitle](QPrinter* printer) { printChartTo(page, *printer, documentTitle); });
    dialog.exec();
}

}  // namespace arbex::gui
