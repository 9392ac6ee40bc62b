// The worked example tree of the volume and biomass equations: one black
// cherry of 10 in. DBH per acre in a stand whose dominant height is 70 ft,
// cut at a 40 ft top height (or a 4 in. top diameter) over a 1 ft stump.
#pragma once

#include "core/forestry/stand_state.h"

namespace arbex::testing {

inline constexpr int kBlackCherry = 1;

inline StandState blackCherryTen() {
    StandState s;
    s.curSpecies = kBlackCherry;
    s.treeDbh = 10.0;
    s.curTrees = 1.0;
    s.dominantHeight = 70.0;
    s.basalAreaFactor = kBasalAreaFactor;
    s.barkType = "ob";
    s.limitType = "h";
    s.topHeight = 40.0;
    s.topDiameter = 4.0;
    s.stumpHeight = 1.0;
    return s;
}

}  // namespace arbex::testing
