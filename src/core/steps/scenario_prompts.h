// The person at the dialogs of one compared thinning: types the target into
// the Thinning dialog's automatic field and the years into the Project
// dialog, through the dialogs' own rules, and answers every question as
// arbex-batch does, so a scenario runs exactly as that front end runs it.
#pragma once

#include <string>
#include <vector>

#include "core/document/prompt_port.h"

namespace arbex {

class ScenarioPrompts : public PromptPort {
public:
    // Starts a new scenario: nothing said or asked yet.
    void begin(std::string targetText, std::string yearsText);

    void showMessage(const std::string& text) override;
    bool askYesNo(const std::string& text) override;
    bool askOkCancel(const std::string& text) override;

    bool runInitialDialog(InitialDialogData& data) override;
    bool runThinDialog(ThinDialogData& data) override;
    bool runProjectDialog(ProjectDialogData& data) override;

    std::optional<std::string> chooseSaveFile(const FileChooserRequest& request) override;
    std::optional<std::string> chooseOpenFile(const FileChooserRequest& request) override;

    // The messages shown in this scenario, in order.
    const std::vector<std::string>& messages() const { return messages_; }
    // True when a range question was answered by keeping the value.
    bool keptOutOfRange() const { return keptOutOfRange_; }

private:
    std::string targetText_;
    std::string yearsText_;
    std::vector<std::string> messages_;
    bool keptOutOfRange_ = false;
};

}  // namespace arbex
