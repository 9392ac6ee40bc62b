#include "gui/dialogs/compare_thinnings_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/document/prompt_port.h"
#include "gui/dialogs/dialog_builder.h"
#include "gui/dialogs/dialog_outcome_view.h"

namespace arbex::gui {

using C = arbex::CompareControl;

CompareThinningsDialog::CompareThinningsDialog(const arbex::StandState& stand, arbex::PromptPort& prompts,
                                               QWidget* parent)
    : QDialog(parent), prompts_(prompts), rules_(stand) {
    setWindowTitle("Compare Thinnings");
    setObjectName("compareThinningsDialog");
    buildControls();
    connectControls();
    refresh();
    control(C::TargetList)->setFocus();
}

// The controls in their tab order, at their positions in dialog units.
void CompareThinningsDialog::buildControls() {
    DialogBuilder b(this);
    b.label("labelTargets",
            "Residual stand basal areas to compare (square feet per acre):", QRect(7, 7, 200, 8));
    listRadio_ = b.radio("targetListRadio", "List:", QRect(12, 22, 34, 10));
    auto* list = b.edit("targetListEdit", QRect(50, 20, 150, 14));
    list->setPlaceholderText("60, 70, 80, 90");
    controls_[C::TargetList] = list;
    rangeRadio_ = b.radio("targetRangeRadio", "From", QRect(12, 42, 34, 10));
    controls_[C::Start] = b.edit("startEdit", QRect(50, 40, 36, 14));
    b.label("labelEnd", "to", QRect(92, 43, 10, 8));
    controls_[C::End] = b.edit("endEdit", QRect(106, 40, 36, 14));
    b.label("labelStep", "by", QRect(148, 43, 10, 8));
    controls_[C::Step] = b.edit("stepEdit", QRect(164, 40, 36, 14));
    b.label("labelYears", "Desired projection period (years)", QRect(7, 64, 110, 8));
    controls_[C::Years] = b.edit("yearsEdit", QRect(120, 61, 40, 14));
    auto* ok = b.button("okButton", "OK", QRect(45, 86, 50, 14));
    ok->setDefault(true);
    controls_[C::Ok] = ok;
    controls_[C::Cancel] = b.button("cancelButton", "Cancel", QRect(117, 86, 50, 14));
    b.finish(212, 107);
    listRadio_->setChecked(true);
}

void CompareThinningsDialog::connectControls() {
    for (C id : {C::TargetList, C::Start, C::End, C::Step, C::Years}) {
        connect(static_cast<QLineEdit*>(control(id)), &QLineEdit::textChanged, this,
                [this, id](const QString& text) { rules_.setText(id, text.toStdString()); });
    }
    connect(rangeRadio_, &QRadioButton::toggled, this, [this](bool range) {
        rules_.setUseRange(range);
        refresh();
    });
    connect(static_cast<QPushButton*>(control(C::Ok)), &QPushButton::clicked, this,
            &CompareThinningsDialog::pressOk);
    connect(static_cast<QPushButton*>(control(C::Cancel)), &QPushButton::clicked, this, &QDialog::reject);
}

// Only the fields of the chosen way of giving the targets take input.
void CompareThinningsDialog::refresh() {
    const bool range = rules_.usesRange();
    control(C::TargetList)->setEnabled(!range);
    for (C id : {C::Start, C::End, C::Step}) control(id)->setEnabled(range);
}

void CompareThinningsDialog::pressOk() {
    const arbex::CompareOutcome outcome = rules_.ok(prompts_);
    showOutcome(outcome, prompts_, [this](C id) { return control(id); });
    if (outcome.accepted) accept();
}

}  // namespace arbex::gui
