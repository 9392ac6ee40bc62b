// Height and cubic-foot volume of the trees of one cell.
#pragma once

#include "core/forestry/stand_state.h"

namespace arbex {

// Works on the stand's fields: reads curSpecies, treeDbh, curTrees,
// secondTrees, dominantHeight, basalAreaFactor and the volume settings;
// writes ratioA, ratioB, barkFactor, treeHeight, stemVolume, merchVolume,
// the search fields, cellVolume, secondCellVolume and, with a top-diameter
// limit, topHeight. Adds the cell's biomass on the way.
// Throws std::out_of_range when curSpecies names no species.
void computeTreeVolume(StandState& stand);

// Share of the whole-stem volume that lies below height h (ft) of a tree of
// total height H (ft), for the volume-ratio coefficients a and b.
double volumeRatio(double a, double b, double treeHeight, double h);

// Outside-bark stem diameter (in.) at height h (ft) of a tree of DBH dbh (in.)
// and total height treeHeight (ft); the curve the top-diameter search walks.
double stemDiameterAt(double a, double b, double dbh, double treeHeight, double h);

}  // namespace arbex
