// The prompt port of arbex-batch: a person at the dialogs who types what the
// options say, answers every question so that the run goes on, and reads
// every message aloud on standard error.
#pragma once

#include <deque>
#include <ostream>
#include <string>

#include "batch/batch_options.h"
#include "core/document/prompt_port.h"

namespace arbex::batch {

class BatchPrompts : public PromptPort {
public:
    BatchPrompts(const BatchOptions& options, std::ostream& errors) : options_(options), errors_(errors) {}

    void showMessage(const std::string& text) override;
    bool askYesNo(const std::string& text) override;
    bool askOkCancel(const std::string& text) override;

    bool runInitialDialog(InitialDialogData& data) override;
    bool runThinDialog(ThinDialogData& data) override;
    bool runProjectDialog(ProjectDialogData& data) override;

    std::optional<std::string> chooseSaveFile(const FileChooserRequest& request) override;
    std::optional<std::string> chooseOpenFile(const FileChooserRequest& request) override;

    // The files the next choosers answer with, in order.
    std::deque<std::string> saveFiles;
    std::deque<std::string> openFiles;

    // Number of message boxes shown so far.
    int messageCount() const { return messages_; }
    // The latest message box or refusal of the person's own: why a step
    // that failed was refused.
    const std::string& lastMessage() const { return lastMessage_; }

private:
    // A refusal of the person's own: said on standard error, the dialog is
    // then cancelled.
    bool refuse(const std::string& why);

    const BatchOptions& options_;
    std::ostream& errors_;
    int messages_ = 0;
    int initialRuns_ = 0;
    std::string lastMessage_;
};

}  // namespace arbex::batch
