// The fills of the charts' series. A species keeps its fill in every chart
// and on paper: the fills are indexed by species number, and the species
// that share a hatching differ in lightness by at least a fifth of the grey
// scale, so that a grey printout still tells them apart.
#pragma once

#include "core/charts/chart_plan.h"

namespace arbex {

// Species 1..13; any other number (a heading that names no known species)
// gets the fill kept for that case.
SeriesStyle speciesStyle(int species);

// The i-th stand table of a chart that draws one series per table (from 0);
// the fills repeat after eight tables.
SeriesStyle stepStyle(int i);

// The stand left standing and the part a thinning removed.
SeriesStyle standingStyle();
SeriesStyle removedStyle();

// Lightness of a colour as a grey printer renders it (0..255, ITU-R BT.601 weights).
double greyLevel(uint32_t rgb);

}  // namespace arbex
