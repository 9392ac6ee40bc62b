// One output table: a title block, a grid of single-precision cells with
// column headings, and a footnote. The layout fields are written only by the
// output view and recomputed before every use.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string>

namespace arbex {

inline constexpr int kMaxRows = 1000;
inline constexpr int kMaxColumns = 16;

// Cell codes understood by every reader of a grid, in any column.
// Total label: the smallest normal float (bits 00800000), shown as "Total".
inline constexpr float kTotalLabelCell = std::numeric_limits<float>::min();
// Blank: the largest finite float (bits 7F7FFFFF), shown as nothing.
inline constexpr float kBlankCell = std::numeric_limits<float>::max();
// Species name: a value strictly between -1000 and -900; species s is s - 1000.
constexpr float speciesNameCell(int species) { return static_cast<float>(species - 1000); }
constexpr bool isSpeciesNameCell(float v) { return v > -1000.0f && v < -900.0f; }

enum TableKind : int32_t {
    kEmptySlot = -1,
    kStandTable = 1,
    kStockTable = 2,
    kTreesRemovedTable = 3,
    kTotalBiomassTable = 5,
    kFoliageBiomassTable = 6,
    kBranchBiomassTable = 7,
    kStemBiomassTable = 8,
};

constexpr bool isBiomassKind(int32_t kind) { return kind >= 5 && kind <= 8; }

struct OutputTable {
    std::string title;                              // lines separated by "\r\n"
    std::string footnote;                           // lines separated by "\r\n"
    std::array<std::string, kMaxColumns> headings;  // three lines separated by "\n"
    int32_t kind = kEmptySlot;
    int32_t lastRow = -1;
    // Left uncleared when a document is made: its 100 grids are 6.4 MB, and
    // clearing them cost a short batch run more than all of its model steps.
    // Only rows 0..lastRow and columns 0..lastColumn are ever read; a row is
    // cleared when it is begun, and the session reader writes every cell it
    // counts.
    float cells[kMaxRows][kMaxColumns];
    int32_t lastColumn = -1;  // -1 until a row is written, so a table without rows is caught

    // Layout results, in pixels of the view's content coordinates.
    int32_t columnWidths[kMaxColumns] = {};
    int32_t headingTop = 0;
    int32_t titleWidth = 0;
    int32_t titleBottom = 0;
    int32_t titleTop = 0;
    int32_t footnoteWidth = 0;
    int32_t gridTop = 0;
    int32_t gridBottom = 0;
};

// Writes one new row of a table: the label in column 0, then each value in
// the next column, keeping lastColumn at the last column written. A row past
// the grid's 1000 rows, or a cell past its 16 columns, is not written.
class RowWriter {
public:
    RowWriter(OutputTable& table, float label) : table_(table) {
        if (table_.lastRow + 1 >= kMaxRows) return;
        row_ = table_.cells[++table_.lastRow];
        std::fill_n(row_, kMaxColumns, 0.0f);
        row_[0] = label;
        table_.lastColumn = 0;
    }
    void add(float value) {
        if (row_ == nullptr || column_ + 1 >= kMaxColumns) return;
        row_[++column_] = value;
        table_.lastColumn = column_;
    }

private:
    OutputTable& table_;
    float* row_ = nullptr;
    int column_ = 0;
};

}  // namespace arbex
