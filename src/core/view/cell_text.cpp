#include "core/view/cell_text.h"

#include "core/forestry/species_table.h"
#include "core/text/printf_string.h"
#include "core/text/whole_number.h"

namespace arbex {

namespace {

// Cells outside the table's rows and columns hold nothing of it (a slot
// keeps whatever an earlier table left there).
bool insideTable(const OutputTable& table, int row, int column) {
    return row >= 0 && row < kMaxRows && row <= table.lastRow && column >= 0 && column < kMaxColumns &&
           column <= table.lastColumn;
}

// The name a species-name code stands for: species trunc(v + 1000).
std::string speciesNameOf(float v) {
    const int species = static_cast<int>(static_cast<double>(v) + 1000.0);
    return std::string(speciesName(species));
}

// A value column's number: two decimals in the biomass tables, one elsewhere.
std::string valueText(const OutputTable& table, float v, int width) {
    const int decimals = isBiomassKind(table.kind) ? 2 : 1;
    return printfString("%*.*f", width, decimals, static_cast<double>(v));
}

std::string numberText(const OutputTable& table, int column, float v, int width) {
    if (column == 0) return wholeNumberText(static_cast<double>(v), width);
    return valueText(table, v, width);
}

}  // namespace

std::string CellText(const OutputTable& table, int row, int column) {
    if (!insideTable(table, row, column)) return {};
    const float v = table.cells[row][column];
    if (v == kTotalLabelCell) return "Total";
    if (v == kBlankCell) return {};
    if (isSpeciesNameCell(v)) return speciesNameOf(v);
    return numberText(table, column, v, 0);
}

std::string fixedWidthCellText(const OutputTable& table, int row, int column) {
    constexpr int kWidth = 15;
    const std::string blank(kWidth, ' ');
    if (!insideTable(table, row, column)) return blank;
    const float v = table.cells[row][column];
    if (v == kTotalLabelCell) return "          Total";
    if (v == kBlankCell) return blank;
    if (isSpeciesNameCell(v)) {
        const std::string name = speciesNameOf(v);
        return name.size() >= kWidth ? name : std::string(kWidth - name.size(), ' ') + name;
    }
    return numberText(table, column, v, kWidth);
}

}  // namespace arbex
