// What Copy puts on the clipboard: the whole output under Select All, the
// selected block as tab-separated rows, or the cursor cell's text.
#pragma once

#include <optional>
#include <string>

#include "core/document/table_history.h"
#include "core/view/selection.h"

namespace arbex {

// Rows and columns between anchor and extent of the selection's table,
// cells joined by tabs, rows by "\r\n", no break after the last row.
std::string blockText(const TableHistory& history, const Selection& selection);

// The cursor cell's text; empty without a selection table.
std::string singleCellText(const TableHistory& history, const Selection& selection);

// Copy is enabled while the history holds tables and there is Select All
// or a cursor.
bool canCopy(const TableHistory& history, const Selection& selection);

// The text Copy hands over, or nothing when Copy does nothing at all.
std::optional<std::string> copyText(const TableHistory& history, int firstShownTable,
                                    const Selection& selection);

}  // namespace arbex
