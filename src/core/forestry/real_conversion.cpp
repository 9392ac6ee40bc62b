#include "core/forestry/real_conversion.h"

#include <cfloat>
#include <cmath>
#include <limits>

namespace arbex {

int clampedWholePart(double value, int low, int high) {
    // Compared before the cast: NaN fails every comparison and takes low.
    if (!(value > static_cast<double>(low))) return low;
    if (!(value < static_cast<double>(high))) return high;
    return static_cast<int>(value);
}

float toSinglePrecision(double value) {
    if (value > FLT_MAX) return std::numeric_limits<float>::infinity();
    if (value < -FLT_MAX) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

}  // namespace arbex
