/*
 * Holds the state and rules of the dialog that sets up a stand, without any window. Edit texts
 * live in a map, the chosen radio of each group in its own member, and the entry list in two
 * parallel vectors, one for lines and one for selection marks. Changes to the table input radio go
 * through applyEnablingRule, whose flags then decide what isEnabled allows. The totals are derived
 * from the entry lines and written straight into the text map, past the checks in setText.
 */
#include "model/initial_dialog_rules.h"

#include "model/lenient_number.h"
#include "model/prompt_port.h"
#include "model/species_table.h"
#include "model/stand_entry_line.h"
#include "model/stand_state.h"

namespace arbex {

namespace {

using C = InitialControl;

constexpr std::size_t kMaxEntryLines = 2000;
constexpr double kMaxStandTrees = 1800.0;  // trees per acre

// The two totals count as edits here; setText turns them away separately as read-only.
bool isEdit(C control) {
    switch (control) {
        case C::TopDiameter: case C::TopHeight: case C::StumpHeight: case C::PriorBasalArea:
        case C::StandAge: case C::SiteIndex: case C::DominantHeight: case C::EntryDbh:
        case C::EntryTrees: case C::BasalAreaTotal: case C::TreesTotal:
            return true;
        default:
            return false;
    }
}

// Relies on the species radios having consecutive numbers from first to last.
bool isSpeciesRadio(C control) {
    return static_cast<int>(control) >= static_cast<int>(C::FirstSpecies) &&
           static_cast<int>(control) <= static_cast<int>(C::LastSpecies);
}

// A sign, a blank or a decimal point fails, so "-5" and "7.5" are refused before any number is
// read. An empty text passes.
bool onlyDigits(std::string_view text) {
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

InitialOutcome refuse(std::string message, C focus, bool selectAll = true) {
    return {std::move(message), focus, selectAll, false};
}

}  // namespace

// addEntry finds a row by subtracting 1016 from the radio's number, so the rows must stay in
// number order without gaps. The last value is the species number in the model, which follows
// another order: radio 1018 is row 2 and species 5.
const std::array<SpeciesRadio, 13> kSpeciesRadios{{
    {C{1016}, "black cherry", 1},  {C{1017}, "birch", 9},         {C{1018}, "black oak", 5},
    {C{1019}, "basswood", 8},      {C{1020}, "chestnut oak", 10}, {C{1021}, "black locust", 7},
    {C{1022}, "magnolia", 6},      {C{1023}, "northern red oak", 2}, {C{1024}, "red maple", 12},
    {C{1025}, "sc.oak", 11},       {C{1026}, "white oak", 3},     {C{1027}, "yellow poplar", 4},
    {C{1028}, "other", 13},
}};

InitialDialogRules::InitialDialogRules(const InitialDialogData& members) : members_(members) {
    // Age and site index are fixed for every stand built through this dialog.
    texts_[C::SiteIndex] = "90";
    texts_[C::StandAge] = "30";
    // A stump height of -1 marks a stand with no earlier inputs to show.
    if (members_.stand != nullptr && members_.stand->lastStumpHeight != -1.0) {
        prefill(*members_.stand);
    } else {
        texts_[C::BasalAreaTotal] = "0";
        texts_[C::TreesTotal] = "0";
    }
    // This comes last because prefill may have changed the table input radio.
    applyEnablingRule();
}

void InitialDialogRules::prefill(const StandState& stand) {
    // 0 is the stand table file's "unknown"; it could never pass OK anyway.
    const bool priorUnknown = members_.priorBasalAreaText == "unknown" || members_.priorBasalArea == -1.0 ||
                              members_.priorBasalArea == 0.0;
    if (!priorUnknown) texts_[C::PriorBasalArea] = formatTwoDecimals(members_.priorBasalArea);
    // One of the two merchantable limits is filled in, by the limit type; the other edit stays
    // empty.
    if (members_.merchLimitType == "d") {
        texts_[C::TopDiameter] = formatTwoDecimals(members_.topDiameter);
    } else {
        texts_[C::TopHeight] = formatTwoDecimals(members_.topHeight);
    }
    tableInputRadio_ = members_.tableInput == 1   ? C::UnthinnedStand
                       : members_.tableInput == 2 ? C::ThinnedStand
                                                  : C::StandTableFile;
    texts_[C::StumpHeight] = formatTwoDecimals(members_.stumpHeight);
    volumeRadio_ = members_.volumeType == "ob" ? C::OutsideBark : C::InsideBark;
    if (members_.dominantHeight != -1.0) texts_[C::DominantHeight] = formatTwoDecimals(members_.dominantHeight);

    // Splits the stored list at the bars and stops at the entry count or the end of the text,
    // whichever comes first. "a|b|c" with a count of 2 gives "a" and "b", and a bar at the very
    // end adds no empty line.
    std::string_view list = stand.entryList;
    for (int i = 0; i < stand.entryCount && !list.empty(); ++i) {
        const std::size_t bar = list.find('|');
        lines_.emplace_back(list.substr(0, bar));
        list.remove_prefix(bar == std::string_view::npos ? list.size() : bar + 1);
    }
    // The marks must stay as long as the lines, since both are read with the same index.
    selected_.assign(lines_.size(), false);
    showTotals(listTotals());
}

// A stand table file brings its own entries, so that choice locks the entry controls; the prior
// basal area applies to a thinned stand alone.
void InitialDialogRules::applyEnablingRule() {
    entryControlsEnabled_ = tableInputRadio_ != C::StandTableFile;
    priorBasalAreaEnabled_ = tableInputRadio_ == C::ThinnedStand;
}

const std::string& InitialDialogRules::text(InitialControl edit) const {
    // An edit that was never set reads as empty without being added to the map; the static string
    // gives the returned reference something lasting to refer to.
    static const std::string empty;
    const auto found = texts_.find(edit);
    return found == texts_.end() ? empty : found->second;
}

bool InitialDialogRules::isEnabled(InitialControl control) const {
    switch (control) {
        case C::Ok: case C::Cancel: case C::ClearAll: case C::BasalAreaTotal: case C::TreesTotal:
        // The table input radios stay enabled under every choice, or picking the stand table file
        // could not be undone.
        case C::ThinnedStand: case C::UnthinnedStand: case C::StandTableFile:
            return true;
        case C::StandAge: case C::SiteIndex:
            return false;
        case C::PriorBasalArea:
            return priorBasalAreaEnabled_;
        default:
            // Everything not named above, such as the bark and species radios and the entry list,
            // follows the entry controls.
            return entryControlsEnabled_;
    }
}

bool InitialDialogRules::isChecked(InitialControl radio) const {
    // The three groups share no radios, so one comparison per group is enough.
    return radio == volumeRadio_ || radio == tableInputRadio_ || radio == speciesRadio_;
}

bool InitialDialogRules::isSelected(int line) const {
    return line >= 0 && static_cast<std::size_t>(line) < selected_.size() && selected_[line];
}

bool InitialDialogRules::setText(InitialControl edit, std::string text) {
    const bool readOnly = edit == C::BasalAreaTotal || edit == C::TreesTotal;
    if (!isEdit(edit) || readOnly || !isEnabled(edit)) return false;
    texts_[edit] = std::move(text);
    return true;
}

bool InitialDialogRules::click(InitialControl radio) {
    if (!isEnabled(radio)) return false;
    if (radio == C::InsideBark || radio == C::OutsideBark) {
        volumeRadio_ = radio;
    } else if (radio == C::ThinnedStand || radio == C::UnthinnedStand || radio == C::StandTableFile) {
        tableInputRadio_ = radio;
        // The flags have to follow the new choice at once, because later calls consult them
        // through isEnabled.
        applyEnablingRule();
    } else if (isSpeciesRadio(radio)) {
        speciesRadio_ = radio;
    } else {
        return false;
    }
    return true;
}

void InitialDialogRules::setSelected(int line, bool selected) {
    if (isEnabled(C::EntryList) && line >= 0 && static_cast<std::size_t>(line) < selected_.size()) {
        selected_[line] = selected;
    }
}

InitialDialogRules::Totals InitialDialogRules::listTotals() const {
    Totals totals;
    for (const auto& line : lines_) {
        const StandEntryLine entry = readStandEntryLine(line);
        totals.basalArea += entryBasalArea(entry.dbhClass, entry.trees);
        totals.trees += entry.trees;
    }
    return totals;
}

void InitialDialogRules::showTotals(const Totals& totals) {
    texts_[C::BasalAreaTotal] = formatTwoDecimals(totals.basalArea);
    texts_[C::TreesTotal] = formatTwoDecimals(totals.trees);
}

// Checks the input, works out the totals as they would be with the new entry, and changes the list
// after the last check has passed. A refusal therefore leaves lines, marks and totals as they
// were.
InitialOutcome InitialDialogRules::addEntry() {
    if (!isEnabled(C::AddEntry)) return {};
    if (lines_.size() >= kMaxEntryLines) return {"Please limit the number of table entries to 2000", {}, false, false};
    const std::string& dbhText = text(C::EntryDbh);
    if (!onlyDigits(dbhText)) return refuse("Please specify an Integer", C::EntryDbh);
    const int dbh = readLeadingInteger(dbhText);
    if (dbh < 1 || dbh > kMaxDbhClass) return refuse("Please enter an integer from 1 to 30", C::EntryDbh);
    float trees = 0.0f;
    if (isEnabled(C::EntryTrees)) {
        trees = toSinglePrecision(readLeadingNumber(text(C::EntryTrees)));
        // Written as a negated comparison so that a NaN is refused as well as zero and negative
        // numbers.
        if (!(trees > 0.0f)) return refuse("Please enter a real number greater than 0", C::EntryTrees);
    }
    // The zero value stands for no species chosen; it must be caught here because it would give a
    // negative row below.
    if (speciesRadio_ == C{}) return {"please select a species type", {}, false, false};
    const std::string species{speciesName(kSpeciesRadios[static_cast<int>(speciesRadio_) - 1016].species)};

    // The same species and class occur once: a new entry adds to its line.
    Totals totals;
    int merged = -1;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        StandEntryLine entry = readStandEntryLine(lines_[i]);
        if (merged < 0 && entry.dbhClass == dbh && entry.species == species) {
            // Both variables take the sum: a line of 10 trees and an entry of 5 give 15, which
            // goes into the totals here and into the rewritten line below.
            entry.trees = trees = entry.trees + trees;
            merged = static_cast<int>(i);
        }
        totals.basalArea += entryBasalArea(entry.dbhClass, entry.trees);
        totals.trees += entry.trees;
    }
    // Without a matching line the loop has not counted the new entry yet.
    if (merged < 0) {
        totals.basalArea += entryBasalArea(dbh, trees);
        totals.trees += trees;
    }
    // The limit itself is allowed; the refusal starts above 1800.
    if (shownTotal(totals.trees) > kMaxStandTrees) return refuse("The total Trees/acre is limited to 1800.", C::EntryTrees);

