// The stand table as a person builds it, entry by entry: each entry a line
// "%.2f %s %d in." beside its reading. Adding the same species and class
// again adds to its line; the list holds at most 2000 lines and 1800 trees
// per acre. The Initialize dialog and arbex-batch both add entries through it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/stand_entry_line.h"

namespace arbex {

// The field whose text an entry's problem is about.
enum class EntryField { None, Dbh, Trees };

struct EntryProblem {
    EntryField field = EntryField::None;
    std::string message;
};

class StandEntryList {
public:
    struct Totals {
        double basalArea = 0.0;  // sq ft per acre
        double trees = 0.0;      // trees per acre
    };

    const std::vector<std::string>& lines() const { return lines_; }
    const std::vector<StandEntryLine>& entries() const { return entries_; }
    std::size_t size() const { return lines_.size(); }
    bool empty() const { return lines_.empty(); }

    // A line as it comes (a stand table file's, the previous stand's), read leniently.
    void appendLine(std::string line);
    void erase(std::size_t line);
    void clear();

    // Add Entry: the species (0 when none is chosen) and the texts of the
    // DBH class and trees-per-acre fields. The list changes only when the
    // entry is taken; `added` then tells how.
    struct Added {
        Totals totals;  // with the entry's trees as typed (its line shows them rounded to hundredths)
        std::optional<std::size_t> mergedLine;  // the line it added to, now removed and appended
    };
    std::optional<EntryProblem> add(int species, std::string_view dbhText, std::string_view treesText,
                                    Added* added = nullptr);

    Totals totals() const { return totals_; }
    // The first line that no stand can take (one that came in with the
    // previous stand or a file: no known species or class, or no trees).
    std::optional<std::size_t> firstUnusableLine() const;
    // What OK says of that line.
    std::string unusableLineMessage(std::size_t line) const;
    // The list as the stand keeps it: every line followed by "|".
    std::string joined() const;

private:
    static Totals sum(const std::vector<StandEntryLine>& entries);

    std::vector<std::string> lines_;
    // Each line as read back, kept beside it, and the totals of the list:
    // a stand of hundreds of entries would otherwise read and sum every line
    // once per entry.
    std::vector<StandEntryLine> entries_;
    Totals totals_;
};

}  // namespace arbex
