#include "core/model/grid_numbers.h"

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

// First class of the row loop: after curDbh when an interrupted fill resumes.
int firstRowClass(StandState& stand, const LoopBounds& bounds) {
    if (stand.tableResume != 1) return bounds.minDbh;
    stand.tableResume = 0;
    const int64_t next = static_cast<int64_t>(stand.curDbh) + 1;
    return static_cast<int>(std::clamp<int64_t>(next, 0, kMaxDbhClass + 1));
}

bool present(const StandState& stand, int species) { return stand.speciesPresent[species] == 1; }

void readClassRows(GridNumbers& numbers, StandState& stand, const GridSource& source,
                   const LoopBounds& bounds) {
    SpeciesClassTable& table = numbers.table;
    for (stand.curDbh = firstRowClass(stand, bounds); stand.curDbh <= bounds.maxDbh; ++stand.curDbh) {
        const int d = stand.curDbh;
        if (stand.dbhPresent[d] == 0) continue;
        std::vector<float> row;
        for (stand.curSpecies = bounds.minSpecies; stand.curSpecies <= bounds.maxSpecies;
             ++stand.curSpecies) {
            const int s = stand.curSpecies;
            if (present(stand, s)) row.push_back(toSinglePrecision(source.cell(s, d)));
        }
        table.dbhClasses.push_back(d);
        table.cells.push_back(std::move(row));
        table.classTotals.push_back(toSinglePrecision(source.classSum(d)));
    }
}

void readTotalRow(GridNumbers& numbers, StandState& stand, const GridSource& source,
                  const LoopBounds& bounds) {
    SpeciesClassTable& table = numbers.table;
    for (stand.curSpecies = bounds.minSpecies; stand.curSpecies <= bounds.maxSpecies; ++stand.curSpecies) {
        const int s = stand.curSpecies;
        if (present(stand, s)) table.speciesTotals.push_back(toSinglePrecision(source.speciesSum(s)));
        if (s == bounds.maxSpecies) {
            table.total = toSinglePrecision(source.total);
            numbers.hasStandTotal = true;
        }
    }
}

}  // namespace

GridNumbers gridNumbers(StandState& stand, const GridSource& source) {
    const LoopBounds bounds = loopBounds(stand);
    GridNumbers numbers;
    for (int s = bounds.minSpecies; s <= bounds.maxSpecies; ++s) {
        if (present(stand, s)) numbers.table.species.push_back(s);
    }
    readClassRows(numbers, stand, source, bounds);
    // A table without class rows has no Total row either.
    if (!numbers.table.dbhClasses.empty()) readTotalRow(numbers, stand, source, bounds);
    return numbers;
}

}  // namespace arbex
