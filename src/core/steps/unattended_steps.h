// The steps on a document as a program takes them, with no person to ask:
// arbex-batch and its inventories. Each takes inputs that have passed their
// checks (request_checks.h) and reports what a person would have seen, in
// order; a question is answered so that the step goes on. A step that fails
// leaves the document as it was, without a snapshot of it: it is only
// changed once the step has succeeded, or put back from the little the step
// touched.
#pragma once

#include <string>
#include <vector>

#include "core/document/dialog_data.h"
#include "core/files/stand_table_file.h"

namespace arbex {

class StandDocument;

struct StepNote {
    enum class Kind {
        Message,   // a message box: a refusal or a failure
        Notice,    // news of something done
        Question,  // a Yes/No question, with the answer that let the step go on
    };
    Kind kind = Kind::Message;
    std::string text;
    bool answeredYes = false;
};

struct UnattendedStep {
    bool succeeded = false;
    std::vector<StepNote> notes;

    // The message of a step that failed: the last one said.
    const std::string* refusal() const;
};

// Initialize on a document that holds no table yet, from accepted inputs
// (the Initialize dialog's members after OK). With a stand table file, its
// contents are taken into the stand first, as loading it does; the caller
// has said what was loaded (standTableNotice) before the inputs were checked.
UnattendedStep initializeUnattended(StandDocument& document, const InitializeDialogData& accepted,
                                    const StandTableFileContents* file, bool biomassTables);

// A thinning (automatic, or the class lines of a manual one) of a stand at its thinning step.
UnattendedStep thinUnattended(StandDocument& document, const ThinningDialogData& accepted,
                              bool biomassTables);

// A projection by 1 to 10 years of a stand at its projection step.
UnattendedStep projectUnattended(StandDocument& document, int years, bool biomassTables);

}  // namespace arbex
