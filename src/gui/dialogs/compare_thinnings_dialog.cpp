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
    basalAreaRadio_ = b.radio("basalAreaTargetsRadio", "Residual basal areas", QRect(12, 7, 96, 10));
    stockingRadio_ = b.radio("stockingTargetsRadio", "Stocking levels", QRect(114, 7, 86, 10));
    // Made with the longer of its two texts, which the dialog's units must fit.
    targetsLabel_ =
        b.label("labelTargets",
                "Residual stand basal areas to compare (square feet per acre):", QRect(7, 22, 200, 8));
    listRadio_ = b.radio("targetListRadio", "List:", QRect(12, 37, 34, 10));
    controls_[C::TargetList] = b.edit("targetListEdit", QRect(50, 35, 150, 14));
    rangeRadio_ = b.radio("targetRangeRadio", "From", QRect(12, 57, 34, 10));
    controls_[C::Start] = b.edit("startEdit", QRect(50, 55, 36, 14));
    b.label("labelEnd", "to", QRect(92, 58, 10, 8));
    controls_[C::End] = b.edit("endEdit", QRect(106, 55, 36, 14));
    b.label("labelStep", "by", QRect(148, 58, 10, 8));
    controls_[C::Step] = b.edit("stepEdit", QRect(164, 55, 36, 14));
    b.label("labelYears", "Desired projection period (years)", QRect(7, 79, 110, 8));
    controls_[C::Years] = b.edit("yearsEdit", QRect(120, 76, 40, 14));
    auto* ok = b.button("okButton", "OK", QRect(45, 101, 50, 14));
    ok->setDefault(true);
    controls_[C::Ok] = ok;
    controls_[C::Cancel] = b.button("cancelButton", "Cancel", QRect(117, 101, 50, 14));
    b.finish(212, 122);
}

void CompareThinningsDialog::connectControls() {
    for (C id : {C::TargetList, C::Start, C::End, C::Step, C::Years}) {
        connect(static_cast<QLineEdit*>(control(id)), &QLineEdit::textChanged, this,
                [this, id](const QString& text) { rules_.setText(id, text.toStdString()); });
    }
    // A radio says what it chooses whatever its own state: clicking the
    // chosen one again keeps it chosen.
    const auto choose = [this](QRadioButton* radio, auto apply) {
        connect(radio, &QRadioButton::clicked, this, [this, apply] {
            apply();
            refresh();
        });
    };
    choose(basalAreaRadio_, [this] { rules_.setTargetKind(arbex::ComparisonTargets::BasalArea); });
    choose(stockingRadio_, [this] { rules_.setTargetKind(arbex::ComparisonTargets::Stocking); });
    choose(listRadio_, [this] { rules_.setUseRange(false); });
    choose(rangeRadio_, [this] { rules_.setUseRange(true); });
    connect(static_cast<QPushButton*>(control(C::Ok)), &QPushButton::clicked, this,
            &CompareThinningsDialog::pressOk);
    connect(static_cast<QPushButton*>(control(C::Cancel)), &QPushButton::clicked, this, &QDialog::reject);
}

// The radios show the rules' choices; only the fields of the chosen way of
// giving the targets take input.
void CompareThinningsDialog::refresh() {
    const bool stocking = rules_.targetKind() == arbex::ComparisonTargets::Stocking;
    basalAreaRadio_->setChecked(!stocking);
    stockingRadio_->setChecked(stocking);
    targetsLabel_->setText(
        stocking ? QStringLiteral("Percent stockings to compare (b-line for the B-line):")
                 : QStringLiteral("Residual stand basal areas to compare (square feet per acre):"));
    auto* list = static_cast<QLineEdit*>(control(C::TargetList));
    list->setPlaceholderText(stocking ? QStringLiteral("50, 60, 70, b-line")
                                      : QStringLiteral("60, 70, 80, 90"));
    const bool range = rules_.usesRange();
    listRadio_->setChecked(!range);
    rangeRadio_->setChecked(range);
    list->setEnabled(!range);
    for (C id : {C::Start, C::End, C::Step}) control(id)->setEnabled(range);
}

void CompareThinningsDialog::pressOk() {
    const arbex::CompareOutcome outcome = rules_.ok(prompts_);
    showOutcome(outcome, prompts_, [this](C id) { return control(id); });
    if (outcome.accepted) accept();
}

}  // namespace arbex::gui
