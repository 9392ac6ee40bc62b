// A full history for the benchmarks: 100 stand-size tables of 32 rows by 15
// columns (13 species and the total), with their titles, headings and
// footnotes, alternately stand and stock tables.
#pragma once

#include <string>

#include "core/document/table_history.h"
#include "core/forestry/species_table.h"

namespace arbex::bench {

inline void fillStandSizeTable(OutputTable& table, int index) {
    table.kind = index % 2 == 0 ? kStandTable : kStockTable;
    table.title = index % 2 == 0 ? "Stand table (after thinning)\r\n" : "Stock table (after thinning) \r\n";
    table.title += "BA =98.76, AGE =35, SI =73.82\r\n                   Trees Per Acre By Species";
    table.footnote = "\r\nStand volume (cubic feet per acre): 2345.68\r\n\r\n-------------------";
    table.headings[0] = "\nDBH\nClass";
    for (int s = 1; s <= kSpeciesCount; ++s)
        table.headings[static_cast<std::size_t>(s)] = "\n\n" + std::string(SpeciesTable::names[s]);
    table.headings[14] = "\n\nTOTAL";
    table.lastRow = 31;
    table.lastColumn = 14;
    for (int r = 0; r <= 31; ++r)
        for (int c = 1; c <= 14; ++c) table.cells[r][c] = static_cast<float>(r * 15 + c) * 1.37f;
    // Column 0 holds the DBH classes 0 to 30 and the Total label, as the
    // session reader requires.
    for (int r = 0; r <= 30; ++r) table.cells[r][0] = static_cast<float>(r);
    table.cells[31][0] = kTotalLabelCell;
}

inline void fillHistory(TableHistory& history) {
    for (int i = 0; i < kMaxTables; ++i) fillStandSizeTable(history.tables[static_cast<std::size_t>(i)], i);
    history.lastTable = kMaxTables - 1;
}

}  // namespace arbex::bench
