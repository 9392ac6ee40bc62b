#include "core/model/carry_on.h"

#include <cstdlib>
#include <vector>

#include "core/forestry/real_conversion.h"
#include "core/model/initialize_step.h"
#include "core/text/printf_string.h"

namespace arbex {

namespace {

// A value as the stand table file writes it with `format` and reads it back.
double asWritten(const char* format, double value) {
    return std::strtod(printfString(format, value).c_str(), nullptr);
}

// Every class of the stand's ranges that holds trees, in the file's order
// (DBH outer, species inner), with its trees as the file writes them.
std::vector<StandEntry> fileEntries(const StandState& s) {
    std::vector<StandEntry> entries;
    for (int dbh = std::max(s.minDbh, 1); dbh <= std::min(s.maxDbh, kMaxDbhClass); ++dbh) {
        for (int sp = std::max(s.minSpecies, 1); sp <= std::min(s.maxSpecies, kSpeciesCount); ++sp) {
            const double trees = asWritten("%.2f", s.treesPerAcre[sp][dbh]);
            if (trees != 0.0) entries.push_back({sp, dbh, trees});
        }
    }
    return entries;
}

// The Initialize dialog's memory of what the person last gave; its entry
// type is the carried-on stand's own, as every stand's is.
void keepLastInputs(const StandState& from, StandState& to) {
    std::copy(std::begin(from.rangeWarningAccepted), std::end(from.rangeWarningAccepted),
              std::begin(to.rangeWarningAccepted));
    to.entryList = from.entryList;
    to.entryCount = from.entryCount;
    to.lastTopHeight = from.lastTopHeight;
    to.lastTopDiameter = from.lastTopDiameter;
    to.lastStumpHeight = from.lastStumpHeight;
    to.lastBasalAreaBefore = from.lastBasalAreaBefore;
    to.lastAge = from.lastAge;
    to.lastSiteIndex = from.lastSiteIndex;
    to.lastDominantHeight = from.lastDominantHeight;
    to.lastLimitType = from.lastLimitType;
    to.lastBarkType = from.lastBarkType;
    to.lastBaBeforeText = from.lastBaBeforeText;
}

}  // namespace

bool carriesOn(const StandState& stand) { return stand.step == 4; }

StandState carriedOnStand(const StandState& p, EntryType entry) {
    StandDescription d;
    d.entries = fileEntries(p);
    d.volume = standOf(p).volumeSettings;
    d.entry = entry;
    // The file writes the basal area before the last thinning with "%f", 0
    // when unknown; Initialize takes it as its field shows it, to the hundredth.
    const bool known = p.baBeforeThinningText != "unknown" && p.initialBasalArea != 0.0;
    if (entry == EntryType::AfterThinning && known)
        d.basalAreaBeforeThinning = asWritten("%.2f", asWritten("%f", p.initialBasalArea));
    d.age = wholePartInt(p.standAge);
    d.site = SiteIndex{static_cast<double>(wholePartInt(p.siteIndex))};

    StandState s = describedRecord(d);
    fillStandInPlace(s, d.entries);
    s.step = entry == EntryType::AfterThinning ? 3 : 2;
    keepLastInputs(p, s);
    return s;
}

std::string carryOnNote(const StandState& projected, const StandState& carried) {
    // The projection grows the stand at the dominant height of the age it
    // started from; its printed figures are those of that height.
    const int startAge = wholePartInt(projected.standAge) - projected.projectionYears;
    std::string note =
        "\r\nThe next step starts from the stand table of this stand: each tree at the DBH of its\r\n";
    note += printfString(
        "1-inch class, not the diameter it grew to, and as tall as the dominant height of age %d\r\n"
        "(%.2f feet) makes it, not that of age %d (%.2f feet); site index %d.\r\n",
        wholePartInt(carried.standAge), carried.dominantHeight, startAge, projected.dominantHeight,
        wholePartInt(carried.siteIndex));
    note += printfString("Stand basal area (square feet per acre): %.2f\r\n", carried.basalArea);
    return note;
}

}  // namespace arbex
