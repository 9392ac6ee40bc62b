#include "core/files/session_table_checks.h"

#include <cmath>

#include "core/forestry/species_table.h"

namespace arbex::session {

namespace {

// Trees per acre: the Initialize dialog holds a stand to 1800 in all, and
// thinning and growth only take trees away; one more tree allows for the
// rounding of single-precision sums (the stand's own check uses the same).
constexpr float kMaxTrees = 1801.0f;

// What a column of a table holds, as the table builders write it.
enum class CellMeaning {
    ClassLabel,    // a DBH class 0 to 30, or the total label
    SpeciesLabel,  // a species-name code, or blank on the totals row
    Trees,         // trees per acre: 0 to kMaxTrees
    Amount,        // cubic feet or tons per acre: 0 or more
    Unknown,       // a kind no builder writes: only finite numbers
};

bool isGridKind(int32_t kind) { return kind == kStandTable || kind == kStockTable || isBiomassKind(kind); }

// The stand, stock and biomass grids put the class in column 0 and a value
// per species and the total after it; a Trees Removed table has species,
// class, trees and volume.
CellMeaning meaningOf(int32_t kind, int column) {
    if (isGridKind(kind)) {
        if (column == 0) return CellMeaning::ClassLabel;
        return kind == kStandTable ? CellMeaning::Trees : CellMeaning::Amount;
    }
    if (kind == kTreesRemovedTable) {
        switch (column) {
        case 0: return CellMeaning::SpeciesLabel;
        case 1: return CellMeaning::ClassLabel;
        case 2: return CellMeaning::Trees;
        default: return CellMeaning::Amount;
        }
    }
    return CellMeaning::Unknown;
}

bool isWholeNumberIn(float v, float low, float high) { return v >= low && v <= high && std::floor(v) == v; }

bool isSpeciesCode(float v) { return isWholeNumberIn(v, speciesNameCell(1), speciesNameCell(kSpeciesCount)); }

// Negative zero counts as 0: it compares equal to it.
bool fits(CellMeaning meaning, float v) {
    if (!std::isfinite(v)) return false;
    switch (meaning) {
    case CellMeaning::ClassLabel: return v == kTotalLabelCell || isWholeNumberIn(v, 0.0f, kMaxDbhClass);
    case CellMeaning::SpeciesLabel: return v == kBlankCell || isSpeciesCode(v);
    case CellMeaning::Trees: return v >= 0.0f && v <= kMaxTrees;
    case CellMeaning::Amount: return v >= 0.0f;
    case CellMeaning::Unknown: return true;
    }
    return false;
}

}  // namespace

std::optional<CellPlace> findCellFault(const TableScratch& table) {
    if (table.lastColumn < 0) return std::nullopt;
    for (int r = 0; r <= table.lastRow; ++r) {
        const float* row = table.cells[r];
        for (int c = 0; c <= table.lastColumn; ++c) {
            if (!fits(meaningOf(table.kind, c), row[c])) return CellPlace{r, c};
        }
    }
    return std::nullopt;
}

}  // namespace arbex::session
