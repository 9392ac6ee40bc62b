#include "core/files/session_chains.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <system_error>

#include "core/forestry/species_table.h"
#include "core/rules/dialog_answer.h"
#include "core/rules/initialize_dialog_rules.h"
#include "core/rules/projection_dialog_rules.h"
#include "core/rules/thinning_dialog_rules.h"
#include "core/steps/model_commands.h"

namespace arbex::testing {

namespace {

// Species numbers, as the chains name them.
constexpr int kBlackCherry = 1, kNorthernRedOak = 2, kWhiteOak = 3, kYellowPoplar = 4, kBlackOak = 5,
              kMagnolia = 6, kBlackLocust = 7, kBasswood = 8, kBirch = 9, kChestnutOak = 10, kScarletOak = 11,
              kRedMaple = 12, kOther = 13;

// An unthinned mixed oak stand of about 99 sq ft per acre, cubic feet
// outside bark to a 4 in. top, thinned automatically and projected; its
// projected stand is then saved, loaded again and projected once more.
SessionChain mixedOakChain() {
    TypedStand stand{.thinned = false,
                     .entries = {{kNorthernRedOak, "8", "9"},
                                 {kNorthernRedOak, "12", "12.5"},
                                 {kNorthernRedOak, "16", "6"},
                                 {kWhiteOak, "10", "15"},
                                 {kWhiteOak, "14", "10.5"},
                                 {kWhiteOak, "18", "4"},
                                 {kChestnutOak, "8", "20"},
                                 {kChestnutOak, "12", "8"},
                                 {kBlackCherry, "10", "6"},
                                 {kYellowPoplar, "14", "7.5"},
                                 {kYellowPoplar, "20", "3"},
                                 {kRedMaple, "6", "30"},
                                 {kRedMaple, "8", "18.5"},
                                 {kOther, "6", "25"},
                                 {kOther, "10", "5"}},
                     .volume = "ob",
                     .topDiameter = "4",
                     .stump = "1",
                     .age = "45",
                     .siteIndex = "70"};
    return {"mixed oak",
            false,
            true,
            {{"new.abx", NewDocument{}},
             {"mixed_oak_initialized.abx", Initialize{stand}},
             {"mixed_oak_thinned_automatically.abx", ThinAutomatically{"70"}},
             {"mixed_oak_projected.abx", Project{"5"}},
             {"mixed_oak_projected_stand_loaded.abx", InitializeFromSavedStandTable{}},
             {"mixed_oak_projected_twice.abx", Project{"10"}}}};
}

// An unthinned cove hardwood stand with the biomass tables, cubic feet
// inside bark to a 40 ft top, site given by dominant height; thinned by
// hand and projected.
SessionChain coveHardwoodChain() {
    TypedStand stand{.thinned = false,
                     .entries = {{kYellowPoplar, "10", "12"},
                                 {kYellowPoplar, "14", "9"},
                                 {kYellowPoplar, "18", "6"},
                                 {kYellowPoplar, "22", "3"},
                                 {kBasswood, "12", "5"},
                                 {kBasswood, "16", "3.5"},
                                 {kMagnolia, "8", "7"},
                                 {kBlackCherry, "12", "4.5"},
                                 {kBlackCherry, "16", "3"},
                                 {kNorthernRedOak, "14", "6"},
                                 {kNorthernRedOak, "20", "2.25"},
                                 {kRedMaple, "6", "15"},
                                 {kRedMaple, "8", "10"},
                                 {kBirch, "10", "4.5"},
                                 {kBlackLocust, "8", "3"}},
                     .volume = "ib",
                     .topHeight = "40",
                     .stump = "0.5",
                     .age = "50",
                     .dominantHeight = "85"};
    return {
        "cove hardwood with biomass",
        true,
        true,
        {{"new.abx", NewDocument{}},
         {"cove_biomass_initialized.abx", Initialize{stand}},
         {"cove_biomass_thinned_by_hand.abx",
          ThinByHand{
              {{6, kRedMaple, "0"}, {8, kRedMaple, "2.5"}, {10, kYellowPoplar, "6"}, {8, kMagnolia, "0"}}}},
         {"cove_biomass_projected.abx", Project{"10"}}}};
}

// An oak stand entered after thinning with its basal area before thinning,
// shown with View All Tables off; projected.
SessionChain knownPriorChain() {
    TypedStand stand{.thinned = true,
                     .entries = {{kWhiteOak, "10", "12"},
                                 {kWhiteOak, "12", "10"},
                                 {kWhiteOak, "14", "8"},
                                 {kWhiteOak, "16", "5"},
                                 {kNorthernRedOak, "12", "6"},
                                 {kNorthernRedOak, "16", "4"},
                                 {kNorthernRedOak, "18", "2.5"},
                                 {kBlackOak, "14", "5"},
                                 {kScarletOak, "12", "4"},
                                 {kChestnutOak, "10", "6"},
                                 {kChestnutOak, "14", "4"}},
                     .volume = "ob",
                     .topDiameter = "4",
                     .stump = "1",
                     .priorBasalArea = "120",
                     .age = "40",
                     .siteIndex = "65"};
    return {"thinned, basal area before thinning known",
            false,
            false,
            {{"new.abx", NewDocument{}},
             {"thinned_known_initialized.abx", Initialize{stand}},
             {"thinned_known_projected.abx", Project{"10"}}}};
}

// A stand entered after thinning without its basal area before thinning,
// with the biomass tables, cubic feet outside bark to a 45 ft top; projected.
SessionChain unknownPriorChain() {
    TypedStand stand{.thinned = true,
                     .entries = {{kYellowPoplar, "12", "10"},
                                 {kYellowPoplar, "16", "6"},
                                 {kYellowPoplar, "20", "3"},
                                 {kWhiteOak, "12", "8"},
                                 {kWhiteOak, "16", "5"},
                                 {kBlackCherry, "14", "4.5"},
                                 {kRedMaple, "10", "5"},
                                 {kBasswood, "14", "3"}},
                     .volume = "ob",
                     .topHeight = "45",
                     .stump = "1",
                     .priorBasalArea = "",
                     .age = "35",
                     .siteIndex = "95"};
    return {"thinned, basal area before thinning unknown, with biomass",
            true,
            true,
            {{"new.abx", NewDocument{}},
             {"thinned_unknown_biomass_initialized.abx", Initialize{stand}},
             {"thinned_unknown_biomass_projected.abx", Project{"7"}}}};
}

InitializeControl speciesRadio(int species) {
    for (const auto& radio : kSpeciesRadios) {
        if (radio.species == species) return radio.control;
    }
    return InitializeControl{};
}

// Types the stand into the dialog and presses OK; false with a failure
// recorded when the dialog refuses any of it.
bool typeStand(const TypedStand& typed, InitializeDialogData& data, PromptPort& prompts) {
    using C = InitializeControl;
    InitializeDialogRules dialog(data);
    bool typedAll = dialog.click(typed.thinned ? C::ThinnedStand : C::UnthinnedStand);
    for (const TypedEntry& entry : typed.entries) {
        typedAll = dialog.click(speciesRadio(entry.species)) && typedAll;
        typedAll = dialog.setText(C::EntryDbh, entry.dbh) && typedAll;
        typedAll = dialog.setText(C::EntryTrees, entry.trees) && typedAll;
        const InitializeOutcome added = dialog.addEntry();
        if (!added.message.empty() || added.focus) {
            ADD_FAILURE() << "the entry " << entry.trees << " " << speciesName(entry.species) << " "
                          << entry.dbh << " in. is refused: " << added.message;
            return false;
        }
    }
    typedAll = dialog.click(typed.volume == "ib" ? C::InsideBark : C::OutsideBark) && typedAll;
    typedAll = dialog.setText(C::TopDiameter, typed.topDiameter) && typedAll;
    typedAll = dialog.setText(C::TopHeight, typed.topHeight) && typedAll;
    typedAll = dialog.setText(C::StumpHeight, typed.stump) && typedAll;
    if (typed.thinned) typedAll = dialog.setText(C::PriorBasalArea, typed.priorBasalArea) && typedAll;
    typedAll = dialog.setText(C::StandAge, typed.age) && typedAll;
    typedAll = dialog.setText(C::SiteIndex, typed.siteIndex) && typedAll;
    typedAll = dialog.setText(C::DominantHeight, typed.dominantHeight) && typedAll;
    if (!typedAll) {
        ADD_FAILURE() << "a control of the Initialize dialog took no input";
        return false;
    }
    return takeDialogAnswer(dialog, dialog.ok(prompts), data, prompts);
}

// Picks the class's line of the Thinning dialog and types its trees.
bool typeThinning(const TypedThinning& typed, ThinningDialogRules& dialog) {
    const std::string prefix =
        std::to_string(typed.dbh) + " in. " + std::string(speciesName(typed.species)) + "  TREES/ACRE: ";
    for (std::size_t i = 0; i < dialog.lines().size(); ++i) {
        if (dialog.lines()[i].rfind(prefix, 0) != 0) continue;
        dialog.selectLine(static_cast<int>(i));
        if (!dialog.setTreesText(typed.trees).focus) return true;
        ADD_FAILURE() << "the trees edit refuses " << typed.trees << " for " << dialog.lines()[i];
        return false;
    }
    ADD_FAILURE() << "the Thinning dialog lists no line " << prefix;
    return false;
}

// Runs the command of each kind of step with its dialog answered as typed.
// The answers hold references to the step; they are dropped after it.
struct StepCommand {
    ScriptedPrompts& prompts;
    StandDocument& document;
    std::string savedStandTable;  // where the current stand's table is saved

