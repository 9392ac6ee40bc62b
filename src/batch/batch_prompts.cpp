#include "batch/batch_prompts.h"

#include "core/forestry/species_table.h"
#include "core/rules/dialog_answer.h"
#include "core/rules/initial_dialog_rules.h"
#include "core/rules/project_dialog_rules.h"
#include "core/rules/thin_dialog_rules.h"
#include "core/steps/initialize_stand.h"

namespace arbex::batch {

namespace {

using IC = InitialControl;

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

IC speciesRadio(int species) {
    for (const auto& radio : kSpeciesRadios) {
        if (radio.species == species) return radio.control;
    }
    return IC{};
}

// An entry an inventory file gives is refused where the file gives it:
// "line 12, column tpa: " and the dialog's message.
std::string entryMessage(const EntryOption& entry, const InitialOutcome& refused) {
    if (entry.line <= 0) return refused.message;
    const char* column = refused.focus == IC::EntryDbh     ? ", column dbh"
                         : refused.focus == IC::EntryTrees ? ", column tpa"
                                                           : "";
    return "line " + std::to_string(entry.line) + column + ": " + refused.message;
}

// The field an Initialize refusal points at, when an option gives its text.
std::optional<ValueField> initialField(std::optional<IC> focus) {
    if (!focus) return std::nullopt;
    switch (*focus) {
    case IC::TopDiameter: return ValueField::TopDiameter;
    case IC::TopHeight: return ValueField::TopHeight;
    case IC::StumpHeight: return ValueField::Stump;
    case IC::PriorBasalArea: return ValueField::PriorBasalArea;
    case IC::StandAge: return ValueField::Age;
    case IC::SiteIndex: return ValueField::SiteIndex;
    case IC::DominantHeight: return ValueField::DominantHeight;
    default: return std::nullopt;
    }
}

// The line prefix of a class in the Thinning dialog's list.
std::string classLinePrefix(int dbhClass, int species) {
    return std::to_string(dbhClass) + " in. " + std::string(speciesName(species)) + "  TREES/ACRE: ";
}

}  // namespace

void BatchPrompts::showMessage(const std::string& text) {
    ++messages_;
    lastMessage_ = text;
    lastMessageSaid_ = !options_.quiet;
    if (lastMessageSaid_) errors_ << text << '\n';
}

bool BatchPrompts::askYesNo(const std::string& text) {
    // A range question keeps the value; the small-tree question goes on; a
    // wish to save the current stand first is declined (there is no window
    // to choose files in).
    const bool yes = !endsWith(text, "Do you wish to reenter?") && text != kSaveCurrentQuestion;
    if (!options_.quiet) errors_ << text << '\n' << (yes ? "[answered Yes]" : "[answered No]") << '\n';
    return yes;
}

bool BatchPrompts::askOkCancel(const std::string& text) {
    if (!options_.quiet) errors_ << text << "\n[answered OK]\n";
    return true;
}

bool BatchPrompts::refuse(const std::string& why) {
    lastMessage_ = why;
    lastMessageSaid_ = true;
    errors_ << "arbex-batch: " << why << '\n';
    return false;
}

void BatchPrompts::sayWhyRefused() {
    if (lastMessageSaid_ || lastMessage_.empty()) return;
    errors_ << lastMessage_ << '\n';
    lastMessageSaid_ = true;
}

template <typename Outcome>
Outcome BatchPrompts::placed(Outcome outcome, std::optional<ValueField> field) const {
    if (outcome.accepted || outcome.message.empty() || !field) return outcome;
    const std::string& place = places_[static_cast<std::size_t>(*field)];
    if (!place.empty()) outcome.message = place + ": " + outcome.message;
    return outcome;
}

bool BatchPrompts::runInitialDialog(InitialDialogData& data) {
    ++initialRuns_;
    InitialDialogRules dialog(data);
    const BatchOptions& o = options_;
    if (o.source == StandSource::StandFile && initialRuns_ == 1) {
        dialog.click(IC::StandTableFile);
    } else {
        if (dialog.isChecked(IC::StandTableFile)) return refuse("the stand table file holds no stand");
        if (o.source == StandSource::Entries) dialog.click(o.thinned ? IC::ThinnedStand : IC::UnthinnedStand);
        if (o.source == StandSource::StandFile && o.thinned) dialog.click(IC::ThinnedStand);
        for (const auto& entry : o.entries) {
            dialog.click(speciesRadio(entry.species));
            dialog.setText(IC::EntryDbh, entry.dbhText);
            dialog.setText(IC::EntryTrees, entry.treesText);
            const InitialOutcome added = dialog.addEntry();
            if (!added.message.empty()) {
                showMessage(entryMessage(entry, added));
                return false;
            }
        }
        if (o.volume) dialog.click(*o.volume == "ib" ? IC::InsideBark : IC::OutsideBark);
        if (o.topDiameter) {
            dialog.setText(IC::TopDiameter, *o.topDiameter);
            dialog.setText(IC::TopHeight, "");
        }
        if (o.topHeight) {
            dialog.setText(IC::TopHeight, *o.topHeight);
            dialog.setText(IC::TopDiameter, "");
        }
        if (o.stump) dialog.setText(IC::StumpHeight, *o.stump);
        if (o.thinned) dialog.setText(IC::PriorBasalArea, o.priorBasalArea.value_or(""));
        if (o.age) dialog.setText(IC::StandAge, *o.age);
        if (o.siteIndex) dialog.setText(IC::SiteIndex, *o.siteIndex);
        if (o.dominantHeight) {
            dialog.setText(IC::SiteIndex, "");
            dialog.setText(IC::DominantHeight, *o.dominantHeight);
        }
    }
    // OK until the dialog closes; a question answered "reenter" is never
    // given here, so every stop is a refusal with its message.
    const InitialOutcome outcome = dialog.ok(*this);
    return takeDialogAnswer(dialog, placed(outcome, initialField(outcome.focus)), data, *this);
}

bool BatchPrompts::runThinDialog(ThinDialogData& data) {
    ThinDialogRules dialog(data);
    if (const auto target = thinTarget_ ? thinTarget_ : options_.thinTo) {
        dialog.setAutomatic(true);
        dialog.setTargetText(*target);
    }
    for (const auto& item : options_.manualThin) {
        const std::string prefix = classLinePrefix(item.dbhClass, item.species);
        int line = -1;
        for (std::size_t i = 0; i < dialog.lines().size(); ++i) {
            if (dialog.lines()[i].rfind(prefix, 0) == 0) line = static_cast<int>(i);
        }
        if (line < 0) return refuse("the Thinning dialog lists no line \"" + prefix + "...\"");
        dialog.selectLine(line);
        const ThinOutcome typed = dialog.setTreesText(item.treesText);
        if (typed.focus) {
            return refuse("the trees edit refuses \"" + item.treesText + "\" for \"" + dialog.lines()[line] +
                          "\": it takes digits and a point only, up to the trees per acre the class holds");
        }
    }
    const ThinOutcome outcome = dialog.ok(*this);
    const bool atTarget = outcome.focus == ThinControl::TargetBasalArea;
    return takeDialogAnswer(
        dialog, placed(outcome, atTarget ? std::optional(ValueField::ThinTo) : std::nullopt), data, *this);
}

bool BatchPrompts::runProjectDialog(ProjectDialogData& data) {
    ProjectDialogRules dialog(data);
    dialog.setText(options_.projectYears.value_or(""));
    return takeDialogAnswer(dialog, placed(dialog.ok(), std::optional(ValueField::Project)), data, *this);
}

std::optional<std::string> BatchPrompts::chooseSaveFile(const FileChooserRequest&) {
    if (saveFiles.empty()) return std::nullopt;
    std::string file = saveFiles.front();
    saveFiles.pop_front();
    return file;
}

std::optional<std::string> BatchPrompts::chooseOpenFile(const FileChooserRequest&) {
    if (openFiles.empty()) return std::nullopt;
    std::string file = openFiles.front();
    openFiles.pop_front();
    return file;
}

}  // namespace arbex::batch
