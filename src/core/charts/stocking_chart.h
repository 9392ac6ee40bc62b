// The stocking chart for upland central hardwoods: trees per acre along the
// x axis, basal area up the y axis, the A-line (100 % stocking), the B-line
// and the C-line over the chart's range of quadratic mean diameters, the
// lines of equal quadratic mean diameter, and the stand's steps placed on it
// and joined in order. A forester reads where a stand stands between the
// lines, how far a thinning takes it down and how it grows back.
#pragma once

#include <string>
#include <vector>

#include "core/charts/chart_plan.h"
#include "core/charts/stand_history.h"

namespace arbex {

// A stand placed on the chart: its trees per acre and its basal area (sq ft per acre).
struct StockingMark {
    double treesPerAcre = 0.0;
    double basalArea = 0.0;
    std::string label;  // beside the mark; may be empty
};

// Marks joined in order under one legend entry: a stand's steps, or one
// scenario of a thinning comparison.
struct StockingPath {
    std::string name;
    SeriesStyle style;
    std::vector<StockingMark> marks;
};

// The published chart is drawn in two parts, for average diameters of 3 to
// 7 in. and of 7 to 15 in. Stands whose marks are all of 7 in. or more are
// drawn on the larger part alone: the lines of small diameters reach to many
// times their trees per acre and would crowd them against the axis.
inline constexpr double kLargePartSmallestDiameter = 7.0;  // in.

// The smallest diameter (in.) the chart's lines start from for these paths;
// without any mark, the smallest of the whole chart.
double smallestDiameterDrawn(const std::vector<StockingPath>& paths);

// The diameters (in.) from `smallest` whose lines of equal quadratic mean
// diameter the chart draws: every inch where the lines crowd together,
// every second inch beyond.
std::vector<double> guideDiameters(double smallest);

// The diagram with the paths drawn over it, in the order given. A mark
// without trees or without basal area has no place on the chart and is
// left out of its path.
ChartPlan stockingChart(const std::vector<StockingPath>& paths);

// The stand's steps as one path, each mark labelled like the other charts'
// steps ("1. before thinning"); a step without a title basal area is passed over.
ChartPlan stockingChart(const StandHistory& stand);

}  // namespace arbex
