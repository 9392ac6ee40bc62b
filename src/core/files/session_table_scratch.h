// One table as the session reader holds it before the read is committed:
// the stored fields only, with a grid of just the rows and columns the file
// names, so that a read costs what the file holds and not 100 full grids.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/document/output_table.h"

namespace arbex::session {

struct TableScratch {
    // Rows of `columns` floats, indexed like OutputTable::cells.
    struct Grid {
        std::vector<float> values;
        std::size_t columns = 0;
        float* operator[](int row) { return values.data() + static_cast<std::size_t>(row) * columns; }
        const float* operator[](int row) const {
            return values.data() + static_cast<std::size_t>(row) * columns;
        }
    };

    int32_t kind = kEmptySlot;
    std::string title;
    std::string footnote;
    int32_t lastRow = -1;
    int32_t headingTop = 0;
    int32_t titleWidth = 0;
    int32_t titleBottom = 0;
    int32_t titleTop = 0;
    int32_t gridTop = 0;
    int32_t gridBottom = 0;
    int32_t lastColumn = -1;
    Grid cells;
    std::vector<std::string> headings;

    // Makes room for the cells and headings; lastRow and lastColumn must
    // already be checked against the grid.
    void sizeBody() {
        const std::size_t columns = lastColumn >= 0 ? static_cast<std::size_t>(lastColumn + 1) : 0;
        const std::size_t rows = lastRow >= 0 ? static_cast<std::size_t>(lastRow + 1) : 0;
        cells.columns = columns;
        cells.values.assign(rows * columns, 0.0f);
        headings.assign(columns, std::string());
    }

    // Puts the stored fields into the document's slot; everything else of
    // the slot (layout widths, cells and headings outside the counts) stays.
    void moveInto(OutputTable& slot) noexcept {
        slot.kind = kind;
        slot.title.swap(title);
        slot.footnote.swap(footnote);
        slot.lastRow = lastRow;
        slot.headingTop = headingTop;
        slot.titleWidth = titleWidth;
        slot.titleBottom = titleBottom;
        slot.titleTop = titleTop;
        slot.gridTop = gridTop;
        slot.gridBottom = gridBottom;
        slot.lastColumn = lastColumn;
        if (cells.columns > 0) {
            for (int r = 0; r <= lastRow; ++r) std::copy_n(cells[r], cells.columns, slot.cells[r]);
        }
        for (std::size_t c = 0; c < headings.size(); ++c) slot.headings[c].swap(headings[c]);
    }
};

}  // namespace arbex::session
