// The commands that change the selection: the mouse press, drag and
// release, the keyboard cursor moves and block extends, and Select All.
#pragma once

#include <optional>

#include "core/document/table_history.h"
#include "core/view/hit_test.h"
#include "core/view/selection.h"

namespace arbex {

enum class Direction { Down, Up, Right, Left };

// Left button down: Select All off, a full reset, and on a hit the anchor
// cell selected and dragging started.
void pressAt(Selection& selection, const std::optional<CellHit>& hit);

// Mouse move while dragging: the block follows the mouse inside the anchor's
// table only. True when the selection changed.
bool dragTo(Selection& selection, const std::optional<CellHit>& hit);

// Left button up.
void release(Selection& selection);

// Select All; true when it took effect (the history holds tables).
bool selectAll(Selection& selection, const TableHistory& history);

// Ctrl+Shift+arrow: moves the cursor, crossing into the next or previous
// shown table at the last or first row. False when the command does nothing.
bool moveCursor(Selection& selection, const TableHistory& history, int firstShownTable, Direction direction);

// Shift+arrow: moves the block's extent inside the cursor's table. False
// when the command does nothing.
bool extendBlock(Selection& selection, const TableHistory& history, int firstShownTable, Direction direction);

}  // namespace arbex
