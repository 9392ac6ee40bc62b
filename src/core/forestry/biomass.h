// Aboveground biomass of the trees of one cell, in tons (2000 lb) per acre,
// added to the stand's four biomass grids whenever a cell's volume is computed.
#pragma once

#include "core/forestry/stand_state.h"

namespace arbex {

// Zeroes the four grids: every cell, the species sums and the totals.
void clearBiomass(StandState& stand);

// Aboveground woody weight of one tree, pounds; dbh in inches, height in feet.
double woodyWeight(double dbh, int species, double height);

// Adds the biomass of curTrees trees of the current cell (curSpecies, treeDbh,
// treeHeight) to the grids; merchVolume is one tree's merchantable volume in
// the stand's bark type, cubic feet.
void addTreeBiomass(StandState& stand, double merchVolume);

}  // namespace arbex
