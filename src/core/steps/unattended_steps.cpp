#include "core/steps/unattended_steps.h"

#include <exception>
#include <utility>

#include "core/document/stand_document.h"
#include "core/files/session_checks.h"
#include "core/steps/initialize_inputs.h"
#include "core/steps/initialize_stand.h"
#include "core/steps/model_commands.h"
#include "core/steps/project_stand.h"
#include "core/steps/thin_stand.h"

namespace arbex {

namespace {

using Kind = StepNote::Kind;

// What a step on a document with tables may change: the stand, the footnote
// of the latest table, the tables and results after it. Kept small, so
// that a refused step is put back without copying the history.
struct StepMark {
    explicit StepMark(const StandDocument& document)
        : stand(document.stand),
          lastTable(document.history.lastTable),
          results(document.results.size()),
          range(const_cast<StandDocument&>(document).firstView().visibleRange()) {
        if (lastTable >= 0) footnote = document.history.tables[static_cast<std::size_t>(lastTable)].footnote;
    }

    void restore(StandDocument& document) const {
        document.stand = stand;
        document.history.lastTable = lastTable;
        if (lastTable >= 0) document.history.tables[static_cast<std::size_t>(lastTable)].footnote = footnote;
        document.results.resize(results);
        document.firstView().visibleRange() = range;
    }

    StandState stand;
    int32_t lastTable;
    std::string footnote;
    std::size_t results;
    VisibleRange range;
};

// A step whose numbers left what the program can hold ends as an error of
// the step, as a person's command does (see the model commands).
bool sound(const StandDocument& document) { return session::findStandFault(document.stand) == nullptr; }

// The messages the tables' builders showed, in their place among the notes.
void takeMessages(UnattendedStep& step, StandDocument& document) {
    for (std::string& text : document.takeUnshownMessages())
        step.notes.push_back({Kind::Message, std::move(text), false});
}

UnattendedStep failed(UnattendedStep step, const StepMark& mark, StandDocument& document,
                      std::string message) {
    takeMessages(step, document);
    if (!message.empty()) step.notes.push_back({Kind::Message, std::move(message), false});
    mark.restore(document);
    step.succeeded = false;
    return step;
}

UnattendedStep succeeded(UnattendedStep step, StandDocument& document, int32_t before) {
    takeMessages(step, document);
    document.modified = true;
    if (before < 0) {
        showFirstStand(document);
    } else {
        showLatestStep(document, before);
    }
    finishStep(document);
    step.succeeded = true;
    return step;
}

}  // namespace

const std::string* UnattendedStep::refusal() const {
    for (auto note = notes.rbegin(); note != notes.rend(); ++note) {
        if (note->kind == Kind::Message) return &note->text;
    }
    return nullptr;
}

UnattendedStep initializeUnattended(StandDocument& document, const InitializeDialogData& accepted,
                                    const StandTableFileContents* file, bool biomassTables) {
    UnattendedStep step;
    const StepMark mark(document);
    StandState& s = document.stand;
    try {
        clearStand(s);
        if (file != nullptr) {
            // As the dialog's "Existing stand table from disk" and the file loaded into it.
            InitializeDialogData fromFile{};
            fromFile.tableInput = 3;
            takeDialogSettings(fromFile, s);
            takeStandTable(*file, s, fromFile);
        }
        takeDialogSettings(accepted, s);
        std::string refusal;
        const auto keepSmallTrees = [&step] {
            step.notes.push_back({Kind::Question, kSmallTreeQuestion, true});
            return true;
        };
        if (!buildInitializedStand(document, accepted, biomassTables, keepSmallTrees, refusal))
            return failed(std::move(step), mark, document, refusal);
        completeInitialize(document);
    } catch (const std::exception&) {
        return failed(std::move(step), mark, document, kInitializeErrorMessage);
    }
    if (!sound(document)) return failed(std::move(step), mark, document, kInitializeErrorMessage);
    return succeeded(std::move(step), document, mark.lastTable);
}

UnattendedStep thinUnattended(StandDocument& document, const ThinningDialogData& accepted,
                              bool biomassTables) {
    UnattendedStep step;
    const StepMark mark(document);
    try {
        std::string refusal;
        if (!applyThinning(document, accepted, biomassTables, refusal))
            return failed(std::move(step), mark, document, refusal);
    } catch (const std::exception&) {
        return failed(std::move(step), mark, document, kThinErrorMessage);
    }
    document.stand.step = 3;
    if (!sound(document)) return failed(std::move(step), mark, document, kThinErrorMessage);
    return succeeded(std::move(step), document, mark.lastTable);
}

UnattendedStep projectUnattended(StandDocument& document, int years, bool biomassTables) {
    UnattendedStep step;
    const StepMark mark(document);
    try {
        if (!applyProjection(document, years, biomassTables))
            return failed(std::move(step), mark, document, {});
    } catch (const std::exception&) {
        return failed(std::move(step), mark, document, kProjectErrorMessage);
    }
    document.stand.step = 4;
    if (!sound(document)) return failed(std::move(step), mark, document, kProjectErrorMessage);
    return succeeded(std::move(step), document, mark.lastTable);
}

}  // namespace arbex
