#include "core/steps/scenario_prompts.h"

#include "core/rules/dialog_answer.h"
#include "core/rules/project_dialog_rules.h"
#include "core/rules/thin_dialog_rules.h"

namespace arbex {

namespace {

constexpr std::string_view kReenterQuestionEnd = "Do you wish to reenter?";

bool isReenterQuestion(std::string_view text) { return text.ends_with(kReenterQuestionEnd); }

}  // namespace

void ScenarioPrompts::begin(std::string targetText, std::string yearsText) {
    targetText_ = std::move(targetText);
    yearsText_ = std::move(yearsText);
    messages_.clear();
    keptOutOfRange_ = false;
}

void ScenarioPrompts::showMessage(const std::string& text) { messages_.push_back(text); }

bool ScenarioPrompts::askYesNo(const std::string& text) {
    // "Reenter?" is answered No: the value typed is kept, as arbex-batch keeps it.
    if (!isReenterQuestion(text)) return true;
    keptOutOfRange_ = true;
    return false;
}

// The copy's own snapshot question: the copy is thrown away anyway.
bool ScenarioPrompts::askOkCancel(const std::string&) { return true; }

// A scenario starts at the thinning step; it never initializes.
bool ScenarioPrompts::runInitialDialog(InitialDialogData&) { return false; }

bool ScenarioPrompts::runThinDialog(ThinDialogData& data) {
    ThinDialogRules dialog(data);
    dialog.setAutomatic(true);
    dialog.setTargetText(targetText_);
    return takeDialogAnswer(dialog, dialog.ok(*this), data, *this);
}

bool ScenarioPrompts::runProjectDialog(ProjectDialogData& data) {
    ProjectDialogRules dialog(data);
    dialog.setText(yearsText_);
    return takeDialogAnswer(dialog, dialog.ok(), data, *this);
}

std::optional<std::string> ScenarioPrompts::chooseSaveFile(const FileChooserRequest&) { return std::nullopt; }
std::optional<std::string> ScenarioPrompts::chooseOpenFile(const FileChooserRequest&) { return std::nullopt; }

}  // namespace arbex
