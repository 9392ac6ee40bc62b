/*
 * Builds a new stand from the initial dialog. The current stand is offered for saving and then
 * cleared, the dialog's answers go into the stand state, and the parsed entries fill the species
 * by DBH table with its volumes and sums. Basal area is totalled from that table and checked
 * against the basal area before thinning, and the stand tables are built last. The steps share the
 * one StandState, so their order matters: later ones read fields that earlier ones reset or set.
 */
#include "model/initialize_stand.h"

#include <algorithm>
#include <cmath>

#include "model/biomass.h"
#include "model/entry_list.h"
#include "model/printf_string.h"
#include "model/stand_document.h"
#include "model/stand_table_file.h"
#include "model/volume.h"
#include "persist/session_file.h"
#include "tables/stand_tables.h"

namespace arbex {

namespace {

// Site curves are anchored at base age 50 on the scale age + 4.
constexpr double kSiteCurveSlope = 22.0217;

void offerToSaveCurrentStand(StandDocument& document) {
    PromptPort& prompts = document.prompts();
    if (!prompts.askYesNo(kSaveCurrentQuestion)) return;
    // The stand table is saved before a session file is chosen, so canceling that choice does not
    // undo it.
    saveStandTable(document);
    const auto path = prompts.chooseSaveFile({"ARBEX Files (*.abx)|*.abx|", ".abx", ""});
    // A session that cannot be written here does not stop the Initialize.
    if (path) writeSessionFile(*path, document, false);
}

// Runs after clearStand, so it depends on the fields it copies outliving the clearing.
void prefillFromLastInputs(const StandState& s, InitialDialogData& d) {
    d.basalAreaDeclined = s.rangeWarningAccepted[0];
    d.ageDeclined = s.rangeWarningAccepted[1];
    d.siteIndexDeclined = s.rangeWarningAccepted[2];
    d.heightDeclined = s.rangeWarningAccepted[3];
    d.volumeType = s.lastBarkType;
    d.merchLimitType = s.lastLimitType;
    d.topDiameter = s.lastTopDiameter;
    d.tableInput = s.tableInputType;
    d.topHeight = s.lastTopHeight;
    d.stumpHeight = s.lastStumpHeight;
    d.priorBasalAreaText = s.lastBaBeforeText;
    d.priorBasalArea = s.lastBasalAreaBefore;
    d.standAge = s.lastAge;
    d.siteIndex = s.lastSiteIndex;
    d.dominantHeight = s.lastDominantHeight;
}

// Stores most answers twice, as the stand's current value and as the last input that the next
// dialog starts from.
void takeDialogSettings(const InitialDialogData& d, StandState& s) {
    s.rangeWarningAccepted[0] = d.basalAreaDeclined;
    s.rangeWarningAccepted[1] = d.ageDeclined;
    s.rangeWarningAccepted[2] = d.siteIndexDeclined;
    s.rangeWarningAccepted[3] = d.heightDeclined;
    s.barkType = s.lastBarkType = d.volumeType;
    s.limitType = s.lastLimitType = d.merchLimitType;
    // The limit not in use keeps its earlier value and its earlier last input.
    if (s.limitType == "d") {
        s.topDiameter = s.lastTopDiameter = d.topDiameter;
    } else {
        s.topHeight = s.lastTopHeight = d.topHeight;
    }
    s.stumpHeight = s.lastStumpHeight = d.stumpHeight;
    s.basalAreaFactor = kBasalAreaFactor;
    s.initializedMark.assign(1, 'y');  // assigning the literal trips a false -Wrestrict in g++ 12
    s.standTrees = 0.0f;
    s.autoThinFromSpecies = 12;
    s.standVolume = 0.0;
    s.totalTreesRemoved = 0;
    s.volumeBeforeProjection = 0.0;
    s.projected = 0;
    s.totalVolumeRemoved = 0.0;
    s.projectedBasalArea = 0.0;
    s.standType = s.tableInputType = d.tableInput;
}

// Must run before takeStandAttributes and fillStandTable: the first sets the thinned flag, age,
// site index and height that are zeroed here, and the second adds to the zeroed tree and volume
// sums.
void resetStandAttributes(StandState& s) {
    s.standTrees = 0.0f;
    s.thinned = 0;
    s.standVolume = 0.0;
    s.autoThinFromSpecies = 12;
    s.volumeBeforeProjection = 0.0;
    s.reservedFlagA = 0;
    s.totalVolumeRemoved = 0.0;
    s.tableResume = 0;
    s.projectedBasalArea = 0.0;
    s.reservedFlagB = 0;
    s.dominantHeight = 0.0;
    s.totalTreesRemoved = 0;
    s.siteIndex = 0.0;
    s.projected = 0;
    s.standAge = 0.0;
}

void takeStandAttributes(const InitialDialogData& d, StandState& s) {
    if (s.standType == 2) {
        s.thinned = 1;
        s.baBeforeThinningText = s.lastBaBeforeText = d.priorBasalAreaText;
        // An unknown basal area before thinning is 0 in the stand, whatever
        // the field held earlier, so that the stand table file says "unknown".
        const double before = d.priorBasalAreaText == "unknown" ? 0.0 : d.priorBasalArea;
        s.initialBasalArea = s.lastBasalAreaBefore = before;
    }
    // The age is stored first because both conversions below read it.
    s.standAge = s.lastAge = d.standAge;
    s.siteIndex = s.lastSiteIndex = d.siteIndex;
    // A site index of -1 means none was given, so it is worked out from the entered height.
    // Otherwise the height is derived, and the last entered height is left alone.
    if (s.siteIndex == -1.0) {
        s.dominantHeight = s.lastDominantHeight = d.dominantHeight;
        s.siteIndex = siteIndexFromHeight(s.dominantHeight, s.standAge);
    } else {
        s.dominantHeight = heightFromSiteIndex(s.siteIndex, s.standAge);
    }
}

// Sets one cell of the table and adds it to the sums by class, by species and for the stand. The
// cell is assigned while the sums grow, so a species and class must come once for them to agree.
void addEntry(StandState& s, const StandTableEntry& entry) {
    const int sp = entry.species;
    const int c = entry.dbhClass;
    const double t = entry.treesPerAcre;
    s.curTrees = t;
    s.curDbh = c;
    s.curSpecies = sp;
    s.treesPerAcre[sp][c] = t;
    // An entry without trees sets its cell to zero but does not mark its species or class as
    // present or widen the ranges.
    if (t == 0.0) return;
    s.treeDbh = c;
    // The call takes its input from the state and leaves its result in cellVolume, so the fields
    // above have to be set first.
    computeTreeVolume(s);
    s.classVolume[sp][c] = s.cellVolume;
    s.treesByDbh[c] = static_cast<float>(s.treesByDbh[c] + t);
    s.treesBySpecies[sp] = static_cast<float>(s.treesBySpecies[sp] + t);
    s.standTrees = static_cast<float>(s.standTrees + t);
    s.volumeByDbh[c] += s.cellVolume;
    s.volumeBySpecies[sp] += s.cellVolume;
    s.standVolume += s.cellVolume;
    s.dbhPresent[c] = 1;
    // The count goes up before the mark is set, so a species with several classes is counted once.
    if (s.speciesPresent[sp] == 0) ++s.speciesCount;
    s.speciesPresent[sp] = 1;
    s.minSpecies = std::min(s.minSpecies, sp);
    s.maxSpecies = std::max(s.maxSpecies, sp);
    s.minDbh = std::min(s.minDbh, c);
    s.maxDbh = std::max(s.maxDbh, c);
}

void fillStandTable(StandState& s, const InitialDialogData& d,
                    const std::vector<StandTableEntry>& entries) {
    // The minimums start above the valid range and the maximums below it, so the first entry with
    // trees sets both. If there is none, minimum stays above maximum and loops over the range do
    // not run.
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
            // Class 5 itself is not small; classes 1 to 4 are.
            if (c < 5) small = true;
            // Basal area grows with the square of the diameter: 20 trees of class 10 add 20 times
            // 100 times the factor.
            s.treeBasalArea = c * c * s.basalAreaFactor;
            s.basalArea += s.treeBasalArea * t;
            s.treesTally = static_cast<float>(s.treesTally + t);
        }
    }
    return small;
}

