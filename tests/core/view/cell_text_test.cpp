/*
 * Checks how one table cell becomes text, both in its plain form and right-justified in 15
 * characters. A single table object is reused: a table of cases drives the formatting rules, and a
 * second test covers positions outside the rows and columns in use. The result depends on the
 * table kind, on whether the cell is in the label column, and on special values that stand for
 * names, totals or blanks.
 */
#include "core/view/cell_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace arbex {
namespace {

struct CellCase {
    const char* name;
    int kind;
    int column;
    float value;
    std::string text;       // CellText
    std::string fixedText;  // the 15-character form of the whole-output copy
};

// Values strictly between -1000 and -900 are species codes: adding 1000 and dropping the fraction
// gives the number, so -987 is species 13 and -999.5 is species 0. Both end values print as
// ordinary numbers. Column 0 holds labels, which lose their fraction in every kind tried here.
const std::vector<CellCase> kCellCases = {
    {"label truncated down", kStandTable, 0, 7.9f, "7", "              7"},
    {"negative label truncated toward zero", kStandTable, 0, -2.5f, "-2", "             -2"},
    {"stock value one decimal", kStockTable, 1, 12.34f, "12.3", "           12.3"},
    {"biomass value two decimals", kTotalBiomassTable, 1, 12.34f, "12.34", "          12.34"},
    {"stem biomass value two decimals", kStemBiomassTable, 3, 0.0051f, "0.01", "           0.01"},
    // The float nearest 0.005 lies just below it.
    {"rounds the binary value", kBranchBiomassTable, 3, 0.005f, "0.00", "           0.00"},
    {"removed trees one decimal", kTreesRemovedTable, 2, 3.0f, "3.0", "            3.0"},
    {"biomass label still whole", kFoliageBiomassTable, 0, 12.34f, "12", "             12"},
    {"species 13", kStandTable, 1, -987.0f, "other", "          other"},
    {"species 1", kStandTable, 0, -999.0f, "black cherry", "   black cherry"},
    {"species 0 has no name", kStandTable, 1, -999.5f, "", "               "},
    {"species 99 has no name", kStandTable, 1, -900.5f, "", "               "},
    {"-900 is a number", kStandTable, 1, -900.0f, "-900.0", "         -900.0"},
    {"-1000 is a number", kStandTable, 0, -1000.0f, "-1000", "          -1000"},
    {"total label in a value column", kStockTable, 2, kTotalLabelCell, "Total", "          Total"},
    {"total label in the label column", kStandTable, 0, kTotalLabelCell, "Total", "          Total"},
    {"blank", kTotalBiomassTable, 1, kBlankCell, "", "               "},
    {"wide number is not cut", kStandTable, 1, 1e20f, "100000002004087734272.0", "100000002004087734272.0"},
    // Labels beyond int print as the whole number they stand for, not a wrapped int.
    {"label beyond int", kStandTable, 0, 3e9f, "3000000000", "     3000000000"},
    {"label below int", kStandTable, 0, -3e9f, "-3000000000", "    -3000000000"},
    {"label of largest int magnitude", kStandTable, 0, -2147483648.0f, "-2147483648", "    -2147483648"},
    {"label NaN", kStandTable, 0, std::numeric_limits<float>::quiet_NaN(), "nan", "            nan"},
    {"label infinite", kStandTable, 0, -std::numeric_limits<float>::infinity(), "-inf", "           -inf"},
};

TEST(CellText, FormatsEveryKindOfCell) {
    auto table = std::make_unique<OutputTable>();
    // Row 4 must lie inside the table, since cells beyond lastRow give empty text.
    table->lastRow = 4;
    table->lastColumn = kMaxColumns - 1;
    for (const CellCase& c : kCellCases) {
        SCOPED_TRACE(c.name);
        table->kind = c.kind;
        table->cells[4][c.column] = c.value;
        EXPECT_EQ(CellText(*table, 4, c.column), c.text);
        EXPECT_EQ(fixedWidthCellText(*table, 4, c.column), c.fixedText);
    }
}

// A slot keeps the cells of the tables it held before; only the rows and
// columns of its own table have text.
TEST(CellText, CellsOutsideTheTableAreEmpty) {
    auto table = std::make_unique<OutputTable>();
    table->kind = kStandTable;
    // Every slot holds a printable value, so a missing bounds check would show up as "7" or "7.0".
    for (auto& row : table->cells) std::fill(std::begin(row), std::end(row), 7.0f);
    table->lastRow = 2;
    table->lastColumn = 3;
    // The last valid position is (2, 3), as both limits are inclusive. (999, 15) is inside the
    // array but outside this table, while (1000, 0) and (0, 16) are outside the array itself.
    for (auto [row, column] :
         std::vector<std::pair<int, int>>{{-1, 0}, {0, -1}, {3, 0}, {0, 4}, {999, 15}, {1000, 0}, {0, 16}}) {
        EXPECT_EQ(CellText(*table, row, column), "") << row << ", " << column;
        EXPECT_EQ(fixedWidthCellText(*table, row, column), std::string(15, ' ')) << row << ", " << column;
    }
    EXPECT_EQ(CellText(*table, 2, 3), "7.0");
    // The same cell that was empty above gains its text once the limits reach it.
    table->lastRow = 999;
    table->lastColumn = 15;
    EXPECT_EQ(CellText(*table, 999, 15), "7.0");
}

}  // namespace
}  // namespace arbex