    CommandOutcome operator()(const NewDocument&) const { return CommandOutcome::Succeeded; }

    CommandOutcome operator()(const Initialize& step) const {
        prompts.onInitializeDialog = [&](InitializeDialogData& d) {
            return typeStand(step.stand, d, prompts);
        };
        return initializeCommand(document);
    }

    CommandOutcome operator()(const InitializeFromSavedStandTable&) const {
        prompts.answers = {true};  // save the current stand first
        // Its stand table, no session; then the stand table to load.
        prompts.files = {savedStandTable, std::nullopt, savedStandTable};
        prompts.onInitializeDialog = [&, runs = 0](InitializeDialogData& d) mutable {
            InitializeDialogRules dialog(d);
            if (runs++ == 0) dialog.click(InitializeControl::StandTableFile);
            return takeDialogAnswer(dialog, dialog.ok(prompts), d, prompts);
        };
        return initializeCommand(document);
    }

    CommandOutcome operator()(const ThinAutomatically& step) const {
        prompts.onThinningDialog = [&](ThinningDialogData& d) {
            ThinningDialogRules dialog(d);
            dialog.setAutomatic(true);
            dialog.setTargetText(step.target);
            return takeDialogAnswer(dialog, dialog.ok(prompts), d, prompts);
        };
        return thinCommand(document);
    }

