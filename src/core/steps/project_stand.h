// Growth projection: grows every cell of the stand forward by a number of
// whole years (basal-area growth, survival, movement into the class of the
// new diameter) and appends the projected tables and a summary.
#pragma once

namespace arbex {

class StandDocument;
struct StandState;

// True when the stand was projected and its tables and summary appended;
// false when the Project dialog was cancelled or the tables could not be built.
bool projectStand(StandDocument& document);

// Annual basal-area growth (sq in per year) of one tree of species s with
// basal area baSqIn (sq in) at the stand's advanced age; never below 0.
double annualBasalAreaGrowth(const StandState& stand, int species, double baSqIn);

// Five-year survival rate of trees growing g sq in per year.
double fiveYearSurvival(double annualGrowth);

}  // namespace arbex
