#include "core/text/entry_list.h"

#include "core/text/lenient_number.h"
#include "core/text/printf_string.h"
#include "core/forestry/species_table.h"

namespace arbex {

namespace {

constexpr std::string_view kInchSuffix = " in.";

// The class is the text after the last blank; it must be digits only.
std::optional<int> readDbhClass(std::string_view text) {
    if (text.empty()) return std::nullopt;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
    }
    const int dbh = readLeadingInteger(text);
    if (dbh < 1 || dbh > kMaxDbhClass) return std::nullopt;
    return dbh;
}

}  // namespace

std::optional<StandTableEntry> parseStandTableEntry(std::string_view text) {
    if (text.size() < kInchSuffix.size() || !text.ends_with(kInchSuffix)) return std::nullopt;
    text.remove_suffix(kInchSuffix.size());
    const std::size_t firstBlank = text.find(' ');
    const std::size_t lastBlank = text.rfind(' ');
    if (firstBlank == std::string_view::npos || lastBlank == firstBlank) return std::nullopt;

    StandTableEntry entry;
    entry.treesPerAcre = readLeadingNumber(text.substr(0, firstBlank));
    entry.species = findSpecies(text.substr(firstBlank + 1, lastBlank - firstBlank - 1));
    if (entry.species == 0) return std::nullopt;
    const auto dbh = readDbhClass(text.substr(lastBlank + 1));
    if (!dbh) return std::nullopt;
    entry.dbhClass = *dbh;
    return entry;
}

std::optional<std::vector<StandTableEntry>> parseEntryList(std::string_view list, int count,
                                                           std::string* badEntry) {
    std::vector<StandTableEntry> entries;
    for (int i = 0; i < count; ++i) {
        const std::size_t bar = list.find('|');
        const std::string_view text = list.substr(0, bar);
        const auto entry = parseStandTableEntry(text);
        if (bar == std::string_view::npos || !entry) {
            if (badEntry) *badEntry = std::string(text);
            return std::nullopt;
        }
        entries.push_back(*entry);
        list.remove_prefix(bar + 1);
    }
    return entries;
}

std::string formatStandTableEntry(double treesPerAcre, int species, int dbhClass) {
    const std::string name(speciesName(species));
    return printfString("%.2f %s %d in.", treesPerAcre, name.c_str(), dbhClass);
}

}  // namespace arbex
