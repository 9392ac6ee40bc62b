// Where ScrollToLatestTables scrolls: the title of the table before the
// latest, so that the latest step's tables come into view.
#pragma once

#include <optional>

#include "core/document/table_history.h"

namespace arbex {

// The vertical content position (px) to put at the top of the window, or
// nothing while the history holds fewer than three tables.
std::optional<int> ScrollToLatestTablesTarget(const TableHistory& history);

}  // namespace arbex
