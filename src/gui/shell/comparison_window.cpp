/*
 * Shows a finished thinning comparison in a window of its own, as a table over three charts, and
 * copies selected cells to the clipboard. The constructor builds the widgets, fills the table and
 * then fits the window to it; showEvent fits it again once the real frame is known. Table and
 * copied text both come from comparison_, with table row r standing for scenario r, so the rows
 * must keep the order of the scenarios.
 */
#include "gui/shell/comparison_window.h"

#include <QAction>
#include <QApplication>
#include <QChartView>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/steps/comparison_report.h"
#include "gui/charts/comparison_stocking.h"
#include "gui/view/comparison_charts.h"

namespace arbex::gui {

namespace {

// Rows shown before the table scrolls; a comparison rarely has more.
constexpr int kRowsAtOnce = 12;
// The room of the three charts side by side (px): what they are given when
// the screen has it, and what they keep at least.
constexpr int kChartsWidth = 1140;
// The height asked for and the least height: on a low screen the charts shrink from 340 towards
// 200 px before the table loses rows.
constexpr int kChartsHeight = 340;
constexpr int kChartsMinimumHeight = 200;
// Three charts at least this wide (px) fit a screen of 800 pixels beside the window's frame.
constexpr int kChartMinimumWidth = 240;

}  // namespace

ComparisonWindow::ComparisonWindow(arbex::ThinningComparison comparison, const QString& standName,
                                   QWidget* parent)
    : QWidget(parent, Qt::Window), comparison_(std::move(comparison)), standName_(standName) {
    setObjectName("comparisonWindow");
    // Qt deletes the window when it is closed, so it must be created with new, and a plain pointer
    // to it must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Compare Thinnings - %1").arg(standName_));

    auto* layout = new QVBoxLayout(this);
    // The kind changes only the heading's wording here; both texts take the years as %1 and the
    // basal area as %2.
    const bool stocking = comparison_.kind == arbex::ComparisonTargets::Stocking;
    auto* heading = new QLabel(this);
    heading->setText(
        (stocking
             ? QStringLiteral("Each stocking level thinned to the residual basal area that reaches it and "
                              "projected %1 years; basal area before thinning %2 square feet per acre. "
                              "Basal areas in square feet, trees and volumes (cubic feet) per acre.")
             : QStringLiteral("Each residual basal area thinned and projected %1 years; basal area before "
                              "thinning %2 square feet per acre. Basal areas in square feet, trees and "
                              "volumes (cubic feet) per acre."))
            .arg(comparison_.years)
            .arg(QString::fromStdString(arbex::printedFigure(comparison_.basalAreaBefore))));
    heading->setWordWrap(true);
    layout->addWidget(heading);

    table_ = new QTableWidget(this);
    table_->setObjectName("comparisonTable");
    fillTable();
    layout->addWidget(table_);

    auto* buttons = new QHBoxLayout;
    auto* copy = new QPushButton(QStringLiteral("&Copy"), this);
    copy->setObjectName("copyButton");
    connect(copy, &QPushButton::clicked, this, &ComparisonWindow::copySelection);
    buttons->addWidget(copy);
    auto* exportCsv = new QPushButton(QStringLiteral("&Export as CSV..."), this);
    exportCsv->setObjectName("exportCsvButton");
    connect(exportCsv, &QPushButton::clicked, this, &ComparisonWindow::exportCsvRequested);
    buttons->addWidget(exportCsv);
    buttons->addStretch(1);
    layout->addLayout(buttons);

    auto* charts = new QHBoxLayout;
    for (QWidget* chart : {makeRemovalChart(comparison_, this), makeBasalAreaChart(comparison_, this),
                           makeStockingChart(comparison_, this)}) {
        // Three charts take 3 x 240 = 720 px, which leaves 80 of 800 for margins, spacing and
        // frame.
        chart->setMinimumSize(kChartMinimumWidth, kChartsMinimumHeight);
        charts->addWidget(chart);
    }
    layout->addLayout(charts, 1);

    auto* copyKey = new QAction(this);
    copyKey->setShortcuts(QKeySequence::Copy);
    // The key works while the focus is on this window or a widget in it, such as the table.
    copyKey->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(copyKey, &QAction::triggered, this, &ComparisonWindow::copySelection);
    addAction(copyKey);
    fitToTable();
}

// The table shows all its columns and, up to kRowsAtOnce, all its rows; the
// charts below take the rest of the window, which the screen bounds.
void ComparisonWindow::fitToTable() {
    const int frame = 2 * table_->frameWidth();
    int tableWidth = frame;
    // Relies on fillTable having run: it sizes the columns and hides the row header, whose width
    // is not counted here.
    for (int c = 0; c < table_->columnCount(); ++c) tableWidth += table_->columnWidth(c);
    // With 15 scenarios, 12 rows are measured, scrolls is true and the vertical bar's width is
    // added; with 5, all are measured and no bar is allowed for.
    const int rows = std::min(table_->rowCount(), kRowsAtOnce);
    const bool scrolls = rows < table_->rowCount();
    if (scrolls) tableWidth += table_->verticalScrollBar()->sizeHint().width();
    int tableHeight = frame + table_->horizontalHeader()->sizeHint().height();
    for (int r = 0; r < rows; ++r) tableHeight += table_->rowHeight(r);

    const QMargins margins = layout()->contentsMargins();
    // The screen less the window's frame (known once it is shown).
    const QSize windowFrame = frameGeometry().size() - size();
    const QSize screen =
        (this->screen() ? this->screen()->availableGeometry().size() : QSize(1024, 768)) - windowFrame;
    const int tableRoom = tableWidth + margins.left() + margins.right();
    // A table needing 900 px still gets a window of 1140 for the charts, which boundedTo below
    // cuts to the screen's width if that is less.
    const int width = std::max(tableRoom, kChartsWidth);
    // A table wider than the screen scrolls sideways, under a bar of its own.
    if (tableRoom > screen.width()) tableHeight += table_->horizontalScrollBar()->sizeHint().height();
    table_->setMinimumHeight(tableHeight);
    // Without scrolling the height is fixed, so extra room goes to the charts instead of blank
    // space under the last row. A scrolling table may grow to show more rows.
    table_->setMaximumHeight(scrolls ? QWIDGETSIZE_MAX : tableHeight);
    // Must follow the table's new minimum height, which this total includes. The total counts the
    // charts at 200 px, so adding 340 - 200 = 140 gives them their full height.
    const int height = layout()->totalMinimumSize().height() + kChartsHeight - kChartsMinimumHeight;
    resize(QSize(width, height).boundedTo(screen));
}

// In the constructor the frame still measured zero. With a frame 16 px wide on a screen of 1024,
// the limit now drops from 1024 to 1008.
void ComparisonWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    fitToTable();
}

