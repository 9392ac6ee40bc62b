#include "core/files/session_checks.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "core/forestry/stand_state.h"
#include "core/document/output_table.h"
#include "core/document/table_history.h"
#include "core/text/list_items.h"
#include "core/text/stand_entry_line.h"

namespace arbex::session {

namespace {

// The empty-stand sentinels of Initialize lie one past the ranges:
// minDbh 31 and minSpecies 14.
constexpr int kEmptyMinDbh = kDbhSlots;
constexpr int kEmptyMinSpecies = kSpeciesSlots;
constexpr int kMaxProjectionYears = 10;
// Trees per acre of one cell are truncated to whole trees and thinned tree
// by tree; no stand of the model comes near this.
constexpr double kMaxCellTrees = 1.0e6;
// The Initialize dialog's list holds at most 2000 lines (and, merged by
// species and class, a stand has at most 390 entries).
constexpr int32_t kMaxEntries = 2000;

bool inRange(int32_t value, int32_t low, int32_t high) { return value >= low && value <= high; }

bool isFlag(int32_t value) { return value == 0 || value == 1; }

template <typename T, std::size_t N>
bool allFlags(const T (&values)[N]) {
    for (T v : values)
        if (!isFlag(v)) return false;
    return true;
}

template <typename T, std::size_t R, std::size_t C>
bool allCellTreesUsable(const T (&grid)[R][C]) {
    for (const auto& row : grid)
        for (T v : row)
            if (!std::isfinite(v) || std::fabs(static_cast<double>(v)) > kMaxCellTrees) return false;
    return true;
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

const char* findRangeFault(const StandState& s) {
    if (!inRange(s.minDbh, 0, kEmptyMinDbh)) return "minDbh";
    if (!inRange(s.maxDbh, 0, kMaxDbhClass)) return "maxDbh";
    if (!inRange(s.minSpecies, 0, kEmptyMinSpecies)) return "minSpecies";
    if (!inRange(s.maxSpecies, 0, kSpeciesCount)) return "maxSpecies";
    if (!inRange(s.projectedMaxDbh, 0, kMaxDbhClass)) return "projectedMaxDbh";
    if (!inRange(s.speciesCount, 0, kSpeciesCount)) return "speciesCount";
    if (!inRange(s.autoThinFromSpecies, 0, kSpeciesCount)) return "autoThinFromSpecies";
    return nullptr;
}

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
    if (s.grownDbhClass < 0) return "grownDbhClass";
    return nullptr;
}

const char* findGridFault(const StandState& s) {
    if (!allFlags(s.speciesPresent)) return "speciesPresent";
    if (!allFlags(s.dbhPresent)) return "dbhPresent";
    if (!allCellTreesUsable(s.treesPerAcre)) return "treesPerAcre";
    if (!allCellTreesUsable(s.projectedTrees)) return "projectedTrees";
    // Thinning counts trees one basal area at a time with this factor.
    if (!std::isfinite(s.basalAreaFactor) || s.basalAreaFactor < 0.0) return "basalAreaFactor";
    if (s.step >= 2 && s.basalAreaFactor <= 0.0) return "basalAreaFactor";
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
    if (const char* fault = findRangeFault(stand)) return fault;
    if (const char* fault = findControlFault(stand)) return fault;
    if (const char* fault = findGridFault(stand)) return fault;
    if (!entriesAreUsable(stand.entryList, stand.entryCount)) return "entryList";
    return nullptr;
}

}  // namespace arbex::session
