// The stand table list of the Initialize dialog: adding, removing and
// clearing entries, and the totals shown above the list.
#include "core/document/prompt_port.h"
#include "core/forestry/species_table.h"
#include "core/rules/initialize_dialog_rules.h"
#include "core/text/lenient_number.h"
#include "core/text/printf_string.h"
#include "core/text/stand_entry_line.h"

namespace arbex {

namespace {

using C = InitializeControl;

}  // namespace

void InitializeDialogRules::appendLine(std::string line) { list_.appendLine(std::move(line)); }

void InitializeDialogRules::showTotals(const StandEntryList::Totals& totals) {
    texts_[C::BasalAreaTotal] = printfString("%.2f", totals.basalArea);
    texts_[C::TreesTotal] = printfString("%.2f", totals.trees);
}

InitializeOutcome InitializeDialogRules::addEntry() {
    if (!isEnabled(C::AddEntry)) return {};
    const int species =
        speciesRadio_ == C{} ? 0 : kSpeciesRadios[static_cast<int>(speciesRadio_) - 1016].species;
    StandEntryList::Added added;
    const std::optional<EntryProblem> problem =
        list_.add(species, text(C::EntryDbh), text(C::EntryTrees), &added);
    if (problem) {
        switch (problem->field) {
        case EntryField::Dbh: return {problem->message, C::EntryDbh, true, false};
        case EntryField::Trees: return {problem->message, C::EntryTrees, true, false};
        case EntryField::None: return {problem->message, {}, false, false};
        }
    }
    if (added.mergedLine) selected_.erase(selected_.begin() + static_cast<std::ptrdiff_t>(*added.mergedLine));
    selected_.push_back(false);
    showTotals(added.totals);
    return {};
}

InitializeOutcome InitializeDialogRules::removeEntry(PromptPort& prompts) {
    if (prompts.askYesNo("Remove the selected entries?")) {
        for (std::size_t i = list_.size(); i-- > 0;) {
            if (selected_[i]) {
                list_.erase(i);
                selected_.erase(selected_.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
    }
    showTotals(list_.totals());
    return {};
}

InitializeOutcome InitializeDialogRules::clearAllInputs(PromptPort& prompts) {
    if (!prompts.askOkCancel("Clear all input fields?")) return {};
    list_.clear();
    selected_.clear();
    volumeRadio_ = tableInputRadio_ = speciesRadio_ = C{};
    texts_.clear();
    // The age and site index get the values a new dialog opens with, so a
    // cleared dialog filled in again gives the same stand as a new one.
    texts_[C::SiteIndex] = "90";
    texts_[C::StandAge] = "30";
    return {};
}

}  // namespace arbex
