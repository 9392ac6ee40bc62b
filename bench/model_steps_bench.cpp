// The three model steps on a full stand (all 13 species in classes 1 to 30):
// Initialize, thin to a residual basal area and project 10 years, with the
// dialogs answered by a script. No snapshot, no file.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/forestry/species_table.h"
#include "core/text/stand_entry_line.h"
#include "core/steps/initialize_stand.h"
#include "core/steps/project_stand.h"
#include "core/document/stand_document.h"
#include "core/steps/thin_stand.h"

namespace {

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

std::string fullStandEntries() {
    std::string entries;
    for (int s = 1; s <= arbex::kSpeciesCount; ++s) {
        for (int d = 1; d <= arbex::kMaxDbhClass; ++d) entries += arbex::formatStandEntryLine(1.0, arbex::speciesName(s), d) + "|";
    }
    return entries;
}

void answerDialogs(ScriptedPrompts& prompts) {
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

void BM_InitializeThinProjectFullStand(benchmark::State& state) {
    ScriptedPrompts prompts;
    answerDialogs(prompts);
    auto document = std::make_unique<arbex::StandDocument>(prompts);
    for (auto _ : state) {
        document->history.lastTable = -1;
        const bool ok = arbex::initializeStand(*document) && arbex::thinStand(*document) &&
                        arbex::projectStand(*document);
        if (!ok) state.SkipWithError("a model step failed");
        benchmark::DoNotOptimize(document->stand.standVolume);
    }
}
BENCHMARK(BM_InitializeThinProjectFullStand)->Unit(benchmark::kMillisecond);

void BM_InitializeFullStand(benchmark::State& state) {
    ScriptedPrompts prompts;
    answerDialogs(prompts);
    auto document = std::make_unique<arbex::StandDocument>(prompts);
    for (auto _ : state) {
        document->history.lastTable = -1;
        if (!arbex::initializeStand(*document)) state.SkipWithError("Initialize failed");
        benchmark::DoNotOptimize(document->stand.standVolume);
    }
}
BENCHMARK(BM_InitializeFullStand)->Unit(benchmark::kMillisecond);

}  // namespace
