// Stand table entries as they travel between the Initialize dialog, the
// stand and the stand table file: "TREES SPECIES-NAME CLASS in.", each entry
// followed by "|" in a list.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace arbex {

struct StandTableEntry {
    double treesPerAcre = 0.0;  // trees per acre
    int species = 0;            // 1..13
    int dbhClass = 0;           // 1..30
};

// One entry without its "|": the number before the first blank, the name
// between the first and the last blank, the class after the last blank, and
// " in." at the end. No value when the name is not a species of the table,
// the class lies outside 1 to 30, or the text is not of that form.
std::optional<StandTableEntry> parseStandTableEntry(std::string_view text);

// The first count entries of a list. No value (and the text of the first
// entry that cannot be read in badEntry) when one of them cannot be read or
// the list holds fewer than count entries.
std::optional<std::vector<StandTableEntry>> parseEntryList(std::string_view list, int count,
                                                           std::string* badEntry = nullptr);

// "%.2f %s %d in." as the Initialize dialog writes an entry.
std::string formatStandTableEntry(double treesPerAcre, int species, int dbhClass);

}  // namespace arbex
