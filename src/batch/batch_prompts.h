// The prompt port of arbex-batch: a person at the dialogs who types what the
// options say, answers every question so that the run goes on, and reads
// every message aloud on standard error.
#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <optional>
#include <ostream>
#include <string>

#include "batch/batch_options.h"
#include "core/document/prompt_port.h"

namespace arbex::batch {

// The fields of the dialogs whose texts the options give.
enum class ValueField {
    TopDiameter,
    TopHeight,
    Stump,
    PriorBasalArea,
    Age,
    SiteIndex,
    DominantHeight,
    ThinTo,
    Project
};
inline constexpr std::size_t kValueFieldCount = 9;

// Where each field's value was given, such as "line 4, column age"; empty
// where that is not known or the field was left as the dialog opens.
using ValuePlaces = std::array<std::string, kValueFieldCount>;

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

    // A refusal aimed at a field names where its value was given, before
    // the dialog's message: "line 4, column age: Please enter ...".
    void setValuePlaces(ValuePlaces places) { places_ = std::move(places); }

    // The automatic thinning's target as typed into the Thinning dialog, in
    // place of --thin-to: what a stocking target became.
    void setThinTarget(std::string text) { thinTarget_ = std::move(text); }

    // A refusal of the person's own: said on standard error after
    // "arbex-batch: ", also with --quiet; the dialog is then cancelled.
    bool refuse(const std::string& why);

    // With --quiet the message boxes are not said as they come; the last
    // one of a run that was refused is its reason, said here.
    void sayWhyRefused();

    // Number of message boxes shown so far.
    int messageCount() const { return messages_; }
    // The latest message box or refusal of the person's own: why a step
    // that failed was refused.
    const std::string& lastMessage() const { return lastMessage_; }

private:
    // The dialog's message of a refusal aimed at `field`, after its place.
    template <typename Outcome>
    Outcome placed(Outcome outcome, std::optional<ValueField> field) const;

    const BatchOptions& options_;
    std::ostream& errors_;
    int messages_ = 0;
    int initialRuns_ = 0;
    std::string lastMessage_;
    std::optional<std::string> thinTarget_;
    bool lastMessageSaid_ = false;
    ValuePlaces places_;
};

}  // namespace arbex::batch
