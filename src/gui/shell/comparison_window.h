// The comparison window of a document: the scenarios of its last Compare
// Thinnings as a table (one row each, a block of it copies to a spreadsheet
// as the output view's blocks do) and as two charts. It belongs to the
// document and goes with it, or when the stand is initialized again.
#pragma once

#include <QWidget>

#include "core/steps/thinning_comparison.h"

class QTableWidget;

namespace arbex::gui {

class ComparisonWindow : public QWidget {
    Q_OBJECT
public:
    // standName names the stand in the title and in exported files.
    ComparisonWindow(arbex::ThinningComparison comparison, const QString& standName,
                     QWidget* parent = nullptr);

    const arbex::ThinningComparison& comparison() const { return comparison_; }
    QTableWidget& table() const { return *table_; }

    // Edit > Copy of the window: the selected block, tab-separated.
    void copySelection();

signals:
    // Export as CSV...: the document that owns the window asks for the file.
    void exportCsvRequested();

protected:
    // Fits the window again once the window system has framed it.
    void showEvent(QShowEvent* event) override;

private:
    void fillTable();
    void fitToTable();

    arbex::ThinningComparison comparison_;
    QString standName_;
    QTableWidget* table_ = nullptr;
};

}  // namespace arbex::gui
