#include "core/text/stand_entry_line.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <limits>

#include "core/text/lenient_number.h"
#include "core/forestry/species_table.h"
#include "core/forestry/stand_state.h"

namespace arbex {

namespace {

constexpr std::string_view kClassSuffix = " in.";

bool allDigits(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

}  // namespace

float toSinglePrecision(double value) {
    if (value > FLT_MAX) return std::numeric_limits<float>::infinity();
    if (value < -FLT_MAX) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

StandEntryLine readStandEntryLine(std::string_view line) {
    StandEntryLine entry;
    const bool suffixed = line.size() >= kClassSuffix.size() &&
                          line.substr(line.size() - kClassSuffix.size()) == kClassSuffix;
    const std::string_view body = line.substr(0, line.size() >= 4 ? line.size() - 4 : 0);
    const std::size_t firstBlank = body.find(' ');
    const std::size_t lastBlank = body.rfind(' ');
    entry.trees = toSinglePrecision(readLeadingNumber(body.substr(0, firstBlank)));
    if (lastBlank == std::string_view::npos) return entry;
    const std::string_view classText = body.substr(lastBlank + 1);
    entry.dbhClass = readLeadingInteger(classText);
    if (lastBlank > firstBlank) entry.species = std::string(body.substr(firstBlank + 1, lastBlank - firstBlank - 1));
    entry.usable = suffixed && allDigits(classText) && entry.dbhClass >= 1 && entry.dbhClass <= kMaxDbhClass &&
                   findSpecies(entry.species) != 0 && entry.trees > 0.0f && std::isfinite(entry.trees);
    return entry;
}

std::string formatTwoDecimals(double value) {
    char number[400];  // "%.2f" of the largest double has 309 digits before the point
    std::snprintf(number, sizeof number, "%.2f", value);
    return number;
}

std::string formatStandEntryLine(float trees, std::string_view species, int dbhClass) {
    char dbh[16];
    std::snprintf(dbh, sizeof dbh, "%d", dbhClass);
    return formatTwoDecimals(trees) + " " + std::string(species) + " " + dbh + " in.";
}

double shownTotal(double trees) { return std::round(trees * 100.0) / 100.0; }

double entryBasalArea(int dbhClass, float trees) {
    const double d = dbhClass;
    return d * d * kBasalAreaFactor * static_cast<double>(trees);
}

}  // namespace arbex
