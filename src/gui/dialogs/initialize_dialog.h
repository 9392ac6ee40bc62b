// The Initialize dialog: the stand table, the volume settings and the stand's
// site and age. Every rule lives in InitializeDialogRules; this class only
// shows its state and passes on what the person does.
#pragma once

#include <QDialog>
#include <map>

#include "core/rules/initialize_dialog_rules.h"

namespace arbex {
class PromptPort;
}  // namespace arbex

namespace arbex::gui {

class InitializeDialog : public QDialog {
    Q_OBJECT

public:
    // The members are read when the dialog opens and written back on OK;
    // messages and questions go through the prompts.
    InitializeDialog(arbex::InitializeDialogData& members, arbex::PromptPort& prompts,
                     QWidget* parent = nullptr);

    const arbex::InitializeDialogRules& rules() const { return rules_; }

protected:
    // F3, or a typed lowercase r, anywhere in the dialog asks to remove the
    // selected entries.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void connectControls();
    void refresh();
    void apply(const arbex::InitializeOutcome& outcome);
    void pressOk();
    QWidget* control(arbex::InitializeControl id) const;

    arbex::InitializeDialogData& members_;
    arbex::PromptPort& prompts_;
    arbex::InitializeDialogRules rules_;
    std::map<arbex::InitializeControl, QWidget*> controls_;
};

}  // namespace arbex::gui
