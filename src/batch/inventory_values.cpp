#include "batch/inventory_values.h"

#include "batch/batch_options.h"
#include "batch/number_text.h"
#include "core/forestry/species_table.h"
#include "core/text/ascii_case.h"
#include "core/text/lenient_number.h"
#include "core/text/stand_entry_line.h"

namespace arbex::batch {

namespace {

using C = InventoryColumn;

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

CheckedValue good(std::string value) { return {std::move(value), {}}; }
CheckedValue bad(std::string why) { return {{}, std::move(why)}; }

CheckedValue checkSpecies(const std::string& text) {
    if (speciesFromOption(text) != 0) return good(text);
    return bad("no species of the table is called " + quoted(text) +
               "; give a name as the tables write it (\"n.red oak\"), a dialog label (\"northern red oak\") "
               "or a two-letter code (\"no\")");
}

// The Initialize dialog takes a class of plain digits only.
CheckedValue checkDbhClass(const std::string& text) {
    const bool digits =
        !text.empty() && text.size() <= 2 && text.find_first_not_of("0123456789") == std::string::npos;
    const int dbh = digits ? std::stoi(text) : 0;
    if (dbh >= 1 && dbh <= kMaxDbhClass) return good(text);
    return bad("a DBH class is a whole number from 1 to 30, not " + quoted(text));
}

// Trees per acre are single precision in the dialog; what rounds to 0 there
// is no tree.
CheckedValue checkTrees(const std::string& text) {
    const auto trees = readWholeNumber(text);
    if (!trees) return bad(notANumber(text));
    if (!(toSinglePrecision(*trees) > 0.0f))
        return bad("trees per acre must be above 0, not " + quoted(text));
    return good(text);
}

CheckedValue checkNumber(const std::string& text) {
    if (!isNumberText(text)) return bad(notANumber(text));
    return good(text);
}

CheckedValue checkVolume(const std::string& text) {
    const std::string lower = asciiLowerCase(text);
    if (lower == "ob" || lower == "ib") return good(lower);
    return bad("the volume is ob (outside bark) or ib (inside bark), not " + quoted(text));
}

CheckedValue checkThinned(const std::string& text) {
    const std::string lower = asciiLowerCase(text);
    if (lower == "yes" || lower == "y" || lower == "true" || lower == "1") return good(kThinnedYes);
    if (lower == "no" || lower == "n" || lower == "false" || lower == "0") return good("no");
    return bad("thinned is yes or no, not " + quoted(text));
}

CheckedValue checkPriorBasalArea(const std::string& text) {
    if (asciiLowerCase(text) == kUnknownPriorBasalArea) return good(kUnknownPriorBasalArea);
    if (!isNumberText(text)) return bad(quoted(text) + " is neither a number nor \"unknown\"");
    return good(text);
}

// A percent stocking, or the B-line.
CheckedValue checkStockingTarget(const std::string& text) {
    if (asciiLowerCase(text) == kBLineTarget) return good(kBLineTarget);
    if (!isNumberText(text)) return bad(quoted(text) + " is neither a percent stocking nor \"b-line\"");
    return good(text);
}

}  // namespace

CheckedValue checkInventoryValue(InventoryColumn column, const std::string& text) {
    switch (column) {
    case C::Stand: return good(text);
    case C::Species: return checkSpecies(text);
    case C::Dbh: return checkDbhClass(text);
    case C::Tpa: return checkTrees(text);
    case C::Volume: return checkVolume(text);
    case C::Thinned: return checkThinned(text);
    case C::PriorBa: return checkPriorBasalArea(text);
    case C::ThinToStocking: return checkStockingTarget(text);
    default: return checkNumber(text);
    }
}

bool sameInventoryValue(const std::string& a, const std::string& b) {
    if (a == b) return true;
    const auto x = readWholeNumber(a);
    const auto y = readWholeNumber(b);
    return x && y && *x == *y;
}

}  // namespace arbex::batch
