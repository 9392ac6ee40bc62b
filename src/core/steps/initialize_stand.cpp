#include "core/steps/initialize_stand.h"

#include <algorithm>
#include <cmath>

#include "core/document/stand_document.h"
#include "core/files/session_file.h"
#include "core/files/stand_table_file.h"
#include "core/forestry/biomass.h"
#include "core/forestry/volume.h"
#include "core/steps/initialize_inputs.h"
#include "core/steps/stand_tables.h"
#include "core/text/printf_string.h"
#include "core/text/stand_entry_line.h"

namespace arbex {

namespace {

// Site curves are anchored at base age 50 on the scale age + 4.
constexpr double kSiteCurveSlope = 22.0217;

void offerToSaveCurrentStand(StandDocument& document) {
    PromptPort& prompts = document.prompts();
    if (!prompts.askYesNo(kSaveCurrentQuestion)) return;
    saveStandTable(document);
    const auto path = prompts.chooseSaveFile({"ARBEX Files (*.abx)|*.abx|", ".abx", ""});
    // A session that cannot be written here does not stop the Initialize.
    if (path) writeSessionFile(*path, document, false);
}

void addEntry(StandState& s, const StandEntryLine& entry) {
    const int sp = entry.species;
    const int c = entry.dbhClass;
    const double t = entry.trees;
    s.curTrees = t;
    s.curDbh = c;
    s.curSpecies = sp;
    s.treesPerAcre[sp][c] = t;
    if (t == 0.0) return;
    s.treeDbh = c;
    computeTreeVolume(s);
    s.classVolume[sp][c] = s.cellVolume;
    s.treesByDbh[c] = static_cast<float>(s.treesByDbh[c] + t);
    s.treesBySpecies[sp] = static_cast<float>(s.treesBySpecies[sp] + t);
    s.standTrees = static_cast<float>(s.standTrees + t);
    s.volumeByDbh[c] += s.cellVolume;
    s.volumeBySpecies[sp] += s.cellVolume;
    s.standVolume += s.cellVolume;
    s.dbhPresent[c] = 1;
    if (s.speciesPresent[sp] == 0) ++s.speciesCount;
    s.speciesPresent[sp] = 1;
    s.minSpecies = std::min(s.minSpecies, sp);
    s.maxSpecies = std::max(s.maxSpecies, sp);
    s.minDbh = std::min(s.minDbh, c);
    s.maxDbh = std::max(s.maxDbh, c);
}

void fillStandTable(StandState& s, const InitialDialogData& d, const std::vector<StandEntryLine>& entries) {
    s.minDbh = kMaxDbhClass + 1;
    s.maxDbh = 0;
    s.projectedMaxDbh = 0;
    s.minSpecies = kSpeciesCount + 1;
    s.maxSpecies = 0;
    s.speciesCount = 0;
    s.entryCount = d.entryCount;
    s.entryList = d.entries;
    clearBiomass(s);
    for (const auto& entry : entries) addEntry(s, entry);
}

// Sums the basal area; true when a tree below 5 in. DBH is in the stand.
bool sumBasalArea(StandState& s) {
    s.basalAreaRemoved = 0.0;
    s.treesTally = 0.0f;
    s.projectedMaxDbh = s.maxDbh;
    s.basalArea = 0.0;
    bool small = false;
    for (int c = s.minDbh; c <= s.maxDbh; ++c) {
        for (int sp = 1; sp <= kSpeciesCount; ++sp) {
            const double t = s.treesPerAcre[sp][c];
            if (t == 0.0) continue;
            if (c < 5) small = true;
            s.treeBasalArea = c * c * s.basalAreaFactor;
            s.basalArea += s.treeBasalArea * t;
            s.treesTally = static_cast<float>(s.treesTally + t);
        }
    }
    return small;
}

std::string entryRefusal(const std::string& badEntry) {
    if (badEntry.empty()) return "The stand table entries cannot be read.  Canceling Initialize.";
    return printfString(
        "The stand table entry \"%s\" names no species of the model or a DBH class outside 1 to "
        "30.  Canceling Initialize.",
        badEntry.c_str());
}

}  // namespace

double siteIndexFromHeight(double dominantHeight, double standAge) {
    return std::exp(std::log(dominantHeight) + kSiteCurveSlope * (1.0 / (standAge + 4.0) - 0.02));
}

double heightFromSiteIndex(double siteIndex, double standAge) {
    return std::exp(std::log(siteIndex) - kSiteCurveSlope * (1.0 / (standAge + 4.0) - 0.02));
}

bool initializeStand(StandDocument& document) {
    StandState& s = document.stand;
    PromptPort& prompts = document.prompts();

    // The offer to save comes before the stand is cleared, so that what is
    // saved is the stand the user sees.
    const bool standExists = s.lastStumpHeight != -1.0;
    if (standExists) offerToSaveCurrentStand(document);
    clearStand(s);
    InitialDialogData dialog{};
    dialog.stand = &s;
    if (standExists) prefillFromLastInputs(s, dialog);

    while (true) {
        if (!prompts.runInitialDialog(dialog)) return false;
        takeDialogSettings(dialog, s);
        if (s.tableInputType != 3) break;
        if (loadStandTable(document, dialog) == StandTableLoad::Canceled) return false;
    }

    std::string badEntry;
    const auto entries = readEntryList(dialog.entries, dialog.entryCount, &badEntry);
    if (!entries) {
        prompts.showMessage(entryRefusal(badEntry));
        return false;
    }

    resetStandAttributes(s);
    takeStandAttributes(dialog, s);
    fillStandTable(s, dialog, *entries);

    const bool small = sumBasalArea(s);
    if (s.standType == 1) s.initialBasalArea = s.residualBasalArea = s.basalArea;
    if (s.standType == 2) s.residualBasalArea = s.basalArea;

    if (document.firstView().showBiomass() && small && !prompts.askYesNo(kSmallTreeQuestion)) {
        return false;
    }
    if (s.baBeforeThinningText != "unknown" && s.standType == 2 && s.initialBasalArea < s.basalArea) {
        prompts.showMessage(printfString(
            "Basal area before thinning =%.2f\nbasal area after thinning =%.2f.\n\n Canceling operation",
            s.initialBasalArea, s.basalArea));
        return false;
    }
    return buildStandTables(document);
}

}  // namespace arbex
