#include "core/view/selection.h"

#include <algorithm>

namespace arbex {

namespace {

constexpr int kMaskBits = 32;

void markRange(std::array<uint32_t, kSelectionMaskRows>& mask, int row0, int row1, int column0, int column1) {
    // Rows and columns come from table grids (1000 x 16); the clamps only
    // keep a damaged index from writing outside the masks.
    const int rowFirst = std::clamp(std::min(row0, row1), 0, kSelectionMaskRows - 1);
    const int rowLast = std::clamp(std::max(row0, row1), 0, kSelectionMaskRows - 1);
    const int columnFirst = std::clamp(std::min(column0, column1), 0, kMaskBits - 1);
    const int columnLast = std::clamp(std::max(column0, column1), 0, kMaskBits - 1);
    uint32_t bits = 0;
    for (int c = columnFirst; c <= columnLast; ++c) bits |= uint32_t{1} << c;
    for (int r = rowFirst; r <= rowLast; ++r) mask[static_cast<std::size_t>(r)] |= bits;
}

}  // namespace

bool Selection::isMarked(int row, int column) const {
    if (row < 0 || row >= kSelectionMaskRows || column < 0 || column >= kMaskBits) return false;
    return (selectionMask[static_cast<std::size_t>(row)] >> column) & 1u;
}

void Selection::clearMask() { selectionMask.fill(0); }

void Selection::fullReset() {
    clearMask();
    anchorRow = anchorColumn = extentRow = extentColumn = -1;
}

void Selection::markSelection() {
    clearMask();
    if (!hasCursor()) return;
    if (extentRow < 0 && extentColumn < 0) {
        markRange(selectionMask, anchorRow, anchorRow, anchorColumn, anchorColumn);
        return;
    }
    markRange(selectionMask, anchorRow, extentRow, anchorColumn, extentColumn);
}

}  // namespace arbex
