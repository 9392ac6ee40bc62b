// The Compare Thinnings dialog: the residual basal areas or the stocking
// levels to compare, as a list or as a start, an end and a step, and the
// years of the projection.
// Every rule lives in CompareDialogRules; this class shows the fields and
// passes on what the person does.
#pragma once

#include <QDialog>
#include <map>
#include <string>
#include <vector>

#include "core/rules/compare_dialog_rules.h"

class QLabel;
class QRadioButton;

namespace arbex {
class PromptPort;
struct StandState;
}  // namespace arbex

namespace arbex::gui {

class CompareThinningsDialog : public QDialog {
    Q_OBJECT

public:
    CompareThinningsDialog(const arbex::StandState& stand, arbex::PromptPort& prompts,
                           QWidget* parent = nullptr);

    // After OK: what the targets are, the targets in their order, and the years.
    arbex::ComparisonTargets targetKind() const { return rules_.targetKind(); }
    const std::vector<std::string>& targets() const { return rules_.targets(); }
    int years() const { return rules_.years(); }

private:
    void buildControls();
    void connectControls();
    void refresh();
    void pressOk();
    QWidget* control(arbex::CompareControl id) const { return controls_.at(id); }

    arbex::PromptPort& prompts_;
    arbex::CompareDialogRules rules_;
    std::map<arbex::CompareControl, QWidget*> controls_;
    QRadioButton* basalAreaRadio_ = nullptr;
    QRadioButton* stockingRadio_ = nullptr;
    QLabel* targetsLabel_ = nullptr;
    QRadioButton* listRadio_ = nullptr;
    QRadioButton* rangeRadio_ = nullptr;
};

}  // namespace arbex::gui
