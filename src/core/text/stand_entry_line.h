// One line of the Initialize dialog's stand table list: trees per acre, the
// species name and the DBH class, as "%.2f %s %d in." ("12.50 black cherry
// 10 in."). Lines read back from a stand table file keep the file's number
// text, so reading must accept any leading number.
#pragma once

#include <string>
#include <string_view>

namespace arbex {

struct StandEntryLine {
    float trees = 0.0f;    // trees per acre, single precision as the dialog reads it
    std::string species;   // the text between the first and the last blank
    int dbhClass = 0;      // in., the integer after the last blank
    // The line ends in " in.", its class is plain digits from 1 to 30, its
    // species is one of the 13 and its trees per acre are above 0: only such
    // lines may reach the stand model.
    bool usable = false;
};

StandEntryLine readStandEntryLine(std::string_view line);
std::string formatStandEntryLine(float trees, std::string_view species, int dbhClass);

// A value written with "%.2f".
std::string formatTwoDecimals(double value);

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
