// A dialog's OK pressed by a program rather than a person (arbex-batch, the
// thinning comparison): a refusal is shown through the prompt port as the
// dialog would show it, and an accepted dialog hands its members back.
#pragma once

#include "core/document/prompt_port.h"

namespace arbex {

template <typename Rules, typename Outcome, typename Data>
bool takeDialogAnswer(const Rules& dialog, const Outcome& outcome, Data& data, PromptPort& prompts) {
    if (!outcome.accepted) {
        if (!outcome.message.empty()) prompts.showMessage(outcome.message);
        return false;
    }
    data = dialog.members();
    return true;
}

}  // namespace arbex
