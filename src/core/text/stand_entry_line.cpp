#include "core/text/stand_entry_line.h"

#include <cmath>

#include "core/forestry/species_table.h"
#include "core/forestry/stand_state.h"
#include "core/text/lenient_number.h"
#include "core/text/list_items.h"
#include "core/text/printf_string.h"

namespace arbex {

namespace {

constexpr std::string_view kClassSuffix = " in.";

}  // namespace

float StandEntryLine::dialogTrees() const { return toSinglePrecision(trees); }

bool StandEntryLine::usable() const {
    const float single = dialogTrees();
    return wellFormed && single > 0.0f && std::isfinite(single);
}

std::optional<StandEntryLine> readStandEntryLine(std::string_view line, EntryReading reading) {
    StandEntryLine entry;
    const bool suffixed = line.ends_with(kClassSuffix);
    const std::string_view body =
        line.substr(0, line.size() >= kClassSuffix.size() ? line.size() - kClassSuffix.size() : 0);
    const std::size_t firstBlank = body.find(' ');
    const std::size_t lastBlank = body.rfind(' ');
    entry.trees = readLeadingNumber(body.substr(0, firstBlank));
    if (lastBlank != std::string_view::npos) {
        const std::string_view classText = body.substr(lastBlank + 1);
        entry.dbhClass = readLeadingInteger(classText);
        entry.classDigits = static_cast<int>(classText.size());
        if (lastBlank > firstBlank)
            entry.speciesName = std::string(body.substr(firstBlank + 1, lastBlank - firstBlank - 1));
        entry.species = findSpecies(entry.speciesName);
        entry.wellFormed = suffixed && isAllDigits(classText) && entry.dbhClass >= 1 &&
                           entry.dbhClass <= kMaxDbhClass && entry.species != 0;
    }
    if (reading == EntryReading::Strict && !entry.wellFormed) return std::nullopt;
    return entry;
}

std::string formatStandEntryLine(double trees, std::string_view speciesName, int dbhClass) {
    return printfString("%.2f %s %d in.", trees, std::string(speciesName).c_str(), dbhClass);
}

std::optional<std::vector<StandEntryLine>> readEntryList(std::string_view list, int count,
                                                         std::string* badEntry) {
    const auto readStrictly = [](std::string_view text) {
        return readStandEntryLine(text, EntryReading::Strict);
    };
    return readEachItem(list, count, readStrictly, badEntry);
}

double shownTotal(double trees) { return std::round(trees * 100.0) / 100.0; }

double entryBasalArea(int dbhClass, float trees) {
    const double d = dbhClass;
    return d * d * kBasalAreaFactor * static_cast<double>(trees);
}

}  // namespace arbex