std::string entryRefusal(const std::string& badEntry) {
    // An empty text means the parser could not name the entry that failed.
    if (badEntry.empty()) return "The stand table entries cannot be read.  Canceling Initialize.";
    return printfString(
        "The stand table entry \"%s\" names no species of the model or a DBH class outside 1 to "
        "30.  Canceling Initialize.",
        badEntry.c_str());
}

}  // namespace

// Follows the curve from the stand's age to the base age. At age 46 the bracket is 1/50 - 0.02 =
// 0, so site index equals height; at age 30 the factor is about 1.23, so a height of 70 gives
// about 86. The height must be positive for the logarithm.
double siteIndexFromHeight(double dominantHeight, double standAge) {
    return std::exp(std::log(dominantHeight) + kSiteCurveSlope * (1.0 / (standAge + 4.0) - 0.02));
}

// The inverse of siteIndexFromHeight, with the sign of the age term turned round: site index 90 at
// age 30 gives a height of about 73. A change to one formula must be made in the other.
double heightFromSiteIndex(double siteIndex, double standAge) {
    return std::exp(std::log(siteIndex) - kSiteCurveSlope * (1.0 / (standAge + 4.0) - 0.02));
}

// Returns false when the user cancels or an input is refused; otherwise the result is that of
// buildStandTables.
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

    // Choice 3 loads a stand table and then shows the dialog again, so the loop is left with
    // another choice or by canceling.
    while (true) {
        if (!prompts.runInitialDialog(dialog)) return false;
        takeDialogSettings(dialog, s);
        if (s.tableInputType != 3) break;
        if (loadStandTable(document, dialog) == StandTableLoad::Canceled) return false;
    }

    std::string badEntry;
    // The entries are parsed before any of them reaches the table, so a bad one does not leave it
    // half filled.
    const auto entries = parseEntryList(dialog.entries, dialog.entryCount, &badEntry);
    if (!entries) {
        prompts.showMessage(entryRefusal(badEntry));
        return false;
    }

    resetStandAttributes(s);
    takeStandAttributes(dialog, s);
    fillStandTable(s, dialog, *entries);

    const bool small = sumBasalArea(s);
    // An unthinned stand has lost nothing, so its basal area is both the initial and the residual
    // one. For a thinned stand the initial value came from the dialog and stays.
    if (s.standType == 1) s.initialBasalArea = s.residualBasalArea = s.basalArea;
    if (s.standType == 2) s.residualBasalArea = s.basalArea;

    // The question appears when biomass is shown and small trees exist; answering no cancels.
    if (document.firstView().showBiomass() && small && !prompts.askYesNo(kSmallTreeQuestion)) {
        return false;
    }
    // An unknown value is stored as 0 and would fail this comparison, so it is left out. Thinning
    // cannot add basal area: 100 before and 120 after is refused, while equal values pass.
    if (s.baBeforeThinningText != "unknown" && s.standType == 2 &&
        s.initialBasalArea < s.basalArea) {
        prompts.showMessage(printfString(
            "Basal area before thinning =%.2f\nbasal area after thinning =%.2f.\n\n Canceling operation",
            s.initialBasalArea, s.basalArea));
        return false;
    }
    return buildStandTables(document);
}

}  // namespace arbex
