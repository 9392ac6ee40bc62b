#include "core/view/selection_commands.h"

#include "core/view/shown_tables.h"

namespace arbex {

namespace {

const OutputTable& tableOf(const TableHistory& history, const Selection& selection) {
    return history.tables[static_cast<std::size_t>(selection.selectionTable)];
}

void startCursor(Selection& selection, const TableHistory& history, int firstShownTable) {
    selection.anchorRow = 0;
    selection.anchorColumn = 0;
    selection.extentRow = selection.extentColumn = -1;
    selection.selectionTable = shownTables(history, firstShownTable).first;
}

void cursorDown(Selection& s, const TableHistory& history) {
    if (s.anchorRow < tableOf(history, s).lastRow) {
        ++s.anchorRow;
    } else if (s.selectionTable < history.lastTable) {
        ++s.selectionTable;
        s.anchorRow = 0;
    }
}

// False at row 0 of the first shown table.
bool cursorUp(Selection& s, const TableHistory& history, int firstShownTable) {
    if (s.anchorRow > 0) {
        --s.anchorRow;
        return true;
    }
    if (s.selectionTable < 0 || s.selectionTable - 1 < firstShownTable) return false;
    --s.selectionTable;
    s.anchorRow = tableOf(history, s).lastRow;
    return true;
}

// The commands that start a cursor when there is none, and the condition
// under which they do nothing at all.
bool startsCursor(Direction direction) {
    return direction == Direction::Down || direction == Direction::Right;
}

bool refused(const Selection& s, const TableHistory& history, Direction direction) {
    switch (direction) {
    case Direction::Down: return s.selectionTable < 0;
    case Direction::Right: return history.lastTable < 0;
    case Direction::Up:
    case Direction::Left: return !s.hasCursor();
    }
    return true;
}

// The start shared by the cursor moves and the block extends: a refused key
// does nothing, the first key without a cursor places it, any other goes on.
enum class KeyStart { Refused, CursorPlaced, GoOn };

KeyStart startKey(Selection& s, const TableHistory& history, int firstShownTable, Direction direction) {
    if (refused(s, history, direction)) return KeyStart::Refused;
    if (!s.hasCursor()) {
        if (!startsCursor(direction)) return KeyStart::Refused;
        startCursor(s, history, firstShownTable);
        s.markSelection();
        return KeyStart::CursorPlaced;
    }
    if (!isValidTableIndex(s.selectionTable)) return KeyStart::Refused;
    return KeyStart::GoOn;
}

}  // namespace

void pressAt(Selection& selection, const std::optional<CellHit>& hit) {
    selection.selectAll = false;
    selection.fullReset();
    selection.selectionTable = -1;
    selection.dragging = false;
    if (!hit) return;
    selection.selectionTable = hit->table;
    selection.anchorRow = hit->row;
    selection.anchorColumn = hit->column;
    selection.markSelection();
    selection.dragging = true;
}

bool dragTo(Selection& selection, const std::optional<CellHit>& hit) {
    if (!selection.dragging || !hit || hit->table != selection.selectionTable) return false;
    if (hit->row == selection.extentRow && hit->column == selection.extentColumn) return false;
    const bool onAnchor = hit->row == selection.anchorRow && hit->column == selection.anchorColumn;
    if (!selection.hasExtent() && onAnchor) return false;
    selection.extentRow = hit->row;
    selection.extentColumn = hit->column;
    selection.markSelection();
    return true;
}

void release(Selection& selection) { selection.dragging = false; }

bool selectAll(Selection& selection, const TableHistory& history) {
    if (history.lastTable < 0) return false;
    selection.selectAll = true;
    return true;
}

bool moveCursor(Selection& s, const TableHistory& history, int firstShownTable, Direction direction) {
    if (const KeyStart start = startKey(s, history, firstShownTable, direction); start != KeyStart::GoOn) {
        return start == KeyStart::CursorPlaced;
    }
    const OutputTable& table = tableOf(history, s);
    switch (direction) {
    case Direction::Down: cursorDown(s, history); break;
    case Direction::Up:
        if (!cursorUp(s, history, firstShownTable)) return false;
        break;
    case Direction::Right:
        if (s.anchorColumn + 1 <= table.lastColumn) ++s.anchorColumn;
        break;
    case Direction::Left:
        if (s.anchorColumn - 1 >= 0) --s.anchorColumn;
        break;
    }
    s.extentRow = s.extentColumn = -1;
    s.markSelection();
    return true;
}

bool extendBlock(Selection& s, const TableHistory& history, int firstShownTable, Direction direction) {
    if (const KeyStart start = startKey(s, history, firstShownTable, direction); start != KeyStart::GoOn) {
        return start == KeyStart::CursorPlaced;
    }
    if (!s.hasExtent()) {
        s.extentRow = s.anchorRow;
        s.extentColumn = s.anchorColumn;
    }
    const OutputTable& table = tableOf(history, s);
    switch (direction) {
    case Direction::Down:
        if (s.extentRow + 1 <= table.lastRow) ++s.extentRow;
        break;
    case Direction::Up:
        if (s.extentRow - 1 >= 0) --s.extentRow;
        break;
    case Direction::Right:
        if (s.extentColumn + 1 <= table.lastColumn) ++s.extentColumn;
        break;
    case Direction::Left:
        if (s.extentColumn - 1 >= 0) --s.extentColumn;
        break;
    }
    s.markSelection();
    return true;
}

}  // namespace arbex
