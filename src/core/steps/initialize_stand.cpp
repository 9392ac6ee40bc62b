#include "core/steps/initialize_stand.h"

#include "core/document/stand_document.h"
#include "core/files/inventory_import.h"
#include "core/files/session_file.h"
#include "core/files/stand_table_file.h"
#include "core/forestry/biomass.h"
#include "core/model/initialize_step.h"
#include "core/model/step_result_of.h"
#include "core/steps/initialize_inputs.h"
#include "core/steps/stand_tables.h"
#include "core/text/stand_entry_line.h"

namespace arbex {

namespace {

void offerToSaveCurrentStand(StandDocument& document) {
    PromptPort& prompts = document.prompts();
    if (!prompts.askYesNo(kSaveCurrentQuestion)) return;
    saveStandTable(document);
    const auto path = prompts.chooseSaveFile({"ARBEX Files (*.abx)|*.abx|", ".abx", ""});
    // A session that cannot be written here does not stop the Initialize.
    if (path) writeSessionFile(*path, document, false);
}

// The stand into the stand and the dialog as a stand table file of it would
// go, with the volume settings the dialog opens with (the import's defaults
// on a first stand); then the dialog's settings taken as the file's OK takes
// them, so that the dialog lists the stand's entries.
void takeImportedStand(const ImportedStand& imported, bool standExists, StandState& s,
                       InitializeDialogData& dialog, PromptPort& prompts) {
    const StandTableFileContents contents =
        importedStandContents(imported, standExists ? dialog : importVolumeDefaults());
    takeStandTable(contents, s, dialog);
    takeDialogSettings(dialog, s);
    prompts.showNotice(standTableNotice(contents));
}

}  // namespace

bool initializeStand(StandDocument& document, bool biomassTables, const ImportedStand* imported) {
    StandState& s = document.stand;
    PromptPort& prompts = document.prompts();

    // The offer to save comes before the stand is cleared, so that what is
    // saved is the stand the user sees.
    const bool standExists = s.lastStumpHeight != -1.0;
    if (standExists) offerToSaveCurrentStand(document);
    clearStand(s);
    InitializeDialogData dialog{};
    dialog.stand = &s;
    if (standExists) prefillFromLastInputs(s, dialog);
    if (imported != nullptr) takeImportedStand(*imported, standExists, s, dialog, prompts);

    while (true) {
        if (!prompts.runInitializeDialog(dialog)) return false;
        takeDialogSettings(dialog, s);
        if (s.tableInputType != 3) break;
        if (loadStandTable(document, dialog) == StandTableLoad::Canceled) return false;
    }

    std::string refusal;
    const bool built = buildInitializedStand(
        document, dialog, biomassTables, [&] { return prompts.askYesNo(kSmallTreeQuestion); }, refusal);
    if (!refusal.empty()) prompts.showMessage(refusal);
    return built;
}

bool buildInitializedStand(StandDocument& document, const InitializeDialogData& accepted, bool biomassTables,
                           const std::function<bool()>& keepSmallTrees, std::string& refusal) {
    StandState& s = document.stand;
    std::string badEntry;
    const auto entries = readEntryList(accepted.entries, accepted.entryCount, &badEntry);
    if (!entries) {
        refusal = unreadableEntryRefusal(badEntry).message;
        return false;
    }

    resetStandAttributes(s);
    takeStandAttributes(accepted, s);
    s.entryCount = accepted.entryCount;
    s.entryList = accepted.entries;
    clearBiomass(s);
    std::vector<StandEntry> cells;
    cells.reserve(entries->size());
    for (const StandEntryLine& line : *entries) cells.push_back({line.species, line.dbhClass, line.trees});
    const bool treesBelowFiveInches = fillStandInPlace(s, cells);

    if (biomassTables && treesBelowFiveInches && !keepSmallTrees()) return false;
    if (const auto prior = priorBasalAreaRefusal(s)) {
        refusal = prior->message;
        return false;
    }
    StepResult result = stepFigures(StepKind::Initialize, s);
    if (!buildStandTables(document, biomassTables, &result)) return false;
    document.results.push_back(std::move(result));
    return true;
}

bool initializeStand(StandDocument& document) {
    return initializeStand(document, document.firstView().showBiomass());
}

}  // namespace arbex
