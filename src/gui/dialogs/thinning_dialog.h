// The Thinning dialog: new trees per acre for chosen classes (manual
// thinning) or a residual basal area, a percent stocking or the B-line
// (automatic thinning). Every rule lives
// in ThinDialogRules; this class shows its state and passes on what the
// person does.
#pragma once

#include <QDialog>
#include <map>

#include "core/rules/thin_dialog_rules.h"

namespace arbex {
class PromptPort;
}  // namespace arbex

class QLabel;

namespace arbex::gui {

class ThinningDialog : public QDialog {
    Q_OBJECT

public:
    ThinningDialog(arbex::ThinDialogData& members, arbex::PromptPort& prompts, QWidget* parent = nullptr);

    const arbex::ThinDialogRules& rules() const { return rules_; }

private:
    void buildControls();
    void connectControls();
    void refresh();
    void apply(const arbex::ThinOutcome& outcome);
    void pressOk();
    void selectionChanged();
    QWidget* control(arbex::ThinControl id) const { return controls_.at(id); }

    arbex::ThinDialogData& members_;
    arbex::PromptPort& prompts_;
    arbex::ThinDialogRules rules_;
    std::map<arbex::ThinControl, QWidget*> controls_;
    QLabel* treesNote_ = nullptr;  // why the trees edit refused its text
};

}  // namespace arbex::gui
