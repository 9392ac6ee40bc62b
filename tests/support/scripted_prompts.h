// A prompt port that records every message and question word for word and
// plays back the answers a test scripts. Unscripted questions answer Yes/OK,
// unscripted dialogs and file choosers cancel.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/document/prompt_port.h"

namespace arbex::testing {

class ScriptedPrompts : public PromptPort {
public:
    enum class Kind { Message, Notice, YesNo, OkCancel };
    struct Prompt {
        Kind kind;
        std::string text;
    };

    void showMessage(const std::string& text) override { prompts.push_back({Kind::Message, text}); }
    void showNotice(const std::string& text) override { prompts.push_back({Kind::Notice, text}); }
    bool askYesNo(const std::string& text) override {
        prompts.push_back({Kind::YesNo, text});
        return nextAnswer();
    }
    bool askOkCancel(const std::string& text) override {
        prompts.push_back({Kind::OkCancel, text});
        return nextAnswer();
    }

    bool runInitializeDialog(InitializeDialogData& data) override {
        ++initialDialogRuns;
        return onInitializeDialog ? onInitializeDialog(data) : false;
    }
    bool runThinningDialog(ThinningDialogData& data) override {
        ++thinDialogRuns;
        return onThinningDialog ? onThinningDialog(data) : false;
    }
    bool runProjectionDialog(ProjectionDialogData& data) override {
        ++projectDialogRuns;
        return onProjectionDialog ? onProjectionDialog(data) : false;
    }

    std::optional<std::string> chooseSaveFile(const FileChooserRequest& request) override {
        saveRequests.push_back(request);
        return nextFile();
    }
    std::optional<std::string> chooseOpenFile(const FileChooserRequest& request) override {
        openRequests.push_back(request);
        return nextFile();
    }

    // Texts of every prompt, in order.
    std::vector<std::string> texts() const {
        std::vector<std::string> all;
        for (const auto& p : prompts) all.push_back(p.text);
        return all;
    }

    std::vector<Prompt> prompts;
    std::deque<bool> answers;                      // Yes/OK = true, No/Cancel = false
    std::deque<std::optional<std::string>> files;  // file chooser results; nullopt = cancel
    std::function<bool(InitializeDialogData&)> onInitializeDialog;
    std::function<bool(ThinningDialogData&)> onThinningDialog;
    std::function<bool(ProjectionDialogData&)> onProjectionDialog;
    std::vector<FileChooserRequest> saveRequests;
    std::vector<FileChooserRequest> openRequests;
    int initialDialogRuns = 0;
    int thinDialogRuns = 0;
    int projectDialogRuns = 0;

private:
    bool nextAnswer() {
        if (answers.empty()) return true;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::optional<std::string> nextFile() {
        if (files.empty()) return std::nullopt;
        auto file = files.front();
        files.pop_front();
        return file;
    }
};

}  // namespace arbex::testing
