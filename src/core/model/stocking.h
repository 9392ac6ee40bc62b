// Where a stand stands on the stocking chart for upland central hardwoods
// (Gingrich, S. F. 1967. Measuring and evaluating stocking and stand density
// in upland hardwood forests in the Central States. Forest Science 13:38-53).
//
// The chart relates trees per acre, basal area and the quadratic mean
// diameter (the diameter of the tree of average basal area) to percent
// stocking. Its A-line (100 %) is the stocking of undisturbed, fully stocked
// stands; its B-line the least stocking at which the trees, with crowns of
// open-grown trees, fully use the site; its C-line the least stocking that
// reaches the B-line within about ten years on average sites. Foresters thin
// a stand at 80 to 90 % back to near the B-line.
//
// The stand is described only by its trees per acre and basal area: every
// tree of its stand table counts, the 1-inch class too (see stocking.cpp).
#pragma once

#include <optional>

#include "core/model/step_result.h"

namespace arbex {

// Where a stand stands on the stocking chart for upland central hardwoods.
struct Stocking {
    double quadraticMeanDiameter = 0.0;  // in.
    double percent = 0.0;                // percent stocking (A-line = 100)
    double aLineBasalArea = 0.0;         // sq ft per acre of the A-line at this diameter
    double bLineBasalArea = 0.0;         // sq ft per acre of the B-line at this diameter
    double cLineBasalArea = 0.0;         // sq ft per acre of the C-line at this diameter
};

// From trees per acre and basal area (sq ft per acre); no value for a stand
// without trees or basal area.
std::optional<Stocking> stockingOf(double treesPerAcre, double basalArea);

// The same for the stand a step left (its stand table's total trees and its
// title's basal area); no value when the result has neither.
std::optional<Stocking> stockingOf(const StepResult& result);

// The chart's lines: the trees per acre and basal area of a stand of a given
// quadratic mean diameter on the A-line (100 % stocking), on a line of any
// percent stocking, on the B-line and on the C-line.
struct ChartPoint {
    double treesPerAcre = 0.0;
    double basalArea = 0.0;
};
ChartPoint onStockingLine(double percent, double quadraticMeanDiameter);
ChartPoint onBLine(double quadraticMeanDiameter);
ChartPoint onCLine(double quadraticMeanDiameter);

// The range of quadratic mean diameters the chart covers (in.), for drawing
// and for the validity note: the published chart is drawn in two parts, 3 to
// 7 in. and 7 to 15 in. Outside it the equations are extrapolated.
inline constexpr double kChartSmallestDiameter = 3.0;
inline constexpr double kChartLargestDiameter = 15.0;

// The quadratic mean diameter (in.) of a stand of so many trees per acre
// holding so much basal area (sq ft per acre); no value without both.
std::optional<double> quadraticMeanDiameter(double treesPerAcre, double basalArea);

// The percent stocking of the B-line at a quadratic mean diameter: where a
// stand of that diameter reaches the B-line.
double bLinePercent(double quadraticMeanDiameter);

}  // namespace arbex
