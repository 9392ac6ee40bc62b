#include "core/text/thin_item.h"

#include "core/text/lenient_number.h"
#include "core/forestry/species_table.h"

namespace arbex {

namespace {

void eraseFirst(std::string& text, std::string_view what) {
    const std::size_t at = text.find(what);
    if (at != std::string::npos) text.erase(at, what.size());
}

bool digitsOnly(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

}  // namespace

std::optional<ThinItem> parseThinItem(std::string_view line) {
    std::string text(line);
    eraseFirst(text, " TREES/ACRE: ");
    eraseFirst(text, "in. ");
    const std::size_t firstBlank = text.find(' ');
    const std::size_t lastBlank = text.rfind(' ');
    if (firstBlank == std::string::npos || lastBlank == firstBlank) return std::nullopt;

    const std::string_view view(text);
    const std::string_view dbhText = view.substr(0, firstBlank);
    ThinItem item;
    item.dbhClass = readLeadingInteger(dbhText);
    item.species = findSpecies(view.substr(firstBlank + 1, lastBlank - firstBlank - 1));
    item.treesPerAcre = readLeadingNumber(view.substr(lastBlank + 1));
    if (!digitsOnly(dbhText) || item.dbhClass < 0 || item.dbhClass > kMaxDbhClass) return std::nullopt;
    if (item.species == 0) return std::nullopt;
    return item;
}

std::optional<std::vector<ThinItem>> parseThinItems(std::string_view list, int count,
                                                    std::string* badItem) {
    std::vector<ThinItem> items;
    for (int i = 0; i < count; ++i) {
        const std::size_t bar = list.find('|');
        const std::string_view text = list.substr(0, bar);
        const auto item = parseThinItem(text);
        if (bar == std::string_view::npos || !item) {
            if (badItem) *badItem = std::string(text);
            return std::nullopt;
        }
        items.push_back(*item);
        list.remove_prefix(bar + 1);
    }
    return items;
}

}  // namespace arbex
