/*
 * Edits a single value through a rules object. Each keystroke stores the raw text in rules_, and
 * only pressOk() has it judged. The caller's data is replaced only when the rules accept, so
 * Cancel or a refused value leaves it unchanged.
 */
#include "gui/dialogs/projection_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/document/prompt_port.h"
#include "gui/dialogs/dialog_builder.h"

namespace arbex::gui {

ProjectionDialog::ProjectionDialog(arbex::ProjectionDialogData& members, arbex::PromptPort& prompts,
                                   QWidget* parent)
    : QDialog(parent), members_(members), prompts_(prompts), rules_(members) {
    setWindowTitle("Project");
    setObjectName("projectionDialog");
    DialogBuilder b(this);
    b.label("labelPeriod", "Desired projection period (years)", QRect(41, 21, 102, 8));
    period_ = b.edit("periodEdit", QRect(72, 41, 40, 14));
    auto* ok = b.button("okButton", "OK", QRect(32, 74, 50, 14));
    ok->setDefault(true);
    auto* cancel = b.button("cancelButton", "Cancel", QRect(104, 74, 50, 14));
    b.finish(186, 95);
    // textEdited reports only the user's typing, so this first text, which comes from the rules,
    // is not sent back to them.
    period_->setText(QString::fromStdString(rules_.text()));
    period_->setFocus();
    connect(period_, &QLineEdit::textEdited, this,
            [this](const QString& text) { rules_.setText(text.toStdString()); });
    connect(ok, &QPushButton::clicked, this, &ProjectionDialog::pressOk);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void ProjectionDialog::pressOk() {
    const arbex::ProjectionOutcome outcome = rules_.ok();
    if (!outcome.message.empty()) prompts_.showMessage(outcome.message);
    // Runs after the message has been closed, so the user returns to the field and, with its text
    // selected, can type straight over it.
    if (outcome.focus) {
        period_->setFocus();
        if (outcome.selectAll) period_->selectAll();
    }
    if (!outcome.accepted) return;
    // Copied before accept() so that the caller sees the new period once the dialog returns.
    members_ = rules_.members();
    accept();
}

}  // namespace arbex::gui
