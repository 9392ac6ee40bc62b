#include "core/model/initialize_step.h"

#include <algorithm>
#include <cmath>

#include "core/forestry/volume.h"
#include "core/text/printf_string.h"
#include "core/text/stand_entry_line.h"

namespace arbex {

namespace {

void addEntry(StandState& s, const StandEntry& entry) {
    const int sp = entry.species;
    const int c = entry.dbhClass;
    const double t = entry.treesPerAcre;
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

bool isUsable(const StandEntry& e) {
    return e.species >= 1 && e.species <= kSpeciesCount && e.dbhClass >= 1 && e.dbhClass <= kMaxDbhClass &&
           std::isfinite(e.treesPerAcre) && e.treesPerAcre >= 0.0;
}

// The entry as the Initialize dialog lists it, for a message; a species
// outside the model shows its number.
std::string entryText(const StandEntry& e) {
    const bool known = e.species >= 1 && e.species <= kSpeciesCount;
    return printfString("%.2f ", e.treesPerAcre) +
           (known ? std::string(SpeciesTable::names[static_cast<std::size_t>(e.species)])
                  : "species " + std::to_string(e.species)) +
           " " + std::to_string(e.dbhClass) + " in.";
}

}  // namespace

StepOutcome<InitializedStand> initialize(const StandDescription& description) {
    StandState s = describedRecord(description);
    for (const StandEntry& e : description.entries) {
        if (!isUsable(e)) return unreadableEntryRefusal(entryText(e));
        s.entryList +=
            formatStandEntryLine(e.treesPerAcre, SpeciesTable::names[static_cast<std::size_t>(e.species)],
                                 e.dbhClass) +
            "|";
    }
    s.entryCount = static_cast<int32_t>(description.entries.size());
    InitializedStand filled{std::move(s)};
    filled.treesBelowFiveInches = fillStandInPlace(filled.stand, description.entries);
    if (auto refusal = priorBasalAreaRefusal(filled.stand)) return *refusal;
    filled.stand.step = filled.stand.thinned == 1 ? 3 : 2;
    return filled;
}

bool fillStandInPlace(StandState& s, const std::vector<StandEntry>& entries) {
    s.minDbh = kMaxDbhClass + 1;
    s.maxDbh = 0;
    s.projectedMaxDbh = 0;
    s.minSpecies = kSpeciesCount + 1;
    s.maxSpecies = 0;
    s.speciesCount = 0;
    for (const auto& entry : entries) addEntry(s, entry);

    const bool small = sumBasalArea(s);
    if (s.standType == 1) s.initialBasalArea = s.residualBasalArea = s.basalArea;
    if (s.standType == 2) s.residualBasalArea = s.basalArea;
    return small;
}

InitializedStand fillStand(StandState described, const std::vector<StandEntry>& entries) {
    InitializedStand filled{std::move(described)};
    filled.treesBelowFiveInches = fillStandInPlace(filled.stand, entries);
    return filled;
}

std::optional<Refusal> priorBasalAreaRefusal(const StandState& s) {
    if (s.baBeforeThinningText == "unknown" || s.standType != 2 || !(s.initialBasalArea < s.basalArea)) {
        return std::nullopt;
    }
    return Refusal{
        RefusalReason::PriorBasalAreaTooSmall,
        printfString(
            "Basal area before thinning =%.2f\nbasal area after thinning =%.2f.\n\n Canceling operation",
            s.initialBasalArea, s.basalArea)};
}

Refusal unreadableEntryRefusal(const std::string& badEntry) {
    if (badEntry.empty()) {
        return {RefusalReason::UnreadableEntry,
                "The stand table entries cannot be read.  Canceling Initialize."};
    }
    return {
        RefusalReason::UnreadableEntry,
        printfString("The stand table entry \"%s\" names no species of the model or a DBH class outside 1 to "
                     "30.  Canceling Initialize.",
                     badEntry.c_str())};
}

}  // namespace arbex
