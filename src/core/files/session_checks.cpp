#include "core/files/session_checks.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "core/document/output_table.h"
#include "core/document/table_history.h"
#include "core/files/session_fields.h"
#include "core/forestry/stand_state.h"
#include "core/text/list_items.h"
#include "core/text/stand_entry_line.h"

namespace arbex::session {

namespace {

// The empty-stand sentinels of Initialize lie one past the ranges:
// minDbh 31 and minSpecies 14.
constexpr int kEmptyMinDbh = kDbhSlots;
constexpr int kEmptyMinSpecies = kSpeciesSlots;
constexpr int kMaxProjectionYears = 10;
// Trees per acre: the Initialize dialog holds a stand to 1800 in all, and
// thinning and growth only take trees away. One more tree allows for the
// rounding of the single-precision sums.
constexpr double kMaxTrees = 1801.0;
// The Initialize dialog's list holds at most 2000 lines (and, merged by
// species and class, a stand has at most 390 entries).
constexpr int32_t kMaxEntries = 2000;

bool inRange(int32_t value, int32_t low, int32_t high) { return value >= low && value <= high; }

bool isFlag(int32_t value) { return value == 0 || value == 1; }

bool isTreeCount(double trees) { return trees >= 0.0 && trees <= kMaxTrees; }

// Whether a stand has been initialized: from step 2 on, everything the model
// steps read was set by Initialize, Thin or Project.
bool initialized(const StandState& s) { return s.step >= 2; }

template <typename T, std::size_t N>
bool allFlags(const T (&values)[N]) {
    for (T v : values)
        if (!isFlag(v)) return false;
    return true;
}

// Every cell a tree count, and so is their sum: a stand's trees together
// stay within what the dialog let in.
template <typename T, std::size_t R, std::size_t C>
bool allTreeCounts(const T (&grid)[R][C]) {
    double total = 0.0;
    for (const auto& row : grid) {
        for (T v : row) {
            if (!isTreeCount(static_cast<double>(v))) return false;
            total += static_cast<double>(v);
        }
    }
    return isTreeCount(total);
}

// Visits every real number the session stores; the visitor only reads.
struct FiniteCheck {
    bool finite = true;
    void int32(const int32_t&) {}
    void f32(const float& v) { finite = finite && std::isfinite(v); }
    void f64(const double& v) { finite = finite && std::isfinite(v); }
    void text(const std::string&) {}
    void flag(const bool&) {}
};

bool allRealsFinite(const StandState& s) {
    FiniteCheck check;
    // transferStand takes the stand as its writer and reader do; this
    // visitor changes nothing in it.
    transferStand(check, const_cast<StandState&>(s));
    return check.finite;
}

// One entry "<trees> <species name> <class> in.": the species must be one of
// the 13 and the class 1 to 30, since Initialize and its dialog use both as
// indices; the class has at most two digits, as the dialog writes it.
bool entryIsUsable(std::string_view entry) {
    const auto line = readStandEntryLine(entry, EntryReading::Strict);
    return line && line->classDigits <= 2;
}

// entryCount entries, each followed by "|"; text after them is never read.
bool entriesAreUsable(const std::string& list, int32_t count) {
    if (count < 0 || count > kMaxEntries) return false;
    const ListItems read = readListItems(list, count);
    return read.complete && std::all_of(read.items.begin(), read.items.end(), entryIsUsable);
}

// Loop bounds and indices that address the fixed arrays.
const char* findRangeFault(const StandState& s) {
    if (!inRange(s.minDbh, 0, kEmptyMinDbh)) return "minDbh";
    if (!inRange(s.maxDbh, 0, kMaxDbhClass)) return "maxDbh";
    if (!inRange(s.minSpecies, 0, kEmptyMinSpecies)) return "minSpecies";
    if (!inRange(s.maxSpecies, 0, kSpeciesCount)) return "maxSpecies";
    if (!inRange(s.projectedMaxDbh, 0, kMaxDbhClass)) return "projectedMaxDbh";
    if (!inRange(s.speciesCount, 0, kSpeciesCount)) return "speciesCount";
    if (!inRange(s.autoThinFromSpecies, 0, kSpeciesCount)) return "autoThinFromSpecies";
    if (!initialized(s)) return nullptr;
    // Initialize leaves at least one species and class, and only the
    // projection moves maxDbh, up to projectedMaxDbh.
    if (!inRange(s.minDbh, 1, s.maxDbh)) return "minDbh";
    if (!inRange(s.minSpecies, 1, s.maxSpecies)) return "minSpecies";
    if (s.projectedMaxDbh < s.maxDbh) return "projectedMaxDbh";
    // Initialize sets 12; automatic thinning lowers it to minSpecies.
    if (!inRange(s.autoThinFromSpecies, 1, kSpeciesCount)) return "autoThinFromSpecies";
    return nullptr;
}

// The step and the flags that go with it.
const char* findControlFault(const StandState& s) {
    if (!inRange(s.step, 1, 4)) return "step";
    if (!isFlag(s.tableResume)) return "tableResume";
    // A resumed table loop starts at the class after curDbh.
    if (s.tableResume == 1 && !inRange(s.curDbh, 0, kMaxDbhClass)) return "curDbh";
    // Cursors are set before every use; a finished loop leaves them one step
    // past either end of their arrays.
    if (!inRange(s.curDbh, -1, kDbhSlots)) return "curDbh";
    if (!inRange(s.curSpecies, -1, 15)) return "curSpecies";
    if (!isFlag(s.thinned)) return "thinned";
    if (!isFlag(s.projected)) return "projected";
    if (!inRange(s.standType, 0, 3)) return "standType";
    if (!inRange(s.tableInputType, -1, 3)) return "tableInputType";
    if (!inRange(s.projectionYears, 0, kMaxProjectionYears)) return "projectionYears";
    if (!inRange(s.grownDbhClass, 0, kMaxDbhClass)) return "grownDbhClass";
    if (!initialized(s)) return nullptr;
    // Step 2 is an unthinned stand; step 3 a thinned one, entered so or
    // thinned by the program; step 4 a thinned and projected one.
    if (s.thinned != (s.step >= 3 ? 1 : 0)) return "thinned";
    if (s.projected != (s.step == 4 ? 1 : 0)) return "projected";
    if (!inRange(s.standType, 1, s.step == 2 ? 1 : 2)) return "standType";
    if (s.tableInputType != s.standType) return "tableInputType";
    if (s.step == 4 && s.projectionYears < 1) return "projectionYears";
    return nullptr;
}

// Which species and classes hold trees, as the presence flags, the count and
// the ranges say; nothing lies outside the ranges.
const char* findPresenceFault(const StandState& s) {
    if (!allFlags(s.speciesPresent)) return "speciesPresent";
    if (!allFlags(s.dbhPresent)) return "dbhPresent";
    if (!initialized(s)) return nullptr;
    const auto inSpecies = [&s](int sp) { return sp >= s.minSpecies && sp <= s.maxSpecies; };
    const auto inClasses = [&s](int d) { return d >= s.minDbh && d <= s.maxDbh; };
    int32_t present = 0;
    for (int sp = 0; sp < kSpeciesSlots; ++sp) {
        bool holds = false;
        for (int d = 0; d < kDbhSlots; ++d) holds = holds || s.treesPerAcre[sp][d] > 0.0;
        if (s.speciesPresent[sp] != (holds ? 1 : 0)) return "speciesPresent";
        present += s.speciesPresent[sp];
    }
    if (s.speciesCount != present) return "speciesCount";
    for (int d = 0; d < kDbhSlots; ++d) {
        bool holds = false;
        for (int sp = 0; sp < kSpeciesSlots; ++sp) holds = holds || s.treesPerAcre[sp][d] > 0.0;
        if (s.dbhPresent[d] != (holds ? 1 : 0)) return "dbhPresent";
    }
    for (int sp = 0; sp < 15; ++sp) {
        for (int d = 0; d < kDbhSlots; ++d) {
            const bool inside = sp < kSpeciesSlots && inSpecies(sp) && inClasses(d);
            if (!inside && s.treesPerAcre[sp][d] != 0.0) return "treesPerAcre";
            if (!inside && sp < kSpeciesSlots && s.projectedTrees[sp][d] != 0.0f) return "projectedTrees";
        }
    }
    return nullptr;
}

// Tree counts lie between none and the most a stand can hold.
const char* findTreeCountFault(const StandState& s) {
    if (!allTreeCounts(s.treesPerAcre)) return "treesPerAcre";
    if (!allTreeCounts(s.projectedTrees)) return "projectedTrees";
    if (!allTreeCounts(s.treesRemoved)) return "treesRemoved";
    for (float trees : s.treesByDbh)
        if (!isTreeCount(trees)) return "treesByDbh";
    for (float trees : s.treesBySpecies)
        if (!isTreeCount(trees)) return "treesBySpecies";
    for (double trees :
         {static_cast<double>(s.standTrees), static_cast<double>(s.treesTally), s.curTrees, s.secondTrees,
          static_cast<double>(s.totalTreesRemoved), static_cast<double>(s.treesToRemove)}) {
        if (!isTreeCount(trees)) return "a tree count";
    }
    return nullptr;
}

// The basal-area factor and the volume settings are what Initialize writes
// from its dialog; the stand's site is one the growth equations can use.
const char* findSettingsFault(const StandState& s) {
    if (!std::isfinite(s.basalAreaFactor)) return "basalAreaFactor";
    if (!initialized(s)) {
        // A new document holds 0; Initialize writes the factor before it can
        // still be cancelled.
        return s.basalAreaFactor == 0.0 || s.basalAreaFactor == kBasalAreaFactor ? nullptr
                                                                                 : "basalAreaFactor";
    }
    if (s.basalAreaFactor != kBasalAreaFactor) return "basalAreaFactor";
    if (s.barkType != "ob" && s.barkType != "ib") return "barkType";
    if (s.limitType != "d" && s.limitType != "h") return "limitType";
    if (!(s.stumpHeight >= 0.0)) return "stumpHeight";
    // The limit not chosen keeps an earlier value that nothing reads.
    if (s.limitType == "d" && !(s.topDiameter >= 0.0)) return "topDiameter";
    if (s.limitType == "h" && !(s.topHeight > 0.0 && s.stumpHeight <= s.topHeight)) return "topHeight";
    // Both come out of an exponential, and the growth equation divides by
    // the age, which the dialog never takes as 0.
    if (!(s.siteIndex > 0.0)) return "siteIndex";
    if (!(s.dominantHeight > 0.0)) return "dominantHeight";
    if (s.standAge == 0.0) return "standAge";
    return nullptr;
}

}  // namespace

bool historyRangeIsValid(int32_t lastTable) { return inRange(lastTable, -1, kMaxTables - 1); }

bool visibleRangeIsValid(int32_t firstShownTable, int32_t stepFirstTable) {
    // 100 is reached by stepFirstTable when a full history appends again.
    return inRange(firstShownTable, 0, kMaxTables) && inRange(stepFirstTable, 0, kMaxTables);
}

bool tableCountsAreValid(int32_t kind, int32_t lastRow, int32_t lastColumn) {
    return inRange(kind, kEmptySlot, kStemBiomassTable) && inRange(lastRow, -1, kMaxRows - 1) &&
           inRange(lastColumn, -1, kMaxColumns - 1);
}

const char* findStandFault(const StandState& stand) {
    // Every real the model reads, and every one it only shows, is a number.
    if (!allRealsFinite(stand)) return "a real number that is not finite";
    for (auto find :
         {findRangeFault, findControlFault, findPresenceFault, findTreeCountFault, findSettingsFault}) {
        if (const char* fault = find(stand)) return fault;
    }
    if (!entriesAreUsable(stand.entryList, stand.entryCount)) return "entryList";
    return nullptr;
}

}  // namespace arbex::session
