// The view's cell selection: an anchor cell (the cursor), an optional
// opposite corner (the extent) inside the same table, the per-row masks of
// selected cells, and the Select All and dragging flags.
#pragma once

#include <array>
#include <cstdint>

namespace arbex {

inline constexpr int kSelectionMaskRows = 1001;

struct Selection {
    int anchorRow = -1;
    int anchorColumn = -1;  // -1: no cursor
    int extentRow = -1;
    int extentColumn = -1;                                     // -1: the block is the anchor cell alone
    int selectionTable = -1;                                   // history index; -1: none
    std::array<uint32_t, kSelectionMaskRows> selectionMask{};  // bit c of row r
    bool selectAll = false;
    bool dragging = false;  // a press hit a cell and the mouse is held

    bool hasCursor() const { return anchorRow >= 0 && anchorColumn >= 0; }
    bool hasExtent() const { return extentRow >= 0 && extentColumn >= 0; }
    bool isMarked(int row, int column) const;

    // All masks to 0.
    void clearMask();
    // Clears the mask and forgets the anchor and the extent.
    void fullReset();
    // Rebuilds the mask from the anchor and the extent: the anchor cell alone
    // without an extent, the whole block between them otherwise.
    void markSelection();
};

}  // namespace arbex
