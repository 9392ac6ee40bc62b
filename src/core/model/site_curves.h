// The oak site curves: dominant height against age, anchored at base age 50.
#pragma once

namespace arbex {

// Site index (ft at base age 50) of a dominant height (ft) at an age
// (years), and the reverse.
double siteIndexFromHeight(double dominantHeight, double standAge);
double heightFromSiteIndex(double siteIndex, double standAge);

}  // namespace arbex
