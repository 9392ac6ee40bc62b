/*
 * Keeps a stand table as text lines, their readings and running totals; index i in the lines and
 * in the readings is the same entry. Lines enter only through appendLine, which stores a text with
 * its reading and adds to the totals. add checks a typed entry, works out the totals it would
 * give, and only then touches the list, so a refusal leaves it as it was. An entry whose species
 * and class are already present takes that line out and goes to the end with the trees of both.
 */
#include "core/rules/stand_entry_list.h"

#include "core/forestry/real_conversion.h"
#include "core/forestry/species_table.h"
#include "core/text/lenient_number.h"

namespace arbex {

namespace {

constexpr std::size_t kMaxEntryLines = 2000;
constexpr double kMaxStandTrees = 1800.0;  // trees per acre

}  // namespace

void StandEntryList::appendLine(std::string line) {
    const StandEntryLine& entry = entries_.emplace_back(*readStandEntryLine(line, EntryReading::Lenient));
    // The sums go on in the list's order, so they stay those of summing it again.
    totals_.basalArea += entryBasalArea(entry.dbhClass, entry.dialogTrees());
    totals_.trees += entry.dialogTrees();
    // The text is moved away last, because the reading above still needs it.
    lines_.push_back(std::move(line));
}

// The index must be below size(). The totals are summed anew rather than reduced, since
// subtracting floating-point numbers could leave a remainder that depends on the entries removed.
void StandEntryList::erase(std::size_t line) {
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(line));
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(line));
    totals_ = sum(entries_);
}

void StandEntryList::clear() {
    lines_.clear();
    entries_.clear();
    totals_ = {};
}

StandEntryList::Totals StandEntryList::sum(const std::vector<StandEntryLine>& entries) {
    Totals totals;
    for (const StandEntryLine& entry : entries) {
        totals.basalArea += entryBasalArea(entry.dbhClass, entry.dialogTrees());
        totals.trees += entry.dialogTrees();
    }
    return totals;
}

std::optional<std::size_t> StandEntryList::firstUnusableLine() const {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (!entries_[i].usable()) return i;
    }
    return std::nullopt;
}

std::string StandEntryList::unusableLineMessage(std::size_t line) const {
    return "The stand table entry \"" + lines_[line] +
           "\" cannot be used.  An entry needs trees per acre above 0, one of the listed species and a DBH "
           "class from 1 to 30.  Please remove it.";
}

std::string StandEntryList::joined() const {
    std::string list;
    for (const auto& line : lines_) list += line + "|";
    return list;
}

std::optional<EntryProblem> StandEntryList::add(int species, std::string_view dbhText,
                                                std::string_view treesText, Added* added) {
    if (lines_.size() >= kMaxEntryLines)
        return EntryProblem{EntryField::None, "Please limit the number of table entries to 2000"};
    // An empty class is no integer either; it is refused as out of range.
    if (!dbhText.empty() && !isAllDigits(dbhText))
        return EntryProblem{EntryField::Dbh, "Please specify an Integer"};
    const int dbh = readLeadingInteger(dbhText);
    if (dbh < 1 || dbh > kMaxDbhClass)
        return EntryProblem{EntryField::Dbh, "Please enter an integer from 1 to 30"};
    float trees = toSinglePrecision(readLeadingNumber(treesText));
    // Written as a negation so that a NaN is refused as well.
    if (!(trees > 0.0f)) return EntryProblem{EntryField::Trees, "Please enter a real number greater than 0"};
    if (species < 1 || species > kSpeciesCount)
        return EntryProblem{EntryField::None, "please select a species type"};
    const std::string name{speciesName(species)};

    // The same species and class occur once: a new entry adds to its line.
    // The totals are the list's, summed in order with that line's new
    // value, or with the new entry after the last line.
    int merged = -1;
    for (std::size_t i = 0; i < entries_.size() && merged < 0; ++i) {
        if (entries_[i].dbhClass == dbh && entries_[i].speciesName == name) merged = static_cast<int>(i);
    }
    Totals totals = totals_;
    if (merged < 0) {
        totals.basalArea += entryBasalArea(dbh, trees);
        totals.trees += trees;
    } else {
        totals = {};
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            const StandEntryLine& entry = entries_[i];
            float entryTrees = entry.dialogTrees();
            // The chained assignment also puts the sum into trees, from which the line is written
            // below: 10.00 on the line and 5.5 typed give 15.5, shown as 15.50.
            if (static_cast<int>(i) == merged) entryTrees = trees = entryTrees + trees;
            totals.basalArea += entryBasalArea(entry.dbhClass, entryTrees);
            totals.trees += entryTrees;
        }
    }
    // The last check before the list changes; a shown total of exactly 1800 passes.
    if (shownTotal(totals.trees) > kMaxStandTrees)
        return EntryProblem{EntryField::Trees, "The total Trees/acre is limited to 1800."};

    if (merged >= 0) erase(static_cast<std::size_t>(merged));
    // appendLine reads the rounded text back, so the list's own totals can differ slightly from
    // those handed out in added.
    appendLine(formatStandEntryLine(trees, name, dbh));
    if (added != nullptr) {
        added->totals = totals;
        // This is the line's index from before its removal.
        added->mergedLine = merged >= 0 ? std::optional<std::size_t>(merged) : std::nullopt;
    }
    return std::nullopt;
}

}  // namespace arbex
