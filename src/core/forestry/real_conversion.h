// Conversions of computed real numbers to integers and to single precision
// that are defined for every double, infinities and NaN included. A plain
// cast of a value outside the target's range is undefined behaviour, and a
// damaged file or an extreme input can carry such a value into the model.
#pragma once

#include <climits>
#include <cmath>

namespace arbex {

// The whole part of value (truncated toward zero) held inside [low, high];
// NaN gives low. Classes and indices go through this.
int clampedWholePart(double value, int low, int high);

// The whole part of value inside the int range; NaN gives 0.
inline int wholePartInt(double value) {
    return std::isnan(value) ? 0 : clampedWholePart(value, INT_MIN, INT_MAX);
}

// value in single precision; beyond the float range, the infinity of its sign.
float toSinglePrecision(double value);

}  // namespace arbex
