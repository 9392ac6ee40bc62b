#include "core/text/thin_item.h"

#include "core/forestry/species_table.h"
#include "core/text/lenient_number.h"
#include "core/text/list_items.h"

namespace arbex {

namespace {

void eraseFirst(std::string& text, std::string_view what) {
    const std::size_t at = text.find(what);
    if (at != std::string::npos) text.erase(at, what.size());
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
    if (!isAllDigits(dbhText) || item.dbhClass < 0 || item.dbhClass > kMaxDbhClass) return std::nullopt;
    if (item.species == 0) return std::nullopt;
    return item;
}

std::optional<std::vector<ThinItem>> parseThinItems(std::string_view list, int count, std::string* badItem) {
    return readEachItem(list, count, parseThinItem, badItem);
}

}  // namespace arbex