    CommandOutcome operator()(const ThinByHand& step) const {
        prompts.onThinningDialog = [&](ThinningDialogData& d) {
            ThinningDialogRules dialog(d);
            for (const TypedThinning& typed : step.classes) {
                if (!typeThinning(typed, dialog)) return false;
            }
            return takeDialogAnswer(dialog, dialog.ok(prompts), d, prompts);
        };
        return thinCommand(document);
    }

    CommandOutcome operator()(const Project& step) const {
        prompts.onProjectionDialog = [&](ProjectionDialogData& d) {
            ProjectionDialogRules dialog(d);
            dialog.setText(step.years);
            return takeDialogAnswer(dialog, dialog.ok(), d, prompts);
        };
        return projectCommand(document);
    }
};

std::string outcomeName(CommandOutcome outcome) {
    switch (outcome) {
    case CommandOutcome::Succeeded: return "succeeded";
    case CommandOutcome::NotRun: return "did not run";
    case CommandOutcome::RolledBack: return "was rolled back";
    case CommandOutcome::RollbackFailed: return "failed to roll back";
    }
    return "ended unknown";
}

}  // namespace

const std::vector<SessionChain>& sessionChains() {
    static const std::vector<SessionChain> chains = {mixedOakChain(), coveHardwoodChain(), knownPriorChain(),
                                                     unknownPriorChain()};
    return chains;
}

ChainDocument::ChainDocument(const SessionChain& chain) {
    view_.biomass = chain.showBiomass;
    view_.allTables = chain.viewAllTables;
    document_->setFirstView(&view_);
    std::string pattern = (std::filesystem::temp_directory_path() / "arbex-chain-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "no temporary folder";
    folder_ = pattern;
}

ChainDocument::~ChainDocument() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

::testing::AssertionResult ChainDocument::run(const ChainStep& step) {
    prompts_ = ScriptedPrompts{};
    const CommandOutcome outcome =
        std::visit(StepCommand{prompts_, *document_, file("saved.stb")}, step.action);
    prompts_.onInitializeDialog = nullptr;
    prompts_.onThinningDialog = nullptr;
    prompts_.onProjectionDialog = nullptr;
    if (outcome == CommandOutcome::Succeeded) return ::testing::AssertionSuccess();
    auto failure = ::testing::AssertionFailure()
                   << "the step before " << step.file << " " << outcomeName(outcome);
    for (const std::string& text : prompts_.texts()) failure << "\n  shown: " << text;
    return failure;
}

}  // namespace arbex::testing
