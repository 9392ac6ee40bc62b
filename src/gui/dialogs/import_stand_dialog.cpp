/*
 * Shows one table row per stand and lets the user accept one that was not refused. A row's number
 * is its stand's index in the vector passed in, so the rows must stay in that order. The item
 * flags carry the refusal: fill() sets them and chosen() reads them back. OK and a double click
 * both ask chosen() before they accept.
 */
#include "gui/dialogs/import_stand_dialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/text/printf_string.h"

namespace arbex::gui {

namespace {

// ColumnCount stays last so that its value, 5, is the number of columns. The header labels in the
// constructor follow the same order.
enum Column { Name, Plots, Trees, BasalArea, Refusal, ColumnCount };

// The item has no owner until setItem() hands it to the table.
QTableWidgetItem* cell(const std::string& text, bool number, bool refused) {
    auto* item = new QTableWidgetItem(QString::fromStdString(text));
    if (number) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A refused stand is shown but cannot be chosen.
    item->setFlags(refused ? Qt::NoItemFlags : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

}  // namespace

ImportStandDialog::ImportStandDialog(const std::vector<arbex::ImportedStand>& stands, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle("Import Stand from Database");
    setObjectName("importStandDialog");
    table_ = new QTableWidget(0, ColumnCount, this);
    table_->setObjectName("standTable");
    table_->setHorizontalHeaderLabels(
        {"Stand", "Plots", "Trees/acre", "Basal area (sq ft/acre)", "Cannot be imported because"});
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();
    ok_ = new QPushButton("OK", this);
    ok_->setObjectName("okButton");
    ok_->setDefault(true);
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("cancelButton");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_);
    layout->addLayout(buttons);
    fill(stands);

    connect(table_, &QTableWidget::itemSelectionChanged, this,
            [this] { ok_->setEnabled(chosen().has_value()); });
    connect(table_, &QTableWidget::cellDoubleClicked, this, [this] {
        if (chosen()) accept();
    });
    connect(ok_, &QPushButton::clicked, this, [this] {
        if (chosen()) accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // OK starts disabled. selectRow() below emits itemSelectionChanged, whose handler enables it,
    // so this loop has to run after fill() and after the connections. With no stands, or only
    // refused ones, OK stays disabled.
    ok_->setEnabled(false);
    for (int row = 0; row < table_->rowCount(); ++row) {
        if (table_->item(row, Name)->flags() & Qt::ItemIsSelectable) {
            table_->selectRow(row);
            break;
        }
    }
    resize(640, 320);
}

void ImportStandDialog::fill(const std::vector<arbex::ImportedStand>& stands) {
    // The rows must exist before setItem() can place anything in them.
    table_->setRowCount(static_cast<int>(stands.size()));
    for (int row = 0; row < table_->rowCount(); ++row) {
        const arbex::ImportedStand& s = stands[static_cast<std::size_t>(row)];
        const bool refused = !s.refusal.empty();
        // A refused stand shows blanks for its figures; otherwise "%.2f" turns 12.5 into 12.50.
        const auto figure = [refused](const char* format, double value) {
            return refused ? std::string() : printfString(format, value);
        };
        table_->setItem(row, Name, cell(s.name, false, refused));
        table_->setItem(row, Plots, cell(figure("%g", s.plots), true, refused));
        table_->setItem(row, Trees, cell(figure("%.2f", s.treesPerAcre), true, refused));
        table_->setItem(row, BasalArea, cell(figure("%.2f", s.basalArea), true, refused));
        table_->setItem(row, Refusal, cell(s.refusal, false, refused));
    }
    table_->resizeColumnsToContents();
    table_->horizontalHeader()->setStretchLastSection(true);
}

std::optional<std::size_t> ImportStandDialog::chosen() const {
    const QList<QTableWidgetItem*> selected = table_->selectedItems();
    if (selected.isEmpty()) return std::nullopt;
    // Whole rows are selected, one at a time, so any selected item gives the right row.
    const QTableWidgetItem* item = selected.constFirst();
    if (!(item->flags() & Qt::ItemIsSelectable)) return std::nullopt;
    return static_cast<std::size_t>(item->row());
}

}  // namespace arbex::gui
