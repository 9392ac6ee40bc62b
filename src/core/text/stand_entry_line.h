// One stand table entry as the Initialize dialog lists it and as it travels
// to the stand and the stand table file: trees per acre, the species name and
// the DBH class, as "%.2f %s %d in." ("12.50 black cherry 10 in."). In a list
// each entry is followed by "|". Lines read back from a stand table file keep
// the file's number text, so reading accepts any leading number.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace arbex {

struct StandEntryLine {
    double trees = 0.0;       // trees per acre, the leading number before the first blank
    std::string speciesName;  // the text between the first and the last blank
    int species = 0;          // 1..13; 0 when the name is none of the table
    int dbhClass = 0;         // in., the integer after the last blank
    int classDigits = 0;      // characters of the class text
    // The line ends in " in.", its class is plain digits from 1 to 30 and its
    // species is one of the 13.
    bool wellFormed = false;

    // Trees per acre in single precision, as the dialog reads them.
    float dialogTrees() const;
    // Well formed with trees per acre above 0: only such lines may reach the
    // stand model.
    bool usable() const;
};

enum class EntryReading {
    Lenient,  // every line reads, as far as it goes
    Strict,   // only a well-formed line reads
};

// No value only when reading strictly and the line is not well formed.
std::optional<StandEntryLine> readStandEntryLine(std::string_view line, EntryReading reading);
std::string formatStandEntryLine(double trees, std::string_view speciesName, int dbhClass);

// The first count entries of a list, read strictly. No value (and the text of
// the first entry that cannot be read in badEntry) when one of them cannot be
// read or the list holds fewer than count entries.
std::optional<std::vector<StandEntryLine>> readEntryList(std::string_view list, int count,
                                                         std::string* badEntry = nullptr);

// A total of trees per acre as the person reads it, to hundredths: the
// lines carry two decimals, but their single-precision values summed may
// land a hair above or below the total shown (29.99 + 1770.01).
double shownTotal(double trees);

// Basal area (sq ft per acre) of `trees` trees per acre of a DBH class.
double entryBasalArea(int dbhClass, float trees);

// A double as single precision, out-of-range values becoming infinities
// (a plain cast of those is undefined).
float toSinglePrecision(double value);

}  // namespace arbex
