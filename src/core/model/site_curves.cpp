#include "core/model/site_curves.h"

#include <cmath>

namespace arbex {

namespace {

// Site curves are anchored at base age 50 on the scale age + 4.
constexpr double kSiteCurveSlope = 22.0217;

}  // namespace

double siteIndexFromHeight(double dominantHeight, double standAge) {
    return std::exp(std::log(dominantHeight) + kSiteCurveSlope * (1.0 / (standAge + 4.0) - 0.02));
}

double heightFromSiteIndex(double siteIndex, double standAge) {
    return std::exp(std::log(siteIndex) - kSiteCurveSlope * (1.0 / (standAge + 4.0) - 0.02));
}

}  // namespace arbex
