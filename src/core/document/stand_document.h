// One simulation: its table history, its stand and its modified flag. The
// document is allocated once (it holds 100 table grids, about 6.5 MB) and is
// never copied; the model operations work on it in place.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/document/document_view.h"
#include "core/document/prompt_port.h"
#include "core/document/table_history.h"
#include "core/forestry/stand_state.h"
#include "core/model/step_result.h"

namespace arbex {

class AppDataFolder;

class StandDocument {
public:
    // A document of a program that asks no person (arbex-batch): its steps
    // are taken unattended, and nothing may ask for its prompt port.
    StandDocument() = default;
    explicit StandDocument(PromptPort& prompts) : prompts_(&prompts) {}
    StandDocument(const StandDocument&) = delete;
    StandDocument& operator=(const StandDocument&) = delete;

    TableHistory history;  // ahead of the stand, as in the session file
    StandState stand;
    // What each step of the history produced, in order: what every report
    // of the document reads.
    std::vector<StepResult> results;
    bool modified = false;

    // Throws std::logic_error on a document that has none.
    PromptPort& prompts() {
        if (prompts_ == nullptr)
            throw std::logic_error("a document without a person was asked to prompt one");
        return *prompts_;
    }
    void setPrompts(PromptPort& prompts) { prompts_ = &prompts; }

    // A message box of a step: shown through the prompt port, or, on a
    // document without one, kept for the unattended step to report.
    void showMessage(const std::string& text) {
        if (prompts_ != nullptr) {
            prompts_->showMessage(text);
        } else {
            unshown_.push_back(text);
        }
    }
    std::vector<std::string> takeUnshownMessages() { return std::exchange(unshown_, {}); }

    // Takes the next table slot, saying so when the history is full.
    void beginTable(int32_t kind) {
        if (history.beginTable(kind)) showMessage(kHistoryFullMessage);
    }

    // The first view of the document; a built-in headless view until a real
    // one is attached (nullptr goes back to the headless one).
    DocumentView& firstView() { return *view_; }
    const DocumentView& firstView() const { return *view_; }
    void setFirstView(DocumentView* view) { view_ = view ? view : &headless_; }

    // Lays out and repaints the first view.
    void refreshView() { view_->refreshView(); }

    // The per-user folder of the view's font file; none keeps the font unsaved.
    const AppDataFolder* appDataFolder() const { return appData_; }
    void setAppDataFolder(const AppDataFolder* folder) { appData_ = folder; }

    // Folder the file choosers start in.
    std::string lastFolder;

private:
    PromptPort* prompts_ = nullptr;
    std::vector<std::string> unshown_;
    HeadlessView headless_;
    DocumentView* view_ = &headless_;
    const AppDataFolder* appData_ = nullptr;
};

}  // namespace arbex
