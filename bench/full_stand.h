// A person at the three dialogs who enters a full stand: all 13 species in
// classes 1 to 30, one tree per acre each (about 670 sq ft per acre), thins
// it to 100 and projects it 10 years.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/document/prompt_port.h"
#include "core/forestry/species_table.h"
#include "core/model/stand.h"
#include "core/text/stand_entry_line.h"

namespace arbex::bench {

// The full stand's settings, one place for the dialogs' answers and for the
// model's functions.
inline constexpr double kFullStandTreesPerCell = 1.0;  // trees per acre in every cell
inline constexpr double kFullStandTopDiameter = 4.0;   // in., outside bark
inline constexpr double kFullStandStumpHeight = 1.0;   // ft
inline constexpr double kFullStandAge = 30.0;          // years
inline constexpr double kFullStandSiteIndex = 90.0;    // ft
inline constexpr double kFullStandTarget = 100.0;      // sq ft per acre after thinning, of about 670
inline constexpr int kFullStandYears = 10;

// Answers the three dialogs as a person filling in a full stand would;
// questions are answered No, messages dropped.
class ScriptedPrompts : public arbex::PromptPort {
public:
    void showMessage(const std::string&) override {}
    bool askYesNo(const std::string&) override { return false; }
    bool askOkCancel(const std::string&) override { return true; }
    bool runInitializeDialog(arbex::InitializeDialogData& d) override { return onInitializeDialog(d); }
    bool runThinningDialog(arbex::ThinningDialogData& d) override { return onThinningDialog(d); }
    bool runProjectionDialog(arbex::ProjectionDialogData& d) override { return onProjectionDialog(d); }
    std::optional<std::string> chooseSaveFile(const arbex::FileChooserRequest&) override { return {}; }
    std::optional<std::string> chooseOpenFile(const arbex::FileChooserRequest&) override { return {}; }

    std::function<bool(arbex::InitializeDialogData&)> onInitializeDialog;
    std::function<bool(arbex::ThinningDialogData&)> onThinningDialog;
    std::function<bool(arbex::ProjectionDialogData&)> onProjectionDialog;
};

inline std::string fullStandEntries() {
    std::string entries;
    for (int s = 1; s <= arbex::kSpeciesCount; ++s) {
        for (int d = 1; d <= arbex::kMaxDbhClass; ++d)
            entries += arbex::formatStandEntryLine(kFullStandTreesPerCell, arbex::speciesName(s), d) + "|";
    }
    return entries;
}

inline void answerDialogs(ScriptedPrompts& prompts) {
    static const std::string entries = fullStandEntries();
    prompts.onInitializeDialog = [](arbex::InitializeDialogData& d) {
        d.entries = entries;
        d.entryCount = arbex::kSpeciesCount * arbex::kMaxDbhClass;
        d.tableInput = 1;
        d.volumeType = "ob";
        d.merchLimitType = "d";
        d.topDiameter = kFullStandTopDiameter;
        d.topHeight = -1.0;
        d.stumpHeight = kFullStandStumpHeight;
        d.standAge = kFullStandAge;
        d.siteIndex = kFullStandSiteIndex;
        d.dominantHeight = -1.0;
        return true;
    };
    prompts.onThinningDialog = [](arbex::ThinningDialogData& d) {
        d.automatic = true;
        d.targetBasalArea = kFullStandTarget;
        return true;
    };
    prompts.onProjectionDialog = [](arbex::ProjectionDialogData& d) {
        d.projectionPeriod = kFullStandYears;
        return true;
    };
}

// The same stand as the model's functions take it (stand.h).
inline arbex::StandDescription fullStandDescription() {
    arbex::StandDescription description;
    for (int s = 1; s <= arbex::kSpeciesCount; ++s) {
        for (int d = 1; d <= arbex::kMaxDbhClass; ++d)
            description.entries.push_back({s, d, kFullStandTreesPerCell});
    }
    description.volume.bark = arbex::BarkType::OutsideBark;
    description.volume.limit = arbex::MerchantabilityLimit::TopDiameter;
    description.volume.topDiameter = kFullStandTopDiameter;
    description.volume.stumpHeight = kFullStandStumpHeight;
    description.entry = arbex::EntryType::BeforeThinning;
    description.age = kFullStandAge;
    description.site = arbex::SiteIndex{kFullStandSiteIndex};
    return description;
}

}  // namespace arbex::bench