    if (merged >= 0) {
        // A merged line is taken out and added again at the end of the list, without its selection
        // mark.
        lines_.erase(lines_.begin() + merged);
        selected_.erase(selected_.begin() + merged);
    }
    lines_.push_back(formatStandEntryLine(trees, species, dbh));
    selected_.push_back(false);
    showTotals(totals);
    return {};
}

InitialOutcome InitialDialogRules::removeEntry(PromptPort& prompts) {
    if (prompts.askYesNo("Remove the selected entries?")) {
        for (std::size_t i = lines_.size(); i-- > 0;) {
            if (selected_[i]) {
                lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(i));
                selected_.erase(selected_.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
    }
    // The totals are written again even when the answer was no, which leaves the list unchanged.
    showTotals(listTotals());
    return {};
}

InitialOutcome InitialDialogRules::clearAllInputs(PromptPort& prompts) {
    if (!prompts.askOkCancel("Clear all input fields?")) return {};
    lines_.clear();
    selected_.clear();
    // The zero value means no radio is chosen, so addEntry asks for a species again.
    volumeRadio_ = tableInputRadio_ = speciesRadio_ = C{};
    // This empties the two totals too; they are blank until showTotals next runs.
    texts_.clear();
    // The age and site index edits stay disabled, so they get their fixed
    // values back; left empty, OK could never pass again.
    texts_[C::SiteIndex] = "90";
    texts_[C::StandAge] = "30";
    return {};
}

}  // namespace arbex
