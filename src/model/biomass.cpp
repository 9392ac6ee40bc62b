/*
 * Resets the stand's total, foliage, branch and stem biomass grids to freshly constructed ones.
 */
#include "model/biomass.h"

namespace arbex {

void clearBiomass(StandState& stand) {
    for (BiomassGrid* grid : {&stand.totalBiomass, &stand.foliageBiomass, &stand.branchBiomass,
                              &stand.stemBiomass}) {
        *grid = BiomassGrid{};
    }
}

}  // namespace arbex
