// Gingrich's (1967) stocking equations for upland central hardwoods, in the
// form the stocking chart is drawn from (as published with the chart and in
// D. R. Larsen's forestry functions, University of Missouri):
//
//   area of an A-line tree (thousandths of an acre) = -0.0507 + 0.1698 d + 0.0317 D^2
//   area of a B-line tree  (thousandths of an acre) =  0.175  + 0.205  d + 0.060  D^2
//
// with D the quadratic mean diameter and d the arithmetic mean diameter of
// the stand (in.). The chart knows only D, so d comes from Gingrich's own
// relation between the two, d = -0.259 + 0.973 D. The B-line tree occupies
// the crown area of an open-grown tree (crown width 3.12 + 1.829 DBH feet,
// Krajicek, Brinkman and Gingrich 1961): pi/4 (3.12 + 1.829 D)^2 / 43.56
// gives the same three coefficients. A stand's percent stocking is the area
// its trees would hold on the A-line, in percent of an acre.
//
// Gingrich gives no tree-area equation for the C-line: he drew it from the
// growth of stands, as the stocking that reaches the B-line in ten years on
// average sites. ARBEX places it at the same share of the B-line's basal
// area at every diameter, the share the chart shows in its own worked
// example (an 8.7 in. stand: B-level 65 square feet, C-level 51).
//
// Trees below the chart's smallest diameter: Gingrich counted trees 2 in.
// and over. ARBEX counts every tree of the stand table, the 1-inch class too,
// so that the quadratic mean diameter agrees with the totals the stand table
// prints (trees per acre and the title's basal area); a 1-inch tree holds
// 0.005 square feet and lowers the diameter only where seedlings are many.
#include "core/model/stocking.h"

#include <cmath>

#include "core/forestry/stand_state.h"

namespace arbex {
namespace {

struct TreeArea {
    double constant;
    double perArithmeticMeanInch;
    double perQuadraticMeanInchSquared;
};

constexpr TreeArea kALineTree{-0.0507, 0.1698, 0.0317};
constexpr TreeArea kBLineTree{0.175, 0.205, 0.060};
constexpr double kThousandthsOfAnAcre = 1000.0;
constexpr double kCLineShareOfBLine = 51.0 / 65.0;

double arithmeticMeanDiameter(double quadraticMean) { return -0.259 + 0.973 * quadraticMean; }

// Thousandths of an acre one tree of a stand of this diameter occupies.
double treeArea(const TreeArea& line, double quadraticMean) {
    return line.constant + line.perArithmeticMeanInch * arithmeticMeanDiameter(quadraticMean) +
           line.perQuadraticMeanInchSquared * quadraticMean * quadraticMean;
}

double basalAreaOf(double treesPerAcre, double quadraticMean) {
    return treesPerAcre * kBasalAreaFactor * quadraticMean * quadraticMean;
}

// The trees per acre whose trees of this line's area fill a share of an acre.
ChartPoint filling(const TreeArea& line, double shareOfAnAcre, double quadraticMean) {
    const double trees = shareOfAnAcre * kThousandthsOfAnAcre / treeArea(line, quadraticMean);
    return {trees, basalAreaOf(trees, quadraticMean)};
}

}  // namespace

std::optional<double> quadraticMeanDiameter(double treesPerAcre, double basalArea) {
    if (!(treesPerAcre > 0.0) || !(basalArea > 0.0)) return std::nullopt;
    if (!std::isfinite(treesPerAcre) || !std::isfinite(basalArea)) return std::nullopt;
    return std::sqrt(basalArea / (treesPerAcre * kBasalAreaFactor));
}

std::optional<Stocking> stockingOf(double treesPerAcre, double basalArea) {
    const std::optional<double> diameter = quadraticMeanDiameter(treesPerAcre, basalArea);
    // Below about half an inch the A-line's tree area is not positive: no
    // stand of the stand tables' classes gets there.
    if (!diameter || !(treeArea(kALineTree, *diameter) > 0.0)) return std::nullopt;
    Stocking s;
    s.quadraticMeanDiameter = *diameter;
    s.percent = treesPerAcre * treeArea(kALineTree, *diameter) / kThousandthsOfAnAcre * 100.0;
    s.aLineBasalArea = onStockingLine(100.0, *diameter).basalArea;
    s.bLineBasalArea = onBLine(*diameter).basalArea;
    s.cLineBasalArea = onCLine(*diameter).basalArea;
    return s;
}

std::optional<Stocking> stockingOf(const StepResult& result) {
    if (!result.trees || !result.basalArea) return std::nullopt;
    return stockingOf(result.trees->total, *result.basalArea);
}

ChartPoint onStockingLine(double percent, double quadraticMeanDiameter) {
    return filling(kALineTree, percent / 100.0, quadraticMeanDiameter);
}

ChartPoint onBLine(double quadraticMeanDiameter) { return filling(kBLineTree, 1.0, quadraticMeanDiameter); }

ChartPoint onCLine(double quadraticMeanDiameter) {
    const ChartPoint b = onBLine(quadraticMeanDiameter);
    return {b.treesPerAcre * kCLineShareOfBLine, b.basalArea * kCLineShareOfBLine};
}

double bLinePercent(double quadraticMeanDiameter) {
    return 100.0 * treeArea(kALineTree, quadraticMeanDiameter) / treeArea(kBLineTree, quadraticMeanDiameter);
}

}  // namespace arbex
