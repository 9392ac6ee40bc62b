// The stand chooser of Import Stand from Database: the database's stands
// with their plots, trees per acre and basal area, and for a stand that
// cannot be imported the reason, in a row that cannot be chosen.
#pragma once

#include <QDialog>
#include <cstddef>
#include <optional>
#include <vector>

#include "core/files/inventory_import.h"

class QPushButton;
class QTableWidget;

namespace arbex::gui {

class ImportStandDialog : public QDialog {
    Q_OBJECT

public:
    ImportStandDialog(const std::vector<arbex::ImportedStand>& stands, QWidget* parent = nullptr);

    // The chosen stand's place in the list; none while no stand is chosen.
    std::optional<std::size_t> chosen() const;

private:
    void fill(const std::vector<arbex::ImportedStand>& stands);

    QTableWidget* table_ = nullptr;
    QPushButton* ok_ = nullptr;
};

}  // namespace arbex::gui
