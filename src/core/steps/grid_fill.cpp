#include "core/steps/grid_fill.h"

#include <algorithm>
#include <cstdint>

#include "core/forestry/real_conversion.h"

namespace arbex {

namespace {

// The presence ranges as loop bounds inside the arrays. A damaged session
// file may hold any value there; a class or species outside gets no row.
struct LoopBounds {
    int minDbh, maxDbh, minSpecies, maxSpecies;
};

LoopBounds loopBounds(const StandState& stand) {
    return {std::max(stand.minDbh, 0), std::min(stand.maxDbh, kMaxDbhClass), std::max(stand.minSpecies, 1),
            std::min(stand.maxSpecies, kSpeciesCount)};
}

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

// First class of the row loop: after curDbh when an interrupted fill resumes.
int firstRowClass(StandState& stand, const LoopBounds& bounds) {
    if (stand.tableResume != 1) return bounds.minDbh;
    stand.tableResume = 0;
    const int64_t next = static_cast<int64_t>(stand.curDbh) + 1;
    return static_cast<int>(std::clamp<int64_t>(next, 0, kMaxDbhClass + 1));
}

void writeClassRows(OutputTable& table, StandState& stand, const GridSource& source,
                    const LoopBounds& bounds) {
    for (stand.curDbh = firstRowClass(stand, bounds); stand.curDbh <= bounds.maxDbh; ++stand.curDbh) {
        const int d = stand.curDbh;
        if (stand.dbhPresent[d] == 0) continue;
        RowWriter row(table, static_cast<float>(d));
        for (stand.curSpecies = bounds.minSpecies; stand.curSpecies <= bounds.maxSpecies;
             ++stand.curSpecies) {
            const int s = stand.curSpecies;
            if (stand.speciesPresent[s] == 1) row.add(toSinglePrecision(source.cell(s, d)));
        }
        row.add(toSinglePrecision(source.classSum(d)));
    }
}

void writeTotalRow(OutputTable& table, StandState& stand, const GridSource& source,
                   const LoopBounds& bounds) {
    RowWriter row(table, kTotalLabelCell);
    for (stand.curSpecies = bounds.minSpecies; stand.curSpecies <= bounds.maxSpecies; ++stand.curSpecies) {
        const int s = stand.curSpecies;
        if (stand.speciesPresent[s] == 1) row.add(toSinglePrecision(source.speciesSum(s)));
        if (s == bounds.maxSpecies) row.add(toSinglePrecision(source.total));
    }
}

}  // namespace

bool fillGrid(OutputTable& table, StandState& stand, const GridSource& source) {
    const LoopBounds bounds = loopBounds(stand);
    writeHeadings(table, stand);
    writeClassRows(table, stand, source, bounds);
    if (table.lastColumn < 0) return false;
    writeTotalRow(table, stand, source, bounds);
    return true;
}

}  // namespace arbex
