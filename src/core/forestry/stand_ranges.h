// The presence ranges of a stand, held inside the arrays. A stand read from
// a damaged session could carry any range; the model's loops never leave
// the grids because of it.
#pragma once

#include <algorithm>

#include "core/forestry/stand_state.h"

namespace arbex {

inline int firstDbh(const StandState& s) { return std::max(s.minDbh, 0); }
inline int lastDbh(const StandState& s) { return std::min(s.maxDbh, kMaxDbhClass); }
inline int firstSpecies(const StandState& s) { return std::max(s.minSpecies, 1); }
inline int lastSpecies(const StandState& s) { return std::min(s.maxSpecies, kSpeciesCount); }

}  // namespace arbex
