// How a Qt input dialog shows what its rules decided after an action: the
// message in a box, then the focus on the offending control with its whole
// text selected when the rules ask for it.
#pragma once

#include <QLineEdit>
#include <QWidget>

#include "core/document/dialog_outcome.h"
#include "core/document/prompt_port.h"

namespace arbex::gui {

template <typename Control, typename ControlLookup>
void showOutcome(const DialogOutcome<Control>& outcome, PromptPort& prompts, ControlLookup control) {
    if (!outcome.message.empty()) prompts.showMessage(outcome.message);
    if (!outcome.focus) return;
    QWidget* target = control(*outcome.focus);
    target->setFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(target); edit && outcome.selectAll) edit->selectAll();
}

}  // namespace arbex::gui
