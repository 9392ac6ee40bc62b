// The stand table list of the Initialize dialog: adding, removing and
// clearing entries, and the totals shown above the list.
#include "core/document/prompt_port.h"
#include "core/forestry/species_table.h"
#include "core/rules/initial_dialog_rules.h"
#include "core/text/lenient_number.h"
#include "core/text/printf_string.h"
#include "core/text/stand_entry_line.h"

namespace arbex {

namespace {

using C = InitialControl;

constexpr std::size_t kMaxEntryLines = 2000;
constexpr double kMaxStandTrees = 1800.0;  // trees per acre

InitialOutcome refuse(std::string message, C focus) { return {std::move(message), focus, true, false}; }

}  // namespace

void InitialDialogRules::appendLine(std::string line) {
    entries_.push_back(*readStandEntryLine(line, EntryReading::Lenient));
    lines_.push_back(std::move(line));
}

InitialDialogRules::Totals InitialDialogRules::listTotals() const {
    Totals totals;
    for (const StandEntryLine& entry : entries_) {
        totals.basalArea += entryBasalArea(entry.dbhClass, entry.dialogTrees());
        totals.trees += entry.dialogTrees();
    }
    return totals;
}

void InitialDialogRules::showTotals(const Totals& totals) {
    texts_[C::BasalAreaTotal] = printfString("%.2f", totals.basalArea);
    texts_[C::TreesTotal] = printfString("%.2f", totals.trees);
}

InitialOutcome InitialDialogRules::addEntry() {
    if (!isEnabled(C::AddEntry)) return {};
    if (lines_.size() >= kMaxEntryLines)
        return {"Please limit the number of table entries to 2000", {}, false, false};
    const std::string& dbhText = text(C::EntryDbh);
    // An empty class is no integer either; it is refused as out of range.
    if (!dbhText.empty() && !isAllDigits(dbhText)) return refuse("Please specify an Integer", C::EntryDbh);
    const int dbh = readLeadingInteger(dbhText);
    if (dbh < 1 || dbh > kMaxDbhClass) return refuse("Please enter an integer from 1 to 30", C::EntryDbh);
    float trees = 0.0f;
    if (isEnabled(C::EntryTrees)) {
        trees = toSinglePrecision(readLeadingNumber(text(C::EntryTrees)));
        if (!(trees > 0.0f)) return refuse("Please enter a real number greater than 0", C::EntryTrees);
    }
    if (speciesRadio_ == C{}) return {"please select a species type", {}, false, false};
    const std::string species{speciesName(kSpeciesRadios[static_cast<int>(speciesRadio_) - 1016].species)};

    // The same species and class occur once: a new entry adds to its line.
    Totals totals;
    int merged = -1;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const StandEntryLine& entry = entries_[i];
        float entryTrees = entry.dialogTrees();
        if (merged < 0 && entry.dbhClass == dbh && entry.speciesName == species) {
            entryTrees = trees = entryTrees + trees;
            merged = static_cast<int>(i);
        }
        totals.basalArea += entryBasalArea(entry.dbhClass, entryTrees);
        totals.trees += entryTrees;
    }
    if (merged < 0) {
        totals.basalArea += entryBasalArea(dbh, trees);
        totals.trees += trees;
    }
    if (shownTotal(totals.trees) > kMaxStandTrees)
        return refuse("The total Trees/acre is limited to 1800.", C::EntryTrees);

    if (merged >= 0) {
        lines_.erase(lines_.begin() + merged);
        entries_.erase(entries_.begin() + merged);
        selected_.erase(selected_.begin() + merged);
    }
    appendLine(formatStandEntryLine(trees, species, dbh));
    selected_.push_back(false);
    showTotals(totals);
    return {};
}

InitialOutcome InitialDialogRules::removeEntry(PromptPort& prompts) {
    if (prompts.askYesNo("Remove the selected entries?")) {
        for (std::size_t i = lines_.size(); i-- > 0;) {
            if (selected_[i]) {
                lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(i));
                entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
                selected_.erase(selected_.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
    }
    showTotals(listTotals());
    return {};
}

InitialOutcome InitialDialogRules::clearAllInputs(PromptPort& prompts) {
    if (!prompts.askOkCancel("Clear all input fields?")) return {};
    lines_.clear();
    entries_.clear();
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
