#include "core/steps/grid_fill.h"

namespace arbex {

namespace {

void writeHeadings(OutputTable& table, const StandState& stand) {
    int column = 0;
    table.headings[column] = "\nDBH\nClass";
    for (int s = 1; s <= kSpeciesCount; ++s) {
        if (stand.speciesPresent[s] == 1) {
            table.headings[++column] = "\n\n" + std::string(SpeciesTable::names[s]);
        }
    }
    table.headings[++column] = "\n\nTOTAL";
}

void writeClassRows(OutputTable& table, const SpeciesClassTable& numbers) {
    for (std::size_t r = 0; r < numbers.dbhClasses.size(); ++r) {
        RowWriter row(table, static_cast<float>(numbers.dbhClasses[r]));
        for (float cell : numbers.cells[r]) row.add(cell);
        row.add(numbers.classTotals[r]);
    }
}

void writeTotalRow(OutputTable& table, const GridNumbers& numbers) {
    RowWriter row(table, kTotalLabelCell);
    for (float sum : numbers.table.speciesTotals) row.add(sum);
    if (numbers.hasStandTotal) row.add(numbers.table.total);
}

}  // namespace

bool fillGrid(OutputTable& table, const StandState& stand, const GridNumbers& numbers) {
    writeHeadings(table, stand);
    writeClassRows(table, numbers.table);
    if (table.lastColumn < 0) return false;
    writeTotalRow(table, numbers);
    return true;
}

}  // namespace arbex
