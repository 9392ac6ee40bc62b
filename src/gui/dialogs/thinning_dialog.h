// The Thinning dialog: new trees per acre for chosen classes (manual
// thinning) or a residual basal area, a percent stocking or the B-line
// (automatic thinning). Every rule lives
// in ThinningDialogRules; this class shows its state and passes on what the
// person does.
#pragma once

#include <QDialog>
#include <map>

#include "core/rules/thinning_dialog_rules.h"

namespace arbex {
class PromptPort;
}  // namespace arbex

class QLabel;

namespace arbex::gui {

class ThinningDialog : public QDialog {
    Q_OBJECT

public:
    ThinningDialog(arbex::ThinningDialogData& members, arbex::PromptPort& prompts, QWidget* parent = nullptr);

    const arbex::ThinningDialogRules& rules() const { return rules_; }

private:
    void buildControls();
    void connectControls();
    void refresh();
    void apply(const arbex::ThinningOutcome& outcome);
    void pressOk();
    void selectionChanged();
    QWidget* control(arbex::ThinningControl id) const { return controls_.at(id); }

    arbex::ThinningDialogData& members_;
    arbex::PromptPort& prompts_;
    arbex::ThinningDialogRules rules_;
    std::map<arbex::ThinningControl, QWidget*> controls_;
    QLabel* treesNote_ = nullptr;  // why the trees edit refused its text
};

}  // namespace arbex::gui
