// The Initialize dialog as plain rules: the texts of its edits, the checked
// radios, the stand table list and its selection, and the actions a person
// performs on them. The Qt dialog and the headless front end both drive it;
// neither repeats a rule.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/document/dialog_data.h"
#include "core/document/dialog_outcome.h"
#include "core/model/requests.h"
#include "core/rules/stand_entry_list.h"
#include "core/text/stand_entry_line.h"

namespace arbex {

class PromptPort;

// Controls, numbered as the dialog's resource numbers them.
enum class InitializeControl : int {
    Ok = 1,
    Cancel = 2,
    InsideBark = 1000,
    OutsideBark = 1001,
    TopDiameter = 1002,
    TopHeight = 1003,
    StumpHeight = 1004,
    ThinnedStand = 1005,
    UnthinnedStand = 1006,
    StandTableFile = 1007,
    PriorBasalArea = 1008,
    StandAge = 1009,
    SiteIndex = 1010,
    DominantHeight = 1011,
    EntryList = 1013,
    ClearAll = 1014,
    RemoveEntry = 1015,
    FirstSpecies = 1016,  // the 13 species radios are 1016..1028
    LastSpecies = 1028,
    EntryDbh = 1029,
    EntryTrees = 1030,
    BasalAreaTotal = 1032,
    TreesTotal = 1038,
    AddEntry = 1114,
};

using InitializeOutcome = DialogOutcome<InitializeControl>;

// The species radios top to bottom: their control, their label, and the
// species number whose name goes into an entry line.
struct SpeciesRadio {
    InitializeControl control;
    std::string_view label;
    int species;
};
extern const std::array<SpeciesRadio, 13> kSpeciesRadios;

class InitializeDialogRules {
public:
    // Dialog initialization: fills the controls from the members (and, when
    // a stand has been initialized before, from its last inputs) and applies
    // the enabling rule.
    explicit InitializeDialogRules(const InitializeDialogData& members);

    // What a person sees.
    const std::string& text(InitializeControl edit) const;
    bool isEnabled(InitializeControl control) const;
    bool isChecked(InitializeControl radio) const;
    const std::vector<std::string>& lines() const { return list_.lines(); }
    bool isSelected(int line) const;
    static constexpr InitializeControl initialFocus = InitializeControl::StumpHeight;

    // What a person does. Typing into an edit that is read-only or disabled
    // changes nothing and answers false; so does clicking a disabled radio.
    bool setText(InitializeControl edit, std::string text);
    bool click(InitializeControl radio);
    void setSelected(int line, bool selected);
    InitializeOutcome addEntry();
    InitializeOutcome removeEntry(PromptPort& prompts);  // also F3 and a typed "r"
    InitializeOutcome clearAllInputs(PromptPort& prompts);
    InitializeOutcome ok(PromptPort& prompts);
    // The members: the pre-fill until OK succeeds, then the new inputs.
    const InitializeDialogData& members() const { return members_; }

private:
    void showAgeAndSiteIndex();
    void prefill(const StandState& stand);
    void showLastAgeAndSite();
    void applyEnablingRule();
    void appendLine(std::string line);
    void showTotals(const StandEntryList::Totals& totals);
    InitializeOutcome checkEntryLines();
    // The dialog's fields as a request.
    InitializeRequest request() const;
    InitializeOutcome checkRequest(PromptPort& prompts);

    InitializeDialogData members_;
    std::map<InitializeControl, std::string> texts_;
    InitializeControl volumeRadio_{};      // 0, InsideBark or OutsideBark
    InitializeControl tableInputRadio_{};  // 0 or 1005..1007
    InitializeControl speciesRadio_{};     // 0 or 1016..1028
    bool entryControlsEnabled_ = true;
    bool priorBasalAreaEnabled_ = false;
    StandEntryList list_;
    std::vector<bool> selected_;
};

}  // namespace arbex