void ComparisonWindow::fillTable() {
    const int columns = arbex::comparisonColumnCount(comparison_);
    const int status = arbex::comparisonStatusColumn(comparison_);
    table_->setColumnCount(columns);
    table_->setRowCount(static_cast<int>(comparison_.scenarios.size()));
    QStringList labels;
    for (const std::string& heading : arbex::comparisonHeadings(comparison_))
        labels << QString::fromStdString(heading).trimmed();
    table_->setHorizontalHeaderLabels(labels);
    for (int r = 0; r < table_->rowCount(); ++r) {
        const auto cells =
            arbex::comparisonRowTexts(comparison_, comparison_.scenarios[static_cast<std::size_t>(r)]);
        for (int c = 0; c < columns; ++c) {
            auto* item = new QTableWidgetItem(QString::fromStdString(cells[static_cast<std::size_t>(c)]));
            item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            // The status column and the last column hold text and are aligned left, the others
            // hold figures and are aligned right. With 8 columns and status at 6, columns 0 to 5
            // are figures.
            const bool number = c != status && c != columns - 1;
            item->setTextAlignment(number ? Qt::AlignRight | Qt::AlignVCenter
                                          : Qt::AlignLeft | Qt::AlignVCenter);
            // The table takes ownership of the item.
            table_->setItem(r, c, item);
        }
    }
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Keeps the selection to a single rectangle, which copySelection relies on when it takes only
    // the first range.
    table_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    table_->verticalHeader()->setVisible(false);
    // Has to come after the cells are filled, as the widths are measured from their contents.
    table_->resizeColumnsToContents();
}

void ComparisonWindow::copySelection() {
    const QList<QTableWidgetSelectionRange> ranges = table_->selectedRanges();
    // With nothing selected the clipboard keeps what it held.
    if (ranges.isEmpty()) return;
    const QTableWidgetSelectionRange& block = ranges.first();
    // The corners are inclusive and index comparison_ directly; the text is made anew from it, not
    // read from the cells.
    const std::string text = arbex::comparisonBlockText(comparison_, block.topRow(), block.leftColumn(),
                                                        block.bottomRow(), block.rightColumn());
    QApplication::clipboard()->setText(QString::fromStdString(text));
}

}  // namespace arbex::gui
