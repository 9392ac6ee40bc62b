// Growth projection as a function of a stand: every cell grown forward by a
// number of whole years (basal-area growth, survival, movement into the class
// of the new diameter), its volume and biomass computed at the new diameter.
#pragma once

#include "core/forestry/stand_state.h"

namespace arbex {

// The stand grown by 1 to 10 years.
StandState growStand(StandState stand, int years);

// The same on the stand itself.
void growStandInPlace(StandState& stand, int years);

// Annual basal-area growth (sq in per year) of one tree of species s with
// basal area baSqIn (sq in) at the stand's advanced age; never below 0.
double annualBasalAreaGrowth(const StandState& stand, int species, double baSqIn);

// Five-year survival rate of trees growing g sq in per year.
double fiveYearSurvival(double annualGrowth);

}  // namespace arbex
