// The Project dialog: the projection period, a whole number of years from 1
// to 10. The rule lives in ProjectionDialogRules.
#pragma once

#include <QDialog>

#include "core/rules/projection_dialog_rules.h"

class QLineEdit;

namespace arbex {
class PromptPort;
}  // namespace arbex

namespace arbex::gui {

class ProjectionDialog : public QDialog {
    Q_OBJECT

public:
    ProjectionDialog(arbex::ProjectionDialogData& members, arbex::PromptPort& prompts,
                     QWidget* parent = nullptr);

private:
    void pressOk();

    arbex::ProjectionDialogData& members_;
    arbex::PromptPort& prompts_;
    arbex::ProjectionDialogRules rules_;
    QLineEdit* period_ = nullptr;
};

}  // namespace arbex::gui
