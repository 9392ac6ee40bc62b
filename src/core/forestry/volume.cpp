// Tree height, whole-stem volume and merchantable volume of one cell.
//
// The stem is described by a volume-ratio curve R(h): the share of the
// whole-stem volume V below height h. The merchantable volume is V R(limit)
// less V R(stump), optionally turned inside bark by the squared bark ratio.
#include "core/forestry/volume.h"

#include <cmath>
#include <stdexcept>

#include "core/forestry/biomass.h"

namespace arbex {

namespace {

constexpr double kBreastHeight = 4.5;           // ft, where DBH is measured
constexpr double kTopDiameterTolerance = 0.05;  // in., close enough to the top diameter
constexpr double kTopDiameterPerDbh = 1.3;      // no tree reaches a top wider than 1.3 DBH

void requireSpecies(int species) {
    if (species < 1 || species > kSpeciesCount) {
        throw std::out_of_range("tree volume asked for a species number outside 1 to 13");
    }
}

// Total height (ft) from DBH (in.) and the stand's dominant height (ft).
double totalHeight(const HeightCoef& coef, double dominantHeight, double dbh) {
    const double c0 = coef.c0;
    const double c1 = coef.c1;
    const double c2 = coef.c2;
    return kBreastHeight + dominantHeight * (1.0 + c0 * std::exp(c1 * dominantHeight)) *
                               (1.0 - std::exp(c2 * dbh / dominantHeight));
}

// Outside-bark volume from the ground to the tip (cu ft): the V whose slope
// of V R(h) at breast height equals the tree's basal area.
double wholeStemVolume(double a, double b, double basalAreaFactor, double dbh, double height) {
    const double aboveBreast = height - kBreastHeight;
    return std::pow(aboveBreast / kBreastHeight, b + 1.0) *
           (basalAreaFactor * kBreastHeight * kBreastHeight * dbh * dbh) / (-(b * a * height)) *
           std::exp(-a * std::pow(kBreastHeight / aboveBreast, b));
}

// Halves [0, H] until the stem diameter is within tolerance of the top
// diameter, leaving the height in topHeight. A diameter that is not a number
// ends the search, and so does an interval too narrow to halve again (the
// stem never reaches the top diameter within tolerance).
void searchTopHeight(StandState& s, double a, double b, double dbh, double height) {
    s.searchLow = 0.0;
    s.searchHigh = height;
    double h = (0.0 + height) * 0.5;
    s.topHeight = h;
    s.searchDiameter = stemDiameterAt(a, b, dbh, height, h);
    while (!(std::fabs(s.searchDiameter - s.topDiameter) < kTopDiameterTolerance)) {
        if (s.topDiameter < s.searchDiameter) {
            s.searchLow = h;
        } else if (s.topDiameter > s.searchDiameter) {
            s.searchHigh = h;
        } else {
            return;
        }
        const double next = (s.searchHigh + s.searchLow) * 0.5;
        if (next == s.searchLow || next == s.searchHigh) return;
        h = next;
        s.topHeight = h;
        s.searchDiameter = stemDiameterAt(a, b, dbh, height, h);
    }
}

// Volume from the ground to the merchantable limit (cu ft), by the first
// rule that applies.
double volumeToLimit(StandState& s, double a, double b, double dbh, double height, double stem) {
    const bool byDiameter = s.limitType == "d";
    const bool byHeight = s.limitType == "h";
    if (byDiameter && s.topDiameter == 0.0) return stem;
    if (byDiameter && kTopDiameterPerDbh * dbh < s.topDiameter) return 0.0;
    if (byHeight && height <= s.topHeight) return stem;
    if (byHeight) return stem * volumeRatio(a, b, height, s.topHeight);
    searchTopHeight(s, a, b, dbh, height);
    return stem * volumeRatio(a, b, height, s.topHeight);
}

double lessStump(double merch, double a, double b, double height, double stem, double stumpHeight) {
    if (height < stumpHeight) return 0.0;
    merch = merch - stem * volumeRatio(a, b, height, stumpHeight);
    return merch < 0.0 ? 0.0 : merch;
}

}  // namespace

double volumeRatio(double a, double b, double treeHeight, double h) {
    return 1.0 - std::exp(a * std::pow(h / (treeHeight - h), b));
}

double stemDiameterAt(double a, double b, double dbh, double treeHeight, double h) {
    // The second exponent term carries no factor a: that is the fitted form,
    // so d(4.5) is not exactly the DBH.
    return std::sqrt(dbh * dbh * std::pow(h / kBreastHeight, b - 1.0) *
                     std::pow((treeHeight - kBreastHeight) / (treeHeight - h), b + 1.0) *
                     std::exp(a * std::pow(h / (treeHeight - h), b) -
                              std::pow(kBreastHeight / (treeHeight - kBreastHeight), b)));
}

void computeTreeVolume(StandState& s) {
    const int species = s.curSpecies;
    requireSpecies(species);
    const double a = SpeciesTable::volumeRatioCoef[species].a;
    const double b = SpeciesTable::volumeRatioCoef[species].b;
    s.ratioA = a;
    s.ratioB = b;
    s.barkFactor = s.barkType == "ob" ? 1.0 : SpeciesTable::barkRatio[species];

    const double dbh = s.treeDbh;
    const double height = totalHeight(SpeciesTable::heightCoef[species], s.dominantHeight, dbh);
    s.treeHeight = height;
    const double stem = wholeStemVolume(a, b, s.basalAreaFactor, dbh, height);
    s.stemVolume = stem;

    double merch = volumeToLimit(s, a, b, dbh, height, stem);
    merch = lessStump(merch, a, b, height, stem, s.stumpHeight);
    s.merchVolume = merch;

    addTreeBiomass(s, merch * s.barkFactor * s.barkFactor);
    s.cellVolume = s.curTrees * merch * s.barkFactor * s.barkFactor;
    s.secondCellVolume = s.secondTrees * merch * s.barkFactor * s.barkFactor;
}

}  // namespace arbex
