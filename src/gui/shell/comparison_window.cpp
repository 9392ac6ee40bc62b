#include "gui/shell/comparison_window.h"

#include <QAction>
#include <QApplication>
#include <QChartView>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/steps/comparison_report.h"
#include "gui/view/comparison_charts.h"

namespace arbex::gui {

ComparisonWindow::ComparisonWindow(arbex::ThinningComparison comparison, const QString& standName,
                                   QWidget* parent)
    : QWidget(parent, Qt::Window), comparison_(std::move(comparison)), standName_(standName) {
    setObjectName("comparisonWindow");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Compare Thinnings - %1").arg(standName_));

    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(
        QStringLiteral(
            "Each residual basal area thinned and projected %1 years; basal area before thinning "
            "%2 square feet per acre. Basal areas in square feet, trees and volumes (cubic feet) per acre.")
            .arg(comparison_.years)
            .arg(QString::fromStdString(comparison_.basalAreaBefore)),
        this);
    heading->setWordWrap(true);
    layout->addWidget(heading);

    table_ = new QTableWidget(this);
    table_->setObjectName("comparisonTable");
    fillTable();
    layout->addWidget(table_, 1);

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
    charts->addWidget(makeRemovalChart(comparison_, this));
    charts->addWidget(makeBasalAreaChart(comparison_, this));
    layout->addLayout(charts, 2);

    auto* copyKey = new QAction(this);
    copyKey->setShortcuts(QKeySequence::Copy);
    copyKey->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(copyKey, &QAction::triggered, this, &ComparisonWindow::copySelection);
    addAction(copyKey);
    resize(980, 640);
}

void ComparisonWindow::fillTable() {
    const auto& headings = arbex::comparisonHeadings();
    table_->setColumnCount(arbex::kComparisonColumns);
    table_->setRowCount(static_cast<int>(comparison_.scenarios.size()));
    QStringList labels;
    for (const char* heading : headings) labels << QString::fromLatin1(heading).trimmed();
    table_->setHorizontalHeaderLabels(labels);
    for (int r = 0; r < table_->rowCount(); ++r) {
        const auto cells = arbex::comparisonRowTexts(comparison_.scenarios[static_cast<std::size_t>(r)]);
        for (int c = 0; c < arbex::kComparisonColumns; ++c) {
            auto* item = new QTableWidgetItem(QString::fromStdString(cells[static_cast<std::size_t>(c)]));
            item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            const bool number = c != 1 && c != arbex::kComparisonColumns - 1;
            item->setTextAlignment(number ? Qt::AlignRight | Qt::AlignVCenter
                                          : Qt::AlignLeft | Qt::AlignVCenter);
            table_->setItem(r, c, item);
        }
    }
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    table_->verticalHeader()->setVisible(false);
    table_->resizeColumnsToContents();
    table_->horizontalHeader()->setStretchLastSection(true);
}

void ComparisonWindow::copySelection() {
    const QList<QTableWidgetSelectionRange> ranges = table_->selectedRanges();
    if (ranges.isEmpty()) return;
    const QTableWidgetSelectionRange& block = ranges.first();
    const std::string text = arbex::comparisonBlockText(comparison_, block.topRow(), block.leftColumn(),
                                                        block.bottomRow(), block.rightColumn());
    QApplication::clipboard()->setText(QString::fromStdString(text));
}

}  // namespace arbex::gui
