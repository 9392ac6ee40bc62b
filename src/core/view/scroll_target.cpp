#include "core/view/scroll_target.h"

namespace arbex {

std::optional<int> ScrollToLatestTablesTarget(const TableHistory& history) {
    if (history.lastTable < 2 || history.lastTable >= kMaxTables) return std::nullopt;
    return history.tables[static_cast<std::size_t>(history.lastTable - 1)].titleTop;
}

}  // namespace arbex
