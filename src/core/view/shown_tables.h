// The history indices the view shows: firstShownTable to lastTable, kept
// inside the 100 slots whatever a damaged session file put in the range.
#pragma once

#include <algorithm>

#include "core/document/table_history.h"

namespace arbex {

struct ShownTables {
    int first = 0;
    int last = -1;  // below first when nothing is shown
    bool empty() const { return last < first; }
};

inline ShownTables shownTables(const TableHistory& history, int firstShownTable) {
    return {std::max(firstShownTable, 0), std::min(history.lastTable, kMaxTables - 1)};
}

inline bool isValidTableIndex(int table) { return table >= 0 && table < kMaxTables; }

}  // namespace arbex
