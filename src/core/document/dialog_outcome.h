// What an input dialog does after one of the person's actions. The rules of
// the three dialogs return it; each front end shows the message (OK button)
// through its prompt port and moves the focus. Yes/No and OK/Cancel
// questions are not carried here: the rules ask them through the port
// themselves, because their answer decides how the action goes on.
#pragma once

#include <optional>
#include <string>

namespace arbex {

template <typename Control>
struct DialogOutcome {
    std::string message;           // shown with an OK button; empty: none
    std::optional<Control> focus;  // the control that takes the focus
    bool selectAll = false;        // its whole text is selected
    bool accepted = false;         // the dialog closes with OK
};

}  // namespace arbex
