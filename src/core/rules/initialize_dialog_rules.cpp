#include "core/rules/initialize_dialog_rules.h"

#include "core/forestry/species_table.h"
#include "core/forestry/stand_state.h"
#include "core/text/list_items.h"
#include "core/text/printf_string.h"
#include "core/text/stand_entry_line.h"

namespace arbex {

namespace {

using C = InitializeControl;

bool isEdit(C control) {
    switch (control) {
    case C::TopDiameter:
    case C::TopHeight:
    case C::StumpHeight:
    case C::PriorBasalArea:
    case C::StandAge:
    case C::SiteIndex:
    case C::DominantHeight:
    case C::EntryDbh:
    case C::EntryTrees:
    case C::BasalAreaTotal:
    case C::TreesTotal: return true;
    default: return false;
    }
}

bool isSpeciesRadio(C control) {
    return static_cast<int>(control) >= static_cast<int>(C::FirstSpecies) &&
           static_cast<int>(control) <= static_cast<int>(C::LastSpecies);
}

}  // namespace

const std::array<SpeciesRadio, 13> kSpeciesRadios{{
    {C{1016}, "black cherry", 1},
    {C{1017}, "birch", 9},
    {C{1018}, "black oak", 5},
    {C{1019}, "basswood", 8},
    {C{1020}, "chestnut oak", 10},
    {C{1021}, "black locust", 7},
    {C{1022}, "magnolia", 6},
    {C{1023}, "northern red oak", 2},
    {C{1024}, "red maple", 12},
    {C{1025}, "sc.oak", 11},
    {C{1026}, "white oak", 3},
    {C{1027}, "yellow poplar", 4},
    {C{1028}, "other", 13},
}};

InitializeDialogRules::InitializeDialogRules(const InitializeDialogData& members) : members_(members) {
    showAgeAndSiteIndex();
    if (members_.stand != nullptr && members_.stand->lastStumpHeight != -1.0) {
        prefill(*members_.stand);
    } else {
        texts_[C::BasalAreaTotal] = "0";
        texts_[C::TreesTotal] = "0";
    }
    applyEnablingRule();
}

// 30 years and site index 90 unless a loaded stand table file says
// otherwise, so a saved stand comes back at the age and site it was saved with.
void InitializeDialogRules::showAgeAndSiteIndex() {
    texts_[C::StandAge] = "30";
    texts_[C::SiteIndex] = "90";
    if (!members_.ageAndSiteFromFile) return;
    // The file holds whole numbers (years, feet); 0 or less says nothing.
    if (members_.standAge > 0.0) texts_[C::StandAge] = std::to_string(static_cast<int>(members_.standAge));
    if (members_.siteIndex > 0.0) texts_[C::SiteIndex] = std::to_string(static_cast<int>(members_.siteIndex));
}

// The age and site of the last Initialize as they were given: the site
// index, or the dominant height with the site index empty, never both, so
// that OK takes the same stand again.
void InitializeDialogRules::showLastAgeAndSite() {
    if (members_.standAge > 0.0) texts_[C::StandAge] = printfString("%g", members_.standAge);
    if (members_.siteIndex > 0.0) {
        texts_[C::SiteIndex] = printfString("%g", members_.siteIndex);
        texts_[C::DominantHeight].clear();  // a height given at an earlier Initialize
    } else if (members_.siteIndex == -1.0 && members_.dominantHeight > 0.0) {
        texts_[C::SiteIndex].clear();
    }
}

void InitializeDialogRules::prefill(const StandState& stand) {
    // 0 is the stand table file's "unknown"; it could never pass OK anyway.
    const bool priorUnknown = members_.priorBasalAreaText == "unknown" || members_.priorBasalArea == -1.0 ||
                              members_.priorBasalArea == 0.0;
    if (!priorUnknown) texts_[C::PriorBasalArea] = printfString("%.2f", members_.priorBasalArea);
    if (members_.merchLimitType == "d") {
        texts_[C::TopDiameter] = printfString("%.2f", members_.topDiameter);
    } else {
        texts_[C::TopHeight] = printfString("%.2f", members_.topHeight);
    }
    tableInputRadio_ = members_.tableInput == 1   ? C::UnthinnedStand
                       : members_.tableInput == 2 ? C::ThinnedStand
                                                  : C::StandTableFile;
    texts_[C::StumpHeight] = printfString("%.2f", members_.stumpHeight);
    volumeRadio_ = members_.volumeType == "ob" ? C::OutsideBark : C::InsideBark;
    if (members_.dominantHeight != -1.0)
        texts_[C::DominantHeight] = printfString("%.2f", members_.dominantHeight);
    if (!members_.ageAndSiteFromFile) showLastAgeAndSite();

    // An entry that lost its "|" at the end of the list is still shown.
    const ListItems entries = readListItems(stand.entryList, stand.entryCount);
    for (const std::string_view entry : entries.items) appendLine(std::string(entry));
    if (!entries.unfinished.empty()) appendLine(std::string(entries.unfinished));
    selected_.assign(list_.size(), false);
    showTotals(list_.totals());
}

void InitializeDialogRules::applyEnablingRule() {
    entryControlsEnabled_ = tableInputRadio_ != C::StandTableFile;
    priorBasalAreaEnabled_ = tableInputRadio_ == C::ThinnedStand;
}

const std::string& InitializeDialogRules::text(InitializeControl edit) const {
    static const std::string empty;
    const auto found = texts_.find(edit);
    return found == texts_.end() ? empty : found->second;
}

bool InitializeDialogRules::isEnabled(InitializeControl control) const {
    switch (control) {
    case C::Ok:
    case C::Cancel:
    case C::ClearAll:
    case C::BasalAreaTotal:
    case C::TreesTotal:
    case C::ThinnedStand:
    case C::UnthinnedStand:
    case C::StandTableFile: return true;
    case C::PriorBasalArea: return priorBasalAreaEnabled_;
    default: return entryControlsEnabled_;
    }
}

bool InitializeDialogRules::isChecked(InitializeControl radio) const {
    return radio == volumeRadio_ || radio == tableInputRadio_ || radio == speciesRadio_;
}

bool InitializeDialogRules::isSelected(int line) const {
    return line >= 0 && static_cast<std::size_t>(line) < selected_.size() && selected_[line];
}

bool InitializeDialogRules::setText(InitializeControl edit, std::string text) {
    const bool readOnly = edit == C::BasalAreaTotal || edit == C::TreesTotal;
    if (!isEdit(edit) || readOnly || !isEnabled(edit)) return false;
    texts_[edit] = std::move(text);
    return true;
}

bool InitializeDialogRules::click(InitializeControl radio) {
    if (!isEnabled(radio)) return false;
    if (radio == C::InsideBark || radio == C::OutsideBark) {
        volumeRadio_ = radio;
    } else if (radio == C::ThinnedStand || radio == C::UnthinnedStand || radio == C::StandTableFile) {
        tableInputRadio_ = radio;
        applyEnablingRule();
    } else if (isSpeciesRadio(radio)) {
        speciesRadio_ = radio;
    } else {
        return false;
    }
    return true;
}

void InitializeDialogRules::setSelected(int line, bool selected) {
    if (isEnabled(C::EntryList) && line >= 0 && static_cast<std::size_t>(line) < selected_.size()) {
        selected_[line] = selected;
    }
}

}  // namespace arbex
