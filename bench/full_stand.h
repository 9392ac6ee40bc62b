// A person at the three dialogs who enters a full stand: all 13 species in
// classes 1 to 30, one tree per acre each (about 670 sq ft per acre), thins
// it to 100 and projects it 10 years.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/document/prompt_port.h"
#include "core/forestry/species_table.h"
#include "core/text/stand_entry_line.h"

namespace arbex::bench {

// Answers the three dialogs as a person filling in a full stand would;
// questions are answered No, messages dropped.
class ScriptedPrompts : public arbex::PromptPort {
public:
    void showMessage(const std::string&) override {}
    bool askYesNo(const std::string&) override { return false; }
    bool askOkCancel(const std::string&) override { return true; }
    bool runInitialDialog(arbex::InitialDialogData& d) override { return onInitialDialog(d); }
    bool runThinDialog(arbex::ThinDialogData& d) override { return onThinDialog(d); }
    bool runProjectDialog(arbex::ProjectDialogData& d) override { return onProjectDialog(d); }
    std::optional<std::string> chooseSaveFile(const arbex::FileChooserRequest&) override { return {}; }
    std::optional<std::string> chooseOpenFile(const arbex::FileChooserRequest&) override { return {}; }

    std::function<bool(arbex::InitialDialogData&)> onInitialDialog;
    std::function<bool(arbex::ThinDialogData&)> onThinDialog;
    std::function<bool(arbex::ProjectDialogData&)> onProjectDialog;
};

inline std::string fullStandEntries() {
    std::string entries;
    for (int s = 1; s <= arbex::kSpeciesCount; ++s) {
        for (int d = 1; d <= arbex::kMaxDbhClass; ++d)
            entries += arbex::formatStandEntryLine(1.0, arbex::speciesName(s), d) + "|";
    }
    return entries;
}

inline void answerDialogs(ScriptedPrompts& prompts) {
    static const std::string entries = fullStandEntries();
    prompts.onInitialDialog = [](arbex::InitialDialogData& d) {
        d.entries = entries;
        d.entryCount = arbex::kSpeciesCount * arbex::kMaxDbhClass;
        d.tableInput = 1;
        d.volumeType = "ob";
        d.merchLimitType = "d";
        d.topDiameter = 4.0;
        d.topHeight = -1.0;
        d.stumpHeight = 1.0;
        d.standAge = 30.0;
        d.siteIndex = 90.0;
        d.dominantHeight = -1.0;
        return true;
    };
    prompts.onThinDialog = [](arbex::ThinDialogData& d) {
        d.automatic = true;
        d.targetBasalArea = 100.0;  // sq ft per acre, of about 670
        return true;
    };
    prompts.onProjectDialog = [](arbex::ProjectDialogData& d) {
        d.projectionPeriod = 10;
        return true;
    };
}

}  // namespace arbex::bench
