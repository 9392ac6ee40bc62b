// Height and cubic-foot volume of the trees of one cell.
#pragma once

#include "model/stand_state.h"

namespace arbex {

// Works on the stand's fields: reads curSpecies, treeDbh, curTrees,
// secondTrees, dominantHeight, basalAreaFactor and the volume settings;
// writes ratioA, ratioB, barkFactor, treeHeight, stemVolume, merchVolume,
// the search fields, cellVolume, secondCellVolume and, with a top-diameter
// limit, topHeight. Adds the cell's biomass on the way.
void computeTreeVolume(StandState& stand);

}  // namespace arbex
