// Which cell lies under a point of the content.
#pragma once

#include <optional>

#include "core/document/table_history.h"

namespace arbex {

struct CellHit {
    int table = -1;
    int row = -1;
    int column = -1;
    bool operator==(const CellHit&) const = default;
};

// x and y are content coordinates in pixels (the client point plus the
// scroll position); the caller has already refused points outside the
// client rectangle. A point on a table's gridBottom hits its last row; a
// point on the right edge of the last column hits nothing.
std::optional<CellHit> HitTest(const TableHistory& history, int firstShownTable, int lineHeight, int x,
                               int y);

}  // namespace arbex
